#pragma once

class Contenedor;

// What the envelope elements ask of the construction library: the list of closures,
// opening types, glazings, frames or thermal-bridge types of a kind (0 standard,
// 3 project). Entries are looked up by name and answered through their named
// properties ("Acristalamiento", "Marco", "Porcentaje", "Permeabilidad", "ConductanciaM",
// "Absortividad", "frameWidth", "frameConduct", "frameAbs", boolean "Utilizado").
// The library installs its lists at start-up; until then every lookup finds nothing.
class ListasConstruccion {
public:
    virtual ~ListasConstruccion() = default;
    virtual Contenedor* dameCerramientos(int tipoLista) = 0;
    virtual Contenedor* dameHuecos(int tipoLista) = 0;
    virtual Contenedor* dameAcristalamientos(int tipoLista) = 0;
    virtual Contenedor* dameMarcos(int tipoLista) = 0;
    virtual Contenedor* damePuentesTermicos(int tipoLista) = 0;
};

// The lists in force; null until the library installs them.
ListasConstruccion* dameListasConstruccion();
// Installs `listas` (not owned); nullptr removes them.
void ponListasConstruccion(ListasConstruccion* listas);

// Shorthands over the lists in force: null when there are none.
Contenedor* dameListaCerramientos(int tipoLista);
Contenedor* dameListaHuecos(int tipoLista);
Contenedor* dameListaAcristalamientos(int tipoLista);
Contenedor* dameListaMarcos(int tipoLista);
Contenedor* dameListaPuentesTermicos(int tipoLista);
