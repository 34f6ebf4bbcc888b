#include "engine/zonas/CondicionesSistemas.h"

#include "common/LeerBDL.h"
#include "engine/nucleo/Global2.h"
#include "engine/zonas/ListaSchedule.h"

namespace holva {

namespace {

const char* const metodos[] = {"ZONAL-MODEL",         "FULLY-MIXED-FREE-COOLING", "FULLY-MIXED-PDEC",
                               "SISTEMA-IDEAL-PDEC",  "FULLY-MIXED",              "SISTEMA-IDEAL",
                               "FULLY-MIXED-AIR-RADIATOR", "SISTEMA-IDEAL-AIR-RADIATOR"};

// Flow keywords are given in m3/h per 3000 of the zone's unit.
constexpr double porTresMil = 0.0003333333333333333;

}  // namespace

int CondicionesSistemas::codigoMetodo(const std::string& valor) {
    for (int k = 0; k < 8; ++k)
        if (valor == metodos[k]) return k;
    return -1;
}

CondicionesSistemas::CondicionesSistemas(int numHoras) : nombre(nombrePorDefecto) {
    size_t h = size_t(numHoras);
    cero.assign(h, 0.0f);
    capacidadCalefaccion = capacidadRefrigeracion = ventilador = estacion = cero;
    consignaCalefaccion = consignaRefrigeracion = disponibilidadCalefaccion = disponibilidadRefrigeracion = &cero;
}

CondicionesSistemas::CondicionesSistemas(const LeerBDL& registro, const std::string& nombreRegistro,
                                         const LeerBDL& descripcion, const ListaSchedule& horarios, Global2& global)
    : CondicionesSistemas(global.dameNumHoras()) {
    nombre = nombreRegistro;
    std::string metodo;
    if (registro.leerTexto("ZONAL-ZONE-METHOD", metodo) != -1) {
        metodoZona = codigoMetodo(metodo);
        global.comprobar(metodoZona >= 0, "ZONAL-ZONE-METHOD desconocido (" + metodo + ") en " + nombre);
    }
    const std::vector<float>& calefaccion = *horarios.horarioDe(registro, "HEAT-TEMP-SCH", &cero);
    const std::vector<float>& refrigeracion = *horarios.horarioDe(registro, "COOL-TEMP-SCH", &cero);
    disponibilidadCalefaccion = horarios.horarioDe(registro, "HEATING-SCHEDULE", &cero);
    disponibilidadRefrigeracion = horarios.horarioDe(registro, "COOLING-SCHEDULE", &cero);
    const std::vector<float>& fan = *horarios.horarioDe(registro, "FAN-SCHEDULE", &cero);
    const std::vector<float>* temporada = horarios.horarioDe(registro, "SEASON-SCH", nullptr);
    float maxCalor = 0.0f, maxFrio = 0.0f, caudal = 0.0f, exterior = 0.0f;
    registro.leerReal("MAX-HEAT-RATE", maxCalor);
    registro.leerReal("MAX-COOL-RATE", maxFrio);
    registro.leerReal("FLOW/AREA", caudal);
    registro.leerReal("OUTSIDE-AIR-FLOW", exterior);
    caudalImpulsionArea = float(caudal * porTresMil);
    caudalAireExterior = float(exterior * porTresMil);
    registro.leerReal("RECOV-TEMP", temperaturaRecuperacion);
    if (registro.leerReal("RECOV-KW", potenciaRecuperacion) != -1) potenciaRecuperacion *= 1000.0f;
    registro.leerReal("RECOV-EFF", eficienciaRecuperacion);
    registro.leerReal("THROTTLING-RANGE", rangoEstrangulamiento);

    float verano = -100.0f, invierno = -100.0f;
    descripcion.leerReal("SUMMER-INTERNAL-TEMPERATURE", verano);
    descripcion.leerReal("WINTER-INTERNAL-TEMPERATURE", invierno);

    consignaCalefaccionPropia_ = calefaccion;
    consignaRefrigeracionPropia_ = refrigeracion;
    std::vector<float>& estacionGlobal = global.dameEstacion();
    for (size_t i = 0; i < cero.size(); ++i) {
        if (temporada) {
            estacion[i] = (*temporada)[i];
            if (i < estacionGlobal.size()) estacionGlobal[i] = estacion[i];
            if (global.esHoraInactiva(int(i)) && verano > -100.0f) consignaRefrigeracionPropia_[i] = verano;
            if (global.esHoraActiva(int(i)) && invierno > -100.0f) consignaCalefaccionPropia_[i] = invierno;
        }
        capacidadCalefaccion[i] = maxCalor * (*disponibilidadCalefaccion)[i];
        capacidadRefrigeracion[i] = maxFrio * (*disponibilidadRefrigeracion)[i];
        ventilador[i] = fan[i];
    }
    consignaCalefaccion = &consignaCalefaccionPropia_;
    consignaRefrigeracion = &consignaRefrigeracionPropia_;
    calefaccionPropia = refrigeracionPropia = true;
    if (const std::vector<float>* minima = horarios.horarioDe(descripcion, "MIN-INTERNAL-TEMPERATURE-SCH", nullptr)) {
        consignaCalefaccion = minima;
        calefaccionPropia = false;
    }
    if (const std::vector<float>* maxima = horarios.horarioDe(descripcion, "MAX-INTERNAL-TEMPERATURE-SCH", nullptr)) {
        consignaRefrigeracion = maxima;
        refrigeracionPropia = false;
    }
    std::string control;
    controlEntalpia = metodoZona == 1 && registro.leerTexto("OA-CONTROL", control) != -1 && control == "ENTHALPY";
}

}  // namespace holva
