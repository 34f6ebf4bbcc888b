#pragma once

#include <string>
#include <vector>

class Directorios;

namespace holva {

struct FicherosMotor;
class Global2;

// The result files of one run: the engine result file and the element table (RES, named
// after the description), the run results file (RES, fourth name), ResumenRCC.bin, the
// hourly load files and the zone hour files (TMP). Old ones are removed before the run
// and whatever the run wrote is removed when it fails, so no result file on disk can be
// taken for the result of a run that did not finish. The logs are not result files.
class SalidasCalculo {
public:
    SalidasCalculo(const Directorios& directorios, const FicherosMotor& ficheros);

    // Removes every result file of the run, in whatever case its name is spelled on disk.
    void borrar() const;
    // The zone hour files E001.txt ... of `numZonas` zones count from now on (their old
    // copies are removed).
    void ponNumZonas(int numZonas);
    // Which files a complete run has written: the run results file always; in peak-load
    // runs the load files; in indirect runs ResumenRCC.bin, and when post-processed the
    // result file and the element table. A missing one is a fatal check (exit 3).
    void comprobarEscritas(Global2& global, bool indirecto, bool punta, bool postprocesado) const;

    // Where each file is written: its folder's path of the name.
    std::string dameRutaRes() const { return ruta(res_); }
    std::string dameRutaTabla() const { return ruta(tabla_); }
    std::string dameRutaResultados() const { return ruta(resultados_); }
    std::string dameRutaResumen() const { return ruta(resumen_); }

private:
    struct Salida {
        bool enTmp;          // TMP, else RES
        std::string nombre;
    };
    std::string ruta(const Salida& s) const;
    void borrar(const Salida& s) const;

    const Directorios& directorios_;
    Salida res_, tabla_, resultados_, resumen_, cargasTC_, cargasTV_;
    std::vector<Salida> zonas_;
};

}  // namespace holva
