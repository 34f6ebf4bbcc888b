// The plan editor's window tool: a window dragged along a side of the current space.
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "climate/Defectos.h"
#include "common/Cambios.h"
#include "editor2d/nucleo/EditorPlano.h"
#include "model/ContornoPlano.h"
#include "model/Espacio.h"
#include "model/Linea.h"
#include "model/Muro.h"
#include "model/UtilSuperficies.h"
#include "model/Poligono.h"
#include "model/Ventana.h"
#include "model/bdLineas.h"
#include "platform/PuertoUIInstalado.h"

namespace {

// One decimal is what a window's measures keep: 1.26 becomes "1.3". The buffer holds even the
// largest float, which takes about 40 characters.
std::string textoDecimal(float valor) {
    char texto[64];
    std::snprintf(texto, sizeof texto, "%.1f", valor);
    return texto;
}

// Takes the pointer by reference so that the caller's variable is nulled along with the removal. A
// null line is accepted, so it can be called whether or not a drag is pending.
void quitarLinea(Linea*& linea) {
    if (linea) dameBdLineas()->eliminarHijo(linea);
    linea = nullptr;
}

}  // namespace

// Starts a window drag, first dropping whatever an earlier press left behind. False means no wall
// can take the window, yet the auxiliary line may exist even then: soltarVentana uses it to know
// that a side was pressed and that the reason should be shown.
bool EditorPlano::pulsarVentana(int x, int y) {
    muroVentana_ = nullptr;
    sinVentana_.clear();
    quitarLinea(lineaVentana_);
    Espacio* espacio = dameEspacioActual();
    if (!espacio || !poligonoActual) return false;
    xPlano_ = pantalla.pasarAPlano("X", x);
    yPlano_ = pantalla.pasarAPlano("Y", y);
    const float px = static_cast<float>(xPlano_), py = static_cast<float>(yPlano_);
    double xPropio = 0, yPropio = 0;
    // The side is looked up in the grid's own coordinates, while the stored press point and the
    // auxiliary line stay in plan coordinates.
    rejilla.colocacion.aPropio(xPlano_, yPlano_, xPropio, yPropio);
    // Leaving here creates no line, so the release that follows ends quietly.
    if (poligonoActual->seleccionarLadoCercano(static_cast<float>(xPropio), static_cast<float>(yPropio)) != 3)
        return false;
    int lado = 0;
    poligonoActual->dameEntero("Contorno", lado);
    // The side found is copied to the space before the space is asked for the wall on it.
    espacio->ponEntero("Contorno", lado);
    // The element already on the side stays as it is (a partition keeps its construction,
    // neighbour and openings); only an exterior wall takes the window, and one is made
    // when the side has no element at all.
    ObjetoBase* muro = espacio->dameMuroLado();
    if (!muro) muro = espacio->crearSuperficie("Pared", 0);
    if (!muro) muro = espacio->crearSuperficie("ParedExterior", 3);
    // A side split at the ground (a basement's) takes windows on its exterior part.
    muro = UtilSuperficies::parteExterior(*espacio, muro);
    // The reason is only stored here; the user sees it on release.
    if (muro && muro->dameTipo() != 3) sinVentana_ = muroSinExterior(*muro);
    if (muro && muro->dameTipo() == 3) {
        // The release measures from the wall's first point and rejects a wall without points, so
        // its coordinates are computed now.
        if (auto* m = dynamic_cast<Muro*>(muro)) m->calcularCoordenadas();
        muroVentana_ = muro;
    }
    bdLineas* lineas = dameBdLineas();
    lineaVentana_ = dynamic_cast<Linea*>(lineas->buscarPorNombre(lineas->crearHijoNombreUnico("Linea", Linea::codigo)));
    if (lineaVentana_) {
        lineaVentana_->propietarioPlanta = plantaActual;
        lineaVentana_->propietarioEspacio = espacioActual;
        lineaVentana_->ponReal("X0", px);
        lineaVentana_->ponReal("Y0", py);
        lineaVentana_->ponReal("Z0", 0.0f);
        lineaVentana_->ponEntero("Tipo", 2);
    }
    return muroVentana_ != nullptr;
}

void EditorPlano::ponerDefectosVentana(ObjetoBase& ventana) const {
    Defectos* d = Defectos::dameInstancia();
    std::string tipo;
    d->dameTexto("VTipo", tipo);
    ventana.ponTexto("Hueco", tipo);
    auto copiar = [&](const char* opcion, const char* propiedad) {
        float v = 0;
        d->dameReal(opcion, v);
        // Defaults go through the same one-decimal text as the dragged measures, so 0.25 is not
        // kept with both decimals.
        ventana.ponTexto(propiedad, textoDecimal(v));
    };
    copiar("VY", "Y");
    copiar("VAltura", "Altura");
    copiar("VRetranqueo", "Retranqueo");
    float lado = 0;
    struct Grupo { const char* llave; std::vector<std::pair<const char*, const char*>> campos; };
    const Grupo grupos[] = {
        {"VlongLD", {{"VlongLA", "longLA"}, {"VlongLB", "longLB"}, {"VlongLD", "longLD"}, {"VlongLH", "longLH"}}},
        {"VlongRD", {{"VlongRA", "longRA"}, {"VlongRB", "longRB"}, {"VlongRD", "longRD"}, {"VlongRH", "longRH"}}},
        {"VlongOD",
         {{"VlongOA", "longOA"}, {"VlongOB", "longOB"}, {"VlongOD", "longOD"}, {"VlongOW", "longOW"}, {"Vangulo", "Angulo"}}},
    };
    for (const Grupo& g : grupos) {
        d->dameReal(g.llave, lado);
        // A group is copied whole or not at all, depending on its key measure: with "VlongOD" at
        // 0, "Angulo" and the other four "longO" properties are not written.
        if (lado != 0)
            for (auto [opcion, propiedad] : g.campos) copiar(opcion, propiedad);
    }
}

bool EditorPlano::soltarVentana(int x, int y) {
    if (espacioActual.empty()) {
        quitarLinea(lineaVentana_);
        damePuertoUI().mostrar("Seleccione un espacio antes de situar la ventana", "Error", PuertoUI::Icono::error);
        return false;
    }
    if (!lineaVentana_) return false;   // the press found no side: nothing to place
    const double qx = pantalla.pasarAPlano("X", x), qy = pantalla.pasarAPlano("Y", y);
    const double anchura = std::hypot(qx - xPlano_, qy - yPlano_);
    // A drag shorter than the 0.1 step of the stored texts is treated as a click and dropped
    // without a message.
    if (anchura < 0.1) {
        quitarLinea(lineaVentana_);
        return false;
    }
    // The cast of a null wall is null too, so the test below covers both a press that found no
    // suitable wall and an element that is not a Muro.
    auto* muro = dynamic_cast<Muro*>(muroVentana_);
    if (!muro || muro->dameCoordenadas().dameNumeroPuntos() == 0) {
        damePuertoUI().mostrar(sinVentana_.empty() ? std::string("Imposible situar la ventana.\n") : sinVentana_, "Error",
                               PuertoUI::Icono::error);
        quitarLinea(lineaVentana_);
        return false;
    }
    const float xw = muro->dameCoordenadas().dameX(0), yw = muro->dameCoordenadas().dameY(0);
    // The nearer end of the drag sets the position, so the direction does not matter: with the
    // wall starting at (0, 0), dragging from (3, 0) to (1, 0) gives position 1 and width 2.
    const double posicion = std::min(std::hypot(xPlano_ - xw, yPlano_ - yw), std::hypot(qx - xw, qy - yw));
    // Checked as it will be kept: it fits the wall, and a window dragged over another would
    // be stacked on it.
    const auto guardada = [](double valor) { return std::strtof(textoDecimal(static_cast<float>(valor)).c_str(), nullptr); };
    float yHueco = 0, altura = 0;
    Defectos::dameInstancia()->dameReal("VY", yHueco);
    Defectos::dameInstancia()->dameReal("VAltura", altura);
    // This comes before crearVentana, so a refusal leaves the wall without a half-made window and
    // only the auxiliary line has to go.
    if (!comprobarHuecoEnMuro(*muro, guardada(posicion), guardada(yHueco), guardada(anchura), guardada(altura))) {
        quitarLinea(lineaVentana_);
        return false;
    }
    const std::string nombre = muro->crearVentana(muro->dameNombre() + "_V", 0, 4);
    if (auto* ventana = dynamic_cast<Ventana*>(muro->buscarPorNombre(nombre))) {
        // The defaults go first; the dragged position and width follow, and the coordinates are
        // computed last, from the complete set.
        ponerDefectosVentana(*ventana);
        ventana->ponTexto("X", textoDecimal(static_cast<float>(posicion)));
        ventana->ponTexto("Anchura", textoDecimal(static_cast<float>(anchura)));
        ventana->ponLineaAuxiliar(lineaVentana_);
        ventana->calcularCoordenadas();
    }
    lineaVentana_->ponReal("X1", static_cast<float>(qx));
    lineaVentana_->ponReal("Y1", static_cast<float>(qy));
    lineaVentana_->ponReal("Z1", 0.0f);
    lineaVentana_->terminarConstruccion();
    // The line now belongs with the placed window. The pointer is dropped without removing the
    // line, because the next press would otherwise delete it through quitarLinea.
    lineaVentana_ = nullptr;
    dameCambios().ponBooleano("Cambios", 1);
    return true;
}
