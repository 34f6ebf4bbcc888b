/*
 * Reads and writes a surface outlined by free 3D vertices, and splits it into triangles. The split
 * projects the vertices onto a plane, gives the 2D points to the triangulator and uses the indices
 * it returns to pick the original 3D vertices, so no corner moves. The element keeps the first
 * triangle and its space creates siblings for the others. Two flags tell whether the local polygon
 * and the orientation stand (1) or are derived again (0): reading sets them, a split clears them.
 */
#include "MuroCubierta.h"

#include <cmath>

#include "EdificioEnvolvente.h"
#include "Poligono.h"
#include "bdPoligonos.h"
#include "climate/Defectos.h"
#include "common/LeerBDL.h"
#include "common/PLinea.h"
#include "common/PoliArea.h"
#include "common/Triangulacion.h"
#include "common/Version.h"
#include "platform/LineaTexto.h"
#include "platform/NumeroC.h"
#include "platform/PuertoUI.h"

namespace {
// A vector shorter than 1e-10 is divided by 1, so a zero vector comes back as zero and not as a
// division by zero.
Vector3 unitario(const Vector3& v) {
    double m = v.modulo();
    if (m < 1e-10) m = 1;
    return Vector3(float(v.x / m), float(v.y / m), float(v.z / m));
}
}  // namespace

MuroCubierta::MuroCubierta(const std::string& nombre) : Muro(nombre) { tipo = codigo; }

void MuroCubierta::dameTexto(const std::string& p, std::string& v) {
    if (p == "Nombre") v = nombre;
    else Muro::dameTexto(p, v);
}

void MuroCubierta::dameLista(const std::string& p, ListaTextos& lista) {
    if (p == "Ventanas") listarNombres(lista);
}

void MuroCubierta::ponTexto(const std::string& p, const std::string& v) { Muro::ponTexto(p, v); }

void MuroCubierta::leer(LeerBDL* lector) {
    leerCuerpoComun(lector, true);
    // The record's placement holds: the free vertices are not derived again.
    poligonoLocalCalculado = 1;
    orientacionCalculada = 1;
}

void MuroCubierta::escribirComoCubierta(FILE* f) {
    escribirLinea(f, {"            \"", nombre.c_str(), "\" = ROOF"});
    Muro::escribir(f);
}

void MuroCubierta::escribir(FILE* f) {
    escribirLinea(f, {"            \"", nombre.c_str(), "\" = EXTERIOR-WALL"});
    // The absorptance written is the constant 0.6, not a value taken from the element.
    escribirLinea(f, {"                  ABSORPTANCE   = ", NumeroC::g(0.6).vista()});
    Muro::escribir(f);
}

void MuroCubierta::escribirVastronEdificio(FILE* f) {
    escribirLinea(f, {"            \"", nombre.c_str(), "\" = EXTERIOR-WALL"});
    escribirCuerpoVastron(f);
}

bool MuroCubierta::seCortaAlTerminar() const {
    const std::size_t n = vertices3D.size();
    // Three vertices are a triangle already, and above the maximum triangular() refuses, so
    // neither counts as an outline to cut.
    return Defectos::dameInstancia()->Triangular && n > 3 && n <= std::size_t(Triangulacion::maximoVertices);
}

// The order of the two calls matters: a failed triangular() leaves the vertices alone, so
// seCortaAlTerminar() still counts the whole outline. A triangle gives false || !false, true; a
// five-sided outline that the triangulator refuses gives false || !true, false.
bool MuroCubierta::cortarAlTerminar() {
    if (!Defectos::dameInstancia()->Triangular) return true;
    // Asked with any number of vertices, so that one beyond the triangulator's is told.
    return triangular() || !seCortaAlTerminar();
}

bool MuroCubierta::triangular() {
    const int n = static_cast<int>(vertices3D.size());
    if (n < 3 || n > Triangulacion::maximoVertices) {
        damePuertoUI().mostrar("No se puede triangular un elemento de " + std::to_string(n) +
                                   " v\xE9rtices (de 3 a " +
                                   std::to_string(Triangulacion::maximoVertices) + ").",
                               "Informaci\xF3n", PuertoUI::Icono::informacion);
        return false;
    }
    // Nothing to split, and unlike the other refusals this one shows no message.
    if (n == 3) return false;
    const auto& P = vertices3D;
    Vector3 u = unitario(Vector3(P[1][0] - P[0][0], P[1][1] - P[0][1], P[1][2] - P[0][2]));
    PLinea contorno(n);
    for (int i = 0; i < n; ++i) contorno.ponPunto(i, P[i][0], P[i][1], P[i][2]);
    PoliArea area(1);
    area.ponContorno(0, &contorno);
    area.calcularPlanoRobusto();
    std::unique_ptr<Vector3> nn = area.dameNormal();
    // Without a normal the vertical stands in, and the outline is projected as seen from above.
    const Vector3 N = unitario(nn ? *nn : Vector3(0, 0, 1));
    // For a normal off the vertical, u is the horizontal direction square to it: N = (0, -1, 0)
    // gives u = (1, 0, 0) and v = (0, 0, 1). With a vertical normal that formula would give zero,
    // so the first edge's direction stays.
    if (std::fabs(N.z) != 1.0f) u = unitario(Vector3(-N.y, N.x, 0));
    const Vector3 v = N.productoVectorial(u);
    std::vector<Triangulacion::Punto> plano;
    for (int i = 0; i < n; ++i) {
        // Measured from the first vertex, which falls at (0, 0). Whatever lies off the plane is
        // dropped, which is how a non-planar outline becomes 2D.
        const Vector3 d(P[i][0] - P[0][0], P[i][1] - P[0][1], P[i][2] - P[0][2]);
        plano.push_back({float(u.productoEscalar(d)), float(v.productoEscalar(d))});
    }
    Triangulacion t;
    std::vector<Triangulacion::Triangulo> triangulos;
    // Only the triangles the triangulator returns are used; a failed cut changes nothing.
    if (t.cargarVertices(plano) != n || !t.triangular(triangulos) || triangulos.empty()) {
        damePuertoUI().mostrar("No se puede triangular el elemento " + nombre + ".",
                               "Informaci\xF3n", PuertoUI::Icono::informacion);
        return false;
    }
    // A copy, because vertices3D is cut to the first triangle below while the later triangles
    // still need the whole outline.
    const std::vector<std::array<float, 3>> originales = vertices3D;
    auto tresVertices = [&](const Triangulacion::Triangulo& tr) {
        return std::vector<std::array<float, 3>>{originales[tr[0]], originales[tr[1]], originales[tr[2]]};
    };
    vertices3D = tresVertices(triangulos[0]);
    // Otherwise the element would keep the whole outline's polygon over its new triangles.
    liberarGeometria();
    Contenedor* espacio = dynamic_cast<Contenedor*>(padre);
    if (!espacio) return true;
    // Only the new siblings get this construction; this element keeps its own.
    std::string construccionNueva = Defectos::dameInstancia()->CUConstruccion;
    if (dameVersion().dameCodigoVersion() == 7) construccionNueva = "LAY_referencia_Cubierta";
    // Starts at 1 because triangle 0 stayed in this element: three triangles make two siblings.
    for (std::size_t k = 1; k < triangulos.size(); ++k) {
        const std::string nuevo = espacio->crearHijoNombreUnico(espacio->dameNombre() + "C", codigo);
        ObjetoBase* o = nuevo.empty() ? nullptr : espacio->buscarPorNombre(nuevo);
        auto* c = dynamic_cast<MuroCubierta*>(o);
        if (!c) continue;
        c->construccion = construccionNueva;
        c->espacioGenerador = espacio->dameNombre();
        c->plantaGeneradora = espacio->damePadre();
        c->vertices3D = tresVertices(triangulos[k]);
        // The vertices are already in place, and flags at 0 let the calculations below derive the
        // polygon and the orientation from them.
        c->poligonoLocalCalculado = 0;
        c->orientacionCalculada = 0;
        c->calcularPoligonoLocal();
        c->calcularOrientacion();
        c->calcularCoordenadas();
    }
    return true;
}

// A polygon used more than once in the building stays, and so does this element's reference to it.
// Otherwise it is removed from the list and the name cleared, also when the list has no such
// polygon.
void MuroCubierta::borrarPoligonoLocal() {
    ObjetoBase* edificio = dameEdificio();
    if (contarUsosPoligonoEdificio(edificio, poligonoLocal) > 1) return;
    bdPoligonos* lista = dameBdPoligonos();
    if (Poligono* p = lista->buscarPoligono(poligonoLocal)) lista->eliminarHijo(p);
    poligonoLocal.clear();
}
