#pragma once

#include "EjecucionPrograma.h"

#include <functional>
#include <string>

class Directorios;
class Proyecto;

// The validation log's faults, sorted, in the information list under "Los siguientes elementos
// est\xE1n mal definidos" (nothing when there are none).
void mostrarMalDefinidos();

// The multiplied floors whose adiabatic slabs hide a real boundary, told as information
// once the elements are found well defined; the calculation goes on.
void avisarLimitesOcultos();

// The lock file over the tree's work folders (TMP folder). Whoever calculates, or loads
// kept results, holds its lock (CerrojoFichero) for the whole of that work: the engine,
// the generator and the calculation share those folders, so two runs at once would take
// each other's files.
std::string rutaCerrojoCalculo(const Directorios& carpetas);

// After the engine stopped on the minimum requirements no results are kept; the input it
// stopped on is kept as TMP/<project>.inp instead. True when that input's data equal the
// engine input standing in the DAT folder (written from the project as it is now), so the
// kept requirement log still speaks of this project.
bool requisitosVigentes(const Proyecto& proyecto, const Directorios& carpetas);

// The regulation-check calculation: the engine on the building as designed (the
// object), the reference generator on the same building, the engine on the reference;
// in the Chile variant a worst and a best reference instead. It writes the engine
// inputs, runs the programs, keeps their results under the project's names and writes
// the results' verification codes. Messages go through the UI port.
class CalculoCumplimiento {
public:
    // How a run ended, for the caller that shows it.
    enum class Final { calculado, requisitos, fallo };

    // The weather-file check: locality, weather file name, kind (the language code);
    // true when the file has its code.
    using VerificarMeteo = std::function<bool(const std::string&, const std::string&, int)>;

    // The check of the installed data files against their shipped codes; true when they
    // are as shipped (it tells the user which file is not).
    using VerificarInstalacion = std::function<bool()>;
    // The energy-rating calculation of the systems (edition 4); true when it succeeded.
    using CalculoCalificacion = std::function<bool()>;

    CalculoCumplimiento(Proyecto& proyecto, const Directorios& carpetas, VerificarMeteo verificarMeteo);

    // Without them the installed files are not checked, and edition 4 calculates nothing.
    void ponVerificarInstalacion(VerificarInstalacion verificar) { verificarInstalacion_ = std::move(verificar); }
    void ponCalculoCalificacion(CalculoCalificacion calculo) { calculoCalificacion_ = std::move(calculo); }

    // "Calcular" of editions 0 and 4 without the window: sets the kept results aside (back
    // in place when the calculation does not finish), removes the log, sets the used marks and runs the edition's calculation. Edition 4 runs the
    // energy-rating calculation (its results are then imported as a rating). Edition 0
    // calculates with the language codes 0, 1 (the Spanish path) and 2; the Spanish path
    // first checks the installed data files and stops when they differ.
    Final calcular();
    // The full check; true when the object and its references were calculated.
    bool calcularCumplimiento();
    // The object run alone (energy-rating edition).
    bool calcularObjeto();
    bool calcularReferencia();
    bool calcularReferenciasChile();

    // Exit 2 of the object run: the requirements were not met (its log is kept).
    bool requisitosIncumplidos() const { return requisitos_; }
    const std::vector<Ejecucion>& dameEjecuciones() const { return ejecucion_.dameEjecuciones(); }
    // The locality, climatic zone and weather file the runs used (empty before they were read).
    const ClimaEdificio& dameClima() const { return clima_; }

private:
    // calcular() once the previous results are set aside.
    Final calcularSinAnteriores();
    // Writes both inputs, checks the elements, the locality, the weather file and the
    // engine; false (the user told) when the calculation cannot start.
    bool prepararEntradas(bool objetoSolo);
    bool comprobarClima(bool siempreVerificar);
    // The engine's exit code; 3 for an exit 0 that left no results.
    int ejecutarMotor(const std::string& entrada, const std::string& tabla);
    // True when the generator ended with 0 and wrote `salida` in the DAT folder.
    bool ejecutarGenerador(const std::string& programa, const std::string& salida,
                           const std::string& entrada, const std::string& tabla);
    bool copiarRES(const std::string& origen, const std::string& destino);
    bool copiarTablaElementos();
    void escribirCodigoResultados(const std::string& nombre);
    std::string tablaLimites() const;

    Proyecto& proyecto_;
    const Directorios& carpetas_;
    VerificarMeteo verificarMeteo_;
    VerificarInstalacion verificarInstalacion_;
    CalculoCalificacion calculoCalificacion_;
    EjecucionPrograma ejecucion_;
    ClimaEdificio clima_;
    bool requisitos_ = false;
};
