#include "CasosEnvolvente.h"

#include <cstdio>
#include <stdexcept>

namespace envolvente {

namespace {

// A day schedule from its 24 hourly values (value k for the hour from k - 1 to k), with
// its week and year records under `nombre`.
std::string horario(const std::string& nombre, const std::vector<double>& valores) {
    std::string v;
    for (double x : valores) {
        char b[32];
        std::snprintf(b, sizeof b, "%s%g", v.empty() ? "" : ", ", x);
        v += b;
    }
    return "\"D" + nombre + "\" = DAY-SCHEDULE-PD\n  VALUES = ( " + v + " )\n  ..\n\"S" + nombre +
           "\" = WEEK-SCHEDULE-PD\n  DAY-SCHEDULES = ( \"D" + nombre + "\" )\n  ..\n\"" + nombre +
           "\" = SCHEDULE-PD\n  MONTH = ( 12 )\n  DAY = ( 31 )\n  WEEK-SCHEDULES = ( \"S" + nombre + "\" )\n  ..\n";
}

// 24 values: `noche` for the hours from `fin` to `inicio` (wrapping round midnight), `dia` between.
std::vector<double> diaYNoche(int inicio, int fin, double dia, double noche) {
    std::vector<double> v(24);
    for (int k = 1; k <= 24; ++k) v[size_t(k - 1)] = (k > inicio && k <= fin) ? dia : noche;
    return v;
}

std::string material(const char* nombre, double espesor, double conductividad, double densidad, double calor) {
    char b[300];
    std::snprintf(b, sizeof b,
                  "\"%s\" = MATERIAL\n  TYPE = PROPERTIES\n  THICKNESS = %g\n  CONDUCTIVITY = %g\n  DENSITY = %g\n"
                  "  SPECIFIC-HEAT = %g\n  ..\n",
                  nombre, espesor, conductividad, densidad, calor);
    return b;
}

// Layers in the order the engine reads them: from outside to inside for walls and roofs,
// from the room down for a floor (an element at the bottom of its space); and its
// construction "C<nombre>".
std::string capas(const std::string& nombre, const std::vector<std::pair<const char*, double>>& capas) {
    std::string m, e;
    for (const auto& [material, espesor] : capas) {
        char b[32];
        std::snprintf(b, sizeof b, "%g", espesor);
        m += (m.empty() ? "\"" : ", \"") + std::string(material) + "\"";
        e += (e.empty() ? "" : ", ") + std::string(b);
    }
    return "\"" + nombre + "\" = LAYERS\n  MATERIAL = ( " + m + " )\n  THICKNESS = ( " + e + " )\n  ..\n\"C" + nombre +
           "\" = CONSTRUCTION\n  TYPE = LAYERS\n  LAYERS = \"" + nombre + "\"\n  ..\n";
}

// Materials of the light and heavy boxes (conductivity W/mK, density kg/m3, specific
// heat J/kgK); the thick floor insulation holds no heat.
std::string materiales() {
    return material("Yeso", 0.012, 0.16, 950, 840) + material("FibraVidrio", 0.066, 0.04, 12, 840) +
           material("Tablero", 0.009, 0.14, 530, 900) + material("AislanteSuelo", 1.003, 0.04, 0.1, 0.1) +
           material("Madera", 0.025, 0.14, 650, 1200) + material("Bloque", 0.1, 0.51, 1400, 1000) +
           material("Espuma", 0.0615, 0.04, 10, 1400) + material("Losa", 0.08, 1.13, 1400, 1000);
}

std::string construcciones(bool pesado) {
    std::string c = capas("Cubierta", {{"Tablero", 0.019}, {"FibraVidrio", 0.1118}, {"Yeso", 0.010}});
    if (pesado)
        return c + capas("Muro", {{"Tablero", 0.009}, {"Espuma", 0.0615}, {"Bloque", 0.1}}) +
               capas("Suelo", {{"Losa", 0.08}, {"AislanteSuelo", 1.007}});
    return c + capas("Muro", {{"Tablero", 0.009}, {"FibraVidrio", 0.066}, {"Yeso", 0.012}}) +
           capas("Suelo", {{"Madera", 0.025}, {"AislanteSuelo", 1.003}});
}

// A 3 x 2 m window 0.2 m above the floor, `x` from the wall's left edge, without frame;
// the overhang runs the wall's 8 m, 0.5 m above the window and 1 m deep.
std::string ventana(const std::string& nombre, double x, bool voladizo) {
    char b[400];
    std::snprintf(b, sizeof b,
                  "      \"%s\" = WINDOW\n        X = %g\n        Y = 0.2\n        HEIGHT = 2\n        WIDTH = 3\n"
                  "        GLASS-TYPE = \"Doble\"\n        FRAME-WIDTH = 0\n",
                  nombre.c_str(), x);
    std::string v = b;
    if (voladizo) {
        std::snprintf(b, sizeof b, "        OVERHANG-A = %g\n        OVERHANG-B = 0.5\n        OVERHANG-W = 8\n"
                                   "        OVERHANG-D = 1\n", x);
        v += b;
    }
    return v + "        ..\n";
}

std::string muro(const char* nombre, const char* lado, double absortancia) {
    char b[200];
    std::snprintf(b, sizeof b, "    \"%s\" = EXTERIOR-WALL\n      CONSTRUCTION = \"CMuro\"\n      LOCATION = %s\n"
                               "      ABSORPTANCE = %g\n      ..\n",
                  nombre, lado, absortancia);
    return b;
}

CasoEnvolvente ligero(const char* nombre) {
    CasoEnvolvente c;
    c.nombre = nombre;
    return c;
}

CasoEnvolvente pesado(CasoEnvolvente c, const char* nombre) {
    c.nombre = nombre;
    c.pesado = true;
    return c;
}

std::vector<CasoEnvolvente> crearCasos() {
    std::vector<CasoEnvolvente> v;
    CasoEnvolvente c = ligero("600");
    c.calefaccion = {3.993, 4.504}, c.refrigeracion = {5.432, 6.162};
    c.puntaCalefaccion = {3.020, 3.359}, c.puntaRefrigeracion = {5.422, 6.481};
    v.push_back(c);
    const CasoEnvolvente base = c;

    c = base, c.nombre = "610", c.voladizo = true;
    c.calefaccion = {4.066, 4.592}, c.refrigeracion = {4.117, 4.382};
    c.puntaCalefaccion = {3.021, 3.360}, c.puntaRefrigeracion = {5.331, 6.432};
    v.push_back(c);

    c = base, c.nombre = "620", c.ventanas = Ventanas::esteOeste;
    c.calefaccion = {4.094, 4.719}, c.refrigeracion = {3.841, 4.404};
    c.puntaCalefaccion = {3.038, 3.385}, c.puntaRefrigeracion = {3.955, 4.797};
    v.push_back(c);

    c = base, c.nombre = "640", c.reduccionNocturna = true;
    c.calefaccion = {2.403, 2.682}, c.refrigeracion = {5.237, 5.893};
    c.puntaCalefaccion = {4.039, 4.658}, c.puntaRefrigeracion = {5.365, 6.429};
    v.push_back(c);

    c = base, c.nombre = "650", c.ventilacionNocturna = true;
    c.calefaccion = {0, 0}, c.refrigeracion = {4.186, 4.945};
    c.puntaCalefaccion = {0, 0}, c.puntaRefrigeracion = {5.045, 6.290};
    v.push_back(c);

    CasoEnvolvente ff = ligero("600FF");
    ff.libre = true;
    ff.maxima = {62.4, 68.4}, ff.minima = {-13.8, -9.9}, ff.media = {24.3, 26.1};
    v.push_back(ff);

    CasoEnvolvente ffv = ff;
    ffv.nombre = "650FF", ffv.ventilacionNocturna = true;
    ffv.maxima = {61.1, 66.8}, ffv.minima = {-17.8, -16.7}, ffv.media = {17.6, 18.9};
    v.push_back(ffv);

    c = pesado(base, "900");
    c.calefaccion = {1.379, 1.814}, c.refrigeracion = {2.267, 2.714};
    c.puntaCalefaccion = {2.443, 2.778}, c.puntaRefrigeracion = {2.556, 3.376};
    v.push_back(c);

    c = pesado(base, "910"), c.voladizo = true;
    c.calefaccion = {1.648, 2.163}, c.refrigeracion = {1.191, 1.490};
    c.puntaCalefaccion = {2.469, 2.799}, c.puntaRefrigeracion = {2.081, 2.722};
    v.push_back(c);

    c = pesado(base, "920"), c.ventanas = Ventanas::esteOeste;
    c.calefaccion = {2.956, 3.607}, c.refrigeracion = {2.549, 3.128};
    c.puntaCalefaccion = {2.512, 2.895}, c.puntaRefrigeracion = {2.710, 3.481};
    v.push_back(c);

    c = pesado(base, "940"), c.reduccionNocturna = true;
    c.calefaccion = {0.863, 1.389}, c.refrigeracion = {2.203, 2.613};
    c.puntaCalefaccion = {3.052, 3.882}, c.puntaRefrigeracion = {2.556, 3.376};
    v.push_back(c);

    c = pesado(base, "950"), c.ventilacionNocturna = true;
    c.calefaccion = {0, 0}, c.refrigeracion = {0.586, 0.707};
    c.puntaCalefaccion = {0, 0}, c.puntaRefrigeracion = {2.054, 2.388};
    v.push_back(c);

    c = pesado(ff, "900FF");
    c.maxima = {41.6, 44.8}, c.minima = {-6.4, -1.6}, c.media = {24.5, 25.9};
    v.push_back(c);

    c = pesado(ffv, "950FF");
    c.maxima = {36.1, 37.1}, c.minima = {-13.4, -12.5}, c.media = {14.4, 15.0};
    v.push_back(c);

    c = ligero("195");
    c.ventanas = Ventanas::ninguna, c.conduccion = true;
    v.push_back(c);
    return v;
}

}  // namespace

const std::vector<CasoEnvolvente>& casos() {
    static const std::vector<CasoEnvolvente> v = crearCasos();
    return v;
}

const CasoEnvolvente& caso(const std::string& nombre) {
    for (const CasoEnvolvente& c : casos())
        if (c.nombre == nombre) return c;
    throw std::invalid_argument("caso desconocido: " + nombre);
}

std::string descripcion(const CasoEnvolvente& c) {
    // Heating and cooling set points, their availability, the air changes' multiplier; each
    // made once for its case (GCC 12 took an assign after a move for an overflow).
    auto todoElDia = [](double valor) { return std::vector<double>(24, valor); };
    const std::vector<double> calor = c.reduccionNocturna ? diaYNoche(7, 23, 20, 10) : todoElDia(20);
    const std::vector<double> frio = todoElDia(c.conduccion ? 20 : 27);
    const std::vector<double> hayCalor = todoElDia(c.libre || c.ventilacionNocturna ? 0 : 1);
    const std::vector<double> hayFrio = c.libre                ? todoElDia(0)
                                        : c.ventilacionNocturna ? diaYNoche(7, 18, 1, 0)
                                                                : todoElDia(1);
    const std::vector<double> aire = c.ventilacionNocturna
                                         ? diaYNoche(7, 18, renovaciones, renovaciones + renovacionesVentilador)
                                         : todoElDia(c.conduccion ? 0.0 : renovaciones);
    const double ganancias = c.conduccion ? 0.0 : 200.0 / 48.0;   // W/m2, 60 % radiant
    const double absortancia = c.conduccion ? 0.1 : 0.6;

    char b[200];
    std::string d = "$ Caso " + c.nombre + ": caja de 8 x 6 x 2.7 m en Denver\n";
    d += horario("UNO", std::vector<double>(24, 1)) + horario("CALOR", calor) + horario("FRIO", frio) +
         horario("HAYCALOR", hayCalor) + horario("HAYFRIO", hayFrio) + horario("AIRE", aire);
    d += materiales() + construcciones(c.pesado);
    // The suite's double clear glass (solar heat gain 0.769 at normal incidence, as shading
    // coefficient 0.769 / 0.86; a glazing of 0.198 m2K/W between its faces) between the
    // engine's own films.
    d += "\"Doble\" = GLASS-TYPE\n  TYPE = SHADING-COEF\n  SHADING-COEF = 0.894\n  GLASS-CONDUCTANCE = 2.705\n  ..\n";
    d += "\"Caja\" = POLYGON\n  V1 = ( 0, 0 )\n  V2 = ( 8, 0 )\n  V3 = ( 8, 6 )\n  V4 = ( 0, 6 )\n  ..\n";
    d += "\"Ano\" = RUN-PERIOD-PD\n  END-MONTH = 12\n  END-DAY = 31\n  ..\n";
    d += "\"Caja\" = BUILD-PARAMETERS\n  LATITUDE = 39.83\n  ALTITUDE = 1650\n  AZIMUTH = 0\n"
         "  HEATING-PERIOD = ( 1, 2, 3, 4, 5, 10, 11, 12 )\n  COOLING-PERIOD = ( 6, 7, 8, 9 )\n"
         "  TYPE-BUILD = Unifamiliar\n  ..\n";
    std::snprintf(b, sizeof b, "  EQUIPMENT-W/AREA = %.6g\n  EQUIPMENT-SPLIT-CR = 0.4\n", ganancias);
    d += "\"Uso\" = SPACE-CONDITIONS\n  TEMPERATURE = 20\n  INF-METHOD = AIR-CHANGE\n  AIR-CHANGES/HR = 1\n"
         "  INF-SCHEDULE = \"AIRE\"\n  EQUIP-SCHEDULE = \"UNO\"\n" + std::string(b) +
         "  FURN-WEIGHT = 0\n  FURN-FRACTION = 0\n  FRACCION-SOLAR-SUELO = 0.642\n  ..\n";
    d += "\"Ideal\" = SYSTEM-CONDITIONS\n  ZONAL-ZONE-METHOD = SISTEMA-IDEAL\n  HEAT-TEMP-SCH = \"CALOR\"\n"
         "  COOL-TEMP-SCH = \"FRIO\"\n  HEATING-SCHEDULE = \"HAYCALOR\"\n  COOLING-SCHEDULE = \"HAYFRIO\"\n"
         "  FAN-SCHEDULE = \"UNO\"\n  SEASON-SCH = \"UNO\"\n  MAX-HEAT-RATE = 1000000\n  MAX-COOL-RATE = -1000000\n  ..\n";
    d += "\"P01\" = FLOOR\n  Z = 0\n  POLYGON = \"Caja\"\n  FLOOR-HEIGHT = 2.7\n  SPACE-HEIGHT = 2.7\n  ..\n";
    d += "  \"Sala\" = SPACE\n    POLYGON = \"Caja\"\n    HEIGHT = 2.7\n    TYPE = CONDITIONED\n"
         "    SPACE-CONDITIONS = \"Uso\"\n    SYSTEM-CONDITIONS = \"Ideal\"\n    FLOOR-WEIGHT = 0\n    ..\n";
    d += muro("Sur", "SPACE-V1", absortancia);
    if (c.ventanas == Ventanas::sur) d += ventana("Sur1", 0.5, c.voladizo) + ventana("Sur2", 4.5, c.voladizo);
    d += muro("Este", "SPACE-V2", absortancia);
    if (c.ventanas == Ventanas::esteOeste) d += ventana("Este1", 1.5, false);
    d += muro("Norte", "SPACE-V3", absortancia);
    d += muro("Oeste", "SPACE-V4", absortancia);
    if (c.ventanas == Ventanas::esteOeste) d += ventana("Oeste1", 1.5, false);
    std::snprintf(b, sizeof b, "      ABSORPTANCE = %g\n      ..\n", absortancia);
    d += "    \"Cubierta\" = ROOF\n      CONSTRUCTION = \"CCubierta\"\n      TILT = 0\n      LOCATION = TOP\n" +
         std::string(b);
    d += "    \"Suelo\" = EXTERIOR-WALL\n      CONSTRUCTION = \"CSuelo\"\n      LOCATION = BOTTOM\n" + std::string(b);
    return d;
}

}  // namespace envolvente
