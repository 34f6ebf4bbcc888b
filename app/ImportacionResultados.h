#pragma once

#include <memory>
#include <string>
#include <vector>

#include "results/VistaResultadosZVR.h"

class Directorios;
class Proyecto;
class ResultadosZenda;

// Where the kept results are loaded: the main window's compliance results.
class CargaCumplimiento {
public:
    virtual ~CargaCumplimiento() = default;
    // New results from the named files (object and reference, or the Chile object, worst
    // and best); false when they cannot be loaded.
    virtual bool cargar(const std::vector<std::string>& nombres, const std::string& proyecto) = 0;
    // New results from the object file alone.
    virtual bool cargarObjeto(const std::string& nombre, const std::string& proyecto) = 0;
    // The reference file added to the results there are; false without them.
    virtual bool cargarReferencia(const std::string& nombre, const std::string& proyecto) = 0;
};

// The compliance results loaded for the project, with the requirement messages of its
// kept log shown in the building results.
class CargaResultadosZenda : public CargaCumplimiento {
public:
    explicit CargaResultadosZenda(const Directorios& carpetas);
    ~CargaResultadosZenda() override;

    bool cargar(const std::vector<std::string>& nombres, const std::string& proyecto) override;
    bool cargarObjeto(const std::string& nombre, const std::string& proyecto) override;
    bool cargarReferencia(const std::string& nombre, const std::string& proyecto) override;

    // The results last loaded; null before the first load and after a failed one.
    ResultadosZenda* dameResultados() const { return resultados_.get(); }

private:
    // Shows the log's messages; with `ocultar`, hides the message area when there are none.
    void mostrarAvisos(const std::string& proyecto, bool ocultar);
    // Results that did not load whole are dropped: nothing is added to them later.
    bool terminar(bool cargado);

    const Directorios& carpetas_;
    std::unique_ptr<ResultadosZenda> resultados_;
};

// Loads the project's kept results and decides whether they may be shown: in the
// regulation-check edition only when every result's verification code proves it came
// from the engine input of the project as it is now; in the energy-rating edition
// whenever they load. A result missing, refused by the loader or whose code differs is
// never shown as current.
class ImportacionResultados {
public:
    // `carga`: where the results load (not owned); null loads nothing, and the files'
    // presence and codes alone decide.
    ImportacionResultados(Proyecto& proyecto, const Directorios& carpetas, CargaCumplimiento* carga);
    ~ImportacionResultados();

    // Object and reference (Chile: object, worst and best). Answers resultadosCargados;
    // in editions other than 0 and 4 the previous state stands when the files load.
    bool importarResultados();
    // The object results alone (the energy-rating calculation): accepted when they load.
    bool importarResultadosObjeto();
    // The reference results added to those loaded: accepted when they load.
    bool importarResultadosReferencia();
    // A new energy-rating view for the project, from the building's "Tipo edificio" and
    // the figures of the project's systems: the dwelling rating unless the building is
    // "Terciario". Sets "Calculado Vastron" and resultadosCargados to the outcome.
    bool importarCalificacion(const DatosCalificacion& datos);

    bool resultadosCargados() const { return cargados_; }
    void ponResultadosCargados(bool cargados) { cargados_ = cargados; }
    // The energy-rating view of the last importarCalificacion; null before it.
    const VistaResultadosZVR* dameCalificacion() const { return calificacion_.get(); }

    // The names of the kept results the edition and language check.
    std::vector<std::string> nombresResultados() const;

private:
    bool codigosCoinciden(const std::vector<std::string>& nombres) const;
    bool existeResultado(const std::string& nombre) const;
    // Accepted results mark the project calculated; refused ones are not shown.
    bool aceptar(bool aceptados);

    Proyecto& proyecto_;
    const Directorios& carpetas_;
    CargaCumplimiento* carga_;
    std::unique_ptr<VistaResultadosZVR> calificacion_;
    bool cargados_ = false;
};
