#pragma once

#include <functional>

class QMdiArea;
class TforVentanaAsignarPropiedades;
class TforVentanaHorarios;

// The operating-conditions window and the schedule editor as children of the main window:
// made once on first use, hidden and shown after; each opens the other ("..." and
// "Aceptar"), and the editor's "Visualizar" shows the carpet plot.
namespace VentanasCondiciones {

// The "COF" command: the conditions window with `niveles` weather-percentile levels and
// the building's tree, shown maximised. `barra`, given when the windows are made, turns the
// main window's commands off while the schedule editor is shown and on at its "Aceptar".
TforVentanaAsignarPropiedades* abrir(QMdiArea* area, int niveles, std::function<void(bool)> barra = {});
// The 3D editor's way in: the conditions window with the building's tree, shown maximised;
// the levels stay as they were.
TforVentanaAsignarPropiedades* editar(QMdiArea* area, std::function<void(bool)> barra = {});
// A project was created or opened: both windows forget the old project's conditions and
// schedules, and the editor lists the new project's. Nothing when they were never made.
void limpiar(QMdiArea* area);

TforVentanaAsignarPropiedades* dameCondiciones(QMdiArea* area);
TforVentanaHorarios* dameHorarios(QMdiArea* area);

}  // namespace VentanasCondiciones
