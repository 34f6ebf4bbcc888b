#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

// The read-only stand-in for the system registry: a settings file `registry.ini` beside
// the program, with one section per key path and name=value lines, for instance
//
//   [HKEY_LOCAL_MACHINE\SOFTWARE\Orvane\ZENDA]
//   App=/opt/zenda/
//
// Key paths and value names are found ignoring case, as the registry does, and accept
// '/' for '\'; names are reported as the file spells them. A key exists when it has a
// section or is the parent of one. Lines starting with ';' or '#' are comments; blanks
// around names and values are dropped, and a value between double quotes loses them.
// When a section or a value appears twice, the last one holds.
class RegistroIni {
public:
    // An empty registry: no key exists.
    RegistroIni() = default;

    // Reads `ruta`; a missing file gives an empty registry. Throws ErrorFichero when the
    // file exists but cannot be read.
    explicit RegistroIni(const std::string& ruta);

    // The registry of this program: `registry.ini` in the program's folder (any case).
    static RegistroIni delPrograma();

    bool existeClave(const std::string& clave) const;

    // Names of the direct subkeys of `clave`, in the order the file first names them.
    std::vector<std::string> dameSubclaves(const std::string& clave) const;

    // The value `nombre` of `clave`; nothing when the key or the value is missing.
    std::optional<std::string> leerTexto(const std::string& clave, const std::string& nombre) const;

    bool existeFichero() const { return existeFichero_; }

private:
    struct Clave {
        std::string nombre;                                        // as spelled, full path
        std::vector<std::pair<std::string, std::string>> valores;  // name as spelled, value
    };

    void leer(const std::string& texto);
    Clave& claveDe(const std::string& ruta);

    bool existeFichero_ = false;
    std::map<std::string, Clave> claves_;   // by lower-case path with '\'
    std::vector<std::string> orden_;        // paths as spelled, in order of appearance
};
