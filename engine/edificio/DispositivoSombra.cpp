#include "engine/edificio/DispositivoSombra.h"

#include "common/LeerBDL.h"
#include "engine/edificio/ColocacionEdificio.h"
#include "engine/edificio/GeometriaCerramiento.h"
#include "engine/nucleo/Global2.h"
#include "engine/nucleo/LectorMotor.h"
#include "engine/zonas/ListaSchedule.h"

#include <cmath>

namespace holva {

std::vector<Point3> rectanguloDispositivo(const GeometriaCerramiento& h, double x, double y, double largo,
                                          double ancho, double inclinacionGrados, double giroGrados,
                                          double desplazamiento) {
    Point3 c0 = h.puntoEnPlano(x, y), c1 = h.puntoEnPlano(x + ancho, y);
    double nx = -h.qy / h.longitud, ny = h.qx / h.longitud;
    double e = h.inclinacion + inclinacionGrados * gradoARadian;
    double px = largo * std::cos(e) * nx, py = largo * std::cos(e) * ny, pz = largo * std::sin(e);
    std::vector<Point3> v = {c0, c1, Point3(float(c1.x + px), float(c1.y + py), float(c1.z + pz)),
                             Point3(float(c0.x + px), float(c0.y + py), float(c0.z + pz))};

    double f = giroGrados * gradoARadian, cf = std::cos(f), sf = std::sin(f);
    for (Point3& q : v) {
        double dx = q.x - c0.x, dy = q.y - c0.y;
        q.x = float(c0.x + cf * dx + sf * dy);
        q.y = float(c0.y - sf * dx + cf * dy);
    }
    double hx = c1.x - c0.x, hy = c1.y - c0.y, lh = std::hypot(hx, hy);
    if (lh < 1e-10) lh = 1;
    for (Point3& q : v) {
        q.x = float(q.x - desplazamiento * hy / lh);
        q.y = float(q.y + desplazamiento * hx / lh);
    }
    return h.situarEnEspacio(v);
}

std::vector<std::vector<Point3>> dispositivosVentana(const GeometriaCerramiento& h, const DatosSombreado& d) {
    std::vector<std::vector<Point3>> r;
    const double s = d.retranqueo;
    if (s > 0) {
        r.push_back(rectanguloDispositivo(h, d.x, d.y + d.alto, s, d.ancho, 90, 0, 0));
        r.push_back(rectanguloDispositivo(h, d.x, d.y, d.alto, s, 0, -90, -s));
        r.push_back(rectanguloDispositivo(h, d.x, d.y, s, d.ancho, -90, 0, -s));
        r.push_back(rectanguloDispositivo(h, d.x + d.ancho, d.y, d.alto, s, 0, 90, 0));
    }
    if (d.voladizoD * d.voladizoW > 0)
        r.push_back(rectanguloDispositivo(h, d.x - d.voladizoA, d.y + d.alto + d.voladizoB, d.voladizoD, d.voladizoW,
                                          d.voladizoAngulo, 0, -s));
    if (d.aletaIzqD * d.aletaIzqH > 0)
        r.push_back(rectanguloDispositivo(h, d.x - d.aletaIzqA, d.y + d.alto - d.aletaIzqB - d.aletaIzqH,
                                          d.aletaIzqH, d.aletaIzqD, 0, -90, -(d.aletaIzqD + s)));
    if (d.aletaDerD * d.aletaDerH > 0)
        r.push_back(rectanguloDispositivo(h, d.x + d.ancho + d.aletaDerA, d.y + d.alto - d.aletaDerB - d.aletaDerH,
                                          d.aletaDerH, d.aletaDerD, 0, 90, -s));
    return r;
}

DatosSombreado DatosSombreado::leer(const LeerBDL& r, const std::string& nombre, Global2& global) {
    DatosSombreado d;
    auto real = [&r](const char* clave, double& valor) {
        float v = 0;
        if (r.leerReal(clave, v) != -1) valor = v;
    };
    real("X", d.x);
    real("Y", d.y);
    float alto = 0, ancho = 0;
    // A size left from the window read before would place this one wrongly.
    global.comprobar(r.leerReal("HEIGHT", alto) != -1 && r.leerReal("WIDTH", ancho) != -1,
                     "La ventana " + nombre + " no tiene HEIGHT o WIDTH");
    d.alto = alto;
    d.ancho = ancho;
    real("SETBACK", d.retranqueo);
    real("OVERHANG-A", d.voladizoA);
    real("OVERHANG-B", d.voladizoB);
    real("OVERHANG-W", d.voladizoW);
    real("OVERHANG-D", d.voladizoD);
    real("OVERHANG-ANGLE", d.voladizoAngulo);
    real("LEFT-FIN-A", d.aletaIzqA);
    real("LEFT-FIN-B", d.aletaIzqB);
    real("LEFT-FIN-H", d.aletaIzqH);
    real("LEFT-FIN-D", d.aletaIzqD);
    real("RIGHT-FIN-A", d.aletaDerA);
    real("RIGHT-FIN-B", d.aletaDerB);
    real("RIGHT-FIN-H", d.aletaDerH);
    real("RIGHT-FIN-D", d.aletaDerD);
    return d;
}

std::vector<Point3> rectanguloVentana(const GeometriaCerramiento& anfitrion, const DatosSombreado& d) {
    return rectanguloDispositivo(anfitrion, d.x, d.y, d.alto, d.ancho, 0, 0, 0);
}

std::vector<std::string> ventanasDe(const LeerBDL& descripcion, const std::string& tipo, const std::string& anfitrion) {
    if (tipo == "UNDERGROUND-WALL") return {};   // no openings in the ground
    size_t inicio, fin;
    if (!LectorMotor::delimitarRegistroEntre(descripcion, tipo, tipo == "EXTERIOR-WALL" ? "ROOF" : "EXTERIOR-WALL",
                                             tipo == "INTERIOR-WALL" ? "ROOF" : "INTERIOR-WALL", anfitrion, inicio, fin))
        return {};
    LeerBDL seccion = seccionDesde(descripcion, inicio, fin);
    return leerNombresRegistros(seccion, "WINDOW");
}

}  // namespace holva
