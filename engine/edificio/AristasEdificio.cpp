#include "engine/edificio/AristasEdificio.h"

#include "common/PLinea.h"
#include "common/PoliArea.h"
#include "common/Vector3d.h"
#include "engine/edificio/PuenteTermico.h"
#include "engine/elementos/Elemento.h"
#include "engine/nucleo/Global2.h"
#include "engine/nucleo/ValoresPorDefecto.h"

#include <algorithm>
#include <cmath>

namespace holva {

namespace {

constexpr double tolerancia = 0.005;

}  // namespace

Vector3d normalContorno(const std::vector<Point3>& cara) {
    Vector3d n;
    for (size_t i = 0; i < cara.size(); ++i) {
        const Point3& p = cara[i];
        const Point3& q = cara[(i + 1) % cara.size()];
        n.x += (double(p.y) - q.y) * (double(p.z) + q.z);
        n.y += (double(p.z) - q.z) * (double(p.x) + q.x);
        n.z += (double(p.x) - q.x) * (double(p.y) + q.y);
    }
    double m = n.modulo();
    return m < 1e-10 ? n : n * (1.0 / m);
}

namespace {

Vector3d unitario(const Vector3d& v) {
    double m = v.modulo();
    return m < 1e-10 ? v : v * (1.0 / m);
}

bool esZona(int codigo) { return codigo < 0; }

// The face of a side that is no zone (the first such side).
std::vector<Point3> caraExterior(const Elemento& e) {
    return puntosCara(esZona(e.dameCodigoCara(0)) ? e.damePoligonoZona() : e.damePoligonoEdificio());
}

std::vector<ElementContour> aristasDe(const std::vector<Point3>& cara) {
    std::vector<ElementContour> a;
    for (size_t k = 0; k < cara.size(); ++k) a.emplace_back(cara[k], cara[(k + 1) % cara.size()]);
    return a;
}

bool esMedianera(const Elemento& e) { return e.dameTipo() == "PARTY-WALL"; }

// The first vertex of a face off the edge, as a unit vector from the edge's start.
Vector3d haciaCara(const std::vector<Point3>& cara, const Vector3d& p0, const Vector3d& d) {
    for (const Point3& v : cara) {
        Vector3d r = Vector3d(v) - p0;
        Vector3d u = unitario(r);
        if (std::fabs(u.punto(d) - 1) >= tolerancia && r.modulo() > tolerancia) return u;
    }
    return {};
}

}  // namespace

std::vector<Point3> puntosCara(const PoliArea& cara) {
    std::vector<Point3> puntos;
    const PLinea* linea = cara.dameContorno(0);
    for (int i = 0; linea && i < linea->dameNumeroPuntos(); ++i) puntos.push_back(Point3(*linea->damePunto(i)));
    return puntos;
}

AristasEdificio::AristasEdificio(const std::vector<Elemento*>& elementos, Global2& global,
                                 const ValoresPorDefecto& defectos, const LeerBDL& descripcion)
    : elementos_(elementos), global_(global), defectos_(defectos), descripcion_(descripcion),
      aristas_(maximoAristas(), global) {}

bool AristasEdificio::esExterior(const Elemento& e) { return !esZona(e.dameCodigoCara(0)) || !esZona(e.dameCodigoCara(1)); }

std::vector<Point3> AristasEdificio::caraElegida(const Elemento& e) {
    return esExterior(e) ? caraExterior(e) : puntosCara(e.damePoligonoEdificio());
}

bool AristasEdificio::esHorizontal(const std::vector<Point3>& cara) {
    Vector3d n = normalContorno(cara);
    return std::fabs(n.x) <= tolerancia && std::fabs(n.y) <= tolerancia;
}

int AristasEdificio::maximoAristas() const {
    int vertices = 0;
    for (const Elemento* e : elementos_)
        if (esExterior(*e)) vertices += int(caraExterior(*e).size());
    return defectos_.multiplicadorContornos * vertices;
}

int AristasEdificio::generarAristas() {
    for (size_t i = 0; i < elementos_.size(); ++i)
        if (esExterior(*elementos_[i])) aristas_.anadirContorno(caraExterior(*elementos_[i]), int(i));
    std::vector<ElementContour>& aristas = aristas_.modificarAristas();
    for (size_t i = 0; i < elementos_.size(); ++i) {
        if (esExterior(*elementos_[i])) continue;
        for (const ElementContour& propia : aristasDe(puntosCara(elementos_[i]->damePoligonoEdificio())))
            for (int k : aristas_.cercanas(propia)) {
                ElementContour& a = aristas[size_t(k)];
                if (!propia.estaLejos(a) && (propia.coincide(a) || propia.solapa(a))) a.anadirElemento(int(i));
            }
    }
    for (ElementContour& a : aristas) {
        asignarPuenteTermico(a);
        asignarZonasArista(a);
    }
    return int(aristas.size());
}

void AristasEdificio::asignarPuenteTermico(ElementContour& arista) const {
    const int n = arista.dameNumElementos();
    std::vector<int> portadores;
    PuenteTermico puente;
    if (n == 1) {
        const Elemento& e = *elementos_[size_t(arista.dameElemento(0))];
        puente = PuenteTermico::deBorde(e.dameModelo() == "window" || e.dameModelo() == "puertaOpaca", defectos_,
                                        descripcion_);
        portadores.push_back(arista.dameElemento(0));
    } else {
        std::vector<std::vector<Point3>> caras;
        PuenteTermico::Arista datos;
        const double cosHorizontal = std::fabs(std::cos(defectos_.tolHorFrenteForjado * 0.017453292)) + tolerancia;
        for (int k = 0; k < n; ++k) {
            const Elemento& e = *elementos_[size_t(arista.dameElemento(k))];
            for (int lado = 0; lado < 2; ++lado)
                if (!esZona(e.dameCodigoCara(lado))) {
                    caras.push_back(puntosCara(lado == 0 ? e.damePoligonoEdificio() : e.damePoligonoZona()));
                    portadores.push_back(arista.dameElemento(k));
                }
            if (!esExterior(e) && std::fabs(normalContorno(puntosCara(e.damePoligonoEdificio())).z) >= cosHorizontal)
                datos.forjadoHorizontal = true;
            if (e.dameModelo() == "underground_wall") ++datos.murosTerreno;
        }
        if (caras.size() == 2) {
            Vector3d p0(arista.dameInicio());
            Vector3d d = unitario(Vector3d(arista.dameFin()) - p0);
            Vector3d nA = normalContorno(caras[0]), nB = normalContorno(caras[1]);
            Vector3d uA = haciaCara(caras[0], p0, d), uB = haciaCara(caras[1], p0, d);
            const double a[3] = {nA.x, nA.y, nA.z}, b[3] = {nB.x, nB.y, nB.z};
            const double ua[3] = {uA.x, uA.y, uA.z}, ub[3] = {uB.x, uB.y, uB.z};
            datos.angulo = PuenteTermico::anguloEntreCaras(a, b, ua, ub);
            datos.vertical = std::fabs(d.x) <= tolerancia && std::fabs(d.y) <= tolerancia;
            datos.particion = n > int(caras.size());
            puente = PuenteTermico::elegir(datos, defectos_, descripcion_);
        }
    }
    arista.ponPuenteTermico(puente.indice, puente.ttl, puente.frsi, puente.nombre);
    arista.ponElementosAsignados(int(portadores.size()), portadores.data());
}

void AristasEdificio::asignarZonasArista(ElementContour& arista) const {
    std::vector<int> zonas;
    for (int k = 0; k < arista.dameNumElementos(); ++k) {
        const Elemento& e = *elementos_[size_t(arista.dameElemento(k))];
        for (int lado = 0; lado < 2; ++lado) {
            int c = e.dameCodigoCara(lado);
            if (esZona(c) && std::find(zonas.begin(), zonas.end(), indiceZona(c)) == zonas.end())
                zonas.push_back(indiceZona(c));
        }
    }
    arista.ponZonas(int(zonas.size()), zonas.data());
}

void AristasEdificio::repartirPuentesTermicos() {
    for (const ElementContour& a : aristas_.dameAristas()) {
        const int m = a.dameNumElementosAsignados();
        for (int k = 0; k < m; ++k)
            elementos_[size_t(a.dameElementoAsignado(k))]->anadirPuenteTermico(
                a.dameTipoPuente(), a.damePsi(), a.dameFRsi(), a.dameLongitud(), 1.0f / float(m));
    }
}

void AristasEdificio::asignarPerimetrosTerreno(bool perimetros) {
    if (perimetros)
        for (const ElementContour& a : aristas_.dameAristas())
            for (int k = 0; k < a.dameNumElementosAsignados(); ++k) {
                Elemento& e = *elementos_[size_t(a.dameElementoAsignado(k))];
                if (e.dameModelo() == "underground_wall" && !e.esMuroTerreno) {
                    e.anadirPerimetro(a.dameLongitud());
                    break;
                }
            }
    for (Elemento* e : elementos_)
        if (e->dameModelo() == "underground_wall") e->leerTerreno(descripcion_);
}

std::vector<SegmentoParticion> AristasEdificio::generarSegmentosParticion(bool anadir) const {
    ListaAristas segmentos(maximoAristas(), global_);
    for (size_t i = 0; i < elementos_.size(); ++i) {
        const Elemento& e = *elementos_[i];
        std::vector<Point3> cara = caraElegida(e);
        if (!esHorizontal(cara)) continue;
        const bool haciaArriba = normalContorno(cara).z >= 0;
        if (haciaArriba && (esExterior(e) || esMedianera(e))) continue;
        segmentos.anadirContorno(cara, int(i));
    }
    std::vector<ElementContour> lista = segmentos.dameAristas();
    std::vector<bool> bajoMuro(lista.size(), false);
    for (const Elemento* e : elementos_) {
        std::vector<Point3> cara = puntosCara(e->damePoligonoEdificio());
        if (esHorizontal(caraElegida(*e)) || cara.empty()) continue;
        const float techo = std::max_element(cara.begin(), cara.end(), [](const Point3& a, const Point3& b) {
                                return a.z < b.z;
                            })->z;
        const bool interior = !esExterior(*e) && !esMedianera(*e);
        if (interior && !anadir) continue;
        std::vector<ElementContour> propias = aristasDe(cara);
        for (size_t s = 0; s < lista.size();) {
            const float medio = 0.5f * (lista[s].dameInicio().z + lista[s].dameFin().z);
            bool solapa = medio + tolerancia < techo &&
                          std::any_of(propias.begin(), propias.end(), [&](const ElementContour& p) {
                              return p.solapa(lista[s]) || p.coincide(lista[s]);
                          });
            if (solapa && !interior) {
                lista.erase(lista.begin() + long(s));
                bajoMuro.erase(bajoMuro.begin() + long(s));
                continue;
            }
            if (solapa) bajoMuro[s] = true;
            ++s;
        }
    }
    std::vector<SegmentoParticion> resultado;
    for (size_t s = 0; s < lista.size(); ++s) {
        SegmentoParticion p{lista[s].dameInicio(), lista[s].dameFin(), {}, bajoMuro[s]};
        for (int k = 0; k < lista[s].dameNumElementos(); ++k) {
            const Elemento& e = *elementos_[size_t(lista[s].dameElemento(k))];
            for (int lado = 0; lado < 2; ++lado) {
                const int c = e.dameCodigoCara(lado);
                const PoliArea& poligono = lado == 0 ? e.damePoligonoEdificio() : e.damePoligonoZona();
                if (esZona(c) && normalContorno(puntosCara(poligono)).z > 0) p.zonas.push_back(indiceZona(c));
            }
        }
        resultado.push_back(p);
    }
    return resultado;
}

void AristasEdificio::quitarParticionesInteriores(std::vector<Elemento*>& elementos) {
    std::erase_if(elementos, [](const Elemento* e) {
        return !esExterior(*e) && !esHorizontal(puntosCara(e->damePoligonoEdificio())) &&
               !(e->dameModelo() == "onedimensional_wall" && esMedianera(*e));
    });
}

void AristasEdificio::ordenarElementosPorZona(std::vector<Elemento*>& elementos,
                                              const std::vector<bool>& multiplicado) {
    // An element goes with the first zone of its faces that is not multiplied, above ground
    // before underground; the rest go last. A stable sort keeps each group's own order.
    const size_t ultimo = 2 * multiplicado.size();
    auto puesto = [&](const Elemento& e) {
        size_t zona = multiplicado.size();
        for (int lado = 0; lado < 2; ++lado) {
            const int c = e.dameCodigoCara(lado);
            if (!esZona(c)) continue;
            const auto z = size_t(indiceZona(c));
            if (z < multiplicado.size() && !multiplicado[z]) zona = std::min(zona, z);
        }
        if (zona == multiplicado.size()) return ultimo;
        return 2 * zona + (e.dameModelo() == "underground_wall" ? 1 : 0);
    };
    std::vector<std::pair<size_t, Elemento*>> claves;
    claves.reserve(elementos.size());
    for (Elemento* e : elementos) claves.emplace_back(puesto(*e), e);
    std::stable_sort(claves.begin(), claves.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    for (size_t i = 0; i < elementos.size(); ++i) elementos[i] = claves[i].second;
}

void AristasEdificio::numerarMuros(const std::vector<Elemento*>& elementos) {
    int n = 0;
    for (Elemento* e : elementos)
        if (e->dameModelo() == "onedimensional_wall" || e->dameModelo() == "underground_wall") e->ponNumero(++n);
}

}  // namespace holva
