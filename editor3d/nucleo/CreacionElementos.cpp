#include "CreacionElementos.h"

#include "EliminacionElementos.h"
#include "model/Edificio.h"
#include "model/ElementosSinTerminar.h"
#include "model/DerivacionForjados.h"
#include "climate/Defectos.h"
#include "model/Espacio.h"
#include "model/Muro.h"
#include "model/MuroCubierta.h"
#include "model/PiezasHorizontales.h"
#include "model/Planta.h"
#include "model/ContornoPlano.h"
#include "model/Poligono.h"
#include "model/SolapeEspacios.h"
#include "model/Ventana.h"
#include "model/UtilSuperficies.h"
#include "model/bdPoligonos.h"
#include "platform/PuertoUI.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <memory>
#include <vector>

namespace {

constexpr unsigned char kTipoPlanta = 1, kTipoEspacio = 2, kTipoPoligono = 9;

std::string texto(ObjetoBase& o, const char* clave) {
    std::string v;
    o.dameTexto(clave, v);
    return v;
}

bool multiplicado(ObjetoBase& espacio) {
    int m = 0;
    espacio.dameEntero("Multiplicado", m);
    return m != 0;
}

Poligono* poligonoDe(ObjetoBase& elemento) { return dameBdPoligonos()->buscarPoligono(texto(elemento, "Poligono")); }

int verticesDe(ObjetoBase& elemento) {
    Poligono* p = poligonoDe(elemento);
    return p ? p->dameNumeroVertices() : 0;
}

// Two sides of the element's outline cross: the user is told the outline is refused.
bool contornoCruzado(ObjetoBase& elemento) {
    Poligono* p = poligonoDe(elemento);
    if (!p || !p->tieneErrores()) return false;
    damePuertoUI().mostrar("El contorno de " + elemento.dameNombre() +
                               " es incorrecto: alg\xFAn lado se cruza con otro. No se acepta.",
                           "Error", PuertoUI::Icono::error);
    return true;
}

// An outline that encloses no area (its points on one line, or on one another): the user is
// told it is refused. No slab nor check could hold it.
bool contornoSinArea(ObjetoBase& elemento) {
    Poligono* p = poligonoDe(elemento);
    float area = 0;
    if (!p || p->dameNumeroVertices() < 3) return false;
    p->calcularArea(area);
    if (area > piezas::kAreaTolerada) return false;
    damePuertoUI().mostrar("El contorno de " + elemento.dameNombre() + " no encierra ninguna superficie. No se acepta.",
                           "Error", PuertoUI::Icono::error);
    return true;
}

std::vector<Espacio*> espaciosDe(Planta& planta) {
    std::vector<Espacio*> v;
    for (int i = 0; i < planta.dameNumeroHijos(); ++i)
        if (auto* e = dynamic_cast<Espacio*>(planta.dameHijo(i))) v.push_back(e);
    return v;
}

// Whether `v`, a vertex of `espacio`, lies on an edge of another space of the floor away from
// its ends (to the centimetre): where one room's edge meets two rooms.
bool enMedioDeLadoAjeno(Planta& planta, Espacio& espacio, const Point3& v) {
    constexpr double kCerca = 0.01;   // m
    for (Espacio* otro : espaciosDe(planta)) {
        if (otro == &espacio || enCurso(*otro)) continue;
        const auto& c = otro->dameContorno().damePuntos();
        for (std::size_t i = 0; i < c.size() && c.size() >= 3; ++i) {
            const Point3& a = c[i];
            const Point3& b = c[(i + 1) % c.size()];
            const double dx = double(b.x) - a.x, dy = double(b.y) - a.y, largo = std::hypot(dx, dy);
            if (largo <= 2 * kCerca) continue;
            const double t = ((double(v.x) - a.x) * dx + (double(v.y) - a.y) * dy) / largo;
            const double d = std::fabs((double(v.x) - a.x) * dy - (double(v.y) - a.y) * dx) / largo;
            if (d <= kCerca && t > kCerca && t < largo - kCerca) return true;
        }
    }
    return false;
}

// The pairing list of the space at `j`: the spaces after it, then the multiplied ones before it.
ListaTextos vecinosParaEmparejar(const std::vector<Espacio*>& espacios, std::size_t j) {
    ListaTextos vecinos;
    for (std::size_t k = j + 1; k < espacios.size(); ++k) vecinos.push_back(espacios[k]->dameNombre());
    for (std::size_t k = 0; k < j; ++k)
        if (multiplicado(*espacios[k])) vecinos.push_back(espacios[k]->dameNombre());
    return vecinos;
}

}  // namespace

Planta* crearPlanta(Edificio& edificio) {
    // A name some floor stands on (a floor read from a file may name one the file does not
    // hold) would put the new floor under it, and no floor named so could be discarded:
    // such names are held while the next one is tried.
    std::vector<std::string> apartados;
    std::string nombre = edificio.crearHijoNombreUnico("P", kTipoPlanta);
    while (!nombre.empty() && !UtilSuperficies::plantasSobre(&edificio, nombre).empty()) {
        apartados.push_back(nombre);
        nombre = edificio.crearHijoNombreUnico("P", kTipoPlanta);
    }
    for (const std::string& n : apartados) edificio.eliminarHijo(edificio.buscarPorNombre(n));
    auto* planta = dynamic_cast<Planta*>(edificio.buscarPorNombre(nombre));
    if (planta) planta->ponTexto("Z", "0");
    return planta;
}

Poligono* crearPoligonoDe(ObjetoBase& elemento) {
    bdPoligonos* lista = dameBdPoligonos();
    const std::string nombre = lista->crearHijoNombreUnico(elemento.dameNombre() + "_Poligono", kTipoPoligono);
    Poligono* poligono = lista->buscarPoligono(nombre);
    if (poligono) elemento.ponTexto("Poligono", nombre);
    return poligono;
}

void descartarPlanta(Planta& planta) {
    eliminarPlanta(planta);
}

bool terminarPlanta(Planta& planta, bool espacioIgual) {
    // Spaces drawn on it meanwhile (in the plan editor) keep it as the user left it:
    // discarding it took them along, and a space of the whole floor laid over them would
    // count its area twice.
    if (!espaciosDe(planta).empty()) return true;
    if (verticesDe(planta) < 3) {
        descartarPlanta(planta);
        return false;
    }
    if (contornoCruzado(planta) || contornoSinArea(planta)) {
        descartarPlanta(planta);
        return false;
    }
    if (espacioIgual) planta.crearEspacioUnico();
    return true;
}

Espacio* crearEspacio(Planta& planta, const std::string& dado) {
    const std::string nombre = planta.crearHijoNombreUnico(dado.empty() ? planta.dameNombre() + "_E" : dado, kTipoEspacio);
    auto* espacio = dynamic_cast<Espacio*>(planta.buscarPorNombre(nombre));
    if (!espacio) return nullptr;
    espacio->ponTexto("Altura", texto(planta, "AlturaEspacios"));
    if (!crearPoligonoDe(*espacio)) {
        eliminarEspacio(*espacio);
        return nullptr;
    }
    return espacio;
}

namespace {

// A space drawn over others of its floor: the user is told which, and it is refused.
bool espacioSolapado(Espacio& espacio) {
    espacio.calcularPosicion();
    const auto solapes = solapesDeEspacio(espacio);
    if (solapes.empty()) return false;
    damePuertoUI().mostrar(textoSolapeEspacios(solapes) + " No se acepta.", "Error", PuertoUI::Icono::error);
    return true;
}

}  // namespace

bool terminarEspacio(Espacio& espacio) {
    if (verticesDe(espacio) <= 2 || contornoCruzado(espacio) || contornoSinArea(espacio) || espacioSolapado(espacio)) {
        eliminarEspacio(espacio);
        return false;
    }
    espacio.calcularPosicion();
    return true;
}

bool anadirVerticeElemento(ObjetoBase& elemento, PuntoPlano p) {
    Poligono* contorno = poligonoDe(elemento);
    if (!contorno || !anadirVerticeContorno(*contorno, p)) return false;
    if (auto* planta = dynamic_cast<Planta*>(&elemento)) planta->calcularContorno();
    if (auto* espacio = dynamic_cast<Espacio*>(&elemento)) espacio->calcularPosicion();
    return true;
}

void crearMuros(Planta& planta, std::string& espacioActual) {
    // A vertex of one space inside the edge of another (a T-junction) cuts that edge there:
    // each part then holds the partition to the one space across it.
    for (Espacio* espacio : espaciosDe(planta))
        if (poligonoDe(*espacio)) espacio->calcularPosicion();
    for (Espacio* espacio : espaciosDe(planta)) {
        if (!poligonoDe(*espacio) || verticesDe(*espacio) <= 2 || enCurso(*espacio)) continue;
        const std::vector<Point3> vertices = espacio->dameContorno().damePuntos();
        for (const Point3& v : vertices)
            if (enMedioDeLadoAjeno(planta, *espacio, v)) espacio->insertarVerticeEnVecinos(v.x, v.y);
    }
    for (Espacio* espacio : espaciosDe(planta)) {
        if (!poligonoDe(*espacio)) continue;
        if (verticesDe(*espacio) <= 2) {
            if (espacio->dameNombre() == espacioActual) espacioActual.clear();
            eliminarEspacio(*espacio);
        } else if (!multiplicado(*espacio) && !contornoCruzado(*espacio) && !enCurso(*espacio)) {
            // A space still being drawn gets none yet, as it gets no slabs.
            espacio->generarMurosYParticiones(true);
        }
    }
    const std::vector<Espacio*> espacios = espaciosDe(planta);
    for (std::size_t j = 0; j < espacios.size(); ++j)
        if (!multiplicado(*espacios[j])) espacios[j]->emparejarParticionesVerticales(vecinosParaEmparejar(espacios, j));
    for (Espacio* espacio : espacios)
        if (texto(*espacio, "TipoEspacio") == "No habitable") espacio->crearParticionesEnVecinos();
    if (ObjetoBase* edificio = planta.damePadre()) derivarForjados(*edificio, {&planta});
}

namespace {

// The slabs of the floor and of the floors around it, made again from the geometry.
void derivar(Planta& planta, OpcionesDerivacion opciones = {}) {
    if (ObjetoBase* edificio = planta.damePadre()) derivarForjados(*edificio, {&planta}, opciones);
}

}  // namespace

void crearForjadosAutomaticos(Planta& planta) {
    // Every space of the floor and of the floor below gets its slabs now, walls or not:
    // multiplied ones stand for others and hold none, those being drawn are not there yet.
    OpcionesDerivacion opciones;
    std::vector<Planta*> plantas{&planta};
    if (Edificio* edificio = Edificio::dameInstanciaExistente())
        if (auto* abajo = dynamic_cast<Planta*>(edificio->buscarPorNombre(texto(planta, "PlantaAnterior"))))
            plantas.push_back(abajo);
    for (Planta* p : plantas)
        for (Espacio* e : espaciosDe(*p))
            if (!multiplicado(*e) && !enCurso(*e)) opciones.construir.push_back(e);
    derivar(planta, opciones);
}

void seguirMultiplicador(Planta& planta, int anterior) {
    int ahora = 1;
    planta.dameEntero("Multiplicador", ahora);
    if (ahora == anterior) return;
    OpcionesDerivacion opciones;
    opciones.cabecera = "Los forjados de " + planta.dameNombre() + " se han rehecho para su nuevo multiplicador.";
    derivar(planta, opciones);
}

bool alternarEspacioMultiplicado(Espacio& espacio) {
    // The slabs laid from the geometry are no enclosure the user drew: a space that holds
    // only those may stand for others, and gives them up (one that stands for others holds
    // none).
    std::vector<ObjetoBase*> forjados;
    bool cerramientos = false;
    for (int i = 0; i < espacio.dameNumeroHijos(); ++i) {
        auto* m = dynamic_cast<Muro*>(espacio.dameHijo(i));
        if (m && m->dameNumeroHijos() == 0 && texto(*m, "Origen").rfind("ESPCO", 0) != 0 &&
            piezas::proyeccionHorizontal(*m) && piezas::esAutomatica(espacio, *m))
            forjados.push_back(m);
        else
            cerramientos = true;
    }
    if (cerramientos) {
        damePuertoUI().mostrar("No se puede marcar como Multiplicato un espacio que tiene cerramientos definidos",
                               "Error", PuertoUI::Icono::error);
        return false;
    }
    const bool era = multiplicado(espacio);
    espacio.ponTexto("TipoEspacio", era ? "Acondicionado" : "Multiplicado");
    espacio.ponEntero("Multiplicado", era ? 0 : 1);
    if (!era)
        for (ObjetoBase* m : forjados) eliminarMuro(*m);
    // A space that stands for others is held across by adiabatic pieces.
    if (auto* planta = dynamic_cast<Planta*>(espacio.damePadre())) derivar(*planta);
    return true;
}
