/*
 * Creates auxiliary lines from two picked points and pulls their free ends onto crossings with
 * what is already in the model. primerPuntoLinea adds the line to the shared line list; the
 * functions for the second point find it again as the last entry still under construction, set its
 * end, adjust both ends and finish it. The state of each end steers this: 0 is free and may be
 * moved, 1 was snapped when picked, 2 was moved onto a crossing here.
 */
#include "LineasAuxiliares.h"

#include "AjustePuntos.h"
#include "common/Coordenadas.h"
#include "model/Edificio.h"
#include "model/Linea.h"
#include "model/Planta.h"
#include "model/Poligono.h"
#include "model/bdLineas.h"
#include "model/bdPoligonos.h"
#include "platform/PuertoUI.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// Null when there is no building yet, when the name is empty, or when the name belongs to
// something that is not a floor.
Planta* plantaDe(const std::string& nombre) {
    Edificio* edificio = Edificio::dameInstanciaExistente();
    return edificio && !nombre.empty() ? dynamic_cast<Planta*>(edificio->buscarPorNombre(nombre)) : nullptr;
}

// The end moves onto the crossing with the segment a-b when it lies within the radius.
// The model's crossing test also pulls free ends onto a-b; only the crossing is kept.
bool acercarACruce(Linea& linea, Point3& extremo, int& estado, const Point3& a, const Point3& b) {
    Point3 cruce;
    // Copies, not references: `extremo` and `estado` refer to one end of this same line, so the
    // crossing test may change them too. Both ends and states are put back before the distance is
    // measured.
    const Point3 inicio = linea.dameInicio(), fin = linea.dameFin();
    const int estadoInicio = linea.estadoInicio, estadoFin = linea.estadoFin;
    const bool hay = linea.calcularInterseccion(a, b, cruce);
    linea.dameInicio() = inicio;
    linea.dameFin() = fin;
    linea.estadoInicio = estadoInicio;
    linea.estadoFin = estadoFin;
    // The limit is strict: a crossing exactly at the selection radius leaves the end where it was.
    if (!hay || std::hypot(cruce.x - extremo.x, cruce.y - extremo.y) >= Coordenadas::dameRadioSeleccion()) return false;
    // Only x and y move; the end keeps its own level.
    extremo.x = cruce.x;
    extremo.y = cruce.y;
    estado = 2;
    return true;
}

bool acercarAContorno(Linea& linea, Point3& extremo, int& estado, const Poligono& contorno) {
    int arista = -1;
    if (contorno.clasificarPunto(extremo.x, extremo.y, arista) != 3 || arista < 0) return false;
    // The last edge runs back to the first vertex: in a contour of 4 vertices, edge 3 goes from
    // vertex 3 to vertex 0.
    const int siguiente = arista + 1 >= contorno.dameNumeroVertices() ? 0 : arista + 1;
    return acercarACruce(linea, extremo, estado, Point3(contorno.dameX(arista), contorno.dameY(arista), 0),
                         Point3(contorno.dameX(siguiente), contorno.dameY(siguiente), 0));
}

// The first other line through the end (`deLaPlanta`: of the line's type and on one of
// those floors) gives the crossing.
void acercarAOtraLinea(Linea& linea, Point3& extremo, int& estado, const std::vector<std::string>* deLaPlanta) {
    bdLineas* lista = dameBdLineas();
    for (int i = 0; i < lista->dameNumeroHijos(); ++i) {
        auto* otra = dynamic_cast<Linea*>(lista->dameHijo(i));
        // The line being adjusted is already in the list and would otherwise be found as passing
        // through its own end.
        if (!otra || otra == &linea) continue;
        if (deLaPlanta && (otra->dameTipoLinea() != linea.dameTipoLinea() ||
                           std::find(deLaPlanta->begin(), deLaPlanta->end(), otra->propietarioPlanta) == deLaPlanta->end()))
            continue;
        if (!otra->puntoCercano(Point3(extremo.x, extremo.y, extremo.z))) continue;
        acercarACruce(linea, extremo, estado, otra->dameInicio(), otra->dameFin());
        // Only the first line near the end is tried. If its crossing is too far away the end stays
        // free, and later lines are not looked at.
        return;
    }
}

Linea* lineaEnConstruccion() {
    bdLineas* lista = dameBdLineas();
    const int n = lista->dameNumeroHijos();
    // Only the last entry counts: if anything is added to the list between the two points, the
    // line is no longer found. The test of `n` avoids asking for child -1 of an empty list.
    auto* linea = n ? dynamic_cast<Linea*>(lista->dameHijo(n - 1)) : nullptr;
    return linea && linea->estaEnConstruccion() ? linea : nullptr;
}

void ponerFin(Linea& linea, PuntoPlano p, float z, bool ajustado) {
    linea.ponReal("X1", p.x);
    linea.ponReal("Y1", p.y);
    linea.ponReal("Z1", z);
    // State 1 keeps ajustarExtremosLinea from moving an end that was already snapped.
    if (ajustado) linea.estadoFin = 1;
}

}  // namespace

void ajustarExtremosLinea(const std::string& planta, Linea& linea) {
    Planta* actual = plantaDe(planta);
    Poligono* contorno = actual ? dameBdPoligonos()->buscarPoligono(actual->damePoligono()) : nullptr;
    if (!contorno) return;
    if (contorno->dameNumeroVertices() < 3) {
        damePuertoUI().mostrar("La planta actual tiene menos de tres v\xE9rtices", "Informaci\xF3n",
                               PuertoUI::Icono::informacion);
        return;
    }
    std::string anterior;
    actual->dameTexto("PlantaAnterior", anterior);
    std::vector<std::string> plantas{planta};
    // "Ninguna" stands for no floor below, so it must not be searched for as a floor name.
    if (anterior != "Ninguna" && !anterior.empty()) plantas.push_back(anterior);
    // The contour comes first; other lines are tried only if it gave no crossing within the
    // radius. The end, further down, passes no floor list and so accepts lines of any type and
    // floor.
    if (linea.estadoInicio == 0 && !acercarAContorno(linea, linea.dameInicio(), linea.estadoInicio, *contorno))
        acercarAOtraLinea(linea, linea.dameInicio(), linea.estadoInicio, &plantas);
    if (linea.estadoFin == 0 && !acercarAContorno(linea, linea.dameFin(), linea.estadoFin, *contorno))
        acercarAOtraLinea(linea, linea.dameFin(), linea.estadoFin, nullptr);
}

Linea* primerPuntoLinea(const std::string& planta, PuntoPlano p, bool ajustado, float cota, bool tresD) {
    bdLineas* lista = dameBdLineas();
    // The list answers with the name of the new child, so the line is fetched by that name.
    auto* linea = dynamic_cast<Linea*>(lista->buscarPorNombre(lista->crearHijoNombreUnico("Linea", Linea::codigo)));
    if (!linea) return nullptr;
    linea->propietarioPlanta = planta;
    linea->propietarioEspacio.clear();
    if (ajustado) linea->estadoInicio = 1;
    linea->ponReal("X0", p.x);
    linea->ponReal("Y0", p.y);
    linea->ponReal("Z0", cota);
    linea->ponEntero("Tipo", tresD ? 1 : 0);
    return linea;
}

Linea* segundoPuntoLinea2D(PuntoPlano p, bool ajustado, float cota, float radio) {
    Linea* linea = lineaEnConstruccion();
    if (!linea) return nullptr;
    ponerFin(*linea, p, cota, ajustado);
    ajustarExtremosLinea(linea->propietarioPlanta, *linea);
    // Measured after the adjustment, from the start as it now stands to the point as picked, not
    // to the adjusted end. With a radius of 0.5 a length of 0.3 is removed and one of exactly 0.5
    // stays.
    const Point3& a = linea->dameInicio();
    if (std::hypot(p.x - a.x, p.y - a.y) < radio) {
        dameBdLineas()->eliminarHijo(linea);
        return nullptr;
    }
    if (linea->dameTipoLinea() == 0) linea->partirPorIntersecciones();
    linea->terminarConstruccion();
    return linea;
}

Linea* segundoPuntoLinea3D(PuntoPlano p, bool ajustado, float cota, const PedirCotas& pedir) {
    Linea* linea = lineaEnConstruccion();
    if (!linea) return nullptr;
    ponerFin(*linea, p, ajustado ? cota : 0.0f, ajustado);
    ajustarExtremosLinea(linea->propietarioPlanta, *linea);
    // Read after the adjustment, which leaves levels alone, so the dialog opens with the levels of
    // the two picks. They are written back only if it is accepted; otherwise the line is still
    // finished with the old ones.
    float z0 = linea->dameInicio().z, z1 = linea->dameFin().z;
    if (pedir && pedir(z0, z1)) {
        linea->ponReal("Z0", z0);
        linea->ponReal("Z1", z1);
    }
    linea->terminarConstruccion();
    return linea;
}
