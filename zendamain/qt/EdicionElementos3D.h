#pragma once

#include "editor2d/nucleo/VistaPlanta.h"

#include <string>
#include <vector>

class ObjetoBase;
class Planta;
class QWidget;
class TFormVisualizacion3D;
class TforVentanaCoordenadasPuntos;
class TforVentanaUnionEspacios;

// The property dialogs of the elements picked in the 3D editor (the editor2d dialogs),
// chosen by the element's class. False when the element has no dialog (a building shade
// given by free vertices has none).
bool editarElementoDelEdificio(ObjetoBase& elemento, QWidget* padre);
// The floor dialog of "Crear Planta": false when it was cancelled. `anterior` is the floor
// its "Planta Anterior" starts on (the plan editor's current floor).
bool dialogoPlantaNueva(Planta& planta, QWidget* padre, const std::string& anterior = "");
// Its lists: the floors to choose from with their levels and "Ninguna"; "Planta Anterior"
// on `anterior` when it is one of them, else on "Ninguna"; "Igual a Planta" on "Ninguna".
VistaPlanta::Listas listasPlantaNueva(const std::vector<std::string>& plantas, const std::vector<std::string>& cotas,
                                      const std::string& anterior = "");
// The join-spaces window, hidden, that the editor's "Unir Espacios" shows and hides; the
// chosen space is highlighted in the editor's scene.
TforVentanaUnionEspacios* crearVentanaUnion(TFormVisualizacion3D& editor, QWidget* padre);
// The point-coordinates window, hidden, that the editor's "Definir vértices" shows and
// hides: each point typed there enters the editor as a pick of that plan point, and each
// point picked with the mouse is echoed in it.
TforVentanaCoordenadasPuntos* crearVentanaCoordenadas(TFormVisualizacion3D& editor, QWidget* padre);
// The editing lock follows the building's angle: locked while it is turned, open otherwise.
// With `siCambia`, an editor already open for an unturned building is left as it is, with
// the tool in use and what it is drawing.
void bloquearSegunAngulo(TFormVisualizacion3D& editor, bool siCambia = false);
