#include "engine/edificio/ListaAristas.h"

#include "common/Vector3d.h"
#include "engine/nucleo/Global2.h"

namespace holva {

namespace {

// The middle of a stretch lies on an edge (within the edges' tolerance).
bool estaSobre(const ElementContour& trozo, const ElementContour& arista) {
    Vector3d a(arista.dameInicio()), b(arista.dameFin());
    Vector3d m = (Vector3d(trozo.dameInicio()) + Vector3d(trozo.dameFin())) * 0.5;
    Vector3d ab = b - a, am = m - a;
    double l2 = ab.punto(ab);
    if (l2 == 0) return false;
    double t = am.punto(ab) / l2;
    Vector3d resto = am - ab * t;
    return t >= 0 && t <= 1 && resto.modulo() <= ElementContour::tolerancia;
}

}  // namespace

ListaAristas::ListaAristas(int maximo, Global2& global) : maximo_(maximo), global_(global) {}

void ListaAristas::anadirContorno(const std::vector<Point3>& contorno, int elemento) {
    for (size_t k = 0; k < contorno.size(); ++k)
        anadirArista(ElementContour(contorno[k], contorno[(k + 1) % contorno.size()]), elemento);
}

void ListaAristas::guardar(ElementContour arista, const std::vector<int>& elementos) {
    for (int e : elementos) arista.anadirElemento(e);
    aristas_.push_back(arista);
    malla_.anadir(int(aristas_.size()) - 1, aristas_.back());
    global_.comprobar(int(aristas_.size()) < maximo_,
                      "Error Grave de Definici\xF3n Geom\xE9trica. Provoca que: El numero maximo de puentes termicos se "
                      "ha sobrepasado");
}

void ListaAristas::anadirArista(const ElementContour& arista, int elemento) {
    for (int posicion : malla_.cercanas(arista)) {
        const auto i = size_t(posicion);
        if (arista.estaLejos(aristas_[i])) continue;   // no pieces to make
        if (arista.coincide(aristas_[i])) {
            aristas_[i].anadirElemento(elemento);
            return;
        }
        ElementContour antes, despues, comun;
        if (!arista.dividir(aristas_[i], antes, despues, comun)) continue;
        std::vector<int> previos;
        for (int k = 0; k < aristas_[i].dameNumElementos(); ++k) previos.push_back(aristas_[i].dameElemento(k));
        if (antes.estaVacio() && despues.estaVacio()) {
            aristas_[i].anadirElemento(elemento);
            return;
        }
        for (int e : previos) comun.anadirElemento(e);
        comun.anadirElemento(elemento);
        aristas_[i] = comun;
        malla_.anadir(posicion, comun);
        // What is left of the stored edge stays with its elements; what is left of the
        // new one is added for the new element.
        for (const ElementContour& trozo : {antes, despues}) {
            if (trozo.estaVacio()) continue;
            if (estaSobre(trozo, arista)) anadirArista(trozo, elemento);
            else guardar(trozo, previos);
        }
        return;
    }
    guardar(arista, {elemento});
}

}  // namespace holva
