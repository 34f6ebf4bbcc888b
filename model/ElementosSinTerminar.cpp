#include "ElementosSinTerminar.h"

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

// The vertices the element has so far: picked points of a surface, or its outline's.
int verticesDe(ObjetoBase& elemento) {
    if (auto* muro = dynamic_cast<Muro*>(&elemento)) return static_cast<int>(muro->dameVertices3D().size());
    bdPoligonos* poligonos = dameBdPoligonos();
    Poligono* contorno = poligonos ? poligonos->buscarPoligono(elemento.damePoligono()) : nullptr;
    return contorno ? contorno->dameNumeroVertices() : 0;
}

bool incompleto(ObjetoBase& elemento) { return elemento.dameNumeroHijos() == 0 && verticesDe(elemento) < 3; }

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
    for (ObjetoBase* e : enCursoAhora())
        if (e && e->damePoligono() == nombre && incompleto(*e)) return true;
    return false;
}
