#include "engine/nucleo/ValoresPorDefecto.h"

#include "engine/nucleo/FinCalculo.h"
#include "engine/nucleo/Global2.h"
#include "engine/nucleo/LectorMotor.h"

#include "common/LeerBDL.h"

namespace holva {

namespace {

// Reads keys of the defaults file: optional ones keep their preset value, required
// ones end the run naming the key, texts longer than their limit are refused.
class Claves {
public:
    Claves(const LeerBDL& lector, std::string fichero, bool conRequeridas = true)
        : lector_(lector), fichero_(std::move(fichero)), conRequeridas_(conRequeridas) {}

    bool real(const char* clave, float& valor) const {
        return lector_.leerReal(LectorMotor::clave(clave), valor) != -1;
    }
    bool entero(const char* clave, int& valor) const {
        return lector_.leerEntero(LectorMotor::clave(clave), valor) != -1;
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
    void enteroRequerido(const char* clave, int& valor) const {
        if (!entero(clave, valor) && conRequeridas_) falta(clave);
    }
    void textoRequerido(const char* clave, std::string& valor, size_t limite) const {
        if (!texto(clave, valor, limite) && conRequeridas_) falta(clave);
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

    c.real("DEMANDA-MINIMA-CALEFACCION", demandaMinimaCalefaccion);
    c.real("DEMANDA-MINIMA-REFRIGERACION", demandaMinimaRefrigeracion);
    c.texto("STOP-AFTER-MINIMUM-REQUIREMENTS", pararTrasRequisitos, 7);
    c.real("LONGITUD-DE-REFERENCIA", longitudReferencia);
    c.realRequerido("ROCP", roCp);
    c.realRequerido("DELTAT", deltaT);
    c.realRequerido("FURN-CP", furnCp);
    c.realRequerido("FURN-FRACTION", furnFraction);
    c.realRequerido("FURN-WEIGHT", furnWeight);
    c.enteroRequerido("NINT-WF", nintWF);
    c.enteroRequerido("MAX-DEN", maxDen);
    c.enteroRequerido("MIN-NUM", minNum);
    c.enteroRequerido("MAX-NUM", maxNum);
    c.realRequerido("HCINT", hcInt);
    c.realRequerido("HRINT", hrInt);
    c.realRequerido("HCINT-HOR", hcIntHor);
    c.realRequerido("HRINT-HOR", hrIntHor);
    c.realRequerido("HPINT", hpInt);
    c.realRequerido("HPOUT", hpOut);
    c.real("ALTURA-FORJADO", alturaForjado);
    c.real("DELTAP-ENSAYO-PERMEABILIDAD", deltaPEnsayoPermeabilidad);
    c.real("PERMEABILIDAD", permeabilidad);
    c.real("VAPOUR-DIFFUSIVITY-FACTOR", factorDifusividadVapor);
    c.realRequerido("ANCHO-P", anchoP);
    c.realRequerido("ANCHO-V", anchoV);
    c.realRequerido("ALTO-P", altoP);
    c.realRequerido("ALTO-V", altoV);
    c.realRequerido("CD-P", cdP);
    c.realRequerido("CD-V", cdV);
    c.realRequerido("H0", h0);
    c.realRequerido("ARF-P", arfP);
    c.realRequerido("ARF-V", arfV);
    c.realRequerido("LONG-LEAK", longLeak);
    c.realRequerido("C-LEAK", cLeak);
    c.realRequerido("N-LEAK", nLeak);
    c.realRequerido("H-LEAK", hLeak);
    c.realRequerido("SUP-CR", supCr);
    c.realRequerido("C-CR", cCr);
    c.realRequerido("N-CR", nCr);
    c.realRequerido("H-CR", hCr);
    c.enteroRequerido("NUM-HORAS", numHoras);
    c.enteroRequerido("NUM-PUN-VEN", numPunVen);
    c.enteroRequerido("NUM-PUN-MUR", numPunMur);
    c.realRequerido("FF-SKY-C", ffSkyC);
    c.realRequerido("HCEXT", hcExt);
    hrExtLeido = c.real("HREXT", hrExt) ? 'S' : 'N';
    c.enteroRequerido("DISCR-FI", discrFi);
    c.enteroRequerido("DISCR-TE", discrTe);
    c.realRequerido("GROUND-REFLECTANCE", reflectanciaSuelo);
    c.textoRequerido("SPACER-TYPE", tipoSeparador, 19);
    c.realRequerido("FRAME-WIDTH", anchoMarco);
    c.realRequerido("FRAME-ABS", absMarco);
    c.realRequerido("FRAME-CONDUCT", conductanciaMarco);
    c.realRequerido("RH-MAX", rhMax);
    c.realRequerido("RH-MIN", rhMin);
    c.enteroRequerido("JET-PARTITION", jetPartition);
    c.enteroRequerido("CROSS-PARTITION", crossPartition);
    c.realRequerido("AIR-TEMPERATURE", temperaturaAire);
    c.enteroRequerido("X-PARTITION", xPartition);
    c.enteroRequerido("Y-PARTITION", yPartition);
    c.enteroRequerido("Z-PARTITION", zPartition);
    c.real("RV_PARTITION", rvParticion);
    c.real("ABS-CORTA", absCorta);
    c.real("EMISIVIDAD", emisividad);
    c.enteroRequerido("PILARES-POR-ZONA", pilaresPorZona);

    groundK = 2.0f, groundL = 1.0f, groundRo = 2000.0f, groundSh = 1000.0f, groundR = 0.5f;
    groundEit = groundL2dSteady = groundZGround = groundHeight = 0.0f;
    c.real("GROUND-K", groundK);
    c.real("GROUND-L", groundL);
    c.real("GROUND-RO", groundRo);
    c.real("GROUND-SH", groundSh);
    c.real("GROUND-R", groundR);
    c.real("GROUND-RV", groundRv);
    c.real("GROUND-EIT", groundEit);
    c.real("GROUND-L2DSTEADY", groundL2dSteady);
    c.real("GROUND-ZGROUND", groundZGround);
    c.real("GROUND-HEIGHT", groundHeight);
    c.real("TINIFINITEDIFFERENCES =", tIniDiferenciasFinitas);
    c.real("TAUMUROANCHO =", tauMuroAncho);
    c.entero("NFRMUROS =", nfrMuros);
    c.real("EIGENRATIO =", eigenRatio);

    // Interior partitions.
    particionesSobrescritas = 0, particionesAnadidas = 0, particionesPropias = 1;
    std::string particiones;
    if (c.texto("INTERNAL-PARTITIONS = ", particiones, 199)) {
        if (particiones == "DEFAULT-OVERWRITTEN") particionesSobrescritas = 1, particionesPropias = 0;
        else if (particiones == "DEFAULT-ADDED") particionesAnadidas = 1, particionesPropias = 0;
        else if (particiones == "CUSTOM" || particiones == "DIRECTO") particionesPropias = 1;
    }
    absParticion = absCorta;
    emiParticion = emisividad;
    c.real("ABS_PARTITION = ", absParticion);
    c.real("EMI_PARTITION = ", emiParticion);
    c.real("CON_PARTITION = ", conParticion);
    c.real("DEN_PARTITION = ", denParticion);
    c.real("SH_PARTITION = ", shParticion);
    c.real("TH_PARTITION = ", thParticion);
    c.real("RES_PARTITION = ", resParticion);
    c.texto("TYPE_PARTITION = ", tipoParticion, 199);
    if (tipoParticion == "U-VALUE") c.real("U_PARTITION = ", uParticion);

    // Thermal-bridge types.
    numPuentesTermicos = lector.contarRegistros("THERMAL-BRIDGE");
    c.realRequerido("LINEAR-THERMAL-TRANSMITTANCE = ", transmitanciaTermicaLineal);
    c.entero("MULTIPLICADOR-CONTORNOS = ", multiplicadorContornos);
    std::string varias;
    if (c.texto("SEVERAL-OPTIONS = ", varias, 249)) variasOpciones = varias == "YES" ? 1 : 0;
    c.real("TOLERANCIA-PTL = ", toleranciaPTL);
    c.real("TOL-HOR-FRENTE-FORJADO = ", tolHorFrenteForjado);
    ttl.assign(size_t(numPuentesTermicos), 0.0f);
    frsi.assign(size_t(numPuentesTermicos), 1.0f);
    anguloMin.assign(size_t(numPuentesTermicos), 0.0f);
    anguloMax.assign(size_t(numPuentesTermicos), 0.0f);
    tipoPuente.assign(size_t(numPuentesTermicos), "MASONRY");
    particionPuente.assign(size_t(numPuentesTermicos), "BOTH");
    nombrePuente.assign(size_t(numPuentesTermicos), "");
    LeerBDL cursor = lector;   // the name iteration moves a cursor of its own
    cursor.rebobinar();
    for (int k = 0; k < numPuentesTermicos; ++k) {
        std::string nombre;
        if (!cursor.leerSiguienteNombre("THERMAL-BRIDGE", nombre)) break;
        size_t i = size_t(k);
        nombrePuente[i] = nombre;
        Global2::entrecomillar(nombrePuente[i]);
        if (nombrePuente[i].size() > 249) c.fallo("nombre de puente t\xE9rmico demasiado largo");
        LeerBDL registro(lector, "THERMAL-BRIDGE", nombrePuente[i]);
        Claves r(registro, fichero);
        r.real("TTL =", ttl[i]);
        r.real("FRSI =", frsi[i]);
        r.real("ANGLE-MIN =", anguloMin[i]);
        r.real("ANGLE-MAX =", anguloMax[i]);
        r.texto("TYPE =", tipoPuente[i], 249);
        r.texto("PARTITION =", particionPuente[i], 249);
    }

    // Non-habitable names.
    numNoHabitables = lector.leerListaTextos("NO-HABITABLES", noHabitables);
    if (numNoHabitables == -1) {
        noHabitables.clear();
    } else {
        if (numNoHabitables == 0)
            throw FinCalculo(3, "Error en el fichero defectos.inp: Error leyendo NO-HABITABLES");
        if (numNoHabitables > 100) c.fallo("m\xE1s de 100 nombres en NO-HABITABLES");
        for (const std::string& n : noHabitables) {
            if (n.size() > 99) c.fallo("nombre demasiado largo en NO-HABITABLES: " + n.substr(0, 99));
            Global2::trazarLectura(n);
        }
    }

    // Shutters.
    if (!c.texto("AUTOMATIC-SHUTTER", persianaAutomatica, 3)) {
        persianaAutomatica = "NO";
        multiplicadorTransmitanciaVerano = 1.0f;
        factorConductanciaPersiana = 1.0f;
        porcentajePersiana = 0.0f;
    } else {
        c.realRequerido("SHUTTER-TRANSMITTANCE-MULTIPLIER-SUMMER", multiplicadorTransmitanciaVerano);
        c.realRequerido("SHUTTER-CONDUCTANCE-FACTOR", factorConductanciaPersiana);
        c.realRequerido("SHUTTER-PERCENTAGE", porcentajePersiana);
    }
}

}  // namespace holva
