/*
 * Joins two spaces, either truly or by letting a base space take over the surfaces of the other.
 * unir tries the real join first; when the answer asks for the virtual one, it runs
 * prepararUnionVirtual and then completarUnionVirtual. That order matters, because the preparation
 * reads outlines that the completion deletes. The loops that create or delete children walk a list
 * of names taken beforehand and look each object up again.
 */
#include "UnionEspacios.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <memory>

#include "Edificio.h"
#include "Espacio.h"
#include "Muro.h"
#include "Planta.h"
#include "Poligono.h"
#include "ResultadoUnion.h"
#include "UtilSuperficies.h"
#include "Ventana.h"
#include "bdPoligonos.h"
#include "common/AreaBooleana.h"
#include "common/Cambios.h"

namespace {

using U = UtilSuperficies;
const std::string kConstruccion = "Construcci\xF3n";

std::string minusculas(std::string t) {
    // std::tolower needs a value in the unsigned char range; a plain char may be negative for
    // accented letters such as \xF3.
    for (char& c : t) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return t;
}

// Membership in the list ignores letter case, as the window's list does.
bool esMiembro(const ListaTextos& l, const std::string& n) {
    const std::string m = minusculas(n);
    return std::any_of(l.begin(), l.end(), [&](const std::string& x) { return minusculas(x) == m; });
}

ObjetoBase* hijoDe(ObjetoBase* padre, const std::string& n) {
    for (int i = 0; i < padre->dameNumeroHijos(); ++i)
        if (padre->dameHijo(i)->dameNombre() == n) return padre->dameHijo(i);
    return nullptr;
}

ListaTextos nombresHijos(ObjetoBase* o) {
    ListaTextos l;
    // The names are copied out so that a caller can delete children while looping; a null object
    // gives an empty list.
    for (int i = 0; o && i < o->dameNumeroHijos(); ++i) l.push_back(o->dameHijo(i)->dameNombre());
    return l;
}

ObjetoBase* edificio() { return Edificio::dameInstancia(); }

Planta* plantaQueTiene(const std::string& nombre) {
    ObjetoBase* e = edificio();
    for (int i = 0; i < e->dameNumeroHijos(); ++i) {
        auto* p = dynamic_cast<Planta*>(e->dameHijo(i));
        if (p && dynamic_cast<Espacio*>(hijoDe(p, nombre))) return p;
    }
    return nullptr;
}

std::string cuatroDecimales(double v) {
    char b[64];
    std::snprintf(b, sizeof b, "%.4f", v);
    return b;
}

}  // namespace

// Creates a new surface of the same type under the base and fills it from the old one. The source
// stays where it is, so the caller has to remove it.
ObjetoBase* UnionEspacios::copiarEnBase(Espacio& base, ObjetoBase* s) {
    auto* viejo = dynamic_cast<Muro*>(s);
    if (!viejo || viejo->dameNumeroVertices() < 3) return nullptr;
    const int tipo = s->dameTipo();
    const std::string n = base.crearHijoNombreUnico(base.dameNombre() + "_MCP", static_cast<unsigned char>(tipo));
    // An empty name means that no child was created; otherwise the name leads to the new object.
    auto* nuevo = dynamic_cast<Muro*>(n.empty() ? nullptr : hijoDe(&base, n));
    if (!nuevo) return nullptr;
    nuevo->ponGenerador(U::plantaDe(base), base.dameNombre());
    nuevo->ponVertices3D(viejo->dameCoordenadas());
    nuevo->ponTexto(kConstruccion, U::texto(s, kConstruccion));
    if (tipo == 5) nuevo->ponTexto("Vecino", U::texto(s, "Vecino"));
    // The wall has to be settled before its windows, since a window works out its corners from the
    // wall's outline.
    nuevo->calcularCoordenadas();
    for (const std::string& nv : nombresHijos(s)) {
        ObjetoBase* v = hijoDe(s, nv);
        if (!v || v->dameTipo() != 4) continue;
        const std::string nn = nuevo->crearHijoNombreUnico(nv, 4);
        ObjetoBase* copia = nn.empty() ? nullptr : hijoDe(nuevo, nn);
        if (!copia) continue;
        copia->copiar(v);
        // Ventana::copiar brings the properties but not the corners, so they are calculated on the
        // new wall.
        if (auto* w = dynamic_cast<Ventana*>(copia)) w->calcularCoordenadas();
    }
    return nuevo;
}

ResultadoUnion UnionEspacios::intentarUnionReal(const std::string& base, const std::string& otro) {
    Planta* p = plantaQueTiene(base);
    if (!p) return ResultadoUnion::rechazada;
    // Not null: plantaQueTiene has just found a space of this name on this floor.
    auto* a = dynamic_cast<Espacio*>(hijoDe(p, base));
    auto* b = dynamic_cast<Espacio*>(hijoDe(p, otro));
    // Only the base's floor is searched, so absence from it is what selects the virtual join.
    if (!b) return ResultadoUnion::unirVirtualmente;
    return a->unir(b);
}

void UnionEspacios::prepararUnionVirtual(const std::string& base, const ListaTextos& miembros) {
    ObjetoBase* e = edificio();
    Espacio* laBase = nullptr;
    std::unique_ptr<AreaBooleana> grupo;
    double volumen = 0;
    for (int i = 0; i < e->dameNumeroHijos(); ++i) {
        ObjetoBase* p = e->dameHijo(i);
        for (int j = 0; j < p->dameNumeroHijos(); ++j) {
            auto* s = dynamic_cast<Espacio*>(p->dameHijo(j));
            if (!s) continue;
            const bool miembro = esMiembro(miembros, s->dameNombre());
            for (const std::string& nw : nombresHijos(s)) {
                ObjetoBase* w = hijoDe(s, nw);
                if (!w || w->dameTipo() != 5 || !esMiembro(miembros, U::texto(w, "Vecino"))) continue;
                // The member named as neighbour is about to disappear into the base, so a
                // partition seen from outside the group has to name the base.
                if (!miembro) {
                    w->ponTexto("Vecino", base);
                    continue;
                }
                // The scene is cleared first, because `w` must not be used once the space has
                // deleted it.
                w->borrarActor3D();
                s->eliminarCerramiento(w);
            }
            if (!miembro) continue;
            if (s->dameNombre() == base) laBase = s;
            Coordenadas& c = s->dameContorno();
            // The Boolean polygon is built on demand; a member that still has none adds neither
            // area nor volume.
            if (!c.damePoligonoBooleano()) c.prepararPoligonoBooleano();
            const AreaBooleana* propia = c.damePoligonoBooleano();
            if (!propia) continue;
            // The first member has nothing to be united with, so the group starts as a copy of its
            // polygon.
            grupo = grupo ? AreaBooleana::operar(*grupo, *propia, AreaBooleana::Operacion::unir)
                          : std::make_unique<AreaBooleana>(*propia);
            if (!grupo) {
                U::avisarFalloBooleano(s->dameNombre());
                return;
            }
            // Volumes add up even where plans overlap. A 20 m2 space above a 30 m2 one that covers
            // it, both 3 m high, gives an area of 30 and a volume of 60 + 90 = 150.
            volumen += U::real(s, "Altura") * propia->dameArea();
        }
    }
    if (!laBase || !grupo) return;
    laBase->ponTexto("Area", cuatroDecimales(grupo->dameArea()));
    laBase->ponTexto("Volumen", cuatroDecimales(volumen));
}

void UnionEspacios::completarUnionVirtual(const std::string& base, const ListaTextos& miembros) {
    Planta* pb = plantaQueTiene(base);
    auto* laBase = pb ? dynamic_cast<Espacio*>(hijoDe(pb, base)) : nullptr;
    if (!laBase) return;
    ObjetoBase* e = edificio();
    for (int i = 0; i < e->dameNumeroHijos(); ++i) {
        auto* p = dynamic_cast<Planta*>(e->dameHijo(i));
        if (!p) continue;
        // Names instead of indexes, because eliminarHijo below shortens the list of children.
        for (const std::string& ns : nombresHijos(p)) {
            auto* s = dynamic_cast<Espacio*>(hijoDe(p, ns));
            if (!s || s == laBase || !esMiembro(miembros, ns)) continue;
            // Every kind of surface is carried, so nothing ends with the deleted member.
            for (const std::string& n : nombresHijos(s))
                if (ObjetoBase* sup = hijoDe(s, n)) copiarEnBase(*laBase, sup);
            for (const std::string& n : nombresHijos(s))
                if (ObjetoBase* sup = hijoDe(s, n)) U::quitar(*s, sup);
            // The outline's name is read while the space still exists; the polygon itself goes
            // last, after the space that used it.
            const std::string pol = s->damePoligono();
            s->quitarActores3D();
            s->borrarActor3D();
            p->eliminarHijo(s);
            if (Poligono* pp = dameBdPoligonos()->buscarPoligono(pol)) dameBdPoligonos()->eliminarHijo(pp);
        }
    }
}

ResultadoUnion UnionEspacios::unir(const std::string& base, const ListaTextos& miembros) {
    if (miembros.size() != 2) return ResultadoUnion::rechazada;
    // The base may be given in either position: with members A, B and base b, the other one is A.
    const std::string otro = minusculas(miembros[0]) == minusculas(base) ? miembros[1] : miembros[0];
    ResultadoUnion r = intentarUnionReal(base, otro);
    if (r == ResultadoUnion::unirVirtualmente) {
        prepararUnionVirtual(base, miembros);
        completarUnionVirtual(base, miembros);
        r = ResultadoUnion::unidos;
    }
    if (r == ResultadoUnion::unidos) dameCambios().ponBooleano("Cambios", 1);
    return r;
}
