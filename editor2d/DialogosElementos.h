#pragma once

#include <string>

class DatosGenerales;
class ElementoSombra;
class Espacio;
class MuroCubierta;
class ParedContactoTerreno;
class ParedExterior;
class ParedInterior;
class ParedTrombe;
class Planta;
class QWidget;
class Ventana;

// Entry points of the element dialogs: each opens the element's modal dialog, bound to
// the element while it is open, and returns when it closes. "Aceptar" writes the
// element and sets the project's change flag; "Cancelar" leaves it as it was.
void editarParedExterior(ParedExterior& pared, QWidget* padre = nullptr);
void editarParedInterior(ParedInterior& pared, QWidget* padre = nullptr);
void editarParedContactoTerreno(ParedContactoTerreno& pared, QWidget* padre = nullptr);
void editarParedTrombe(ParedTrombe& pared, QWidget* padre = nullptr);
// `localidadProyecto`: the locality of the project description, chosen on acceptance.
void editarDatosGenerales(DatosGenerales& datos, const std::string& localidadProyecto,
                          QWidget* padre = nullptr);
void editarPlanta(Planta& planta, QWidget* padre = nullptr);
void editarEspacio(Espacio& espacio, QWidget* padre = nullptr);
void editarMuroCubierta(MuroCubierta& elemento, QWidget* padre = nullptr);
// The opening dialog; "Cancelar" leaves the opening as it was.
void editarVentana(Ventana& ventana, QWidget* padre = nullptr);
// The obstacle dialog, for a remote obstacle or a building shade: "Aceptar" applies the
// values through the element's range checks and closes; "Cancelar" leaves it as it was.
void editarSombra(ElementoSombra& sombra, QWidget* padre = nullptr);
