#pragma once

#include "reports/InformeClimatizacion.h"

// The project's HVAC lists (kind 3) as the energy-rating report asks for them.
class ListasClimatizacionProyecto : public ListasClimatizacion {
public:
    Contenedor* dameSistemas() override;
    Contenedor* dameEquipos() override;
    Contenedor* dameUnidadesTerminales() override;
    Contenedor* dameFactoresCorreccion() override;
};
