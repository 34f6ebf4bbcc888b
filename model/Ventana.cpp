/*
 * Keeps a window of a wall: its properties, its records, its checks and its place in the scene. X,
 * Y, width and height are measured in the wall's own axes, which ejesDelMuro derives from the
 * outline; the free functions use the same axes to test whether an opening fits.
 * calcularCoordenadas turns the measures into corners, places overhang and fins, and registers the
 * polygons. A pending flag for each polygon decides whether it is added to the scene or updated.
 * Writing a record first runs comprobarDefinicion, which reports to the log.
 */
#include "Ventana.h"

#include <algorithm>
#include <cmath>

#include "ContornoPlano.h"
#include "EdificioEnvolvente.h"
#include "Linea.h"
#include "Muro.h"
#include "TextoNumero.h"
#include "bdLineas.h"
#include "climate/ObstaculosVentana.h"
#include "common/CodigoUnico.h"
#include "common/Error.h"
#include "common/FabricaObjetos.h"
#include "common/FicheroLog.h"
#include "common/LeerBDL.h"
#include "common/PuertoEscena.h"
#include "common/TablaPropiedades.h"
#include "common/Util.h"
#include "common/Vector3.h"
#include "library/Acristalamiento.h"
#include "library/Hueco.h"
#include "library/Marco.h"
#include "platform/ContextoProceso.h"
#include "platform/LineaTexto.h"
#include "platform/NumeroC.h"
#include "platform/PuertoUI.h"

namespace {

// Holds the solar viewer in the process context instead of in a global variable. It is null until
// ponVisorSolar installs one.
struct VisorInstalado {
    VisorSolar visor = nullptr;
};

VisorSolar& visorSolar() { return ContextoProceso::actual().dame<VisorInstalado>().visor; }

Vector3 menos(const Point3& a, const Point3& b) { return Vector3(a.x - b.x, a.y - b.y, a.z - b.z); }
Point3 mas(const Point3& p, const Vector3& v, double k) {
    return Point3(float(p.x + v.x * k), float(p.y + v.y * k), float(p.z + v.z * k));
}
Vector3 unidad(const Vector3& v) {
    // The length must not be zero, because the components are divided by it; ejesDelMuro tests its
    // vectors before coming here.
    const double m = v.modulo();
    return Vector3(float(v.x / m), float(v.y / m), float(v.z / m));
}

// The wall's plane as an origin and two unit axes, along its first edge and across it
// within the plane; false for a degenerate outline.
bool ejesDelMuro(const std::vector<Point3>& P, Point3& origen, Vector3& uh, Vector3& wh) {
    // Reads the first three points without a test, so callers make sure there are at least three.
    const Point3& P0 = P[0];
    const Vector3 u = menos(P[1], P0);
    if (u.modulo() == 0) return false;
    Vector3 v = menos(P[2], P0);
    if (v.modulo() == 0) return false;
    // When the first three points lie on one line they define no plane. With five or more points
    // the last corner is tried instead, as it lies on the other side of the first edge.
    if (u.productoVectorial(v).modulo() <= 1e-6 && P.size() >= 5) {
        v = menos(P.back(), P0);
        if (v.modulo() == 0) return false;
    }
    // The normal is u x v, and n x u lies in the plane at right angles to u. With u = (5, 0, 0)
    // and v = (5, 0, 3), n is (0, -15, 0) and w is (0, 0, 75), so the axes are x and straight up.
    const Vector3 n = u.productoVectorial(v);
    const Vector3 w = n.productoVectorial(u);
    if (w.modulo() == 0) return false;
    origen = P0;
    uh = unidad(u);
    wh = unidad(w);
    return true;
}

// The wall's outline in its own axes (ejesDelMuro: x along, y up, in m); empty for a
// degenerate outline.
std::vector<PuntoContorno> contornoEnSusEjes(Muro& muro) {
    const std::vector<Point3>& P = muro.dameCoordenadas().damePuntos();
    Point3 origen;
    Vector3 uh, wh;
    if (P.size() < 3 || !ejesDelMuro(P, origen, uh, wh)) return {};
    std::vector<PuntoContorno> contorno;
    for (const Point3& p : P) {
        // Each coordinate is the dot product of the offset from the origin with a unit axis, so it
        // is a length in metres along that axis.
        const Vector3 d = menos(p, origen);
        contorno.push_back({double(d.x) * uh.x + double(d.y) * uh.y + double(d.z) * uh.z,
                            double(d.x) * wh.x + double(d.y) * wh.y + double(d.z) * wh.z});
    }
    return contorno;
}

void ponerRectangulo(Coordenadas& c, const Point3 (&p)[4]) {
    c.redimensionar(4);
    for (int i = 0; i < 4; ++i) c.ponPunto(i, p[i].x, p[i].y, p[i].z);
}

std::vector<PuntoEscena> puntosEscena(const Coordenadas& c) {
    std::vector<PuntoEscena> r;
    for (const Point3& p : c.damePuntos()) r.push_back({p.x, p.y, p.z});
    return r;
}

}  // namespace

void ponVisorSolar(VisorSolar visor) { visorSolar() = visor; }

// Rows in the order the record is read: a number that is no number goes to the validation
// log in this order. Ranges are those of the dialog (min, max, value stored when refused).
const TablaPropiedades<Ventana>& Ventana::propiedades() {
    using T = TablaPropiedades<Ventana>;
    using F = T::Fila;
    using V = Ventana;
    // Built on the first call and shared by all windows, since the rows hold member pointers and
    // not values. The four seasonal coefficients have no key here because leer takes them together
    // from COEFF.
    static const T tabla(
        {
            F("Nombre", &V::nombre).conEstado(&V::estadoNombre).soloLectura(),
            F("Persiana", &V::persiana).conEstado(&V::estadoPersiana).soloLectura(),
            T::real("X", &V::x, &V::estadoX, -999, 999, 0).conClave("X"),
            T::real("Y", &V::y, &V::estadoY, -999, 999, 0).conClave("Y"),
            T::real("Retranqueo", &V::retranqueo, &V::estadoRetranqueo, 0, 999, 0).conClave("SETBACK"),
            T::real("Altura", &V::altura, &V::estadoAltura, 0, 999, 0).conClave("HEIGHT"),
            // A whole word: LAMAS-WIDTH and FRAME-WIDTH do not answer.
            T::real("Anchura", &V::anchura, &V::estadoAnchura, 0, 999, 0).conClave("WIDTH"),
            T::texto("Hueco", &V::hueco, &V::estadoHueco, "Otro").conClave("GAP"),
            T::real("Transmisividad", &V::transmisividad, &V::estadoTransmisividad, 0, 1, 1),
            T::real("Conductancia", &V::conductancia, &V::estadoConductancia, 0, 1, 1),
            T::real("TransmisividadInvierno", &V::transmisividadInvierno, &V::estadoTransmisividadInvierno, 0, 1, 1),
            T::real("TransmisividadVerano", &V::transmisividadVerano, &V::estadoTransmisividadVerano, 0, 1, 1),
            T::real("ConductanciaInvierno", &V::conductanciaInvierno, &V::estadoConductanciaInvierno, 0, 1, 1),
            T::real("ConductanciaVerano", &V::conductanciaVerano, &V::estadoConductanciaVerano, 0, 1, 1),
            T::real("longOA", &V::longOA, &V::estadoOA, 0, 999, 0).conClave("OVERHANG-A"),
            T::real("longOB", &V::longOB, &V::estadoOB, 0, 999, 0).conClave("OVERHANG-B"),
            T::real("longOW", &V::longOW, &V::estadoOW, 0, 999, 0).conClave("OVERHANG-W"),
            T::real("longOD", &V::longOD, &V::estadoOD, 0, 999, 0).conClave("OVERHANG-D"),
            T::real("Angulo", &V::angulo, &V::estadoAngulo, 0, 999, 0).conClave("OVERHANG-ANGLE"),
            T::real("longLA", &V::longLA, &V::estadoLA, 0, 999, 0).conClave("LEFT-FIN-A"),
            T::real("longLB", &V::longLB, &V::estadoLB, -999, 999, 0).conClave("LEFT-FIN-B"),
            T::real("longLH", &V::longLH, &V::estadoLH, 0, 999, 0).conClave("LEFT-FIN-H"),
            T::real("longLD", &V::longLD, &V::estadoLD, 0, 999, 0).conClave("LEFT-FIN-D"),
            T::real("longRA", &V::longRA, &V::estadoRA, 0, 999, 0).conClave("RIGHT-FIN-A"),
            T::real("longRB", &V::longRB, &V::estadoRB, -999, 999, 0).conClave("RIGHT-FIN-B"),
            T::real("longRH", &V::longRH, &V::estadoRH, 0, 999, 0).conClave("RIGHT-FIN-H"),
            T::real("longRD", &V::longRD, &V::estadoRD, 0, 999, 0).conClave("RIGHT-FIN-D"),
            T::texto("Tipo lama", &V::tipoLama, &V::estadoTipoLama, "Ninguno").conClave("POSITION-LAMAS"),
            T::real("Ancho lama", &V::anchoLama, &V::estadoAnchoLama, 0, 100, 0.1f).conClave("LAMAS-WIDTH"),
            T::real("Distancia lama", &V::distanciaLama, &V::estadoDistanciaLama, 0, 100, 0.1f)
                .conClave("LAMAS-DISTANCE"),
            T::real("Angulo lama", &V::anguloLama, &V::estadoAnguloLama, -180, 360, 45).conClave("LAMAS-ANGLE"),
            T::real("Transmisividad lama", &V::transmisividadLama, &V::estadoTransmisividadLama, 0, 1, 0.1f)
                .conClave("LAMAS-TRANSMISIVITY"),
            T::real("Reflectividad lama", &V::reflectividadLama, &V::estadoReflectividadLama, 0, 1, 0.1f)
                .conClave("LAMAS-REFLECTIVITY"),
        },
        {textoFijo, nullptr, nullptr});
    return tabla;
}

Ventana::Ventana(const std::string& nombre) : Ventana(nombre, 0) {}

Ventana::Ventana(const std::string& nombre, unsigned char nueva) : PropiedadesEnTabla(nombre), nuevaEnDialogo(nueva) {
    tipo = codigo;
    // The scene finds polygons by code, so the window, its overhang and each fin need one of their
    // own to be added and removed separately.
    codigoUnico = dameCodigoUnico();
    codigoVoladizo = dameCodigoUnico();
    codigoAletaDerecha = dameCodigoUnico();
    codigoAletaIzquierda = dameCodigoUnico();
}

// The line keeps a note of its windows; without this it would be left pointing to a destroyed one.
Ventana::~Ventana() { ponLineaAuxiliar(nullptr); }

void Ventana::ponLineaAuxiliar(Linea* linea) {
    // Setting the same line again does nothing, so the window is not noted twice. Otherwise the
    // old line forgets the window before the new one notes it, and null just lets go.
    if (lineaAuxiliar == linea) return;
    if (lineaAuxiliar) lineaAuxiliar->quitarVentana(this);
    lineaAuxiliar = linea;
    if (lineaAuxiliar) lineaAuxiliar->anotarVentana(this);
}

ObjetoBase* Ventana::dameHueco() const {
    // The opening type is held by name and searched for on each call, so callers must be ready for
    // null when the library has no such entry.
    bdHuecos* huecos = dameBdHuecos(3);
    return huecos ? huecos->buscarEntrada(hueco) : nullptr;
}

// ---------------------------------------------------------------- properties

void Ventana::dameReal(const std::string& p, float& v) {
    // The table answers the stored properties; the two below are derived. When neither matches,
    // `v` keeps what the caller put in it.
    if (propiedades().dameReal(*this, p, v)) return;
    if (p == "Area") {
        // Before the window has been placed it has no corners, and its area is 0.
        v = coordenadas.dameNumeroPuntos() >= 3 ? static_cast<float>(coordenadas.calcularArea()) : 0.0f;
    } else if (p == "porcentaje") {
        if (ObjetoBase* h = dameHueco()) h->dameReal("Porcentaje", v);
    }
}

void Ventana::ponTexto(const std::string& p, const std::string& v) { propiedades().ponTexto(*this, p, v); }

// Every property but the name, each marked as copied.
void Ventana::copiar(ObjetoBase* o) {
    if (!o) return;
    // Only table properties are carried: corners, scene codes and the auxiliary line stay as they
    // are, so calcularCoordenadas has to follow for the window to move.
    for (const auto& f : propiedades().filas()) {
        if (f.nombre == "Nombre") continue;
        // A row points to a float or to a string member. The source is asked by property name,
        // while the own member is written directly, without the range checks of ponTexto.
        if (auto r = std::get_if<float Ventana::*>(&f.miembro)) o->dameReal(f.nombre, this->*(*r));
        else o->dameTexto(f.nombre, this->*std::get<std::string Ventana::*>(f.miembro));
        if (f.estado) this->*(f.estado) = clPurple;
    }
}

// ---------------------------------------------------------------- records

void Ventana::leer(LeerBDL* lector) {
    estadoNombre = clBlue;
    propiedades().leer(*this, lector);
    std::vector<float> coef;
    // A negative answer means that no list was read, and the coefficients then keep their values.
    // The order of the four must match the one in escribirRegistro.
    if (lector && lector->leerListaReales("COEFF", coef) >= 0) {
        // Four values; missing ones read as 0, further ones are not taken.
        coef.resize(4, 0.0f);
        transmisividadInvierno = coef[0];
        transmisividadVerano = coef[1];
        conductanciaInvierno = coef[2];
        conductanciaVerano = coef[3];
        estadoTransmisividadInvierno = estadoTransmisividadVerano = clBlue;
        estadoConductanciaInvierno = estadoConductanciaVerano = clBlue;
    }
    std::string linea;
    if (lector && lector->leerTexto("LINEW", linea) == 0) {
        ObjetoBase* l = dameBdLineas()->buscarPorNombre(Util::quitarComillas(linea));
        ponLineaAuxiliar(dynamic_cast<Linea*>(l));
    }
    std::string marco;
    if (lector && lector->leerTexto("NAME-FRAME", marco) == 0) {
        Util::quitarComillas(marco);
        bdMarcos* marcos = dameBdMarcos(3);
        // A frame is created only when the library does not have it, so the values in a window's
        // record never overwrite an existing one.
        if (!marco.empty() && marcos && !marcos->buscarPorNombre(marco)) {
            const std::string creado = marcos->crearHijo(marco, Marco::codigo, 0);
            ObjetoBase* m = creado.empty() ? nullptr : marcos->buscarEntrada(creado);
            if (m) {
                // A missing value leaves the frame's own default.
                float v = 0;
                if (lector->leerReal("FRAME-WIDTH", v) == 0) m->ponReal("frameWidth", v);
                if (lector->leerReal("FRAME-CONDUCT", v) == 0) m->ponReal("frameConduct", v);
                if (lector->leerReal("FRAME-ABS", v) == 0) m->ponReal("frameAbs", v);
            }
        }
    }
}

float Ventana::calcularAnchoMarco(float H, float W, float P) {
    if (H == 0 && W == 0) return P;
    // A frame of width w takes 2sw - 4w^2 of the opening, with s = H + W, and this must equal P
    // percent of H x W. The smaller root is the one that fits inside. For a 1 x 1 window and P =
    // 36, s is 2 and the root is sqrt(16 - 5.76) = 3.2, so w = (4 - 3.2) / 8 = 0.1; the glass is
    // 0.8 x 0.8 = 0.64.
    const double s = double(H) + W;
    return static_cast<float>((2 * s - std::sqrt(4 * s * s - 0.16 * P * H * W)) / 8);
}

void Ventana::escribirRegistro(FILE* f, bool proyecto) {
    // The check only reports to the log; the record is written whatever it finds.
    comprobarDefinicion();
    const char* s = "                        ";
    escribirLinea(f, {"                  \"", nombre.c_str(), "\" = WINDOW"});
    escribirLinea(f, {s, "X              = ", NumeroC::g(x).vista()});
    escribirLinea(f, {s, "Y              = ", NumeroC::g(y).vista()});
    // The engine takes no setback with louvres; the project file keeps it.
    const float setback = (tipoLama == "Ninguno" || proyecto) ? retranqueo : 0.0f;
    escribirLinea(f, {s, "SETBACK        = ", NumeroC::g(setback).vista()});
    escribirLinea(f, {s, "HEIGHT         = ", NumeroC::g(altura).vista()});
    escribirLinea(f, {s, "WIDTH          = ", NumeroC::g(anchura).vista()});
    escribirLinea(f, {s, "GAP            = \"", hueco.c_str(), "\""});
    // leer takes these four by position, so their order is part of the format: winter and summer
    // transmittance, then winter and summer conductance.
    escribirLinea(f, {s, "COEFF = ( ", NumeroC::f(transmisividadInvierno).vista(), ", ",
                      NumeroC::f(transmisividadVerano).vista(), ", ", NumeroC::f(conductanciaInvierno).vista(), ", ",
                      NumeroC::f(conductanciaVerano).vista(), ")"});
    if (ObjetoBase* h = dameHueco()) {
        std::string vidrio;
        h->dameTexto("Acristalamiento", vidrio);
        // "Otro" says that the glazing belongs to this opening type, so the type's name is added
        // to tell one from another: for type H1 it becomes "Otro_H1".
        if (vidrio == "Otro") vidrio = "Otro_" + hueco;
        escribirLinea(f, {s, "GLASS-TYPE     = \"", vidrio.c_str(), "\""});
        float porcentaje = 0;
        h->dameReal("Porcentaje", porcentaje);
        // The width is not a stored value: it follows from the size of this window and the frame
        // percentage of its opening type, so two windows of one type can differ.
        escribirLinea(f, {s, "FRAME-WIDTH   = ", NumeroC::g(calcularAnchoMarco(altura, anchura, porcentaje)).vista()});
        std::string nombreMarco;
        h->dameTexto("Marco", nombreMarco);
        bdMarcos* marcos = dameBdMarcos(3);
        // A frame that the library does not hold leaves both lines out; on reading, a missing line
        // leaves the default of the frame.
        if (ObjetoBase* m = marcos ? marcos->buscarEntrada(nombreMarco) : nullptr) {
            float conduct = 0, abs = 0;
            m->dameReal("frameConduct", conduct);
            m->dameReal("frameAbs", abs);
            escribirLinea(f, {s, "FRAME-CONDUCT = ", NumeroC::g(conduct).vista()});
            escribirLinea(f, {s, "FRAME-ABS     = ", NumeroC::g(abs).vista()});
        }
        float permeabilidad = 0;
        h->dameReal("Permeabilidad", permeabilidad);
        escribirLinea(f, {s, "INF-COEF       = ", NumeroC::g(permeabilidad).vista()});
    }
    escribirSalientes(f, s);
    if (tipoLama != "Ninguno") {
        escribirLinea(f, {s, "POSITION-LAMAS      = ", tipoLama.c_str()});
        escribirLinea(f, {s, "LAMAS-WIDTH         = ", NumeroC::g(anchoLama).vista()});
        escribirLinea(f, {s, "LAMAS-DISTANCE      = ", NumeroC::g(distanciaLama).vista()});
        escribirLinea(f, {s, "LAMAS-ANGLE         = ", NumeroC::g(anguloLama).vista()});
        escribirLinea(f, {s, "LAMAS-TRANSMISIVITY = ", NumeroC::g(transmisividadLama).vista()});
        escribirLinea(f, {s, "LAMAS-REFLECTIVITY  = ", NumeroC::g(reflectividadLama).vista()});
    }
    if (lineaAuxiliar) escribirLinea(f, {s, "LINEW = ", lineaAuxiliar->dameNombre().c_str()});
    escribirLinea(f, {s, ".."});
}

void Ventana::escribirSalientes(FILE* f, const char* s) const {
    // The keys are padded to the length of OVERHANG-ANGLE so that the equals signs line up.
    const std::pair<const char*, float> lineas[] = {
        {"OVERHANG-A    ", longOA}, {"OVERHANG-B    ", longOB}, {"OVERHANG-W    ", longOW},
        {"OVERHANG-D    ", longOD}, {"OVERHANG-ANGLE", angulo}, {"LEFT-FIN-A    ", longLA},
        {"LEFT-FIN-B    ", longLB}, {"LEFT-FIN-H    ", longLH}, {"LEFT-FIN-D    ", longLD},
        {"RIGHT-FIN-A   ", longRA}, {"RIGHT-FIN-B   ", longRB}, {"RIGHT-FIN-H   ", longRH},
        {"RIGHT-FIN-D   ", longRD},
    };
    for (const auto& [clave, valor] : lineas) escribirLinea(f, {s, clave, " = ", NumeroC::g(valor).vista()});
}

void Ventana::escribir(FILE* f) { escribirRegistro(f, false); }

void Ventana::escribirProyecto(FILE* f, unsigned char) { escribirRegistro(f, true); }

void Ventana::escribirVastronEdificio(FILE* f) {
    comprobarDefinicion();
    ObjetoBase* h = dameHueco();
    float porcentaje = 0;
    if (h) h->dameReal("Porcentaje", porcentaje);
    const float w = calcularAnchoMarco(altura, anchura, porcentaje);
    const char* s = "                        ";
    escribirLinea(f, {"                  \"", nombre.c_str(), "\" = WINDOW"});
    // The rectangle written is the glass alone, the opening less the frame on each side. With w =
    // 0.1, a 1 x 1 window at X = 2 is written at X = 2.1, 0.8 wide and 0.8 high.
    escribirLinea(f, {s, "X              = ", NumeroC::g(x + w).vista()});
    escribirLinea(f, {s, "Y              = ", NumeroC::g(y + w).vista()});
    escribirLinea(f, {s, "SETBACK        = ", NumeroC::g(retranqueo).vista()});
    escribirLinea(f, {s, "HEIGHT         = ", NumeroC::g(altura - 2 * w).vista()});
    escribirLinea(f, {s, "WIDTH          = ", NumeroC::g(anchura - 2 * w).vista()});
    if (h) {
        std::string vidrio, nombreMarco;
        h->dameTexto("Acristalamiento", vidrio);
        if (vidrio == "Otro") vidrio = "Otro_" + hueco;
        escribirLinea(f, {s, "GLASS-TYPE     = \"", vidrio.c_str(), "\""});
        h->dameTexto("Marco", nombreMarco);
        bdMarcos* marcos = dameBdMarcos(3);
        if (ObjetoBase* m = marcos ? marcos->buscarEntrada(nombreMarco) : nullptr) {
            // The library frame is shared by windows of different sizes, so it takes the width of
            // this window just before it is written.
            m->ponReal("frameWidth", w);
            m->escribirVastron(f);
        } else {
            // With no such frame in the library, a temporary one is filled from the opening type's
            // own values, written once and destroyed at the end of the block. Its name includes
            // the opening type to keep it distinct.
            std::unique_ptr<ObjetoBase> temporal = dameFabricaObjetos().crear(Marco::codigo, nombreMarco + "_" + hueco);
            if (temporal) {
                float conduct = 0, abs = 0;
                h->dameReal("ConductanciaM", conduct);
                h->dameReal("Absortividad", abs);
                temporal->ponReal("frameWidth", w);
                temporal->ponReal("frameConduct", conduct);
                temporal->ponReal("frameAbs", abs);
                // A frame not marked used writes nothing, and the record would lose its frame.
                temporal->ponBooleano("Utilizado", 1);
                temporal->escribirVastron(f);
            }
        }
    }
    escribirSalientes(f, s);
    escribirLinea(f, {s, ".."});
}

// ---------------------------------------------------------------- checks and reports

bool Ventana::esHuecoDefinido() {
    // Two links must hold: the window names an opening type in the library, and that type names a
    // glazing that can be found.
    ObjetoBase* h = dameHueco();
    if (!h) return false;
    std::string vidrio;
    h->dameTexto("Acristalamiento", vidrio);
    bdAcristalamientos* vidrios = dameBdAcristalamientos(3);
    ObjetoBase* a = vidrios ? vidrios->buscarPorNombreCompleto(vidrio) : nullptr;
    // An answer that is the library object itself does not count as a glazing.
    return a != nullptr && a != vidrios;
}

void Ventana::comprobarDefinicion() {
    FicheroLog* log = dameFicheroLog();
    // Without an opening type the engine input gets no glazing and the engine stops.
    if (hueco == "Ninguno" || hueco.empty()) {
        log->ponEstado(codigo, "mal");
        log->anadirErrorLog(codigo, nombre + ": no tiene definici\xF3n de hueco (vidrio y marco).");
    } else if (esHuecoDefinido()) {
        // Set before the overlap test below, which may still turn the state to "mal"; in the other
        // order a good definition would hide an overlap.
        log->ponEstado(codigo, "bien");
    } else {
        log->ponEstado(codigo, "mal");
        log->anadirErrorLog(codigo, nombre + " ventana mal definida");
    }
    // Two windows stacked on one spot would both be calculated.
    if (const std::string solape = solapeDeVentana(*this); !solape.empty()) {
        log->ponEstado(codigo, "mal");
        log->anadirErrorLog(codigo, nombre + ": " + solape);
    }
}

void Ventana::marcarUtilizados() {
    if (ObjetoBase* h = dameHueco()) h->ponBooleano("Utilizado", 1);
}

void Ventana::dameFilasInforme(ListaTextos& filas) {
    std::string vidrio, marco;
    if (ObjetoBase* h = dameHueco()) {
        h->dameTexto("Acristalamiento", vidrio);
        h->dameTexto("Marco", marco);
    }
    filas.push_back(nombre);
    filas.push_back(vidrio);
    filas.push_back(marco);
    ObjetoBase* espacio = padre ? padre->damePadre() : nullptr;
    // Six cells are added for each window whatever is missing, with empty texts in the gaps, so
    // that the columns of the report stay aligned.
    filas.push_back(espacio ? espacio->dameNombre() : std::string());
    float a = 0;
    dameReal("Area", a);
    filas.push_back(textoFijo(a, 2));
    filas.push_back(coordenadas.dameNumeroPuntos() >= 3 ? coordenadas.dameOrientacion() : std::string());
}

void Ventana::dameFilasObstaculos(ListaTextos& filas) {
    filas.push_back(nombre);
    for (float v : {retranqueo, longOD, longRD, longLD}) filas.push_back(textoFijo(v, 2));
}

void Ventana::dameFilasLamas(ListaTextos& filas) {
    // A window without louvres adds no cells at all, not even its name.
    if (tipoLama == "Ninguno") return;
    filas.push_back(nombre);
    filas.push_back(tipoLama);
    for (float v : {anchoLama, distanciaLama, anguloLama, transmisividadLama, reflectividadLama})
        filas.push_back(textoFijo(v, 2));
}

void Ventana::ponAnguloLamaDialogo(const std::string& texto) {
    // The dialog has its own symmetric limits in place of the -180 to 360 of the property table.
    ponRealComprobado(anguloLama, estadoAnguloLama, texto, -kAnguloLamaDialogo, kAnguloLamaDialogo, 45);
}

void Ventana::comprobarLamas() {
    // What louvres let through and what they reflect must leave something to absorb: 0.5 and 0.5
    // already turn both states red. The values themselves are not changed.
    if (transmisividadLama + reflectividadLama < 1) return;
    estadoTransmisividadLama = clRed;
    estadoReflectividadLama = clRed;
}

void Ventana::guardarValores() {
    // There is a single copy, so a second call replaces the first. Each value is saved with its
    // state, which lets a restore bring back the colours too.
    copia.x = x, copia.y = y, copia.retranqueo = retranqueo, copia.altura = altura, copia.anchura = anchura;
    copia.ex = estadoX, copia.ey = estadoY, copia.eRetranqueo = estadoRetranqueo;
    copia.eAltura = estadoAltura, copia.eAnchura = estadoAnchura;
    copia.persiana = persiana, copia.ePersiana = estadoPersiana;
    // The position in this array is the place in the saved copy. restaurarValores repeats the same
    // order; changing one list alone would restore values into the wrong fields.
    float* coef[6] = {&transmisividad, &transmisividadInvierno, &transmisividadVerano,
                      &conductancia, &conductanciaInvierno, &conductanciaVerano};
    Estado* eCoef[6] = {&estadoTransmisividad, &estadoTransmisividadInvierno, &estadoTransmisividadVerano,
                        &estadoConductancia, &estadoConductanciaInvierno, &estadoConductanciaVerano};
    for (int i = 0; i < 6; ++i) copia.coef[i] = *coef[i], copia.eCoef[i] = *eCoef[i];
    copia.hueco = hueco, copia.eHueco = estadoHueco;
    // The states below follow this order one by one, and so do both lists in restaurarValores.
    float* disp[12] = {&longLD, &longLA, &longLB, &longLH, &longOD, &longOA,
                       &longOB, &longOW, &longRD, &longRA, &longRB, &longRH};
    Estado* eDisp[12] = {&estadoLD, &estadoLA, &estadoLB, &estadoLH, &estadoOD, &estadoOA,
                         &estadoOB, &estadoOW, &estadoRD, &estadoRA, &estadoRB, &estadoRH};
    for (int i = 0; i < 12; ++i) copia.disp[i] = *disp[i], copia.eDisp[i] = *eDisp[i];
    copia.angulo = angulo, copia.eAngulo = estadoAngulo;
}

void Ventana::restaurarValores() {
    // Fields are written directly, without range checks, as they held these values before. The
    // corners are not recalculated, so the drawn window follows only after calcularCoordenadas.
    x = copia.x, y = copia.y, retranqueo = copia.retranqueo, altura = copia.altura, anchura = copia.anchura;
    estadoX = copia.ex, estadoY = copia.ey, estadoRetranqueo = copia.eRetranqueo;
    estadoAltura = copia.eAltura, estadoAnchura = copia.eAnchura;
    persiana = copia.persiana, estadoPersiana = copia.ePersiana;
    float* coef[6] = {&transmisividad, &transmisividadInvierno, &transmisividadVerano,
                      &conductancia, &conductanciaInvierno, &conductanciaVerano};
    Estado* eCoef[6] = {&estadoTransmisividad, &estadoTransmisividadInvierno, &estadoTransmisividadVerano,
                        &estadoConductancia, &estadoConductanciaInvierno, &estadoConductanciaVerano};
    for (int i = 0; i < 6; ++i) *coef[i] = copia.coef[i], *eCoef[i] = copia.eCoef[i];
    hueco = copia.hueco, estadoHueco = copia.eHueco;
    float* disp[12] = {&longLD, &longLA, &longLB, &longLH, &longOD, &longOA,
                       &longOB, &longOW, &longRD, &longRA, &longRB, &longRH};
    Estado* eDisp[12] = {&estadoLD, &estadoLA, &estadoLB, &estadoLH, &estadoOD, &estadoOA,
                         &estadoOB, &estadoOW, &estadoRD, &estadoRA, &estadoRB, &estadoRH};
    for (int i = 0; i < 12; ++i) *disp[i] = copia.disp[i], *eDisp[i] = copia.eDisp[i];
    angulo = copia.angulo, estadoAngulo = copia.eAngulo;
}

// ---------------------------------------------------------------- geometry

bool huecoCabeEnMuro(Muro& muro, float x, float y, float anchura, float altura) {
    const std::vector<PuntoContorno> contorno = contornoEnSusEjes(muro);
    // A degenerate wall has no axes to measure in, so the opening is accepted instead of refused
    // on no grounds.
    return contorno.empty() || rectanguloDentroDeContorno(contorno, x, y, anchura, altura);
}

bool puntoEnMuro(Muro& muro, const Point3& p, PuntoEnMuro& enMuro) {
    const std::vector<Point3>& P = muro.dameCoordenadas().damePuntos();
    Point3 origen;
    Vector3 uh, wh;
    if (P.size() < 3 || !ejesDelMuro(P, origen, uh, wh)) return false;
    // The cross product of two perpendicular unit axes is the unit normal of the wall.
    const Vector3 nh = uh.productoVectorial(wh);
    const Vector3 d = menos(p, origen);
    // The values are the distance along the wall, the distance across it, the signed distance off
    // its plane and the vertical part of the normal, which is 0 for an upright wall. On a false
    // return `enMuro` is left as it was.
    enMuro = {d.productoEscalar(uh), d.productoEscalar(wh), d.productoEscalar(nh), nh.z};
    return true;
}

bool situarHuecoEnMuro(Muro& muro, const std::vector<Point3>& esquinas, float& x, float& y, float& anchura,
                       float& altura) {
    const std::vector<Point3>& P = muro.dameCoordenadas().damePuntos();
    Point3 origen;
    Vector3 uh, wh;
    // The references passed in change only when every test has passed, so after a false the caller
    // still has its old values.
    if (P.size() < 3 || esquinas.size() != 4 || !ejesDelMuro(P, origen, uh, wh)) return false;
    const Vector3 nh = uh.productoVectorial(wh);
    constexpr double kTolerancia = 0.005;   // m
    std::vector<PuntoContorno> plano;
    for (const Point3& p : esquinas) {
        const Vector3 d = menos(p, origen);
        // A corner more than half a centimetre off the wall's plane, on either side, means that
        // the points do not lie on this wall.
        if (std::fabs(d.productoEscalar(nh)) > kTolerancia) return false;
        plano.push_back({d.productoEscalar(uh), d.productoEscalar(wh)});
    }
    // The bounding box starts at the first corner and grows with the rest, so the corners may come
    // in any order and either direction.
    double u0 = plano[0].x, u1 = u0, w0 = plano[0].y, w1 = w0;
    for (const PuntoContorno& q : plano) {
        u0 = std::min(u0, q.x), u1 = std::max(u1, q.x);
        w0 = std::min(w0, q.y), w1 = std::max(w1, q.y);
    }
    // A rectangle turned against the wall's axes has corners off its bounding box.
    for (const PuntoContorno& q : plano) {
        // Take a square on its tip with corners (1, 0), (2, 1), (1, 2) and (0, 1): its box goes
        // from 0 to 2, and the corner (1, 0) has x = 1, which is on neither side, so it is
        // refused.
        const bool enU = std::fabs(q.x - u0) <= kTolerancia || std::fabs(q.x - u1) <= kTolerancia;
        const bool enW = std::fabs(q.y - w0) <= kTolerancia || std::fabs(q.y - w1) <= kTolerancia;
        if (!enU || !enW) return false;
    }
    // The points may lie in the plane and still fall outside the outline, so the fit is tested
    // last, with the measures just found.
    if (!huecoCabeEnMuro(muro, float(u0), float(w0), float(u1 - u0), float(w1 - w0))) return false;
    x = float(u0), y = float(w0), anchura = float(u1 - u0), altura = float(w1 - w0);
    return true;
}

namespace {

std::string medidasHueco(float x, float y, float anchura, float altura) {
    char medidas[160];
    std::snprintf(medidas, sizeof medidas, "%.2f x %.2f m en X = %.2f, Y = %.2f", double(anchura), double(altura),
                  double(x), double(y));
    return medidas;
}

// Openings placed by the editors are kept to the centimetre, so two that touch as typed may
// overlap by up to half a centimetre as stored; that much (and a float's own rounding) is
// not an overlap.
constexpr double kToleranciaSolape = 0.005 + 1e-5;   // m

}  // namespace

RectanguloHueco rectanguloDeHueco(ObjetoBase& ventana) {
    // Values are read by property name, so no cast to Ventana is needed; one that is not answered
    // stays 0.
    float x = 0, y = 0, anchura = 0, altura = 0;
    ventana.dameReal("X", x);
    ventana.dameReal("Y", y);
    ventana.dameReal("Anchura", anchura);
    ventana.dameReal("Altura", altura);
    return {x, y, anchura, altura};
}

bool huecosSeSolapan(const RectanguloHueco& a, const RectanguloHueco& b) {
    // The shared width is the nearer right edge less the farther left edge, and is negative when
    // they are apart. Openings from 0 to 1.2 and from 1 to 2 share 0.2.
    const double ancho = std::min(a.x + a.anchura, b.x + b.anchura) - std::max(a.x, b.x);
    const double alto = std::min(a.y + a.altura, b.y + b.altura) - std::max(a.y, b.y);
    // Both directions must exceed the tolerance: windows one above the other share width but no
    // height, and a shared strip of 0.004 is let pass.
    return ancho > kToleranciaSolape && alto > kToleranciaSolape;
}

ObjetoBase* huecoSolapado(ObjetoBase& muro, const RectanguloHueco& r, const ObjetoBase* propio, bool soloAnteriores) {
    for (int i = 0; i < muro.dameNumeroHijos(); ++i) {
        ObjetoBase* otro = muro.dameHijo(i);
        if (otro == propio) {
            // Stopping at the window itself compares it only with earlier ones, so a pair is
            // reported once, by the later of the two.
            if (soloAnteriores) break;
            continue;
        }
        if (otro && otro->dameTipo() == Ventana::codigo && huecosSeSolapan(r, rectanguloDeHueco(*otro))) return otro;
    }
    return nullptr;
}

std::string solapeDeVentana(ObjetoBase& ventana) {
    ObjetoBase* muro = ventana.damePadre();
    // A window without a wall has no neighbours to be compared with, and the empty text means no
    // overlap.
    ObjetoBase* otro = muro ? huecoSolapado(*muro, rectanguloDeHueco(ventana), &ventana, true) : nullptr;
    return otro ? "se solapa con el hueco " + otro->dameNombre() + "." : std::string();
}

bool comprobarSolapeHueco(Muro& muro, float x, float y, float anchura, float altura, const ObjetoBase* propio) {
    // `propio` is left out of the search, so a window being edited does not collide with its own
    // earlier position.
    const ObjetoBase* otro = huecoSolapado(muro, {x, y, anchura, altura}, propio);
    if (!otro) return true;
    damePuertoUI().mostrar("El hueco de " + medidasHueco(x, y, anchura, altura) + " se solapa con el hueco " +
                               otro->dameNombre() + ".",
                           "Error", PuertoUI::Icono::error);
    return false;
}

std::string muroSinExterior(ObjetoBase& muro) {
    // Stays null for a surface that is neither in contact with the ground (type 6) nor a partition
    // (type 5); the empty text then means that openings are allowed.
    const char* por = nullptr;
    if (muro.dameTipo() == 6) {
        por = "est\xE1 en contacto con el terreno";
    } else if (muro.dameTipo() == 5) {
        std::string paramento;
        muro.dameTexto("TipoParamento", paramento);
        por = paramento == "ADIABATICO" || paramento == "MEDIANERA" ? "es una medianera" : "es una partici\xF3n interior";
    }
    if (!por) return {};
    return "El muro " + muro.dameNombre() + " no da al exterior (" + por + "): no puede tener huecos.";
}

bool comprobarHuecoEnMuro(Muro& muro, float x, float y, float anchura, float altura, const ObjetoBase* propio) {
    // The tests go from the wall to the opening and then to its neighbours, and the first one that
    // fails shows its message and ends. The user therefore sees one error at a time.
    if (const std::string sin = muroSinExterior(muro); !sin.empty()) {
        damePuertoUI().mostrar(sin, "Error", PuertoUI::Icono::error);
        return false;
    }
    if (!huecoCabeEnMuro(muro, x, y, anchura, altura)) {
        std::string texto = "El hueco de " + medidasHueco(x, y, anchura, altura) + " no cabe en el muro " +
                            muro.dameNombre() + ": sale de su contorno.";
        // What the wall offers against what the opening takes (the part of a basement wall
        // above the ground may be lower than a window's sill and height).
        if (const std::vector<PuntoContorno> contorno = contornoEnSusEjes(muro); !contorno.empty()) {
            // These are the extents of the outline, meant for the message only. In a gable wall an
            // opening can lie within them and still be refused, since the fit is judged on the
            // outline itself.
            double u0 = contorno[0].x, u1 = u0, w0 = contorno[0].y, w1 = w0;
            for (const PuntoContorno& q : contorno) {
                u0 = std::min(u0, q.x), u1 = std::max(u1, q.x);
                w0 = std::min(w0, q.y), w1 = std::max(w1, q.y);
            }
            char medidas[240];
            std::snprintf(medidas, sizeof medidas,
                          " El muro mide %.2f m de largo y %.2f m de alto; el hueco va de X = %.2f a %.2f m y de "
                          "Y = %.2f a %.2f m.",
                          u1 - u0, w1 - w0, double(x), double(x) + anchura, double(y), double(y) + altura);
            texto += medidas;
        }
        damePuertoUI().mostrar(texto, "Error", PuertoUI::Icono::error);
        return false;
    }
    return comprobarSolapeHueco(muro, x, y, anchura, altura, propio);
}

void Ventana::calcularCoordenadas() {
    auto* muro = dynamic_cast<Muro*>(padre);
    // A window not yet hung from a wall, or on one without a plane, has nothing to be placed on.
    if (!muro || muro->dameNumeroVertices() < 3) return;
    // An early end keeps the previous corners.
    Point3 origen;
    Vector3 uh, wh;
    if (!ejesDelMuro(muro->dameCoordenadas().damePuntos(), origen, uh, wh)) return;
    Point3 W[4];
    // The corners start at the lower left and go along the width, up and back. On a wall with axes
    // x and z at the origin, X = 1, Y = 1, width 2 and height 1 give (1, 0, 1), (3, 0, 1), (3, 0,
    // 2) and (1, 0, 2). The setback does not enter here.
    W[0] = mas(mas(origen, uh, x), wh, y);
    W[1] = mas(W[0], uh, anchura);
    W[2] = mas(W[1], wh, altura);
    W[3] = mas(W[2], uh, -anchura);
    ponerRectangulo(coordenadas, W);
    // The new corners are already stored at this point, so "Area" follows them even when the scene
    // is not updated.
    if (!colocarSalientes(W)) return;
    registrarEnEscena(*muro);
}

bool Ventana::colocarSalientes(const Point3 (&W)[4]) {
    const Vector3 a = menos(W[1], W[0]), b = menos(W[3], W[0]);
    const Vector3 ah = unidad(a), bh = unidad(b);
    // As width x height, the product points along the wall's normal, and its length is the
    // window's area, hence the division below.
    const Vector3 m = a.productoVectorial(b);
    const double mm = m.modulo();
    const Vector3 nh(float(m.x / mm), float(m.y / mm), float(m.z / mm));
    // A horizontal window with an overhang is neither placed nor drawn.
    if (longOW != 0 && !colocarVoladizo(W[3], ah, bh, m)) return false;
    // A depth of 0 means no fin. registrarEnEscena makes the same test, so a fin is drawn only
    // after its corners have been set.
    if (longRD != 0) {
        Point3 R[4];
        // Starts at the top right corner of the window, longRA further out to the side and longRB
        // down. It then goes out by the depth, down by the height and back to the wall.
        R[0] = mas(mas(W[2], ah, longRA), bh, -longRB);
        R[1] = mas(R[0], nh, longRD);
        R[2] = mas(R[1], bh, -longRH);
        R[3] = mas(R[2], nh, -longRD);
        ponerRectangulo(coordenadasAletaDerecha, R);
    }
    if (longLD != 0) {
        Point3 L[4];
        L[0] = mas(mas(W[3], ah, -longLA), bh, -longLB);
        // Goes down first and then out, the reverse of the right fin. As it stands on the opposite
        // side, the normals of both fins point away from the window.
        L[1] = mas(L[0], bh, -longLH);
        L[2] = mas(L[1], nh, longLD);
        L[3] = mas(L[2], bh, longLH);
        ponerRectangulo(coordenadasAletaIzquierda, L);
    }
    return true;
}

bool Ventana::colocarVoladizo(const Point3& esquina, const Vector3& ah, const Vector3& bh, const Vector3& m) {
    const double mm = m.modulo();
    const double horiz = double(m.x) * m.x + double(m.y) * m.y;
    // Theta is the angle between the window's normal and the vertical: 90 degrees for an upright
    // wall, near 0 for a flat roof. Rounding can push the ratio just above 1, where asin has no
    // result, hence the limit.
    double theta = std::asin(std::min(1.0, std::sqrt(horiz / (mm * mm))));
    // asin cannot tell up from down, so a normal that points below the horizon takes the
    // supplementary angle.
    if (m.z < 0) theta = 3.141592 - theta;
    // This is the vertical part of the overhang's direction, with `angulo` counted from the wall
    // below it. On an upright wall, 90 degrees gives 0, a level slab; 60 gives -0.5, so it drops
    // half a metre for each metre of depth.
    const double c = std::cos(1.570796 + theta - angulo * 3.141592 / 180);
    // A horizontal window has no outward direction in plan, and the division below would be by
    // zero.
    if (horiz == 0) return false;
    // Scales the horizontal part of the normal so that, together with `c`, the direction has
    // length 1 and longOD is the true depth.
    const double k = std::sqrt((1 - c * c) / horiz);
    const Vector3 d(float(m.x * k), float(m.y * k), float(c));
    Point3 O[4];
    // Starts at the top left corner of the window, longOA further to the left and longOB up, then
    // goes out by the depth, along by longOW and back.
    O[0] = mas(mas(esquina, ah, -longOA), bh, longOB);
    O[1] = mas(O[0], d, longOD);
    O[2] = mas(O[1], ah, longOW);
    O[3] = mas(O[2], d, -longOD);
    ponerRectangulo(coordenadasVoladizo, O);
    return true;
}

void Ventana::registrarEnEscena(const Muro& muro) {
    ObjetoBase* espacio = muro.damePadre();
    // A wall outside a space, or a space outside a floor, is still drawn; the missing names go in
    // as empty texts.
    ObjetoBase* planta = espacio ? espacio->damePadre() : nullptr;
    const std::string nPlanta = planta ? planta->dameNombre() : std::string();
    const std::string nEspacio = espacio ? espacio->dameNombre() : std::string();
    PuertoEscena& escena = damePuertoEscena();
    // The flag tells whether the polygon is still to be added. Clearing it after the addition
    // makes later calls update the same code instead of adding a second polygon.
    if (pendienteEscena) {
        escena.anadirPoligono(puntosEscena(coordenadas), codigoUnico, codigo, nPlanta, nEspacio, nombre,
                              muro.dameNombre(), this);
        pendienteEscena = 0;
    } else {
        escena.actualizarPoligono(puntosEscena(coordenadas), codigoUnico, codigo, nPlanta, nEspacio, nombre);
    }
    // Handles one shading device with the same flag scheme. Present, it is added or updated;
    // absent but still drawn, it is removed and marked pending; absent and pending, nothing is
    // done. Devices go in as kind 54 and with no object behind them, unlike the window, which
    // passes itself.
    auto dispositivo = [&](bool presente, Coordenadas& c, int cod, unsigned char& pendiente, const char* n) {
        if (presente) {
            if (pendiente) {
                escena.anadirPoligono(puntosEscena(c), cod, 54, nPlanta, nEspacio, n, muro.dameNombre(), nullptr);
                pendiente = 0;
            } else {
                escena.actualizarPoligono(puntosEscena(c), cod, 54, nPlanta, nEspacio, n);
            }
        } else if (!pendiente) {
            escena.eliminarPoligono(cod);
            pendiente = 1;
        }
    };
    // The overhang exists by its width and the fins by their depth, the same conditions under
    // which colocarSalientes fills in their corners.
    dispositivo(longOW != 0, coordenadasVoladizo, codigoVoladizo, pendienteVoladizo, "OVERHANG");
    dispositivo(longRD != 0, coordenadasAletaDerecha, codigoAletaDerecha, pendienteAletaDerecha, "RIGHTFIN");
    dispositivo(longLD != 0, coordenadasAletaIzquierda, codigoAletaIzquierda, pendienteAletaIzquierda, "LEFTFIN");
}

// Out of the scene until it is placed again, its shading devices too: an opening moved to
// another piece (a skylight after a split) is drawn anew there.
void Ventana::borrarActor3D() {
    PuertoEscena& escena = damePuertoEscena();
    escena.eliminarPoligono(codigoUnico);
    escena.eliminarPoligono(codigoVoladizo);
    escena.eliminarPoligono(codigoAletaDerecha);
    escena.eliminarPoligono(codigoAletaIzquierda);
    // With the flags set again, the next registrarEnEscena adds the polygons instead of updating
    // ones that are no longer there.
    pendienteEscena = pendienteVoladizo = pendienteAletaDerecha = pendienteAletaIzquierda = 1;
    if (lineaAuxiliar) {
        // The pointer is kept aside because ponLineaAuxiliar clears the member. The window has to
        // let go first, so that the line no longer refers to it when it is deleted.
        Linea* l = lineaAuxiliar;
        ponLineaAuxiliar(nullptr);
        dameBdLineas()->eliminarHijo(l);
    }
}

void Ventana::abrirVisualizacionSolar() {
    ObjetoBase* edificio = dameEdificioEnvolvente();
    std::string localidad;
    if (edificio) edificio->dameTexto("Localidad", localidad);
    // The text also stays empty when there is no building, so this return is what makes it right
    // to use `edificio` without a test below.
    if (localidad.empty()) {
        dameError()->mostrar(5, "");
        return;
    }
    float anguloEdificio = 0;
    edificio->dameReal("\xC1ngulo", anguloEdificio);
    // The viewer receives these by position, so the order must not change. The overhang angle and
    // the building's angle are kept in degrees and passed in radians: 90 becomes about 1.5708.
    const float valores[17] = {anchura, altura, longOA, longOB, longOD,
                               static_cast<float>(angulo * 3.141592 / 180), longOW, longLA, longLB,
                               longLD, longLH, longRA, longRB, longRD, longRH, retranqueo,
                               static_cast<float>(anguloEdificio * 3.14159265358979 / 180)};
    // The scene's shades as this window sees them.
    const ObstaculosEdificio obstaculos =
        ObstaculosVentana::reunir(puntosEscena(coordenadas), damePuertoEscena().damePoligonos());
    // With no viewer installed the call ends quietly, after the obstacles have been gathered.
    if (VisorSolar visor = visorSolar()) visor(*this, localidad, valores, obstaculos);
}
