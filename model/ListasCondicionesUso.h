#pragma once

#include "ListasCondiciones.h"

// The operating-condition and annual-schedule lists of the schedules library, as the
// spaces see them: kind 0 the standard lists, kind 3 the project's. A standard condition
// list that no library file has filled counts as absent, so that a program without the
// conditions library judges no condition obsolete.
class ListasCondicionesUso : public ListasCondiciones {
public:
    Contenedor* dameCondiciones(int tipoLista) override;
    Contenedor* dameHorariosAnuales(int tipoLista) override;
    // Noted in the standard list, whose conditions the spaces name.
    void anotarUsada(const std::string& nombreCondicion) override;
};

// The process's instance; the model's registration installs it.
ListasCondicionesUso& dameListasCondicionesUso();
