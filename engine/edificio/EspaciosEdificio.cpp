#include "engine/edificio/EspaciosEdificio.h"

#include "common/LeerBDL.h"
#include "engine/edificio/GeometriaCerramiento.h"
#include "engine/nucleo/Global2.h"
#include "engine/nucleo/LecturaEnRango.h"
#include "engine/nucleo/ValoresPorDefecto.h"
#include "engine/zonas/ListaSchedule.h"

#include <algorithm>
#include <sstream>

namespace holva {

namespace {

std::string textoReal(float v) {
    std::ostringstream s;
    s << v;
    return s.str();
}

// Index of the conditions a space names; the built-in last entry answers its bare name.
int buscarCondiciones(const std::vector<std::string>& nombres, const std::string& nombre) {
    auto it = std::find(nombres.begin(), nombres.end() - 1, nombre);
    if (it != nombres.end() - 1) return int(it - nombres.begin());
    return nombre == nombres.back() ? int(nombres.size()) - 1 : -1;
}

}  // namespace

EspaciosEdificio::EspaciosEdificio(LeerBDL& descripcion, Global2& global, const ValoresPorDefecto& defectos,
                                   ColocacionEdificio& colocacion, const AlLeerEspacio& alLeerEspacio)
    : descripcion_(descripcion), global_(global), defectos_(defectos), colocacion_(colocacion),
      alLeerEspacio_(alLeerEspacio) {
    nombresOperacionales = leerNombresRegistros(descripcion, "SPACE-CONDITIONS");
    nombresOperacionales.push_back(sinFuentes);
    nombresSistemas = leerNombresRegistros(descripcion, "SYSTEM-CONDITIONS");
    nombresSistemas.push_back(noAcondicionado);
    nombresEspacios = leerNombresRegistros(descripcion, "SPACE");
    plantas = leerNombresRegistros(descripcion, "FLOOR");
    for (size_t f = 0; f < plantas.size(); ++f) leerPlanta(descripcion, plantas[f], int(f));
}

void EspaciosEdificio::leerPlanta(LeerBDL& descripcion, const std::string& nombre, int indicePlanta) {
    LeerBDL registro = tomarRegistro(descripcion, "FLOOR", nombre, global_);
    alturaPlanta_ = 0;
    multiplicadorPlanta_ = 1;
    registro.leerReal("SPACE-HEIGHT", alturaPlanta_);
    leerEnRango(registro, "MULTIPLIER", {0, 100, true}, multiplicadorPlanta_, global_.dameRegistro(), nombre + " (FLOOR)");
    std::string poligono;
    global_.comprobar(registro.leerTexto("POLYGON", poligono) != -1, "No se encuentra: POLYGON de " + nombre);
    colocacion_.leerPoligono(poligono, 0);
    colocacion_.leerPlanta(registro);
    LeerBDL enPlanta = seccionRegistro(descripcion, "FLOOR", nombre);
    for (const std::string& e : leerNombresRegistros(enPlanta, "SPACE")) leerEspacio(enPlanta, e, indicePlanta);
}

void EspaciosEdificio::leerEspacio(const LeerBDL& seccionPlanta, const std::string& nombre, int indicePlanta) {
    LeerBDL registro = tomarRegistro(descripcion_, "SPACE", nombre, global_);
    DatosEspacio e;
    e.nombre = nombre;
    e.planta = indicePlanta;
    e.nombrePlanta = plantas[size_t(indicePlanta)];
    e.zPlanta = colocacion_.dameZPlanta();
    registro.leerEntero("MULTIPLIED", e.multiplicado);
    float multiplicador = 1;
    e.multiplicador = leerEnRango(registro, "MULTIPLIER", {1, 1000, true}, multiplicador, global_.dameRegistro(),
                                  nombre + " (SPACE)")
                          ? multiplicador * multiplicadorPlanta_
                          : multiplicadorPlanta_;
    int indice = int(espacios.size());
    espacios.push_back(e);
    if (e.multiplicado != 0) return;

    DatosEspacio& d = espacios.back();
    d.altura = alturaPlanta_;
    registro.leerReal("HEIGHT", d.altura);
    global_.comprobar(d.altura > 0, "Error Grave de Definici\xF3n Geom\xE9trica. La altura del espacio " + nombre +
                                        " es = " + textoReal(d.altura) + " y debe ser >0");
    std::string texto;
    if (registro.leerTexto("VIRTUAL-SPACE", texto) != -1) {
        if (texto == "YES") zonaRadiacionInterior = indice;
    } else if (registro.leerTexto("INTERIOR-RADIATION", texto) != -1 && texto == "CALCULATED") {
        zonaRadiacionInterior = indice;
    }
    d.contorno = colocacion_.leerEspacio(registro, nombre);
    d.area = float(parAreaContorno(d.contorno).area);
    registro.leerReal("AREA", d.area);
    float volumen = 0;
    d.alturaEfectiva = registro.leerReal("VOLUME", volumen) != -1 && d.area > 0 ? volumen / d.area : d.altura;
    leerZona(d, registro);
    if (alLeerEspacio_) alLeerEspacio_(d, indice, colocacion_, seccionRegistro(seccionPlanta, "SPACE", nombre));
}

void EspaciosEdificio::leerZona(DatosEspacio& d, const LeerBDL& registro) {
    registro.leerReal("FLOOR-WEIGHT", d.pesoForjado);
    global_.comprobar(d.pesoForjado >= 0, "FLOOR-WEIGHT negativo en el espacio " + d.nombre);
    d.pilares = defectos_.pilaresPorZona;
    registro.leerEntero("PILLARS-NUMBER", d.pilares);
    std::string nombre = "FALLO";
    registro.leerTexto("SPACE-CONDITIONS", nombre);
    d.condicionesOperacionales = buscarCondiciones(nombresOperacionales, nombre);
    global_.comprobar(d.condicionesOperacionales >= 0, "No se encuentra SPACE-CONDITIONS en zona: " + d.nombre);
    nombre = "FALLO";
    registro.leerTexto("SYSTEM-CONDITIONS", nombre);
    d.condicionesSistemas = buscarCondiciones(nombresSistemas, nombre);
    global_.comprobar(d.condicionesSistemas >= 0, "No se encuentra SYSTEM-CONDITIONS en zona: " + d.nombre);
}

int EspaciosEdificio::indiceEspacio(const std::string& nombre) const {
    auto it = std::find(nombresEspacios.begin(), nombresEspacios.end(), conComillas(nombre));
    return it == nombresEspacios.end() ? -1 : int(it - nombresEspacios.begin());
}

}  // namespace holva
