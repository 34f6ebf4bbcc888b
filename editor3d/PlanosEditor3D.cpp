/*
 * Manages the plan underlays from file choice to view. A load creates a model record, builds its
 * actors and either keeps both or discards both, while a project change matches the actors to the
 * model's plans. Pending calibration and reference picks live in `estadoPlanos_`, and their flags
 * are copied to the shared editor state after each operation that may change them. Redrawing also
 * publishes the visible drawings' strokes for snapping, so visibility changes must pass through
 * it.
 */
#include "PlanosEditor3D.h"

#include "editor2d/dialogos/DialogosMedidas.h"
#include "DialogosPlano.h"
#include "VistaEdificio3D.h"

#include "common/Cambios.h"
#include "common/Directorios.h"
#include "editor3d/nucleo/EstadoEditor.h"
#include "model/bdPlanos.h"
#include "platform/qt/TextoQt.h"

#include <QApplication>
#include <QFileDialog>
#include <QStatusBar>

#include <algorithm>
#include <cctype>

#include <vtkRenderWindow.h>
#include <vtkRenderer.h>

namespace {

// The plans of the model, in order.
std::vector<Plano*> planosDelModelo() {
    std::vector<Plano*> planos;
    bdPlanos* bd = dameBdPlanos();
    for (int i = 0; i < bd->dameNumeroHijos(); ++i)
        if (auto* p = dynamic_cast<Plano*>(bd->dameHijo(i))) planos.push_back(p);
    return planos;
}

// Compares the text after the last dot without regard to case: "Planta.DXF" is a drawing, while a
// path with no dot is not and is loaded as an image.
bool esDibujo(const std::string& ruta) {
    const std::size_t punto = ruta.rfind('.');
    if (punto == std::string::npos) return false;
    std::string ext = ruta.substr(punto + 1);
    // The cast to unsigned char is needed because `tolower` is undefined for negative values,
    // which accented characters can give.
    for (char& c : ext) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return ext == "dxf";
}

// Ties the wait cursor to a scope, so every early return restores the previous one.
class CursorEspera {
public:
    CursorEspera() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~CursorEspera() { QApplication::restoreOverrideCursor(); }
};

}  // namespace

PlanosEditor3D::PlanosEditor3D(QWidget* ventana, VistaEdificio3D& vista, EstadoEditor& estado, QStatusBar& barra,
                               const Directorios& carpetas)
    : ventana_(ventana),
      vista_(vista),
      estado_(estado),
      barra_(barra),
      carpetas_(carpetas),
      estadoPlanos_(EstadoPlanos::Ventana{
          [this](float medida) { return dialogos_.calibrar(medida); },
          [this](Plano& plano) { dialogos_.situar(plano); },
          [this](const std::string& texto) { barra_.showMessage(aUnicode(texto)); },
          [this](Plano& plano) { actualizarPlano(plano); },
      }) {
    dialogos_.elegirFichero = [this] {
        // The same string is passed as the selected filter, so the dialog opens on drawings rather
        // than bitmaps.
        QString filtro = "Archivos DXF (*.dxf *.DXF)";
        const QString ruta = QFileDialog::getOpenFileName(ventana_, "Cargar Plano", aUnicode(carpetas_.dameRutaPLA("")),
                                                          filtro + ";;Bitmap (*.bmp *.BMP)", &filtro);
        return desdeUnicode(ruta);
    };
    dialogos_.pedirUnidad = [this] { return pedirUnidadDXF(ventana_); };
    dialogos_.elegirCapas = [this](std::vector<std::string>& capas) { elegirCapasDXF(ventana_, capas); };
    dialogos_.calibrar = [this](float medida) { return pedirCalibracion(medida, ventana_); };
    dialogos_.situar = [this](Plano& plano) { pedirSituacionPlano(ventana_, plano); };
    dialogos_.buscarDibujo = [this] {
        return desdeUnicode(QFileDialog::getOpenFileName(ventana_, "Abrir Fichero DXF", QString(), "Archivos DXF (*.dxf *.DXF)"));
    };
    lista_ = std::make_unique<TforVentanaPlanos>(ventana_, *this);
}

// The strokes are held outside this object, so they are emptied here to keep picks from snapping
// to plans that are gone.
PlanosEditor3D::~PlanosEditor3D() { ponerTrazosPlanos({}); }

// Modal: the plans are managed before the view is used again.
void PlanosEditor3D::btnCargarPlanoClick() {
    lista_->setModal(true);
    lista_->show();
    lista_->raise();
}

Plano* PlanosEditor3D::crearPlano() {
    bdPlanos* bd = dameBdPlanos();
    const std::string nombre = bd->crearHijoNombreUnico("Plano", Plano::codigo);
    // The record is fetched by the unique name it was given; an empty name means that none was
    // created.
    return nombre.empty() ? nullptr : dynamic_cast<Plano*>(bd->buscarPorNombre(nombre));
}

// A failed load leaves no plan behind.
void PlanosEditor3D::descartarPlano(Plano& plano) {
    // The actors were built on this record and are keyed by its address, so they go before it is
    // deleted.
    actores_.erase(&plano);
    dameBdPlanos()->eliminarHijo(&plano);
    planoCargado_ = false;
    planoActual_.clear();
}

void PlanosEditor3D::cargarPlano() {
    const std::string ruta = dialogos_.elegirFichero();
    // An empty path means that no file was chosen, and nothing has been created yet.
    if (ruta.empty()) return;
    const CursorEspera espera;
    Plano* plano = crearPlano();
    if (!plano) return;
    const bool cargado = esDibujo(ruta) ? cargarDibujo(*plano, ruta) : cargarImagen(*plano, ruta);
    if (!cargado) {
        descartarPlano(*plano);
        redibujar();
        return;
    }
    planoActual_ = plano->dameNombre();
    planoCargado_ = true;
    dameCambios().ponBooleano("Cambios", 1);
    // A picture loaded while there is no reference plan goes straight into calibration. A drawing
    // needs none here, as its unit was asked for during the load.
    if (plano->dameFormato() == Plano::Formato::bitmap && !dameBdPlanos()->damePlanoReferencia()) {
        estadoPlanos_.iniciarCalibracion(*plano);
        if (soltarCamara_) soltarCamara_();
    }
    seguirEstado();
    redibujar();
}

bool PlanosEditor3D::cargarDibujo(Plano& plano, const std::string& ruta) {
    const float unidad = dialogos_.pedirUnidad();
    LeerDXF lector;
    const std::optional<DibujoDXF> dibujo = lector.leerFichero(ruta, unidad, dialogos_.elegirCapas);
    if (!dibujo) return false;
    plano.ponFormato(Plano::Formato::dxf);
    // The drawing keeps its own coordinates: the plan starts where its extent does.
    plano.ponOrigen(lector.extMin[0], lector.extMin[1]);
    auto actores = std::make_unique<ActoresPlano>(plano, vista_.dameRenderer());
    // On failure the local actors are destroyed on return and the caller discards the plan, so the
    // format and origin already set do not survive.
    if (!actores->cargarDXF(estado_.cotaActual, *dibujo, lector.extMin, lector.extMax, lector.capas)) return false;
    plano.ponFichero(ruta);
    plano.ponUnidad(unidad);
    actores_[&plano] = std::move(actores);
    return true;
}

bool PlanosEditor3D::cargarImagen(Plano& plano, const std::string& ruta) {
    auto actores = std::make_unique<ActoresPlano>(plano, vista_.dameRenderer());
    if (!actores->cargarImagen(ruta, estado_.cotaActual)) return false;
    plano.ponFormato(Plano::Formato::bitmap);
    actores_[&plano] = std::move(actores);
    return true;
}

void PlanosEditor3D::actualizarPlano(Plano& plano) {
    if (ActoresPlano* a = dameActores(plano)) a->actualizar();
    redibujar();
}

void PlanosEditor3D::marcarPuntosReferencia(Plano& plano) {
    estadoPlanos_.marcarPuntos(plano);
    seguirEstado();
}

// Drops the plan's pending picks, actors and current name, but leaves the model record in place.
void PlanosEditor3D::olvidarPlano(Plano& plano) {
    estadoPlanos_.olvidar(plano);
    actores_.erase(&plano);
    if (dameBdPlanos()->damePlanoReferencia() == &plano) planoCargado_ = false;
    if (planoActual_ == plano.dameNombre()) planoActual_.clear();
    seguirEstado();
    redibujar();
}

bool PlanosEditor3D::picar(PuntoPlano p) {
    const bool tomado = estadoPlanos_.picar(p.x, p.y);
    // A pick can advance or finish the sequence, so the flags are refreshed before the next click
    // is dispatched.
    seguirEstado();
    return tomado;
}

void PlanosEditor3D::sincronizar() {
    // A separate copy of the list, so deleting records from the model below does not disturb the
    // loop.
    const std::vector<Plano*> planos = planosDelModelo();
    for (auto i = actores_.begin(); i != actores_.end();) {
        const bool sigue = std::find(planos.begin(), planos.end(), i->first) != planos.end();
        if (sigue) {
            ++i;
            continue;
        }
        estadoPlanos_.olvidarTodo();   // the project changed under the pending picks
        i = actores_.erase(i);
    }
    for (Plano* plano : planos) {
        // Plans that already have actors are kept as they are, so repeated calls load only the new
        // ones.
        if (actores_.count(plano)) continue;
        auto actores = std::make_unique<ActoresPlano>(*plano, vista_.dameRenderer());
        if (!actores->cargarDesdeRegistro(dialogos_.buscarDibujo)) {
            // The reference is cleared before the record is deleted, or the model would keep
            // pointing at it.
            if (dameBdPlanos()->damePlanoReferencia() == plano) dameBdPlanos()->ponPlanoReferencia(nullptr);
            dameBdPlanos()->eliminarHijo(plano);
            continue;
        }
        actores_[plano] = std::move(actores);
        planoCargado_ = true;
    }
    seguirEstado();
    redibujar();
}

void PlanosEditor3D::reiniciar() {
    // Keyed by the records' addresses, which the new project's plans may take again.
    actores_.clear();
    estadoPlanos_.olvidarTodo();
    planoActual_.clear();
    planoCargado_ = false;
    seguirEstado();
    // Empties the snapping strokes directly; unlike `redibujar`, this does not render.
    ponerTrazosPlanos({});
}

ActoresPlano* PlanosEditor3D::dameActores(const Plano& plano) const {
    const auto i = actores_.find(&plano);
    return i == actores_.end() ? nullptr : i->second.get();
}

// The dispatch rows of the plan picks follow what is pending.
void PlanosEditor3D::seguirEstado() {
    // Copies the pending step into the flags and decides nothing itself, so each change to
    // `estadoPlanos_` needs a call here afterwards.
    estado_.calibrandoPlano = estadoPlanos_.calibrando();
    estado_.situandoPlano = estadoPlanos_.marcandoPrimerPunto();
    estado_.segundoPuntoPlano = estadoPlanos_.marcandoSegundoPunto();
}

// Picks snap to the lines of the drawings shown, where they are shown.
void PlanosEditor3D::redibujar() {
    std::vector<TrazoPlano> trazos;
    for (const auto& [plano, actores] : actores_) {
        // A hidden plan keeps its actors but adds no strokes, so picks cannot snap to lines the
        // user does not see.
        if (!plano->esVisible()) continue;
        const std::vector<TrazoPlano> t = actores->dameTrazos();
        trazos.insert(trazos.end(), t.begin(), t.end());
    }
    ponerTrazosPlanos(std::move(trazos));
    // Plans may have appeared or moved outside the old clipping range, which would cut them off in
    // the render.
    vista_.dameRenderer()->ResetCameraClippingRange();
    vista_.dameVentanaRender()->Render();
}
