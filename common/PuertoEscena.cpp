#include "PuertoEscena.h"

#include "EscenaNula.h"

namespace {
EscenaNula escenaNula;
PuertoEscena* escenaActual = nullptr;
}

PuertoEscena& damePuertoEscena() { return escenaActual ? *escenaActual : escenaNula; }

void ponPuertoEscena(PuertoEscena* escena) { escenaActual = escena; }
