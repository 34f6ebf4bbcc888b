#include "engine/zonas/Pdec.h"

#include "common/LeerBDL.h"

namespace holva {

namespace {

struct CampoPdec {
    const char* clave;
    const char* consulta;
    float Pdec::*campo;
};

constexpr CampoPdec campos[] = {
    {"RH-MAX", "Humedad relativa maxima", &Pdec::humedadMaxima},
    {"RH-MIN", "Humedad relativa minima", &Pdec::humedadMinima},
    {"RH-MAX-TOWER", "Humedad relativa maxima salida", &Pdec::humedadMaximaTorre},
    {"SUPPLY-MAX-TOWER", "Temperatura maxima salida", &Pdec::temperaturaMaximaTorre},
    {"SUPPLY-MIN-TOWER", "Temperatura minima salida", &Pdec::temperaturaMinimaTorre},
    {"DESIGN-AIR-FLOW", "Caudal aire", &Pdec::caudalAireDiseno},
    {"DESIGN-DELTAT", "Salto termico", &Pdec::saltoTermicoDiseno},
    {"DESIGN-WATER-FLOW", "Caudal agua", &Pdec::caudalAguaDiseno},
};

}  // namespace

void Pdec::leerDatos(const LeerBDL& registro) {
    for (const auto& c : campos) registro.leerReal(c.clave, this->*c.campo);
}

void Pdec::dameValor(const std::string& nombre, float& valor) const {
    for (const auto& c : campos)
        if (nombre == c.consulta) {
            valor = this->*c.campo;
            return;
        }
}

}  // namespace holva
