#pragma once

#include <string>

#include "common/ObjetoBase.h"

class Material;

// What the material editor page shows and the user types: the material's values as
// texts with their state words.
struct DatosMaterial {
    std::string grupo, nombre, tipologia, espesor, conductividad, densidad, calor, resistencia,
        vaporP, imagen;
    Estado estadoNombre = clGreen;
    // The state words of the number boxes, in the order above (thickness to vapour factor);
    // the boxes of the kind not in force show clGreen.
    Estado estadoEspesor = clGreen, estadoConductividad = clGreen, estadoDensidad = clGreen,
           estadoCalor = clGreen, estadoResistencia = clGreen, estadoVaporP = clGreen;
    bool editable = true;   // false for an entry of a standard library
};

// The material editor: fills the page from a material and stores the page back.
class VistaMaterial {
public:
    static DatosMaterial mostrar(Material& material);
    // Stores the page into the material under `grupo`. The name is offered only when the
    // box is not empty and the material is not in use; false, with `motivo`, when the
    // stored name is not the typed one (invalid or taken). The values are stored anyway;
    // an empty value, or one as `mostrar` shows it, leaves its property as it was.
    static bool aceptar(Material& material, const DatosMaterial& datos, const std::string& grupo,
                        std::string& motivo);
    // A picture's file name: the part after the last '/' or '\\'.
    static std::string nombreFichero(const std::string& ruta);
};
