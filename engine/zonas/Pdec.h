#pragma once

#include <string>

class LeerBDL;

namespace holva {

// The data of a passive downdraught evaporative cooling tower: humidity and supply
// temperature limits and design flows, answered by name to the zone's balance.
class Pdec {
public:
    Pdec() = default;
    virtual ~Pdec() = default;

    // The PDEC record; missing keywords keep their values.
    virtual void leerDatos(const LeerBDL& registro);
    // The field whose query name equals `nombre` exactly; other names leave `valor`.
    void dameValor(const std::string& nombre, float& valor) const;

    float humedadMaxima = 60.0f;               // %
    float humedadMinima = 50.0f;               // %
    float humedadMaximaTorre = 80.0f;          // %
    float temperaturaMaximaTorre = 35.0f;      // C
    float temperaturaMinimaTorre = 12.0f;      // C
    float caudalAireDiseno = 0.4621622f;       // kg/s
    float saltoTermicoDiseno = 4.6f;           // K
    float caudalAguaDiseno = 0.000851877f;     // kg/s
};

}  // namespace holva
