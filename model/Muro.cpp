/*
 * Models a surface of the building: its named properties, its text records, its place in space and
 * its drawing in the scene. Placement runs from leerMarcoColocacion and leerColocacion, which
 * settle the values to use, through coordenadasPoligono or coordenadasRectangulo, which build the
 * points, to cadenaComun and registrarEnEscena. ponVertices3D goes the other way and derives a
 * local polygon, position and angles from absolute vertices. The state beside each value links
 * these paths: clGreen means the value was not given, so placement replaces it and writing leaves
 * it out.
 */
#include "Muro.h"

#include <cmath>
#include <stdexcept>

#include "EdificioEnvolvente.h"
#include "Espacio.h"
#include "MarcoEspacio.h"
#include "MuroCubierta.h"
#include "PiezasHorizontales.h"
#include "TextoNumero.h"
#include "Poligono.h"
#include "Ventana.h"
#include "bdPoligonos.h"
#include "common/CodigoUnico.h"
#include "common/Error.h"
#include "common/FicheroLog.h"
#include "common/LeerBDL.h"
#include "common/PLinea.h"
#include "common/PoliArea.h"
#include "common/PuertoEscena.h"
#include "common/TablaPropiedades.h"
#include "common/Util.h"
#include "library/Layers.h"
#include "platform/LineaTexto.h"
#include "platform/NumeroC.h"
#include "platform/PuertoUI.h"

namespace {

constexpr double kGrado = 0.017453292;   // degrees to radians, as the placement uses it
constexpr double kPi = 3.14159265358979323846;

float leerRealDe(ObjetoBase* o, const std::string& p, float defecto = 0) {
    // The default comes back when there is no object. leerMarcoColocacion passes kNoDado where a
    // missing value must differ from a real 0.
    float v = defecto;
    if (o) o->dameReal(p, v);
    return v;
}

// The kind of a roof, slab or ground floor as the windows name it; empty for a wall. A wall
// stands on an edge of the outline whatever its shape; a floor or ceiling is known by its
// place, a piece of free vertices by its plan.
std::string claseHorizontal(Muro& m, int tipo, const std::string& origen) {
    if (tipo == MuroCubierta::codigo) return "Cubierta";
    const bool suelo = origen == "SUELO" || origen == "Suelo" || origen == "BOTTOM";
    const bool techo = origen == "TECHO" || origen == "Techo" || origen == "TOP";
    auto* espacio = dynamic_cast<Espacio*>(m.damePadre());
    // Without a floor or ceiling origin, a surface is treated as a wall if it stands on an edge,
    // has no space as parent or shows no horizontal projection.
    if (!suelo && !techo && (origen.rfind("ESPCO", 0) == 0 || !espacio || !piezas::proyeccionHorizontal(m)))
        return {};
    // A named origin settles the side at once. Only a free piece reaches estaArriba, and for it
    // the test above has already ruled out a null espacio.
    const bool arriba = techo || (!suelo && piezas::estaArriba(*espacio, m));
    switch (tipo) {
    case 3: return arriba ? "Cubierta" : "Forjado en contacto con el aire exterior";
    case 5: return "Partici\xF3n interior horizontal";
    case 6: return arriba ? "Cerramiento en Contacto con el Terreno" : "Suelo en contacto con el terreno";
    default: return {};
    }
}

std::string leerTextoDe(ObjetoBase* o, const std::string& p) {
    std::string v;
    if (o) o->dameTexto(p, v);
    return v;
}

// Angle that turns the x axis onto v, as the edge rotation measures it.
double anguloEje(double vx, double vy) {
    // A vertical vector is handled apart because the slope would divide by zero. The results
    // matter as differences: (1,1) gives 135 degrees and (1,0) gives 180, so transformar turns by
    // -45, which takes the x axis onto (1,1).
    if (vx == 0) return vy > 0 ? kPi / 2 : 3 * kPi / 2;
    double t = kPi - std::atan(vy / vx);
    if (vx < 0) t += kPi;
    return t;
}

Vector3 normalizado(const Vector3& v) {
    double m = v.modulo();
    // A vector of almost no length is divided by 1, so it comes back nearly unchanged instead of
    // as NaN.
    if (m < 1e-10) m = 1;
    return Vector3(float(v.x / m), float(v.y / m), float(v.z / m));
}

// The air-handling choices of a surface: choosing one clears the other.
struct Excluyente {
    const char* nombre;
    // Pointers to members let ponTexto treat both names in a single loop.
    std::string Muro::*elegido;
    std::string Muro::*otro;
};

}  // namespace

// The unique code identifies the surface in the scene: it is added, updated and removed there
// under this code.
Muro::Muro(const std::string& nombre) : PropiedadesEnTabla(nombre) { codigoUnico = dameCodigoUnico(); }

Muro::~Muro() = default;

ObjetoBase* Muro::dameEdificio() const {
    ObjetoBase* planta = damePlanta();
    // A surface whose floor is missing, or hangs from no building, falls back on the current
    // envelope building.
    if (planta && planta->damePadre()) return planta->damePadre();
    return dameEdificioEnvolvente();
}

bool Muro::esDelEdificio() { return padre ? padre->esDelEdificio() : false; }

// ---------------------------------------------------------------- properties

const TablaPropiedades<Muro>& Muro::propiedades() {
    using M = Muro;
    using T = TablaPropiedades<M>;
    using F = T::Fila;
    // Built on first use and shared by the surfaces. "Nombre", "Pdec" and "Air" are read-only here
    // because ponTexto deals with them before it asks the table.
    static const T tabla(
        {
            F("Nombre", &M::nombre).conEstado(&M::estadoNombre).soloLectura(),
            T::texto("Poligono", &M::poligonoPropio, &M::estadoPoligono, "Ninguno"),
            T::texto("Construcci\xF3n", &M::construccion, &M::estadoConstruccion, "DEFECTO CERRAMIENTO"),
            T::texto("Origen", &M::origen, &M::estadoOrigen, "Ninguno"),
            T::real("Altura", &M::altura, &M::estadoAltura, 0, 100, 3),
            T::real("Anchura", &M::anchura, &M::estadoAnchura, 0, 8000, 0),
            T::real("X", &M::x, &M::estadoX, 0, 8000, 0),
            T::real("Y", &M::y, &M::estadoY, 0, 8000, 0),
            T::real("Z", &M::z, &M::estadoZ, 0, 8000, 0),
            T::real("Azimuth", &M::azimut, &M::estadoAzimut, -360, 360, 0),
            T::real("Inclinaci\xF3n", &M::inclinacion, &M::estadoInclinacion, -360, 360, 90),
            T::real("\xC1nguloRadianes", &M::anguloRadianes, &M::estadoAnguloRadianes, -360, 360, 0),
            T::texto("RoofPond", &M::roofPond, &M::estadoRoofPond, "Continuo"),
            // Set by hand: choosing one clears the other.
            F("Pdec", &M::pdec).soloLectura(),
            F("Air", &M::airRadiator).soloLectura(),
            F("Modificado", &M::modificado),
        },
        {[](double v, int) { return textoCifras(static_cast<float>(v), 7); }, nullptr, nullptr});
    return tabla;
}

void Muro::ponTexto(const std::string& p, const std::string& v) {
    static const Excluyente excluyentes[] = {
        {"Pdec", &Muro::pdec, &Muro::airRadiator},
        {"Air", &Muro::airRadiator, &Muro::pdec},
    };
    if (p == "Nombre") {
        ponNombre(v);
        return;
    }
    for (const Excluyente& x : excluyentes) {
        if (p != x.nombre) continue;
        this->*x.elegido = v;
        // Setting "Ninguno" leaves the other choice as it is; only a real choice resets it.
        if (v != "Ninguno") this->*x.otro = "Ninguno";
        return;
    }
    propiedades().ponTexto(*this, p, v);
}

void Muro::ponBooleano(const std::string& p, unsigned char v) { propiedades().ponBooleano(*this, p, v); }

void Muro::ponEstado(const std::string& p, Estado e) {
    static const std::pair<const char*, Estado Muro::*> estados[] = {
        {"colorX", &Muro::estadoX},
        {"colorY", &Muro::estadoY},
        {"colorZ", &Muro::estadoZ},
        {"colorInclinaci\xF3n", &Muro::estadoInclinacion},
        {"colorAzimuth", &Muro::estadoAzimut},
        {"colorPol\xEDgono", &Muro::estadoPoligono},
    };
    // The state names carry the prefix "color" and cover six properties. Any other name changes
    // nothing and brings up a message.
    for (const auto& [nombreEstado, estado] : estados) {
        if (p != nombreEstado) continue;
        this->*estado = e;
        return;
    }
    damePuertoUI().mostrar("Se intenta poner un atributo no definido en un muro", "Confirmaci\xF3n",
                           PuertoUI::Icono::pregunta);
}

// ---------------------------------------------------------------- records

std::string Muro::traducirOrigenLeido(const std::string& leido) {
    if (leido == "TOP") return "TECHO";
    if (leido == "BOTTOM") return "SUELO";
    // The five letters are swapped for five others, so "SPACE-V3" becomes "ESPCO-V3" and the edge
    // number stays at index 7, where resolverArista and leerColocacion look for it. Shorter text
    // is padded first so that five characters can be replaced.
    if (leido.size() >= 2 && leido[1] == 'P') {
        std::string r = leido;
        if (r.size() < 5) r.resize(5, ' ');
        r.replace(0, 5, "ESPCO");
        return r;
    }
    return leido;
}

std::string Muro::origenEscrito() const {
    if (origen == "TECHO") return "TOP";
    if (origen == "SUELO") return "BOTTOM";
    // The reverse of traducirOrigenLeido: "ESPCO-V3" is written as "SPACE-V3". The test looks at
    // the first letter alone, so any origin beginning with E is rewritten.
    if (!origen.empty() && origen[0] == 'E') {
        std::string r = origen;
        if (r.size() < 5) r.resize(5, ' ');
        r.replace(0, 5, "SPACE");
        return r;
    }
    return origen;
}

void Muro::leerCuerpoComun(LeerBDL* lector, bool cubierta) {
    std::string leido;
    // The origin is read before the tilt, because a missing TILT takes its default from it.
    leerTexto(lector, "LOCATION", leido, estadoOrigen);
    if (!leido.empty()) origen = traducirOrigenLeido(leido);
    leerReal(lector, "X", x, estadoX);
    leerReal(lector, "Y", y, estadoY);
    leerReal(lector, "Z", z, estadoZ);
    leerReal(lector, "AZIMUTH", azimut, estadoAzimut);
    if (lector && lector->leerReal("TILT", inclinacion) == 0) {
        estadoInclinacion = clBlue;
    } else {
        // A ceiling faces up (0), a floor down (180) and a wall sideways (90). The green state
        // marks the value as derived, so escribirCuerpo does not write it.
        inclinacion = origen == "TECHO" ? 0.0f : origen == "SUELO" ? 180.0f : 90.0f;
        estadoInclinacion = clGreen;
    }
    // The complement of the tilt in radians: 90 degrees gives 0 and 0 degrees gives about 1.5708.
    anguloRadianes = static_cast<float>((90 - inclinacion) * 0.017453289);
    leerReal(lector, "HEIGHT", altura, estadoAltura);
    leerReal(lector, "WIDTH", anchura, estadoAnchura);
    std::string pol;
    if (lector && lector->leerTexto("POLYGON", pol) == 0) {
        poligonoPropio = Util::quitarComillas(pol);
        estadoPoligono = clBlue;
    } else {
        poligonoPropio = "Ninguno";
        estadoPoligono = clGreen;
    }
    if (!cubierta) {
        leerTexto(lector, "ROOFPOND", roofPond, estadoRoofPond);
        // These two choices keep no state of their own, so what the reader reports goes into a
        // throwaway variable.
        Estado sinUso = clGreen;
        leerTexto(lector, "PDEC", pdec, sinUso);
        leerTexto(lector, "AIRRADIATOR", airRadiator, sinUso);
    }
    leerTexto(lector, "CONSTRUCTION", construccion, estadoConstruccion);
    modificado = 1;
}

void Muro::leer(LeerBDL* lector) {
    estadoNombre = clBlue;
    leerCuerpoComun(lector, false);
}

// Writes a value only if its state is not green, so that defaults are worked out again on reading.
// The body is followed by a construction record with a single LAYERS reference of the same name.
void Muro::escribirCuerpo(FILE* f) {
    escribirLinea(f, {"                  CONSTRUCTION  = \"", construccion.c_str(), "\"  "});
    if (estadoX != clGreen) escribirLinea(f, {"                  X             = ", NumeroC::g(x).vista()});
    if (estadoY != clGreen) escribirLinea(f, {"                  Y             = ", NumeroC::g(y).vista()});
    if (estadoZ != clGreen) escribirLinea(f, {"                  Z             = ", NumeroC::g(z).vista()});
    if (estadoAzimut != clGreen) escribirLinea(f, {"                  AZIMUTH       = ", NumeroC::g(azimut).vista()});
    if (estadoInclinacion != clGreen)
        escribirLinea(f, {"                  TILT          = ", NumeroC::g(inclinacion).vista()});
    if (origen != "Ninguno" && !origen.empty())
        escribirLinea(f, {"                  LOCATION      = ", origenEscrito().c_str(), "  "});
    // The polygon already fixes the size, so HEIGHT and WIDTH are written only without one.
    const bool conPoligono = poligonoPropio != "Ninguno" && estadoPoligono != clGreen;
    if (conPoligono) {
        escribirLinea(f, {"                  POLYGON       = \"", poligonoPropio.c_str(), "\""});
    } else {
        if (estadoAltura != clGreen)
            escribirLinea(f, {"                   HEIGHT        = ", NumeroC::g(altura).vista()});
        if (estadoAnchura != clGreen)
            escribirLinea(f, {"                   WIDTH         =  ", NumeroC::g(anchura).vista()});
    }
    if (roofPond != "Ninguno" && !roofPond.empty())
        escribirLinea(f, {"                  ROOFPOND      = \"", roofPond.c_str(), "\""});
    // Only one of the two choices is written, and "Pdec" comes first.
    if (pdec != "Ninguno") escribirLinea(f, {"                  PDEC              = \"", pdec.c_str(), "\""});
    else if (airRadiator != "Ninguno")
        escribirLinea(f, {"                  AIRRADIATOR       = \"", airRadiator.c_str(), "\""});
    if (area > 0) escribirLinea(f, {"                   AREA          =  ", NumeroC::g(area).vista()});
    if (perimetro > 0) escribirLinea(f, {"                   PERIMETRO     =  ", NumeroC::g(perimetro).vista()});
    escribirLinea(f, {"                      .."});
    escribirLinea(f, {"                  \"", construccion.c_str(), "\" =  CONSTRUCTION"});
    escribirLinea(f, {"                        TYPE   = LAYERS  "});
    escribirLinea(f, {"                        LAYERS = \"", construccion.c_str(), "\" "});
    escribirLinea(f, {"                        .."});
}

// Differs from escribirCuerpo in three ways: the construction name takes the suffix "-C", no
// construction record follows, and a floor with its own polygon is written with the inverted one.
void Muro::escribirCuerpoVastron(FILE* f) {
    escribirLinea(f, {"                  CONSTRUCTION  = \"", construccion.c_str(), "-C\"  "});
    if (estadoX != clGreen) escribirLinea(f, {"                  X             = ", NumeroC::g(x).vista()});
    if (estadoY != clGreen) escribirLinea(f, {"                  Y             = ", NumeroC::g(y).vista()});
    if (estadoZ != clGreen) escribirLinea(f, {"                  Z             = ", NumeroC::g(z).vista()});
    if (estadoInclinacion != clGreen)
        escribirLinea(f, {"                  TILT          = ", NumeroC::g(inclinacion).vista()});
    const std::string escrito = origenEscrito();
    const bool escribeOrigen = origen != "Ninguno" && !origen.empty();
    // A ceiling or floor with its own polygon and no X or Y gets the first vertex of the space's
    // polygon. It is the point where edge V1 begins, which transformar uses for a coordinate that
    // is not given.
    if ((escrito == "BOTTOM" || escrito == "TOP") && poligonoPropio != "Ninguno" &&
        (estadoX == clGreen || estadoY == clGreen)) {
        Poligono* p = dameBdPoligonos()->buscarPoligono(leerTextoDe(dameEspacio(), "Poligono"));
        if (p && p->dameNumeroVertices() > 0) {
            if (estadoX == clGreen)
                escribirLinea(f, {"                  X             = ", NumeroC::g(p->dameX(0)).vista()});
            if (estadoY == clGreen)
                escribirLinea(f, {"                  Y             = ", NumeroC::g(p->dameY(0)).vista()});
        }
    }
    if (poligonoPropio != "Ninguno" && estadoPoligono != clGreen) {
        if (escrito == "BOTTOM") {
            if (estadoAzimut != clGreen)
                escribirLinea(f, {"                  AZIMUTH       = ", NumeroC::g(azimut - 90).vista()});
            if (escribeOrigen) escribirLinea(f, {"                  LOCATION      = ", escrito.c_str(), "  "});
            escribirLinea(f, {"                  POLYGON       = \"", poligonoInvertido.c_str(), "\""});
        } else {
            if (estadoAzimut != clGreen) {
                float a = azimut;
                // One turn is taken off or added, which brings 400 to 40; values from -360 to 360
                // stay as they are.
                if (a > 360) a -= 360;
                if (a < -360) a += 360;
                escribirLinea(f, {"                  AZIMUTH       = ", NumeroC::g(a).vista()});
            }
            if (escribeOrigen) escribirLinea(f, {"                  LOCATION      = ", escrito.c_str(), "  "});
            escribirLinea(f, {"                  POLYGON       = \"", poligonoPropio.c_str(), "\""});
        }
    } else {
        if (estadoAzimut != clGreen)
            escribirLinea(f, {"                  AZIMUTH       = ", NumeroC::g(azimut).vista()});
        if (escribeOrigen) escribirLinea(f, {"                  LOCATION      = ", escrito.c_str(), "  "});
        if (estadoAltura != clGreen)
            escribirLinea(f, {"                   HEIGHT        = ", NumeroC::g(altura).vista()});
        if (estadoAnchura != clGreen)
            escribirLinea(f, {"                   WIDTH         =  ", NumeroC::g(anchura).vista()});
    }
    escribirLinea(f, {"                      .."});
}

void Muro::escribir(FILE* f) {
    escribirCuerpo(f);
    // The construction is checked as part of writing, so its errors reach the log when the record
    // is written, not when the property is set.
    comprobarConstruccion();
}

void Muro::escribirVastronEdificio(FILE* f) { escribirCuerpoVastron(f); }

void Muro::comprobarConstruccion() {
    FicheroLog* log = dameFicheroLog();
    if (construccion != "Ninguno" && !construccion.empty()) {
        bdCerramientos* cerramientos = dameBdCerramientos(3);
        // The name must be found in the list of kind 3. An empty name, "Ninguno" or a missing list
        // ends in the error below.
        if (cerramientos && cerramientos->buscarEntrada(construccion)) {
            log->ponEstado(tipo, "bien");
            return;
        }
    }
    log->ponEstado(tipo, "mal");
    // A roof or a slab is not listed as the wall its type code would make it.
    constexpr int kSinPrefijo = -1;
    const std::string fila = nombre + " Seleccione una composici\xF3n de cerramiento";
    if (const std::string clase = claseHorizontal(*this, tipo, origen); !clase.empty())
        log->anadirErrorLog(kSinPrefijo, clase + ": " + fila);
    else
        log->anadirErrorLog(tipo, fila);
}

void Muro::marcarUtilizados() {
    // The windows and other children mark their own library entries first. A construction that is
    // not in the list is passed over.
    for (auto& h : hijos) h->marcarUtilizados();
    bdCerramientos* cerramientos = dameBdCerramientos(3);
    if (ObjetoBase* c = cerramientos ? cerramientos->buscarEntrada(construccion) : nullptr)
        c->ponBooleano("Utilizado", 1);
}

// Copies through named properties, so the source need not be a Muro. The name, the children and
// codigoUnico are left alone, which keeps this surface a separate object in the scene. With a null
// source only the modified mark is set.
void Muro::copiar(ObjetoBase* o) {
    if (o) {
        o->dameTexto("Poligono", poligonoPropio);
        o->dameEstado("Poligono", estadoPoligono);
        o->dameTexto("Construcci\xF3n", construccion);
        o->dameEstado("Construcci\xF3n", estadoConstruccion);
        o->dameEstado("Origen", estadoOrigen);
        o->dameTexto("Origen", origen);
        o->dameReal("Altura", altura);
        o->dameEstado("Altura", estadoAltura);
        o->dameReal("Anchura", anchura);
        o->dameEstado("Anchura", estadoAnchura);
        o->dameReal("X", x);
        o->dameEstado("X", estadoX);
        o->dameReal("Y", y);
        o->dameEstado("Y", estadoY);
        o->dameReal("Z", z);
        o->dameEstado("Z", estadoZ);
        o->dameReal("Azimuth", azimut);
        o->dameEstado("Azimuth", estadoAzimut);
        o->dameReal("Inclinaci\xF3n", inclinacion);
        o->dameEstado("Inclinaci\xF3n", estadoInclinacion);
        o->dameReal("\xC1nguloRadianes", anguloRadianes);
        o->dameEstado("\xC1nguloRadianes", estadoAnguloRadianes);
        o->dameTexto("RoofPond", roofPond);
        o->dameTexto("Pdec", pdec);
        o->dameTexto("Air", airRadiator);
    }
    modificado = 1;
}

// Out of the scene until it is placed again: a surface taken off and put back (a roof a
// floor kept aside, then given back) is drawn anew, not updated in a node it no longer has.
void Muro::borrarActor3D() {
    damePuertoEscena().eliminarPoligono(codigoUnico);
    actorPendiente = 1;
}

void Muro::filasInformeComunes(ListaTextos& filas) {
    filas.push_back(nombre);
    filas.push_back(construccion);
    filas.push_back(dameEspacio() ? dameEspacio()->dameNombre() : std::string());
}

// The cells follow the order of titulosTablaExterior, with absorptance under "Color". A new column
// must be added here, to the titles and to both lists of formatoTablaExterior.
void Muro::filasInformeExterior(ListaTextos& filas, float absortividad) {
    filasInformeComunes(filas);
    filas.push_back(textoFijo(absortividad, 2));
    filas.push_back(textoFijo(dameAreaNeta(), 2));
    filas.push_back(coordenadas.dameOrientacion());
}

void Muro::formatoTablaExterior(ListaTextos& formatos, ListaTextos& anchos) {
    formatos.push_back("25");
    formatos.push_back("20");
    formatos.push_back("23");
    for (int i = 0; i < 3; ++i) formatos.push_back(textoFijo(10.7, 2));
    for (const char* a : {"Izquierda", "Izquierda", "Izquierda", "Derecha", "Derecha", "Centrado"})
        anchos.push_back(a);
}

void Muro::titulosTablaExterior(ListaTextos& titulos) {
    for (const char* t : {"Nombre", "Construcci\xF3n", "Espacio", "Color", "\xC1rea (m\xB2)", "Orient"})
        titulos.push_back(t);
}

double Muro::dameAreaNeta() {
    // Fewer than three points count as no area. The "Area" of each child is then taken off: a wall
    // of 12 with a window of 2 leaves 10.
    double a = coordenadas.dameNumeroPuntos() >= 3 ? coordenadas.calcularArea() : 0.0;
    for (auto& h : hijos) {
        float ah = 0;
        h->dameReal("Area", ah);
        a -= ah;
    }
    return a;
}

// ---------------------------------------------------------------- placement

bool Muro::resolverArista(Poligono* p, const std::string& ref, float& ax, float& ay, float& bx,
                          float& by) {
    // "V0" stands for no edge: the unit x axis from the origin, which makes transformar add
    // neither turn nor shift of its own.
    if (ref == "V0") {
        ax = ay = 0;
        bx = 1;
        by = 0;
        return true;
    }
    auto digito = [&](std::size_t i) { return ref[i] >= '0' && ref[i] <= '9' ? ref[i] - '0' : -1; };
    int n = -1;
    // The length tells the form: "V3" and "V12" carry the number from index 1, "ESPCO-V3" and
    // "ESPCO-V12" from index 7. Other lengths or a character that is no digit leave -1, which is
    // refused below.
    switch (ref.size()) {
    case 2: n = digito(1); break;
    case 3: n = (digito(1) < 0 || digito(2) < 0) ? -1 : digito(1) * 10 + digito(2); break;
    case 8: n = digito(7); break;
    case 9: n = (digito(7) < 0 || digito(8) < 0) ? -1 : digito(7) * 10 + digito(8); break;
    default: break;
    }
    const int nv = p ? p->dameNumeroVertices() : 0;
    // Numbers outside the polygon's edges are refused: there is no such edge.
    if (n < 1 || n > nv) return false;
    // Edge n runs from vertex n-1 to the next, and the remainder closes the outline: with four
    // vertices, edge 4 goes from vertex 3 back to vertex 0.
    ax = p->dameX(n - 1);
    ay = p->dameY(n - 1);
    bx = p->dameX(n % nv);
    by = p->dameY(n % nv);
    return true;
}

// Turns the points about the origin and then shifts them to the given base, or to the start of the
// reference edge where a coordinate is kNoDado. A missing polygon shows an error and returns
// false; an unknown edge is replaced by the plain x axis.
bool Muro::transformar(std::vector<Plano2D>& puntos, const std::string& nombrePoligono,
                       const std::string& referencia, float angulo, float bx, float by) {
    Poligono* p = dameBdPoligonos()->buscarPoligono(nombrePoligono);
    if (!p) {
        dameError()->mostrar(8, nombrePoligono);
        return false;
    }
    float ax = 0, ay = 0, ex = 1, ey = 0;
    if (!resolverArista(p, referencia, ax, ay, ex, ey)) {
        ax = ay = 0;
        ex = 1;
        ey = 0;
    }
    double r;
    // A range test, because coordenadasPoligono adds 180 to an angle that may be kNoDado and
    // equality could then fail. Without a usable angle, the turn is the one that lays the x axis
    // along the reference edge.
    if (angulo >= -1e8f && angulo <= 1e8f) r = angulo * kGrado;
    else r = anguloEje(ex - ax, ey - ay) - anguloEje(1, 0);
    const double c = std::cos(r), s = std::sin(r);
    for (Plano2D& q : puntos) {
        // The turn is clockwise for a positive angle: 90 degrees takes (1,0) to (0,-1).
        const double xn = c * q.x + s * q.y;
        const double yn = -s * q.x + c * q.y;
        q.x = static_cast<float>(xn + (bx == kNoDado ? ax : bx));
        q.y = static_cast<float>(yn + (by == kNoDado ? ay : by));
    }
    return true;
}

// Takes points from the space's coordinates to the building's, changing them in place. The order
// space, floor, building must be kept, since each turn is about the origin and a shift made too
// late would not be turned. The reference shift of the building is left to the callers. The
// floor's polygon must exist, even for a space referred to no vertex.
bool Muro::cadenaComun(std::vector<Plano2D>& puntos, const MarcoColocacion& marco) {
    // Space in its floor. Only a space referred to a floor vertex moves with the floor's
    // origin and rotation; any other is drawn in building coordinates, as its contour is.
    const int vertice = Espacio::verticeDeOrigen(marco.origenEspacio);
    // A negative number means that the space refers to no floor vertex, so "V0" is passed and only
    // its own azimuth, X and Y count.
    if (!transformar(puntos, marco.poligonoPlanta, vertice < 0 ? "V0" : "V" + std::to_string(vertice),
                     marco.azimutEspacio, marco.xEspacio, marco.yEspacio))
        return false;
    // Floor in the building, then the building's plan rotation.
    auto girar = [&](double grados, float tx, float ty) {
        const double r = grados * kGrado, c = std::cos(r), s = std::sin(r);
        for (Plano2D& q : puntos) {
            const double xn = c * q.x + s * q.y, yn = -s * q.x + c * q.y;
            q.x = static_cast<float>(xn + tx);
            q.y = static_cast<float>(yn + ty);
        }
    };
    if (vertice >= 0) girar(marco.azimutPlanta, marco.xPlanta, marco.yPlanta);
    girar(marco.giroEdificio, 0, 0);
    return true;
}

Muro::MarcoColocacion Muro::leerMarcoColocacion(ObjetoBase* espacio) {
    ObjetoBase* planta = espacio ? espacio->damePadre() : nullptr;
    ObjetoBase* edificio = planta && planta->damePadre() ? planta->damePadre() : dameEdificioEnvolvente();
    MarcoColocacion m;
    m.origenEspacio = leerTextoDe(espacio, "Origen");
    // No origin is the same as "V0".
    if (m.origenEspacio.empty() || m.origenEspacio == "Ninguno") m.origenEspacio = "V0";
    m.poligonoPlanta = leerTextoDe(planta, "Poligono");
    m.poligonoEspacio = leerTextoDe(espacio, "Poligono");
    m.zPlanta = leerRealDe(planta, "Z");
    m.zEspacio = leerRealDe(espacio, "Z");
    m.alturaEspacio = leerRealDe(espacio, "Altura");
    // The space's azimuth, X and Y keep kNoDado when missing, so that transformar can take them
    // from the reference edge. The floor's values have no such source and fall back to 0.
    m.azimutEspacio = leerRealDe(espacio, "Azimuth", kNoDado);
    m.xEspacio = leerRealDe(espacio, "X", kNoDado);
    m.yEspacio = leerRealDe(espacio, "Y", kNoDado);
    m.azimutPlanta = leerRealDe(planta, "Azimuth");
    m.xPlanta = leerRealDe(planta, "X");
    m.yPlanta = leerRealDe(planta, "Y");
    m.giroEdificio = leerRealDe(edificio, "Building");
    m.xRef = leerRealDe(edificio, "XRef");
    m.yRef = leerRealDe(edificio, "YRef");
    return m;
}

void Muro::calcularCoordenadas() { calcularCoordenadas(leerMarcoColocacion(dameEspacio())); }

void Muro::calcularCoordenadas(const MarcoColocacion& marco) {
    Colocacion c = leerColocacion(marco);
    // A ceiling, a floor or a surface with its own polygon is built from vertices, the rest as
    // rectangles. If the calculation fails, the previous coordinates and the drawing in the scene
    // stay.
    const bool hecho = origen == "TECHO" || origen == "SUELO" || c.propio ? coordenadasPoligono(c, marco)
                                                                          : coordenadasRectangulo(c, marco);
    if (hecho) registrarEnEscena();
}

// The placement of the surface: its own values where given, else the space's; the
// reference edge and the tilt of a ceiling or floor.
Muro::Colocacion Muro::leerColocacion(const MarcoColocacion& marco) {
    ladoReferencia = "V1";
    origenEspacio = marco.origenEspacio;
    poligonoPlanta = marco.poligonoPlanta;
    poligonoEspacio = marco.poligonoEspacio;
    // The levels of floor and space add up, and the surface's own Z joins them only if it was
    // given.
    cotaBase = marco.zPlanta + marco.zEspacio + (estadoZ != clGreen ? z : 0.0f);

    Colocacion c;
    c.h = estadoAltura != clGreen ? altura : marco.alturaEspacio;
    c.B = estadoInclinacion != clGreen ? inclinacion : 90.0;
    // A tilted surface's slant height; no correction where the sine vanishes (TILT 180, 360).
    if (estadoInclinacion != clGreen && inclinacion != 0) {
        // The height is vertical, while the surface is measured along its slope: a height of 3 at
        // a tilt of 30 degrees gives a slant of 3 / 0.5 = 6. coordenadasRectangulo multiplies by
        // the sine again, so the top still ends 3 above the base.
        const double s = std::sin(c.B * kGrado);
        if (std::fabs(s) > 1e-6) c.h = static_cast<float>(c.h / s);
    }
    c.W = estadoAnchura != clGreen ? anchura : kNoDado;
    c.D = estadoAzimut != clGreen ? azimut : kNoDado;
    c.X = estadoX != clGreen ? x : kNoDado;
    c.Y = estadoY != clGreen ? y : kNoDado;
    c.zDado = estadoZ != clGreen;

    // A free surface has no edge to take values from, so missing ones become 0. A surface tied to
    // an origin keeps kNoDado, which the later steps replace from the edge.
    const bool libre = estadoOrigen == clGreen || origen == "Ninguno";
    if (libre) {
        if (c.X == kNoDado) c.X = 0;
        if (c.Y == kNoDado) c.Y = 0;
        if (c.D == kNoDado) c.D = 0;
    } else if (origen != "TECHO" && origen != "SUELO") {
        c.porArista = true;
        // "ESPCO-V3" gives "V3" and "ESPCO-V12" gives "V12", the short form that resolverArista
        // also reads.
        if (origen.size() == 8) ladoReferencia = std::string("V") + origen[7];
        else if (origen.size() >= 9) ladoReferencia = "V" + origen.substr(7, 2);
    }
    c.propio = poligonoPropio != "Ninguno" && !poligonoPropio.empty();
    if (origen == "TECHO" && estadoInclinacion == clGreen) c.B = 0;
    if (origen == "SUELO" && estadoInclinacion == clGreen) c.B = 180;
    // Degrees up to here, radians from here on: the default tilts above must be set before this
    // line.
    c.B *= kGrado;
    c.xRef = marco.xRef;
    c.yRef = marco.yRef;
    return c;
}

// A ceiling, a floor or a surface of its own polygon: the polygon's vertices tilted,
// placed and checked.
bool Muro::coordenadasPoligono(const Colocacion& c, const MarcoColocacion& marco) {
    const std::string nombreFuente = c.propio ? poligonoPropio : poligonoEspacio;
    Poligono* p = dameBdPoligonos()->buscarPoligono(nombreFuente);
    if (!p) {
        dameError()->mostrar(8, nombreFuente);
        return false;
    }
    const int n = p->dameNumeroVertices();
    if (n == 0) return false;
    baseX = p->dameX(0);
    baseY = p->dameY(0);
    direccionX = 1;
    direccionY = 0;
    longitudDireccion = 1;
    std::vector<Plano2D> puntos;
    std::vector<float> cotas;
    const double cb = std::cos(c.B), sb = std::sin(c.B);
    for (int i = 0; i < n; ++i) {
        const float vx = p->dameX(i), vy = p->dameY(i);
        // A floor keeps its plan y. With a tilt of 180 the cosine is -1, which would mirror the
        // outline.
        puntos.push_back({vx, origen == "SUELO" ? vy : static_cast<float>(vy * cb)});
        // The depth of a vertex turns into level with the tilt: at 30 degrees, y = 4 stays 3.46 in
        // plan and rises 2.
        float zz = static_cast<float>(cotaBase + vy * sb);
        // A ceiling is lifted by the height unless it has its own Z, which cotaBase already
        // contains.
        if (origen == "TECHO" && !c.zDado) zz += c.h;
        cotas.push_back(zz);
    }
    // Azimuth 180 means along the x axis, as for rectangles, so 180 is added: 180 + 180 is a full
    // turn and leaves the polygon as drawn. This step takes the polygon into the space's
    // coordinates before the common chain.
    if (c.propio && !transformar(puntos, poligonoEspacio, ladoReferencia, c.D + 180, c.X, c.Y)) return false;
    if (!cadenaComun(puntos, marco)) return false;
    // Checked before coordenadas is resized, so that a refused placement leaves the old contour
    // whole.
    if (fueraDeRango(puntos, cotas)) {
        damePuertoUI().mostrar("Coordenadas err\xF3neas", "Error", PuertoUI::Icono::informacion);
        return false;
    }
    coordenadas.redimensionar(n);
    const bool invertir = origen == "SUELO" && poligonoPropio == "Ninguno";
    for (int i = 0; i < n; ++i) {
        // A floor taken from the space's polygon is listed backwards with vertex 0 kept first:
        // four vertices go 0, 3, 2, 1. calcularPerimetroExpuesto relies on this winding to step
        // outwards.
        const int k = invertir ? (i == 0 ? 0 : n - i) : i;
        coordenadas.ponPunto(i, puntos[k].x + c.xRef, puntos[k].y + c.yRef, cotas[k]);
    }
    return true;
}

// The limit of 2000 applies in either direction to plan and level, before the building's reference
// shift is added.
bool Muro::fueraDeRango(const std::vector<Plano2D>& puntos, const std::vector<float>& cotas) {
    for (const Plano2D& q : puntos)
        if (std::fabs(q.x) >= 2000 || std::fabs(q.y) >= 2000) return true;
    for (float zz : cotas)
        if (std::fabs(zz) >= 2000) return true;
    return false;
}

// A wall on an edge or freely placed: a rectangle from its base point along its azimuth,
// as wide as the edge unless given, raised by its height and tilt.
bool Muro::coordenadasRectangulo(Colocacion& c, const MarcoColocacion& marco) {
    baseX = 0;
    baseY = 0;
    if (c.porArista && !seguirArista(c)) return false;
    // Own coordinates replace the start of the edge one by one, so X may be given while Y still
    // comes from the edge.
    if (c.X != kNoDado) baseX = c.X;
    if (c.Y != kNoDado) baseY = c.Y;
    if (c.W == kNoDado) return false;
    if (c.D == kNoDado) c.D = 0;
    // The base runs along +x for azimuth 180 and along +y for azimuth 90.
    const double ang = (180.0 - c.D) * kGrado;
    const float x1 = static_cast<float>(baseX + c.W * std::cos(ang));
    const float y1 = static_cast<float>(baseY + c.W * std::sin(ang));
    direccionX = x1 - baseX;
    direccionY = y1 - baseY;
    longitudDireccion = std::sqrt(direccionX * direccionX + direccionY * direccionY);
    // The divisions below need a base with some length.
    if (longitudDireccion == 0) return false;
    // The top edge moves sideways, at right angles to the base, by the cosine of the tilt and
    // upwards by the sine. At 90 degrees the wall stands straight; with a slant of 6 at 30 degrees
    // the top lies 5.2 to the left of the base direction and 3 higher.
    const float ox = static_cast<float>(-direccionY * c.h * std::cos(c.B) / longitudDireccion);
    const float oy = static_cast<float>(direccionX * c.h * std::cos(c.B) / longitudDireccion);
    const float zb = cotaBase, zt = static_cast<float>(cotaBase + c.h * std::sin(c.B));
    // The order is base start, base end and back along the top, so the four points close without
    // crossing.
    std::vector<Plano2D> puntos = {{baseX, baseY}, {x1, y1}, {x1 + ox, y1 + oy}, {baseX + ox, baseY + oy}};
    const std::vector<float> cotas = {zb, zb, zt, zt};
    if (!cadenaComun(puntos, marco)) return false;
    coordenadas.redimensionar(4);
    for (int i = 0; i < 4; ++i) coordenadas.ponPunto(i, puntos[i].x + c.xRef, puntos[i].y + c.yRef, cotas[i]);
    return true;
}

// The base point of the wall's edge of the space's outline, and the edge's azimuth and
// length where the wall gives none; false without the outline or the edge.
bool Muro::seguirArista(Colocacion& c) {
    Poligono* p = dameBdPoligonos()->buscarPoligono(poligonoEspacio);
    if (!p) {
        dameError()->mostrar(8, poligonoEspacio);
        return false;
    }
    float x0, y0, x1, y1;
    if (!resolverArista(p, origen, x0, y0, x1, y1)) return false;   // no such edge
    baseX = x0;
    baseY = y0;
    if (c.D != kNoDado) return true;
    const double dx = x1 - x0, dy = y1 - y0;
    if (dy != 0) {
        // Gives the azimuth that coordenadasRectangulo turns back into the edge: dx = dy = 1 gives
        // 45 + 90 = 135, and 180 - 135 points along 45 degrees. The arctangent cannot tell
        // opposite directions apart, hence the half turn for edges that go down.
        c.D = static_cast<float>(std::atan(dx / dy) / kGrado + 90);
        if (dx > 0 && dy < 0) c.D += 180;
        if (dx < 0 && dy < 0) c.D += 180;
    } else {
        c.D = dx < 0 ? 0.0f : 180.0f;
    }
    // With dx = 0 neither half turn above applies, and an edge pointing straight down would keep
    // 90, the azimuth of one pointing up.
    if (std::fabs(dx) < 0.001 && dy < 0) c.D = -90;
    if (c.W == kNoDado) c.W = static_cast<float>(std::sqrt(dx * dx + dy * dy));
    return true;
}

void Muro::registrarEnEscena() {
    std::vector<PuntoEscena> contorno;
    for (const Point3& p : coordenadas.damePuntos()) contorno.push_back({p.x, p.y, p.z});
    const std::string planta = damePlanta() ? damePlanta()->dameNombre() : std::string();
    const std::string espacio = dameEspacio() ? dameEspacio()->dameNombre() : std::string();
    // The first call adds the surface to the scene and hands over this object; later calls update
    // the polygon of the same code. borrarActor3D sets the mark again.
    if (actorPendiente) {
        damePuertoEscena().anadirPoligono(contorno, codigoUnico, tipo, planta, espacio, nombre, "NULL", this);
        actorPendiente = 0;
    } else {
        damePuertoEscena().actualizarPoligono(contorno, codigoUnico, tipo, planta, espacio, nombre);
    }
}

void Muro::actualizarGeometria() {
    calcularCoordenadas();
    for (auto& h : hijos)
        if (auto* v = dynamic_cast<Ventana*>(h.get())) v->calcularCoordenadas();
}

void Muro::ponVertices3D(const Coordenadas& puntos) {
    const int n = puntos.dameNumeroPuntos();
    // Tested before anything is cleared, so a refused contour leaves the earlier vertices in
    // place.
    if (n > kMaxVertices3D)
        throw std::invalid_argument("Muro: m\xE1s de 100 v\xE9rtices");
    vertices3D.clear();
    for (int i = 0; i < n; ++i) vertices3D.push_back({puntos.dameX(i), puntos.dameY(i), puntos.dameZ(i)});
    // Both marks must be cleared, or the two calculations would return at once. The local polygon
    // comes first because the orientation needs its normal and takes over its name.
    poligonoLocalCalculado = 0;
    orientacionCalculada = 0;
    calcularPoligonoLocal();
    calcularOrientacion();
}

void Muro::calcularPoligonoLocal() {
    if (poligonoLocalCalculado) return;
    const int n = static_cast<int>(vertices3D.size());
    if (n < 3) return;
    PLinea contorno(n);
    for (int i = 0; i < n; ++i) contorno.ponPunto(i, vertices3D[i][0], vertices3D[i][1], vertices3D[i][2]);
    PoliArea area(1);
    area.ponContorno(0, &contorno);
    area.calcularPlanoRobusto();
    std::unique_ptr<Vector3> nn = area.dameNormal();
    // Where no normal can be found, the surface is taken as facing up.
    normal = std::make_unique<Vector3>(normalizado(nn ? *nn : Vector3(0, 0, 1)));
    const Vector3& N = *normal;
    Vector3 ejeX;
    // The local x axis is horizontal and lies in the plane. The cross formula vanishes for a flat
    // surface, which uses its first edge instead. For the normal (0,-1,0) it gives x = (1,0,0) and
    // y = (0,0,1), so a wall keeps its width along x and its height along y.
    if (std::fabs(N.z) == 1.0f)
        ejeX = normalizado(Vector3(vertices3D[1][0] - vertices3D[0][0], vertices3D[1][1] - vertices3D[0][1],
                                   vertices3D[1][2] - vertices3D[0][2]));
    else
        ejeX = normalizado(Vector3(-N.y, N.x, 0));
    const Vector3 ejeY = N.productoVectorial(ejeX);

    bdPoligonos* lista = dameBdPoligonos();
    // The replaced local polygon would stay in the list for ever.
    if (!poligonoLocal.empty()) {
        if (Poligono* viejo = lista->buscarPoligono(poligonoLocal)) lista->eliminarHijo(viejo);
    }
    const std::string nuevo = lista->crearHijoNombreUnico(nombre + "_Poligono", 9);
    poligonoLocal = nuevo;
    Poligono* p = nuevo.empty() ? nullptr : lista->buscarPoligono(nuevo);
    if (!p) {
        damePuertoUI().mostrar("No se encuentra el poligono", "Error Interno", PuertoUI::Icono::error);
        return;
    }
    p->ponEntero("nVertices", n);
    for (int i = 0; i < n; ++i) {
        // Measured from vertex 0, which becomes (0,0) in the local polygon. A wall through
        // (2,0,0), (6,0,0), (6,0,3), (2,0,3) becomes (0,0), (4,0), (4,3), (0,3).
        const Vector3 d(vertices3D[i][0] - vertices3D[0][0], vertices3D[i][1] - vertices3D[0][1],
                        vertices3D[i][2] - vertices3D[0][2]);
        p->ponVertice("X", i, static_cast<float>(ejeX.productoEscalar(d)));
        p->ponVertice("Y", i, static_cast<float>(ejeY.productoEscalar(d)));
    }
    // Set only on success, so that a call after a failed creation tries again.
    poligonoLocalCalculado = 1;
}

void Muro::olvidarVertices3D() {
    bdPoligonos* lista = dameBdPoligonos();
    // The local polygon lives in the shared list, not in the surface, so it must be removed there
    // while its name is still known.
    if (Poligono* p = poligonoLocal.empty() ? nullptr : lista->buscarPoligono(poligonoLocal)) lista->eliminarHijo(p);
    poligonoLocal.clear();
    vertices3D.clear();
    normal.reset();
    poligonoLocalCalculado = 0;
    orientacionCalculada = 0;
}

void Muro::calcularOrientacion() {
    // Needs the vertices and the normal, so calcularPoligonoLocal must have run.
    if (orientacionCalculada || vertices3D.empty() || !normal) return;
    // No longer green, these values count as given: placement uses them instead of defaults and
    // writing includes them. The origin becomes "Ninguno" because the position is now free of any
    // edge.
    estadoX = estadoY = estadoZ = estadoInclinacion = estadoAzimut = estadoPoligono = estadoOrigen = clBlack;
    origen = "Ninguno";
    ObjetoBase* generador = nullptr;
    if (plantaGeneradora) generador = plantaGeneradora->buscarPorNombre(espacioGenerador);
    // Only warns that the azimuth of the generating space may spoil the result; the calculation
    // goes on.
    if (generador && generador != plantaGeneradora) {
        float az = 0;
        generador->dameReal("Azimuth", az);
        if (std::fabs(az) >= 0.01f && std::fabs(az) <= 10000)
            damePuertoUI().mostrar("El espacio " + generador->dameNombre() +
                                       " tiene definido un azimtut sobre la planta. \nEl elemento " +
                                       nombre + " puede NO SER CORRECTO.",
                                   "Informaci\xF3n", PuertoUI::Icono::informacion);
    }
    // The vertices are absolute, while placement carries X, Y, Z and AZIMUTH through the
    // frame of the surface's space (its origin, turn and level, its floor's, the building's
    // turn and reference): they are taken in that frame, or an element of a space placed by
    // its origin would be drawn, written and calculated away from its vertices.
    const MarcoColocacion marco = leerMarcoColocacion(dameEspacio());
    double giro = 0;   // degrees, the frame's clockwise turn
    x = vertices3D[0][0];
    y = vertices3D[0][1];
    // Looked up first because transformar would show an error for a missing polygon. Without one,
    // x and y stay absolute and the turn stays 0.
    if (dameBdPoligonos()->buscarPoligono(marco.poligonoPlanta)) {
        // Sending the origin and the unit x axis through the chain reveals its shift and its turn
        // without repeating its steps.
        std::vector<Plano2D> eje = {{0, 0}, {1, 0}};
        if (cadenaComun(eje, marco)) {
            // The chain turns (u, v) into (c u + s v, -s u + c v) and shifts it.
            double c = double(eje[1].x) - eje[0].x, s = double(eje[0].y) - eje[1].y;
            const double m = std::hypot(c, s);
            if (m > 1e-9) {
                // Scaling to length 1 removes the rounding left by the float coordinates.
                c /= m;
                s /= m;
                giro = std::atan2(s, c) * 180 / kPi;
                // Shift and reference come off before turning back, the reverse of the order in
                // placement. For a turn of 90 degrees c = 0 and s = 1: an offset of (0,-4) returns
                // to x = 4, y = 0.
                const double dx = double(x) - eje[0].x - marco.xRef, dy = double(y) - eje[0].y - marco.yRef;
                x = static_cast<float>(c * dx - s * dy);
                y = static_cast<float>(s * dx + c * dy);
            }
        }
    }
    // Undoes the sum that leerColocacion makes for cotaBase.
    z = vertices3D[0][2] - marco.zPlanta - marco.zEspacio;
    const Vector3& N = *normal;
    const Vector3 h = normalizado(Vector3(N.x, N.y, 0));
    // Clockwise angle from the y axis: a normal along +x gives 90, and one along -x gives 360 - 90
    // = 270. The clamp keeps rounding from pushing the cosine beyond 1, where acos gives NaN.
    double azN = std::acos(std::max(-1.0, std::min(1.0, double(h.y)))) * 180 / kPi;
    if (h.x < 0) azN = 360 - azN;
    azimutNormal = static_cast<float>(azN);
    double az;
    if (std::fabs(N.z) > 0.9999f) {
        inclinacionRadianes = N.z >= 0 ? 0.0f : static_cast<float>(kPi);
        // A flat surface has no plan direction in its normal, so the azimuth follows its first
        // edge: along +x gives 90 + 90 = 180, along +y gives 0 + 90 = 90, the values placement
        // uses for these directions.
        const Vector3 e = normalizado(Vector3(vertices3D[1][0] - vertices3D[0][0],
                                              vertices3D[1][1] - vertices3D[0][1], 0));
        const double L = std::acos(std::max(-1.0, std::min(1.0, double(e.y)))) * 180 / kPi;
        az = e.x >= 0 ? L + 90 : 360 - L + 90;
    } else {
        az = azN;
        inclinacionRadianes = static_cast<float>(std::acos(std::max(-1.0, std::min(1.0, double(N.z)))));
    }
    // Placement adds the frame's clockwise turn again, so it is taken off here.
    az -= giro;
    if (az >= 360) az -= 360;
    if (az < -360) az += 360;
    azimut = static_cast<float>(az);
    inclinacion = static_cast<float>(inclinacionRadianes * 180 / kPi);
    // From now on the surface has its own polygon, so calcularCoordenadas places it by
    // coordenadasPoligono.
    poligonoPropio = poligonoLocal;
    orientacionCalculada = 1;
}

void Muro::crearPoligonoInvertido() {
    // Only a floor with a given polygon of its own is written inverted, so other surfaces need
    // none.
    if (poligonoPropio == "Ninguno" || estadoPoligono == clGreen || origen != "SUELO") return;
    Poligono* fuente = dameBdPoligonos()->buscarPoligono(poligonoPropio);
    bdPoligonos* lista = dameBdPoligonosDeTipo(3);
    if (!fuente || !lista) return;
    // The last 25 characters are kept, which limits the length of the new name but keeps the
    // ending that tells polygons apart.
    const std::string base =
        poligonoPropio.size() > 25 ? poligonoPropio.substr(poligonoPropio.size() - 25) : poligonoPropio;
    const std::string nuevo = lista->crearHijoNombreUnico(base + "-MR", 9);
    Poligono* p = nuevo.empty() ? nullptr : lista->buscarPoligono(nuevo);
    if (!p) return;
    poligonoInvertido = nuevo;
    const int n = fuente->dameNumeroVertices();
    p->ponEntero("nVertices", n);
    if (n == 0) return;
    // Swapping X and Y mirrors the outline, and running backwards from vertex 0 restores its sense
    // of turning. (0,0), (4,0), (4,3), (0,3) becomes (0,0), (3,0), (3,4), (0,4).
    // escribirCuerpoVastron matches this with its change of azimuth.
    p->ponVertice("Y", 0, fuente->dameX(0));
    p->ponVertice("X", 0, fuente->dameY(0));
    for (int o = 1; o < n; ++o) {
        p->ponVertice("Y", o, fuente->dameX(n - o));
        p->ponVertice("X", o, fuente->dameY(n - o));
    }
}

// ---------------------------------------------------------------- queries

bool Muro::estaEnSuelo() {
    // Compares the mean level of the contour with the floor's Z alone; the space's own Z does not
    // enter, while estaEnTecho adds it together with the height.
    const float zp = leerRealDe(damePlanta(), "Z");
    return std::fabs(zp - coordenadas.dameCotaMedia()) < 0.01f;
}

bool Muro::estaEnTecho() {
    const float zt = leerRealDe(damePlanta(), "Z") + leerRealDe(dameEspacio(), "Z") +
                     leerRealDe(dameEspacio(), "Altura");
    return std::fabs(zt - coordenadas.dameCotaMedia()) < 0.01f;
}

bool Muro::esAdyacente(Muro* otro) {
    if (!otro) return false;
    // Counts the vertices of one contour that have a near vertex in the other. It runs both ways,
    // and the counts must agree and reach two, so touching at a single corner is not enough.
    auto contar = [](Coordenadas& a, Coordenadas& b) {
        int n = 0;
        for (int i = 0; i < a.dameNumeroPuntos(); ++i) {
            int indice = -1;
            if (b.buscarVerticeCercano(a.dameX(i), a.dameY(i), indice)) ++n;
        }
        return n;
    };
    const int n1 = contar(coordenadas, otro->coordenadas);
    const int n2 = contar(otro->coordenadas, coordenadas);
    return n1 >= 2 && n2 >= 2 && n1 == n2;
}

float Muro::calcularPerimetroExpuesto() {
    const int n = coordenadas.dameNumeroPuntos();
    ObjetoBase* planta = damePlanta();
    ObjetoBase* espacio = dameEspacio();
    const std::string nombrePlanta = planta ? planta->dameNombre() : std::string();
    const std::string nombreEspacio = espacio ? espacio->dameNombre() : std::string();
    // The test point lies 0.3 to one side of the edge. A floor's contour runs the other way round
    // from a ceiling's, so the sign changes to stay outside the outline.
    const double d = estaEnSuelo() ? -0.3 : 0.3;
    double total = 0;
    for (int i = 0; i < n; ++i) {
        const int j = (i + 1) % n;
        const double xi = coordenadas.dameX(i), yi = coordenadas.dameY(i);
        const double xj = coordenadas.dameX(j), yj = coordenadas.dameY(j);
        const double L = std::hypot(xj - xi, yj - yi);
        // Repeated points make an edge without length, which has no direction to step along.
        if (L <= 0) continue;
        const double mx = (xi + xj) / 2, my = (yi + yj) / 2;
        const float px = static_cast<float>(mx + d * (yj - yi) / L);
        const float py = static_cast<float>(my + d * (xi - xj) / L);
        std::string vecino;
        // An edge with a neighbouring space behind it is not exposed and adds nothing. With sides
        // of 4 and 3 and a neighbour on one long side, the total is 4 + 3 + 3 = 10.
        if (buscarEspacioEnPunto(nombrePlanta, nombreEspacio, px, py, vecino)) continue;
        bool expuesto = true;
        if (planta) {
            for (int k = 0; k < planta->dameNumeroHijos(); ++k) {
                ObjetoBase* e = planta->dameHijo(k);
                Poligono* p = dameBdPoligonos()->buscarPoligono(leerTextoDe(e, "Poligono"));
                // The midpoint is absolute; a space's outline lies in its own frame.
                float qx = static_cast<float>(mx), qy = static_cast<float>(my);
                // The map starts as the identity, so the absolute midpoint is used unchanged when
                // the space gives no map.
                MarcoEspacio marco;
                if (auto* es = dynamic_cast<Espacio*>(e); es && marco.desdeEspacio(*es))
                    marco.aPropio(static_cast<float>(mx), static_cast<float>(my), qx, qy);
                if (!p || p->seleccionarLadoCercano(qx, qy) != 3) continue;
                int lado = 0;
                p->dameEntero("Contorno", lado);
                e->ponEntero("Contorno", lado);
                // Every wall standing on the edge counts, not only the first the space lists: an
                // exterior wall generated beside a party wall would otherwise expose the edge or not
                // by the order of the space's walls, which reading a project changes.
                const auto adiabatica = [](ObjetoBase* m) {
                    return m->dameTipo() == 5 && leerTextoDe(m, "TipoParamento") == "ADIABATICO";
                };
                if (ObjetoBase* pared = e->crearSuperficie("Pared", 3)) {
                    const std::string sitio = leerTextoDe(pared, "Origen");
                    expuesto = !adiabatica(pared);
                    // Stops at the first adiabatic wall with the same origin, since one is enough
                    // to leave the edge out.
                    for (int w = 0; expuesto && w < e->dameNumeroHijos(); ++w) {
                        ObjetoBase* otra = e->dameHijo(w);
                        if (otra != pared && leerTextoDe(otra, "Origen") == sitio && adiabatica(otra)) expuesto = false;
                    }
                }
                // The first space found to have this edge decides; the remaining ones are not
                // asked.
                break;
            }
        }
        if (expuesto) total += L;
    }
    return static_cast<float>(total);
}
