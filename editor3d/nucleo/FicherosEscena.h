#pragma once

#include "common/PuertoEscena.h"

#include <cstdio>
#include <string>
#include <vector>

// The files the building scene reads and writes: the thermal-bridge type list, the
// partitions the engine generates, and the listing of the scene's nodes.

// The thermal-bridge types of the scene (code 42 + i is type i) and the legend lines.
struct TiposPuentes {
    std::vector<std::string> nombres;
    std::vector<std::string> descripciones;
    std::vector<std::string> lineas;
    std::vector<float> valores;   // one per type, 0 when read
};

// From the text of the list (text mode applied): a heading, the number of types N, a
// heading, the number of legend lines M, a heading, N lines "name*description", a line,
// M lines. A list cut short keeps what was read before the cut.
TiposPuentes leerTiposPuentes(const std::string& texto);
// From the file; empty lists when it is missing.
TiposPuentes leerFicheroTiposPuentes(const std::string& ruta);

// One partition record: names ended by "*" (quotes dropped), a code, the object number,
// the vertex count and the vertices.
struct ParticionLeida {
    std::string elemento, planta, espacio;
    int codigo = 0;
    int numeroObjeto = 0;
    std::vector<PuntoEscena> puntos;
};

// The records of the partitions text; the count is on the last line, wherever it starts
// (a file without partitions is two bytes long). A record cut short ends the reading;
// those before it are kept.
std::vector<ParticionLeida> leerParticiones(const std::string& texto);
// From the file; none when it is missing.
std::vector<ParticionLeida> leerFicheroParticiones(const std::string& ruta);

// One line "position name points" per node, the position counted from 0.
struct LineaListado {
    std::string nombre;
    int numeroPuntos = 0;
};
void escribirListado(std::FILE* f, const std::vector<LineaListado>& nodos);

// The picture of the view ("Obtener Imagen del Edificio"): a name typed without an
// extension gets the chosen format's ("BMP" or "JPG").
std::string rutaImagen(const std::string& ruta, bool jpeg);
