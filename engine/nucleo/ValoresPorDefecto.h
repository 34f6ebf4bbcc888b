#pragma once

#include <string>
#include <vector>

class LeerBDL;

namespace holva {

// The engine's tuning constants and defaults, read once per run from the defaults
// file ("defectos.inp" in LIB unless the command line names another). A key that has
// no default and is missing from the file ends the run with a message naming it.
// Read-only after construction; the fields are read directly by the engine's parts.
class ValoresPorDefecto {
public:
    // Who reads the file: the engine needs its required keys; the reference generator
    // derives nothing from the values and fails only on a badly formed name list.
    enum class Lector { motor, generador };

    // Reads the file; a file that cannot be read, a missing required key (engine) or a
    // badly formed NO-HABITABLES list throws FinCalculo (exit 3).
    explicit ValoresPorDefecto(const std::string& ruta, Lector quien = Lector::motor);
    // The same from a reader already loaded (tests and tools).
    explicit ValoresPorDefecto(const LeerBDL& lector, Lector quien = Lector::motor);

    // Result post-processing and the minimum-requirements check.
    float demandaMinimaCalefaccion = -1200.0f;
    float demandaMinimaRefrigeracion = 1500.0f;
    std::string pararTrasRequisitos = "YES";        // STOP-AFTER-MINIMUM-REQUIREMENTS, 7 characters
    float longitudReferencia = 15.0f;

    // Air, zone model and transfer functions.
    float roCp = 0.0f;
    float deltaT = 0.0f;
    float furnCp = 0.0f, furnFraction = 0.0f, furnWeight = 0.0f;
    int nintWF = 0;
    int maxDen = 0, minNum = 0, maxNum = 0;
    float hcInt = 0.0f, hrInt = 0.0f, hcIntHor = 0.0f, hrIntHor = 0.0f, hpInt = 0.0f, hpOut = 0.0f;

    // Air permeability.
    float alturaForjado = 0.2f;
    float deltaPEnsayoPermeabilidad = 100.0f;
    float permeabilidad = 42.0f;
    float factorDifusividadVapor = 1.0f;

    // Airflow openings (-P doors, -V windows), leakage paths and cracks.
    float anchoP = 0.0f, anchoV = 0.0f, altoP = 0.0f, altoV = 0.0f, cdP = 0.0f, cdV = 0.0f;
    float h0 = 0.0f, arfP = 0.0f, arfV = 0.0f;
    float longLeak = 0.0f, cLeak = 0.0f, nLeak = 0.0f, hLeak = 0.0f;
    float supCr = 0.0f, cCr = 0.0f, nCr = 0.0f, hCr = 0.0f;

    // Run length fallback, grids, exterior coefficients, excitation.
    int numHoras = 0;
    int numPunVen = 0, numPunMur = 0;
    float ffSkyC = 0.0f;
    float hcExt = 0.0f;
    float hrExt = 4.63f;
    char hrExtLeido = 'N';                          // 'S' when HREXT was in the file
    int discrFi = 0, discrTe = 0;
    float reflectanciaSuelo = 0.0f;

    // Window frame and spacer.
    std::string tipoSeparador;                      // SPACER-TYPE, 19 characters
    float anchoMarco = 0.0f, absMarco = 0.0f, conductanciaMarco = 0.0f;

    float rhMax = 0.0f, rhMin = 0.0f;

    // Zonal airflow model.
    int jetPartition = 0, crossPartition = 0;
    float temperaturaAire = 0.0f;
    int xPartition = 0, yPartition = 0, zPartition = 0;

    float absCorta = 0.7f;
    float emisividad = 0.9f;
    int pilaresPorZona = 0;

    // Ground model.
    float groundK = 2.0f, groundL = 1.0f, groundRo = 2000.0f, groundSh = 1000.0f, groundR = 0.5f;
    float groundRv = 1.0f;
    float groundEit = 0.0f, groundL2dSteady = 0.0f, groundZGround = 0.0f, groundHeight = 0.0f;

    // Finite-difference walls.
    float tIniDiferenciasFinitas = 22.0f;
    float tauMuroAncho = 540000.0f;
    int nfrMuros = 100;
    float eigenRatio = 50.0f;

    // Interior partitions.
    int particionesSobrescritas = 0, particionesAnadidas = 0, particionesPropias = 1;
    float absParticion = 0.7f, emiParticion = 0.9f;
    float conParticion = 0.8f, denParticion = 1500.0f, shParticion = 800.0f, thParticion = 0.1f;
    float resParticion = 0.0f, uParticion = 1.0f, rvParticion = 1.0f;
    std::string tipoParticion = "U-VALUE";          // 199 characters

    // Thermal bridges: one entry per THERMAL-BRIDGE record, in file order.
    float transmitanciaTermicaLineal = 0.0f;
    int numPuentesTermicos = 0;
    int variasOpciones = 0;
    int multiplicadorContornos = 4;
    float toleranciaPTL = 0.001f;
    float tolHorFrenteForjado = 30.0f;
    std::vector<float> ttl, frsi, anguloMin, anguloMax;
    std::vector<std::string> tipoPuente, particionPuente, nombrePuente;   // 249 characters each; names quoted

    // Names treated as non-habitable (quoted), at most 100 of 99 characters;
    // numNoHabitables is -1 when the key is missing.
    std::vector<std::string> noHabitables;
    int numNoHabitables = -1;

    // Shutters.
    std::string persianaAutomatica = "NO";          // AUTOMATIC-SHUTTER, 3 characters
    float multiplicadorTransmitanciaVerano = 1.0f;
    float factorConductanciaPersiana = 1.0f;
    float porcentajePersiana = 0.0f;

private:
    void leer(const LeerBDL& lector, const std::string& fichero, Lector quien);
};

}  // namespace holva
