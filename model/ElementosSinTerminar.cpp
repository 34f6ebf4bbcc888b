#include "ElementosSinTerminar.h"

#include "Espacio.h"
#include "Muro.h"
#include "Poligono.h"
#include "bdPoligonos.h"

#include <algorithm>

namespace {

struct Dibujante {
    const void* dueno = nullptr;
    ConsultaEnCurso consulta;
};

Dibujante& dibujante() {
    static Dibujante d;
    return d;
}

std::vector<ObjetoBase*> enCursoAhora() {
    const Dibujante& d = dibujante();
    return d.consulta ? d.consulta() : std::vector<ObjetoBase*>();
}

// The vertices of the element's outline so far.
int verticesDe(ObjetoBase& elemento) {
    bdPoligonos* poligonos = dameBdPoligonos();
    Poligono* contorno = poligonos ? poligonos->buscarPoligono(elemento.damePoligono()) : nullptr;
    return contorno ? contorno->dameNumeroVertices() : 0;
}

// A surface is finished by its tool alone, which checks it then (its area, a part of a
// ceiling or floor it would hold twice) and lays the slabs around it: written before, with
// three points picked, it was read back and calculated as a finished piece over a slab
// that still held the same part. A space being drawn takes no part in the slabs until its
// tool finishes it (which checks its outline against the others): written with three
// vertices, it was read back as a finished space with no slabs, its neighbours' pieces laid
// as though it were not there.
bool incompleto(ObjetoBase& elemento) {
    if (dynamic_cast<Muro*>(&elemento)) return true;
    if (elemento.dameNumeroHijos() > 0) return false;
    return dynamic_cast<Espacio*>(&elemento) || verticesDe(elemento) < 3;
}

}  // namespace

void ponConsultaEnCurso(const void* dueno, ConsultaEnCurso consulta) {
    dibujante() = Dibujante{dueno, std::move(consulta)};
}

void quitarConsultaEnCurso(const void* dueno) {
    if (dibujante().dueno == dueno) dibujante() = Dibujante{};
}

bool enCurso(const ObjetoBase& elemento) {
    const std::vector<ObjetoBase*> dibujados = enCursoAhora();
    return std::find(dibujados.begin(), dibujados.end(), &elemento) != dibujados.end();
}

bool sinTerminar(ObjetoBase& elemento) {
    // Counting vertices alone dropped floors and spaces the plan editor keeps with fewer
    // than three, and all they held, from every file.
    return enCurso(elemento) && incompleto(elemento);
}

bool poligonoSinTerminar(const std::string& nombre) {
    for (ObjetoBase* e : enCursoAhora()) {
        if (!e || !incompleto(*e)) continue;
        // A surface's outline of its own, a floor's or a space's.
        auto* muro = dynamic_cast<Muro*>(e);
        if (!nombre.empty() && (muro ? muro->damePoligonoPropio() : e->damePoligono()) == nombre) return true;
    }
    return false;
}

bool conSuperficies(ObjetoBase& espacio) {
    for (int i = 0; i < espacio.dameNumeroHijos(); ++i)
        if (!sinTerminar(*espacio.dameHijo(i))) return true;
    return false;
}
