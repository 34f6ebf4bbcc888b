#pragma once

#include <functional>
#include <string>

class Contenedor;
class LeerBDL;
class ObjetoBase;

// Loads the records of one keyword of a text as children of a list. A name already in
// the list (the file loaded twice) is skipped; a name repeated inside the text, a
// record that cannot be cut out or one whose reading throws ErrorLectura is noted in
// the validation log and skipped, and the rest of the text loads.
class CargadorRegistros {
public:
    using Lectura = std::function<void(ObjetoBase* entrada, LeerBDL* registro)>;

    // `omitir`: a record name that is not an entry of this list (the season schedule).
    // Answers the number of records loaded.
    static int cargar(Contenedor* lista, LeerBDL* lector, const std::string& clave,
                      unsigned char codigo, const Lectura& leer,
                      const std::string& omitir = std::string());

    // The validation-log lines of this folder.
    static void anotarRepetido(int tipo, const std::string& nombre);
    static void anotarNoCargado(int tipo, const std::string& nombre);
    static void anotarMalDefinido(int tipo, const std::string& nombre, const std::string& motivo);
};
