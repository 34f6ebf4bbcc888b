// The 3D editor's commands beside the creation tools: the project tree and its menus, the
// space types, removing a floor's surfaces, the dividing tool, the join-spaces window, and
// the editing lock of a turned building.
#include "TFormVisualizacion3D.h"
#include "TforVentanaArbol.h"

#include "common/Cambios.h"
#include "common/Version.h"
#include "editor3d/nucleo/CreacionElementos.h"
#include "editor3d/nucleo/DivisionEspacios.h"
#include "editor3d/nucleo/EliminacionElementos.h"
#include "editor3d/nucleo/RecalculoGeometria.h"
#include "model/Edificio.h"
#include "model/Espacio.h"
#include "model/Planta.h"
#include "platform/PuertoUI.h"
#include "platform/qt/TextoQt.h"
#include "usage/bdCondicionOperacion.h"

#include <QAction>
#include <QApplication>
#include <QStatusBar>
#include <QVTKOpenGLNativeWidget.h>

namespace {

// Carries out the commands that reach the model through the project tree, plus the dividing and
// joining buttons and the editing lock. A tree command arrives as an enum value with the polygon
// it was chosen on; the handlers shown here cast that polygon's owner to the class they need,
// change it, and the dispatcher then refills the tree if it is visible. The tool buttons rest on
// flags in estado_ that the buttons' checks mirror, so flag and check have to change together.
void avisar(const char* texto, const char* titulo = "Informaci\xF3n") {
    damePuertoUI().mostrar(texto, titulo,
                           std::string(titulo) == "Error" ? PuertoUI::Icono::error : PuertoUI::Icono::informacion);
}

// A null object gives an empty text, so a caller can pass the existing building without testing it
// first.
std::string textoDe(ObjetoBase* o, const char* propiedad) {
    std::string v;
    if (o) o->dameTexto(propiedad, v);
    return v;
}

// The tools the lock switches, with the flag each one clears (null: none).
struct Bloqueable {
    // Key into acciones_. The lock dereferences the action it finds without a test, so a name
    // listed here must have its action registered there.
    const char* boton;
    // A pointer to member, so that one loop can clear a different flag for each button.
    bool EstadoEditor::*modo;
};
const Bloqueable kBloqueables[] = {
    {"btnCrearVentana", &EstadoEditor::modoVentana},     {"btnBorrar", &EstadoEditor::modoBorrarVertices},
    {"btnLinea", &EstadoEditor::modoLinea2D},            {"btnCrearPlanta", &EstadoEditor::modoCrearPlanta},
    {"btnCrearEspacio", &EstadoEditor::modoCrearEspacio}, {"btnCrearMuros", nullptr},
    {"btnLineaCumbre", &EstadoEditor::modoLinea3D},      {"btnCrearCubiertas", &EstadoEditor::modoCerramientoSingular},
    {"btnForjados", &EstadoEditor::modoForjado},         {"ToolButton8", nullptr},
    {"btnUnirEspacios", nullptr},                        {"btnPoliLinea", &EstadoEditor::modoDibujarVertices},
    {"btnInsertarVertice", &EstadoEditor::modoInsertarVertice},
};

}  // namespace

void TFormVisualizacion3D::habilitarEdicion() { bloquearEdicion(false); }

// Locking and unlocking share the same reset: in both directions the tools of the table end
// unchecked with their flags off, and only the enabling differs.
void TFormVisualizacion3D::bloquearEdicion(bool bloquear) {
    vista_->dameVistaVTK()->unsetCursor();
    // What the element tools were drawing is finished, not left behind with their spheres.
    elementos_->dejarCerramientosSingulares();
    elementos_->dejarForjados();
    for (const Bloqueable& b : kBloqueables) {
        QAction* a = acciones_[b.boton];
        a->setChecked(false);
        if (b.modo) estado_.*b.modo = false;
        // When unlocking, this also enables the three vertex buttons of the table. The loop
        // further down disables them again, so it has to stay after this one.
        a->setEnabled(!bloquear);
    }
    // The vertex tools wait for a floor or a space being drawn.
    for (const char* n : {"btnBorrar", "btnPoliLinea", "btnInsertarVertice"}) acciones_[n]->setEnabled(false);
    // A turned building shows no auxiliary lines.
    if (bloquear) lineas_->quitarLineas();
    else lineas_->redibujar();
    // With version code 7 the buttons and lines are already switched, but the geometry is not
    // recalculated and the axes are not drawn.
    if (dameVersion().dameCodigoVersion() == 7) return;
    Edificio* edificio = Edificio::dameInstanciaExistente();
    if (!edificio) return;
    recalcularGeometriaPorTipo(edificio);
    dameEscena().dibujarEjes();
}

// The window is built on first use and kept in arbol_. Code that only wants to refresh it should
// test the pointer, as rellenarArbolSiVisible does, or a refresh would create the window.
TforVentanaArbol& TFormVisualizacion3D::dameVentanaArbol() {
    if (!arbol_) arbol_ = new TforVentanaArbol(*this, this);
    return *arbol_;
}

void TFormVisualizacion3D::btnArbolClick() {
    TforVentanaArbol& ventana = dameVentanaArbol();
    // Here the button's check is itself the wanted state, so it is read and not put back as the
    // drawing tools do.
    const bool mostrar = acciones_["btnArbol"]->isChecked();
    ventana.setVisible(mostrar);
}

void TFormVisualizacion3D::rellenarArbolSiVisible() {
    if (arbol_ && arbol_->isVisible()) arbol_->rellenarArbol();
}

// Excludes the same two commands that ejecutarComandoArbol answers with false; the two lists have
// to change together.
bool TFormVisualizacion3D::puedeEjecutarComandoArbol(arbol::Comando comando) const {
    // Triangulating a roof belongs to the singular-element tools.
    return comando != arbol::Comando::ninguno && comando != arbol::Comando::triangular;
}

// The result tells whether the command has a handler, not whether anything changed: a wall removal
// on a polygon that no floor owns still gives true.
bool TFormVisualizacion3D::ejecutarComandoArbol(arbol::Comando comando, poligono& elemento, const std::string& caption) {
    using C = arbol::Comando;
    // Starts true, so a new case refills the tree unless it opts out, as marking and the show and
    // hide commands do.
    bool cambia = true;
    switch (comando) {
    case C::marcar: MarcarElemento(elemento); cambia = false; break;
    case C::editar: EditarElemento(elemento); break;
    case C::eliminar: EliminarElemento(elemento); break;
    case C::eliminarMuros: EliminarMuros(elemento); break;
    case C::ocultar: NoVisible1Click(elemento); cambia = false; break;
    case C::mostrarPlanta: MostrarFloor1Click(elemento); cambia = false; break;
    case C::ocultarPlanta: OcultarFloor1Click(elemento); cambia = false; break;
    case C::mostrarEspacio: MostrarSpace1Click(elemento); cambia = false; break;
    case C::ocultarEspacio: OcultarSpaceClick(elemento); cambia = false; break;
    case C::mostrarNormal: MostrarNormal(elemento); cambia = false; break;
    case C::espacioMultiplicado:
        if (auto* e = dynamic_cast<Espacio*>(elemento.propietario)) alternarEspacioMultiplicado(*e);
        break;
    case C::acondicionado: ponerTipoEspacio(elemento, "Acondicionado"); break;
    case C::noAcondicionado: ponerTipoEspacio(elemento, "No acondicionado"); break;
    case C::noHabitable: ponerTipoEspacio(elemento, "No habitable"); break;
    case C::listarCondiciones:
        // The condition comes in as the caption and is stored as it stands, in the same property
        // that ponerTipoEspacio fills by itself.
        if (elemento.propietario) elemento.propietario->ponTexto("Condicion", caption);
        break;
    case C::cambiarAExterior: CambiarTipoMuro(elemento, TipoCambio::exterior); break;
    case C::cambiarAInterior: CambiarTipoMuro(elemento, TipoCambio::interior); break;
    case C::cambiarACubierta: CambiarTipoMuro(elemento, TipoCambio::cubierta); break;
    case C::cambiarATerreno: CambiarTipoMuro(elemento, TipoCambio::terreno); break;
    case C::cambiarAMedianera: CambiarTipoMuro(elemento, TipoCambio::medianera); break;
    case C::cambiarATrombe: CambiarTipoMuro(elemento, TipoCambio::trombe); break;
    case C::triangular:
    // Leaves before the refill below, since nothing was done.
    case C::ninguno: return false;
    }
    if (cambia) rellenarArbolSiVisible();
    return true;
}

bool TFormVisualizacion3D::EliminarMuros(poligono& elemento) {
    auto* planta = dynamic_cast<Planta*>(elemento.propietario);
    // An owner of another class is turned away before the change flag is set or the scene drawn.
    if (!planta) return false;
    eliminarCerramientosDePlanta(*planta);
    dameCambios().ponBooleano("Cambios", 1);
    dameEscena().render();
    return true;
}

std::vector<std::string> TFormVisualizacion3D::condicionesDeTipo(const std::string& tipo) const {
    const int edicion = dameVersion().dameCodigoVersion();
    ListaTextos lista;
    // Version codes 0 and 4 read instance 0 and code 1 reads instance 3. With another code the
    // list stays empty, and ponerTipoEspacio then finds no condition to set.
    if (edicion == 0 || edicion == 4) bdCondicionOperacion::dameInstancia(0)->listarPorTipoEspacio(lista, tipo, true);
    else if (edicion == 1) bdCondicionOperacion::dameInstancia(3)->listarPorTipoEspacio(lista, tipo, false);
    return {lista.begin(), lista.end()};
}

void TFormVisualizacion3D::ponerTipoEspacio(poligono& elemento, const std::string& tipo) {
    auto* espacio = dynamic_cast<Espacio*>(elemento.propietario);
    if (!espacio) return;
    espacio->ponTexto("TipoEspacio", tipo);
    // The type is stored first, so the partitions in the neighbours are made when the space
    // already reads as "No habitable".
    if (tipo == "No habitable") espacio->crearParticionesEnVecinos();
    std::string condicion;
    if (tipo == "Acondicionado") {
        // A conditioned space takes the building's own condition. The other types take the first
        // one listed for them: a list of A and B gives A.
        condicion = textoDe(Edificio::dameInstanciaExistente(), "SpaceCondition");
    } else {
        const std::vector<std::string> condiciones = condicionesDeTipo(tipo);
        if (!condiciones.empty()) condicion = condiciones.front();
    }
    // When no condition was found the space keeps the one it had, although its type has changed.
    if (!condicion.empty()) espacio->ponTexto("Condicion", condicion);
    dameCambios().ponBooleano("Cambios", 1);
}

void TFormVisualizacion3D::btnHachaClick() {
    // The click has already toggled the check, so the flag tells the real state. Putting the check
    // back at once keeps button and flag in step through the early returns: with the tool off, a
    // refused click leaves the button up.
    const bool estaba = estado_.modoDividirEspacios;
    acciones_["btnHacha"]->setChecked(estaba);
    // A line still pending uses up the click: it is cancelled and the tool does not change.
    if (lineas_->cancelarLineaPendiente()) return;
    if (estado_.modoCrearPlanta) return avisar("Termine de crear la Planta antes de crear un nuevo Espacio");
    if (estado_.modoCrearEspacio) return avisar("Termine de crear el Espacio antes de crear una nueva Planta");
    for (const char* n : {"btnBorrar", "btnInsertarVertice", "btnPoliLinea"}) acciones_[n]->setChecked(false);
    estado_.modoBorrarVertices = estado_.modoInsertarVertice = estado_.modoDibujarVertices = false;
    cerrarCerramientosSingulares();
    ponerHerramienta("btnCrearEspacio", &EstadoEditor::modoCrearEspacio, false);
    ponerHerramienta("btnLinea", &EstadoEditor::modoLinea2D, false);
    elementos_->dejarForjados();
    ponerHerramienta("btnCrearVentana", &EstadoEditor::modoVentana, false);
    ponerHerramienta("btnLineaCumbre", &EstadoEditor::modoLinea3D, false);
    // A click with the tool on ends it here, after the other tools were released and before a
    // current floor is required.
    if (estaba) return terminarHerramienta("btnHacha", &EstadoEditor::modoDividirEspacios);
    dameCambios().ponBooleano("Cambios", 1);
    // The mode is raised only below this test, so a refusal leaves the dividing tool off.
    if (estado_.plantaActual.empty()) return avisar("Debe seleccionar una planta antes de crear L\xEDneas Auxiliares", "Error");
    BarraEstado_->showMessage(aUnicode("Dividiendo Espacios. Pulse el bot\xF3n izquierdo del rat\xF3n para a\xF1" "adir "
                                       "v\xE9rtices a la l\xEDnea de divisi\xF3n"));
    ponerHerramienta("btnHacha", &EstadoEditor::modoDividirEspacios, true);
    soltarPlantaYEspacio();
    soltarZoomYDesplazar();
}

void TFormVisualizacion3D::puntoDivisionClick(PuntoPlano p) {
    // Tree and view are refreshed only when the core answers true; otherwise the pick ends here.
    if (!lineas_->puntoDivision(p)) return;
    rellenarArbolSiVisible();
    dameEscena().render();
}

void TFormVisualizacion3D::btnUnirEspaciosClick() {
    // This button holds no state of its own, so the check made by the click is dropped at once,
    // whatever happens next.
    acciones_["btnUnirEspacios"]->setChecked(false);
    ponerHerramienta("btnHacha", &EstadoEditor::modoDividirEspacios, false);
    if (estado_.modoCrearPlanta) return avisar("Termine de crear la Planta antes de crear un nuevo Espacio");
    if (estado_.modoCrearEspacio) return avisar("Termine de crear el Espacio antes de crear una nueva Planta");
    // The callback may be unset; the click then only leaves the dividing tool.
    if (alternarUnion_) alternarUnion_();
}
