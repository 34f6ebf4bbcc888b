#include "VentanasEditor.h"

#include "climate/Defectos.h"
#include "model/Edificio.h"
#include "model/Espacio.h"
#include "model/ContornoPlano.h"
#include "model/Muro.h"
#include "model/UtilSuperficies.h"
#include "model/MuroCubierta.h"
#include "model/ParedExterior.h"
#include "model/Planta.h"
#include "model/Poligono.h"
#include "model/Ventana.h"
#include "platform/PuertoUI.h"

#include <algorithm>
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

namespace {

// The side of the space's contour as drawn within 7 cm of `p`, -1 when none: the space's
// polygon is in its own frame, which a picked point is not.
int ladoCercano(Espacio& espacio, PuntoPlano p) {
    Poligono dibujado("");
    for (const Point3& q : espacio.dameContorno().damePuntos()) dibujado.anadirVertice(q.x, q.y);
    if (dibujado.seleccionarLadoCercano(p.x, p.y) != 3) return -1;
    int lado = -1;
    dibujado.dameEntero("Contorno", lado);
    return lado;
}

// The exterior wall of that side, made when missing, its geometry computed.
Muro* muroDelLado(Espacio& espacio, int lado) {
    espacio.ponEntero("Contorno", lado);
    // A side split at the ground (a basement's) takes windows on its exterior part.
    auto* muro = dynamic_cast<Muro*>(UtilSuperficies::parteExterior(espacio, espacio.crearSuperficie("Pared", 3)));
    if (muro) muro->calcularCoordenadas();
    return muro;
}

Planta* plantaLlamada(const std::string& nombre) {
    Edificio* edificio = Edificio::dameInstanciaExistente();
    return edificio && !nombre.empty() ? dynamic_cast<Planta*>(edificio->buscarPorNombre(nombre)) : nullptr;
}

// The floors, `primera` first, then the others in the building's order.
std::vector<Planta*> plantasDesde(const std::string& primera) {
    std::vector<Planta*> plantas;
    Edificio* edificio = Edificio::dameInstanciaExistente();
    if (!edificio) return plantas;
    if (Planta* p = plantaLlamada(primera)) plantas.push_back(p);
    for (int i = 0; i < edificio->dameNumeroHijos(); ++i)
        if (auto* p = dynamic_cast<Planta*>(edificio->dameHijo(i)); p && p->dameNombre() != primera) plantas.push_back(p);
    return plantas;
}

template <class F>
void paraCadaEspacio(const std::vector<Planta*>& plantas, F f) {
    for (Planta* planta : plantas)
        for (int i = 0; i < planta->dameNumeroHijos(); ++i)
            if (auto* espacio = dynamic_cast<Espacio*>(planta->dameHijo(i))) f(*espacio);
}

// A tilted exterior surface whose face holds `q`.
Muro* cubiertaEn(const std::vector<Planta*>& plantas, PuntoEspacial q) {
    constexpr double kMargen = 0.01;   // m
    Muro* hallada = nullptr;
    paraCadaEspacio(plantas, [&](Espacio& espacio) {
        for (int i = 0; i < espacio.dameNumeroHijos() && !hallada; ++i) {
            auto* muro = dynamic_cast<Muro*>(espacio.dameHijo(i));
            PuntoEnMuro en;
            const bool exterior = muro && (muro->dameTipo() == ParedExterior::codigo || muro->dameTipo() == MuroCubierta::codigo);
            if (!exterior || !puntoEnMuro(*muro, {q.x, q.y, q.z}, en)) continue;
            if (std::abs(en.normalZ) < 0.1 || std::abs(en.fuera) > kMargen) continue;
            if (huecoCabeEnMuro(*muro, float(en.x - kMargen), float(en.y - kMargen), 2 * kMargen, 2 * kMargen))
                hallada = muro;
        }
    });
    return hallada;
}

}  // namespace

Muro* muroDeVentana(const std::string& planta, PuntoPlano p) {
    Planta* laPlanta = plantaLlamada(planta);
    if (!laPlanta) return nullptr;
    for (int i = 0; i < laPlanta->dameNumeroHijos(); ++i) {
        auto* espacio = dynamic_cast<Espacio*>(laPlanta->dameHijo(i));
        if (!espacio) continue;
        if (const int lado = ladoCercano(*espacio, p); lado >= 0) return muroDelLado(*espacio, lado);
    }
    return nullptr;
}

PulsacionVentana muroBajoPulsacion(const std::string& plantaActual, PuntoEspacial q, bool desdeArriba) {
    if (desdeArriba) {
        if (Muro* muro = muroDeVentana(plantaActual, {q.x, q.y})) return {muro, false};
        Planta* actual = plantaLlamada(plantaActual);
        if (Muro* cubierta = actual ? cubiertaEn({actual}, q) : nullptr) return {cubierta, true};
        return {};
    }
    const std::vector<Planta*> plantas = plantasDesde(plantaActual);
    constexpr double kCerca = 0.07;   // m
    Espacio* elegido = nullptr;
    int ladoElegido = -1;
    double mejor = kCerca;
    paraCadaEspacio(plantas, [&](Espacio& espacio) {
        const Muro::MarcoColocacion m = Muro::leerMarcoColocacion(&espacio);
        const double base = double(m.zPlanta) + m.zEspacio, techo = base + m.alturaEspacio;
        const double fuera = std::max({0.0, base - q.z, q.z - techo});
        if (fuera > mejor || (elegido && fuera == mejor)) return;
        if (const int lado = ladoCercano(espacio, {q.x, q.y}); lado >= 0) elegido = &espacio, ladoElegido = lado, mejor = fuera;
    });
    // A press on a wall's line is for the wall, even where a roof meets it; elsewhere a
    // roof under the press takes a skylight.
    if (elegido) return {muroDelLado(*elegido, ladoElegido), false};
    if (Muro* cubierta = cubiertaEn(plantas, q)) return {cubierta, true};
    return {};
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
        avisar(muro ? "Imposible situar la ventana: el muro " + muro->dameNombre() + " no tiene geometr\xED" "a."
                    : std::string("Imposible situar la ventana: donde empez\xF3 el arrastre no hay ning\xFAn muro. "
                                  "Pulse sobre un muro exterior y arrastre a lo largo de \xE9l."),
               "Error", PuertoUI::Icono::error);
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
    // It fits the wall as placed, on a wall open to the outside, and clear of the others.
    if (!comprobarHuecoEnMuro(*muro, guardada(sitio.x), guardada(d.VY), guardada(sitio.anchura), guardada(d.VAltura)))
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

PuntoEspacial liberacionEnCubierta(Muro& cubierta, PuntoEspacial picado, PuntoEspacial cerca, PuntoEspacial lejos) {
    PuntoEnMuro enPicado, enCerca, enLejos;
    if (!puntoEnMuro(cubierta, {picado.x, picado.y, picado.z}, enPicado) || std::abs(enPicado.fuera) <= 0.07 ||
        !puntoEnMuro(cubierta, {cerca.x, cerca.y, cerca.z}, enCerca) ||
        !puntoEnMuro(cubierta, {lejos.x, lejos.y, lejos.z}, enLejos))
        return picado;
    const double da = enCerca.fuera, db = enLejos.fuera;
    // The ray's ends on one side of the plane, or the ray along it.
    if (da * db >= 0 || std::abs(da - db) < 1e-9) return picado;
    const double t = da / (da - db);
    return {float(cerca.x + t * (double(lejos.x) - cerca.x)), float(cerca.y + t * (double(lejos.y) - cerca.y)),
            float(cerca.z + t * (double(lejos.z) - cerca.z))};
}

Ventana* crearLucernarioEnCubierta(Muro* cubierta, PuntoEspacial inicio, PuntoEspacial fin) {
    PuntoEnMuro a, b;
    if (!cubierta || !puntoEnMuro(*cubierta, {inicio.x, inicio.y, inicio.z}, a) ||
        !puntoEnMuro(*cubierta, {fin.x, fin.y, fin.z}, b)) {
        avisar("Imposible situar la ventana.\n", "Error", PuertoUI::Icono::error);
        return nullptr;
    }
    const Defectos& d = *Defectos::dameInstancia();
    if (d.VTipo.empty() || d.VTipo == "Ninguno")
        avisar("No ha definido un acristalamiento para la ventana", "Informaci\xF3n", PuertoUI::Icono::informacion);
    // A side the drag hardly spans takes the default size, from where the press was.
    const auto lado = [](double desde, double hasta, float defecto, float& origen, float& medida) {
        const double largo = std::abs(hasta - desde);
        origen = float(largo < 0.1 ? desde : std::min(desde, hasta));
        medida = float(largo < 0.1 ? defecto : largo);
    };
    float x, y, anchura, altura;
    lado(a.x, b.x, d.VAnchura, x, anchura);
    lado(a.y, b.y, d.VAltura, y, altura);
    const std::string rechazo =
        rechazoVentana(cubierta->dameTipo(), areaPoligono3D(*cubierta), areasVentanas(*cubierta), double(anchura) * altura);
    if (!rechazo.empty()) {
        avisar(rechazo, "Error", PuertoUI::Icono::error);
        return nullptr;
    }
    const auto guardada = [](float valor) { return std::strtof(texto(valor).c_str(), nullptr); };
    if (!comprobarHuecoEnMuro(*cubierta, guardada(x), guardada(y), guardada(anchura), guardada(altura))) return nullptr;
    auto* ventana = dynamic_cast<Ventana*>(
        cubierta->buscarPorNombre(cubierta->crearHijoNombreUnico(cubierta->dameNombre() + "_V", Ventana::codigo)));
    if (!ventana) return nullptr;
    ponerDefectos(*ventana, d);
    poner(*ventana, "X", x);
    poner(*ventana, "Y", y);
    poner(*ventana, "Anchura", anchura);
    poner(*ventana, "Altura", altura);
    ventana->calcularCoordenadas();
    return ventana;
}
