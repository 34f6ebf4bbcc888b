#pragma once

#include "common/ObjetoBase.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

// Folders a code works in, taken from the folder table for one call.
struct CarpetasCodigo {
    std::string lib;  // installation files and code files
    std::string doc;  // reports and their code files
    std::string met;  // weather files and the localities list
};

// Byte-sum verification codes of installation files, reports, coded text files and
// weather files. One object serves one call of the library: it keeps the running sum
// and the code text read back, and is thrown away afterwards. Failures are printed on
// standard output.
class Codigo : public ObjetoBase {
public:
    // Folders from the folder table (config.ini beside the program).
    explicit Codigo(const std::string& nombre);
    // Explicit folders; `separador` is the decimal separator of the codes.
    Codigo(const std::string& nombre, CarpetasCodigo carpetas, char separador = '.');
    ~Codigo() override;

    // False when the folder table has no config.ini (a message was printed).
    bool valido() const { return valido_; }

    // "Codigo" gives the code text read back; any other property leaves `valor` alone.
    void dameTexto(const std::string& propiedad, std::string& valor) override;
    double dameSuma() const { return suma_; }
    const std::string& dameCodigo() const { return codigo_; }

    // Sum of one file read in text mode, bytes as signed values, 0xFF skipped;
    // -1 (and a message) when it cannot be opened.
    static double sumaFichero(const std::string& ruta);
    // Adds the main set (kind 4: and its two extra files). False when a file cannot be read.
    bool sumaFicherosInstalacion(std::uint8_t tipo);
    // Sets the sum to that of the Chile set. False when a file cannot be read.
    bool sumaFicherosInstalacionChile();
    // Adds the unsigned byte sum of <base>.PDF in the DOC folder.
    bool sumaInforme(const std::string& base);
    // Adds the signed sum of the file up to its end marker.
    bool sumaFicheroHastaMarca(const std::string& fichero);

    // Writes the kind's code file; false when the kind has none or it cannot be created.
    bool escribirCodigoInstalacion(std::uint8_t tipo);
    // Writes <base>.clc in the DOC folder.
    bool escribirCodigoInforme(const std::string& base);
    // Appends the "$CODE" line of the kind word to the file.
    void anadirLineaCodigo(const std::string& fichero, const std::string& palabra);

    void leerCodigoInstalacion(std::uint8_t tipo);
    // The kind's file set summed and compared with its code file (what "comparar" answers).
    bool compararInstalacion(std::uint8_t tipo);
    // The LIB folder holds the kind's installation code file.
    bool hayCodigoInstalacion(std::uint8_t tipo) const;
    void leerCodigoInforme(const std::string& base);
    void leerCodigoFichero(const std::string& fichero);
    // The code text read back equals the code of the sum.
    bool codigoCoincide() const;

    // Weather-code file of kind 0 or 2 for the localities list (name, weather file).
    bool escribirCodigosMeteo(std::uint8_t tipo,
                              const std::vector<std::pair<std::string, std::string>>& localidades);
    // The same for the localities file of the MET folder.
    bool crearFicheroCodigosMeteo(std::uint8_t tipo);
    // The weather file has the code stored for the locality.
    bool comprobarCodigoMeteo(const std::string& localidad, const std::string& fichero,
                              std::uint8_t tipo);

    // Code text of a sum with the installation scale.
    std::string codigoDeSuma(double suma) const;
    // Code text of a weather file's sum.
    std::string codigoMeteo(double suma) const;

    // Reads a file as the original text mode delivers it: CR dropped, Ctrl-Z ends it.
    static bool leerModoTexto(const std::string& ruta, std::string& datos);
    // A plain name inside a folder: not empty, no separators, no "." or "..", no control bytes.
    static bool nombreAdmisible(const std::string& nombre);
    // A relative path of admissible names separated by '/' or '\'.
    static bool rutaRelativaAdmisible(const std::string& ruta);

private:
    // Path of `nombre` in `carpeta`, matching an existing file case-insensitively.
    static std::string ruta(const std::string& carpeta, const std::string& nombre);
    // Value of `clave` in a keyword file read whole; empty when missing.
    std::string leerClave(const std::string& ruta, const std::string& clave);
    // Code stored under a locality name matched as the whole name of its line.
    static std::string leerCodigoLocalidad(const std::string& ruta, const std::string& localidad);
    // sumaFichero that also tells whether the file could be read.
    static bool sumarFichero(const std::string& ruta, double& suma);
    // Adds the sums of files of the LIB folder; false when one of them cannot be read.
    bool sumarConjunto(const char* const* nombres, std::size_t n);
    static const char* ficheroCodigoInstalacion(std::uint8_t tipo);
    static const char* ficheroCodigosMeteo(std::uint8_t tipo);

    char actual_ = 0;      // last character read by the end-marker sum
    std::string codigo_;   // code read back
    double suma_ = 0.0;    // running sum
    CarpetasCodigo carpetas_;
    char separador_ = '.';
    bool valido_ = true;
    bool liberarTabla_ = false;   // the folder table was taken for this object
};
