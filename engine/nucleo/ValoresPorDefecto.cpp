#include "engine/nucleo/ValoresPorDefecto.h"

#include <climits>
#include <variant>

#include "engine/nucleo/FinCalculo.h"
#include "engine/nucleo/Global2.h"
#include "engine/nucleo/LecturaEnRango.h"
#include "engine/nucleo/LectorMotor.h"

#include "common/LeerBDL.h"

namespace holva {

namespace {

using V = ValoresPorDefecto;

// One key of the defaults file and the field it fills.
struct Clave {
    const char* nombre;
    std::variant<float V::*, int V::*, std::string V::*> miembro;
    bool requerida = false;    // missing: the run ends naming it (engine only)
    std::size_t limite = 0;    // texts: the longest value taken
};

// Reads keys of the defaults file: optional ones keep their preset value, required
// ones end the run naming the key, texts longer than their limit are refused.
class Claves {
public:
    Claves(const LeerBDL& lector, std::string fichero, bool conRequeridas = true)
        : lector_(lector), fichero_(std::move(fichero)), conRequeridas_(conRequeridas) {}

    bool real(const char* clave, float& valor) const {
        return lector_.leerReal(LectorMotor::clave(clave), valor) != -1;
    }
    // A count or a size of the engine's tables: a whole number, never "1e39" read as 1.
    bool entero(const char* clave, int& valor) const {
        std::string palabra;
        if (lector_.leerTexto(LectorMotor::clave(clave), palabra) == -1) return false;
        palabra = palabra.substr(0, palabra.find_first_of(" \t\r\n"));
        double v = 0;
        if (!convertirEnRango(palabra, {double(INT_MIN), double(INT_MAX), true}, v))
            fallo(std::string(clave) + " = " + palabra.substr(0, 40) + " no es un entero v\xE1lido");
        valor = int(v);
        return true;
    }
    bool texto(const char* clave, std::string& valor, size_t limite) const {
        std::string leido;
        if (lector_.leerTexto(LectorMotor::clave(clave), leido) == -1) return false;
        if (leido.size() > limite) fallo(std::string("valor demasiado largo en ") + clave);
        valor = leido;
        return true;
    }
    void realRequerido(const char* clave, float& valor) const {
        if (!real(clave, valor) && conRequeridas_) falta(clave);
    }
    void leer(ValoresPorDefecto& valores, const Clave& k) const {
        bool leida;
        if (auto r = std::get_if<float V::*>(&k.miembro)) leida = real(k.nombre, valores.*(*r));
        else if (auto e = std::get_if<int V::*>(&k.miembro)) leida = entero(k.nombre, valores.*(*e));
        else leida = texto(k.nombre, valores.*std::get<std::string V::*>(k.miembro), k.limite);
        if (!leida && k.requerida && conRequeridas_) falta(k.nombre);
    }
    [[noreturn]] void falta(const std::string& clave) const {
        fallo("no se encuentra " + LectorMotor::clave(clave));
    }
    [[noreturn]] void fallo(const std::string& detalle) const {
        throw FinCalculo(3, "Error en el fichero " + fichero_ + ": " + detalle);
    }

private:
    const LeerBDL& lector_;
    std::string fichero_;
    bool conRequeridas_;
};

// The scalar keys, in the order they are checked: the first missing required key is the
// one named.
const Clave kClaves[] = {
    {"DEMANDA-MINIMA-CALEFACCION", &V::demandaMinimaCalefaccion},
    {"DEMANDA-MINIMA-REFRIGERACION", &V::demandaMinimaRefrigeracion},
    {"STOP-AFTER-MINIMUM-REQUIREMENTS", &V::pararTrasRequisitos, false, 7},
    {"LONGITUD-DE-REFERENCIA", &V::longitudReferencia},
    {"ROCP", &V::roCp, true},
    {"DELTAT", &V::deltaT, true},
    {"FURN-CP", &V::furnCp, true},
    {"FURN-FRACTION", &V::furnFraction, true},
    {"FURN-WEIGHT", &V::furnWeight, true},
    {"NINT-WF", &V::nintWF, true},
    {"MAX-DEN", &V::maxDen, true},
    {"MIN-NUM", &V::minNum, true},
    {"MAX-NUM", &V::maxNum, true},
    {"HCINT", &V::hcInt, true},
    {"HRINT", &V::hrInt, true},
    {"HCINT-HOR", &V::hcIntHor, true},
    {"HRINT-HOR", &V::hrIntHor, true},
    {"HPINT", &V::hpInt, true},
    {"HPOUT", &V::hpOut, true},
    {"ALTURA-FORJADO", &V::alturaForjado},
    {"DELTAP-ENSAYO-PERMEABILIDAD", &V::deltaPEnsayoPermeabilidad},
    {"PERMEABILIDAD", &V::permeabilidad},
    {"VAPOUR-DIFFUSIVITY-FACTOR", &V::factorDifusividadVapor},
    {"ANCHO-P", &V::anchoP, true},
    {"ANCHO-V", &V::anchoV, true},
    {"ALTO-P", &V::altoP, true},
    {"ALTO-V", &V::altoV, true},
    {"CD-P", &V::cdP, true},
    {"CD-V", &V::cdV, true},
    {"H0", &V::h0, true},
    {"ARF-P", &V::arfP, true},
    {"ARF-V", &V::arfV, true},
    {"LONG-LEAK", &V::longLeak, true},
    {"C-LEAK", &V::cLeak, true},
    {"N-LEAK", &V::nLeak, true},
    {"H-LEAK", &V::hLeak, true},
    {"SUP-CR", &V::supCr, true},
    {"C-CR", &V::cCr, true},
    {"N-CR", &V::nCr, true},
    {"H-CR", &V::hCr, true},
    {"NUM-HORAS", &V::numHoras, true},
    {"NUM-PUN-VEN", &V::numPunVen, true},
    {"NUM-PUN-MUR", &V::numPunMur, true},
    {"FF-SKY-C", &V::ffSkyC, true},
    {"HCEXT", &V::hcExt, true},
    {"DISCR-FI", &V::discrFi, true},
    {"DISCR-TE", &V::discrTe, true},
    {"GROUND-REFLECTANCE", &V::reflectanciaSuelo, true},
    {"SPACER-TYPE", &V::tipoSeparador, true, 19},
    {"FRAME-WIDTH", &V::anchoMarco, true},
    {"FRAME-ABS", &V::absMarco, true},
    {"FRAME-CONDUCT", &V::conductanciaMarco, true},
    {"RH-MAX", &V::rhMax, true},
    {"RH-MIN", &V::rhMin, true},
    {"JET-PARTITION", &V::jetPartition, true},
    {"CROSS-PARTITION", &V::crossPartition, true},
    {"AIR-TEMPERATURE", &V::temperaturaAire, true},
    {"X-PARTITION", &V::xPartition, true},
    {"Y-PARTITION", &V::yPartition, true},
    {"Z-PARTITION", &V::zPartition, true},
    {"RV_PARTITION", &V::rvParticion},
    {"ABS-CORTA", &V::absCorta},
    {"EMISIVIDAD", &V::emisividad},
    {"PILARES-POR-ZONA", &V::pilaresPorZona, true},
    {"GROUND-K", &V::groundK},
    {"GROUND-L", &V::groundL},
    {"GROUND-RO", &V::groundRo},
    {"GROUND-SH", &V::groundSh},
    {"GROUND-R", &V::groundR},
    {"GROUND-RV", &V::groundRv},
    {"GROUND-EIT", &V::groundEit},
    {"GROUND-L2DSTEADY", &V::groundL2dSteady},
    {"GROUND-ZGROUND", &V::groundZGround},
    {"GROUND-HEIGHT", &V::groundHeight},
    {"TINIFINITEDIFFERENCES =", &V::tIniDiferenciasFinitas},
    {"TAUMUROANCHO =", &V::tauMuroAncho},
    {"NFRMUROS =", &V::nfrMuros},
    {"EIGENRATIO =", &V::eigenRatio},
};

// Interior partitions; absorptance and emissivity default to the walls' own.
const Clave kParticiones[] = {
    {"ABS_PARTITION = ", &V::absParticion},
    {"EMI_PARTITION = ", &V::emiParticion},
    {"CON_PARTITION = ", &V::conParticion},
    {"DEN_PARTITION = ", &V::denParticion},
    {"SH_PARTITION = ", &V::shParticion},
    {"TH_PARTITION = ", &V::thParticion},
    {"RES_PARTITION = ", &V::resParticion},
    {"TYPE_PARTITION = ", &V::tipoParticion, false, 199},
};

// Interior partitions: how they combine with the defaults, then their fields.
void leerParticiones(V& v, const Claves& c) {
    v.particionesSobrescritas = 0, v.particionesAnadidas = 0, v.particionesPropias = 1;
    std::string particiones;
    if (c.texto("INTERNAL-PARTITIONS = ", particiones, 199)) {
        if (particiones == "DEFAULT-OVERWRITTEN") v.particionesSobrescritas = 1, v.particionesPropias = 0;
        else if (particiones == "DEFAULT-ADDED") v.particionesAnadidas = 1, v.particionesPropias = 0;
        else if (particiones == "CUSTOM" || particiones == "DIRECTO") v.particionesPropias = 1;
    }
    v.absParticion = v.absCorta;
    v.emiParticion = v.emisividad;
    for (const Clave& k : kParticiones) c.leer(v, k);
    if (v.tipoParticion == "U-VALUE") c.real("U_PARTITION = ", v.uParticion);
}

// One THERMAL-BRIDGE record, found by its quoted name, into slot i.
void leerPuenteTermico(V& v, const LeerBDL& lector, const std::string& fichero, size_t i) {
    LeerBDL registro(lector, "THERMAL-BRIDGE", v.nombrePuente[i]);
    Claves r(registro, fichero);
    r.real("TTL =", v.ttl[i]);
    r.real("FRSI =", v.frsi[i]);
    r.real("ANGLE-MIN =", v.anguloMin[i]);
    r.real("ANGLE-MAX =", v.anguloMax[i]);
    r.texto("TYPE =", v.tipoPuente[i], 249);
    r.texto("PARTITION =", v.particionPuente[i], 249);
}

// Thermal-bridge options, then each bridge type with its preset values.
void leerPuentesTermicos(V& v, const LeerBDL& lector, const std::string& fichero, const Claves& c) {
    v.numPuentesTermicos = lector.contarRegistros("THERMAL-BRIDGE");
    c.realRequerido("LINEAR-THERMAL-TRANSMITTANCE = ", v.transmitanciaTermicaLineal);
    c.entero("MULTIPLICADOR-CONTORNOS = ", v.multiplicadorContornos);
    std::string varias;
    if (c.texto("SEVERAL-OPTIONS = ", varias, 249)) v.variasOpciones = varias == "YES" ? 1 : 0;
    c.real("TOLERANCIA-PTL = ", v.toleranciaPTL);
    c.real("TOL-HOR-FRENTE-FORJADO = ", v.tolHorFrenteForjado);
    const size_t n = size_t(v.numPuentesTermicos);
    v.ttl.assign(n, 0.0f);
    v.frsi.assign(n, 1.0f);
    v.anguloMin.assign(n, 0.0f);
    v.anguloMax.assign(n, 0.0f);
    v.tipoPuente.assign(n, "MASONRY");
    v.particionPuente.assign(n, "BOTH");
    v.nombrePuente.assign(n, "");
    std::size_t posicion = 0;
    for (size_t i = 0; i < n; ++i) {
        std::string nombre;
        if (!lector.leerSiguienteNombre("THERMAL-BRIDGE", nombre, posicion)) break;
        v.nombrePuente[i] = nombre;
        Global2::entrecomillar(v.nombrePuente[i]);
        if (v.nombrePuente[i].size() > 249) c.fallo("nombre de puente t\xE9rmico demasiado largo");
        leerPuenteTermico(v, lector, fichero, i);
    }
}

// Non-habitable names: absent is -1 and the run goes on; an empty or over-long list ends it.
void leerNoHabitables(V& v, const LeerBDL& lector, const Claves& c) {
    v.numNoHabitables = lector.leerListaTextos("NO-HABITABLES", v.noHabitables);
    if (v.numNoHabitables == -1) {
        v.noHabitables.clear();
        return;
    }
    if (v.numNoHabitables == 0)
        throw FinCalculo(3, "Error en el fichero defectos.inp: Error leyendo NO-HABITABLES");
    if (v.numNoHabitables > 100) c.fallo("m\xE1s de 100 nombres en NO-HABITABLES");
    for (const std::string& n : v.noHabitables) {
        if (n.size() > 99) c.fallo("nombre demasiado largo en NO-HABITABLES: " + n.substr(0, 99));
        Global2::trazarLectura(n);
    }
}

// Automatic shutters: absent means none; present, their three factors are required.
void leerPersianas(V& v, const Claves& c) {
    if (!c.texto("AUTOMATIC-SHUTTER", v.persianaAutomatica, 3)) {
        v.persianaAutomatica = "NO";
        v.multiplicadorTransmitanciaVerano = 1.0f;
        v.factorConductanciaPersiana = 1.0f;
        v.porcentajePersiana = 0.0f;
        return;
    }
    c.realRequerido("SHUTTER-TRANSMITTANCE-MULTIPLIER-SUMMER", v.multiplicadorTransmitanciaVerano);
    c.realRequerido("SHUTTER-CONDUCTANCE-FACTOR", v.factorConductanciaPersiana);
    c.realRequerido("SHUTTER-PERCENTAGE", v.porcentajePersiana);
}

// A name list whose first item is a repeat ("&D" before any quoted name) has nothing to
// repeat.
bool listaEmpiezaRepitiendo(const LeerBDL& lector, const std::string& clave) {
    const std::size_t k = lector.buscarPalabra(clave);
    if (k == LeerBDL::npos) return false;
    const std::size_t abre = lector.buscar("(", k);
    if (abre == LeerBDL::npos) return false;
    const std::size_t repite = lector.buscar("&", abre), comilla = lector.buscar("\"", abre),
                      cierra = lector.buscar(")", abre);
    return repite != LeerBDL::npos && repite < cierra && repite < comilla;
}

std::string nombreFichero(const std::string& ruta) {
    size_t p = ruta.find_last_of("/\\");
    return p == std::string::npos ? ruta : ruta.substr(p + 1);
}

}  // namespace

ValoresPorDefecto::ValoresPorDefecto(const std::string& ruta, Lector quien) {
    std::string texto;
    if (!LectorMotor::leerFicheroTexto(ruta, texto)) throw FinCalculo(3, "El fichero " + ruta + " no existe");
    leer(LeerBDL::desdeTexto(texto, true), nombreFichero(ruta), quien);
}

ValoresPorDefecto::ValoresPorDefecto(const LeerBDL& lector, Lector quien) { leer(lector, "defectos.inp", quien); }

void ValoresPorDefecto::leer(const LeerBDL& lector, const std::string& fichero, Lector quien) {
    Claves c(lector, fichero, quien == Lector::motor);
    if (quien == Lector::generador && listaEmpiezaRepitiendo(lector, "NO-HABITABLES"))
        throw FinCalculo(3, "Uno de los Schedules esta mal definido");

    for (const Clave& k : kClaves) c.leer(*this, k);
    hrExtLeido = c.real("HREXT", hrExt) ? 'S' : 'N';
    leerParticiones(*this, c);
    leerPuentesTermicos(*this, lector, fichero, c);
    leerNoHabitables(*this, lector, c);
    leerPersianas(*this, c);
}

}  // namespace holva
