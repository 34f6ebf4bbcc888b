#pragma once

class ObjetoBase;
class Planta;
class QWidget;

// The property dialogs of the elements picked in the 3D editor (the editor2d dialogs),
// chosen by the element's class. False when the element has no dialog.
bool editarElementoDelEdificio(ObjetoBase& elemento, QWidget* padre);
// The floor dialog of "Crear Planta": false when it was cancelled.
bool dialogoPlantaNueva(Planta& planta, QWidget* padre);
