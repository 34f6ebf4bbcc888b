#pragma once

#include "EstadoEditor.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

class ObjetoBase;
class Poligono;

// The model-changing and measuring steps of the 3D editor's tools, without a display:
// the window's handlers pick a point and call these.

struct PuntoPlano {
    float x = 0, y = 0;   // m
};

float distanciaPlano(PuntoPlano a, PuntoPlano b);

// A contour vertex appended where the user clicked: refused with a message when its side
// would cross the contour drawn so far; then the 30-vertex warnings (the exported file's
// limit; the vertex still goes in), then the 0.2 m refusal. True when the contour grew.
bool anadirVerticeContorno(Poligono& contorno, PuntoPlano p);
// The same for a vertex inserted after vertex `despues` ("Insertar V\xE9rtice").
bool insertarVerticeContorno(Poligono& contorno, int despues, PuntoPlano p);

// Where a window dragged from `inicio` to `fin` sits on the wall from A to B: each end of
// the drag taken along the wall and kept 1 cm inside its ends; its "X" from A to the nearer
// end, its width the drag (under 0.1 m: the default width from `inicio`, moved back to fit
// and never wider than the wall), or the whole wall less 1 cm at each end ("Igual al muro").
// Rounded to centimetres.
struct ColocacionVentana {
    float x = 0, anchura = 0;   // m
};
ColocacionVentana colocarVentana(PuntoPlano a, PuntoPlano b, PuntoPlano inicio, PuntoPlano fin,
                                 float anchuraDefecto, bool igualAlMuro);

// Why a window may not go on a wall ("" when it may): a wall whose area its windows, the
// new one included, would fill; a wall against the ground (type code 6).
std::string rechazoVentana(int tipoMuro, double areaMuro, const std::vector<double>& areasVentanas,
                           double areaNueva);

// A shade drawn from `inicio` to `fin`: its azimuth in degrees (towards +y 90, +x 180,
// -y 270, -x 0); nothing for a drag under 1 cm (the shade is dropped).
std::optional<double> azimuthSombra(PuntoPlano inicio, PuntoPlano fin);

// Shade press: a new remote shade at `p`, named "Sombra" + the counter ("000") first free in
// both shade lists (they share one name space). Null when it could not be made.
ObjetoBase* iniciarSombra(int& contadorSombras, PuntoPlano p);
// Shade release: the remote shade `nombre` (the one its press made) spans from its point to
// `fin`: width, height 5 m and the drag's azimuth, its geometry computed. A drag under 1 cm
// removes it; false then, and when no shade has that name any more.
bool completarSombra(const std::string& nombre, PuntoPlano fin);
// A drag that ends without its release: the shade its press made leaves the list, so no
// shade without size stays. False when no shade has that name.
bool descartarSombra(const std::string& nombre);

// Manual naming of the shade being drawn (`actual`): the typed name when it is not empty and
// no shade of either list holds it; otherwise the shade keeps its automatic name. True when
// renamed.
bool nombrarSombra(const std::string& actual, const std::string& nombre);

// A click of the distance tool: the first keeps its point and answers nothing; the second
// answers the distance and waits for a new first point.
std::optional<float> clicRegla(EstadoEditor& estado, PuntoPlano p);
std::string textoDistancia(float distancia);

