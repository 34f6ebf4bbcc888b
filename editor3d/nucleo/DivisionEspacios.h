#pragma once

#include "OperacionesEditor.h"

#include <string>

class Espacio;
class PoliLinea;

// One press of "Dividir Espacios" on the current floor: the point, snapped, joins the open
// dividing polyline (a new one of the floor when none is open), at the floor's level with
// the kind the snapping gave. Once the polyline says it is complete it is closed and the
// space its first segment crosses is split along it.
struct PulsacionDivision {
    PoliLinea* linea = nullptr;   // the polyline the point went to
    bool completa = false;
    Espacio* nuevo = nullptr;     // the second piece, when a space was split
};
PulsacionDivision anadirPuntoDivision(const std::string& plantaActual, float cota, PuntoPlano p);

// "Nuevo Elemento" or "Fin" while dividing: the open dividing polyline, when there is one,
// is closed where it stands and the space of the floor its first segment crosses is split
// along it. A polyline already closed by its last press was applied then and is left.
PulsacionDivision cerrarDivision(const std::string& plantaActual);
