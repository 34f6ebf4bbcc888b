#pragma once

#include <string>
#include <vector>

class Planta;

// The default constructions of the options that the walls and slabs of the new floor
// `planta` would take, as its dialog left it, named by the captions of their boxes in
// "Opciones" ("Fachada", "Partición interior horizontal" ...), those not chosen. Every floor
// takes the roofs'; its walls take theirs unless they are copies keeping the construction
// of the walls below (`murosCopiados`: the road copies them so, "AceptarCosas" 2). A floor
// on another takes the slab between them, and the exposed floor unless it takes the outline
// of the floor it stands on; one on the ground, the ground floor; one below ground, the walls
// against the ground. None in the edition whose elements take the reference constructions.
std::vector<std::string> construccionesPorDefectoQueFaltan(Planta& planta, bool murosCopiados);

// The warning given before the new floor's elements are made while some are missing: what
// is missing, what the new elements would be left with, and where to choose them; empty
// when none is.
std::string avisoConstruccionesPorDefecto(Planta& planta, bool murosCopiados);
