#pragma once

#include "common/ValorEnRango.h"

#include <string>
#include <vector>

class LeerBDL;

namespace holva {

class Global2;
class ValoresPorDefecto;

class ListaSchedule;

// The use of a space from one SPACE-CONDITIONS record: internal gains, infiltration,
// temperature and humidity, as one value per simulated hour. Shared by every zone that
// names the record; read-only once built. The fields are read directly by the zones.
class CondicionesOperacionales {
public:
    static constexpr const char* nombrePorDefecto = "SIN-FUENTES-INTERNAS-POR-DEFECTO";
    // What infiltration may be, read from a space or its conditions: a value outside
    // ends the run with the record and key named.
    static constexpr Rango rangoRenovaciones{0, 100};     // air changes per hour
    static constexpr Rango rangoCaudalArea{0, 1000};      // m3/h per m2

    // The built-in conditions of a space without internal gains.
    CondicionesOperacionales(int numHoras, const ValoresPorDefecto& defectos);
    // From the record's reader and its name (quoted).
    CondicionesOperacionales(const LeerBDL& registro, const std::string& nombre, const ListaSchedule& horarios,
                             int numHoras, const ValoresPorDefecto& defectos);
    CondicionesOperacionales(const CondicionesOperacionales&) = delete;
    CondicionesOperacionales& operator=(const CondicionesOperacionales&) = delete;

    std::string nombre;
    bool infiltracionPorRenovaciones = false;   // the value came from AIR-CHANGES/HR
    float infiltracion = 0.0f;                   // flow per area or air changes per hour
    std::vector<float> temperatura;
    const std::vector<float>* humedadRelativa = nullptr;   // fraction
    std::vector<float> ocupacion, iluminacion, equipos, infiltracionHoraria;   // sensible gains
    std::vector<float> convectiva, latente;
    std::vector<float> cero, medio;   // every hour 0 and 0.5
    float fraccionConvectivaOcupantes = 0.0f, fraccionConvectivaIluminacion = 0.0f,
          fraccionConvectivaEquipos = 0.0f;
    float latentePersona = 0.0f, sensiblePersona = 0.0f;
    float fraccionLatenteEquipos = 0.0f, fraccionSensibleEquipos = 1.0f;
    float ponderacionCalefaccion = 1.0f, ponderacionRefrigeracion = 1.0f;
    const std::vector<float>* horarioOcupacion = nullptr;
    const std::vector<float>* horarioIluminacion = nullptr;
    const std::vector<float>* horarioEquipos = nullptr;
    const std::vector<float>* horarioInfiltracion = nullptr;
    float fraccionSolarSuelo = 0.0f;
    float fraccionMobiliario = 0.0f, pesoMobiliario = 0.0f;
    float gananciaMediaSensible = 0.0f;
    bool ocupantesEnNumero = false, iluminacionEnKW = false, equiposEnKW = false;
    float potenciaIluminacion = 0.0f;
    std::string tipoLampara = "SUS-FLUOR";
    int metodoInfiltracion = 2;   // 0 CRACK, 1 CRACK-AIR-CHANGE, 2 none

private:
    void iniciar(int numHoras, const ValoresPorDefecto& defectos);
    void calcularHorarios(float areaPersona, float potenciaEquipos);
};

}  // namespace holva
