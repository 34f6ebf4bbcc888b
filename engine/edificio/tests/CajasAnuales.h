#pragma once

// Boxes under a real weather year, run by the zone's weighting factors: the box of
// caja.inp made heavy or light, closed or ventilated, and what a run gives per year.

#include "ConstruccionPrueba.h"

#include "engine/zonas/Zona.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

using namespace holva;

struct Anual {
    double calefaccion = 0, refrigeracion = 0;   // kWh, both positive
    double almacenado = 0;                       // kWh the room's balance leaves unexplained
    std::vector<double> horas;                   // W given to the room, hour by hour
    bool finito = true;
};

inline void sumar(Anual& a, double calor) {   // W given to the room
    a.horas.push_back(calor);
    if (!std::isfinite(calor)) a.finito = false;
    (calor > 0 ? a.calefaccion : a.refrigeracion) += std::fabs(calor) / 1000.0;
}

// The installed defaults without linear bridges.
inline const ValoresPorDefecto& sinPuentes() {
    static const ValoresPorDefecto d = [] {
        ValoresPorDefecto v = defectosInstalados();
        std::fill(v.ttl.begin(), v.ttl.end(), 0.0f);
        return v;
    }();
    return d;
}

// Annual heating and cooling by the zone's weighting factors (its own, or the standard
// ones of a FLOOR-WEIGHT above 0).
inline Anual porFactores(const std::string& texto, const ValoresPorDefecto& defectos) {
    ConstruccionPrueba p(texto, "INDIRECTO", carpetaDatos("Meteo/madrid.bin"), defectos);
    p.edificio->simular(nullptr, "");
    const Zona& z = *p.edificio->dameZona(0);
    Anual a;
    for (int h = 0; h < p.global->dameNumHoras(); ++h) {
        sumar(a, -z.dameCargaSistema(h));
        a.almacenado += z.ajustarDesglose(h).c[8] * z.dameArea() / 1000.0;
    }
    return a;
}

inline Anual porFactores(const std::string& texto) { return porFactores(texto, sinPuentes()); }

// The same by the direct method: the sensible loads of the zone's result lines.
inline Anual porPasos(const std::string& texto, const ValoresPorDefecto& defectos) {
    ConstruccionPrueba p(texto, "DIRECTO", carpetaDatos("Meteo/madrid.bin"), defectos);
    testing::internal::CaptureStdout();
    p.edificio->simular(nullptr, "");
    testing::internal::GetCapturedStdout();
    Anual a;
    for (const HoraDirecta& h : horasDirecto()) sumar(a, h.sensible);
    EXPECT_EQ(a.horas.size(), 8760u);
    return a;
}

inline Anual porPasos(const std::string& texto) { return porPasos(texto, sinPuentes()); }

// The box of caja.inp over the whole year, heated to 20 C and cooled to 25 C, its walls of
// `capas` (the text of the LAYERS record "Fachada" and of any material it adds).
inline std::string cajaDelAno(const std::string& capas) {
    std::string caja = leerFicheroTexto(std::string(ZENDA_TEST_DATA) + "/caja.inp");
    caja = cambiar(caja, "  END-MONTH = 1\n  END-DAY = 31\n", "  END-MONTH = 12\n  END-DAY = 31\n");
    caja = cambiar(caja, "\"D40\" = DAY-SCHEDULE-PD\n  VALUES = ( 40 )", "\"D40\" = DAY-SCHEDULE-PD\n  VALUES = ( 25 )");
    return cambiar(caja, "\"Fachada\" = LAYERS\n  MATERIAL = ( \"Ladrillo\", \"Aislante\", \"Ladrillo\" )\n"
                         "  THICKNESS = ( 0.115, 0.06, 0.115 )\n  ..\n",
                   capas +
                       "\"Noche\" = DAY-SCHEDULE-PD\n  VALUES = ( 1, &D, &D, &D, &D, &D, &D, 0.05, &D, &D, &D, &D, &D, "
                       "&D, &D, &D, &D, &D, &D, &D, &D, &D, 1, &D )\n  ..\n"
                       "\"SNoche\" = WEEK-SCHEDULE-PD\n  DAY-SCHEDULES = ( \"Noche\" )\n  ..\n"
                       "\"NOCHE\" = SCHEDULE-PD\n  MONTH = ( 12 )\n  DAY = ( 31 )\n  WEEK-SCHEDULES = ( \"SNoche\" )\n  ..\n");
}

// Block walls and concrete slabs behind their insulation: the roof's layers from outside
// in, the floor's from the room down (the order the engine reads a floor in).
inline std::string cajaPesada() {
    std::string caja = cajaDelAno(
        "\"Fachada\" = LAYERS\n  MATERIAL = ( \"Aislante\", \"Bloque\" )\n  THICKNESS = ( 0.06, 0.25 )\n  ..\n"
        "\"Bloque\" = MATERIAL\n  TYPE = PROPERTIES\n  THICKNESS = 0.25\n  CONDUCTIVITY = 1.1\n"
        "  DENSITY = 2000\n  SPECIFIC-HEAT = 1000\n  ..\n"
        "\"Hormigon\" = MATERIAL\n  TYPE = PROPERTIES\n  THICKNESS = 0.2\n  CONDUCTIVITY = 1.65\n"
        "  DENSITY = 2300\n  SPECIFIC-HEAT = 1000\n  ..\n"
        "\"Losa\" = LAYERS\n  MATERIAL = ( \"Aislante\", \"Hormigon\" )\n  THICKNESS = ( 0.12, 0.2 )\n  ..\n"
        "\"CLosa\" = CONSTRUCTION\n  TYPE = LAYERS\n  LAYERS = \"Losa\"\n  ..\n"
        "\"LosaSuelo\" = LAYERS\n  MATERIAL = ( \"Hormigon\", \"Aislante\" )\n  THICKNESS = ( 0.2, 0.12 )\n  ..\n"
        "\"CLosaSuelo\" = CONSTRUCTION\n  TYPE = LAYERS\n  LAYERS = \"LosaSuelo\"\n  ..\n");
    const struct {
        const char *superficie, *construccion;
    } losas[] = {{"\"Cubierta\" = ROOF", "\"CLosa\""}, {"\"Suelo\" = EXTERIOR-WALL", "\"CLosaSuelo\""}};
    for (const auto& l : losas)
        caja = cambiar(caja, std::string(l.superficie) + "\n      CONSTRUCTION = \"CFachada\"",
                       std::string(l.superficie) + "\n      CONSTRUCTION = " + l.construccion);
    return caja;
}

// Insulation between two gypsum boards on every side.
inline std::string cajaLigera() {
    return cajaDelAno("\"Fachada\" = LAYERS\n  MATERIAL = ( \"Yeso\", \"Aislante\", \"Yeso\" )\n"
                      "  THICKNESS = ( 0.015, 0.08, 0.015 )\n  ..\n"
                      "\"Yeso\" = MATERIAL\n  TYPE = PROPERTIES\n  THICKNESS = 0.015\n  CONDUCTIVITY = 0.25\n"
                      "  DENSITY = 900\n  SPECIFIC-HEAT = 1000\n  ..\n");
}

// `renovaciones` air changes an hour all day.
inline std::string ventiladaSiempre(const std::string& caja, int renovaciones = 4) {
    return cambiar(caja, "AIR-CHANGES/HR = 0", "AIR-CHANGES/HR = " + std::to_string(renovaciones));
}

// `renovaciones` air changes an hour from 22 h to 7 h, a twentieth of that by day.
inline std::string ventiladaDeNoche(const std::string& caja, int renovaciones = 4) {
    return cambiar(ventiladaSiempre(caja, renovaciones), "INF-SCHEDULE = \"UNO\"", "INF-SCHEDULE = \"NOCHE\"");
}

// The standard weighting factors of a floor weight (kg/m2) instead of the zone's own.
inline std::string conPesoDeForjado(const std::string& caja, int peso) {
    return cambiar(caja, "FLOOR-WEIGHT = 0", "FLOOR-WEIGHT = " + std::to_string(peso));
}

