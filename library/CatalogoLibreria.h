#pragma once

#include <memory>
#include <string>

class LeerBDL;

// The catalogue a project's closures and opening types are completed from: one file of
// the LIB folder chosen by the country variant, not by the interface language.
class CatalogoLibreria {
public:
    // "BDCATALOGO.BDC" for Spain (Spanish or English interface, codes 0 and 1),
    // "Nerola.BDC" for the Chile variant (2); empty for any other code.
    static std::string dameNombreFichero();
    // The catalogue read whole; null after message 0 ("No se puede abrir el fichero")
    // when it cannot be read, null silently when no catalogue applies.
    static std::unique_ptr<LeerBDL> abrir();
};
