#pragma once

#include <functional>
#include <string>
#include <vector>

class ObjetoBase;

// The elements the tools of the 3D editor are drawing at this moment: a floor or a space
// whose outline is being picked, a surface drawn from picked points. The editor answers
// from its own state (which tool is on and on what); with no editor, nothing is drawn.
using ConsultaEnCurso = std::function<std::vector<ObjetoBase*>()>;

// The editor `dueno` answers from now on.
void ponConsultaEnCurso(const void* dueno, ConsultaEnCurso consulta);
// The editor `dueno` no longer answers (nothing when another one took over).
void quitarConsultaEnCurso(const void* dueno);

// Whether a tool of the 3D editor is drawing `elemento` now.
bool enCurso(const ObjetoBase& elemento);

// An element no file can hold yet: a surface a tool is drawing (until the tool finishes
// it, which checks it and lays the slabs around it; "Guardar" finishes it first), a space a
// tool is drawing while it holds nothing (it takes no part in the slabs yet), or a floor a
// tool is drawing while its outline has fewer than three vertices and it holds nothing else
// (spaces drawn meanwhile on a floor being drawn keep it). Every writer of the
// building leaves it out, so that a project saved or calculated while something is drawn
// reads back whole; the element stays in the model for the drawing to go on. Anything else
// is written as the user left it, whatever its outline: what cannot be calculated is
// refused with the ill-defined elements.
bool sinTerminar(ObjetoBase& elemento);

// Whether the polygon `nombre` is the outline of such an element (not written either).
bool poligonoSinTerminar(const std::string& nombre);

// Whether the space `espacio` holds a surface a file holds. The one a tool is drawing is none
// yet: its tool lays the slabs around it when it finishes it, and a shade's never becomes one.
bool conSuperficies(ObjetoBase& espacio);
