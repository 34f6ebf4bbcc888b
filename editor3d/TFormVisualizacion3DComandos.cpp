// The creation commands of the 3D editor: "Crear Planta", "Crear Espacio" and "Crear Muros",
// and the vertex picks that draw a floor's or a space's contour. The model work is the
// headless core's (CreacionElementos); these keep the tool state and the buttons.
#include "TFormVisualizacion3D.h"

#include "common/Cambios.h"
#include "common/Coordenadas.h"
#include "editor2d/nucleo/SeguimientoContorno.h"
#include "editor3d/nucleo/CreacionElementos.h"
#include "model/ConstruccionesPorDefecto.h"
#include "model/Edificio.h"
#include "model/DerivacionForjados.h"
#include "model/Espacio.h"
#include "model/FaltasForjados.h"
#include "model/Planta.h"
#include "model/Poligono.h"
#include "model/bdPoligonos.h"
#include "platform/PuertoUI.h"
#include "platform/qt/TextoQt.h"

#include <QAction>
#include <QComboBox>
#include <QStatusBar>

namespace {

// Opens, draws and closes floors and spaces, and makes walls and slabs from them. A create command
// makes the element, keeps its name in plantaActual or espacioActual and raises a mode flag; the
// vertex picks find the element again by that name through elementoDibujado, and the next click on
// the button closes it. The core may drop an element on closing, and the names, the floor list and
// the tree are then brought into line. Drawing a floor and drawing a space exclude each other.
void informar(const char* texto, const char* titulo = "Informaci\xF3n") {
    damePuertoUI().mostrar(texto, titulo,
                           std::string(titulo) == "Error" ? PuertoUI::Icono::error : PuertoUI::Icono::informacion);
}

// Floors are looked up by name each time instead of being held by pointer, so one that has been
// dropped gives null. No building, or a name that belongs to another class, gives null too.
Planta* plantaDe(const std::string& nombre) {
    Edificio* edificio = Edificio::dameInstanciaExistente();
    return edificio ? dynamic_cast<Planta*>(edificio->buscarPorNombre(nombre)) : nullptr;
}

}  // namespace

// The floor or space tool takes picked vertices: the vertex tools on, "Dibujar Vértices" down.
void TFormVisualizacion3D::ponerHerramientasVertice(bool activas) {
    for (const char* n : {"btnBorrar", "btnPoliLinea", "btnInsertarVertice"}) {
        acciones_[n]->setEnabled(activas);
        acciones_[n]->setChecked(false);
    }
    // At most one vertex mode may be on. With activas true, deleting and inserting go off here and
    // drawing comes on below; with false all three end off.
    estado_.modoBorrarVertices = estado_.modoInsertarVertice = false;
    acciones_["btnPoliLinea"]->setChecked(activas);
    estado_.modoDibujarVertices = activas;
}

// Writes the check and the flag together so that they cannot drift apart. In Qt, setChecked does
// not emit triggered, so it does not count as a click.
void TFormVisualizacion3D::ponerHerramienta(const char* boton, bool EstadoEditor::*modo, bool abajo) {
    acciones_[boton]->setChecked(abajo);
    estado_.*modo = abajo;
}

// The camera tools give the mouse back to the picking tools.
void TFormVisualizacion3D::soltarCamara() { aplicarCamara(terminarCamara(estado_)); }

void TFormVisualizacion3D::btnCrearPlanta1Click(bool conEmisor) {
    const bool estaba = estado_.modoCrearPlanta;
    // The click toggled the button; the tool state decides.
    acciones_["btnCrearPlanta"]->setChecked(estaba);
    // As in the other tools, a pending line uses up the click, and the floor tool stays as it was.
    if (lineas_->cancelarLineaPendiente()) return;
    if (estado_.modoCrearEspacio) {
        informar("Termine de crear el Espacio antes de crear una nueva Planta");
        return;
    }
    cerrarCerramientosSingulares();
    ponerHerramienta("btnCrearVentana", &EstadoEditor::modoVentana, false);
    soltarCamara();
    ponerHerramienta("btnHacha", &EstadoEditor::modoDividirEspacios, false);
    // A click ends the floor being drawn; "Nuevo Elemento" ends it and starts the next.
    if (estaba) terminarPlantaDibujada();
    // Of the four cases only a click while drawing stops without a new floor. A call with
    // conEmisor false starts one whether or not another was being drawn.
    if (!conEmisor || !estaba) iniciarPlanta();
}

// The tool is left before the floor is looked up, so the buttons are released even if the floor no
// longer exists.
void TFormVisualizacion3D::terminarPlantaDibujada() {
    ponerHerramienta("btnCrearPlanta", &EstadoEditor::modoCrearPlanta, false);
    ponerHerramientasVertice(false);
    for (const char* n : {"btnBorrar", "btnPoliLinea", "btnInsertarVertice"}) acciones_[n]->setEnabled(false);
    BarraEstado_->showMessage(" ");
    Planta* planta = plantaDe(estado_.plantaActual);
    if (!planta) return;
    if (!terminarPlanta(*planta, crearEspacioAlTerminar_)) {
        // A false answer means the floor was not kept. Its entry is found by plantaActual, so it
        // has to go before that name is overwritten.
        cbListaPlantas_->removeItem(cbListaPlantas_->findText(aUnicode(estado_.plantaActual)));
        if (cbListaPlantas_->count() > 0) cbListaPlantas_->setCurrentIndex(0);
        // The first floor left in the list becomes the current one. With an empty list the text is
        // empty, and so is plantaActual, which other commands read as no floor selected.
        estado_.plantaActual = desdeUnicode(cbListaPlantas_->currentText());
        estado_.espacioActual.clear();
    } else {
        // The request for a space is cleared only once a floor has been kept; after a dropped
        // floor it still stands for the next one.
        crearEspacioAlTerminar_ = false;
    }
    dameEscena().render();
    rellenarArbolSiVisible();
}

// Makes the floor first and asks afterwards, so each refusal must discard it and put the former
// floor's name back. The tool flag, the list entry and the contour polygon come only after the
// last refusal, which leaves little to undo.
void TFormVisualizacion3D::iniciarPlanta() {
    Edificio* edificio = Edificio::dameInstanciaExistente();
    if (!edificio) return;
    dameCambios().ponBooleano("Cambios", 1);
    BarraEstado_->showMessage(aUnicode("Creando Planta. Pulse el rat\xF3n sobre cada uno de los v\xE9rtices de la misma"));
    ponerHerramienta("btnCrearEspacio", &EstadoEditor::modoCrearEspacio, false);
    elementos_->dejarCerramientosSingulares();
    ponerHerramienta("btnLinea", &EstadoEditor::modoLinea2D, false);
    elementos_->dejarForjados();
    ponerHerramienta("btnCrearVentana", &EstadoEditor::modoVentana, false);
    Planta* planta = crearPlanta(*edificio);
    if (!planta) return;
    const std::string anterior = estado_.plantaActual;
    // The floor's data first; a cancelled dialog leaves no floor behind.
    if (dialogoPlanta_ && !dialogoPlanta_(*planta)) {
        // Reached only when a dialog is set and answers false. Without a dialog the floor goes on
        // with the data it was created with.
        descartarPlanta(*planta);
        estado_.plantaActual = anterior;
        BarraEstado_->showMessage(" ");
        return;
    }
    // The spaces of the floor below copied where another floor laid on it stands would hold
    // its slab twice: refused, as though cancelled.
    int aceptar = 0;
    planta->dameEntero("AceptarCosas", aceptar);
    std::string nombreDebajo;
    planta->dameTexto("PlantaAnterior", nombreDebajo);
    // Only the value 2 looks for the floor below. With another value, or when the name finds no
    // floor, debajo is null and the check is skipped.
    if (auto* debajo = aceptar == 2 ? dynamic_cast<Planta*>(edificio->buscarPorNombre(nombreDebajo)) : nullptr)
        if (const auto rechazo = copiaDeEspaciosRechazada(planta->dameNombre(), *debajo)) {
            damePuertoUI().mostrar(*rechazo, "Error", PuertoUI::Icono::error);
            descartarPlanta(*planta);
            estado_.plantaActual = anterior;
            BarraEstado_->showMessage(" ");
            return;
        }
    // Told before its elements are made: which defaults its walls and slabs would lack (a
    // copy's walls keep the constructions of those below).
    if (const std::string aviso = avisoConstruccionesPorDefecto(*planta, true); !aviso.empty())
        damePuertoUI().mostrar(aviso, "Aviso", PuertoUI::Icono::aviso);
    // From here on nothing refuses the floor, so the mode can be raised.
    ponerHerramienta("btnCrearPlanta", &EstadoEditor::modoCrearPlanta, true);
    ponerHerramientasVertice(true);
    estado_.plantaActual = planta->dameNombre();
    estado_.cotaActual = planta->dameZ();
    redibujarEspacioTrabajo();
    estado_.espacioActual.clear();
    {
        // Adding and selecting an entry would make the list signal a change of floor while this
        // one is still being set up. The inner block ends the silence as soon as the entry is
        // selected.
        const QSignalBlocker bloqueo(cbListaPlantas_);
        cbListaPlantas_->addItem(aUnicode(estado_.plantaActual));
        // The entry was appended, so it is the last one: with two floors already listed the new
        // one gets index 2.
        cbListaPlantas_->setCurrentIndex(cbListaPlantas_->count() - 1);
    }
    crearPoligonoDe(*planta);
    aplicarAceptarCosas(*planta);
    dameEscena().render();
}

// Three outcomes: a click with the tool on ends the space; a click with it off raises the tool and
// starts a space; a call with conEmisor false closes the current space and starts the next,
// leaving the mode flag as it was.
void TFormVisualizacion3D::btnCrearEspacioClick(bool conEmisor) {
    const bool estaba = estado_.modoCrearEspacio;
    acciones_["btnCrearEspacio"]->setChecked(estaba);
    if (lineas_->cancelarLineaPendiente()) return;
    if (estado_.modoCrearPlanta) {
        informar("Termine de crear la Planta antes de crear un nuevo Espacio");
        return;
    }
    cerrarCerramientosSingulares();
    soltarCamara();
    elementos_->dejarForjados();
    ponerHerramienta("btnCrearVentana", &EstadoEditor::modoVentana, false);
    ponerHerramienta("btnHacha", &EstadoEditor::modoDividirEspacios, false);
    dameCambios().ponBooleano("Cambios", 1);
    Planta* planta = plantaDe(estado_.plantaActual);
    // Searched inside the current floor, so it is null when that floor is missing or the name is
    // not that of a space there.
    Espacio* anterior = planta ? dynamic_cast<Espacio*>(planta->buscarPorNombre(estado_.espacioActual)) : nullptr;
    if (conEmisor && estaba) {
        ponerHerramienta("btnCrearEspacio", &EstadoEditor::modoCrearEspacio, false);
        ponerHerramienta("btnLinea", &EstadoEditor::modoLinea2D, false);
        ponerHerramientasVertice(false);
        for (const char* n : {"btnBorrar", "btnPoliLinea", "btnInsertarVertice"}) acciones_[n]->setEnabled(false);
        BarraEstado_->showMessage(" ");
        // A space dropped takes its node out of the shown tree, which would name a freed space.
        if (anterior && !terminarEspacio(*anterior)) {
            estado_.espacioActual.clear();
            rellenarArbolSiVisible();
        } else if (anterior) {
            // The floor needs no test here: anterior was found through it, so it cannot be null.
            forjadosDeEspacioTerminado(*planta);
        }
        dameEscena().render();
        return;
    }
    if (conEmisor) {
        ponerHerramienta("btnCrearEspacio", &EstadoEditor::modoCrearEspacio, true);
        BarraEstado_->showMessage(aUnicode("Creando Espacio. Pulse el rat\xF3n sobre cada uno de los v\xE9rtices del mismo"));
        elementos_->dejarCerramientosSingulares();
        ponerHerramienta("btnLinea", &EstadoEditor::modoLinea2D, false);
    }
    if (!planta) {
        informar("No hay seleccionada una planta", "Error");
        // A click raised the mode a few lines above; without a floor it is taken back, or the
        // button would stay down with nothing to draw on.
        ponerHerramienta("btnCrearEspacio", &EstadoEditor::modoCrearEspacio, false);
        ponerHerramientasVertice(false);
        for (const char* n : {"btnBorrar", "btnPoliLinea", "btnInsertarVertice"}) acciones_[n]->setEnabled(false);
        return;
    }
    // The space before: kept as an ordinary space, or gone with fewer than three vertices.
    const bool terminado = anterior && terminarEspacio(*anterior);
    // A dropped space only needs its tree node removed; a kept one gets its slabs further down,
    // and that call refills the tree itself.
    if (anterior && !terminado) rellenarArbolSiVisible();
    Espacio* nuevo = crearEspacio(*planta, nombreManual());
    // If no space could be made the name becomes empty and the vertex tools go off just below, so
    // no earlier space stays current by mistake.
    estado_.espacioActual = nuevo ? nuevo->dameNombre() : std::string();
    if (terminado) forjadosDeEspacioTerminado(*planta);
    ponerHerramientasVertice(nuevo != nullptr);
    dameEscena().render();
}

// A space the tool finished takes part in the slabs from now on: its floor and ceiling, and
// its neighbours' pieces across, are made from the geometry as the plan editor makes them.
void TFormVisualizacion3D::forjadosDeEspacioTerminado(Planta& planta) {
    // Only this floor is passed for derivation. A floor without a parent skips that step, but the
    // tree is still refilled.
    if (ObjetoBase* edificio = planta.damePadre()) derivarForjados(*edificio, {&planta});
    rellenarArbolSiVisible();
}

// Works at once on the finished floor and has no mode, so the check made by the click is dropped
// before the tests.
void TFormVisualizacion3D::btnCrearMurosClick() {
    acciones_["btnCrearMuros"]->setChecked(false);
    if (lineas_->cancelarLineaPendiente()) return;
    if (estado_.modoCrearPlanta) {
        informar("Termine de crear la Planta antes de crear los Cerramientos");
        return;
    }
    if (estado_.modoCrearEspacio) {
        informar("Termine de crear el Espacio antes de crear los Cerramientos");
        return;
    }
    cerrarCerramientosSingulares();
    ponerHerramienta("btnBorrar", &EstadoEditor::modoBorrarVertices, false);
    ponerHerramienta("btnHacha", &EstadoEditor::modoDividirEspacios, false);
    dameCambios().ponBooleano("Cambios", 1);
    if (estado_.plantaActual.empty()) {
        informar("Debe seleccionar una planta para crear los cerramientos", "Error");
        return;
    }
    Planta* planta = plantaDe(estado_.plantaActual);
    if (!planta) return;
    // The wait cursor is taken off at the end of the function, so a return added between the two
    // calls would leave it on.
    ponerCursorEspera(true);
    crearMuros(*planta, estado_.espacioActual);
    dameEscena().render();
    rellenarArbolSiVisible();
    ponerCursorEspera(false);
}

// With conEmisor false the pending line, the two refusals and the closing of the singular element
// are all skipped, so a call from code can make slabs while a floor or a space is still being
// drawn.
void TFormVisualizacion3D::ToolButton5Click(bool conEmisor) {
    acciones_["ToolButton8"]->setChecked(false);
    if (conEmisor && lineas_->cancelarLineaPendiente()) return;
    if (conEmisor && estado_.modoCrearPlanta) {
        informar("Termine de crear la Planta antes de crear Forjados");
        return;
    }
    if (conEmisor && estado_.modoCrearEspacio) {
        informar("Termine de crear el Espacio antes de crear Forjados");
        return;
    }
    // The singular element being drawn is finished and its tool left.
    if (conEmisor) cerrarCerramientosSingulares();
    dameCambios().ponBooleano("Cambios", 1);
    ponerHerramienta("btnHacha", &EstadoEditor::modoDividirEspacios, false);
    // The name is tested apart from the lookup: an empty one means nothing is selected, while a
    // name that finds no floor is reported as an error.
    if (estado_.plantaActual.empty()) {
        informar("Debe seleccionar una planta a la que crear el forjado");
        dameEscena().render();
        rellenarArbolSiVisible();
        return;
    }
    Planta* planta = plantaDe(estado_.plantaActual);
    if (!planta) {
        informar("Error al buscar la planta actual", "Error");
        return;
    }
    // The slabs replace surfaces (old ceilings and floors are deleted).
    crearForjadosAutomaticos(*planta);
    dameEscena().render();
    rellenarArbolSiVisible();
}

// A pick of "Dibujar V\xE9rtices": a vertex of the floor or the space being drawn.
void TFormVisualizacion3D::dibujarVerticeClick(PuntoPlano p) {
    // A pick with no element being drawn, or one the core does not accept, changes nothing and
    // draws nothing.
    ObjetoBase* elemento = elementoDibujado();
    if (elemento && anadirVerticeElemento(*elemento, p)) dameEscena().render();
}

// "Dibujar V\xE9rtices", "Borrar V\xE9rtices" and "Insertar V\xE9rtice" exclude each other; a click
// toggles its own.
void TFormVisualizacion3D::herramientaVerticeClick(const char* boton) {
    const std::pair<const char*, bool EstadoEditor::*> herramientas[] = {
        {"btnPoliLinea", &EstadoEditor::modoDibujarVertices},
        {"btnBorrar", &EstadoEditor::modoBorrarVertices},
        {"btnInsertarVertice", &EstadoEditor::modoInsertarVertice},
    };
    for (const auto& [nombre, modo] : herramientas) {
        // The named tool is inverted and the other two are cleared in the same pass. With drawing
        // on, a click on "btnBorrar" turns drawing off and deleting on; a second click on it
        // leaves all three off.
        estado_.*modo = std::string(nombre) == boton && !(estado_.*modo);
        acciones_[nombre]->setChecked(estado_.*modo);
    }
    // Each click puts insertion back to its first step, so an edge chosen earlier but not used is
    // forgotten.
    estado_.seleccionandoArista = true;
}

// Picks go to the floor while one is being drawn, and otherwise to the current space. Null means
// that no drawing mode is on or that the element is gone, and callers have to test for it.
ObjetoBase* TFormVisualizacion3D::elementoDibujado() {
    Planta* planta = plantaDe(estado_.plantaActual);
    if (!planta) return nullptr;
    if (estado_.modoCrearPlanta) return planta;
    return estado_.modoCrearEspacio ? planta->buscarPorNombre(estado_.espacioActual) : nullptr;
}

// Compares the drawing modes with the model. A mode whose element can no longer be found is left,
// with its buttons, so that later picks and clicks do not work on something that has gone.
void TFormVisualizacion3D::dejarHerramientasSinElemento() {
    if ((estado_.modoCrearPlanta || estado_.modoCrearEspacio) && !elementoDibujado()) {
        ponerHerramienta("btnCrearPlanta", &EstadoEditor::modoCrearPlanta, false);
        ponerHerramienta("btnCrearEspacio", &EstadoEditor::modoCrearEspacio, false);
        ponerHerramientasVertice(false);
        for (const char* n : {"btnBorrar", "btnPoliLinea", "btnInsertarVertice"}) acciones_[n]->setEnabled(false);
        estado_.espacioActual.clear();
        BarraEstado_->showMessage(" ");
    }
    // Runs in either case, since the element tools keep references of their own apart from the two
    // drawing modes.
    elementos_->quitarEliminados();
}

// Needs two picks: the first chooses where to insert and the second gives the new vertex.
// seleccionandoArista holds the step between the calls.
void TFormVisualizacion3D::insertarVerticeClick(PuntoPlano p) {
    ObjetoBase* elemento = elementoDibujado();
    Poligono* contorno = elemento ? dameBdPoligonos()->buscarPoligono(elemento->damePoligono()) : nullptr;
    if (!contorno) return;
    if (estado_.seleccionandoArista) {
        estado_.aristaInsercion = contorno->buscarVertice(p.x, p.y);
        // A negative index means that nothing was found, so the first step is repeated. An index
        // of 2 is kept in aristaInsercion and the next pick inserts there; with -1 the next pick
        // searches again.
        estado_.seleccionandoArista = estado_.aristaInsercion < 0;
        return;
    }
    // Set back before the insertion is tried, so a refused one also begins again with the choice
    // of place.
    estado_.seleccionandoArista = true;
    auto* planta = dynamic_cast<Planta*>(elemento);
    // The vertices are copied before the edit because contornoEditado hands the old contour on.
    // Only a floor needs them; for a space the vector stays empty and is not read.
    const std::vector<PuntoPlano> antes = planta ? verticesPlanta(*planta) : std::vector<PuntoPlano>();
    if (insertarVerticeContorno(*contorno, estado_.aristaInsercion, p)) contornoEditado(*elemento, antes);
}

void TFormVisualizacion3D::borrarVerticeClick(PuntoPlano p) {
    ObjetoBase* elemento = elementoDibujado();
    Poligono* contorno = elemento ? dameBdPoligonos()->buscarPoligono(elemento->damePoligono()) : nullptr;
    if (!contorno) return;
    // The deletions below report nothing that is used here, so the count taken before them tells
    // whether a vertex went.
    const int vertices = contorno->dameNumeroVertices();
    const float radio = Coordenadas::dameRadioSeleccion();
    auto* planta = dynamic_cast<Planta*>(elemento);
    const std::vector<PuntoPlano> antes = planta ? verticesPlanta(*planta) : std::vector<PuntoPlano>();
    // A floor and a space each have their own deletion. An element of another class matches
    // neither branch and its contour stays as it is.
    if (planta) planta->eliminarVerticePoligono(p.x, p.y, radio);
    else if (auto* espacio = dynamic_cast<Espacio*>(elemento)) espacio->eliminarVertice(p.x, p.y, radio);
    // Going from 5 vertices to 4 starts the follow-up; a pick with no vertex within the radius
    // leaves 5, and then nothing is marked as changed or drawn.
    if (contorno->dameNumeroVertices() < vertices) contornoEditado(*elemento, antes);
}

// Shared last step of inserting and deleting, to be called only after a real change, since it
// marks the project as changed.
void TFormVisualizacion3D::contornoEditado(ObjetoBase& elemento, const std::vector<PuntoPlano>& antes) {
    Planta* planta = plantaDe(estado_.plantaActual);
    // The address decides: if the edited element is the current floor, the core follows its
    // contour from the old vertices to the new. Otherwise it is a space, and the whole floor's
    // geometry is recalculated.
    if (&elemento == planta) seguirContornoPlanta(*planta, antes);
    else if (planta) planta->recalcularGeometria();
    dameCambios().ponBooleano("Cambios", 1);
    dameEscena().render();
}
