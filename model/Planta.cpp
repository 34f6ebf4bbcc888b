/*
 * Keeps one floor of the building: its outline, position, heights, multiplier and operating
 * condition, with its spaces as children. leer fills the fields and their states, and escribir
 * uses the states to leave out lines still at their default, while the other export writes its
 * full set of lines. calcularContorno turns the floor's polygon into placed points and passes them
 * to the scene; the polygon is found by name in the polygon list, so it must be there first. Sums,
 * conditions and zone records are made by walking the children. The thumbnail is drawn from the
 * contour last calculated.
 */
#include "Planta.h"

#include <algorithm>
#include <cmath>

#include "Edificio.h"
#include "ElementosSinTerminar.h"
#include "Espacio.h"
#include "LecturaRegistro.h"
#include "Poligono.h"
#include "TextoNumero.h"
#include "bdPoligonos.h"
#include "common/CodigoUnico.h"
#include "common/Error.h"
#include "common/FicheroLog.h"
#include "common/LeerBDL.h"
#include "common/PuertoEscena.h"
#include "common/PuertoLienzo.h"
#include "common/TablaPropiedades.h"
#include "platform/LineaTexto.h"
#include "platform/NumeroC.h"
#include "platform/PuertoUI.h"

namespace {

// The floor's code is both its object type and its section in the log; the other two tell
// crearHijoNombreUnico which kind of child to make.
constexpr unsigned char kTipoPlanta = 1;
constexpr unsigned char kTipoEspacio = 2;
constexpr unsigned char kTipoPoligono = 9;
constexpr float kGradosARadianes = 0.01745329f;

// Empty and "Ninguno" mean the same: the floor sets no condition and its spaces may take one from
// above.
bool sinCondicion(const std::string& c) { return c.empty() || c == "Ninguno"; }

// The building the floor belongs to, or the process's building for a floor of its own.
Edificio* edificioDe(ObjetoBase* padre) {
    // May still be null when no building exists; calcularContorno then places the floor without
    // the building's turn and shift.
    if (auto* e = dynamic_cast<Edificio*>(padre)) return e;
    return Edificio::dameInstanciaExistente();
}

}  // namespace

Planta::Planta(const std::string& nombre) : NivelEdificio(nombre) {
    tipo = kTipoPlanta;
    codigoUnico = dameCodigoUnico();
}

Planta::~Planta() = default;

// An index out of range throws, because of at(); a child that is not a space gives null.
Espacio* Planta::dameEspacio(int indice) const {
    return dynamic_cast<Espacio*>(hijos.at(indice).get());
}

double Planta::dameValorReal(const std::string& propiedad) {
    return propiedad == "alturaEspacios" ? alturaEspacios_ : 0.0;
}

// Typed texts must be able to stand in a record; the level and the azimuth show their
// general text, the other reals two decimals.
const TablaPropiedades<Planta>& Planta::propiedades() {
    using P = Planta;
    using T = TablaPropiedades<P>;
    using F = T::Fila;
    // Built once and shared by all floors. The accented names are spelt with single-byte escapes,
    // and a lookup must use the same bytes. A hex escape takes in every hex digit after it, so a
    // letter from a to f cannot directly follow one.
    static const T tabla(
        {
            F("Nombre", &P::nombre).soloLectura(),
            F("Poligono", &P::nombrePoligono_),
            F("Shape", &P::forma_),
            T::real("Z", &P::z_, &P::estadoZ_, -100, 100, 0).conDecimales(-1),
            // A floor counted no times leaves a building of no area, whose figures are no numbers.
            F("Multiplicador", &P::multiplicador_).conEstado(&P::estadoMultiplicador_).conRango(1, 100, 1),
            T::real("AlturaPlanta", &P::alturaPlanta_, &P::estadoAlturaPlanta_, 0, 100, 3),
            T::real("AlturaEspacios", &P::alturaEspacios_, &P::estadoAlturaEspacios_, 0, 100, 3),
            T::real("X", &P::x_, &P::estadoX_, 0, 100, 0),
            T::real("Y", &P::y_, &P::estadoY_, 0, 100, 0),
            T::real("Azimuth", &P::azimut_, &P::estadoAzimut_, 0, 100, 0).conDecimales(-1),
            F("PlantaAnterior", &P::plantaAnterior_),
            F("PlantaIgual", &P::plantaIgual_).soloLectura(),
            // Set by hand: the spaces follow a new condition.
            F("Condici\xF3n operaci\xF3n", &P::condicionOperacion_).soloLectura(),
        },
        {[](double v, int decimales) { return decimales < 0 ? textoGeneral(v) : textoFijo(v, decimales); },
         comprobarNombreDeRegistro, nullptr});
    return tabla;
}

bool Planta::dameRango(const std::string& propiedad, float& minimo, float& maximo) {
    return propiedades().dameRango(propiedad, minimo, maximo);
}

void Planta::dameTexto(const std::string& propiedad, std::string& valor) {
    propiedades().dameTexto(*this, propiedad, valor);
}

void Planta::dameReal(const std::string& propiedad, float& valor) {
    // The multiplier is an integer field, so it is converted here instead of being read from a
    // real row.
    if (propiedad == "Multiplicador") valor = static_cast<float>(multiplicador_);
    else propiedades().dameReal(*this, propiedad, valor);
}

// The counters are answered as numbers only.
void Planta::dameEntero(const std::string& propiedad, int& valor) {
    if (propiedad == "NumeroEspacio") valor = numeroEspacio_;
    else if (propiedad == "AceptarCosas") valor = aceptarCosas_;
    else propiedades().dameEntero(*this, propiedad, valor);
}

void Planta::dameLista(const std::string& propiedad, ListaTextos& lista) {
    for (auto& h : hijos) h->dameLista(propiedad, lista);
}

double Planta::dameAreaHabitable() {
    double total = 0;
    for (auto& h : hijos) {
        // Declared inside the loop so that no space inherits the type of the one before. Every
        // type but "No habitable" counts, an empty one too. The floor's multiplier is not applied
        // to the total.
        std::string tipoEspacio;
        h->dameTexto("TipoEspacio", tipoEspacio);
        if (tipoEspacio != "No habitable") total += h->dameArea();
    }
    return total;
}

// The caller chooses which pair of figures to add by passing a pointer to a member function. Both
// totals are set to zero first, so what they held before is lost, and non-habitable spaces are
// skipped.
void Planta::sumarIluminacion(ParIluminacion dame, float& valor, float& referencia) {
    valor = 0;
    referencia = 0;
    for (auto& h : hijos) {
        std::string tipoEspacio;
        h->dameTexto("TipoEspacio", tipoEspacio);
        if (tipoEspacio == "No habitable") continue;
        float v = 0, r = 0;
        (h.get()->*dame)(v, r);
        valor += v;
        referencia += r;
    }
}

void Planta::listarHijosConValor(ListaTextos& lista, const std::string& propiedad,
                                 const std::string& valor) {
    for (auto& h : hijos) {
        std::string v;
        h->dameTexto(propiedad, v);
        if (v == valor) lista.push_back(h->dameNombre());
    }
}

void Planta::ponTexto(const std::string& propiedad, const std::string& valor) {
    if (propiedad == "Nombre") {
        // The name, the next floor and the condition are handled before the table: two of them
        // have read-only rows there, and the next floor has no row.
        ponNombre(valor);
    } else if (propiedad == "PlantaSiguiente") {
        plantaSiguiente_ = valor;
    } else if (propiedad == "Condici\xF3n operaci\xF3n") {
        ponCondicion(valor);
    } else if (const int antes = multiplicador_; propiedades().ponTexto(*this, propiedad, valor)) {
        // A multiplier set back to 1 is the floor as it was: its record goes back to no line.
        if (propiedad == "Multiplicador" && multiplicador_ != antes && multiplicador_ == 1 &&
            estadoMultiplicador_ != clRed)
            estadoMultiplicador_ = clGreen;
        // The level and the floor height keep two decimals; the spaces take the floor's height.
        if (propiedad == "Z") z_ = redondearDosDecimales(z_);
        // One typed height sets both fields: 3.456 leaves the floor and its spaces at 3.46. A
        // space height that should differ must be set after the floor height.
        if (propiedad == "AlturaPlanta") alturaEspacios_ = alturaPlanta_ = redondearDosDecimales(alturaPlanta_);
    }
}

void Planta::ponCondicion(const std::string& condicion) {
    // Tested before the new value is stored; afterwards the floor would have a condition and the
    // spaces would not be told. Once the floor has one, a further change stays on the floor.
    if (sinCondicion(condicionOperacion_)) {
        // The spaces follow while the floor had no condition of its own.
        for (auto& h : hijos) h->ponCondicionHijos(condicion);
    }
    ponTextoEstado(condicionOperacion_, estadoCondicionOperacion_, condicion, "Ninguno");
}

void Planta::ponEntero(const std::string& propiedad, int valor) {
    if (propiedad == "AceptarCosas") aceptarCosas_ = valor;
}

void Planta::leer(LeerBDL* lector) {
    LecturaRegistro r(lector, *this);
    std::string poligono;
    // The polygons must be loaded before the floors, since the name is looked up at once. An
    // unknown name is reported but kept; a missing one gets the default name and a green state.
    if (r.texto("POLYGON =", poligono)) {
        nombrePoligono_ = poligono;
        estadoPoligono_ = clBlue;
        if (!dameBdPoligonos()->buscarPoligono(nombrePoligono_)) {
            r.informar("el pol\xEDgono \"" + nombrePoligono_ + "\" no est\xE1 definido.");
        }
    } else {
        nombrePoligono_ = "DEFECTO POLIGONO";
        estadoPoligono_ = clGreen;
    }
    // Missing, the space height is 0 so that validation reports it.
    estadoAlturaEspacios_ = clBlue;
    // This first reading is there for its answer: false means the record has no space height, and
    // the field must not keep its initial value. The later reading of the same key passes the
    // state as well.
    if (!r.real("SPACE-HEIGHT", alturaEspacios_)) alturaEspacios_ = 0;
    r.real("Z", z_, estadoZ_);
    r.real("FLOOR-HEIGHT", alturaPlanta_, estadoAlturaPlanta_);
    r.real("SPACE-HEIGHT", alturaEspacios_, estadoAlturaEspacios_);
    r.entero("MULTIPLIER", multiplicador_, estadoMultiplicador_);
    r.real("X", x_, estadoX_);
    r.real("Y", y_, estadoY_);
    r.real("AZIMUTH", azimut_, estadoAzimut_);
    r.texto("PREVIOUS", plantaAnterior_, estadoPlantaAnterior_);
}

void Planta::escribir(FILE* f) {
    escribirLinea(f, {"\"", nombre.c_str(), "\" = FLOOR"});
    comprobarPlanta();
    // A green state means the value was left at its default, so its line is left out. Outline,
    // heights, shape and previous floor are written whatever their state.
    if (estadoX_ != clGreen) escribirLinea(f, {"      X             = ", NumeroC::g(x_).vista()});
    if (estadoY_ != clGreen) escribirLinea(f, {"      Y             = ", NumeroC::g(y_).vista()});
    if (estadoZ_ != clGreen) escribirLinea(f, {"      Z             =  ", NumeroC::g(z_).vista()});
    if (estadoAzimut_ != clGreen)
        escribirLinea(f, {"      AZIMUTH       = ", NumeroC::g(azimut_).vista()});
    escribirLinea(f, {"      POLYGON       =  \"", nombrePoligono_.c_str(), "\""});
    escribirLinea(f, {"      FLOOR-HEIGHT  = ", NumeroC::g(alturaPlanta_).vista()});
    escribirLinea(f, {"      SPACE-HEIGHT  = ", NumeroC::g(alturaEspacios_).vista()});
    if (estadoMultiplicador_ != clGreen) std::fprintf(f, "      MULTIPLIER    = %d\n", multiplicador_);
    escribirLinea(f, {"      SHAPE         =  ", forma_.c_str()});
    escribirLinea(f, {"      PREVIOUS      =  \"", plantaAnterior_.c_str(), "\""});
    escribirLinea(f, {"      .."});
}

void Planta::escribirVastronEdificio(FILE* f) {
    // The azimuth written here is the building's angle, not the floor's own, and it is 0 for a
    // floor without a parent.
    float angulo = 0;
    if (padre) padre->dameReal("\xC1ngulo", angulo);
    escribirLinea(f, {"\"", nombre.c_str(), "\" = FLOOR"});
    comprobarPlanta();
    escribirLinea(f, {"      Z             =  ", NumeroC::g(z_).vista()});
    escribirLinea(f, {"      AZIMUTH       = ", NumeroC::g(angulo).vista()});
    escribirLinea(f, {"      POLYGON       =  \"", nombrePoligono_.c_str(), "\""});
    // A floor height of 0 gives way to the space height: with 0 and 2.7 the line says 2.7.
    escribirLinea(f, {"      FLOOR-HEIGHT  = ",
                      NumeroC::g(alturaPlanta_ != 0 ? alturaPlanta_ : alturaEspacios_).vista()});
    std::fprintf(f, "      MULTIPLIER    = %d\n", multiplicador_);
    escribirLinea(f, {"      .."});
}

void Planta::comprobarPlanta() {
    FicheroLog* log = dameFicheroLog();
    // An outline the engine cannot place is refused here, named, as other faults are.
    if (const std::string falta = faltaContorno(nombrePoligono_); !falta.empty()) {
        log->ponEstado(kTipoPlanta, "mal");
        log->anadirErrorLog(kTipoPlanta, nombre + ": " + falta);
    }
    // The outline is judged apart, but of these faults only the first is reported: no spaces, then
    // a multiplier below 1, then a space height of 0. A floor without spaces therefore says
    // nothing of its height.
    if (hijos.empty()) {
        log->ponEstado(kTipoPlanta, "mal");
        log->anadirErrorLog(kTipoPlanta, nombre + ": no tiene definido ning\xFAn espacio.");
    } else if (multiplicador_ < 1) {
        log->ponEstado(kTipoPlanta, "mal");
        log->anadirErrorLog(kTipoPlanta, nombre + ": el multiplicador es " + std::to_string(multiplicador_) +
                                             " y debe ser al menos 1.");
    } else if (alturaEspacios_ != 0) {
        log->ponEstado(kTipoPlanta, "bien");
    } else {
        log->ponEstado(kTipoPlanta, "mal");
        dameError()->mostrarErrorObjeto(kTipoPlanta, nombre,
                                        "La altura de los espacios no ha sido indicada.");
    }
}

// The scene knows the floor by its unique code, the same one given when the polygon was added, so
// renaming the floor does not lose it.
void Planta::borrarActor3D() { damePuertoEscena().eliminarPoligono(codigoUnico); }

// Takes shape, position, heights and multiplier. The name, the floor below, the condition and the
// states are not among the values taken, and no spaces are created here.
void Planta::copiar(ObjetoBase* origen) {
    if (!origen) return;
    origen->dameTexto("Poligono", nombrePoligono_);
    origen->dameReal("AlturaPlanta", alturaPlanta_);
    origen->dameReal("AlturaEspacios", alturaEspacios_);
    origen->dameTexto("Shape", forma_);
    origen->dameReal("X", x_);
    origen->dameReal("Y", y_);
    origen->dameReal("Z", z_);
    origen->dameReal("Azimuth", azimut_);
    origen->dameEntero("Multiplicador", multiplicador_);
}

void Planta::ponCondicionHijos(const std::string& condicion) {
    // A floor with a condition of its own shields its spaces from one that comes from above.
    if (!sinCondicion(condicionOperacion_)) return;
    for (auto& h : hijos) h->ponCondicionHijos(condicion);
}

void Planta::calcularContorno() {
    Poligono* p = dameBdPoligonos()->buscarPoligono(nombrePoligono_);
    // With an unknown polygon the earlier contour and the scene are left as they were.
    if (!p) return;
    const int n = p->dameNumeroVertices();
    contorno_.redimensionar(n);
    Edificio* e = edificioDe(padre);
    float b = 0, xRef = 0, yRef = 0;
    if (e) {
        b = e->dameAzimutEdificio() * kGradosARadianes;
        e->dameReal("XRef", xRef);
        e->dameReal("YRef", yRef);
    }
    // Each vertex is turned by the floor's azimuth and shifted by X and Y, then turned by the
    // building's azimuth and shifted by its reference point. The order matters, as the building's
    // turn must also carry the floor's shift. Positive angles turn clockwise: at 90° the vertex
    // (1, 0) goes to (0, -1).
    const float a = azimut_ * kGradosARadianes;
    for (int i = 0; i < n; ++i) {
        const float x = p->dameX(i), y = p->dameY(i);
        const float x1 = static_cast<float>(x_ + x * std::cos(a) + y * std::sin(a));
        const float y1 = static_cast<float>(y_ - x * std::sin(a) + y * std::cos(a));
        const float x2 = static_cast<float>(x1 * std::cos(b) + y1 * std::sin(b));
        const float y2 = static_cast<float>(-x1 * std::sin(b) + y1 * std::cos(b));
        contorno_.ponPunto(i, x2 + xRef, y2 + yRef, z_);
    }
    std::vector<PuntoEscena> puntos;
    for (const Point3& q : contorno_.damePuntos()) puntos.push_back({q.x, q.y, q.z});
    // The polygon is added to the scene once, with this floor as its object; later calls only
    // update it, found by the unique code.
    if (nuevoEnEscena_ == 1) {
        damePuertoEscena().anadirPoligono(puntos, codigoUnico, tipo, nombre, nombre, nombre, "NULL",
                                          this);
        nuevoEnEscena_ = 0;
    } else {
        damePuertoEscena().actualizarPoligono(puntos, codigoUnico, tipo, nombre, nombre, nombre);
    }
}

void Planta::recalcularGeometria() {
    // An unknown floor polygon ends only this step; the spaces are still recalculated.
    calcularContorno();
    for (auto& h : hijos)
        if (auto* e = dynamic_cast<Espacio*>(h.get())) e->recalcularGeometria();
}

Espacio* Planta::crearEspacioUnico() {
    // The prefix gives the names their pattern: floor "P01" makes spaces that begin with "P01_E",
    // and their polygons add "_Pol".
    const std::string nombreEspacio = crearHijoNombreUnico(nombre + "_E", kTipoEspacio);
    auto* espacio = dynamic_cast<Espacio*>(buscarPorNombre(nombreEspacio));
    if (!espacio) return nullptr;
    bdPoligonos* lista = dameBdPoligonos();
    const std::string nombrePoligono = lista->crearHijoNombreUnico(nombreEspacio + "_Pol", kTipoPoligono);
    Poligono* nuevo = lista->buscarPoligono(nombrePoligono);
    if (nuevo) {
        // The space gets its own copy of the floor's outline, so that editing one does not move
        // the other. If the floor's polygon is unknown, the new one stays as it was created.
        if (Poligono* contorno = lista->buscarPoligono(nombrePoligono_)) nuevo->copiar(contorno);
    }
    espacio->ponTexto("Poligono", nombrePoligono);
    espacio->ponTexto("Altura", textoGeneral(alturaEspacios_));
    // Comes last, because the position is worked out from the polygon and height just set.
    espacio->calcularPosicion();
    return espacio;
}

void Planta::eliminarCerramientosEspacios() {
    for (auto& h : hijos)
        if (auto* e = dynamic_cast<Espacio*>(h.get())) e->eliminarCerramientos();
}

void Planta::eliminarVerticePoligono(float x, float y, float tolerancia) {
    // Refused while the floor has any child, and the user is told. Otherwise the vertex is removed
    // from the shared polygon list, so anything else that uses that polygon by name sees the
    // change.
    if (!hijos.empty()) {
        damePuertoUI().mostrar(
            "No se puede eliminar un v\xE9rtice cuando hay definidos espacios en la planta", "Error",
            PuertoUI::Icono::error);
        return;
    }
    if (Poligono* p = dameBdPoligonos()->buscarPoligono(nombrePoligono_))
        p->eliminarVertice(x, y, tolerancia);
}

void Planta::recorrerPoligonos(const std::function<void(const std::string&)>& anotar) {
    // The floor's own name is passed first and is not checked against the list, so the callback
    // may get a name with no polygon behind it.
    anotar(nombrePoligono_);
    for (auto& h : hijos)
        if (auto* e = dynamic_cast<Espacio*>(h.get())) e->recorrerPoligonos(anotar);
}

bool Planta::escribirSistemaVastron(FILE* f) {
    // Stops at the first finished space that answers true, so later spaces are not asked; false
    // means that none did.
    for (auto& h : hijos)
        if (auto* e = dynamic_cast<Espacio*>(h.get()); e && !sinTerminar(*e))
            if (e->escribirSistemaBorrar(f)) return true;
    return false;
}

// The zones of the spaces the export writes: none for a space still being drawn.
void Planta::escribirZonasVastron(FILE* f) {
    for (auto& h : hijos)
        if (auto* e = dynamic_cast<Espacio*>(h.get()); e && !sinTerminar(*e)) {
            e->escribirZona(f);
            escribirLinea(f, {});
        }
}

// ---------------------------------------------------------------- thumbnail

int Planta::dibujarPlanta(PuertoLienzo& mapa, int& origenX, int& origenY, float& escala) {
    // The minimum of y starts at 2000, not 20000, as the original drawing has it.
    float maxX = 0, maxY = 0, minX = 20000, minY = 2000;
    for (const Point3& p : contorno_.damePuntos()) {
        maxX = std::max(maxX, p.x);
        maxY = std::max(maxY, p.y);
        minX = std::min(minX, p.x);
        minY = std::min(minY, p.y);
    }
    // The drawing uses ten pixels to the metre, so heights up to 10 m fit in 100 pixels unscaled.
    // A contour 30 m wide and 20 m high gives alto = 200 and s = 0.5, hence a bitmap of 152 by
    // 102, with two pixels added for the border.
    const double alto = (static_cast<double>(maxY) - minY) * 10;
    double s = 1;
    int ancho, altoMapa;
    if (alto > 100) {
        s = 100 / alto;
        ancho = static_cast<int>((static_cast<double>(maxX) - minX) * 10 * s + 2);
        altoMapa = 102;
    } else {
        ancho = static_cast<int>((static_cast<double>(maxX) - minX) * 10 + 2);
        altoMapa = static_cast<int>(alto + 2);
    }
    // A floor without contour would give a negative size: an empty bitmap instead.
    ancho = std::max(ancho, 0);
    altoMapa = std::max(altoMapa, 0);
    mapa.ponTamano(ancho, altoMapa);
    mapa.ponColorBrocha(colorCrema);
    mapa.rellenarRectangulo(0, 0, ancho, altoMapa);
    // The origin, in tenths of a metre, and the scale go back to the caller, who needs both to
    // place anything else on the same thumbnail.
    origenX = static_cast<int>(minX * 10.0);
    origenY = static_cast<int>(minY * 10.0);
    escala = static_cast<float>(s);

    // The y axis is turned over, as rows on the canvas count downwards. In that example the lowest
    // point falls on row 101 and the highest on row 102 - 100 - 1 = 1.
    std::vector<PuertoLienzo::Pixel> puntos;
    for (const Point3& p : contorno_.damePuntos())
        puntos.push_back({static_cast<int>((p.x * 10.0 - origenX) * s + 1),
                          static_cast<int>(altoMapa - (p.y * 10.0 - origenY) * s - 1)});
    mapa.ponColorLapiz(colorNegro);
    mapa.ponColorBrocha(colorCrema);
    mapa.poligono(puntos);

    int espacios = 0;
    for (auto& h : hijos) {
        auto* e = dynamic_cast<Espacio*>(h.get());
        if (!e) continue;
        // Drawn after the floor, so that the spaces lie over its fill, and with the same origin
        // and scale so that they line up with it. The count returned covers spaces only, not other
        // children.
        dibujarContorno(mapa, e->dameContorno(), colorCielo, origenX, origenY, escala);
        ++espacios;
    }
    return espacios;
}
