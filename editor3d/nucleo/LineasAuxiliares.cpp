#include "LineasAuxiliares.h"

#include "AjustePuntos.h"
#include "model/Linea.h"
#include "model/bdLineas.h"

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
