#pragma once

class ObjetoBase;

// An element the 3D editor is still drawing that no file can hold yet: a floor or a space
// whose outline has fewer than three vertices (the polygon list writes no such outline,
// so its record would name a polygon the file lacks), and a surface drawn from picked
// points that has fewer than three. Every writer of the building leaves such an element
// out with all it holds, so that a project saved or calculated while something is being
// drawn reads back whole; the element itself stays in the model for the drawing to go on.
bool sinTerminar(ObjetoBase& elemento);
