#include "LineasAuxiliares.h"

#include "AjustePuntos.h"
#include "model/Edificio.h"
#include "model/Espacio.h"
#include "model/Linea.h"
#include "model/Planta.h"
#include "model/PoliLinea.h"
#include "model/bdLineas.h"
#include "model/bdPoliLineas.h"

#include <cmath>

namespace {

Linea* lineaEnConstruccion() {
    bdLineas* lista = dameBdLineas();
    const int n = lista->dameNumeroHijos();
    auto* linea = n ? dynamic_cast<Linea*>(lista->dameHijo(n - 1)) : nullptr;
    return linea && linea->estaEnConstruccion() ? linea : nullptr;
}

void ponerFin(Linea& linea, PuntoPlano p, float z, bool ajustado) {
    linea.ponReal("X1", p.x);
    linea.ponReal("Y1", p.y);
    linea.ponReal("Z1", z);
    if (ajustado) linea.estadoFin = 1;
}

Planta* plantaDeNombre(const std::string& nombre) {
    Edificio* edificio = Edificio::dameInstanciaExistente();
    return edificio && !nombre.empty() ? dynamic_cast<Planta*>(edificio->buscarPorNombre(nombre)) : nullptr;
}

// On a vertex or an edge of the contour.
bool enContorno(Coordenadas& contorno, PuntoPlano p) {
    int arista = -1;
    return contorno.dameNumeroPuntos() > 2 && contorno.puntoEnArista(p.x, p.y, arista) >= 2;
}

bool enContornoDePlanta(Planta& planta, PuntoPlano p) {
    if (enContorno(planta.dameContorno(), p)) return true;
    for (int i = 0; i < planta.dameNumeroHijos(); ++i)
        if (auto* e = dynamic_cast<Espacio*>(planta.dameHijo(i)); e && enContorno(e->dameContorno(), p)) return true;
    return false;
}

// The end of a line of the floor near the point (window markers aside): the point moves there.
bool ajustarAExtremo(const std::string& planta, PuntoPlano& p) {
    bdLineas* lista = dameBdLineas();
    for (int i = 0; i < lista->dameNumeroHijos(); ++i) {
        auto* l = dynamic_cast<Linea*>(lista->dameHijo(i));
        if (!l || l->dameTipoLinea() == 2 || l->estaEnConstruccion() || l->propietarioPlanta != planta) continue;
        if (const Point3* q = l->buscarExtremo(p.x, p.y)) {
            p = {q->x, q->y};
            return true;
        }
    }
    return false;
}

}  // namespace

Linea* primerPuntoLinea(const std::string& planta, PuntoPlano p, bool ajustado, float cota, bool tresD) {
    bdLineas* lista = dameBdLineas();
    auto* linea = dynamic_cast<Linea*>(lista->buscarPorNombre(lista->crearHijoNombreUnico("Linea", Linea::codigo)));
    if (!linea) return nullptr;
    linea->propietarioPlanta = planta;
    linea->propietarioEspacio.clear();
    if (ajustado) linea->estadoInicio = 1;
    linea->ponReal("X0", p.x);
    linea->ponReal("Y0", p.y);
    linea->ponReal("Z0", cota);
    linea->ponEntero("Tipo", tresD ? 1 : 0);
    return linea;
}

Linea* segundoPuntoLinea2D(PuntoPlano p, bool ajustado, float cota, float radio) {
    Linea* linea = lineaEnConstruccion();
    if (!linea) return nullptr;
    ponerFin(*linea, p, cota, ajustado);
    const Point3& a = linea->dameInicio();
    if (std::hypot(p.x - a.x, p.y - a.y) < radio) {
        dameBdLineas()->eliminarHijo(linea);
        return nullptr;
    }
    if (linea->dameTipoLinea() == 0) linea->partirPorIntersecciones();
    linea->terminarConstruccion();
    return linea;
}

Linea* segundoPuntoLinea3D(PuntoPlano p, bool ajustado, float cota, const PedirCotas& pedir) {
    Linea* linea = lineaEnConstruccion();
    if (!linea) return nullptr;
    ponerFin(*linea, p, ajustado ? cota : 0.0f, ajustado);
    float z0 = linea->dameInicio().z, z1 = linea->dameFin().z;
    if (pedir && pedir(z0, z1)) {
        linea->ponReal("Z0", z0);
        linea->ponReal("Z1", z1);
    }
    linea->terminarConstruccion();
    return linea;
}

int ajustarPuntoPoliLinea(const std::string& planta, PuntoPlano& p) {
    if (ajustarAExtremo(planta, p)) return 2;
    const bool movido = ajustarPunto(planta, false, p) != 0;
    Planta* actual = plantaDeNombre(planta);
    if (actual && enContornoDePlanta(*actual, p)) return 1;
    return movido ? 2 : 0;
}

PuntoDivision puntoPoliLinea(const std::string& planta, PuntoPlano p, float cota) {
    bdPoliLineas* lista = dameBdPoliLineas();
    const int n = lista->dameNumeroHijos();
    auto* linea = n ? dynamic_cast<PoliLinea*>(lista->dameHijo(n - 1)) : nullptr;
    if (!linea || !linea->estaEnConstruccion()) {
        linea = dynamic_cast<PoliLinea*>(lista->buscarPorNombre(lista->crearHijoNombreUnico("PoliLinea", PoliLinea::codigo)));
        if (!linea) return {};
        linea->plantaPropietaria = planta;
        linea->espacioPropietario.clear();
    }
    PuntoDivision r{linea};
    const int tipo = ajustarPuntoPoliLinea(planta, p);
    if (!linea->anadirPunto(p.x, p.y, cota, tipo)) return r;
    r.completa = true;
    linea->ponEnConstruccion(false);
    Planta* actual = plantaDeNombre(planta);
    if (!actual) return r;
    if (Espacio* espacio = linea->buscarEspacioPrimerTramo(actual)) r.nuevo = espacio->dividir(*linea);
    return r;
}
