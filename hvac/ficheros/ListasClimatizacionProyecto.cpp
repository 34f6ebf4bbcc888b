/*
 * Gives the energy-rating report the project's lists, asking each list class for its kind 3
 * instance on every call, so no pointer is kept here between calls.
 */
#include "ListasClimatizacionProyecto.h"

#include "bdEquipos.h"
#include "bdSistemaBase.h"
#include "bdTablas.h"
#include "bdUnidadesTerminales.h"

Contenedor* ListasClimatizacionProyecto::dameSistemas() { return bdSistemaBase::dameInstancia(3); }
Contenedor* ListasClimatizacionProyecto::dameEquipos() { return bdEquipos::dameInstancia(3); }
Contenedor* ListasClimatizacionProyecto::dameUnidadesTerminales() { return bdUnidadesTerminales::dameInstancia(3); }
Contenedor* ListasClimatizacionProyecto::dameFactoresCorreccion() { return bdTablas::dameInstancia(3); }
