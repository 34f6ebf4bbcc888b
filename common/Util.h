#pragma once

#include <string>
#include <vector>

// Small text, path and list operations shared by the model classes, the loaders and the
// dialogs. Texts are Windows-1252 bytes. Paths may use '\' or '/' as separators.
class Util {
public:
    // How textoAReal treats a text the C scan cannot read after the number conversion
    // accepted it: silently (the model programs) or with "%s no es un flotante" through
    // the UI port (the construction-library manager).
    enum class ModoTextoAReal { silencioso, avisarNoFlotante };

    // Quotes around names read from or written to keyword texts. quitarComillas keeps
    // the characters between the first quote and the next one (to the end when the
    // closing quote is missing) and leaves a text that does not begin with a quote as it is.
    static std::string& quitarComillas(std::string& texto);
    static std::string& ponerComillas(std::string& texto);

    // A typed number, either decimal separator. Empty gives 0; a text that is no number
    // leaves `valor` unchanged.
    static void textoAReal(float& valor, const std::string& texto,
                           ModoTextoAReal modo = ModoTextoAReal::silencioso);

    // Blanks inside names written as one word: ' ' <-> the byte 0xCD.
    static std::string protegerEspacios(std::string& texto);
    static std::string restaurarEspacios(std::string& texto);

    static std::string dameNombreFichero(const std::string& ruta);      // after the last separator
    static std::string dameNombreSinExtension(const std::string& ruta);
    static std::string dameDirectorio(const std::string& ruta);         // without the last separator
    static std::string dameExtension(const std::string& ruta);          // after the last '.'

    // The file's path relative to `carpeta` (which ends with a separator); a file lying
    // elsewhere is first copied into `carpeta` (an existing file there is kept).
    // Throws ErrorFichero when the copy fails.
    static std::string copiarACarpeta(const std::string& carpeta, const std::string& ruta);

    // Names in a sentence: "A", "A y B", "A, B y C".
    static std::string enumerar(const std::vector<std::string>& nombres);

    // Index of the first item that contains `texto`, -1 when none.
    static int buscarEnLista(const std::vector<std::string>& lista, const std::string& texto);

    // The fields of a comma-separated line; answers the number of commas (fields - 1).
    static int separarCampos(const std::string& linea, std::vector<std::string>& campos);
};
