#include "ArbolProyecto.h"

#include "common/ObjetoBase.h"

#include <cstdio>

namespace arbol {

namespace {

int imagenDeSuperficie(int tipo) {
    switch (tipo) {
    case 3: return imagenExterior;
    case 5: return imagenInterior;
    case 6: return imagenTerreno;
    case 8: return imagenCubierta;
    case 41: return imagenTrombe;
    default: return sinImagen;
    }
}

void anadir(std::vector<Nodo>& nodos, int nivel, const std::string& texto, int imagen, Ruta ruta = {}) {
    nodos.push_back({nivel, texto, imagen, std::move(ruta)});
}

Ruta hacia(const Ruta& padre, const std::string& nombre) {
    Ruta r = padre;
    r.nombres.push_back(nombre);
    return r;
}

void anadirSuperficie(std::vector<Nodo>& nodos, ObjetoBase* superficie, const Ruta& espacio) {
    const int tipo = superficie->dameTipo();
    const int imagen = imagenDeSuperficie(tipo);
    const Ruta ruta = hacia(espacio, superficie->dameNombre());
    anadir(nodos, 4, superficie->dameNombre(), imagen, imagen == sinImagen ? Ruta{} : ruta);
    if (tipo != 3 && tipo != 5 && tipo != 8) return;
    for (int i = 0; i < superficie->dameNumeroHijos(); ++i) {
        ObjetoBase* v = superficie->buscarPorNombre(superficie->dameHijo(i)->dameNombre());
        if (v) anadir(nodos, 5, v->dameNombre(), imagenVentana, hacia(ruta, v->dameNombre()));
    }
}

void anadirEdificio(std::vector<Nodo>& nodos, ObjetoBase* edificio) {
    anadir(nodos, 1, "Edificio", imagenEdificio);
    if (!edificio) return;
    const Ruta raiz{Ruta::Raiz::edificio, {}};
    for (int p = 0; p < edificio->dameNumeroHijos(); ++p) {
        ObjetoBase* planta = edificio->dameHijo(p);
        const Ruta rutaPlanta = hacia(raiz, planta->dameNombre());
        anadir(nodos, 2, planta->dameNombre(), imagenPlanta, rutaPlanta);
        for (int e = 0; e < planta->dameNumeroHijos(); ++e) {
            ObjetoBase* espacio = planta->dameHijo(e);
            const Ruta rutaEspacio = hacia(rutaPlanta, espacio->dameNombre());
            anadir(nodos, 3, espacio->dameNombre(), imagenEspacio, rutaEspacio);
            for (int s = 0; s < espacio->dameNumeroHijos(); ++s) anadirSuperficie(nodos, espacio->dameHijo(s), rutaEspacio);
        }
    }
}

void anadirSombras(std::vector<Nodo>& nodos, ObjetoBase* lista, Ruta::Raiz raiz) {
    if (!lista) return;
    for (int i = 0; i < lista->dameNumeroHijos(); ++i) {
        const std::string nombre = lista->dameHijo(i)->dameNombre();
        anadir(nodos, 2, nombre, imagenSombra, Ruta{raiz, {nombre}});
    }
}

// The first direct child of that name (a deeper namesake does not count).
ObjetoBase* hijoLlamado(ObjetoBase* padre, const std::string& nombre) {
    for (int i = 0; i < padre->dameNumeroHijos(); ++i)
        if (padre->dameHijo(i)->dameNombre() == nombre) return padre->dameHijo(i);
    return nullptr;
}

}  // namespace

std::vector<Nodo> nodosArbol(ObjetoBase* edificio, ObjetoBase* sombrasEdificio, ObjetoBase* sombras) {
    std::vector<Nodo> nodos;
    anadir(nodos, 0, "Proyecto", imagenProyecto);
    anadirEdificio(nodos, edificio);
    anadir(nodos, 1, "Obst\xE1" "culos Remotos", imagenObstaculos);
    anadirSombras(nodos, sombrasEdificio, Ruta::Raiz::sombrasEdificio);
    anadirSombras(nodos, sombras, Ruta::Raiz::sombras);
    return nodos;
}

ObjetoBase* buscarElemento(const Ruta& ruta, ObjetoBase* edificio, ObjetoBase* sombrasEdificio, ObjetoBase* sombras) {
    ObjetoBase* o = nullptr;
    switch (ruta.raiz) {
    case Ruta::Raiz::edificio: o = edificio; break;
    case Ruta::Raiz::sombrasEdificio: o = sombrasEdificio; break;
    case Ruta::Raiz::sombras: o = sombras; break;
    case Ruta::Raiz::ninguna: return nullptr;
    }
    if (ruta.nombres.empty()) return nullptr;
    for (const std::string& nombre : ruta.nombres) {
        if (!o) return nullptr;
        o = hijoLlamado(o, nombre);
    }
    return o;
}

bool esNodoDeElemento(int imagen) {
    switch (imagen) {
    case imagenPlanta: case imagenEspacio: case imagenVentana: case imagenExterior: case imagenInterior:
    case imagenTerreno: case imagenSombra: case imagenTrombe: case imagenCubierta: return true;
    default: return false;
    }
}

bool eliminarSiCorrupto(int imagen) {
    switch (imagen) {
    case imagenExterior: case imagenInterior: case imagenTerreno: case imagenTrombe: case imagenCubierta: return true;
    default: return false;
    }
}

namespace {

Item item(const char* caption, Comando comando, int imagen = sinImagen) {
    Item i;
    i.caption = caption;
    i.comando = comando;
    i.imagen = imagen;
    return i;
}

// "Cambiar a...": every kind but the element's own, in the menu's order.
Item cambiarA(Comando propio) {
    Item sub = item("Cambiar a...", Comando::ninguno);
    const Item todos[] = {
        item("Cerramiento Exterior", Comando::cambiarAExterior, 3), item("Cerramiento Interior", Comando::cambiarAInterior, 4),
        item("Cubierta", Comando::cambiarACubierta, 35),
        item("Cerramiento en Contacto con el Terreno", Comando::cambiarATerreno, 21),
        item("Medianera", Comando::cambiarAMedianera, 21), item("Muro trombe", Comando::cambiarATrombe, 59),
    };
    for (const Item& i : todos) {
        // Only an exterior wall offers the Trombe wall.
        if (i.comando == propio || (i.comando == Comando::cambiarATrombe && propio != Comando::cambiarAExterior)) continue;
        sub.hijos.push_back(i);
    }
    return sub;
}

int tipoDeEspacio(const std::string& tipo) {
    if (tipo == "No acondicionado") return 1;
    if (tipo == "No habitable") return 2;
    return 0;
}

void anadirCondiciones(Item& tipo, const char* clave, const ContextoMenu& c) {
    const auto lista = c.condiciones.find(clave);
    if (lista == c.condiciones.end()) return;
    for (const std::string& n : lista->second) {
        Item i = item(n.c_str(), Comando::listarCondiciones);
        i.marcado = n == c.condicionEspacio;
        tipo.hijos.push_back(i);
    }
}

Item tipoDeEspacioMenu(const ContextoMenu& c) {
    const int actual = tipoDeEspacio(c.tipoEspacio);
    Item sub = item("Tipo de Espacio", Comando::ninguno);
    sub.hijos = {item("Acondicionado", Comando::acondicionado), item("No acondicionado", Comando::noAcondicionado),
                 item("No habitable", Comando::noHabitable)};
    for (int t = 0; t < 3; ++t) sub.hijos[t].marcado = t == actual;
    sub.hijos[1].visible = c.terciario;
    if (c.edicion == 1)
        for (int t : {2, 1, 0}) anadirCondiciones(sub.hijos[t], sub.hijos[t].caption.c_str(), c);
    return sub;
}

std::vector<Item> menuEspacio(const ContextoMenu& c) {
    std::vector<Item> r = {tipoDeEspacioMenu(c), item("Espacio Multiplicado", Comando::espacioMultiplicado),
                           item("Editar", c.edicion == 7 ? Comando::ninguno : Comando::editar),
                           item("Eliminar", Comando::eliminar), item("Ocultar", Comando::ocultar),
                           item("Mostrar Espacio Completo", Comando::mostrarEspacio),
                           item("Ocultar Espacio Completo", Comando::ocultarEspacio),
                           item("Mostrar la normal exterior", Comando::mostrarNormal)};
    if (c.multiplicado != 0) {
        r[1].marcado = true;
        r[0].habilitado = r[2].habilitado = false;
    }
    return r;
}

std::vector<Item> menuPlanta(const ContextoMenu& c) {
    std::vector<Item> r;
    if (c.edicion != 7) r.push_back(item("Editar", Comando::editar));
    for (Item i : {item("Eliminar", Comando::eliminar), item("Eliminar Cerramientos", Comando::eliminarMuros),
                   item("Ocultar", Comando::ocultar), item("Mostrar Planta Completa", Comando::mostrarPlanta),
                   item("Ocultar Planta Completa", Comando::ocultarPlanta)})
        r.push_back(i);
    return r;
}

// A surface's menu: "Editar", "Eliminar", its extra item, "Cambiar a...", then the last two.
std::vector<Item> menuSuperficie(Comando propio, bool normalAntes, bool triangular) {
    std::vector<Item> r = {item("Editar", Comando::editar), item("Eliminar", Comando::eliminar)};
    if (triangular) r.push_back(item("Triangular", Comando::triangular));
    r.push_back(cambiarA(propio));
    if (normalAntes) r.insert(r.end(), {item("Mostrar la normal exterior", Comando::mostrarNormal), item("Ocultar", Comando::ocultar)});
    else r.insert(r.end(), {item("Ocultar", Comando::ocultar), item("Mostrar la normal exterior", Comando::mostrarNormal)});
    return r;
}

std::string conDosDecimales(const char* titulo, double valor) {
    char texto[64];
    std::snprintf(texto, sizeof texto, "%s%.2f", titulo, valor);
    return texto;
}

std::vector<Item> comandos(int tipo, const ContextoMenu& c, int& imagen) {
    const std::vector<Item> sombra = {item("Editar", Comando::editar), item("Eliminar", Comando::eliminar),
                                      item("Ocultar", Comando::ocultar)};
    switch (tipo) {
    case 1: imagen = 0; return menuPlanta(c);
    case 2: imagen = 1; return menuEspacio(c);
    case 61: case 7: case 39: imagen = 34; return sombra;
    case 3: imagen = 3; return menuSuperficie(Comando::cambiarAExterior, false, false);
    case 41: imagen = 59; return menuSuperficie(Comando::cambiarATrombe, false, false);
    case 5: imagen = 4; return menuSuperficie(Comando::cambiarAInterior, true, false);
    case 6: imagen = 5; return menuSuperficie(Comando::cambiarATerreno, false, false);
    case 8: case 40: imagen = 35; return menuSuperficie(Comando::cambiarACubierta, false, true);
    case 4:
        imagen = 2;
        return {item("Editar", Comando::editar), item("Eliminar", Comando::eliminar), item("Ocultar", Comando::ocultar),
                item("Mostrar la normal exterior", Comando::mostrarNormal)};
    default: break;
    }
    // A window's overhangs and fins have no commands.
    if (tipo < 42 || tipo == 54) return {};
    imagen = tipo + 14;
    return {item(conDosDecimales("Longitud: ", c.longitud).c_str(), Comando::ninguno),
            item(conDosDecimales("Longitud Total: ", c.longitudTotal).c_str(), Comando::ninguno)};
}

}  // namespace

Menu componerMenu(int tipoEscena, const std::string& planta, const std::string& espacio, const std::string& elemento,
                  const ContextoMenu& contexto) {
    Menu m;
    m.cabecera.caption = tipoEscena == 1 ? planta : tipoEscena == 2 ? espacio : elemento;
    m.cabecera.comando = Comando::marcar;
    m.cabecera.hijos = comandos(tipoEscena, contexto, m.cabecera.imagen);
    return m;
}

}  // namespace arbol
