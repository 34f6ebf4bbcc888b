/*
 * Keeps one space of the building: its named values, its SPACE record and the place of its outline
 * in the scene. A value travels with a state, and clGreen means not given: `leer` sets values and
 * states from the record, the table and the hand-written accessors change them on edition, and the
 * writers and the placement leave out or inherit what is still clGreen. The condition, the
 * humidity class, the height and the air changes may come from the floor or the building, so the
 * space must hang from its parent before it is read or written. Writing is not passive: it stores
 * the resolved condition, the matching library condition and the building's air changes in the
 * space. Areas come from the placed contour, so `calcularPosicion` has to run before they are
 * asked for.
 */
#include "Espacio.h"

#include <cmath>

#include "Edificio.h"
#include "LecturaRegistro.h"
#include "ListasCondiciones.h"
#include "Muro.h"
#include "Planta.h"
#include "Poligono.h"
#include "TextoNumero.h"
#include "bdPoligonos.h"
#include "climate/Ciudad.h"
#include "library/InformeLibreria.h"
#include "common/CodigoUnico.h"
#include "common/Error.h"
#include "common/FicheroLog.h"
#include "common/LeerBDL.h"
#include "common/PuertoEscena.h"
#include "common/TablaPropiedades.h"
#include "common/Version.h"
#include "platform/LineaTexto.h"
#include "platform/NumeroC.h"
#include "platform/PuertoUI.h"

namespace {

// One code serves as the object's type, as the section of the log and as the kind of polygon given
// to the scene.
constexpr unsigned char kTipoEspacio = 2;
// `dameLista` looks for openings in children of this type alone.
constexpr unsigned char kTipoMuroExterior = 3;
constexpr double kPi = 3.141592654;
// The literal is split because 'a' is a hexadecimal digit: joined, the escape would take it in and
// read as \xEDa, too large for a char.
const char* const kClaseHigrometria = "Clase higrometr\xED" "a";

// An empty text and "Ninguno" both stand for no value; the same test serves for the names of
// polygons, constructions and openings.
bool sinCondicion(const std::string& c) { return c.empty() || c == "Ninguno"; }

// `leer` turns the keyword into the Spanish text, but "TipoEspacio" is taken as typed by
// `ponTexto`, so either spelling may be held.
bool esAcondicionado(const std::string& tipo) {
    return tipo == "Acondicionado" || tipo == "CONDITIONED";
}

// Direction of the segment P->Q in radians; a zero-length segment points to -y.
double direccion(float px, float py, float qx, float qy) {
    // atan alone answers between -pi/2 and pi/2, so a segment going left gets half a turn more:
    // from (0,0) to (-1,0) it gives 0 + pi. The differences are taken in double to keep the
    // precision of close points.
    const double dx = static_cast<double>(qx) - px, dy = static_cast<double>(qy) - py;
    if (dx > 0) return std::atan(dy / dx);
    if (dx < 0) return std::atan(dy / dx) + kPi;
    return dy > 0 ? kPi / 2 : -kPi / 2;
}

// The condition or schedule list of the edition: 0 and 4 the standard list, 1 the
// project's; none for other editions or without installed lists.
int tipoListaEdicion() {
    const int edicion = dameVersion().dameCodigoVersion();
    if (edicion == 0 || edicion == 4) return 0;
    if (edicion == 1) return 3;
    // `condicionesDe` and `horariosDe` turn -1 into a null list and `hijoLlamado` turns that into
    // a null child, so a caller needs one test at the end.
    return -1;
}

Contenedor* condicionesDe(int tipoLista) {
    ListasCondiciones* l = dameListasCondiciones();
    return (l && tipoLista >= 0) ? l->dameCondiciones(tipoLista) : nullptr;
}

Contenedor* horariosDe(int tipoLista) {
    ListasCondiciones* l = dameListasCondiciones();
    return (l && tipoLista >= 0) ? l->dameHorariosAnuales(tipoLista) : nullptr;
}

// The first child with the name wins. A null list is accepted and gives null, which lets the
// lookups be chained.
ObjetoBase* hijoLlamado(Contenedor* lista, const std::string& nombre) {
    if (!lista) return nullptr;
    for (int i = 0; i < lista->dameNumeroHijos(); ++i)
        if (lista->dameHijo(i)->tieneNombre(nombre)) return lista->dameHijo(i);
    return nullptr;
}

// Gives an empty text for a null object, and also when the object leaves the value untouched.
std::string textoDe(ObjetoBase* o, const std::string& propiedad) {
    std::string v;
    if (o) o->dameTexto(propiedad, v);
    return v;
}

// LOCATION as written: FLOOR in place of the first five characters; a shorter text is
// written as it is (replacing five characters of it would run past its end).
std::string localizacionEscrita(const std::string& origen) {
    // "PLNTA-V2" becomes "FLOOR-V2"; `leer` makes the opposite change.
    if (origen.size() < 5) return origen;
    return "FLOOR" + origen.substr(5);
}

}  // namespace

// The unique code taken here names the space's polygon in the scene: it is added, updated and
// removed by this number.
Espacio::Espacio(const std::string& nombre) : Contenedor(nombre) {
    tipo = kTipoEspacio;
    codigoUnico = dameCodigoUnico();
}

Espacio::~Espacio() = default;

// Null when the space has no parent or hangs from something that is not a floor; the placement
// then works with level 0 unless the outline is referred to the floor.
Planta* Espacio::dameplanta() const { return dynamic_cast<Planta*>(padre); }

// Goes up through the floor; a space not yet hung from a floor of a building falls back to the
// existing instance. Callers test the result for null.
static Edificio* edificioDeEspacio(ObjetoBase* planta) {
    if (planta)
        if (auto* e = dynamic_cast<Edificio*>(planta->damePadre())) return e;
    return Edificio::dameInstanciaExistente();
}

// Three states cover the four humidity values, since "Ritmo" and "Tasa" share one.
bool Espacio::humedadHeredada() const {
    return estadoClase_ == clGreen && estadoRitmo_ == clGreen && estadoHumedad_ == clGreen;
}

// Copies the building's class into the field but leaves the state clGreen, so the class goes on
// being inherited and is fetched again at each query or writing.
void Espacio::heredarClase() {
    if (!humedadHeredada()) return;
    if (Edificio* e = edificioDeEspacio(padre)) e->dameEntero(kClaseHigrometria, claseHigrometria_);
}

// The condition the space works under: its own, else the building's when the floor
// has none. False when neither gives one (the output is then untouched).
bool Espacio::resolverCondicion(std::string& condicion) {
    if (!sinCondicion(condicion_)) {
        condicion = condicion_;
        return true;
    }
    std::string dePlanta;
    if (padre) padre->dameTexto("Condici\xF3n operaci\xF3n", dePlanta);
    // A floor with a condition of its own ends the search: the building's is not used and the
    // caller's text stays as it was.
    if (!sinCondicion(dePlanta)) return false;
    Edificio* e = edificioDeEspacio(padre);
    if (!e) return false;
    std::string deEdificio;
    e->dameTexto("SpaceCondition", deEdificio);
    if (sinCondicion(deEdificio)) return false;
    condicion = deEdificio;
    return true;
}

// Typed texts must be able to stand in a record; a real's text has the decimals of its row,
// or the general form for none.
const TablaPropiedades<Espacio>& Espacio::propiedades() {
    using E = Espacio;
    using T = TablaPropiedades<E>;
    using F = T::Fila;
    using Marca = T::Marca;
    // Built at the first call and shared by the spaces, since its rows hold pointers to members
    // and not values. The fields of the rows marked soloLectura are set by hand in `ponTexto` and
    // `ponEntero`; the two conditions among them go in through "Condicion".
    static const T tabla(
        {
            F("Nombre", &E::nombre).conEstado(&E::estadoNombre_).soloLectura(),
            T::texto("Poligono", &E::nombrePoligono_, &E::estadoPoligono_, "Ninguno"),
            T::texto("Pdec", &E::pdec_, &E::estadoPdec_, "Ninguno"),
            // Set by hand: taken as typed.
            F("TipoEspacio", &E::tipoEspacio_).soloLectura(),
            T::real("Altura", &E::altura_, &E::estadoAltura_, 0, 100, 3).conDecimales(-1),
            F("Repetidor", &E::repetidor_).conEstado(&E::estadoRepetidor_).conRango(1, 1000, 1),
            T::real("PlantaPesada", &E::plantaPesada_, &E::estadoPlantaPesada_, 0, 10000, 0).conDecimales(-1),
            F("Origen", &E::origen_),
            T::real("X", &E::x_, &E::estadoX_, -5000, 5000, 0).conDecimales(-1),
            T::real("Y", &E::y_, &E::estadoY_, -5000, 5000, 0).conDecimales(-1),
            T::real("Z", &E::z_, &E::estadoZ_, -5000, 5000, 0).sinTexto(),
            T::real("Azimuth", &E::azimut_, &E::estadoAzimut_, -360, 360, 0).conDecimales(-1),
            F("Pilares", &E::pilares_).conRango(0, 1000, 0),
            F("SistemaCondiciones", &E::condicionSistema_),
            F("SpaceCondiciones", &E::condicionEspacio_).soloLectura(),
            // Its text is the condition in force, resolved by hand.
            F("CondicionesOperacionales", &E::condicion_).conEstado(&E::estadoCondicion_).soloLectura(),
            // Inherited from the building until the space gives its own; set as a number.
            F(kClaseHigrometria, &E::claseHigrometria_).conEstado(&E::estadoClase_).soloLectura(),
            // Its state is asked for as "Radiacion".
            T::texto("Radiaci\xF3n", &E::radiacionInterior_, &E::estadoRadiacion_, "FIXED").sinConsultaDeEstado(),
            T::real("Ritmo", &E::ritmoHigrometria_, &E::estadoRitmo_, 0, 1000, 10).marcando(Marca::ninguna),
            T::real("Tasa", &E::tasaHigrometria_, &E::estadoRitmo_, 0, 1000, 2).marcando(Marca::ninguna),
            F("Humedad", &E::humedadRelativa_).conEstado(&E::estadoHumedad_).conRango(0, 100, 65)
                .marcando(Marca::ninguna),
            T::real("Potencia iluminaci\xF3n", &E::potenciaIluminacion_, &E::estadoPotencia_, 0, 1000, 65),
            T::real("VEEI Obj", &E::veeiObjeto_, &E::estadoVeeiObjeto_, 0, 20, 10).conDecimales(1),
            T::real("VEEI Ref", &E::veeiReferencia_, &E::estadoVeeiReferencia_, 0, 20, 10).conDecimales(1),
            T::real("Renovaciones", &E::renovaciones_, &E::estadoRenovaciones_, 0, 100, 4).conDecimales(1),
        },
        {[](double v, int decimales) { return decimales < 0 ? textoGeneral(v) : textoFijo(v, decimales); },
         comprobarNombreDeRegistro, nullptr});
    return tabla;
}

bool Espacio::dameRango(const std::string& propiedad, float& minimo, float& maximo) {
    return propiedades().dameRango(propiedad, minimo, maximo);
}

// Answers true for the three names whatever their state, giving kNoDado while the value is
// clGreen, so that a caller can tell "not given" from a typed 0. "Z" is not among them and goes to
// the table.
bool Espacio::dameColocacion(const std::string& propiedad, float& valor) const {
    static const std::pair<const char*, Estado Espacio::*> colocacion[] = {
        {"X", &Espacio::estadoX_}, {"Y", &Espacio::estadoY_}, {"Azimuth", &Espacio::estadoAzimut_}};
    for (const auto& [nombreColocacion, estado] : colocacion) {
        if (propiedad != nombreColocacion) continue;
        if (this->*estado == clGreen) valor = kNoDado;
        else propiedades().dameReal(*this, propiedad, valor);
        return true;
    }
    return false;
}

// The order is part of the interface: `dameEntero` answers "Opci\xF3n" with the position plus one,
// so class is 1, "Ritmo" 2 and "Humedad" 3. Each row ties a property to the flag that says it is
// in use and to its state.
const std::array<Espacio::OpcionHumedad, 3>& Espacio::opcionesHumedad() {
    static const std::array<OpcionHumedad, 3> opciones = {{
        {kClaseHigrometria, &Espacio::usaClase_, &Espacio::estadoClase_},
        {"Ritmo", &Espacio::usaRitmo_, &Espacio::estadoRitmo_},
        {"Humedad", &Espacio::usaHumedad_, &Espacio::estadoHumedad_},
    }};
    return opciones;
}

// Null means that the property is not a way of giving the humidity. The pointer leads into the
// static array, so it stays valid.
const Espacio::OpcionHumedad* Espacio::opcionHumedad(const std::string& propiedad) {
    for (const OpcionHumedad& o : opcionesHumedad())
        if (propiedad == o.nombre) return &o;
    return nullptr;
}

void Espacio::dameTexto(const std::string& propiedad, std::string& valor) {
    float colocacion = 0;
    // Asked before the table, which has rows for the same names and would answer the plain field
    // instead of kNoDado.
    if (dameColocacion(propiedad, colocacion)) {
        valor = textoGeneral(colocacion);
    } else if (propiedad == "CondicionesOperacionales") {
        // With no condition to be found, `valor` keeps what the caller put in it.
        resolverCondicion(valor);
    } else {
        // The field may hold an old class of the building, so it is refreshed before the table
        // reads it.
        if (propiedad == kClaseHigrometria) heredarClase();
        propiedades().dameTexto(*this, propiedad, valor);
    }
}

void Espacio::dameReal(const std::string& propiedad, float& valor) {
    // Counts answered as reals too.
    static const std::pair<const char*, int Espacio::*> cuentas[] = {
        {"Repetidor", &Espacio::repetidor_}, {"Pilares", &Espacio::pilares_}};
    // The placement goes first for the same reason as in `dameTexto`; the || stops at the first
    // that knows the property.
    if (dameColocacion(propiedad, valor) || propiedades().dameReal(*this, propiedad, valor)) return;
    // Measured on the placed contour. It is not the value set as "Area" (without accent), which
    // goes to the AREA line of the record.
    if (propiedad == "\xC1rea") valor = static_cast<float>(contorno_.calcularArea());
    for (const auto& [nombreCuenta, cuenta] : cuentas)
        if (propiedad == nombreCuenta) valor = static_cast<float>(this->*cuenta);
}

void Espacio::dameEntero(const std::string& propiedad, int& valor) {
    if (propiedad == "Opci\xF3n") {
        const auto& opciones = opcionesHumedad();
        // The first flag set decides, so with the class and "Humedad" both in use the answer is 1.
        // With none set, `valor` is left as it came.
        for (std::size_t i = 0; i < opciones.size(); ++i) {
            if (!(this->*opciones[i].usa)) continue;
            valor = static_cast<int>(i) + 1;
            return;
        }
    } else if (propiedad == "Multiplicado") {
        valor = multiplicado_;
    } else {
        if (propiedad == kClaseHigrometria) heredarClase();
        propiedades().dameEntero(*this, propiedad, valor);
    }
}

void Espacio::dameBooleano(const std::string& propiedad, unsigned char& valor) {
    if (const OpcionHumedad* o = opcionHumedad(propiedad)) valor = this->*o->usa;
}

void Espacio::dameEstado(const std::string& propiedad, Estado& estado) {
    if (const OpcionHumedad* o = opcionHumedad(propiedad)) estado = this->*o->estado;
    else if (propiedad == "Radiacion") estado = estadoRadiacion_;
    else propiedades().dameEstado(*this, propiedad, estado);
}

void Espacio::dameLista(const std::string& propiedad, ListaTextos& lista) {
    // Drops empty texts, "Ninguno" and repeated ones, keeping the order of first appearance. It
    // compares with what the list already held too, so one list can be passed through several
    // spaces.
    auto anadir = [&lista](const std::string& t) {
        if (sinCondicion(t)) return;
        for (const std::string& e : lista)
            if (e == t) return;
        lista.push_back(t);
    };
    if (propiedad == "Cerramientos") {
        for (auto& h : hijos) anadir(textoDe(h.get(), "Construcci\xF3n"));
    } else if (propiedad == "Huecos") {
        for (auto& h : hijos) {
            // Openings hang from the wall, one level below the space's children.
            if (h->dameTipo() != kTipoMuroExterior) continue;
            for (int i = 0; i < h->dameNumeroHijos(); ++i) anadir(textoDe(h->dameHijo(i), "Hueco"));
        }
    }
}

double Espacio::dameArea() { return contorno_.calcularArea(); }

void Espacio::ponTexto(const std::string& propiedad, const std::string& valor) {
    if (propiedad == "Nombre") {
        ponNombre(valor);
    } else if (propiedad == "TipoEspacio") {
        // Taken without the name check of the condition; `esAcondicionado` and the writers compare
        // it with fixed texts.
        tipoEspacio_ = valor;
    } else if (propiedad == "Condicion") {
        // Conditions exist in editions 0, 1 and 4; elsewhere the call changes nothing. A name that
        // fails the record check is dropped before a field is touched.
        const int edicion = dameVersion().dameCodigoVersion();
        if (edicion != 0 && edicion != 1 && edicion != 4) return;
        if (!comprobarNombreDeRegistro(valor)) return;
        ponTextoEstado(condicion_, estadoCondicion_, valor, "Ninguno");
        // System and space conditions follow the chosen one. In editions 0 and 4
        // `escribirLineasCondicion` may later replace both with the library condition that matches
        // name and type.
        condicionSistema_ = condicion_;
        condicionEspacio_ = condicion_;
    } else if (propiedad == "Area") {
        // "Area" and "Volumen" have no row in the table, so their range, 0 to 500000, is given
        // here. Their states decide whether the record carries them.
        ponRealComprobado(area_, estadoArea_, valor, 0.0f, 500000.0f, 0.0f);
    } else if (propiedad == "Volumen") {
        ponRealComprobado(volumen_, estadoVolumen_, valor, 0.0f, 500000.0f, 0.0f);
    } else {
        propiedades().ponTexto(*this, propiedad, valor);
    }
}

void Espacio::ponEntero(const std::string& propiedad, int valor) {
    // The number goes through the same checked setter as a typed text, with 3 to 5 as its range
    // and 3 as its default. The other two properties are stored as they come.
    if (propiedad == kClaseHigrometria)
        ponEnteroComprobado(claseHigrometria_, estadoClase_, std::to_string(valor), 3, 5, 3);
    else if (propiedad == "Multiplicado") multiplicado_ = valor;
    else if (propiedad == "Contorno") ladoActual_ = valor;
}

// Choosing one way of giving the humidity marks it set and the others as not given.
void Espacio::ponBooleano(const std::string& propiedad, unsigned char valor) {
    const OpcionHumedad* elegida = opcionHumedad(propiedad);
    if (!elegida) return;
    this->*elegida->usa = valor;
    // A state that is not clGreen ends the inheritance: from here `humedadHeredada` is false and
    // the record carries the humidity of the space.
    for (const OpcionHumedad& o : opcionesHumedad()) this->*o.estado = &o == elegida ? clBlack : clGreen;
}

// ---------------------------------------------------------------- record

void Espacio::leer(LeerBDL* lector) {
    // The polygons must have been read before, because the outline is looked up here, and the
    // parent must be set, because a missing HEIGHT and an obsolete condition are resolved through
    // it.
    LecturaRegistro r(lector, *this);
    estadoNombre_ = clBlue;
    if (r.texto("POLYGON =", nombrePoligono_)) {
        estadoPoligono_ = clBlue;
        // An unknown polygon is reported but its name is kept, so the record can be written back
        // with it.
        if (!dameBdPoligonos()->buscarPoligono(nombrePoligono_))
            r.informar("el pol\xEDgono \"" + nombrePoligono_ + "\" no est\xE1 definido.");
    } else {
        // The clGreen state makes the writers leave POLYGON out.
        nombrePoligono_ = "Ninguno";
        estadoPoligono_ = clGreen;
    }
    r.entero("MULTIPLIER", repetidor_, estadoRepetidor_);
    // UNCONDITIONED, an unknown keyword and a missing TYPE all end as "No acondicionado".
    if (r.texto("TYPE", tipoEspacio_)) {
        if (tipoEspacio_ == "CONDITIONED") tipoEspacio_ = "Acondicionado";
        else if (tipoEspacio_ == "UNHABITED") tipoEspacio_ = "No habitable";
        else tipoEspacio_ = "No acondicionado";
    } else {
        tipoEspacio_ = "No acondicionado";
    }
    r.entero("MULTIPLIED", multiplicado_);
    // Must come after TYPE, which it overrides. `escribirProyecto` writes a "Multiplicado" space
    // as UNHABITED, and it is this keyword that gives the type back on reading.
    if (multiplicado_ == 1) tipoEspacio_ = "Multiplicado";
    // One leading '#' is not part of the name held here. The emptiness test has to stand before
    // the access to the first character.
    if (r.texto("SPACE-TYPE", condicion_, estadoCondicion_) && !condicion_.empty() &&
        condicion_[0] == '#')
        condicion_.erase(0, 1);
    r.texto("SPACE-CONDITIONS", condicionEspacio_);
    r.texto("SYSTEM-CONDITIONS", condicionSistema_);
    std::string localizacion;
    if (r.texto("LOCATION", localizacion)) {
        // "FLOOR-V2" is kept as "PLNTA-V2", the form `verticeDeOrigen` understands. The length is
        // tested first because the second letter is read and five characters are replaced.
        if (localizacion.size() >= 5 && localizacion[1] == 'L') localizacion.replace(0, 5, "PLNTA");
        origen_ = localizacion;
    }
    r.real("FLOOR-WEIGHT", plantaPesada_, estadoPlantaPesada_);
    r.entero("PILLARS-NUMBERS", pilares_);
    // Holds references, so the loop below writes straight into the fields of the space.
    struct Coordenada { const char* clave; float& valor; Estado& estado; };
    for (Coordenada c : {Coordenada{"X", x_, estadoX_}, Coordenada{"Y", y_, estadoY_},
                         Coordenada{"Z", z_, estadoZ_}}) {
        // A coordinate the record does not carry must go back to clGreen, not merely to 0: the
        // placement then uses the reference vertex instead of a typed zero.
        if (!r.real(c.clave, c.valor, c.estado)) {
            c.valor = 0;
            c.estado = clGreen;
        }
    }
    r.real("AZIMUTH", azimut_, estadoAzimut_);
    // A missing height is taken from the floor and stays clGreen, so it is not written back and is
    // inherited again at the next reading.
    if (!r.real("HEIGHT", altura_, estadoAltura_)) {
        if (padre) padre->dameReal("AlturaEspacios", altura_);
        estadoAltura_ = clGreen;
    }
    r.real("AREA", area_, estadoArea_);
    r.real("VOLUME", volumen_, estadoVolumen_);
    r.texto("INTERIOR-RADIATION", radiacionInterior_, estadoRadiacion_);
    // The flags follow the presence of the keywords in the record, not their values.
    usaClase_ = r.entero("CLASE-HIGROMETRIA", claseHigrometria_, estadoClase_) ? 1 : 0;
    // Both are read before they are tested: joined in one || expression, a record with
    // HIGROMETRIA-G would never have its HIGROMETRIA-n read.
    const bool g = r.real("HIGROMETRIA-G", ritmoHigrometria_, estadoRitmo_);
    const bool n = r.real("HIGROMETRIA-n", tasaHigrometria_, estadoRitmo_);
    usaRitmo_ = (g || n) ? 1 : 0;
    usaHumedad_ = r.entero("HIGROMETRIA-HR", humedadRelativa_, estadoHumedad_) ? 1 : 0;
    // A record without humidity data works by class, which is the building's while the three
    // states are clGreen.
    if (!usaClase_ && !usaRitmo_ && !usaHumedad_) usaClase_ = 1;
    r.real("POWER", potenciaIluminacion_, estadoPotencia_);
    r.real("VEEI-OBJ", veeiObjeto_, estadoVeeiObjeto_);
    r.real("VEEI-REF", veeiReferencia_, estadoVeeiReferencia_);
    r.real("AIR-CHANGES/HR", renovaciones_, estadoRenovaciones_);
    // Left for the end because it judges the condition by the type, and may change both.
    reemplazarCondicionObsoleta();
}

void Espacio::escribirLocalizacion(FILE* f) {
    if (origen_.empty() || origen_ == "Ninguno") return;
    escribirLinea(f, {"            LOCATION          = ", localizacionEscrita(origen_).c_str(), "  "});
}

void Espacio::escribirLineasCondicion(FILE* f, int edicion, bool condicionCTE) {
    // Edition 1 writes the three names as they are held, with no search in the standard library.
    if (edicion == 1) {
        escribirLinea(f, {"            SPACE-TYPE        = \"", condicion_.c_str(), "\""});
        escribirLinea(f, {"            SYSTEM-CONDITIONS = \"", condicionSistema_.c_str(), "\""});
        escribirLinea(f, {"            SPACE-CONDITIONS  = \"", condicionEspacio_.c_str(), "\""});
        return;
    }
    if (edicion != 0 && edicion != 4) return;
    // The inherited condition is stored as the space's own, so later steps such as
    // `anotarAreaCondicion` find it in the field.
    if (sinCondicion(condicion_)) {
        std::string resuelta;
        if (resolverCondicion(resuelta)) condicion_ = resuelta;
    }
    // When the running edition is 1 but the record is asked for in edition 0 or 4, the project's
    // condition is exchanged for the standard name it carries as its CTE condition. The text is
    // empty if the project's list does not hold the condition.
    std::string escrita = condicion_;
    if (condicionCTE && dameVersion().dameCodigoVersion() == 1)
        escrita = textoDe(hijoLlamado(condicionesDe(3), condicion_), "Condici\xF3n CTE");
    escribirLinea(f, {"            SPACE-TYPE        = \"", escrita.c_str(), "\""});
    // The same name may exist for several kinds of space, so name and type must both agree. The
    // first match is written, noted as used and stored in the fields; with no match the record
    // carries SPACE-TYPE alone.
    Contenedor* estandar = condicionesDe(0);
    if (!estandar) return;
    for (int i = 0; i < estandar->dameNumeroHijos(); ++i) {
        ObjetoBase* c = estandar->dameHijo(i);
        if (textoDe(c, "NombreV") != escrita || textoDe(c, "Tipo espacio") != tipoEspacio_) continue;
        const std::string n = c->dameNombre();
        escribirLinea(f, {"            SYSTEM-CONDITIONS = \"", n.c_str(), "\""});
        escribirLinea(f, {"            SPACE-CONDITIONS  = \"", n.c_str(), "\""});
        dameListasCondiciones()->anotarUsada(n);
        condicionSistema_ = n;
        condicionEspacio_ = n;
        return;
    }
}

void Espacio::aplicarRenovacionesEdificio() {
    Edificio* e = edificioDeEspacio(padre);
    std::string tipoEdificio;
    // Starts from the space's own figure, so without a building the assignments below change
    // nothing.
    float renovacionesEdificio = renovaciones_;
    if (e) {
        e->dameTexto("Tipo edificio", tipoEdificio);
        e->dameReal("Renovaciones", renovacionesEdificio);
    }
    // A building that is not "Terciario" imposes its air changes even over typed ones. With 1.5 in
    // the building and 4 typed in the space, the space ends with 1.5; in a "Terciario" one it
    // keeps 4, and takes 1.5 only while its state is clGreen and it is not "No habitable".
    if (tipoEdificio != "Terciario") renovaciones_ = renovacionesEdificio;
    if (tipoEspacio_ != "No habitable") {
        if (estadoRenovaciones_ == clGreen) renovaciones_ = renovacionesEdificio;
    }
}

// `edicion` is the edition the record is written for, which need not be the running one. Keywords
// whose state is clGreen are left out, and `leer` then finds them missing and inherits or clears
// them again.
void Espacio::escribirProyecto(FILE* f, int edicion, bool condicionCTE) {
    escribirLinea(f, {"    \"", nombre.c_str(), "\" = SPACE"});
    if (estadoX_ != clGreen) escribirLinea(f, {"            X                 = ", NumeroC::g(x_).vista()});
    if (estadoZ_ != clGreen) escribirLinea(f, {"            Z                 = ", NumeroC::g(z_).vista()});
    if (estadoY_ != clGreen) escribirLinea(f, {"            Y                 = ", NumeroC::g(y_).vista()});
    if (estadoAzimut_ != clGreen)
        escribirLinea(f, {"            AZIMUTH           = ", NumeroC::g(azimut_).vista()});
    if (estadoAltura_ != clGreen)
        escribirLinea(f, {"                   HEIGHT        = ", NumeroC::g(altura_).vista()});
    escribirLinea(f, {"            SHAPE             = POLYGON "});
    if (estadoPoligono_ != clGreen)
        escribirLinea(f, {"            POLYGON           = \"", nombrePoligono_.c_str(), "\""});
    escribirLocalizacion(f);
    // Whatever is neither of the first two texts goes out as UNHABITED, "Multiplicado" included.
    const char* tipoEscrito = tipoEspacio_ == "Acondicionado"      ? "CONDITIONED"
                              : tipoEspacio_ == "No acondicionado" ? "UNCONDITIONED"
                                                                   : "UNHABITED";
    escribirLinea(f, {"            TYPE              = ", tipoEscrito});
    escribirLocalizacion(f);
    escribirLineasCondicion(f, edicion, condicionCTE);
    escribirLinea(f, {"            FLOOR-WEIGHT      = ", NumeroC::g(plantaPesada_).vista()});
    escribirLinea(f, {"            MULTIPLIER        = ", NumeroC::d(repetidor_).vista()});
    escribirLinea(f, {"            MULTIPLIED        = ", NumeroC::d(multiplicado_).vista()});
    escribirLinea(f, {"            PILLARS-NUMBERS   = ", NumeroC::d(pilares_).vista()});
    if (pdec_ != "Ninguno") escribirLinea(f, {"            PDEC              = \"", pdec_.c_str(), "\""});
    if (estadoArea_ != clGreen)
        escribirLinea(f, {"            AREA        = ", NumeroC::g(area_).vista()});
    if (estadoVolumen_ != clGreen)
        escribirLinea(f, {"            VOLUME        = ", NumeroC::g(volumen_).vista()});
    // Comes after the condition lines because they may have just filled an inherited condition,
    // which is the name looked up here.
    anotarAreaCondicion();
    escribirLinea(f, {"           INTERIOR-RADIATION  = ", radiacionInterior_.c_str()});
    // An inherited humidity writes no keyword, so that the next reading inherits it too; the field
    // is merely brought up to date.
    if (humedadHeredada()) {
        heredarClase();
    } else if (usaClase_) {
        escribirLinea(f, {"           CLASE-HIGROMETRIA  = ", NumeroC::d(claseHigrometria_).vista()});
    } else if (usaRitmo_) {
        escribirLinea(f, {"           HIGROMETRIA-G  = ", NumeroC::f(ritmoHigrometria_).vista()});
        escribirLinea(f, {"           HIGROMETRIA-n  = ", NumeroC::f(tasaHigrometria_).vista()});
    } else if (usaHumedad_) {
        escribirLinea(f, {"           HIGROMETRIA-HR  = ", NumeroC::d(humedadRelativa_).vista()});
    }
    // Lighting and air changes belong to the record of editions 0 and 4 alone.
    if (edicion == 0 || edicion == 4) {
        std::string tipoEdificio;
        if (Edificio* e = edificioDeEspacio(padre)) e->dameTexto("Tipo edificio", tipoEdificio);
        // Outside "Terciario" the power written is a fixed figure and the space's own value is
        // ignored.
        if (tipoEdificio != "Terciario") escribirLinea(f, {"           POWER     = 4.4"});
        else escribirLinea(f, {"           POWER     = ", NumeroC::f(potenciaIluminacion_).vista()});
        escribirLinea(f, {"           VEEI-OBJ  = ", NumeroC::f(veeiObjeto_).vista()});
        escribirLinea(f, {"           VEEI-REF  = ", NumeroC::f(veeiReferencia_).vista()});
        // Has to run before the AIR-CHANGES/HR line and before `actualizarCaudalCondicion`, since
        // both use the figure it settles.
        aplicarRenovacionesEdificio();
        if (tipoEspacio_ != "No habitable")
            escribirLinea(f, {"           AIR-CHANGES/HR        = ", NumeroC::f(renovaciones_).vista()});
        actualizarCaudalCondicion();
    }
    escribirLinea(f, {"            .."});
    // With a multiplier other than 1 the project record is written without this check.
    if (repetidor_ == 1) validar();
}

void Espacio::escribir(FILE* f) { escribirProyecto(f, dameVersion().dameCodigoVersion(), false); }

// The caller chooses the edition, and the project's conditions are translated to their CTE names
// where the running edition is 1.
void Espacio::escribirCondicionCTE(FILE* f, unsigned char edicion) { escribirProyecto(f, edicion, true); }

void Espacio::escribirVastronEdificio(FILE* f) {
    // A multiplied space has no record of its own here.
    if (multiplicado_ != 0) return;
    validar();
    escribirLinea(f, {"    \"", nombre.c_str(), "\" = SPACE"});
    // Unlike the project record, the coordinates are written whatever their state, and the azimuth
    // is fixed at 0.
    escribirLinea(f, {"            X                 = ", NumeroC::g(x_).vista()});
    escribirLinea(f, {"            Z                 = ", NumeroC::g(z_).vista()});
    escribirLinea(f, {"            Y                 = ", NumeroC::g(y_).vista()});
    escribirLinea(f, {"            AZIMUTH           = ", NumeroC::g(0.0).vista()});
    if (estadoAltura_ != clGreen)
        escribirLinea(f, {"                   HEIGHT        = ", NumeroC::g(altura_).vista()});
    if (estadoPoligono_ != clGreen)
        escribirLinea(f, {"            POLYGON           = \"", nombrePoligono_.c_str(), "\""});
    escribirLocalizacion(f);
    // Two zone types are told apart here, so "No habitable" goes out as UNCONDITIONED.
    std::fprintf(f, "            ZONE-TYPE         = %s\n",
                 tipoEspacio_ == "Acondicionado" ? "CONDITIONED" : "UNCONDITIONED");
    escribirLinea(f, {"            MULTIPLIER        = ", NumeroC::d(repetidor_).vista()});
    escribirLinea(f, {"            LIGHTING-W/AREA   = (", NumeroC::g(potenciaIluminacion_).vista(), ")"});
    escribirLinea(f, {"            C-C-REND-LUM      = ", NumeroC::g(veeiObjeto_).vista()});
    escribirLinea(f, {"            C-AREA            = ", NumeroC::g(veeiReferencia_).vista()});
    aplicarRenovacionesEdificio();
    if (tipoEspacio_ != "No habitable")
        escribirLinea(f, {"           AIR-CHANGES/HR        = ", NumeroC::f(renovaciones_).vista()});
    escribirLinea(f, {"            .."});
}

void Espacio::validar() {
    FicheroLog* log = dameFicheroLog();
    // An outline the engine cannot place is refused here, named, as other faults are.
    if (const std::string falta = faltaContorno(nombrePoligono_); !falta.empty()) {
        log->ponEstado(kTipoEspacio, "mal");
        log->anadirErrorLog(kTipoEspacio, nombre + ": " + falta);
    }
    // A multiplied space is asked for neither walls nor a condition.
    if (multiplicado_ != 0) {
        log->ponEstado(kTipoEspacio, "bien");
        return;
    }
    // A space without children is accepted when it is "No habitable"; the missing walls are
    // reported before a missing condition, and one of the two is logged, not both.
    if (hijos.empty() && tipoEspacio_ != "No habitable") {
        log->ponEstado(kTipoEspacio, "mal");
        log->anadirErrorLog(kTipoEspacio, nombre + ": no tiene definido los muros.");
    } else if (sinCondicion(condicion_)) {
        log->ponEstado(kTipoEspacio, "mal");
        log->anadirErrorLog(kTipoEspacio, nombre + " " + condicion_);
    } else {
        log->ponEstado(kTipoEspacio, "bien");
    }
    // Keeps the last 32 characters: a name of 40 loses its first 8. A name already set is not
    // recalculated, so it does not follow a later change of `nombre`.
    if (nombreVastron.empty())
        nombreVastron = nombre.size() <= 32 ? nombre : nombre.substr(nombre.size() - 32);
}

// ---------------------------------------------------------------- conditions

void Espacio::reemplazarCondicionObsoleta() {
    const int edicion = dameVersion().dameCodigoVersion();
    if (edicion != 0 && edicion != 4) return;
    // Without the condition library nothing can be judged obsolete.
    Contenedor* estandar = condicionesDe(0);
    if (!estandar) return;
    // A condition the library still holds under its "NombreV" is current, and nothing is changed.
    for (int i = 0; i < estandar->dameNumeroHijos(); ++i)
        if (textoDe(estandar->dameHijo(i), "NombreV") == condicion_) return;
    std::string tipoEdificio;
    if (Edificio* e = edificioDeEspacio(padre)) e->dameTexto("Tipo edificio", tipoEdificio);
    std::string nueva;
    // Outside "Terciario" both conditioned and unconditioned spaces become "Acondicionado" with
    // "Residencial", so the type changes as well as the condition. Other types keep theirs and
    // take the airtightness level.
    if (tipoEdificio != "Terciario") {
        if (tipoEspacio_ == "No acondicionado" || tipoEspacio_ == "Acondicionado") {
            tipoEspacio_ = "Acondicionado";
            nueva = "Residencial";
        } else {
            nueva = "Nivel de estanqueidad 1";
        }
    } else if (tipoEspacio_ == "No habitable") {
        nueva = "Nivel de estanqueidad 1";
    } else {
        nueva = condicion_ == "Baja carga interna" ? "Residencial" : "Intensidad Alta - 12h";
    }
    // The three names must change together, or the record would go on carrying the old one in its
    // system or space condition.
    condicion_ = condicionSistema_ = condicionEspacio_ = nueva;
    dameFicheroLog()->anadirErrorLog(
        kTipoEspacio, "El espacio " + nombre +
                          " utiliza una condici\xF3n operacional obsoleta. Ha sido modificada. ");
}

// Passes the area of this space's contour to its condition in the edition's list; without a list
// or a match it does nothing.
void Espacio::anotarAreaCondicion() {
    if (ObjetoBase* c = hijoLlamado(condicionesDe(tipoListaEdicion()), condicion_))
        c->ponReal("\xC1rea", static_cast<float>(contorno_.calcularArea()));
}

void Espacio::actualizarCaudalCondicion() {
    const int lista = tipoListaEdicion();
    // Looks for the system condition, which `escribirLineasCondicion` has just set to the
    // library's name; called before it, this would search for an older one.
    ObjetoBase* c = hijoLlamado(condicionesDe(lista), condicionSistema_);
    if (!c) return;
    ObjetoBase* y = hijoLlamado(horariosDe(lista), textoDe(c, "Horario Infiltraci\xF3n"));
    std::string tipoEdificio;
    if (Edificio* e = edificioDeEspacio(padre)) e->dameTexto("Tipo edificio", tipoEdificio);
    // In buildings that are not "Terciario" the infiltration schedule of the condition receives
    // the air changes the building has imposed.
    if (y && tipoEdificio != "Terciario") y->ponReal("HR", renovaciones_);
    // The condition's "Caudal" is a flow per area that its setter does not take: the
    // air changes are not written into it.
}

// The "Z_" prefix must agree with the CONTROL-ZONE of `escribirSistemaBorrar`, which refers to
// this zone by name.
void Espacio::escribirZona(FILE* f) {
    escribirLinea(f, {"    \"Z_", nombre.c_str(), "\" = ZONE"});
    std::fprintf(f, esAcondicionado(tipoEspacio_) ? "            TYPE  = CONDITIONED\n"
                                                  : "            TYPE  = UNCONDITIONED\n");
    escribirLinea(f, {"            SPACE = \"", nombre.c_str(), "\""});
    escribirLinea(f, {"   C-C-ASSIG-FLOW = 10"});
    escribirLinea(f, {".."});
}

// True when the system was written, which happens for conditioned spaces alone. Its name is fixed,
// so two calls into one file would give two systems of the same name; the answer lets the caller
// stop at the first.
bool Espacio::escribirSistemaBorrar(FILE* f) {
    if (!esAcondicionado(tipoEspacio_)) return false;
    escribirLinea(f, {" \"Borrar\" = SYSTEM"});
    escribirLinea(f, {"   TYPE             = PSZ"});
    escribirLinea(f, {"   CONTROL-ZONE     = \"Z_", nombre.c_str(), "\""});
    escribirLinea(f, {"   C-C-SUPPLY-KW    = 1"});
    escribirLinea(f, {"   C-C-COOL-CAP     = 100"});
    escribirLinea(f, {"   C-C-COOL-SH-CAP  = 100"});
    escribirLinea(f, {"   C-C-HEAT-CAP     = 100"});
    escribirLinea(f, {"   C-C-HEAT-SOURCE  = 1"});
    escribirLinea(f, {"   C-C-SUPPLY-FLOW  = 1000"});
    escribirLinea(f, {"   .."});
    return true;
}

// Looks in the standard library by name and kind of space, as the record's writer does. On false
// `condicion` is left untouched.
bool Espacio::condicionCoincidente(ObjetoBase*& condicion) {
    Contenedor* estandar = condicionesDe(0);
    if (!estandar) return false;
    for (int i = 0; i < estandar->dameNumeroHijos(); ++i) {
        ObjetoBase* c = estandar->dameHijo(i);
        if (textoDe(c, "NombreV") == condicion_ && textoDe(c, "Tipo espacio") == tipoEspacio_) {
            condicion = c;
            return true;
        }
    }
    return false;
}

float Espacio::horasIluminacion(ObjetoBase* condicion) {
    float h = 4380;
    condicion->dameReal("Horas Iluminaci\xF3n", h);
    // A year has 8760 hours, and half of them are taken when the condition gives none or an
    // impossible figure. Written as a negated range, the test also catches a NaN, which fails both
    // comparisons.
    if (!(h >= 0 && h <= 8760)) h = 4380;
    return h;
}

// Reference figures scale by VEEI-REF / VEEI-OBJ; without a VEEI-OBJ they are 0.
static float referenciaIluminacion(float valor, float veeiReferencia, float veeiObjeto) {
    // The division needs the test: with 100, a VEEI-REF of 10 and a VEEI-OBJ of 5 the reference is
    // 200.
    return veeiObjeto != 0 ? veeiReferencia / veeiObjeto * valor : 0.0f;
}

// Power per area times hours times an emission factor, with 0.001 to pass to thousands: 10 over
// 2000 hours at 0.649 gives 12.98 per unit of area, and 649 for an area of 50. Without a matching
// condition both outputs keep the caller's values.
void Espacio::dameEmisionesIluminacion(float& emisiones, float& emisionesReferencia) {
    ObjetoBase* c = nullptr;
    if (!condicionCoincidente(c)) return;
    const float h = horasIluminacion(c);
    // Stays false when there is no building or no city, so the higher factor is the one used then.
    bool peninsular = false;
    if (Edificio* e = edificioDeEspacio(padre))
        if (Ciudad* ciudad = e->dameCiudad()) peninsular = ciudad->esPeninsular();
    const float factor = peninsular ? 0.649f : 0.981f;
    const float e = static_cast<float>(potenciaIluminacion_ * h * factor * 0.001);
    emisiones = static_cast<float>(e * dameArea());
    emisionesReferencia = referenciaIluminacion(emisiones, veeiReferencia_, veeiObjeto_);
}

// The same reckoning without the emission factor: 10 over 2000 hours gives 20 per unit of area,
// and 1000 for an area of 50.
void Espacio::dameConsumoIluminacion(float& consumo, float& consumoReferencia) {
    ObjetoBase* c = nullptr;
    if (!condicionCoincidente(c)) return;
    const float h = horasIluminacion(c);
    const float e = static_cast<float>(potenciaIluminacion_ * h * 0.001);
    consumo = static_cast<float>(e * dameArea());
    consumoReferencia = referenciaIluminacion(consumo, veeiReferencia_, veeiObjeto_);
}

void Espacio::escribirIluminacionPDF(InformeLibreria& informe) {
    // The widths are fractions of the table and add up to 1, with half of it for the name.
    informe.escribirFilaTabla({nombre, textoReal(potenciaIluminacion_), textoReal(veeiObjeto_),
                               textoReal(veeiReferencia_)},
                              {"0.5", "0.26", "0.12", "0.12"}, {"Normal", "Normal", "Normal", "Normal"});
}

// Counts the space's own outline and those of its direct children; each match adds 1, so a polygon
// shared by two walls counts twice.
int Espacio::contarUsosPoligono(const std::string& nombrePoligono) {
    int usos = 0;
    recorrerPoligonos([&](const std::string& n) { usos += n == nombrePoligono; });
    return usos;
}

// Names are passed on as they are held, "Ninguno" or empty ones included, so the receiver has to
// filter them.
void Espacio::recorrerPoligonos(const std::function<void(const std::string&)>& anotar) {
    anotar(nombrePoligono_);
    for (auto& h : hijos) anotar(poligonoDeCerramiento(h.get()));
}

std::string Espacio::poligonoDeCerramiento(ObjetoBase* cerramiento) {
    // Walls keep their outline as a property, not as the object's own polygon.
    const auto* m = dynamic_cast<const Muro*>(cerramiento);
    return m ? m->damePoligonoPropio() : cerramiento->damePoligono();
}

// The message is information and stops nothing: the flows are added in any case. It appears from
// the second system on, once the sum is above 0.
void Espacio::sumarCaudalVentilacion(float caudal) {
    if (caudalVentilacion_ > 0)
        damePuertoUI().mostrar(
            "Existen mas de un sistema con caudal de ventilaci\xF3n sobre la zona: '" + nombre +
                "' \nSe sumaran los caudales de ventilaci\xF3n",
            "Informaci\xF3n", PuertoUI::Icono::informacion);
    caudalVentilacion_ += caudal;
}

// ---------------------------------------------------------------- children, copies, reports

std::unique_ptr<ObjetoBase> Espacio::eliminarHijo(ObjetoBase* hijo) {
    // A polygon may be shared with elements of other spaces, so its uses are counted over the
    // whole building; without one, this space is all that can be searched.
    Edificio* e = edificioDeEspacio(padre);
    return eliminarHijo(hijo, [&](const std::string& poligono) {
        return e ? e->contarUsosPoligono(poligono) : contarUsosPoligono(poligono);
    });
}

std::unique_ptr<ObjetoBase> Espacio::eliminarHijo(ObjetoBase* hijo,
                                                  const std::function<int(const std::string&)>& usosPoligono) {
    if (!hijo) return nullptr;
    std::string poligono;
    hijo->dameTexto("Poligono", poligono);
    // The uses are counted while the child still hangs from the space, so a child that names the
    // polygon is included in the number. Removing the child first would lower the count by one.
    if (!sinCondicion(poligono)) dameBdPoligonos()->eliminarSiLibre(poligono, usosPoligono(poligono));
    // Ownership passes to the caller: dropping the returned pointer destroys the child.
    return Contenedor::eliminarHijo(hijo);
}

void Espacio::eliminarCerramientos() {
    // Takes the front child again at each turn because removal would invalidate an iterator. The
    // loop relies on `eliminarCerramiento` taking the child out of `hijos`.
    while (!hijos.empty()) {
        ObjetoBase* h = hijos.front().get();
        h->borrarActor3D();
        eliminarCerramiento(h);
    }
}

void Espacio::borrarActor3D() {
    damePuertoEscena().eliminarPoligono(codigoUnico);
    quitarActores3D();
    // Marks the polygon as missing from the scene, so that the next `registrarEnEscena` adds it
    // instead of updating one that is gone.
    poligono3DPendiente_ = 1;
}

// Copies through named properties, so what the source does not answer keeps its present value
// here. Name, Z and children are not copied, and of the states only those of the class and the air
// changes are.
void Espacio::copiar(ObjetoBase* o) {
    if (!o) return;
    o->dameTexto("Poligono", nombrePoligono_);
    o->dameTexto("TipoEspacio", tipoEspacio_);
    o->dameReal("Altura", altura_);
    o->dameEntero("Repetidor", repetidor_);
    o->dameReal("PlantaPesada", plantaPesada_);
    o->dameTexto("Origen", origen_);
    o->dameReal("X", x_);
    o->dameReal("Y", y_);
    o->dameReal("Azimuth", azimut_);
    // From another space this is the condition in force, so one inherited from the building
    // becomes the copy's own.
    o->dameTexto("CondicionesOperacionales", condicion_);
    o->dameTexto("SistemaCondiciones", condicionSistema_);
    o->dameTexto("SpaceCondiciones", condicionEspacio_);
    o->dameEntero("Pilares", pilares_);
    o->dameEntero(kClaseHigrometria, claseHigrometria_);
    o->dameBooleano(kClaseHigrometria, usaClase_);
    o->dameEstado(kClaseHigrometria, estadoClase_);
    o->dameReal("Ritmo", ritmoHigrometria_);
    o->dameTexto("Radiaci\xF3n", radiacionInterior_);
    o->dameReal("Tasa", tasaHigrometria_);
    o->dameBooleano("Ritmo", usaRitmo_);
    o->dameBooleano("Humedad", usaHumedad_);
    o->dameEntero("Humedad", humedadRelativa_);
    o->dameReal("Potencia iluminaci\xF3n", potenciaIluminacion_);
    o->dameReal("VEEI Obj", veeiObjeto_);
    o->dameReal("VEEI Ref", veeiReferencia_);
    o->dameReal("Renovaciones", renovaciones_);
    o->dameEstado("Renovaciones", estadoRenovaciones_);
    o->dameEntero("Multiplicado", multiplicado_);
}

void Espacio::dameFilasInforme(ListaTextos& filas) {
    filas.push_back(nombre);
    filas.push_back(textoDe(padre, "Nombre"));
    filas.push_back(condicion_);
    // A dash keeps the cell when the space does not work by class, so the later columns do not
    // shift.
    filas.push_back(usaClase_ ? textoFijo(claseHigrometria_, 0) : "-");
    filas.push_back(textoFijo(contorno_.calcularArea(), 2));
    filas.push_back(textoFijo(altura_, 2));
}

void Espacio::listarDatosInforme(ListaTextos& lista) {
    lista.push_back(nombre);
    // Both branches add two cells, which keeps the rows of all spaces at eight columns.
    if (usaRitmo_) {
        lista.push_back(textoFijo(ritmoHigrometria_, 2));
        lista.push_back(textoFijo(tasaHigrometria_, 2));
    } else {
        lista.push_back("-");
        lista.push_back("-");
    }
    lista.push_back(usaHumedad_ ? textoFijo(humedadRelativa_, 2) : "-");
    lista.push_back(condicion_);
    lista.push_back(std::to_string(repetidor_));
    lista.push_back(textoFijo(contorno_.calcularArea(), 2));
    lista.push_back(textoFijo(altura_, 2));
}

void Espacio::marcarUtilizados() {
    for (auto& h : hijos) h->marcarUtilizados();
}

void Espacio::dameVertice(int indice, float& x, float& y, float& z) const {
    contorno_.damePunto(indice, x, y, z);
}

// ---------------------------------------------------------------- placement

void Espacio::transformarReferencia(float ax, float ay, float bx, float by, float cx, float cy,
                                    float dx, float dy, float a, float b, float c,
                                    const Coordenadas& entrada, Coordenadas& salida) {
    // Turns the points and then moves them. The angle is `a` in degrees when it is given;
    // otherwise it is the one that carries segment CD onto AB, so that the outline lines up with
    // the reference edge.
    double phi;
    // Values beyond 1e8 in size count as not given; `colocarContorno` relies on this when it
    // passes kNoDado as the azimuth.
    if (a >= -1e8f && a <= 1e8f) phi = a * 0.017453292;
    else phi = direccion(cx, cy, dx, dy) - direccion(ax, ay, bx, by);
    // A positive angle turns clockwise: at 90 degrees the point (1,0) goes to (0,-1).
    const double cs = std::cos(phi), sn = std::sin(phi);
    // A given displacement replaces the reference point and is not added to it: with A at (5,0)
    // and `b` = 2 the points move by 2 in x, not by 7.
    const float despX = (b != kNoDado) ? b : ax;
    const float despY = (c != kNoDado) ? c : ay;
    const int n = entrada.dameNumeroPuntos();
    // The same object may be input and output, as `colocarContorno` does. That works because each
    // point is copied to locals before its place is overwritten.
    if (&salida != &entrada) salida.redimensionar(n);
    for (int i = 0; i < n; ++i) {
        const float x = entrada.dameX(i), y = entrada.dameY(i), z = entrada.dameZ(i);
        const float xn = static_cast<float>(x * cs + y * sn) + despX;
        const float yn = static_cast<float>(-x * sn + y * cs) + despY;
        salida.ponPunto(i, xn, yn, z);
    }
}

// Gives the edge that leaves the named vertex, in the polygon's own coordinates. False, after the
// message, when there is no such polygon.
bool Espacio::segmentoPlanta(const std::string& nombrePoligono, const std::string& vertice,
                             float& ax, float& ay, float& bx, float& by) {
    Poligono* f = dameBdPoligonos()->buscarPoligono(nombrePoligono);
    if (!f) {
        dameError()->mostrar(8, nombrePoligono);
        return false;
    }
    // V0 is not a vertex but the floor's own axes: the origin and the direction of x.
    if (vertice == "V0") {
        ax = 0; ay = 0; bx = 1; by = 0;
        return true;
    }
    int k = 0;
    // Two spellings are read: "V12" has its number after the first letter, and "PLNTA-V12" has it
    // from the eighth character on, with two digits at most.
    if (vertice.size() <= 3) {
        k = std::atoi(vertice.c_str() + (vertice.empty() ? 0 : 1));
    } else if (vertice.size() >= 8) {
        k = std::atoi(vertice.substr(7, vertice.size() >= 9 ? 2 : 1).c_str());
    }
    const int m = f->dameNumeroVertices();
    // Names count from 1 and vertices from 0. The last vertex joins the first: in a polygon of 4,
    // V4 is the edge from vertex 3 to vertex 0.
    f->dameVertice(k - 1, ax, ay);
    f->dameVertice(k == m ? 0 : k, bx, by);
    return true;
}

// Floor vertex a space is referred to: 1 for the floor origin, k for PLNTA-Vk, 0 for
// PLNTA-V0, -1 for no reference.
int Espacio::verticeDeOrigen(const std::string& origen) {
    if (origen == "FLOOR-SPACE" || origen == "PLNTA-SPACE") return 1;
    // The length is tested before the digits are taken from the eighth character: "PLNTA-V3" gives
    // 3 and "PLNTA-V12" gives 12.
    if (origen.empty() || origen[0] != 'P' || origen.size() < 8) return -1;
    const std::string cifras = origen.substr(7, origen.size() >= 9 ? 2 : 1);
    // atoi would turn letters into 0, which here means the floor's axes, so a text that is not a
    // number has to be told apart first.
    for (char ch : cifras)
        if (ch < '0' || ch > '9') return -1;
    return std::atoi(cifras.c_str());
}

void Espacio::calcularPosicion() {
    Poligono* s = dameBdPoligonos()->buscarPoligono(nombrePoligono_);
    poligono_ = s;
    // With no polygon the contour is not touched either, though `poligono_` is already null.
    if (!s) return;
    const int k = verticeDeOrigen(origen_);
    Planta* planta = dameplanta();
    // A referred space needs the floor outline and the vertex: without them the space
    // keeps its previous contour (the user has been told).
    float ax = 0, ay = 0, bx = 1, by = 0;
    // A negative `k` skips the search, and the outline is then placed by its own coordinates
    // alone.
    if (k >= 0 && !aristaDeReferencia(planta, k, ax, ay, bx, by)) return;
    const int n = s->dameNumeroVertices();
    contorno_.redimensionar(n);
    // Without vertices the space covers nothing: the plan of its old outline goes too.
    if (n == 0) return contorno_.prepararPoligonoBooleano();
    // The order matters: the contour is first brought to its final place, and the scene and the
    // plan for boolean operations are then made from those points.
    colocarContorno(*s, planta, k >= 0, ax, ay, bx, by);
    registrarEnEscena(planta);
    contorno_.prepararPoligonoBooleano();
}

bool Espacio::aristaDeReferencia(Planta* planta, int k, float& ax, float& ay, float& bx, float& by) {
    // Without a floor the name is empty and the search below fails with its message.
    // `colocarContorno` counts on it: for a referred space it uses the floor without testing it.
    const std::string nombreF = planta ? planta->damePoligono() : std::string();
    Poligono* f = dameBdPoligonos()->buscarPoligono(nombreF);
    if (!f) {
        dameError()->mostrar(8, nombreF);
        return false;
    }
    if (k > f->dameNumeroVertices()) {
        // The coordinates are thrown away; the call is made for what `dameVertice` does with an
        // index past the end.
        float basura;
        f->dameVertice(k - 1, basura, basura);
        return false;
    }
    // `verticeDeOrigen` reads two digits at most, so this text never passes three characters and
    // is read in its short form.
    return segmentoPlanta(nombreF, "V" + std::to_string(k), ax, ay, bx, by);
}

// Leads the outline through its frames in order: polygon, floor if it is referred to one,
// building, and at last the building's reference point. Each step works in place on the result of
// the one before, so they cannot be exchanged.
void Espacio::colocarContorno(Poligono& s, Planta* planta, bool referido, float ax, float ay, float bx,
                              float by) {
    const int n = s.dameNumeroVertices();
    const float nivel = planta ? planta->dameZ() : 0.0f;
    // The height above the floor is settled here for good, since the transformations below leave z
    // as it is.
    const float z = estadoZ_ != clGreen ? z_ : 0.0f;
    for (int i = 0; i < n; ++i) contorno_.ponPunto(i, s.dameX(i), s.dameY(i), nivel + z);
    // A single point stays where the polygon has it, with the level applied.
    if (n == 1) return;
    const float x = estadoX_ != clGreen ? x_ : kNoDado;
    const float y = estadoY_ != clGreen ? y_ : kNoDado;
    const float azimut = estadoAzimut_ != clGreen ? azimut_ : kNoDado;
    if (referido) {
        // First the outline is set on the floor's edge, in the floor's coordinates, and then it
        // follows the floor's own turn and displacement.
        transformarReferencia(ax, ay, bx, by, 0, 0, 1, 0, azimut, x, y, contorno_, contorno_);
        transformarReferencia(0, 0, 1, 0, 0, 0, 1, 0, planta->dameAzimut(), planta->dameX(), planta->dameY(),
                              contorno_, contorno_);
    } else {
        // Not referred to a vertex, the space takes nothing from the floor but its level; values
        // not given leave it unturned and at the origin.
        transformarReferencia(0, 0, 1, 0, 0, 0, 1, 0, azimut, x, y, contorno_, contorno_);
    }
    Edificio* e = edificioDeEspacio(padre);
    float angulo = 0, xRef = 0, yRef = 0;
    if (e) {
        angulo = e->dameAzimutEdificio();
        e->dameReal("XRef", xRef);
        e->dameReal("YRef", yRef);
    }
    transformarReferencia(0, 0, 1, 0, 0, 0, 1, 0, angulo, 0, 0, contorno_, contorno_);
    // Added after the building's turn, so that the reference point itself is not rotated.
    for (int i = 0; i < n; ++i)
        contorno_.ponPunto(i, contorno_.dameX(i) + xRef, contorno_.dameY(i) + yRef, contorno_.dameZ(i));
}

void Espacio::registrarEnEscena(Planta* planta) {
    std::vector<PuntoEscena> puntos;
    for (const Point3& q : contorno_.damePuntos()) puntos.push_back({q.x, q.y, q.z});
    const std::string nombrePlanta = planta ? planta->dameNombre() : std::string();
    // The scene must receive the polygon once and updates from then on; `borrarActor3D` sets the
    // flag again.
    if (poligono3DPendiente_ == 1) {
        damePuertoEscena().anadirPoligono(puntos, codigoUnico, kTipoEspacio, nombrePlanta, nombre, nombre, "NULL",
                                          this);
        poligono3DPendiente_ = 0;
    } else {
        damePuertoEscena().actualizarPoligono(puntos, codigoUnico, kTipoEspacio, nombrePlanta, nombre, nombre);
    }
}

// The contour goes first so that the walls are updated against the outline already placed.
// Children that are not walls are left as they are.
void Espacio::recalcularGeometria() {
    calcularPosicion();
    for (const auto& h : hijos)
        if (auto* muro = dynamic_cast<Muro*>(h.get())) muro->actualizarGeometria();
}
