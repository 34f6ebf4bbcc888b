/*
 * Stateless helpers that work on surfaces through the tree of building, floors and spaces and
 * through named properties. Lookups walk the children in order and return the first match, or
 * null. trozoDeMuro makes a copy of a wall without windows, and pasarVentanas can then move to it
 * the windows that lie past a cut. The plan functions turn points into grid polygons and compare
 * those with AreaBooleana.
 */
#include "UtilSuperficies.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "Edificio.h"
#include "Espacio.h"
#include "Muro.h"
#include "Planta.h"
#include "TextoNumero.h"
#include "Ventana.h"
#include "climate/Defectos.h"
#include "common/FicheroLog.h"
#include "common/Version.h"
#include "platform/PuertoUI.h"

int UtilSuperficies::numeroLado(const std::string& origen) {
    const std::size_t v = origen.find('V');
    if (v == std::string::npos || v + 1 >= origen.size()) return -1;
    int n = 0;
    // Each character after the "V" must be a digit: "ESPCO-V12" goes through 1 to 12, while
    // "ESPCO-V12B" gives -1.
    for (std::size_t i = v + 1; i < origen.size(); ++i) {
        const char c = origen[i];
        if (c < '0' || c > '9') return -1;
        // Tested before the multiplication: from 100000000 the next step reaches at most
        // 1000000009, which still fits in an int.
        if (n > 100000000) return -1;
        n = n * 10 + (c - '0');
    }
    return n;
}

std::string UtilSuperficies::textoLado(int lado) { return "ESPCO-V" + std::to_string(lado); }

int UtilSuperficies::numeroFinal(const std::string& t) {
    std::size_t i = t.size();
    while (i > 0 && t[i - 1] >= '0' && t[i - 1] <= '9') --i;
    if (i == t.size()) return -1;
    const std::string cifras = t.substr(i);
    // Nine digits make at most 999999999, so std::stoi cannot go out of range. "P02_E07" gives 7.
    if (cifras.size() > 9) return -1;
    return std::stoi(cifras);
}

bool UtilSuperficies::esVertical(ObjetoBase* s) {
    const std::string o = texto(s, "Origen");
    // An empty or unknown placement also counts as vertical, as only the two horizontal names are
    // excluded.
    return o != "SUELO" && o != "TECHO";
}

ObjetoBase* UtilSuperficies::parteExterior(Espacio& espacio, ObjetoBase* s) {
    if (!s || s->dameTipo() != 6) return s;
    const std::string origen = texto(s, "Origen");
    for (int i = 0; i < espacio.dameNumeroHijos(); ++i) {
        ObjetoBase* otro = espacio.dameHijo(i);
        // The two parts of a split side carry the same "Origen", which is how the exterior one is
        // recognised.
        if (otro->dameTipo() == 3 && texto(otro, "Origen") == origen) return otro;
    }
    return s;
}

bool UtilSuperficies::esHorizontal(Muro& s) {
    const Vector3* n = s.dameCoordenadas().calcularNormal();
    // For a unit normal, 0.7 is the cosine of about 45.6 degrees. The absolute value lets floors
    // facing down and ceilings facing up both pass.
    return n && std::fabs(n->z) > 0.7f;
}

std::unique_ptr<AreaBooleana> UtilSuperficies::plantaDePuntos(const std::vector<Point3>& puntos) {
    AreaBooleana::Contorno c;
    for (const Point3& p : puntos) {
        AreaBooleana::PuntoEntero q;
        // Heights are dropped. One point that does not fit the grid rejects the whole outline,
        // since leaving it out would change the shape.
        if (!AreaBooleana::aRejilla(p.x, q.x) || !AreaBooleana::aRejilla(p.y, q.y)) return nullptr;
        c.push_back(q);
    }
    return AreaBooleana::desdeContorno(c);
}

double UtilSuperficies::areaComunEnPlanta(const std::vector<Point3>& a, const std::vector<Point3>& b) {
    const auto pa = plantaDePuntos(a), pb = plantaDePuntos(b);
    // The result 0 stands both for no shared area and for an outline or operation that failed.
    if (!pa || !pb) return 0;
    const auto comun = AreaBooleana::operar(*pa, *pb, AreaBooleana::Operacion::intersectar);
    return comun ? comun->dameArea() : 0;
}

std::string UtilSuperficies::texto(ObjetoBase* o, const std::string& p) {
    std::string v;
    if (o) o->dameTexto(p, v);
    return v;
}

float UtilSuperficies::real(ObjetoBase* o, const std::string& p, float defecto) {
    float v = defecto;
    if (o) o->dameReal(p, v);
    return v;
}

int UtilSuperficies::entero(ObjetoBase* o, const std::string& p, int defecto) {
    int v = defecto;
    if (o) o->dameEntero(p, v);
    return v;
}

std::string UtilSuperficies::fijo2(double valor) {
    char b[64];
    std::snprintf(b, sizeof b, "%.2f", valor);
    return b;
}

void UtilSuperficies::quitar(Espacio& espacio, ObjetoBase* s) {
    if (!s) return;
    // Must come before the deletion, after which `s` is no longer usable.
    s->borrarActor3D();
    espacio.eliminarCerramiento(s);
}

Planta* UtilSuperficies::plantaDe(Espacio& espacio) { return dynamic_cast<Planta*>(espacio.damePadre()); }

ObjetoBase* UtilSuperficies::edificioDe(Espacio& espacio) {
    Planta* p = plantaDe(espacio);
    // A space not yet hung from a floor within a building falls back to the single building
    // instance.
    if (p && p->damePadre()) return p->damePadre();
    return Edificio::dameInstancia();
}

Planta* UtilSuperficies::buscarPlanta(ObjetoBase* edificio, const std::string& nombre) {
    if (!edificio || nombre.empty() || nombre == "Ninguna") return nullptr;
    for (int i = 0; i < edificio->dameNumeroHijos(); ++i) {
        auto* p = dynamic_cast<Planta*>(edificio->dameHijo(i));
        if (p && p->dameNombre() == nombre) return p;
    }
    return nullptr;
}

Planta* UtilSuperficies::plantaSuperior(ObjetoBase* edificio, const std::string& nombre) {
    if (!edificio) return nullptr;
    for (int i = 0; i < edificio->dameNumeroHijos(); ++i) {
        auto* p = dynamic_cast<Planta*>(edificio->dameHijo(i));
        if (p && texto(p, "PlantaAnterior") == nombre) return p;
    }
    return nullptr;
}

std::vector<Planta*> UtilSuperficies::plantasSobre(ObjetoBase* edificio, const std::string& nombre) {
    std::vector<Planta*> encima;
    for (int i = 0; edificio && i < edificio->dameNumeroHijos(); ++i) {
        auto* p = dynamic_cast<Planta*>(edificio->dameHijo(i));
        // The name test keeps a floor that gives itself as "PlantaAnterior" from being listed on
        // top of itself; plantaSuperior makes no such test.
        if (p && p->dameNombre() != nombre && texto(p, "PlantaAnterior") == nombre) encima.push_back(p);
    }
    return encima;
}

Espacio* UtilSuperficies::buscarEspacio(ObjetoBase* edificio, const std::string& nombre) {
    if (!edificio) return nullptr;
    for (int i = 0; i < edificio->dameNumeroHijos(); ++i) {
        ObjetoBase* p = edificio->dameHijo(i);
        // A null child has no spaces to look through, so the inner loop does not start.
        for (int j = 0; p && j < p->dameNumeroHijos(); ++j) {
            auto* e = dynamic_cast<Espacio*>(p->dameHijo(j));
            if (e && e->dameNombre() == nombre) return e;
        }
    }
    return nullptr;
}

float UtilSuperficies::longitudPlanta(ObjetoBase* s) {
    auto* m = dynamic_cast<Muro*>(s);
    if (!m || m->dameNumeroVertices() < 2) return 0;
    float x0, y0, z0, x1, y1, z1;
    m->dameVertice(0, x0, y0, z0);
    m->dameVertice(1, x1, y1, z1);
    // Heights are ignored: from (0, 0, 0) to (3, 4, 2) the length is 5. Fewer than two vertices,
    // or an object that is no wall, give 0.
    return std::hypot(x1 - x0, y1 - y0);
}

ObjetoBase* UtilSuperficies::trozoDeMuro(Espacio& espacio, const std::string& prefijo, ObjetoBase* muro) {
    const std::string n = espacio.crearHijo(prefijo, muro->dameTipo(), 1);
    ObjetoBase* trozo = n.empty() ? nullptr : hijoDe(&espacio, n);
    if (!trozo) return nullptr;
    // The new child has only its type and name until this copy fills in the data of the wall.
    trozo->copiar(muro);
    // An exterior wall's copy takes the windows too: they follow by position instead.
    for (const std::string& nv : nombresHijos(trozo))
        if (ObjetoBase* v = hijoDe(trozo, nv); v && v->dameTipo() == Ventana::codigo) {
            v->borrarActor3D();
            trozo->eliminarHijo(v);
        }
    return trozo;
}

void UtilSuperficies::pasarVentanas(ObjetoBase* desde, ObjetoBase* hacia, float longitud, bool todas) {
    auto* c = dynamic_cast<Contenedor*>(hacia);
    // The names are taken first because the loop deletes windows from `desde`.
    for (const std::string& nv : nombresHijos(desde)) {
        ObjetoBase* v = hijoDe(desde, nv);
        if (!v || v->dameTipo() != Ventana::codigo) continue;
        const float x = real(v, "X");
        // With a cut at 4 m, a window at 3.99 stays, while one at 3.998 counts as being at the cut
        // and moves.
        if (!todas && antesDelCorte(x, longitud)) continue;
        const std::string nn = c ? c->crearHijoNombreUnico(hacia->dameNombre() + "_V", Ventana::codigo) : std::string();
        if (ObjetoBase* copia = nn.empty() ? nullptr : hijoDe(hacia, nn)) {
            copia->copiar(v);
            // With a cut at 4 m, X 5.5 becomes 1.5 and X 3.998 becomes 0 instead of -0.002. With
            // `todas` the pieces are being put together, so X 1 becomes 5.
            copia->ponTexto("X", textoCifras(todas ? x + longitud : std::max(x - longitud, 0.0f), 7));
            // The copied properties say where the window goes on its wall, but the corners have to
            // be worked out on the new one.
            if (auto* w = dynamic_cast<Ventana*>(copia)) w->calcularCoordenadas();
        }
        // The original goes only after its data have been copied; taking it out of the scene first
        // avoids a drawn polygon without a window.
        v->borrarActor3D();
        desde->eliminarHijo(v);
    }
}

std::string UtilSuperficies::opcionDefectos(const std::string& clave) {
    std::string v;
    Defectos::dameInstancia()->dameTexto(clave, v);
    return v;
}

float UtilSuperficies::radioSeleccion() { return Defectos::dameInstancia()->RadioSeleccion; }

bool UtilSuperficies::edicion7() { return dameVersion().dameCodigoVersion() == 7; }

void UtilSuperficies::avisarFalloBooleano(const std::string& espacio) {
    const std::string texto =
        "No se han podido calcular los suelos y techos del espacio " + espacio + ".";
    damePuertoUI().mostrar(texto, "Error", PuertoUI::Icono::error);
    dameFicheroLog()->anadirErrorLog(2, texto);
}

Muro* UtilSuperficies::comoMuro(ObjetoBase* o) { return dynamic_cast<Muro*>(o); }

void UtilSuperficies::calcular(ObjetoBase* o) {
    // Anything that is not a wall is passed over silently, so callers need not test the type.
    if (Muro* m = comoMuro(o)) m->calcularCoordenadas();
}

ObjetoBase* UtilSuperficies::hijoDe(ObjetoBase* padre, const std::string& n) {
    // The parent must not be null, here and in nombresHijos; the property readers above do accept
    // a null object.
    for (int i = 0; i < padre->dameNumeroHijos(); ++i)
        if (padre->dameHijo(i)->dameNombre() == n) return padre->dameHijo(i);
    return nullptr;
}

ListaTextos UtilSuperficies::nombresHijos(ObjetoBase* o) {
    // A copy of the names stays valid while the caller adds or deletes children, which walking by
    // index would not.
    ListaTextos l;
    for (int i = 0; i < o->dameNumeroHijos(); ++i) l.push_back(o->dameHijo(i)->dameNombre());
    return l;
}
