#pragma once

#include <string>

class ServidorActualizaciones;

// The control file "ControlF.txt" of the update server: its whole content "true" offers
// the button to the users' support centre in the about box.

struct ResultadoControl {
    bool descargado = false;      // the server answered (the update notice may run)
    bool accesoSoporte = false;
};

// Whether the control file's bytes, read as text, are exactly "true" (bytes 255 skipped).
bool esControlConSoporte(const std::string& bytes);

// Downloads the control file into `carpetaTMP` ("fichAux.txt", deleted after reading).
// When the server cannot be reached, or its answer is slow, cut short or too large,
// tells "No hay conexión con el servidor de actualizaciones" and reports no download.
ResultadoControl descargarFicheroControl(const ServidorActualizaciones& servidor, const std::string& carpetaTMP);

// The message of a failed download from the update server.
void avisarSinConexion();
