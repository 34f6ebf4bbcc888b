#pragma once

#include <string>
#include <vector>

// The installed files whose integrity is checked, in the order of the check, and the
// codes they had when shipped. The codes are written by the build from the shipped
// files; a listed file that is not shipped has no code and is not checked.
struct FicheroIntegridad {
    enum class Carpeta { lib, met };
    Carpeta carpeta;
    const char* nombre;
};

struct CodigoInstalado {
    FicheroIntegridad::Carpeta carpeta;
    std::string nombre;
    std::string codigo;
};

// Library files first, then the weather files. The user's own files (the interior
// sources library and the annual and daily schedule libraries) are left out: saving
// them changes them.
const std::vector<FicheroIntegridad>& ficherosIntegridad();

// The shipped codes, in the order above (written by the build).
const std::vector<CodigoInstalado>& codigosInstalados();
