#include "engine/zonas/CondicionesOperacionales.h"

#include "common/LeerBDL.h"
#include "engine/nucleo/LecturaEnRango.h"
#include "engine/nucleo/ValoresPorDefecto.h"
#include "engine/zonas/ListaSchedule.h"

namespace holva {

namespace {

// The first of two keywords that the record holds; false when it holds neither.
bool leerUnoDe(const LeerBDL& registro, const char* primera, const char* segunda, float& valor) {
    return registro.leerReal(primera, valor) != -1 || registro.leerReal(segunda, valor) != -1;
}

}  // namespace

void CondicionesOperacionales::iniciar(int numHoras, const ValoresPorDefecto& defectos) {
    size_t h = size_t(numHoras);
    cero.assign(h, 0.0f);
    medio.assign(h, 0.5f);
    temperatura.assign(h, 22.0f);
    ocupacion = iluminacion = equipos = infiltracionHoraria = convectiva = latente = cero;
    humedadRelativa = &medio;
    horarioOcupacion = horarioIluminacion = horarioEquipos = horarioInfiltracion = &cero;
    float convectivaDefecto = defectos.hcInt / (defectos.hcInt + defectos.hrInt);
    fraccionConvectivaOcupantes = fraccionConvectivaIluminacion = fraccionConvectivaEquipos = convectivaDefecto;
    fraccionMobiliario = defectos.furnFraction;
    pesoMobiliario = defectos.furnWeight;
}

CondicionesOperacionales::CondicionesOperacionales(int numHoras, const ValoresPorDefecto& defectos)
    : nombre(nombrePorDefecto) {
    iniciar(numHoras, defectos);
}

CondicionesOperacionales::CondicionesOperacionales(const LeerBDL& registro, const std::string& nombreRegistro,
                                                   const ListaSchedule& horarios, int numHoras,
                                                   const ValoresPorDefecto& defectos)
    : nombre(nombreRegistro) {
    iniciar(numHoras, defectos);
    float t = 22.0f;
    registro.leerReal("TEMPERATURE", t);
    temperatura.assign(temperatura.size(), t);
    humedadRelativa = horarios.horarioDe(registro, "RH-SCHEDULE", &medio);
    horarioInfiltracion = horarios.horarioDe(registro, "INF-SCHEDULE", &cero);
    const std::string descripcion = nombreRegistro + " (SPACE-CONDITIONS)";
    if (!leerEnRango(registro, "INF-FLOW/AREA", rangoCaudalArea, infiltracion, descripcion))
        infiltracionPorRenovaciones =
            leerEnRango(registro, "AIR-CHANGES/HR", rangoRenovaciones, infiltracion, descripcion);

    horarioOcupacion = horarios.horarioDe(registro, "PEOPLE-SCHEDULE", &cero);
    float areaPersona = 1.0f;
    float personas = 0.0f;
    if (registro.leerReal("NUMBER-OF-PEOPLE", personas) != -1) {
        areaPersona = personas > 0.0f ? 1.0f / personas : personas;
        ocupantesEnNumero = true;
    } else if (registro.leerReal("AREA/PERSON", areaPersona) == -1) {
        horarioOcupacion = &cero;
    }
    registro.leerReal("PEOPLE-HG-LAT", latentePersona);
    if (registro.leerReal("PEOPLE-HG-SENS", sensiblePersona) == -1) horarioOcupacion = &cero;
    registro.leerReal("PEOPLE-SPLIT-CR", fraccionConvectivaOcupantes);

    horarioIluminacion = horarios.horarioDe(registro, "LIGHTING-SCHEDULE", &cero);
    if (registro.leerReal("LIGHTING-KW", potenciaIluminacion) != -1) {
        potenciaIluminacion *= 0.001f;
        iluminacionEnKW = true;
    } else {
        registro.leerReal("LIGHTING-W/AREA", potenciaIluminacion);
    }
    registro.leerTexto("LIGHTING-TYPE", tipoLampara);
    if (tipoLampara == "REC-FLUOR-RV" || tipoLampara == "REC-FLUOR-RSV") potenciaIluminacion *= 0.8f;
    registro.leerReal("LIGHTING-SPLIT-CR", fraccionConvectivaIluminacion);

    horarioEquipos = horarios.horarioDe(registro, "EQUIP-SCHEDULE", &cero);
    float potenciaEquipos = 0.0f;
    if (registro.leerReal("EQUIPMENT-KW", potenciaEquipos) != -1) {
        potenciaEquipos *= 0.001f;
        equiposEnKW = true;
    } else {
        registro.leerReal("EQUIPMENT-W/AREA", potenciaEquipos);
    }
    float sensible = 1.0f, latenteLeido = 0.0f;
    bool haySensible = leerUnoDe(registro, "EQUIP-SENSIBLE", "EQUIPMENT-SENSIBLE", sensible);
    // The sensible fraction counts only together with a latent one.
    if (!haySensible || registro.leerReal("EQUIP-LATENT", latenteLeido) == -1) sensible = 1.0f;
    fraccionSensibleEquipos = sensible > 1.0f ? 1.0f : sensible;
    fraccionLatenteEquipos = 1.0f - fraccionSensibleEquipos;
    registro.leerReal("EQUIPMENT-SPLIT-CR", fraccionConvectivaEquipos);

    leerUnoDe(registro, "PEAK-LOAD-SOURCE-W", "HEATING-PONDERATION", ponderacionCalefaccion);
    leerUnoDe(registro, "PEAK-LOAD-SOURCE-S", "COOLING-PONDERATION", ponderacionRefrigeracion);
    registro.leerReal("FURN-FRACTION", fraccionMobiliario);
    registro.leerReal("FURN-WEIGHT", pesoMobiliario);
    registro.leerReal("FRACCION-SOLAR-SUELO", fraccionSolarSuelo);
    std::string metodo;
    registro.leerTexto("INF-METHOD", metodo);
    metodoInfiltracion = metodo == "CRACK" ? 0 : metodo == "CRACK-AIR-CHANGE" ? 1 : 2;

    calcularHorarios(areaPersona, potenciaEquipos);
}

void CondicionesOperacionales::calcularHorarios(float a, float p) {
    size_t h = cero.size();
    for (size_t i = 0; i < h; ++i) {
        float personas = a > 0.0f ? (*horarioOcupacion)[i] / a : 0.0f;
        ocupacion[i] = sensiblePersona * personas;
        iluminacion[i] = potenciaIluminacion * (*horarioIluminacion)[i];
        equipos[i] = fraccionSensibleEquipos * p * (*horarioEquipos)[i];
        infiltracionHoraria[i] = infiltracion * (*horarioInfiltracion)[i];
        convectiva[i] = equipos[i] * fraccionConvectivaEquipos + iluminacion[i] * fraccionConvectivaIluminacion +
                        ocupacion[i] * fraccionConvectivaOcupantes;
        latente[i] = a > 0.0f ? fraccionLatenteEquipos * p * (*horarioEquipos)[i] + latentePersona * personas : 0.0f;
    }
    double suma = 0.0;
    for (size_t i = 0; i < h; ++i) suma += double(ocupacion[i]) + iluminacion[i] + equipos[i];
    gananciaMediaSensible = h > 0 ? float(suma / double(h)) : 0.0f;
}

}  // namespace holva
