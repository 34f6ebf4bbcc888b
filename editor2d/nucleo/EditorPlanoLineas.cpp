// The plan editor's auxiliary and roof lines, their snapping, the ruler and the
// calibration of an underlay.
#include <cmath>
#include <cstdio>

#include "common/Cambios.h"
#include "editor2d/nucleo/DialogosMedidas.h"
#include "editor2d/nucleo/EditorPlano.h"
#include "model/Linea.h"
#include "model/Planta.h"
#include "model/Poligono.h"
#include "model/bdLineas.h"
#include "model/bdPoligonos.h"
#include "platform/PuertoUIInstalado.h"

namespace {

// The pointers are borrowed from the list. Children that are not a Linea are skipped, so callers
// need no null check.
std::vector<Linea*> lineasDe(bdLineas& lista) {
    std::vector<Linea*> lineas;
    for (int i = 0; i < lista.dameNumeroHijos(); ++i)
        if (auto* l = dynamic_cast<Linea*>(lista.dameHijo(i))) lineas.push_back(l);
    return lineas;
}

Point3 vertice(const Poligono& p, int i) { return Point3(p.dameX(i), p.dameY(i), 0); }

// One free end of `linea` onto the outline's edge it lies on, else onto the first other
// line (of the same type when `mismoTipo`) it lies near. False when the end lies on an
// edge the outline cannot name, which ends the whole snapping.
bool ajustarExtremo(Linea& linea, const Poligono& contorno, bool inicio, bool mismoTipo) {
    Point3& extremo = inicio ? linea.dameInicio() : linea.dameFin();
    int& estado = inicio ? linea.estadoInicio : linea.estadoFin;
    // A state other than 0 means the end is already placed: 1 when the press or release took a
    // nearby point, 2 when it was cut here. It returns true so that the other end still gets its
    // turn.
    if (estado != 0) return true;
    Point3 corte;
    int arista = -1;
    if (contorno.clasificarPunto(extremo.x, extremo.y, arista) == 3) {
        if (arista < 0) return false;
        // The last edge closes the outline: with 4 vertices, edge 3 runs from vertex 3 back to
        // vertex 0.
        const int siguiente = arista + 1 < contorno.dameNumeroVertices() ? arista + 1 : 0;
        // The end moves to where the line crosses the edge, in x and y only; its z is kept.
        // Without a crossing it stays put with state 0, and the other lines are not tried.
        if (linea.calcularInterseccion(vertice(contorno, arista), vertice(contorno, siguiente), corte)) {
            extremo.x = corte.x, extremo.y = corte.y;
            estado = 2;
        }
        return true;
    }
    for (Linea* otra : lineasDe(*dameBdLineas())) {
        // The line being adjusted is itself in the list, so it has to be passed over.
        if (otra == &linea || (mismoTipo && otra->dameTipoLinea() != linea.dameTipoLinea())) continue;
        if (!otra->puntoCercano(Point3(extremo.x, extremo.y, extremo.z))) continue;
        if (linea.calcularInterseccion(otra->dameInicio(), otra->dameFin(), corte)) {
            extremo.x = corte.x, extremo.y = corte.y;
            estado = 2;
        }
        // Only the first line found near the end is used, even when it gives no crossing.
        break;
    }
    return true;
}

}  // namespace

// Outline vertices take precedence over line ends, so a line end is considered only when no vertex
// is near. The point is returned by value; changing it moves neither the outline nor the line.
std::optional<Point3> EditorPlano::puntoCercano(double x, double y) const {
    Planta* planta = damePlanta(plantaActual);
    if (!planta) return std::nullopt;
    const float fx = static_cast<float>(x), fy = static_cast<float>(y);
    if (Poligono* contorno = dameBdPoligonos()->buscarPoligono(planta->damePoligono())) {
        const int i = contorno->buscarVerticeCercano(fx, fy);
        if (i >= 0) return vertice(*contorno, i);
    }
    for (Linea* l : lineasDe(*dameBdLineas()))
        if (Point3* p = l->buscarExtremo(fx, fy)) return *p;
    return std::nullopt;
}

void EditorPlano::ajustarExtremosLinea(Linea& linea) const {
    Planta* planta = damePlanta(plantaActual);
    Poligono* contorno = planta ? dameBdPoligonos()->buscarPoligono(planta->damePoligono()) : nullptr;
    if (!contorno || contorno->dameNumeroVertices() < 3) return;
    // The start is tried only against lines of the same type, the end against lines of whatever
    // type. A false result for the start leaves the end untouched.
    if (!ajustarExtremo(linea, *contorno, true, true)) return;
    ajustarExtremo(linea, *contorno, false, false);
}

bool EditorPlano::pulsarLinea(int x, int y, int tipo) {
    // Cleared before the checks, so that after a failed press soltarLinea finds nothing to finish.
    lineaNueva_ = nullptr;
    if (plantaActual.empty()) return false;
    bdLineas* lista = dameBdLineas();
    auto* linea = dynamic_cast<Linea*>(lista->buscarPorNombre(lista->crearHijoNombreUnico("Linea", Linea::codigo)));
    if (!linea) return false;
    linea->propietarioPlanta = plantaActual;
    Point3 inicio(static_cast<float>(pantalla.pasarAPlano("X", x)), static_cast<float>(pantalla.pasarAPlano("Y", y)), 0);
    if (auto cerca = puntoCercano(inicio.x, inicio.y)) {
        inicio = *cerca;
        // State 1 keeps ajustarExtremo from moving this end off the point it has just taken.
        linea->estadoInicio = 1;
    }
    linea->ponReal("X0", inicio.x);
    linea->ponReal("Y0", inicio.y);
    linea->ponReal("Z0", inicio.z);
    linea->ponEntero("Tipo", tipo);
    lineaNueva_ = linea;
    return true;
}

Linea* EditorPlano::soltarLinea(int x, int y, const DialogoCotas& cotas) {
    Linea* linea = lineaNueva_;
    // The pending line is let go at once, so a second release without a new press returns null.
    lineaNueva_ = nullptr;
    if (!linea) return nullptr;
    Point3 fin(static_cast<float>(pantalla.pasarAPlano("X", x)), static_cast<float>(pantalla.pasarAPlano("Y", y)), 0);
    if (auto cerca = puntoCercano(fin.x, fin.y)) {
        fin = *cerca;
        linea->estadoFin = 1;
    }
    linea->ponReal("X1", fin.x);
    linea->ponReal("Y1", fin.y);
    linea->ponReal("Z1", fin.z);
    linea->terminarConstruccion();
    // Both ends must be stored by now, since the adjustment intersects the whole line with edges
    // and other lines. It also comes before the split below, which then works on the final ends.
    ajustarExtremosLinea(*linea);
    // Type 1 passes the heights of both ends to the dialog, if there is one; type 0 is split where
    // it crosses others. Other types need neither step.
    if (linea->dameTipoLinea() == 1 && cotas) cotas(linea->dameInicio().z, linea->dameFin().z);
    else if (linea->dameTipoLinea() == 0) linea->partirPorIntersecciones();
    dameCambios().ponBooleano("Cambios", 1);
    return linea;
}

double EditorPlano::medirDistancia(int x0, int y0, int x1, int y1) const {
    const float d = static_cast<float>(std::hypot(double(x1) - x0, double(y1) - y0));
    // A grid cell spans 10 * zoom pixels. With zoom 2 and a cell of 0.5, 200 pixels give 200 * 0.5
    // / 20 = 5.
    return d * pantalla.tamanoCuadricula / (pantalla.zoom * 10.0);
}

void EditorPlano::mostrarDistancia(int x0, int y0, int x1, int y1) const {
    char texto[128];
    std::snprintf(texto, sizeof texto, "La distancia entre los dos puntos vale: %.2f m.\n",
                  medirDistancia(x0, y0, x1, y1));
    damePuertoUI().mostrar(texto, "Informaci\xF3n", PuertoUI::Icono::informacion);
}

void EditorPlano::iniciarCalibracion() {
    damePuertoUI().mostrar(
        "Marque, manteniendo pulsado el bot\xF3n izquierdo del rat\xF3n, dos puntos, e indique la distancia real "
        "entre ellos.\n",
        "Informaci\xF3n", PuertoUI::Icono::informacion);
    calibrando = true;
}

bool EditorPlano::soltarCalibracion(int x0, int y0, int x1, int y1, const DialogoCalibrar& dialogo) {
    calibrando = false;
    const double medida = std::hypot(double(x1) - x0, double(y1) - y0) / pantalla.zoom;
    // The drag is measured with the zoom taken out: 15 pixels at zoom 2 are 7.5, too short, so the
    // instructions are shown again and calibration mode is switched back on.
    if (medida < 10) {
        iniciarCalibracion();
        return false;
    }
    // A missing dialog counts as a cancelled one: the grid size stays as it was and calibration
    // mode stays off.
    const std::optional<double> resultado = dialogo ? dialogo(medida) : std::nullopt;
    if (!resultado) return false;
    fijarTamanoCuadricula(tamanoCuadriculaCalibrado(*resultado));
    return true;
}
