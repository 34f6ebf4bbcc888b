/*
 * Implements a tree of owned objects with search by name and generation of free names. A container
 * owns its children, while the root of each tree holds one index from name to object for
 * everything below it, so attaching, detaching and renaming must keep that index in step. The
 * create methods take a base name, draw numbers from counters shared through the process context
 * until a search below this container finds the name free, and then have the factory build the
 * object and attach it here.
 */
#include "Contenedor.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <cstdio>
#include <functional>
#include <stdexcept>

#include "FabricaObjetos.h"
#include "platform/ContextoProceso.h"

namespace {

// Naming state of the process context, shared by all containers.
struct Numeradores {
    std::array<int, 256> contadores{};   // by type code (61 uses 7's)
    int contadorVentanas = 0;            // windows and new polygons
    int contadorPrograma = 0;            // prefix-and-counter naming; never reset
    EstiloNombres estiloNombres = EstiloNombres::porTipo;
};

Numeradores& numeradores() { return ContextoProceso::actual().dame<Numeradores>(); }

constexpr unsigned char codigoPoligono = 9;
constexpr unsigned char codigoVentana = 4;

// Codes 7 and 61 draw from one sequence: a 7 numbered 001 is followed by a 61 numbered 002.
int indiceContador(unsigned char codigo) { return codigo == 61 ? 7 : codigo; }

// For these two codes crearHijo still works out and returns a free name, but builds no object.
bool aceptaCrearHijo(unsigned char codigo) { return codigo != 80 && codigo != 81; }
// The same exception for crearHijoNombreUnico, with a different code: 38 gets a name and no
// object.
bool aceptaCrearHijoNombreUnico(unsigned char codigo) { return codigo != 38; }

std::string conFormato(const char* formato, int n) {
    char buf[32];
    // The width in the formats used here is a minimum, so "%03d" turns 7 into 007 and 1000 into
    // 1000; numbers are not cut.
    std::snprintf(buf, sizeof buf, formato, n);
    return buf;
}

}  // namespace

Contenedor::Contenedor(const std::string& nombre) : ObjetoBase(nombre) {}

Contenedor::~Contenedor() {
    for (auto& h : hijos) h.reset();
    // The counters belong to the process context, so destroying even a small subtree restarts the
    // numbering for every container. The create loops then step over names still in use.
    reiniciarContadores();
}

// The type code decides how a number is written: for prefix P and number 7, P07, P007 or P7. With
// ninguna, crearHijo and crearHijoNombreUnico refuse the code and return an empty name.
Contenedor::Numeracion Contenedor::dameNumeracion(unsigned char codigo) {
    switch (codigo) {
    case 1: case 2: case 4: case 33: case 37:
        return Numeracion::dosCifras;
    case 3: case 5: case 6: case 7: case 8: case 9: case 10: case 11: case 12: case 13:
    case 16: case 17: case 27: case 28: case 29: case 30: case 31: case 32: case 34:
    case 35: case 36: case 38: case 41: case 60: case 61:
        return Numeracion::tresCifras;
    case 62:
        return Numeracion::plana;
    default:
        // 63 lies between the plain codes 62 and 64 and has no numbering.
        return codigo >= 64 && codigo <= 89 ? Numeracion::plana : Numeracion::ninguna;
    }
}

void Contenedor::reiniciarContadores() {
    Numeradores& n = numeradores();
    n.contadores.fill(0);
    n.contadorVentanas = 0;
}

void Contenedor::ponEstiloNombres(EstiloNombres estilo) { numeradores().estiloNombres = estilo; }
EstiloNombres Contenedor::dameEstiloNombres() { return numeradores().estiloNombres; }

namespace {

// Names may repeat in the index, so the entry is recognised by its pointer. At most one entry is
// erased, and the function returns at once because the erased iterator can't be advanced.
void quitarDelIndice(std::unordered_multimap<std::string, ObjetoBase*>& indice, const std::string& nombre,
                     ObjetoBase* objeto) {
    const auto [desde, hasta] = indice.equal_range(nombre);
    for (auto it = desde; it != hasta; ++it)
        if (it->second == objeto) {
            indice.erase(it);
            return;
        }
    // Filed under another name (changed behind cambiarNombre's back): no entry may outlive
    // the object, so it is looked for among them all.
    for (auto it = indice.begin(); it != indice.end(); ++it)
        if (it->second == objeto) {
            indice.erase(it);
            return;
        }
}

}  // namespace

Contenedor* Contenedor::raiz() {
    Contenedor* c = this;
    // Only anadirHijo links a parent, always a container.
    while (c->padre) c = static_cast<Contenedor*>(c->padre);
    return c;
}

// Visits parents before their descendants and children in list order, leaving out this container
// itself. The visitor must not add or remove children, as the loops run over the live vectors.
void Contenedor::recorrerDebajo(const std::function<void(ObjetoBase*)>& visitar) const {
    for (const auto& h : hijos) {
        visitar(h.get());
        if (const auto* c = dynamic_cast<const Contenedor*>(h.get())) c->recorrerDebajo(visitar);
    }
}

// Keeps the rule that only a root has entries in its index. Attaching a container with 10
// descendants adds 11 entries to the root's index: the container itself, which its own index never
// listed, and the 10 it brings.
void Contenedor::indexar(ObjetoBase* objeto, bool anadir) {
    auto* debajo = dynamic_cast<Contenedor*>(objeto);
    auto& indice = raiz()->indice_;
    if (anadir) {
        indice.emplace(objeto->nombre, objeto);
        // A tree that stood on its own brings its index and stops being a root.
        if (debajo) {
            // Filed under the object's present name, not the old key, so a key that had gone stale
            // is put right here.
            for (const auto& [n, o] : debajo->indice_) indice.emplace(o->nombre, o);
            debajo->indice_.clear();
        }
        return;
    }
    quitarDelIndice(indice, objeto->nombre, objeto);
    if (!debajo) return;
    // The tree taken out stands on its own: it keeps its own index.
    debajo->indice_.clear();
    // Each descendant moves from the old root's index to that of the detached tree, where
    // buscarPorNombre can then find it without the old root.
    debajo->recorrerDebajo([&](ObjetoBase* o) {
        quitarDelIndice(indice, o->nombre, o);
        debajo->indice_.emplace(o->nombre, o);
    });
}

void Contenedor::renombrarEnIndices(ObjetoBase* objeto, const std::string& antes, const std::string& despues) {
    // An object without a parent is a root or stands alone, and no index lists it, so there is
    // nothing to file again.
    if (!objeto->padre) return;
    auto& indice = static_cast<Contenedor*>(objeto->padre)->raiz()->indice_;
    // The entry is still filed under the old name, whatever the object is called by now.
    quitarDelIndice(indice, antes, objeto);
    indice.emplace(despues, objeto);
}

void Contenedor::anadirHijo(std::unique_ptr<ObjetoBase> hijo) {
    if (!hijo) return;
    hijo->padre = this;
    // Must come before the move below, which leaves hijo null.
    indexar(hijo.get(), true);
    hijos.push_back(std::move(hijo));
}

void Contenedor::insertarHijo(std::unique_ptr<ObjetoBase> hijo, int posicion) {
    if (!hijo) return;
    anadirHijo(std::move(hijo));
    // Clamped after the append, when the last valid place is the new child's own: negative
    // positions go to the front, and those too large stay at the end.
    const auto sitio = std::clamp<std::ptrdiff_t>(posicion, 0, std::ptrdiff_t(hijos.size()) - 1);
    // Brings the last child to its place and shifts the others right: A B C N with position 1
    // becomes A N B C.
    std::rotate(hijos.begin() + sitio, hijos.end() - 1, hijos.end());
}

int Contenedor::posicionDe(const ObjetoBase* hijo) const {
    for (std::size_t i = 0; i < hijos.size(); ++i)
        if (hijos[i].get() == hijo) return int(i);
    return -1;
}

// Hands ownership back to the caller, whose pointer keeps the whole subtree alive. Only direct
// children are found; anything else gives null and changes nothing.
std::unique_ptr<ObjetoBase> Contenedor::eliminarHijo(ObjetoBase* hijo) {
    // The last child is the one most often taken back (a record that failed to load).
    auto it = !hijos.empty() && hijos.back().get() == hijo
                  ? hijos.end() - 1
                  : std::find_if(hijos.begin(), hijos.end(), [hijo](const auto& h) { return h.get() == hijo; });
    if (it == hijos.end()) return nullptr;
    indexar(hijo, false);
    std::unique_ptr<ObjetoBase> suelto = std::move(*it);
    hijos.erase(it);
    // Without a parent the object is a root again, which matches the index indexar has just
    // rebuilt for it.
    suelto->padre = nullptr;
    return suelto;
}

void Contenedor::vaciarHijos() {
    if (!padre) {
        // A root's index covers nothing but what lies below it, so it can be emptied at once.
        indice_.clear();
    } else {
        // The children go with their trees: nothing of them may stay in the root's index.
        auto& indice = raiz()->indice_;
        recorrerDebajo([&](ObjetoBase* o) { quitarDelIndice(indice, o->nombre, o); });
    }
    // Comes last: the walk above reads the names of the objects destroyed here, and entries left
    // behind would point to freed memory.
    hijos.clear();
}

int Contenedor::dameNumeroHijos() const { return static_cast<int>(hijos.size()); }

ObjetoBase* Contenedor::dameHijo(int indice) const {
    if (indice < 0 || indice >= static_cast<int>(hijos.size()))
        throw std::out_of_range("Ficheros comunes\\Contenedor: i >= 0 && i < hijos.size()");
    return hijos[indice].get();
}

// Checks its own name first, then lets the root's index narrow the search. No entry below this
// container means null, a single one answers directly, and only repeated names cost a walk of the
// tree.
ObjetoBase* Contenedor::buscarPorNombre(const std::string& texto) {
    if (texto == nombre) return this;
    const auto [desde, hasta] = raiz()->indice_.equal_range(texto);
    // Of the root's index, what stands below this container.
    auto debajo = [this](const ObjetoBase* o) {
        for (const ObjetoBase* p = o->padre; p; p = p->padre)
            if (p == this) return true;
        return false;
    };
    ObjetoBase* unico = nullptr;
    int cuenta = 0;
    // Two matches are enough to know the walk is needed, so counting stops there. At the root
    // every entry lies below, and the climb through the parents is skipped.
    for (auto it = desde; it != hasta && cuenta < 2; ++it)
        if (!padre || debajo(it->second)) {
            unico = it->second;
            ++cuenta;
        }
    if (cuenta == 0) return nullptr;
    // An entry whose object doesn't confirm the name falls through to the walk.
    if (cuenta == 1 && unico->tieneNombre(texto)) return unico;
    // Several objects below share the name: the first in tree order answers.
    for (auto& h : hijos)
        if (ObjetoBase* o = h->buscarPorNombre(texto)) return o;
    return nullptr;
}

// Full names aren't indexed, so this walks the tree depth first on every call.
ObjetoBase* Contenedor::buscarPorNombreCompleto(const std::string& texto) {
    if (texto == nombreCompleto) return this;
    for (auto& h : hijos)
        if (ObjetoBase* o = h->buscarPorNombreCompleto(texto)) return o;
    return nullptr;
}

bool Contenedor::validarNombre(const std::string& texto) { return esNombreDeRegistro(texto); }

void Contenedor::copiarHijosDe(Contenedor*) {}
ObjetoBase* Contenedor::dameActual() { return nullptr; }

int Contenedor::listarNombres(ListaTextos& lista) {
    for (auto& h : hijos) lista.push_back(h->dameNombre());
    return dameNumeroHijos();
}

void Contenedor::listarNombresPorClave(ListaTextos&, const std::string&) {}

void Contenedor::listarNombresDeGrupo(const std::string& grupoBuscado, ListaTextos& lista) {
    for (auto& h : hijos)
        if (h->grupo == grupoBuscado) lista.push_back(h->nombre);
}

void Contenedor::listarNombresConValor(const std::string& propiedad, const std::string& valor,
                                       ListaTextos& lista) {
    for (auto& h : hijos) {
        // Fresh for each child, so text from the previous one can't be compared again.
        std::string texto;
        h->dameTexto(propiedad, texto);
        // "Zona" matches when the value appears anywhere in the child's text: "P2" finds a child
        // with "P1 P2". Other properties must be equal.
        bool coincide = propiedad == "Zona" ? texto.find(valor) != std::string::npos
                                            : texto == valor;
        if (coincide) lista.push_back(h->nombre);
    }
}

// The "Zona" search runs the other way round from listarNombresConValor: the child's zone is
// looked for inside valor, so valor may name several zones. The group is compared for that
// property only.
void Contenedor::listarNombresConValorYGrupo(const std::string& propiedad,
                                             const std::string& valor,
                                             const std::string& grupoBuscado,
                                             ListaTextos& lista) {
    for (auto& h : hijos) {
        std::string texto;
        h->dameTexto(propiedad, texto);
        // An entry without a zone belongs to none.
        bool coincide = propiedad == "Zona"
                            ? !texto.empty() && valor.find(texto) != std::string::npos &&
                                  h->grupo == grupoBuscado
                            : texto == valor;
        if (coincide) lista.push_back(h->nombre);
    }
}

bool Contenedor::dameValoresPorNombre(const std::string&, int&, int&) { return false; }

// Groups already in the list on entry count as seen, so one list can be passed through several
// containers without repeats.
int Contenedor::listarGrupos(ListaTextos& lista) {
    for (auto& h : hijos)
        if (std::find(lista.begin(), lista.end(), h->grupo) == lista.end())
            lista.push_back(h->grupo);
    // The number of children, not of groups added: five children in two groups return 5.
    return dameNumeroHijos();
}

int Contenedor::listarNombresCompletos(ListaTextos& lista) {
    for (auto& h : hijos)
        if (std::find(lista.begin(), lista.end(), h->nombreCompleto) == lista.end())
            lista.push_back(h->nombreCompleto);
    return dameNumeroHijos();
}

// Advances the counter and formats it, but doesn't look whether the name is taken; the callers
// loop with buscarPorNombre for that.
std::string Contenedor::generarNombreUnico(const std::string& prefijo, unsigned char codigo) {
    Numeracion n = dameNumeracion(codigo);
    if (n == Numeracion::ninguna) return std::string();
    // Reached only by codes with numbering, so a refused code uses up no number.
    int valor = ++numeradores().contadores[indiceContador(codigo)];
    switch (n) {
    case Numeracion::dosCifras: return prefijo + conFormato("%02d", valor);
    case Numeracion::tresCifras: return prefijo + conFormato("%03d", valor);
    default: return prefijo + std::to_string(valor);
    }
}

std::string Contenedor::generarNombreVentana(const std::string& prefijo) {
    return prefijo + conFormato("%03d", ++numeradores().contadorVentanas);
}

// Doesn't check that the name is free; callers do that first. The pointer returned remains owned
// by this container.
ObjetoBase* Contenedor::construir(unsigned char codigo, const std::string& nombreHijo) {
    std::unique_ptr<ObjetoBase> objeto = dameFabricaObjetos().crear(codigo, nombreHijo);
    // A code of the table without its class means a library was not registered.
    if (!objeto)
        throw std::logic_error("FabricaObjetos: ninguna clase registrada para el c\xF3" "digo " +
                               std::to_string(codigo));
    ObjetoBase* o = objeto.get();
    anadirHijo(std::move(objeto));
    return o;
}

// Returns the name chosen, or an empty one when the base is no valid record name or the code has
// no numbering. An empty prefix stands for the container's own name.
std::string Contenedor::crearHijoNombreUnico(const std::string& prefijo, unsigned char codigo) {
    std::string base = prefijo.empty() ? nombre : prefijo;
    if (!comprobarNombreDeRegistro(base)) return std::string();
    // Checked before the loop, which would otherwise work with the empty names generarNombreUnico
    // gives for such a code.
    if (dameNumeracion(codigo) == Numeracion::ninguna) return std::string();
    std::string candidato;
    if (numeradores().estiloNombres == EstiloNombres::prefijoYContador) {
        // This style tries the bare base first and counts only on a clash. The counter serves all
        // bases: if A clashes and becomes A_1, a clash of B gives B_2.
        candidato = base;
        while (buscarPorNombre(candidato))
            candidato = base + "_" + std::to_string(++numeradores().contadorPrograma);
    } else {
        do {
            // Ends because each turn takes a new number; numbers spent on taken names are not
            // given back.
            candidato = generarNombreUnico(base, codigo);
        } while (buscarPorNombre(candidato));
    }
    if (aceptaCrearHijoNombreUnico(codigo)) construir(codigo, candidato);
    return candidato;
}

std::string Contenedor::crearHijo(const std::string& nombreHijo, unsigned char codigo,
                                  unsigned char siempreNumerar) {
    std::string base = nombreHijo.empty() ? nombre : nombreHijo;
    if (!comprobarNombreDeRegistro(base)) return std::string();
    if (dameNumeracion(codigo) == Numeracion::ninguna) return std::string();
    // Unless siempreNumerar is set, the bare name is tried first. Each retry starts from base
    // again, so with code 1 a taken A leads to A01 and then A02, not A01A02.
    std::string candidato = siempreNumerar ? generarNombreUnico(base, codigo) : base;
    while (buscarPorNombre(candidato)) candidato = generarNombreUnico(base, codigo);
    if (aceptaCrearHijo(codigo)) construir(codigo, candidato);
    return candidato;
}

std::string Contenedor::crearVentana(const std::string& nombreVentana, unsigned char opcion,
                                     unsigned char codigo) {
    std::string base = nombreVentana.empty() ? nombre : nombreVentana;
    if (!comprobarNombreDeRegistro(base)) return std::string();
    std::string candidato = base;
    while (buscarPorNombre(candidato)) candidato = generarNombreVentana(base);
    // With any other code the caller gets a free name and nothing is built.
    if (codigo == codigoVentana) {
        std::unique_ptr<ObjetoBase> ventana = dameFabricaObjetos().crearVentana(candidato, opcion);
        if (!ventana)
            throw std::logic_error("FabricaObjetos: ninguna clase registrada para las ventanas");
        anadirHijo(std::move(ventana));
    }
    return candidato;
}

std::string Contenedor::crearPoligonoNuevo() {
    if (!comprobarNombreDeRegistro(nombre)) return std::string();
    std::string candidato;
    do {
        // Polygons share the windows' counter: after a window numbered 003, a polygon made in E is
        // tried as E_4.
        candidato = nombre + "_" + std::to_string(++numeradores().contadorVentanas);
    } while (buscarPorNombre(candidato));
    construir(codigoPoligono, candidato);
    return candidato;
}

std::string Contenedor::crearEspacioNuevo(const std::string&) { return std::string(); }

// Takes the name as it is, without searching for a free one, so results may share a name.
std::string Contenedor::crearResultado(const std::string& nombreResultado, const std::string&,
                                       unsigned char codigo) {
    if (!comprobarNombreDeRegistro(nombreResultado)) return std::string();
    // Unlike in construir, a null from the factory is accepted: nothing is attached and the name
    // is returned all the same.
    if (auto r = dameFabricaObjetos().crearResultado(codigo, nombreResultado))
        anadirHijo(std::move(r));
    return nombreResultado;
}

void Contenedor::leerResultadosObjeto(FILE*) {}
void Contenedor::leerResultadosPeor(FILE*) {}
void Contenedor::leerResultadosMejor(FILE*) {}
void Contenedor::leerResultadosReferencia(FILE*) {}
void Contenedor::rellenarListasChile(std::vector<ListaTextos>&) {}
void Contenedor::rellenarListasEdificio(std::vector<ListaTextos>&) {}
void Contenedor::listarDemandasEspacios(std::vector<ListaTextos>&) {}
void Contenedor::rellenarTablaInforme(std::vector<ListaTextos>&) {}
bool Contenedor::verificarCumplimiento(ListaTextos&) { return true; }
void Contenedor::mostrarAvisos(std::vector<ListaTextos>&) {}
void Contenedor::ocultarAvisos() {}
void Contenedor::guardarGrafico() {}

// Mode 0 lists the children's groups, repeats included; mode 1 lists short names when marca is set
// and full names otherwise. Other modes add nothing.
void Contenedor::listarGruposONombres(ListaTextos& lista, unsigned char modo,
                                      unsigned char marca) {
    for (auto& h : hijos) {
        if (modo == 0) {
            std::string g;
            h->dameTexto("Grupo", g);
            lista.push_back(g);
        } else if (modo == 1) {
            if (marca) {
                lista.push_back(h->nombre);
            } else {
                std::string completo;
                h->dameTexto("Nombre completo", completo);
                // Children with this full name are skipped only here, so positions in the list may
                // not match child indices; with marca set they are listed.
                if (completo != "Hueco sin vidrio") lista.push_back(completo);
            }
        }
    }
}
