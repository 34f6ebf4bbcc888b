// The plan editor's mouse tools, its polygon checks and its drawing.
#include <cmath>

#include "common/Cambios.h"
#include "common/Error.h"
#include "common/PuertoLienzo.h"
#include "editor2d/nucleo/EditorPlano.h"
#include "model/Edificio.h"
#include "model/Espacio.h"
#include "model/Planta.h"
#include "model/Poligono.h"
#include "model/Sombra.h"
#include "model/bdPoligonos.h"
#include "model/bdSombras.h"

namespace {

Poligono* poligonoDe(ObjetoBase& o) {
    std::string nombre;
    o.dameTexto("Poligono", nombre);
    return dameBdPoligonos()->buscarPoligono(nombre);
}

template <class T>
std::vector<T*> hijosDe(ObjetoBase& o) {
    std::vector<T*> hijos;
    for (int i = 0; i < o.dameNumeroHijos(); ++i)
        if (auto* h = dynamic_cast<T*>(o.dameHijo(i))) hijos.push_back(h);
    return hijos;
}

}  // namespace

bool EditorPlano::actualizarPoligono() {
    if (!rejilla.actualizarPoligono(poligonoActual)) return false;
    dameCambios().ponBooleano("Cambios", 1);
    return true;
}

void EditorPlano::rectangulo(int x0, int y0, int x1, int y1) {
    const bool alineado = (x0 >= x1 && y0 >= y1) || (x1 >= x0 && y1 >= y0);
    rejilla.rectangulo(pantalla.pasarAPlano("X", x0), pantalla.pasarAPlano("Y", y0),
                       pantalla.pasarAPlano("X", x1), pantalla.pasarAPlano("Y", y1), alineado);
    actualizarPoligono();
    comprobarPoligono();
    rejilla.mostrarVertices(poligonoActual);
    actualizarPoligono();
}

void EditorPlano::poliLinea(int x, int y) {
    if (plantaActual.empty()) return;
    rejilla.anadirVertice(pantalla.pasarAPlano("X", x), pantalla.pasarAPlano("Y", y));
    verticeSeleccionado = rejilla.dameNumeroVertices();
    actualizarPoligono();
}

void EditorPlano::pulsarDesplaza(int x, int y) {
    double d2 = 0;
    verticeSeleccionado = rejilla.verticeMasCercano(pantalla.pasarAPlano("X", x), pantalla.pasarAPlano("Y", y), d2);
}

void EditorPlano::arrastrarDesplaza(int x, int y) {
    if (verticeSeleccionado == 0) return;
    rejilla.moverVertice(verticeSeleccionado, pantalla.pasarAPlano("X", x), pantalla.pasarAPlano("Y", y));
    actualizarPoligono();
}

void EditorPlano::soltarDesplaza(int x, int y) {
    if (verticeSeleccionado == 0) return;
    arrastrarDesplaza(x, y);
    if (!comprobarPoligono()) {
        rejilla.mostrarVertices(poligonoActual);
        actualizarPoligono();
    }
}

bool EditorPlano::borrarEnPunto(int x, int y) {
    double d2 = 0;
    verticeSeleccionado = rejilla.verticeMasCercano(pantalla.pasarAPlano("X", x), pantalla.pasarAPlano("Y", y), d2);
    if (verticeSeleccionado == 0 || d2 > 2.0) return false;
    rejilla.borrarVertice(verticeSeleccionado);
    actualizarPoligono();
    return true;
}

void EditorPlano::aceptarRejilla() {
    actualizarPoligono();
    const auto [fila, columna] = rejilla.primeraCeldaMala();
    if (fila != 0) {
        if (!rejilla.dameCelda(fila, columna).empty()) dameError()->mostrar(17, rejilla.dameCelda(fila, columna));
        return;
    }
    comprobarPoligono();
}

bool EditorPlano::crearSombra(int x0, int y0, int x1, int y1) {
    const double px = pantalla.pasarAPlano("X", x0), py = pantalla.pasarAPlano("Y", y0);
    const double qx = pantalla.pasarAPlano("X", x1), qy = pantalla.pasarAPlano("Y", y1);
    const double w = std::hypot(qx - px, qy - py);
    if (w < 0.01) return false;
    bdSombras* lista = dameBdSombras();
    auto* sombra = dynamic_cast<Sombra*>(lista->buscarPorNombre(lista->crearHijoNombreUnico("Sombra", Sombra::codigo)));
    if (!sombra) return false;
    sombra->ponReal("X", static_cast<float>(px));
    sombra->ponReal("Y", static_cast<float>(py));
    sombra->ponReal("Anchura", static_cast<float>(w));
    sombra->ponReal("Altura", 5.0f);
    sombra->ponReal("Azimuth", static_cast<float>(azimutSombra(px, py, qx, qy)));
    sombra->calcularCoordenadas();
    dameCambios().ponBooleano("Cambios", 1);
    return true;
}

bool EditorPlano::comprobarPoligono() {
    Planta* planta = damePlanta(plantaActual);
    if (!planta) return false;
    if (poligonoActual && poligonoActual->dameNumeroVertices() >= 3 && poligonoActual->tieneErrores()) {
        dameError()->mostrar(18);
        return false;
    }
    std::vector<Poligono*> espacios;
    for (Espacio* e : hijosDe<Espacio>(*planta))
        if (Poligono* p = poligonoDe(*e)) espacios.push_back(p);
    for (Poligono* p : espacios) {
        if (p->dameNumeroVertices() <= 2) continue;
        for (Poligono* otro : espacios) {
            if (otro == p) continue;
            for (int i = 0; i < p->dameNumeroVertices(); ++i)
                if (otro->contienePunto(p->dameX(i), p->dameY(i), true)) {
                    dameError()->mostrar(19);
                    return false;
                }
        }
    }
    return true;
}

void EditorPlano::dibujarOtrasPlantas(PuertoLienzo& lienzo) const {
    Planta* actual = damePlanta(plantaActual);
    if (!actual) return;
    std::string anterior;
    actual->dameTexto("PlantaAnterior", anterior);
    const int ox = pantalla.origenX, oy = pantalla.origenY;
    const float t = static_cast<float>(pantalla.tamanoCuadricula);
    for (Planta* g : hijosDe<Planta>(*Edificio::dameInstancia("Edificio"))) {
        Poligono* contorno = poligonoDe(*g);
        if (g->dameNombre() == anterior) {
            for (Espacio* e : hijosDe<Espacio>(*g))
                if (Poligono* p = poligonoDe(*e)) p->dibujar(lienzo, colorGris, ox, oy, t);
            if (contorno) contorno->dibujar(lienzo, colorGris, ox, oy, t);
        } else if (contorno) {
            contorno->dibujarDiscontinuo(lienzo, colorGris, ox, oy, t);
        }
    }
}

void EditorPlano::redibujar(PuertoLienzo& lienzo) const {
    pantalla.dibujarFondo(lienzo);
    const int ox = pantalla.origenX, oy = pantalla.origenY;
    const float t = static_cast<float>(pantalla.tamanoCuadricula);
    lienzo.ponColorLapiz(clRed);
    lienzo.ponAnchoLapiz(1);
    for (Sombra* s : hijosDe<Sombra>(*dameBdSombras())) {
        const Coordenadas& c = s->dameEsquinas();
        if (c.dameNumeroPuntos() < 2) continue;
        lienzo.moverA(pantalla.pasarAPantalla("X", c.dameX(0)), pantalla.pasarAPantalla("Y", c.dameY(0)));
        lienzo.lineaA(pantalla.pasarAPantalla("X", c.dameX(1)), pantalla.pasarAPantalla("Y", c.dameY(1)));
    }
    dibujarOtrasPlantas(lienzo);
    if (Planta* planta = damePlanta(plantaActual)) {
        for (Espacio* e : hijosDe<Espacio>(*planta))
            if (Poligono* p = poligonoDe(*e)) p->dibujar(lienzo, clGreen, ox, oy, t);
        if (Poligono* p = poligonoDe(*planta)) p->dibujar(lienzo, clBlue, ox, oy, t);
    }
    if (poligonoActual && !espacioActual.empty()) poligonoActual->dibujar(lienzo, clRed, ox, oy, t);
}
