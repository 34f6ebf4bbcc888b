#include "VentanasEditor.h"

#include "climate/Defectos.h"
#include "model/Edificio.h"
#include "model/Espacio.h"
#include "model/ContornoPlano.h"
#include "model/Muro.h"
#include "model/Planta.h"
#include "model/Poligono.h"
#include "model/Ventana.h"
#include "platform/PuertoUI.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace {

// Window sizes go in as the window's typed texts, to the centimetre; the blinds whole.
std::string texto(float valor, const char* formato = "%.2f") {
    char t[48];
    std::snprintf(t, sizeof t, formato, valor);
    return t;
}
void poner(ObjetoBase& v, const char* clave, float valor) { v.ponTexto(clave, texto(valor)); }
void ponerExacto(ObjetoBase& v, const char* clave, float valor) { v.ponTexto(clave, texto(valor, "%.9g")); }

void avisar(const std::string& texto, const char* titulo, PuertoUI::Icono icono) {
    damePuertoUI().mostrar(texto, titulo, icono);
}

// The sizes and blinds of a new window, from the project defaults.
void ponerDefectos(ObjetoBase& v, const Defectos& d) {
    v.ponTexto("Hueco", d.VTipo);
    poner(v, "Y", d.VY);
    poner(v, "Altura", d.VAltura);
    poner(v, "Retranqueo", d.VRetranqueo);
    if (d.VlongLD != 0)
        for (auto [clave, valor] : {std::pair{"longLA", d.VlongLA}, {"longLB", d.VlongLB}, {"longLD", d.VlongLD}, {"longLH", d.VlongLH}})
            poner(v, clave, valor);
    if (d.VlongRD != 0)
        for (auto [clave, valor] : {std::pair{"longRA", d.VlongRA}, {"longRB", d.VlongRB}, {"longRD", d.VlongRD}, {"longRH", d.VlongRH}})
            poner(v, clave, valor);
    if (d.VlongOD != 0) {
        for (auto [clave, valor] : {std::pair{"longOA", d.VlongOA}, {"longOB", d.VlongOB}, {"longOD", d.VlongOD}, {"longOW", d.VlongOW}})
            poner(v, clave, valor);
        poner(v, "Angulo", d.Vangulo);
    }
    v.ponTexto("Tipo lama", d.POSITION_LAMAS);
    ponerExacto(v, "Ancho lama", d.LAMAS_WIDTH);
    ponerExacto(v, "Distancia lama", d.LAMAS_DISTANCE);
    ponerExacto(v, "Angulo lama", d.LAMAS_ANGLE);
    ponerExacto(v, "Transmisividad lama", d.LAMAS_TRANSMISIVITY);
    ponerExacto(v, "Reflectividad lama", d.LAMAS_REFLECTIVITY);
}

std::vector<double> areasVentanas(Muro& muro) {
    std::vector<double> areas;
    for (int i = 0; i < muro.dameNumeroHijos(); ++i) {
        float anchura = 0, altura = 0;
        muro.dameHijo(i)->dameReal("Anchura", anchura);
        muro.dameHijo(i)->dameReal("Altura", altura);
        areas.push_back(double(anchura) * altura);
    }
    return areas;
}

}  // namespace

double areaPoligono3D(const Muro& muro) {
    double nx = 0, ny = 0, nz = 0;
    const int n = muro.dameNumeroVertices();
    for (int i = 0; i < n; ++i) {
        float x0, y0, z0, x1, y1, z1;
        muro.dameVertice(i, x0, y0, z0);
        muro.dameVertice((i + 1) % n, x1, y1, z1);
        nx += (double(y0) - y1) * (double(z0) + z1);
        ny += (double(z0) - z1) * (double(x0) + x1);
        nz += (double(x0) - x1) * (double(y0) + y1);
    }
    return 0.5 * std::sqrt(nx * nx + ny * ny + nz * nz);
}

Muro* muroDeVentana(const std::string& planta, PuntoPlano p) {
    Edificio* edificio = Edificio::dameInstanciaExistente();
    auto* laPlanta = edificio ? dynamic_cast<Planta*>(edificio->buscarPorNombre(planta)) : nullptr;
    if (planta.empty() || !laPlanta) return nullptr;
    for (int i = 0; i < laPlanta->dameNumeroHijos(); ++i) {
        auto* espacio = dynamic_cast<Espacio*>(laPlanta->dameHijo(i));
        if (!espacio) continue;
        // The side is sought on the space's contour as drawn: its polygon is in the
        // space's own frame, which a picked point is not.
        Poligono dibujado("");
        for (const Point3& q : espacio->dameContorno().damePuntos()) dibujado.anadirVertice(q.x, q.y);
        if (dibujado.seleccionarLadoCercano(p.x, p.y) != 3) continue;
        int lado = -1;
        dibujado.dameEntero("Contorno", lado);
        espacio->ponEntero("Contorno", lado);
        auto* muro = dynamic_cast<Muro*>(espacio->crearSuperficie("Pared", 3));
        if (muro) muro->calcularCoordenadas();
        return muro;
    }
    return nullptr;
}

std::optional<ReferenciaMuro> referenciaDe(const Muro& muro) {
    const ObjetoBase* espacio = muro.damePadre();
    const ObjetoBase* planta = espacio ? espacio->damePadre() : nullptr;
    if (!planta) return std::nullopt;
    return ReferenciaMuro{planta->dameNombre(), espacio->dameNombre(), muro.dameNombre()};
}

namespace {

ObjetoBase* hijoLlamado(ObjetoBase* padre, const std::string& nombre) {
    if (!padre) return nullptr;
    for (int i = 0; i < padre->dameNumeroHijos(); ++i)
        if (padre->dameHijo(i)->dameNombre() == nombre) return padre->dameHijo(i);
    return nullptr;
}

}  // namespace

Muro* buscarMuro(const ReferenciaMuro& r) {
    ObjetoBase* espacio = hijoLlamado(hijoLlamado(Edificio::dameInstanciaExistente(), r.planta), r.espacio);
    return dynamic_cast<Muro*>(hijoLlamado(espacio, r.muro));
}

PuntoPlano liberacionEnMuro(const Muro& muro, PuntoEspacial picado, PuntoEspacial cerca, PuntoEspacial lejos) {
    const PuntoPlano p{picado.x, picado.y};
    if (muro.dameNumeroVertices() < 2) return p;
    PuntoPlano a, b;
    float z;
    muro.dameVertice(0, a.x, a.y, z);
    muro.dameVertice(1, b.x, b.y, z);
    const double largo = distanciaPlano(a, b);
    if (largo <= 0) return p;
    // Signed distance to the wall's vertical plane.
    const auto aLaPared = [&](double x, double y) { return ((b.x - a.x) * (y - a.y) - (b.y - a.y) * (x - a.x)) / largo; };
    if (std::abs(aLaPared(picado.x, picado.y)) <= 0.07) return p;
    const double dx = double(lejos.x) - cerca.x, dy = double(lejos.y) - cerca.y, dz = double(lejos.z) - cerca.z;
    const double rayo = std::sqrt(dx * dx + dy * dy + dz * dz);
    const double dCerca = aLaPared(cerca.x, cerca.y), dLejos = aLaPared(lejos.x, lejos.y);
    // The sine of the angle between the ray and the plane.
    if (rayo <= 0 || std::abs(dLejos - dCerca) < 0.1 * rayo) return p;
    const double t = dCerca / (dCerca - dLejos);
    if (t < 0) return p;
    return {static_cast<float>(cerca.x + t * dx), static_cast<float>(cerca.y + t * dy)};
}

Ventana* crearVentanaEnMuro(Muro* muro, PuntoPlano inicio, PuntoPlano fin, bool igualAlMuro) {
    if (!muro || muro->dameNumeroVertices() < 2) {
        avisar("Imposible situar la ventana.\n", "Error", PuertoUI::Icono::error);
        return nullptr;
    }
    const Defectos& d = *Defectos::dameInstancia();
    if (d.VTipo.empty() || d.VTipo == "Ninguno")
        avisar("No ha definido un acristalamiento para la ventana", "Informaci\xF3n", PuertoUI::Icono::informacion);
    PuntoPlano a, b;
    float z;
    muro->dameVertice(0, a.x, a.y, z);
    muro->dameVertice(1, b.x, b.y, z);
    const ColocacionVentana sitio = colocarVentana(a, b, inicio, fin, d.VAnchura, igualAlMuro);
    const std::string rechazo =
        rechazoVentana(muro->dameTipo(), areaPoligono3D(*muro), areasVentanas(*muro), double(sitio.anchura) * d.VAltura);
    if (!rechazo.empty()) {
        avisar(rechazo, "Error", PuertoUI::Icono::error);
        return nullptr;
    }
    // Checked as it will be kept, to the centimetre: a second click on the same spot would
    // stack a second window on the first.
    const auto guardada = [](float valor) { return std::strtof(texto(valor).c_str(), nullptr); };
    if (!comprobarSolapeHueco(*muro, guardada(sitio.x), guardada(d.VY), guardada(sitio.anchura), guardada(d.VAltura)))
        return nullptr;
    auto* ventana = dynamic_cast<Ventana*>(muro->buscarPorNombre(muro->crearHijoNombreUnico(muro->dameNombre() + "_V", Ventana::codigo)));
    if (!ventana) return nullptr;
    poner(*ventana, "X", sitio.x);
    poner(*ventana, "Anchura", sitio.anchura);
    ponerDefectos(*ventana, d);
    ventana->calcularCoordenadas();
    muro->calcularCoordenadas();
    for (int i = 0; i < muro->dameNumeroHijos(); ++i)
        if (auto* v = dynamic_cast<Ventana*>(muro->dameHijo(i))) v->calcularCoordenadas();
    return ventana;
}
