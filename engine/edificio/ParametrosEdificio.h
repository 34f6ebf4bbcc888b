#pragma once

#include <string>

class LeerBDL;

namespace holva {

class Global2;
class ValoresPorDefecto;

// The building-wide settings of a description: the first BUILD-PARAMETERS block
// (building type, stop setting, placement, hygrometry, daylighting, perimeter
// insulation), the internal-partition mode and the calculation method.
struct ParametrosEdificio {
    static constexpr float noDado = -1e10f;

    std::string tipoEdificio = "Unifamiliar";
    std::string pararTrasRequisitos;
    float azimut = noDado, xRef = noDado, yRef = noDado;
    // Hygrometry: by relative humidity (%), by moisture production and air changes, or
    // by class (3, 4 or 5); the values not used stay not given.
    float higrometriaHR = noDado, higrometriaG = noDado, higrometriaN = noDado, claseHigrometria = noDado;
    bool iluminacionNatural = false;
    float profundidadAislamientoPerimetral = 0, resistenciaAislamientoPerimetral = 0;
    int particionesSobrescritas = 0, particionesAnadidas = 0, particionesPropias = 1;

    // Reads the settings; broken hygrometry and texts over their limits are fatal checks.
    static ParametrosEdificio leer(LeerBDL& descripcion, const ValoresPorDefecto& defectos, Global2& global);
    // Only "INDIRECTO" and "DIRECTO" are calculation methods; anything else is a fatal check.
    static void comprobarMetodo(const std::string& metodo, Global2& global);

private:
    void leerHigrometria(const LeerBDL& bloque, bool hayBloque, Global2& global);
    void leerParticiones(const LeerBDL& descripcion, const ValoresPorDefecto& defectos);
};

}  // namespace holva
