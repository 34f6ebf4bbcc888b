#pragma once

#include "common/ObjetoBase.h"

#include <memory>
#include <string>

class TforInformacion;

// The view of the information form: what an export to the large-building edition cannot
// take, or the errors of the validation log, shown modally under a title.
class VistaInformacion {
public:
    VistaInformacion();
    ~VistaInformacion();

    void titularExportacion();
    void titularMalDefinidos();
    // Caption "Información" over the label `etiqueta`.
    void titular(const std::string& etiqueta);
    // Nothing when both lists are empty; otherwise the elements, then the notices.
    void mostrarListas(const ListaTextos& elementos, const ListaTextos& mensajes);
    // The error lines of the validation log at `rutaLog`, in file order or sorted;
    // nothing when it cannot be read or lists none.
    void mostrarErroresLog(const std::string& rutaLog, bool ordenado);

    TforInformacion& dameFormulario() { return *formulario_; }

private:
    void mostrar(const ListaTextos& lineas);

    std::unique_ptr<TforInformacion> formulario_;
};
