#pragma once

#include <functional>
#include <string>
#include <vector>

class Directorios;
class Proyecto;

// Loads the project's kept results and decides whether they may be shown: in the
// regulation-check edition only when every result's verification code proves it came
// from the engine input of the project as it is now; in the energy-rating edition
// whenever they load. A result missing, refused by the loader or whose code differs is
// never shown as current.
class ImportacionResultados {
public:
    // Loads the named kept results (object first) into the result views; false when it
    // cannot. The main window passes the compliance results' loader.
    using Cargador = std::function<bool(const std::vector<std::string>& nombres)>;

    ImportacionResultados(Proyecto& proyecto, const Directorios& carpetas, Cargador cargador);

    // Object and reference (Chile: object, worst and best). Answers resultadosCargados;
    // in editions other than 0 and 4 the previous state stands when the files load.
    bool importarResultados();

    bool resultadosCargados() const { return cargados_; }
    void ponResultadosCargados(bool cargados) { cargados_ = cargados; }

    // The names of the kept results the edition and language check.
    std::vector<std::string> nombresResultados() const;

private:
    bool codigosCoinciden(const std::vector<std::string>& nombres) const;

    Proyecto& proyecto_;
    const Directorios& carpetas_;
    Cargador cargador_;
    bool cargados_ = false;
};
