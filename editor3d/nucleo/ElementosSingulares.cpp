#include "ElementosSingulares.h"
#include "EliminacionElementos.h"
#include "MenuElementos.h"

#include "climate/Defectos.h"
#include "common/Util.h"
#include "model/BuildingShade.h"
#include "model/DerivacionForjados.h"
#include "model/Edificio.h"
#include "model/Espacio.h"
#include "model/FaltasForjados.h"
#include "model/MuroCubierta.h"
#include "model/Planta.h"
#include "model/PiezasHorizontales.h"
#include "model/Poligono.h"
#include "model/UtilSuperficies.h"
#include "model/bdBuildingShades.h"
#include "model/bdPoligonos.h"
#include "model/bdSombras.h"
#include "platform/PuertoUI.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <map>
#include <vector>

namespace {

constexpr float kRepetido = 0.01f;   // m
constexpr std::size_t kMaxPuntos = Muro::kMaxVertices3D;
const std::string kConstruccion = "Construcci\xF3n";

void informar(const std::string& texto) { damePuertoUI().mostrar(texto, "Informaci\xF3n", PuertoUI::Icono::informacion); }
void error(const std::string& texto) { damePuertoUI().mostrar(texto, "Error", PuertoUI::Icono::error); }

float distancia(PuntoEspacial a, PuntoEspacial b) { return std::hypot(a.x - b.x, a.y - b.y, a.z - b.z); }

// Whether the outline, laid on the element's plane as its polygon, encloses no area: its
// points in one line, or off the plane and back over themselves.
bool sinArea(Muro& muro) {
    Poligono* p = dameBdPoligonos()->buscarPoligono(muro.damePoligonoLocal());
    float area = 0;
    if (p) p->calcularArea(area);
    return p && area < 1e-6f;   // m2
}

std::vector<Espacio*> espaciosDe(Planta& planta) {
    std::vector<Espacio*> v;
    for (int i = 0; i < planta.dameNumeroHijos(); ++i)
        if (auto* e = dynamic_cast<Espacio*>(planta.dameHijo(i))) v.push_back(e);
    return v;
}

void anotarCandidata(VerticeElegido& v, const EsferaTocada& t) {
    v.punto = t.centro;
    if (t.espacio.empty()) return;
    v.espacios.push_back(t.espacio);
    v.vertices.push_back(t.vertice);
}

// The new element of the tool in its owner space, from the defaults.
Muro* crearEnEspacio(Planta& planta, const std::string& espacio, const std::string& prefijo, unsigned char codigo) {
    auto* e = dynamic_cast<Espacio*>(planta.buscarPorNombre(espacio));
    if (!e) return nullptr;
    auto* muro = dynamic_cast<Muro*>(e->buscarPorNombre(e->crearHijoNombreUnico(prefijo, codigo)));
    if (muro) muro->ponGenerador(&planta, espacio);
    return muro;
}

// The kinds of hand-drawn slab: type code, construction from the defaults, adiabatic.
struct ClaseForjado {
    unsigned char codigo;
    std::string Defectos::*construccion;
    bool adiabatico;
};
ClaseForjado claseForjado(int tipo) {
    switch (tipo) {
        case 1: case 4: return {6, &Defectos::CUConstruccion, false};
        case 3: case 6: return {3, &Defectos::PEConstruccionH, false};
        default: return {5, &Defectos::ParticionesInterioresConstruccion, tipo == 7 || tipo == 8};
    }
}

// The reference construction a hand-drawn slab of kind `tipo` takes in edition 7.
const char* referenciaForjado(int tipo) {
    switch (tipo) {
        case 1: case 4: return "LAY_referencia_CTerreno";
        case 3: case 6: return "LAY_referencia_Cubierta";
        default: return "LAY_referencia_Forjado";
    }
}

// An element deleted since the last press leaves the tool waiting for a new one.
void olvidarSiPerdido(ElementoEnCurso& curso) {
    if (curso.codigo != 0 && !curso.elemento()) curso = ElementoEnCurso{};
}

ResultadoVertice entrarPunto(ElementoEnCurso& curso, PuntoEspacial p) {
    if (curso.puntos.size() >= kMaxPuntos) {
        informar("El elemento ya tiene 100 v\xE9rtices y no admite m\xE1s");
        return ResultadoVertice::lleno;
    }
    curso.puntos.push_back(p);
    if (Muro* muro = curso.elemento()) {
        Coordenadas c;
        c.reservar(static_cast<int>(curso.puntos.size()));
        for (std::size_t i = 0; i < curso.puntos.size(); ++i)
            c.ponPunto(static_cast<int>(i), curso.puntos[i].x, curso.puntos[i].y, curso.puntos[i].z);
        muro->ponVertices3D(c);
    }
    if (curso.puntos.size() == 30)
        informar("Ha definido un elemento con 30 v\xE9rtices. Si a\xF1" "ade un nuevo v\xE9rtice a \xE9" "ste elemento el fichero "
                 "generado no ser\xE1 compatible con VASTRON");
    else if (curso.puntos.size() > 30)
        informar("Ha definido un elemento con m\xE1s de 30 v\xE9rtices. El fichero generado no es compatible con VASTRON");
    return ResultadoVertice::anadido;
}

void calcularGeometria(Muro& muro) {
    muro.calcularPoligonoLocal();
    muro.calcularOrientacion();
    muro.calcularCoordenadas();
}

void quitarElemento(Muro& muro) {
    muro.borrarActor3D();
    if (ObjetoBase* espacio = muro.damePadre()) espacio->eliminarHijo(&muro);
}

// "Sombra" + the next free number of both shade lists (the new shade's own first name
// counts as taken).
void nombrarSombra(ObjetoBase& sombra) {
    std::string nombre = sombra.dameNombre();
    for (int k = 1; dameBdSombras()->buscarPorNombre(nombre) || dameBdBuildingShades()->buscarPorNombre(nombre);) {
        char texto[32];
        std::snprintf(texto, sizeof texto, "Sombra%03d", ++k);
        nombre = texto;
    }
    sombra.ponNombre(nombre);
}

bool crearElementoSombra(const std::vector<std::array<float, 3>>& vertices) {
    bdBuildingShades* lista = dameBdBuildingShades();
    auto* sombra = dynamic_cast<BuildingShade*>(lista->buscarPorNombre(lista->crearHijoNombreUnico("Sombra", BuildingShade::codigo)));
    if (!sombra) {
        informar("No se ha podido crear el Elemento de Sombra");
        return false;
    }
    nombrarSombra(*sombra);
    sombra->ponerVertices(vertices);
    if (vertices.size() < 3) {   // a shade without points is not left behind
        lista->eliminarHijo(sombra);
        return false;
    }
    return true;
}

// Whether the piece of that name is one the slabs made from the geometry hold for `espacio`
// itself: it gives way to what the user draws there.
bool automaticaPropia(Espacio& espacio, const std::string& nombre) {
    auto* m = dynamic_cast<Muro*>(espacio.buscarPorNombre(nombre));
    return m && m->damePadre() == &espacio && piezas::esAutomatica(espacio, *m);
}

// The slabs of the space's floor and of the floors around it, made again around what the
// user drew.
void seguirForjados(Espacio& espacio) {
    Edificio* edificio = Edificio::dameInstanciaExistente();
    if (auto* planta = dynamic_cast<Planta*>(espacio.damePadre()); planta && edificio)
        derivarForjados(*edificio, {planta});
}

// The element just finished, with the triangles its cut added to the space (the children
// not in `antes`), is refused whole when it would hold a part of the space's ceiling or
// floor that another piece holds already (a roof or ceiling the user drew there, the floor
// of a space above that names it): the calculation would count that part twice. The pieces
// made from the geometry for the space itself give way to it instead.
// The element just finished in `espacio` (with the pieces its cut added) is refused whole
// when it reaches over another space of its floor: that space's ceiling or floor would be
// held twice there, and the element belongs to one space only.
bool dentroDeSuEspacio(Espacio& espacio, Muro& muro, const std::vector<Muro*>& piezas) {
    ObjetoBase* edificio = Edificio::dameInstanciaExistente();
    auto* planta = dynamic_cast<Planta*>(espacio.damePadre());
    if (!edificio || !planta) return true;
    std::vector<Espacio*> otros;
    for (int i = 0; i < planta->dameNumeroHijos(); ++i)
        if (auto* e = dynamic_cast<Espacio*>(planta->dameHijo(i)); e && e != &espacio) otros.push_back(e);
    std::map<std::string, double> sobre;   // by space, in the order found
    std::vector<std::string> orden;
    for (const FaltaForjado& f : faltasForjadosDe(*edificio, otros)) {
        if (!f.malPuesta || f.duenno != espacio.dameNombre() ||
            std::none_of(piezas.begin(), piezas.end(), [&](Muro* m) { return m->dameNombre() == f.primero; }))
            continue;
        if (!sobre.count(f.espacio)) orden.push_back(f.espacio);
        sobre[f.espacio] += f.area;
    }
    if (orden.empty()) return true;
    std::string donde;
    for (const std::string& e : orden)
        donde += (donde.empty() ? "" : e == orden.back() ? " y " : ", ") + e + " (" + UtilSuperficies::fijo2(sobre[e]) +
                 " m\xB2)";
    const std::string nombre = muro.dameNombre();
    for (Muro* m : piezas) quitarElemento(*m);
    error("No se crear\xE1 el elemento " + nombre + " de " + espacio.dameNombre() +
          ", dibujado a mano: quedar\xED" "a tambi\xE9n sobre " + donde +
          ". Dibuje un elemento en cada espacio.");
    return false;
}

// The element and the pieces its cut added to the space (the children not in `antes`).
std::vector<Muro*> piezasNuevas(Espacio& espacio, Muro& muro, const std::vector<ObjetoBase*>& antes) {
    std::vector<Muro*> piezas{&muro};
    for (int i = 0; i < espacio.dameNumeroHijos(); ++i)
        if (auto* m = dynamic_cast<Muro*>(espacio.dameHijo(i));
            m && m != &muro && std::find(antes.begin(), antes.end(), m) == antes.end())
            piezas.push_back(m);
    return piezas;
}

bool sinSolapes(Espacio& espacio, Muro& muro, const std::vector<ObjetoBase*>& antes) {
    const std::vector<Muro*> piezas = piezasNuevas(espacio, muro, antes);
    if (!dentroDeSuEspacio(espacio, muro, piezas)) return false;
    const auto esNueva = [&](const std::string& nombre) {
        return std::any_of(piezas.begin(), piezas.end(), [&](Muro* m) { return m->dameNombre() == nombre; });
    };
    ObjetoBase* edificio = Edificio::dameInstanciaExistente();
    for (const FaltaForjado& s : edificio ? faltasForjadosDe(*edificio, {&espacio}) : std::vector<FaltaForjado>{}) {
        if (s.hueco || s.malPuesta || (!esNueva(s.primero) && !esNueva(s.segundo))) continue;
        if (automaticaPropia(espacio, esNueva(s.primero) ? s.segundo : s.primero)) continue;
        for (Muro* m : piezas) quitarElemento(*m);
        error("No se crear\xE1 el elemento: " + textoFalta(s));
        return false;
    }
    return true;
}

}  // namespace

Muro* ElementoEnCurso::elemento() const {
    return codigo == 0 ? nullptr : dynamic_cast<Muro*>(buscarPorCodigo(Edificio::dameInstanciaExistente(), codigo));
}

bool ElementoEnCurso::es(const ObjetoBase* o) const {
    return codigo != 0 && o && static_cast<const ObjetoBase*>(elemento()) == o;
}

VerticeElegido elegirVerticeSingular(const std::vector<PuntoEspacial>& entrados, const std::vector<EsferaTocada>& tocadas) {
    VerticeElegido v;
    for (const EsferaTocada& t : tocadas) {
        if (!t.espacio.empty()) {
            v.espacios.push_back(t.espacio);
            v.vertices.push_back(t.vertice);
        }
        if (v.repetido) continue;
        for (const PuntoEspacial& e : entrados)
            if (distancia(e, t.centro) < kRepetido) v.repetido = true;
        if (!v.repetido) v.punto = t.centro;
    }
    return v;
}

VerticeElegido elegirVerticeForjado(const std::vector<EsferaTocada>& tocadas, const std::vector<EsferaTocada>& auxiliares1,
                                    const std::vector<EsferaTocada>& auxiliares2) {
    VerticeElegido v;
    for (const EsferaTocada& t : tocadas) anotarCandidata(v, t);
    for (const auto* conjunto : {&auxiliares1, &auxiliares2})
        if (!v.punto)
            for (const EsferaTocada& t : *conjunto) anotarCandidata(v, t);
    return v;
}

std::string asignarEspacio(const VerticeElegido& v, Planta& planta, bool singular, const ElegirEspacio& elegir) {
    // A space whose floor and top spheres are both hit (one over the other, seen from
    // above) is one candidate, not two that the menu would list twice.
    std::vector<std::string> candidatos;
    for (const std::string& e : v.espacios)
        if (std::find(candidatos.begin(), candidatos.end(), e) == candidatos.end()) candidatos.push_back(e);
    if (candidatos.size() == 1) return candidatos.front();
    if (candidatos.size() > 1) return elegir(candidatos);
    const std::vector<Espacio*> espacios = espaciosDe(planta);
    if (singular && espacios.size() == 1) return espacios.front()->dameNombre();
    std::vector<std::string> nombres;
    for (Espacio* e : espacios) nombres.push_back(e->dameNombre());
    return elegir(nombres);
}

ResultadoVertice pulsarVerticeSingular(ElementoEnCurso& curso, Planta& planta, const VerticeElegido& v, bool sombra,
                                       const ElegirEspacio& elegir) {
    olvidarSiPerdido(curso);
    if (curso.primerVertice && v.punto) {
        const std::string espacio = asignarEspacio(v, planta, true, elegir);
        Muro* muro = espacio.empty() ? nullptr : crearEnEspacio(planta, espacio, espacio + "C", MuroCubierta::codigo);
        if (!muro) {
            if (!sombra) {
                error("No hay espacio al que asignar el cerramiento");
                return ResultadoVertice::sinEspacio;
            }
            curso.primerVertice = false;
            return entrarPunto(curso, *v.punto);
        }
        muro->ponTexto(kConstruccion, UtilSuperficies::edicion7() ? "LAY_referencia_Cubierta"
                                                                  : Defectos::dameInstancia()->CUConstruccion);
        curso.codigo = muro->dameActor();
        curso.espacioAsignado = espacio;
        curso.primerVertice = false;
    }
    if (!v.punto) {
        informar(v.repetido ? "Ha seleccionado un v\xE9rtice repetido que no se a\xF1" "adir\xE1"
                            : "No ha seleccionado un v\xE9rtice v\xE1lido.\n S\xF3lo v\xE9rtices de espacios y l\xEDneas 3D son v\xE1lidos");
        return v.repetido ? ResultadoVertice::repetido : ResultadoVertice::noValido;
    }
    if (curso.codigo == 0 && !sombra) {
        error("No hay espacio al que asignar el cerramiento");
        return ResultadoVertice::sinEspacio;
    }
    return entrarPunto(curso, *v.punto);
}

ResultadoVertice pulsarForjadoManual(ElementoEnCurso& curso, Planta& planta, int tipo, const VerticeElegido& v,
                                     const ElegirEspacio& elegir) {
    if (!v.punto) return ResultadoVertice::noValido;
    olvidarSiPerdido(curso);
    if (curso.primerVertice) {
        const std::string espacio = asignarEspacio(v, planta, false, elegir);
        const ClaseForjado clase = claseForjado(tipo);
        Muro* forjado = espacio.empty() ? nullptr : crearEnEspacio(planta, espacio, espacio + "F", clase.codigo);
        if (!forjado) return ResultadoVertice::sinEspacio;
        forjado->ponTexto(kConstruccion, Defectos::dameInstancia()->*clase.construccion);
        if (clase.adiabatico) forjado->ponTexto("TipoParamento", "ADIABATICO");
        curso.codigo = forjado->dameActor();
        curso.espacioAsignado = espacio;
        curso.primerVertice = false;
    }
    return entrarPunto(curso, *v.punto);
}

Muro* terminarElementoSingular(ElementoEnCurso& curso, bool sombra, bool cubierta) {
    ElementoEnCurso terminado = std::move(curso);
    curso = ElementoEnCurso{};
    Muro* muro = terminado.elemento();
    if (!muro) {
        // An element deleted while it was drawn leaves nothing to finish.
        if (!sombra || terminado.codigo != 0) return nullptr;
        std::vector<std::array<float, 3>> vertices;
        for (const PuntoEspacial& p : terminado.puntos) vertices.push_back({p.x, p.y, p.z});
        crearElementoSombra(vertices);
        return nullptr;
    }
    if (muro->dameVertices3D().size() < 3) {
        error("No se puede crear un elemento con menos de tres v\xE9rtices");
        quitarElemento(*muro);
        return nullptr;
    }
    auto* tejado = cubierta ? dynamic_cast<MuroCubierta*>(muro) : nullptr;
    // Finished, it would be a surface of no area that nothing can calculate (an outline to
    // be cut into triangles is refused by the cut).
    if (!(tejado && tejado->seCortaAlTerminar()) && sinArea(*muro)) {
        error("No se puede crear un elemento de \xE1rea nula");
        quitarElemento(*muro);
        return nullptr;
    }
    if (sombra) {
        const std::vector<std::array<float, 3>> vertices = muro->dameVertices3D();
        quitarElemento(*muro);
        crearElementoSombra(vertices);
        return nullptr;
    }
    auto* espacio = dynamic_cast<Espacio*>(muro->damePadre());
    std::vector<ObjetoBase*> antes;
    for (int i = 0; espacio && i < espacio->dameNumeroHijos(); ++i) antes.push_back(espacio->dameHijo(i));
    // An outline that cannot be cut (it touches itself once flattened) would stay off its own
    // vertices: the roof is dropped, as told.
    if (tejado && !tejado->cortarAlTerminar()) {
        quitarElemento(*muro);
        return nullptr;
    }
    calcularGeometria(*muro);
    if (espacio && !sinSolapes(*espacio, *muro, antes)) return nullptr;
    if (espacio) seguirForjados(*espacio);
    return muro;
}

// A hand-drawn slab that cannot be one: fewer than three vertices, vertices at more than one
// level (it would not lie flat), no area in plan (m²: vertices on one line), or an outline
// that crosses itself (picked out of order).
static bool forjadoIncorrecto(Muro& forjado) {
    const auto& v = forjado.dameVertices3D();
    const std::size_t n = v.size();
    if (n < 3) return true;
    double area = 0;
    for (std::size_t i = 0; i < n; ++i) {
        const auto& a = v[i];
        const auto& b = v[(i + 1) % n];
        if (std::fabs(a[2] - v[0][2]) > 0.01f) return true;
        area += double(a[0]) * b[1] - double(b[0]) * a[1];
    }
    if (std::fabs(area) / 2 < 1e-6) return true;
    const auto lado = [](const std::array<float, 3>& o, const std::array<float, 3>& p, const std::array<float, 3>& q) {
        const double c = (double(p[0]) - o[0]) * (double(q[1]) - o[1]) - (double(p[1]) - o[1]) * (double(q[0]) - o[0]);
        return c > 1e-9 ? 1 : c < -1e-9 ? -1 : 0;
    };
    for (std::size_t i = 0; i < n; ++i)
        for (std::size_t j = i + 2; j < n; ++j) {
            if (i == 0 && j == n - 1) continue;   // adjacent through the closing edge
            const auto &a = v[i], &b = v[(i + 1) % n], &c = v[j], &d = v[(j + 1) % n];
            if (lado(a, b, c) * lado(a, b, d) < 0 && lado(c, d, a) * lado(c, d, b) < 0) return true;
        }
    return false;
}

// A vertex picked on the straight line between its neighbours adds nothing to the outline:
// it goes (the slab's frame is taken from its first corners, which must not lie on one line).
static void quitarVerticesEnLinea(Muro& forjado) {
    std::vector<std::array<float, 3>> v = forjado.dameVertices3D();
    for (std::size_t i = 0; v.size() > 3 && i < v.size();) {
        const auto& a = v[(i + v.size() - 1) % v.size()];
        const auto& p = v[i];
        const auto& b = v[(i + 1) % v.size()];
        const double c = (double(p[0]) - a[0]) * (double(b[1]) - p[1]) - (double(p[1]) - a[1]) * (double(b[0]) - p[0]);
        if (std::fabs(c) < 1e-6) v.erase(v.begin() + static_cast<std::ptrdiff_t>(i));
        else ++i;
    }
    if (v.size() == forjado.dameVertices3D().size()) return;
    Coordenadas c;
    c.reservar(static_cast<int>(v.size()));
    for (std::size_t i = 0; i < v.size(); ++i) c.ponPunto(static_cast<int>(i), v[i][0], v[i][1], v[i][2]);
    forjado.ponVertices3D(c);
}

Muro* terminarForjadoManual(ElementoEnCurso& curso, int tipo, bool referencia) {
    Muro* forjado = curso.elemento();
    curso = ElementoEnCurso{};
    if (!forjado) return nullptr;
    if (forjadoIncorrecto(*forjado)) {
        quitarElemento(*forjado);
        return nullptr;
    }
    quitarVerticesEnLinea(*forjado);
    if (referencia && tipo >= 1 && tipo <= 8 && UtilSuperficies::edicion7())
        forjado->ponTexto(kConstruccion, referenciaForjado(tipo));
    calcularGeometria(*forjado);
    if (tipo == 7 || tipo == 8) forjado->ponTexto("TipoParamento", "ADIABATICO");
    auto* espacio = dynamic_cast<Espacio*>(forjado->damePadre());
    if (espacio && !dentroDeSuEspacio(*espacio, *forjado, {forjado})) return nullptr;
    if (espacio) seguirForjados(*espacio);
    return forjado;
}

FinForjado finForjadoManual(ElementoEnCurso& curso, int tipo) {
    olvidarSiPerdido(curso);
    Muro* forjado = curso.elemento();
    if (!forjado) return FinForjado::sinPendiente;
    if (forjadoIncorrecto(*forjado)) {
        error("El elemento definido no es correcto");
        terminarForjadoManual(curso, tipo, false);
        return FinForjado::incorrecto;
    }
    terminarForjadoManual(curso, tipo, true);
    return FinForjado::terminado;
}

namespace {

std::string textoDe(ObjetoBase& o, const char* clave) {
    std::string v;
    o.dameTexto(clave, v);
    return v;
}

Planta* plantaDeNombre(const std::string& nombre) {
    Edificio* edificio = Edificio::dameInstanciaExistente();
    return edificio && !nombre.empty() ? dynamic_cast<Planta*>(edificio->buscarPorNombre(nombre)) : nullptr;
}

// The floor whose "PlantaAnterior" is this one (the last such in the building's order).
Planta* plantaSuperior(const Planta& planta) {
    Edificio* edificio = Edificio::dameInstanciaExistente();
    Planta* arriba = nullptr;
    for (int i = 0; edificio && i < edificio->dameNumeroHijos(); ++i)
        if (auto* p = dynamic_cast<Planta*>(edificio->dameHijo(i)); p && textoDe(*p, "PlantaAnterior") == planta.dameNombre())
            arriba = p;
    return arriba;
}

// The kinds of slab equal to the space: kind word, type code, floor (else ceiling).
struct ClaseIgualEspacio {
    const char* palabra;
    int codigo;
    bool suelo;
};
constexpr ClaseIgualEspacio kClasesIgualEspacio[] = {
    {"Suelo", 6, true},          {"SueloInterior", 5, true}, {"SueloExterior", 3, true}, {"TechoTerreno", 6, false},
    {"TechoInterior", 5, false}, {"TechoExterior", 3, false}, {"SueloInterior", 5, true}, {"TechoInterior", 5, false},
};

// The neighbour a slab of kind 2 or 5 faces; its refusal told. Kind 3 only warns.
bool vecinoDelForjado(Planta& planta, int tipo, PuntoPlano p, std::string& vecino) {
    if (tipo == 2 && textoDe(planta, "PlantaAnterior").empty()) {
        error("No es posible crear un suelo interior en una planta que no tiene planta anterior");
        return false;
    }
    Planta* otra = tipo == 5 ? plantaSuperior(planta) : plantaDeNombre(textoDe(planta, "PlantaAnterior"));
    Espacio* espacio = otra ? buscarEspacioQueContiene(*otra, p) : nullptr;
    if (tipo == 2 && !espacio) {
        error("No se ha encontrado el espacio al que da el suelo interior. No se crear\xE1 ning\xFAn suelo");
        return false;
    }
    if (tipo == 5 && !espacio) {
        error("No se ha encontrado el espacio al que da el Techo interior. No se crear\xE1 ning\xFAn Techo");
        return false;
    }
    if (tipo == 3 && espacio) informar("Bajo el suelo exterior definido hay una zona. Compruebe si es correcto");
    if (tipo == 2 || tipo == 5) vecino = espacio->dameNombre();
    return true;
}

// A floor on the ground, an exterior floor or roof, or a ceiling against the ground where a
// space of the floor below or above stands across the side would leave that space's ceiling
// or floor open: refused, naming it, before anything changes (as "Cambiar a..." refuses it).
bool separaEspacios(Espacio& espacio, const ClaseIgualEspacio& clase) {
    Edificio* edificio = Edificio::dameInstanciaExistente();
    if (clase.codigo == 5 || !edificio) return false;
    const std::vector<Espacio*> enfrente = espaciosEnfrenteDeLado(*edificio, espacio, !clase.suelo);
    if (enfrente.empty()) return false;
    std::vector<std::string> nombres;
    for (Espacio* e : enfrente) nombres.push_back(e->dameNombre());
    const std::string otros = Util::enumerar(nombres);
    const bool varios = enfrente.size() > 1;
    const char* tipo = clase.codigo == 6 ? "un cerramiento en contacto con el terreno"
                       : clase.suelo     ? "un cerramiento exterior"
                                         : "una cubierta";
    informar(std::string(clase.suelo ? "El suelo de " : "El techo de ") + espacio.dameNombre() + " da a " + otros +
             (varios ? ", que est\xE1n " : ", que est\xE1 ") + (clase.suelo ? "debajo" : "encima") + ": no puede ser " +
             tipo + ". Elimine antes " + (varios ? "los espacios " : "el espacio ") + otros + " o cambie su contorno.");
    return true;
}

}  // namespace

Espacio* buscarEspacioQueContiene(Planta& planta, PuntoPlano p) {
    for (Espacio* e : espaciosDe(planta))
        if (e->dameContorno().contienePunto(p.x, p.y)) return e;
    return nullptr;
}

Muro* crearForjadoIgualAlEspacio(Planta& planta, int tipo, PuntoPlano p) {
    if (tipo < 1 || tipo > 8) {
        error("Seleccione el tipo de forjado a crear");
        return nullptr;
    }
    Espacio* espacio = buscarEspacioQueContiene(planta, p);
    if (!espacio) return nullptr;
    int multiplicado = 0;
    espacio->dameEntero("Multiplicado", multiplicado);
    if (multiplicado != 0) {
        informar("Imposible a\xF1" "adir Forjado. El Espacio seleccionado est\xE1 Multiplicado");
        return nullptr;
    }
    const ClaseIgualEspacio& clase = kClasesIgualEspacio[tipo - 1];
    if (separaEspacios(*espacio, clase)) return nullptr;
    std::string vecino;
    if (!vecinoDelForjado(planta, tipo, p, vecino)) return nullptr;
    // The old floor or ceiling, every piece of it placed there (the parts of a roof cut
    // around the floor above too), is taken out while the new one is checked, and put back
    // where it stood if the new one cannot stay. The new one is made while they are still
    // in, unplaced, so that it takes no part for itself nor the name of one (a name shared
    // would share the outline's polygon too).
    const std::string origen = clase.suelo ? "SUELO" : "TECHO";
    std::vector<ObjetoBase*> viejos;
    for (int i = 0; i < espacio->dameNumeroHijos(); ++i)
        if (textoDe(*espacio->dameHijo(i), "Origen") == origen) viejos.push_back(espacio->dameHijo(i));
    for (ObjetoBase* v : viejos) v->ponTexto("Origen", "");
    auto* forjado = dynamic_cast<Muro*>(espacio->crearSuperficie(clase.palabra, clase.codigo));
    for (ObjetoBase* v : viejos) v->ponTexto("Origen", origen);
    if (!forjado) return nullptr;
    // Named as the slab tool names what it draws: a piece the user chose, which the slabs
    // made from the geometry leave where it is.
    std::string aMano;
    do aMano = espacio->generarNombreUnico(espacio->dameNombre() + "F", static_cast<unsigned char>(clase.codigo));
    while (espacio->buscarPorNombre(aMano));
    forjado->ponNombre(aMano);
    // Set aside, a piece keeps its outline's polygon: it may come back.
    const auto conservarPoligono = [](const std::string&) { return 2; };
    std::vector<std::pair<int, std::unique_ptr<ObjetoBase>>> apartados;
    for (auto v = viejos.rbegin(); v != viejos.rend(); ++v) {
        const int sitio = espacio->posicionDe(*v);
        apartados.emplace_back(sitio, espacio->eliminarHijo(*v, conservarPoligono));
    }
    const auto devolver = [&] {
        for (auto a = apartados.rbegin(); a != apartados.rend(); ++a) espacio->insertarHijo(std::move(a->second), a->first);
        apartados.clear();
    };
    const Defectos& d = *Defectos::dameInstancia();
    // An exterior ceiling keeps the roof default its kind gives it.
    if (tipo == 1) forjado->ponTexto(kConstruccion, d.ForjadosTerreno);
    if (!vecino.empty()) forjado->ponTexto("Vecino", vecino);
    if (tipo == 7 || tipo == 8) forjado->ponTexto("TipoParamento", "ADIABATICO");
    forjado->calcularCoordenadas();
    // A slab another piece holds already (a part of the floor, the floor of a space above
    // that names this one, or the roof of the space the new piece names) is not made twice.
    std::vector<Espacio*> vistos{espacio};
    Planta* otra = tipo == 5 ? plantaSuperior(planta) : plantaDeNombre(textoDe(planta, "PlantaAnterior"));
    if (auto* delVecino = otra && !vecino.empty() ? dynamic_cast<Espacio*>(otra->buscarPorNombre(vecino)) : nullptr)
        vistos.push_back(delVecino);
    Edificio* edificio = Edificio::dameInstanciaExistente();
    const std::vector<FaltaForjado> solapes =
        edificio ? faltasForjadosDe(*edificio, vistos) : std::vector<FaltaForjado>{};
    for (const FaltaForjado& s : solapes) {
        if (s.hueco || s.malPuesta || (s.primero != forjado->dameNombre() && s.segundo != forjado->dameNombre()))
            continue;
        forjado->borrarActor3D();
        espacio->eliminarHijo(forjado);
        devolver();
        error("No se crear\xE1 el forjado: " + textoFalta(s));
        return nullptr;
    }
    // The old pieces go as a deleted element goes, with their openings and own outlines.
    devolver();
    for (ObjetoBase* v : viejos) eliminarMuro(*v);
    // The slabs around it are made again, which may make the piece over: the one of its name
    // that holds the side then.
    const std::string nombre = forjado->dameNombre();
    seguirForjados(*espacio);
    return dynamic_cast<Muro*>(espacio->buscarPorNombre(nombre));
}
