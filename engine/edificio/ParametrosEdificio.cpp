#include "engine/edificio/ParametrosEdificio.h"

#include "common/LeerBDL.h"
#include "common/Util.h"
#include "engine/nucleo/Global2.h"
#include "engine/nucleo/ValoresPorDefecto.h"
#include "engine/zonas/ListaSchedule.h"

namespace holva {

namespace {

const char* const mensajeHigrometria = "Error en definici\xF3n de higrometr\xED" "a del edificio.";

}  // namespace

ParametrosEdificio ParametrosEdificio::leer(LeerBDL& descripcion, const ValoresPorDefecto& defectos, Global2& global) {
    ParametrosEdificio p;
    p.pararTrasRequisitos = defectos.pararTrasRequisitos;
    std::vector<std::string> nombres = leerNombresRegistros(descripcion, "BUILD-PARAMETERS");
    bool hayBloque = !nombres.empty();
    LeerBDL bloque = hayBloque ? LeerBDL(descripcion, "BUILD-PARAMETERS", nombres.front()) : LeerBDL::desdeTexto("");
    if (hayBloque) {
        bloque.leerTexto("TYPE-BUILD", p.tipoEdificio);
        bloque.leerTexto("STOP-AFTER-MINIMUM-REQUIREMENTS", p.pararTrasRequisitos);
        bloque.leerReal("AZIMUTH", p.azimut);
        bloque.leerReal("X-REF", p.xRef);
        bloque.leerReal("Y-REF", p.yRef);
    }
    global.comprobar(p.tipoEdificio.size() <= 30, "TYPE-BUILD demasiado largo: " + p.tipoEdificio);
    Util::quitarComillas(p.pararTrasRequisitos);
    global.comprobar(p.pararTrasRequisitos.size() <= 4,
                     "STOP-AFTER-MINIMUM-REQUIREMENTS no v\xE1lido: " + p.pararTrasRequisitos);
    p.leerHigrometria(bloque, hayBloque, global);
    std::string luz;
    p.iluminacionNatural = bloque.leerTexto("DAYLIGHTING", luz) != -1 && luz == "YES";
    bloque.leerReal("D-AISLAMIENTO-PERIMETRAL", p.profundidadAislamientoPerimetral);
    bloque.leerReal("RA-AISLAMIENTO-PERIMETRAL", p.resistenciaAislamientoPerimetral);
    p.leerParticiones(descripcion, defectos);
    return p;
}

void ParametrosEdificio::leerHigrometria(const LeerBDL& bloque, bool hayBloque, Global2& global) {
    if (!hayBloque) {
        claseHigrometria = 5;
        return;
    }
    float hr = 0, g = 0, n = 0, clase = 0;
    if (bloque.leerReal("HIGROMETRIA-HR", hr) != -1) {
        global.comprobar(hr > 0, mensajeHigrometria);
        higrometriaHR = hr < 1 ? hr * 100 : hr;
    } else if (bloque.leerReal("HIGROMETRIA-G", g) != -1) {
        global.comprobar(bloque.leerReal("HIGROMETRIA-n", n) != -1 && g > 0 && n > 0, mensajeHigrometria);
        higrometriaG = g;
        higrometriaN = n;
    } else if (bloque.leerReal("CLASE-HIGROMETRIA", clase) != -1) {
        global.comprobar(clase == 3 || clase == 4 || clase == 5, mensajeHigrometria);
        claseHigrometria = clase;
    } else {
        claseHigrometria = 5;
    }
}

void ParametrosEdificio::leerParticiones(const LeerBDL& descripcion, const ValoresPorDefecto& defectos) {
    std::string modo;
    if (descripcion.leerTexto("INTERNAL-PARTITIONS", modo) == -1) {
        particionesSobrescritas = defectos.particionesSobrescritas;
        particionesAnadidas = defectos.particionesAnadidas;
        particionesPropias = defectos.particionesPropias;
        return;
    }
    particionesSobrescritas = particionesAnadidas = 0;
    particionesPropias = 1;
    if (modo == "DEFAULT-OVERWRITTEN") {
        particionesSobrescritas = 1;
        particionesPropias = 0;
    } else if (modo == "DEFAULT-ADDED") {
        particionesAnadidas = 1;
        particionesPropias = 0;
    }
}

void ParametrosEdificio::comprobarMetodo(const std::string& metodo, Global2& global) {
    global.comprobar(metodo == "INDIRECTO" || metodo == "DIRECTO", "M\xE9todo de c\xE1lculo desconocido: " + metodo);
}

}  // namespace holva
