/*
 * Keeps a shading element's position, size, tilt, azimuth and optical values, and carries them
 * between BDL input, dialogs, the 3D scene and the written output. Reading or applying a dialog
 * stores the fields first and then recomputes the four corners, which are sent to the scene under
 * the object's unique code. That code links adding, updating and removing the polygon, so it has
 * to stay the same for the object's life. Geometry and FIXED-SHADE output are produced here only
 * while esRectangulo() holds.
 */
#include "ElementoSombra.h"

#include <cmath>
#include <utility>
#include <vector>

#include "EdificioEnvolvente.h"
#include "TextoNumero.h"
#include "common/CodigoUnico.h"
#include "common/Error.h"
#include "common/LeerBDL.h"
#include "common/PuertoEscena.h"
#include "common/TablaPropiedades.h"

ElementoSombra::ElementoSombra(const std::string& nombre, unsigned char codigo) : PropiedadesEnTabla(nombre) {
    tipo = codigo;
    codigoUnico = dameCodigoUnico();
}

// The scene was handed a pointer to this object, so its polygon is removed before the object goes.
// The qualified name fixes the call to this class's version.
ElementoSombra::~ElementoSombra() { ElementoSombra::borrarActor3D(); }

const TablaPropiedades<ElementoSombra>& ElementoSombra::propiedades() {
    using F = TablaPropiedades<ElementoSombra>::Fila;
    using E = ElementoSombra;
    // Built once, on the first call, and shared by every element: rows hold pointers to members,
    // not values, so the object is supplied with each access.
    static const TablaPropiedades<ElementoSombra> tabla(
        {
            F("Nombre", &E::nombre).soloLectura(),
            F("X", &E::x),
            F("Y", &E::y),
            F("Z", &E::z),
            F("Altura", &E::altura).conRango(0.001f, 999999, 5),
            F("Anchura", &E::anchura).conRango(0.001f, 999999, 5),
            F("Inclinaci\xF3n", &E::inclinacion),
            F("Azimuth", &E::azimuth),
        },
        {[](double v, int) { return textoCifras(static_cast<float>(v), 6); }, nullptr, nullptr});
    return tabla;
}

// "colorX", and each dialog value's state by its property name.
void ElementoSombra::dameEstado(const std::string& p, Estado& e) {
    // The pairs copy the current states on each call; a name that isn't listed leaves the caller's
    // state untouched.
    const std::pair<const char*, Estado> estados[] = {
        {"colorX", estadoX},         {"Nombre", estadoNombre},   {"X", estadoX},
        {"Y", estadoY},              {"Z", estadoZ},             {"Altura", estadoAltura},
        {"Anchura", estadoAnchura},  {"Inclinaci\xF3n", estadoInclinacion}, {"Azimuth", estadoAzimuth}};
    for (const auto& [nombre, estado] : estados)
        if (p == nombre) e = estado;
}

void ElementoSombra::ponTexto(const std::string& p, const std::string& v) {
    if (p == "Nombre") ponNombre(v);
}

// The sizes are checked as typed values (the state words stay as they were); the other
// reals are stored as given.
void ElementoSombra::ponReal(const std::string& p, float v) {
    const auto& tabla = propiedades();
    const auto* fila = tabla.buscar(p);
    // A row counts as ranged when its maximum exceeds its minimum, as with Altura and Anchura. An
    // unknown name gives no row and goes on to the table's ponReal.
    if (fila && fila->maximo > fila->minimo) tabla.ponTexto(*this, p, textoCifras(v, 6));
    else tabla.ponReal(*this, p, v);
}

void ElementoSombra::leerCampos(LeerBDL* lector) {
    estadoNombre = clBlue;
    leerReal(lector, "X", x, estadoX);
    leerReal(lector, "Y", y, estadoY);
    leerReal(lector, "Z", z, estadoZ);
    leerReal(lector, "HEIGHT", altura, estadoAltura);
    leerReal(lector, "WIDTH", anchura, estadoAnchura);
    leerReal(lector, "TILT", inclinacion, estadoInclinacion);
    leerReal(lector, "AZIMUTH", azimuth, estadoAzimuth);
    leerTexto(lector, "BULB-TRA", bulbTra, estadoBulbTra);
    leerTexto(lector, "BULB-REF", bulbRef, estadoBulbRef);
    leerReal(lector, "TRAN", transmisividad, estadoTransmisividad);
    leerReal(lector, "REFL", reflectividad, estadoReflectividad);
}

// Fields come first, because the corners are computed from them.
void ElementoSombra::leer(LeerBDL* lector) {
    leerCampos(lector);
    calcularCoordenadas();
}

void ElementoSombra::escribirVastronEdificio(FILE* f) {
    if (esRectangulo()) escribirFixedShade(f, nombre, x, y, z, altura, anchura, azimuth, inclinacion);
}

// A non-rectangular element keeps its points and its scene polygon as they were. Mind the argument
// order: calcularEsquinas takes width before height and tilt before azimuth, escribirFixedShade
// the reverse, and since all are floats a swap would still compile.
void ElementoSombra::calcularCoordenadas() {
    if (!esRectangulo()) return;
    calcularEsquinas(x, y, z, anchura, altura, inclinacion, azimuth, puntos);
    mostrarEnEscena(puntos, "La planta", "La planta", "El espacio", nombre);
}

void ElementoSombra::trasDialogo(const std::string&) { calcularCoordenadas(); }

void ElementoSombra::aplicarDialogo(const std::string& nombreNuevo, const std::string& tx, const std::string& ty,
                                    const std::string& tz, const std::string& tAltura, const std::string& tAnchura,
                                    const std::string& tInclinacion, const std::string& tAzimuth,
                                    const std::string& tRefl, const std::string& tTran) {
    // The tests run left to right: an unchanged name skips the duplicate search, and the state
    // turns black only once ponNombre has accepted the new name.
    if (nombreNuevo != nombre && nombreLibre(nombreNuevo) && ponNombre(nombreNuevo)) estadoNombre = clBlack;
    // These limits are separate from those in propiedades(); changing one set doesn't change the
    // other.
    ponRealComprobado(x, estadoX, tx, -500, 500, 0);
    ponRealComprobado(y, estadoY, ty, -500, 500, 0);
    ponRealComprobado(z, estadoZ, tz, -500, 500, 0);
    ponRealComprobado(altura, estadoAltura, tAltura, 0, 500, 5);
    ponRealComprobado(anchura, estadoAnchura, tAnchura, 0, 500, 5);
    ponRealComprobado(inclinacion, estadoInclinacion, tInclinacion, -360, 360, 90);
    ponRealComprobado(azimuth, estadoAzimuth, tAzimuth, -360, 360, 0);
    ponRealComprobado(reflectividad, estadoReflectividad, tRefl, -500, 500, 0.7f);
    ponRealComprobado(transmisividad, estadoTransmisividad, tTran, -500, 500, 0);
    // Runs last, so the corners are recomputed once with all the new values.
    trasDialogo(tx);
}

// Values go out as stored, without the building's rotation, under the keywords that leerCampos
// reads.
void ElementoSombra::escribirRectangulo(FILE* f) const {
    std::fprintf(f, "      X        = %f\n", x);
    std::fprintf(f, "      Y        = %f\n", y);
    std::fprintf(f, "      Z        = %f\n", z);
    std::fprintf(f, "      HEIGHT   = %f\n", altura);
    std::fprintf(f, "      WIDTH    = %f\n", anchura);
    std::fprintf(f, "      TILT     = %f\n", inclinacion);
    std::fprintf(f, "      AZIMUTH  = %f\n", azimuth);
}

void ElementoSombra::escribirOptica(FILE* f) const {
    std::fprintf(f, "      BULB-TRA = \"%s\"\n", bulbTra.c_str());
    std::fprintf(f, "      BULB-REF = \"%s\"\n", bulbRef.c_str());
    std::fprintf(f, "      TRAN     = %14.7g\n", transmisividad);
    std::fprintf(f, "      REFL     = %14.7g\n", reflectividad);
}

// Turns the reference point clockwise about the plan origin by the building's angle, going through
// polar form. With x = 3, y = 4 and an angle of 90, r is 5 and the point written is about (4, -3).
// Height and tilt are unaffected by the turn.
void ElementoSombra::escribirFixedShade(FILE* f, const std::string& nombre, float x, float y, float z,
                                        float altura, float anchura, float azimuth, float inclinacion) {
    // Stays 0 when there is no building, which leaves the position unrotated.
    float beta = 0;
    if (ObjetoBase* e = dameEdificioEnvolvente()) e->dameReal("\xC1ngulo", beta);
    const double pi = 3.14159;
    const double r = std::sqrt(double(x) * x + double(y) * y);
    // phi is measured from the Y axis towards X, hence sine for X and cosine for Y below. The
    // quadrant is chosen by hand because atan of a quotient can't tell opposite quadrants apart,
    // and the axis cases avoid dividing by zero. At the origin no branch applies, but r is 0 and
    // so is the result.
    double phi = 0;
    if (x > 0 && y > 0) phi = std::atan(double(x) / y);
    else if (x > 0 && y < 0) phi = pi - std::atan(-double(x) / y);
    else if (x < 0 && y < 0) phi = std::atan(double(x) / y) + pi;
    else if (x < 0 && y > 0) phi = 2 * pi - std::atan(-double(x) / y);
    else if (x == 0 && y > 0) phi = 0;
    else if (x == 0 && y < 0) phi = pi;
    else if (y == 0 && x > 0) phi = pi / 2;
    else if (y == 0 && x < 0) phi = 3 * pi / 2;
    const double b = beta * pi / 180;
    float az = beta + azimuth;
    // One turn at most is taken off or added: 300 + 100 gives 40, while exactly 360 is kept.
    if (az > 360) az -= 360;
    else if (az < 0) az += 360;
    std::fprintf(f, "\"%s\" = FIXED-SHADE\n", nombre.c_str());
    std::fprintf(f, "      X-REF        = %f\n", r * std::sin(phi + b));
    std::fprintf(f, "      Y-REF        = %f\n", r * std::cos(phi + b));
    std::fprintf(f, "      Z-REF        = %f\n", z);
    std::fprintf(f, "      HEIGHT   = %f\n", altura);
    std::fprintf(f, "      WIDTH    = %f\n", anchura);
    std::fprintf(f, "      AZIMUTH  = %f\n", az);
    std::fprintf(f, "      TILT     = %f\n", inclinacion);
    std::fprintf(f, "    ..\n");
}

void ElementoSombra::borrarActor3D() { damePuertoEscena().eliminarPoligono(codigoUnico); }

// Corners run from the reference point along the width, up the slope, and back. With azimuth 0,
// tilt 90, W = 2 and H = 3 at the origin they are about (0,0,0), (-2,0,0), (-2,0,3) and (0,0,3).
// With tilt 0 the rectangle lies flat and extends towards negative Y.
void ElementoSombra::calcularEsquinas(float x, float y, float z, float W, float H, float inclinacion,
                                      float azimuth, Coordenadas& c) {
    const double a = azimuth * 3.14159265 / 180, t = inclinacion * 3.14159265 / 180;
    const double c1x = x - W * std::cos(a), c1y = y + W * std::sin(a);
    const double ox = -H * std::cos(t) * std::sin(a), oy = -H * std::cos(t) * std::cos(a);
    const double zt = z + H * std::sin(t);
    c.redimensionar(4);
    c.ponPunto(0, x, y, z);
    c.ponPunto(1, float(c1x), float(c1y), z);
    c.ponPunto(2, float(c1x + ox), float(c1y + oy), float(zt));
    c.ponPunto(3, float(x + ox), float(y + oy), float(zt));
}

void ElementoSombra::mostrarEnEscena(const Coordenadas& c, const std::string& primeroAlta,
                                     const std::string& primero, const std::string& segundo,
                                     const std::string& tercero) {
    std::vector<PuntoEscena> puntos;
    for (const Point3& p : c.damePuntos()) puntos.push_back({p.x, p.y, p.z});
    // The first call adds the polygon and clears the flag, so later calls update the same one;
    // primeroAlta is used only when adding, primero only when updating.
    if (pendienteEscena) {
        damePuertoEscena().anadirPoligono(puntos, codigoUnico, tipo, primeroAlta, segundo, tercero, "NULL", this);
        pendienteEscena = 0;
    } else {
        damePuertoEscena().actualizarPoligono(puntos, codigoUnico, tipo, primero, segundo, tercero);
    }
}

// Also reports the clash to the user, so it is more than a query. A match that is the list itself
// doesn't count as a clash.
bool ElementoSombra::nombreLibre(const std::string& nombreNuevo) {
    Contenedor* lista = dameLista();
    ObjetoBase* otro = lista->buscarPorNombre(nombreNuevo);
    if (otro && otro != lista) {
        dameError()->mostrarNombreEnUso(tipo, nombreNuevo);
        return false;
    }
    return true;
}
