#pragma once

// What the 3D editor must leave behind after any command: every finished element with at
// least three vertices, no zero size, no name of a polygon that does not exist; every
// scene node of an element on a live element; nothing held by a tool that is off. Each
// fault found is one line of the answer.

#include "editor3d/ElementosEditor3D.h"
#include "editor3d/TFormVisualizacion3D.h"
#include "editor3d/TforVentanaArbol.h"
#include "editor3d/nucleo/ArbolProyecto.h"
#include "editor3d/nucleo/EstadoEditor.h"
#include "editor3d/nucleo/MenuElementos.h"
#include "editor3d/poligono.h"
#include "model/BuildingShade.h"
#include "model/Edificio.h"
#include "model/Espacio.h"
#include "model/DerivacionForjados.h"
#include "model/ElementosSinTerminar.h"
#include "model/FaltasForjados.h"
#include "model/PiezasHorizontales.h"
#include "model/Muro.h"
#include "model/Planta.h"
#include "model/Poligono.h"
#include "model/SolapeEspacios.h"
#include "model/UtilSuperficies.h"
#include "model/Ventana.h"
#include "model/bdBuildingShades.h"
#include "model/bdPoligonos.h"
#include "model/bdSombras.h"
#include "common/AreaBooleana.h"
#include "platform/qt/TextoQt.h"

#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <memory>
#include <set>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace prueba {

// The records of a saved project, each from its `"name" = KEYWORD` line (comment lines
// apart), sorted: the same model whatever order a space keeps its surfaces in (the file's
// check code left out).
inline std::vector<std::string> registros(const std::string& texto) {
    static const std::regex cabecera(R"(^\s*"[^"]*" = +[A-Z-]+\s*$)");
    std::vector<std::string> r(1);
    std::istringstream lineas(texto);
    for (std::string l; std::getline(lineas, l);) {
        if (l.rfind("$CODE", 0) == 0) continue;
        if (std::regex_match(l, cabecera) || l.rfind("$", 0) == 0) r.emplace_back();
        r.back() += l + "\n";
    }
    std::sort(r.begin(), r.end());
    return r;
}

// Area of a plan polygon (m²).
inline double areaPoligono(const Poligono& p) {
    double a = 0;
    const int n = p.dameNumeroVertices();
    for (int i = 0; i < n; ++i) a += double(p.dameX(i)) * p.dameY((i + 1) % n) - double(p.dameX((i + 1) % n)) * p.dameY(i);
    return std::abs(a) / 2;
}

// Area of a 3D outline (Newell's normal, m²).
inline double area3D(const std::vector<std::array<float, 3>>& v) {
    double nx = 0, ny = 0, nz = 0;
    for (std::size_t i = 0; i < v.size(); ++i) {
        const auto& a = v[i];
        const auto& b = v[(i + 1) % v.size()];
        nx += double(a[1] - b[1]) * (a[2] + b[2]);
        ny += double(a[2] - b[2]) * (a[0] + b[0]);
        nz += double(a[0] - b[0]) * (a[1] + b[1]);
    }
    return std::sqrt(nx * nx + ny * ny + nz * nz) / 2;
}

inline std::vector<std::array<float, 3>> puntosDe(const Coordenadas& c) {
    std::vector<std::array<float, 3>> v;
    for (int i = 0; i < c.dameNumeroPuntos(); ++i) v.push_back({c.dameX(i), c.dameY(i), c.dameZ(i)});
    return v;
}

inline std::string textoDe(ObjetoBase* o, const char* propiedad) {
    std::string v;
    o->dameTexto(propiedad, v);
    return v;
}

inline float realDe(ObjetoBase* o, const char* propiedad) {
    float v = 0;
    o->dameReal(propiedad, v);
    return v;
}

// A surface made from free vertices (a roof or a hand-drawn slab, finished) agrees with
// itself: its POLYGON is its local polygon, which exists with as many vertices as it has
// and the same area; its outline holds the same points.
inline std::vector<std::string> faltasDeElementoLibre(Muro& m) {
    std::vector<std::string> faltas;
    const std::string& nombre = m.dameNombre();
    const auto& v = m.dameVertices3D();
    Poligono* p = dameBdPoligonos()->buscarPoligono(m.damePoligonoPropio());
    if (m.damePoligonoPropio() != m.damePoligonoLocal())
        faltas.push_back(nombre + ": POLYGON " + m.damePoligonoPropio() + " no es su poligono local " + m.damePoligonoLocal());
    if (!p) return faltas.push_back(nombre + ": su poligono " + m.damePoligonoPropio() + " no existe"), faltas;
    if (p->dameNumeroVertices() != static_cast<int>(v.size()))
        faltas.push_back(nombre + ": poligono de " + std::to_string(p->dameNumeroVertices()) + " vertices para " +
                         std::to_string(v.size()));
    if (std::abs(areaPoligono(*p) - area3D(v)) > 1e-3 * std::max(1.0, area3D(v)))
        faltas.push_back(nombre + ": area del poligono " + std::to_string(areaPoligono(*p)) + " y de sus vertices " +
                         std::to_string(area3D(v)));
    const auto contorno = puntosDe(m.dameCoordenadas());
    if (contorno.size() != v.size()) {
        faltas.push_back(nombre + ": contorno de " + std::to_string(contorno.size()) + " puntos para " +
                         std::to_string(v.size()) + " vertices");
        return faltas;
    }
    for (const auto& a : v) {
        bool hallado = false;
        for (const auto& b : contorno) hallado |= std::hypot(a[0] - b[0], a[1] - b[1], a[2] - b[2]) < 1e-2;
        if (!hallado) faltas.push_back(nombre + ": un vertice no esta en su contorno");
    }
    return faltas;
}

// The faults of the model as the editor leaves it. The floor, the space and the element
// the editor is drawing are not finished yet and are left out.
inline std::vector<std::string> faltasDelModelo(TFormVisualizacion3D& editor) {
    std::vector<std::string> faltas;
    const EstadoEditor& estado = editor.dameEstado();
    const ElementosEditor3D& elementos = editor.dameElementos();
    Edificio* edificio = Edificio::dameInstanciaExistente();
    bdPoligonos* poligonos = dameBdPoligonos();
    const auto poligonoValido = [&](ObjetoBase* o) {
        Poligono* p = poligonos->buscarPoligono(o->damePoligono());
        if (!p) faltas.push_back(o->dameNombre() + ": su poligono " + o->damePoligono() + " no existe");
        else if (p->dameNumeroVertices() < 3 || areaPoligono(*p) < 1e-6)
            faltas.push_back(o->dameNombre() + ": poligono de " + std::to_string(p->dameNumeroVertices()) +
                             " vertices y area " + std::to_string(areaPoligono(*p)));
    };
    for (int i = 0; edificio && i < edificio->dameNumeroHijos(); ++i) {
        auto* planta = dynamic_cast<Planta*>(edificio->dameHijo(i));
        if (!planta) continue;
        const bool plantaEnCurso = estado.modoCrearPlanta && planta->dameNombre() == estado.plantaActual;
        if (!plantaEnCurso) poligonoValido(planta);
        for (int j = 0; j < planta->dameNumeroHijos(); ++j) {
            auto* espacio = dynamic_cast<Espacio*>(planta->dameHijo(j));
            if (!espacio) continue;
            const bool espacioEnCurso = plantaEnCurso || (estado.modoCrearEspacio && espacio->dameNombre() == estado.espacioActual);
            if (!espacioEnCurso) poligonoValido(espacio);
            for (int k = 0; k < espacio->dameNumeroHijos(); ++k) {
                auto* muro = dynamic_cast<Muro*>(espacio->dameHijo(k));
                if (!muro || elementos.esElementoEnCurso(muro)) continue;
                const std::string& nombre = muro->dameNombre();
                if (muro->dameNumeroVertices() < 3)
                    faltas.push_back(nombre + ": " + std::to_string(muro->dameNumeroVertices()) + " vertices");
                else if (area3D(puntosDe(muro->dameCoordenadas())) < 1e-6)
                    faltas.push_back(nombre + ": area nula");
                const std::string& propio = muro->damePoligonoPropio();
                if (!propio.empty() && propio != "Ninguno" && !poligonos->buscarPoligono(propio))
                    faltas.push_back(nombre + ": su poligono " + propio + " no existe");
                if (!muro->damePoligonoLocal().empty())
                    for (const std::string& f : faltasDeElementoLibre(*muro)) faltas.push_back(f);
                // Drawn: the tree takes a surface without scene node for corrupt and deletes it.
                if (muro->dameNumeroVertices() >= 3 && !editor.dameEscena().buscarPoligono(muro->dameActor()))
                    faltas.push_back(nombre + ": sin nodo en la escena");
                for (int w = 0; w < muro->dameNumeroHijos(); ++w) {
                    ObjetoBase* ventana = muro->dameHijo(w);
                    if (realDe(ventana, "Altura") <= 0 || realDe(ventana, "Anchura") <= 0)
                        faltas.push_back(ventana->dameNombre() + ": ventana de tamano nulo");
                    else if (!editor.dameEscena().buscarPoligono(ventana->dameActor()))
                        faltas.push_back(ventana->dameNombre() + ": sin nodo en la escena");
                }
            }
        }
    }
    for (ObjetoBase* lista : {static_cast<ObjetoBase*>(dameBdSombras()), static_cast<ObjetoBase*>(dameBdBuildingShades())})
        for (int i = 0; i < lista->dameNumeroHijos(); ++i) {
            ObjetoBase* s = lista->dameHijo(i);
            auto* libre = dynamic_cast<BuildingShade*>(s);
            if (libre && libre->esPoligonal()) {
                const auto v = puntosDe(libre->dameVertices());
                if (v.size() < 3 || area3D(v) < 1e-6)
                    faltas.push_back(s->dameNombre() + ": sombra de " + std::to_string(v.size()) + " puntos y area " +
                                     std::to_string(area3D(v)));
            } else if (realDe(s, "Altura") <= 0 || realDe(s, "Anchura") <= 0) {
                faltas.push_back(s->dameNombre() + ": sombra de tamano nulo");
            }
        }
    // Every scene node of an element stands for a live element of the model.
    for (const auto& n : editor.dameEscena().dameNodos()) {
        if (!n->propietario) continue;
        ObjetoBase* vivo = nullptr;
        for (ObjetoBase* raiz : {static_cast<ObjetoBase*>(edificio), static_cast<ObjetoBase*>(dameBdSombras()),
                                 static_cast<ObjetoBase*>(dameBdBuildingShades())})
            if (!vivo) vivo = buscarPorCodigo(raiz, n->numeroObjeto);
        if (vivo != n->propietario) faltas.push_back("nodo de escena " + n->nombreElemento + " sin elemento vivo");
    }
    // A tool that is off holds nothing and shows no spheres.
    if (!estado.modoCerramientoSingular && !estado.modoForjado) {
        if (elementos.dameElementoEnCurso().codigo != 0 || !elementos.dameElementoEnCurso().puntos.empty())
            faltas.push_back("herramienta apagada con un elemento en curso");
        Planta* planta = edificio ? dynamic_cast<Planta*>(edificio->buscarPorNombre(estado.plantaActual)) : nullptr;
        for (int j = 0; planta && j < planta->dameNumeroHijos(); ++j)
            if (elementos.damePantalla(planta->dameHijo(j)->dameNombre()))
                faltas.push_back("esferas de " + planta->dameHijo(j)->dameNombre() + " con la herramienta apagada");
    }
    if (!estado.modoForjado && elementos.dameEsferasAuxiliares().dameNumVertices() + elementos.dameEsferasAuxiliares().dameNumCruces() > 0)
        faltas.push_back("esferas auxiliares con la herramienta de forjados apagada");
    return faltas;
}

// Every element node of the tree finds a live element of its name.
inline std::vector<std::string> faltasDelArbol(TforVentanaArbol& ventana) {
    std::vector<std::string> faltas;
    for (QTreeWidgetItemIterator i(&ventana.dameArbol()); *i; ++i) {
        if (!arbol::esNodoDeElemento(TforVentanaArbol::imagenDe(*i))) continue;
        ObjetoBase* e = ventana.elementoDe(*i);
        if (!e) faltas.push_back("nodo del arbol " + desdeUnicode((*i)->text(0)) + " sin elemento");
        else if (aUnicode(e->dameNombre()) != (*i)->text(0))
            faltas.push_back("nodo del arbol " + desdeUnicode((*i)->text(0)) + " sobre " + e->dameNombre());
    }
    return faltas;
}

// Whether two spaces overlap in plan (more than 1e-3 m²).
inline bool espaciosSeSolapan(Espacio& a, Espacio& b) {
    const auto area = [](Espacio& e) -> std::unique_ptr<AreaBooleana> {
        AreaBooleana::Contorno c;
        for (const Point3& p : e.dameContorno().damePuntos()) {
            AreaBooleana::PuntoEntero q;
            if (!AreaBooleana::aRejilla(p.x, q.x) || !AreaBooleana::aRejilla(p.y, q.y)) return nullptr;
            c.push_back(q);
        }
        return AreaBooleana::desdeContorno(c);
    };
    const auto pa = area(a), pb = area(b);
    if (!pa || !pb) return false;
    const auto comun = AreaBooleana::operar(*pa, *pb, AreaBooleana::Operacion::intersectar);
    return comun && comun->dameArea() > 1e-3;
}

// Every two spaces of a floor drawn over one another (the spaces a tool is drawing apart).
inline std::vector<std::string> faltasDeSolapes() {
    std::vector<std::string> faltas;
    if (Edificio* edificio = Edificio::dameInstanciaExistente())
        for (const SolapeEspacios& s : solapesEspacios(*edificio)) faltas.push_back(textoSolapeEspacios({s}));
    return faltas;
}

// Every partition that names a space the building does not hold ("Calcular" stops on it).
inline std::vector<std::string> faltasDeVecinos() {
    std::vector<std::string> faltas;
    Edificio* edificio = Edificio::dameInstanciaExistente();
    for (int i = 0; edificio && i < edificio->dameNumeroHijos(); ++i) {
        ObjetoBase* planta = edificio->dameHijo(i);
        for (int j = 0; j < planta->dameNumeroHijos(); ++j) {
            auto* espacio = dynamic_cast<Espacio*>(planta->dameHijo(j));
            for (int k = 0; espacio && k < espacio->dameNumeroHijos(); ++k) {
                ObjetoBase* s = espacio->dameHijo(k);
                const std::string vecino = textoDe(s, "Vecino");
                if (s->dameTipo() == 5 && !vecino.empty() && vecino != "Ninguno" &&
                    !UtilSuperficies::buscarEspacio(edificio, vecino))
                    faltas.push_back(s->dameNombre() + ": nombra el espacio " + vecino + ", que no existe");
            }
        }
    }
    return faltas;
}

// Every side of a space not held exactly once, or held by a piece that does not fit what
// stands across it (faltasForjados), but what the editors let
// the user draw: two pieces that stand for two spaces overlapping each other in plan, whose
// slabs are bound to meet, and the sides of a space that holds nothing yet (nothing was
// built for it: it takes no part in the slabs). The element a tool is drawing in a space is
// nothing it holds yet: no file holds it, and its tool lays the slabs when it finishes it.
inline std::vector<std::string> faltasDeForjados() {
    std::vector<std::string> faltas;
    Edificio* edificio = Edificio::dameInstanciaExistente();
    if (!edificio) return faltas;
    // The space across the slab from `espacio` that a piece stands for: its owner, or the
    // neighbour it names when it is the space's own.
    const auto otroLado = [&](const std::string& espacio, const std::string& pieza) -> Espacio* {
        ObjetoBase* p = edificio->buscarPorNombre(pieza);
        if (!p || !p->damePadre()) return nullptr;
        if (p->damePadre()->dameNombre() != espacio) return dynamic_cast<Espacio*>(p->damePadre());
        return dynamic_cast<Espacio*>(edificio->buscarPorNombre(textoDe(p, "Vecino")));
    };
    for (const FaltaForjado& s : faltasForjados(*edificio)) {
        if (s.malPuesta) {
            // A piece of a space drawn over this one is bound to lie on its side.
            auto* e = dynamic_cast<Espacio*>(edificio->buscarPorNombre(s.espacio));
            auto* duenno = dynamic_cast<Espacio*>(edificio->buscarPorNombre(s.duenno));
            if (!(e && duenno && espaciosSeSolapan(*e, *duenno)))
                faltas.push_back("forjado mal puesto en " + lineaFalta(s));
            continue;
        }
        if (s.hueco) {
            auto* e = dynamic_cast<Espacio*>(edificio->buscarPorNombre(s.espacio));
            if (e && conSuperficies(*e)) faltas.push_back("falta forjado en " + lineaFalta(s));
            continue;
        }
        Espacio* a = otroLado(s.espacio, s.primero);
        Espacio* b = otroLado(s.espacio, s.segundo);
        if (a && b && a != b && espaciosSeSolapan(*a, *b)) continue;
        faltas.push_back("forjado doble en " + lineaFalta(s));
    }
    return faltas;
}

// What holds each side of every space that holds a surface: the plan area of each kind of
// piece (a slab to the space across, an adiabatic piece of its own, a roof or exposed floor,
// the ground, or a piece drawn by hand) with the constructions of each kind.
inline std::map<std::string, std::string> envolvente() {
    std::map<std::string, std::string> r;
    Edificio* edificio = Edificio::dameInstanciaExistente();
    if (!edificio) return r;
    const CarasForjados caras(piezas::espaciosDe(*edificio));
    for (Espacio* e : caras.espacios()) {
        int multiplicado = 0;
        e->dameEntero("Multiplicado", multiplicado);
        if (e->dameNumeroHijos() == 0 || multiplicado != 0) continue;
        for (bool techo : {true, false}) {
            std::map<std::string, std::pair<double, std::set<std::string>>> clases;
            for (const PiezaHorizontal* p : caras.de(*e, techo)) {
                const int tipo = p->muro->dameTipo();
                const std::string kind = textoDe(p->muro, "TipoParamento");
                std::string clase = !p->automatica ? "a mano " + std::to_string(tipo)
                                    : tipo == 6             ? "terreno"
                                    : tipo != 5             ? "exterior"
                                    : p->duenno != e || p->nombrado || kind == "ESTANDAR" ? "interior"
                                                                                          : "adiabatico";
                auto& [area, construcciones] = clases[clase];
                area += p->planta->dameArea();
                construcciones.insert(textoDe(p->muro, "Construcci\xF3n"));
            }
            std::string t;
            for (const auto& [clase, datos] : clases) {
                char a[32];
                std::snprintf(a, sizeof a, " %.1f", datos.first);
                t += clase + a;
                for (const std::string& c : datos.second) t += " [" + c + "]";
                t += "; ";
            }
            r[e->dameNombre() + (techo ? " techo" : " suelo")] = t;
        }
    }
    return r;
}

// What differs between the envelope there is and the one the derivation makes afresh from
// the geometry, what the user chose carried over (the model is changed: a copy read back).
inline std::string diferenciasConLaDerivacion() {
    Edificio* edificio = Edificio::dameInstanciaExistente();
    if (!edificio) return {};
    const std::map<std::string, std::string> antes = envolvente();
    std::vector<Planta*> plantas;
    for (int i = 0; i < edificio->dameNumeroHijos(); ++i)
        if (auto* p = dynamic_cast<Planta*>(edificio->dameHijo(i))) plantas.push_back(p);
    derivarForjados(*edificio, plantas);
    const std::map<std::string, std::string> despues = envolvente();
    std::string r;
    for (const auto& [cara, texto] : antes) {
        const auto d = despues.find(cara);
        if (d == despues.end() || d->second != texto)
            r += cara + ": " + texto + "\n  hecha de nuevo: " + (d == despues.end() ? "nada" : d->second) + "\n";
    }
    for (const auto& [cara, texto] : despues)
        if (!antes.count(cara)) r += cara + " hecha de nuevo: " + texto + "\n";
    return r;
}

}  // namespace prueba
