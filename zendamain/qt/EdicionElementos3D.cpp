/*
 * Links the 3D editor to the dialogs and tool windows around it. An element picked in the editor
 * is tried against one class after another until a dialog takes it. A new floor gets lists built
 * from the floors already in the building, the name list and the level list kept in step by
 * position. The two tool windows are created hidden and tied to the editor by callbacks in both
 * directions, which hold plain references and pointers, so the editor and its windows must both
 * exist whenever one fires.
 */
#include "EdicionElementos3D.h"
#include "editor2d/TforVentanaCoordenadasPuntos.h"
#include "editor2d/TforVentanaPlanta.h"
#include "TforVentanaUnionEspacios.h"

#include "editor3d/TFormVisualizacion3D.h"
#include "editor2d/DialogosElementos.h"
#include "model/BuildingShade.h"
#include "model/Edificio.h"
#include "model/ElementoSombra.h"
#include "model/ElementosSinTerminar.h"
#include "model/Espacio.h"
#include "model/MuroCubierta.h"
#include "model/ParedContactoTerreno.h"
#include "model/ParedExterior.h"
#include "model/ParedInterior.h"
#include "model/ParedTrombe.h"
#include "model/Planta.h"
#include "model/Ventana.h"
#include "platform/qt/VentanasHerramienta.h"

#include <QAction>

#include <algorithm>

namespace {

// The dialog of one element class, when the element is of it.
template <class Elemento>
bool siEs(ObjetoBase& elemento, QWidget* padre, void (*editar)(Elemento&, QWidget*)) {
    // The cast gives null for an element of another class, and then nothing is opened. The result
    // tells that the class matched, not that the user accepted the dialog, because editar returns
    // nothing.
    auto* e = dynamic_cast<Elemento*>(&elemento);
    if (e) editar(*e, padre);
    return e != nullptr;
}

}  // namespace

bool editarElementoDelEdificio(ObjetoBase& e, QWidget* padre) {
    // The rectangle dialog over a shade given by free vertices would make it a rectangle
    // of the fields it never had.
    if (auto* sombra = dynamic_cast<BuildingShade*>(&e); sombra && sombra->esPoligonal()) return false;
    // The chain stops at the first class that matches, so at most one dialog opens. A class
    // derived from another in this list would have to come before its base.
    return siEs<ParedExterior>(e, padre, editarParedExterior) || siEs<ParedInterior>(e, padre, editarParedInterior) ||
           siEs<ParedContactoTerreno>(e, padre, editarParedContactoTerreno) ||
           siEs<ParedTrombe>(e, padre, editarParedTrombe) || siEs<MuroCubierta>(e, padre, editarMuroCubierta) ||
           siEs<Ventana>(e, padre, editarVentana) || siEs<Espacio>(e, padre, editarEspacio) ||
           siEs<Planta>(e, padre, editarPlanta) || siEs<ElementoSombra>(e, padre, editarSombra);
}

VistaPlanta::Listas listasPlantaNueva(const std::vector<std::string>& plantas, const std::vector<std::string>& cotas,
                                      const std::string& anterior) {
    VistaPlanta::Listas l;
    l.anteriores.assign(plantas.begin(), plantas.end());
    l.anteriores.push_back("Ninguna");
    const auto elegida = std::find(plantas.begin(), plantas.end(), anterior);
    // A name that is not found leaves the iterator at the end, whose index is the place of
    // "Ninguna". With two floors an unknown name gives 2, the entry after floors 0 and 1.
    l.seleccionAnterior = static_cast<int>(elegida - plantas.begin());
    l.cotas.assign(cotas.begin(), cotas.end());
    l.iguales = l.anteriores;
    l.seleccionIgual = static_cast<int>(plantas.size());
    return l;
}

// The other floors to choose from, and each one's top: its level plus its spaces' height
// times its multiplier; "0.000" for "Ninguna".
bool dialogoPlantaNueva(Planta& planta, QWidget* padre, const std::string& anterior) {
    std::vector<std::string> plantas, cotas;
    if (Edificio* edificio = Edificio::dameInstanciaExistente())
        for (int i = 0; i < edificio->dameNumeroHijos(); ++i) {
            auto* otra = dynamic_cast<Planta*>(edificio->dameHijo(i));
            // A floor still being picked is written to no file: nothing may stand on it.
            if (!otra || otra == &planta || sinTerminar(*otra)) continue;
            float altura = 0, multiplicador = 1;
            otra->dameReal("AlturaEspacios", altura);
            otra->dameReal("Multiplicador", multiplicador);
            // A multiplier of zero or less would put the top of the floor at or below its own
            // level, so it counts as one.
            if (multiplicador <= 0) multiplicador = 1;
            plantas.push_back(otra->dameNombre());
            // A floor at level 3 with spaces 3 high and a multiplier of 2 gives 3 + 3 * 2, written
            // as "9.000000".
            cotas.push_back(std::to_string(otra->dameZ() + altura * multiplicador));
        }
    // Goes last because listasPlantaNueva appends "Ninguna" after the floors: entry i of the
    // levels must belong to entry i of the names.
    cotas.push_back("0.000");
    planta.ponTexto("Z", "0");
    return pedirPropiedadesPlanta(planta, listasPlantaNueva(plantas, cotas, anterior), padre);
}

TforVentanaUnionEspacios* crearVentanaUnion(TFormVisualizacion3D& editor, QWidget* padre) {
    auto* ventana = new TforVentanaUnionEspacios(padre);
    ventana->hide();
    ventana->ponResaltar([&editor](Espacio& espacio) { editor.dameEscena().resaltarPoligono(espacio.dameActor()); });
    ventana->ponUnidos([&editor] {
        editor.rellenarArbolSiVisible();
        editor.dameEscena().render();
    });
    // The same action opens and closes the window. The tree is loaded on each opening and not at
    // creation, when the building may still have other spaces.
    editor.ponVentanaUnion([ventana] {
        if (ventana->isVisible()) return ventana->hide();
        ventana->cargarArbolGeometria();
        colocarBajoBarras(*ventana);
        ventana->show();
    });
    return ventana;
}

TforVentanaCoordenadasPuntos* crearVentanaCoordenadas(TFormVisualizacion3D& editor, QWidget* padre) {
    auto* ventana = new TforVentanaCoordenadasPuntos(padre, [&editor](int x, int y) {
        // A typed point takes the path of a left button press, so the tool in use handles both
        // alike.
        editor.VentanaVisualizacionMouseDown(BotonRaton::izquierdo, x, y, false);
    });
    ventana->hide();
    // The editor is the context object of the connection, so Qt drops it when the editor is
    // destroyed.
    QObject::connect(ventana, &TforVentanaCoordenadasPuntos::cerrada, &editor, [&editor] { editor.soltarCoordenadas(); });
    editor.ponVentanaCoordenadas([ventana](bool mostrar) {
        // Placed just when it goes from hidden to shown; a repeated request leaves a window the
        // user has moved where it is.
        if (mostrar && !ventana->isVisible()) colocarBajoBarras(*ventana);
        ventana->setVisible(mostrar);
    });
    editor.ponEcoPunto([ventana](float x, float y) { ventana->dameCoordenadas().ponerPuntoElegido(x, y); });
    return ventana;
}

void bloquearSegunAngulo(TFormVisualizacion3D& editor, bool siCambia) {
    float angulo = 0;
    // Without a building the angle stays 0, and editing is opened.
    if (Edificio* edificio = Edificio::dameInstanciaExistente()) edificio->dameReal("Building", angulo);
    // The enabled state of "btnCrearPlanta" serves as the sign that editing is already open.
    if (siCambia && angulo == 0 && editor.dameAccion("btnCrearPlanta")->isEnabled()) return;
    if (angulo != 0) editor.deshabilitarEdicion();
    else editor.habilitarEdicion();
}
