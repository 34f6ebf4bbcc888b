// The plan editor's mouse tools, its polygon checks and its drawing.
#include <algorithm>
#include <cmath>
#include <memory>

#include "common/CampoNumero.h"
#include "common/Cambios.h"
#include "common/Error.h"
#include "common/PuertoLienzo.h"
#include "editor2d/nucleo/EditorPlano.h"
#include "editor2d/nucleo/SeguimientoContorno.h"
#include "model/SolapeEspacios.h"
#include "model/ContornoPlano.h"
#include "model/Edificio.h"
#include "model/Espacio.h"
#include "model/Planta.h"
#include "model/Poligono.h"
#include "model/Linea.h"
#include "model/Sombra.h"
#include "model/bdLineas.h"
#include "model/bdPoligonos.h"
#include "model/bdSombras.h"
#include "platform/PuertoUI.h"

namespace {

// These colours keep blue in the high byte and red in the low one: 0xFC8C28 reads as red 0x28 =
// 40, green 0x8C = 140, blue 0xFC = 252.
constexpr ColorLienzo kGranate = 0x000080;    // clMaroon
constexpr ColorLienzo kAmarillo = 0x00FFFF;   // clYellow
constexpr ColorLienzo kAzulPlano = 0xFC8C28;   // the 3D view's drawing lines (40, 140, 252)

// An object refers to its polygon by name, so every call searches the polygon database again. The
// pointer still belongs to that database, and a caller that draws or places the polygon tests it
// for null first.
Poligono* poligonoDe(ObjetoBase& o) {
    std::string nombre;
    o.dameTexto("Poligono", nombre);
    return dameBdPoligonos()->buscarPoligono(nombre);
}

// The children of type T in child order, gathered into a separate list; children of other types
// are skipped. The pointers are borrowed from the parent.
template <class T>
std::vector<T*> hijosDe(ObjetoBase& o) {
    std::vector<T*> hijos;
    for (int i = 0; i < o.dameNumeroHijos(); ++i)
        if (auto* h = dynamic_cast<T*>(o.dameHijo(i))) hijos.push_back(h);
    return hijos;
}

// A space's polygon where the space lies on the plan; null without a polygon.
std::unique_ptr<Poligono> poligonoEnPlano(Espacio& espacio) {
    Poligono* p = poligonoDe(espacio);
    // The answer is a separate polygon owned by the caller, in plan metres, so polygons of
    // differently placed spaces can be compared and drawn together.
    return p ? ColocacionEspacio::de(espacio).enPlano(*p) : nullptr;
}

}  // namespace

// Copies the grid into the polygon under edit. The building is marked as changed only when the
// grid accepted the copy.
bool EditorPlano::actualizarPoligono() {
    if (!rejilla.actualizarPoligono(poligonoActual)) return false;
    dameCambios().ponBooleano("Cambios", 1);
    return true;
}

void EditorPlano::rectangulo(int x0, int y0, int x1, int y1) {
    // True when both axes run the same way in pixels: (100,100) to (200,180) is aligned, (200,100)
    // to (100,180) is not. A drag with no width or no height counts as aligned.
    const bool alineado = (x0 >= x1 && y0 >= y1) || (x1 >= x0 && y1 >= y0);
    rejilla.rectangulo(pantalla.pasarAPlano("X", x0), pantalla.pasarAPlano("Y", y0),
                       pantalla.pasarAPlano("X", x1), pantalla.pasarAPlano("Y", y1), alineado);
    // The check reads the polygons, not the grid, so the rectangle has to be copied first. Its
    // answer is not used here: a crossing or an overlap gives its message and the rectangle stays.
    actualizarPoligono();
    comprobarPoligono();
    rejilla.mostrarVertices(poligonoActual);
    actualizarPoligono();
    // A space's new outline: its slabs, and those of the floors around it, follow.
    if (Planta* planta = damePlanta(plantaActual); planta && !espacioActual.empty()) seguirForjados(*planta);
}

void EditorPlano::poliLinea(int x, int y) {
    if (plantaActual.empty()) return;
    double px = pantalla.pasarAPlano("X", x), py = pantalla.pasarAPlano("Y", y);
    // Snapping comes before the crossing test, so the side that is tested is the one that will be
    // stored.
    if (const auto cerca = puntoCercano(px, py)) px = cerca->x, py = cerca->y;
    const std::vector<PuntoPlano> antes = verticesEnPlano();
    std::vector<PuntoContorno> cadena;
    for (const PuntoPlano& v : antes) cadena.push_back({v.x, v.y});
    // A refusal here leaves the grid, the polygon and the selected vertex untouched.
    if (!aceptarVerticeNuevo(cadena, {px, py})) return;
    // A space already ended takes the vertex as an edit of its outline: refused (and undone)
    // when it crosses itself or reaches over another space, as a moved vertex is.
    const bool terminado = !espacioActual.empty() && espacioActual != espacioDibujado_;
    // Both copies must be taken before the vertex enters the grid; they are what devolverPoligono
    // goes back to.
    const RejillaVertices previa = rejilla;
    Poligono previo("");
    if (terminado && poligonoActual) previo.copiar(poligonoActual);
    rejilla.anadirVertice(px, py);
    // Vertices are numbered from 1 here, so the count is the number of the vertex just added; 0
    // means none selected.
    verticeSeleccionado = rejilla.dameNumeroVertices();
    actualizarPoligono();
    if (terminado && poligonoActual) {
        // The cheaper checks run first, and propagation only when they pass. A refusal by either
        // one undoes the new vertex.
        if (!comprobarPoligono() || !propagarEdicion(antes)) devolverPoligono(previa, previo);
        return;
    }
    // A vertex added to the space being drawn: its slabs, and those around, follow.
    if (Planta* planta = damePlanta(plantaActual); planta && !espacioActual.empty()) seguirForjados(*planta);
}

// Takes the nearest vertex at whatever distance, since d2 is not looked at. The vertices, grid and
// polygon saved here serve soltarDesplaza, which compares with them or goes back to them after the
// drag has altered the originals.
void EditorPlano::pulsarDesplaza(int x, int y) {
    double d2 = 0;
    verticeSeleccionado = rejilla.verticeMasCercano(pantalla.pasarAPlano("X", x), pantalla.pasarAPlano("Y", y), d2);
    verticesAntes_ = verticesEnPlano();
    rejillaAntes_ = rejilla;
    poligonoAntes_->copiar(poligonoActual);
}

// Each step moves the vertex in the grid and the polygon only; walls, slabs and overlap checks
// wait for the release.
void EditorPlano::arrastrarDesplaza(int x, int y) {
    if (verticeSeleccionado == 0) return;
    rejilla.moverVertice(verticeSeleccionado, pantalla.pasarAPlano("X", x), pantalla.pasarAPlano("Y", y));
    actualizarPoligono();
}

void EditorPlano::soltarDesplaza(int x, int y) {
    if (verticeSeleccionado == 0) return;
    // The release point is applied as a last drag step, so the vertex ends there even if no move
    // event reported that position.
    arrastrarDesplaza(x, y);
    // Over another space (told): the vertex goes back.
    if (!comprobarPoligono() || !propagarEdicion(verticesAntes_)) devolverPoligono(rejillaAntes_, *poligonoAntes_);
}

bool EditorPlano::borrarEnPunto(int x, int y) {
    double d2 = 0;
    verticeSeleccionado = rejilla.verticeMasCercano(pantalla.pasarAPlano("X", x), pantalla.pasarAPlano("Y", y), d2);
    // d2 is a squared distance, so 2.0 stands for sqrt(2) m. A vertex 1 m and 0.9 m away gives
    // 1.81 and is deleted; one 1.2 m and 0.9 m away gives 2.25 and is left.
    if (verticeSeleccionado == 0 || d2 > 2.0) return false;
    const std::vector<PuntoPlano> antes = verticesEnPlano();
    const RejillaVertices previa = rejilla;
    Poligono previo("");
    previo.copiar(poligonoActual);
    rejilla.borrarVertice(verticeSeleccionado);
    actualizarPoligono();
    if (!propagarEdicion(antes)) devolverPoligono(previa, previo);
    // True tells that a vertex was within reach; it is also the answer when the deletion was
    // undone.
    return true;
}

namespace {

// What the polygon's coordinate setter takes (Poligono::ponCoordenadaTexto); beyond it the
// vertex would be stored at 0.
constexpr double kCoordenadaMaxima = 1000000;

}  // namespace

bool EditorPlano::aceptarRejilla() {
    const std::vector<PuntoPlano> antes = verticesEnPlano();
    const auto [fila, columna] = rejilla.primeraCeldaMala();
    // Row 0 stands for "no bad cell". An empty cell refuses the grid silently, while a text that
    // is no number is shown in message 17.
    if (fila != 0) {
        if (!rejilla.dameCelda(fila, columna).empty()) dameError()->mostrar(17, rejilla.dameCelda(fila, columna));
        return false;
    }
    // Checked before the polygon takes the grid, which would store 0 for a vertex out of range.
    for (int f = 1; f <= rejilla.ultimaFilaLlena(); ++f)
        for (int c = 1; c <= 2; ++c) {
            // Column 0 holds the row's label, which with the axis names the field in the range
            // message; columns 1 and 2 are X and Y.
            const CampoNumero campo(rejilla.dameCelda(f, 0) + (c == 1 ? " X" : " Y"), -kCoordenadaMaxima,
                                    kCoordenadaMaxima);
            double valor = 0;
            std::string mensaje;
            if (campo.comprobar(rejilla.dameCelda(f, c), valor, mensaje)) continue;
            damePuertoUI().mostrar(mensaje, "Error", PuertoUI::Icono::error);
            return false;
        }
    // From here on the polygon has changed. A later false does not undo that; escribirCelda does
    // so for its own calls with devolverPoligono.
    actualizarPoligono();
    // A self-crossing outline would be kept after its warning, and saved.
    if (poligonoActual && poligonoActual->dameNumeroVertices() >= 3 && poligonoActual->tieneErrores()) {
        dameError()->mostrar(18);
        return false;
    }
    return comprobarPoligono() && propagarEdicion(antes);
}

bool EditorPlano::escribirCelda(int fila, int columna, const std::string& texto) {
    // Saved before abrirFilaEntrada, which can already turn the entry row into a vertex row.
    const RejillaVertices previa = rejilla;
    Poligono previo("");
    previo.copiar(poligonoActual);
    rejilla.abrirFilaEntrada(fila);
    rejilla.ponCelda(fila, columna, texto);
    // A new vertex half typed would stand at 0 on its other axis.
    if (fila == rejilla.dameNumeroVertices() && !rejilla.filaLlena(fila)) return false;
    if (aceptarRejilla()) return true;
    // Refused: the grid and the polygon as they were.
    devolverPoligono(previa, previo);
    return true;
}

int EditorPlano::seleccionarCelda(int fila, int columna, std::pair<int, int>& celdaMala) {
    celdaMala = {0, 0};
    // Row 0 is the heading and can never be a vertex.
    if (fila < 1 || fila >= rejilla.dameNumeroFilas()) return 0;
    double valor = 0;
    const std::string& texto = rejilla.dameCelda(fila, columna);
    if (columna >= 1 && !texto.empty() && !rejilla.leerCoordenada(fila, columna, valor)) {
        dameError()->mostrar(17, texto);
        return 0;
    }
    // The last grid row is the entry row, which is not yet a vertex even when it is filled.
    if (rejilla.filaLlena(fila) && fila != rejilla.dameNumeroFilas() - 1) {
        actualizarPoligono();
        celdaMala = rejilla.primeraCeldaMala();
        if (celdaMala.first == 0) return fila;
        const std::string& mala = rejilla.dameCelda(celdaMala.first, celdaMala.second);
        if (!mala.empty()) dameError()->mostrar(17, mala);
        return 0;
    }
    // Reached by the entry row and by rows that still lack a coordinate, so there is no vertex to
    // mark.
    rejilla.abrirFilaEntrada(fila);
    return 0;
}

std::vector<PuntoPlano> EditorPlano::verticesEnPlano() const {
    std::vector<PuntoPlano> v;
    if (!poligonoActual) return v;
    for (int i = 0; i < poligonoActual->dameNumeroVertices(); ++i) {
        double x = 0, y = 0;
        // The polygon keeps the coordinates of its own space, and the grid's placement turns them
        // into plan metres. Index i starts at 0, unlike verticeSeleccionado. Without a polygon the
        // list is empty.
        rejilla.colocacion.aPlano(poligonoActual->dameX(i), poligonoActual->dameY(i), x, y);
        v.push_back({static_cast<float>(x), static_cast<float>(y)});
    }
    return v;
}

bool EditorPlano::propagarEdicion(const std::vector<PuntoPlano>& antes) {
    Planta* planta = damePlanta(plantaActual);
    if (!planta || !poligonoActual) return true;
    // Only the floor's own outline, with no space current, takes this branch. The old vertices are
    // needed to carry the spaces along with the sides that moved.
    if (espacioActual.empty() && poligonoActual == poligonoDe(*planta)) {
        seguirContornoPlanta(*planta, antes);
    } else {
        // The floor's contour, its spaces and their walls, floors and ceilings from the polygons.
        planta->recalcularGeometria();
        // A space's outline moved over another space of its floor: refused, as when drawn.
        if (Espacio* espacio = dameEspacioActual())
            if (const auto solapes = solapesDeEspacio(*espacio); !solapes.empty()) {
                damePuertoUI().mostrar(textoSolapeEspacios(solapes) + " No se acepta.", "Error", PuertoUI::Icono::error);
                return false;
            }
        // Asked before seguirForjados lays the slabs again. The geometry has already been
        // recalculated by now, which is why a caller that gets false must go through
        // devolverPoligono and not just restore the vertices.
        if (forjadosRechazados(*planta)) return false;
    }
    seguirForjados(*planta);
    return true;
}

void EditorPlano::devolverPoligono(const RejillaVertices& rejillaAntes, Poligono& previo) {
    rejilla = rejillaAntes;
    // The old vertices are copied into the existing object, so poligonoActual and the name by
    // which its owner finds it stay valid. The geometry comes last because it is derived from the
    // polygons.
    if (poligonoActual) poligonoActual->copiar(&previo);
    if (Planta* planta = damePlanta(plantaActual)) planta->recalcularGeometria();
}

bool EditorPlano::crearSombra(int x0, int y0, int x1, int y1) {
    const double px = pantalla.pasarAPlano("X", x0), py = pantalla.pasarAPlano("Y", y0);
    const double qx = pantalla.pasarAPlano("X", x1), qy = pantalla.pasarAPlano("Y", y1);
    const double w = std::hypot(qx - px, qy - py);
    // Measured before anything is created, so a plain click leaves no shade behind.
    if (w < 0.01) return false;
    bdSombras* lista = dameBdSombras();
    // The list answers the name it gave the new child, so the object is looked up by that name and
    // cast.
    auto* sombra = dynamic_cast<Sombra*>(lista->buscarPorNombre(lista->crearHijoNombreUnico("Sombra", Sombra::codigo)));
    if (!sombra) return false;
    sombra->ponReal("X", static_cast<float>(px));
    sombra->ponReal("Y", static_cast<float>(py));
    sombra->ponReal("Anchura", static_cast<float>(w));
    sombra->ponReal("Altura", 5.0f);
    sombra->ponReal("Azimuth", static_cast<float>(azimutSombra(px, py, qx, qy)));
    // Must follow the properties above, from which the shade's corners are worked out.
    sombra->calcularCoordenadas();
    dameCambios().ponBooleano("Cambios", 1);
    return true;
}

bool EditorPlano::comprobarPoligono() {
    Planta* planta = damePlanta(plantaActual);
    // Without a current floor the answer is false with no message, and callers treat it as a
    // refusal.
    if (!planta) return false;
    if (poligonoActual && poligonoActual->dameNumeroVertices() >= 3 && poligonoActual->tieneErrores()) {
        dameError()->mostrar(18);
        return false;
    }
    std::vector<std::unique_ptr<Poligono>> espacios;
    for (Espacio* e : hijosDe<Espacio>(*planta))
        if (auto p = poligonoEnPlano(*e)) espacios.push_back(std::move(p));
    for (const auto& p : espacios) {
        if (p->dameNumeroVertices() <= 2) continue;
        // Each pair is tried both ways: a small space inside a large one has its vertices within
        // the other, but the large one's vertices lie outside the small one. A polygon of two
        // vertices or fewer is not tested as the inner one.
        for (const auto& otro : espacios) {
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
    // The loop includes the current floor, whose dashed grey outline is then covered by the blue
    // one that redibujar draws later.
    for (Planta* g : hijosDe<Planta>(*Edificio::dameInstancia("Edificio"))) {
        Poligono* contorno = poligonoDe(*g);
        // The floor below is shown in full, spaces and outline, with solid lines; the others give
        // just a dashed outline.
        if (g->dameNombre() == anterior) {
            for (Espacio* e : hijosDe<Espacio>(*g))
                if (auto p = poligonoEnPlano(*e)) p->dibujar(lienzo, colorGris, ox, oy, t);
            if (contorno) contorno->dibujar(lienzo, colorGris, ox, oy, t);
        } else if (contorno) {
            contorno->dibujarDiscontinuo(lienzo, colorGris, ox, oy, t);
        }
    }
}

void EditorPlano::ponerFondoDXF(std::vector<TrazoPlano> trazos) {
    fondoDXF_ = std::move(trazos);
    // An empty list removes the underlay and leaves the view as it was.
    if (fondoDXF_.empty()) return;
    pantalla.hayPlano = true;
    float x0 = fondoDXF_[0].a.x, x1 = x0, y0 = fondoDXF_[0].a.y, y1 = y0;
    for (const TrazoPlano& t : fondoDXF_)
        for (const PuntoPlano& p : {t.a, t.b}) {
            x0 = std::min(x0, p.x), x1 = std::max(x1, p.x);
            y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
        }
    // The drawing over 80 % of the bitmap's shorter side, its centre at the bitmap's.
    const double lado = std::max(x1 - x0, y1 - y0);
    // One grid cell is 10 pixels wide. A drawing of 40 x 20 m on an 800 x 600 bitmap gives 40 * 10
    // / (0.8 * 600) = 0.833 m per cell, so its 40 m take 480 pixels. A drawing of a single point
    // has no extent and keeps the current cell size.
    if (lado > 0) pantalla.tamanoCuadricula = lado * 10.0 / (0.8 * std::min(pantalla.anchoImagen, pantalla.altoImagen));
    const double t = pantalla.tamanoCuadricula;
    pantalla.origenX = redondearDecena(static_cast<int>(pantalla.anchoImagen / 2 - (x0 + x1) / 2 * 10.0 / t));
    // Y is added where X is subtracted, because pixels count downwards and plan Y upwards. If the
    // drawing above starts at (0, 0), its centre (20, 10) puts the origin near pixel (160, 420).
    pantalla.origenY = redondearDecena(static_cast<int>(pantalla.altoImagen / 2 + (y0 + y1) / 2 * 10.0 / t));
}

void EditorPlano::dibujarFondoDXF(PuertoLienzo& lienzo) const {
    lienzo.ponColorLapiz(kAzulPlano);
    lienzo.ponAnchoLapiz(1);
    lienzo.ponEstiloLapiz(PuertoLienzo::EstiloLapiz::continuo);
    for (const TrazoPlano& t : fondoDXF_) trazo(lienzo, t.a.x, t.a.y, t.b.x, t.b.y);
}

// Later drawing covers earlier drawing, so the order matters: background and underlay first, the
// current floor over the grey ones, and the space under edit last, in red over its own green
// outline.
void EditorPlano::redibujar(PuertoLienzo& lienzo) const {
    pantalla.dibujarFondo(lienzo);
    dibujarFondoDXF(lienzo);
    const int ox = pantalla.origenX, oy = pantalla.origenY;
    const float t = static_cast<float>(pantalla.tamanoCuadricula);
    dibujarSombras(lienzo);
    dibujarLineas(lienzo, 1);
    dibujarLineas(lienzo, 0);
    dibujarOtrasPlantas(lienzo);
    if (Planta* planta = damePlanta(plantaActual)) {
        for (Espacio* e : hijosDe<Espacio>(*planta))
            if (auto p = poligonoEnPlano(*e)) p->dibujar(lienzo, clGreen, ox, oy, t);
        if (Poligono* p = poligonoDe(*planta)) p->dibujar(lienzo, clBlue, ox, oy, t);
    }
    dibujarVentanas(lienzo);
    if (poligonoActual && !espacioActual.empty())
        rejilla.colocacion.enPlano(*poligonoActual)->dibujar(lienzo, clRed, ox, oy, t);
}

// Draws with whatever pen the caller has set.
void EditorPlano::trazo(PuertoLienzo& lienzo, double x0, double y0, double x1, double y1) const {
    lienzo.moverA(pantalla.pasarAPantalla("X", x0), pantalla.pasarAPantalla("Y", y0));
    lienzo.lineaA(pantalla.pasarAPantalla("X", x1), pantalla.pasarAPantalla("Y", y1));
}

// Shades belong to no floor: each shows on every floor as its base, in maroon.
void EditorPlano::dibujarSombras(PuertoLienzo& lienzo) const {
    lienzo.ponColorLapiz(kGranate);
    lienzo.ponAnchoLapiz(3);
    for (Sombra* s : hijosDe<Sombra>(*dameBdSombras())) {
        float x = 0, y = 0, azimut = 0, anchura = 0;
        s->dameReal("X", x);
        s->dameReal("Y", y);
        s->dameReal("Azimuth", azimut);
        s->dameReal("Anchura", anchura);
        const double a = azimut * 3.14159265 / 180.0;
        // Reverses azimutSombra: the base runs along (-cos a, sin a). At 180 degrees a 4 m shade
        // from (2, 3) ends at (6, 3); at 90 degrees it ends at (2, 7).
        trazo(lienzo, x, y, x - std::cos(a) * anchura, y + std::sin(a) * anchura);
    }
    lienzo.ponColorLapiz(clRed);
    lienzo.ponAnchoLapiz(1);
}

// Auxiliary (0) or roof (1) lines of the current floor: dotted, red dots at the ends.
void EditorPlano::dibujarLineas(PuertoLienzo& lienzo, int tipo) const {
    for (Linea* l : hijosDe<Linea>(*dameBdLineas())) {
        // Lines name their floor by text. Type 2, the window lines, is left to dibujarVentanas.
        if (l->dameTipoLinea() != tipo || l->propietarioPlanta != plantaActual) continue;
        const Point3 &s = l->dameInicio(), &e = l->dameFin();
        lienzo.ponEstiloLapiz(PuertoLienzo::EstiloLapiz::continuo);
        lienzo.ponColorLapiz(clRed);
        lienzo.ponAnchoLapiz(8);
        // A stroke from a point to itself with the 8-pixel pen makes the end dot.
        trazo(lienzo, s.x, s.y, s.x, s.y);
        lienzo.ponEstiloLapiz(PuertoLienzo::EstiloLapiz::discontinuo);
        lienzo.ponAnchoLapiz(1);
        lienzo.ponColorLapiz(tipo == 0 ? clBlue : clRed);
        trazo(lienzo, s.x, s.y, e.x, e.y);
        // Back to a solid pen before the second dot, which would otherwise be drawn with the
        // dashed style.
        lienzo.ponEstiloLapiz(PuertoLienzo::EstiloLapiz::continuo);
        lienzo.ponColorLapiz(clRed);
        lienzo.ponAnchoLapiz(8);
        trazo(lienzo, e.x, e.y, e.x, e.y);
    }
    // Leaves a thin, solid red pen, so the wide pen of the dots does not carry over into what is
    // drawn next.
    lienzo.ponEstiloLapiz(PuertoLienzo::EstiloLapiz::continuo);
    lienzo.ponColorLapiz(clRed);
    lienzo.ponAnchoLapiz(1);
}

// The plan lines of the windows of the current floor, in yellow.
void EditorPlano::dibujarVentanas(PuertoLienzo& lienzo) const {
    lienzo.ponEstiloLapiz(PuertoLienzo::EstiloLapiz::continuo);
    lienzo.ponColorLapiz(kAmarillo);
    lienzo.ponAnchoLapiz(3);
    for (Linea* l : hijosDe<Linea>(*dameBdLineas())) {
        if (l->dameTipoLinea() != 2 || l->propietarioPlanta != plantaActual) continue;
        trazo(lienzo, l->dameInicio().x, l->dameInicio().y, l->dameFin().x, l->dameFin().y);
    }
    lienzo.ponColorLapiz(clRed);
    lienzo.ponAnchoLapiz(1);
}
