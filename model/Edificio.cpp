/*
 * Holds the data of the one building of a process, reads it from a BDL record and writes it back
 * as the head of several calculation inputs. Texts set from outside pass through a table of
 * properties, except the name and the locality; a new locality also goes to the Ciudad object,
 * which gives back zone and latitude. Totals of area and lighting are gathered from the floors,
 * which are the children. The writers share helpers that add lines to a record the caller opens or
 * closes, so their order is the order of the file. Emptying the building goes from openings up to
 * floors, keeping count of the users of each polygon.
 */
#include "Edificio.h"

#include "DerivacionForjados.h"

#include <filesystem>
#include <unordered_map>

#include "ElementosSinTerminar.h"
#include "FaltasForjados.h"
#include "SolapeEspacios.h"
#include "Espacio.h"
#include "LecturaRegistro.h"
#include "Planta.h"
#include "Poligono.h"
#include "TextoNumero.h"
#include "bdPoligonos.h"
#include "climate/Ciudad.h"
#include "climate/Defectos.h"
#include "common/Directorios.h"
#include "common/Error.h"
#include "common/FicheroLog.h"
#include "common/LeerBDL.h"
#include "common/TablaPropiedades.h"
#include "common/Version.h"
#include "platform/ContextoProceso.h"
#include "platform/ErrorFichero.h"
#include "platform/FicheroTexto.h"
#include "platform/PuertoUI.h"

namespace {

// Serves both as the object's tipo and as the key under which comprobar files its state and errors
// in the log.
constexpr unsigned char kTipoEdificio = 0;
// A type of its own, so that ContextoProceso can find the slot by type; the unique_ptr in it owns
// the building.
struct EdificioDelProceso {
    std::unique_ptr<Edificio> edificio;
};

// Returns the slot itself by reference, not the building: dameInstancia fills it, liberarInstancia
// empties it and the destructor lets go of it through this same reference.
std::unique_ptr<Edificio>& instancia() { return ContextoProceso::actual().dame<EdificioDelProceso>().edificio; }

bool sinTexto(const std::string& t) { return t.empty() || t == "Ninguno"; }
// "-- Todas --" counts as no zone because vaciar leaves that text in zona_; leer then asks the
// city for the zone.
bool sinZona(const std::string& z) { return z.empty() || z == "Ninguna" || z == "-- Todas --"; }

// Climatic zone of the sibling export: A3 1 ... E1 12, any other 0.
int numeroZonaClimatica(const std::string& zona) {
    // The position in the table is the code, so the order must not change: "D3" is at index 10 and
    // gives 11. The loop bound of 12 has to follow the length of the table.
    static const char* const zonas[] = {"A3", "A4", "B3", "B4", "C1", "C2",
                                        "C3", "C4", "D1", "D2", "D3", "E1"};
    for (int i = 0; i < 12; ++i)
        if (zona == zonas[i]) return i + 1;
    return 0;
}

}  // namespace

// The name counts just for the call that creates the building; while one exists, later calls
// return it whatever name they bring. The slot keeps ownership, so the pointer must not be deleted
// by the caller and dies with liberarInstancia.
Edificio* Edificio::dameInstancia(const std::string& nombre) {
    std::unique_ptr<Edificio>& e = instancia();
    if (!e) e = std::make_unique<Edificio>(nombre);
    return e.get();
}

void Edificio::liberarInstancia() { instancia().reset(); }

// Unlike dameInstancia it creates nothing: null when there is no building.
Edificio* Edificio::dameInstanciaExistente() { return instancia().get(); }

Edificio::Edificio(const std::string& nombre) : PropiedadesEnTabla(nombre) {
    tipo = kTipoEdificio;
    // Editions 0 and 4 start with a condition already chosen. The same pair of editions decides
    // the heating and cooling periods in the writers.
    const int edicion = dameVersion().dameCodigoVersion();
    if (edicion == 0 || edicion == 4) condicion_ = "Residencial";
}

// The roofs kept aside are filed by building, so they go before the address ceases to be valid.
// The slot is released, not reset, since reset would delete this object a second time; when
// liberarInstancia is what deletes it, reset has already set the slot to null and the branch is
// skipped.
Edificio::~Edificio() {
    olvidarCubiertasGuardadas(*this);
    // Deleted other than through liberarInstancia: the context keeps no dangling building.
    if (instancia().get() == this) (void)instancia().release();
}

// A city set on the building goes before the shared one; every method here that needs the city
// asks through this, so that reading, selecting and writing use the same.
Ciudad* Edificio::dameCiudad() { return ciudad_ ? ciudad_ : Ciudad::dameInstancia(); }

// Typed texts must be able to stand in a record; reals show two decimals unless told.
const TablaPropiedades<Edificio>& Edificio::propiedades() {
    using E = Edificio;
    using T = TablaPropiedades<E>;
    using F = T::Fila;
    // Built on the first call and shared by all buildings: the rows hold pointers to members, and
    // the object is given at each query. The accented names are single Latin-1 bytes and must
    // match byte for byte. "\xED" "a" is split in two because a is a hexadecimal digit and would
    // otherwise be taken into the escape.
    static const T tabla(
        {
            F("Nombre", &E::nombre).soloLectura(),
            // Set by hand: a new locality selects its zone.
            F("Localidad", &E::localidad_).conEstado(&E::estadoLocalidad_).soloLectura(),
            T::texto("Zona", &E::zona_, &E::estadoZona_, "Ninguno"),
            T::real("Latitud", &E::latitud_, &E::estadoLatitud_, -90, 90, 0),
            T::real("Altitud", &E::altitud_, &E::estadoAltitud_, 0, 4000, 0),
            T::real("Building", &E::rotacion_, &E::estadoRotacion_, 0, 360, 0).sinConsultaDeEstado(),
            F("SpaceCondition", &E::condicion_),
            F("Dia", &E::dia_).conEstado(&E::estadoDia_).conRango(1, 31, 14),
            F("Mes", &E::mes_).conEstado(&E::estadoMes_).conRango(1, 12, 1),
            F("Clase higrometr\xED" "a", &E::claseHigrometria_).soloLectura(),
            T::real("\xC1ngulo", &E::angulo_, &E::estadoAngulo_, 0, 360, 0),
            F("Tipo edificio", &E::tipoEdificio_),
            // TYPE-OPER: "Ninguno" until the description dialog makes it "Acondicionado".
            F("Tipo operaci\xF3n", &E::tipoOperacion_),
            T::real("Renovaciones", &E::renovaciones_, &E::estadoRenovaciones_, 0, 100, 1).conDecimales(1),
            T::real("Ancho aislamiento", &E::anchoAislamiento_, &E::estadoAnchoAislamiento_, 0, 3, 0)
                .conDecimales(1)
                .sinConsultaDeEstado(),
            T::real("Resistencia aislamiento", &E::resistenciaAislamiento_, &E::estadoResistenciaAislamiento_, 0, 10, 0)
                .conDecimales(1)
                .sinConsultaDeEstado(),
            F("Parar c\xE1lculos", &E::pararCalculos_),
            // The reference point comes from the record: answered as a number only.
            F("XRef", &E::xRef_).soloLectura().sinTexto(),
            F("YRef", &E::yRef_).soloLectura().sinTexto(),
            F("Aislamiento", &E::aislamientoPerimetral_),
        },
        {textoFijo, comprobarNombreDeRegistro, nullptr});
    return tabla;
}

// The table answers first. "Meteorologico" is no row of it: its value is the city's "Fichero",
// asked for once a locality is chosen; in other cases valor stays as the caller left it.
void Edificio::dameTexto(const std::string& propiedad, std::string& valor) {
    if (propiedades().dameTexto(*this, propiedad, valor)) return;
    if (propiedad == "Meteorologico" && !localidad_.empty() && localidad_ != "Ninguna")
        dameCiudad()->dameTexto("Fichero", valor);
}

double Edificio::dameAreaHabitable() {
    double total = 0;
    for (auto& h : hijos) total += h->dameAreaHabitable();
    return total;
}

double Edificio::dameAreaHabitableMultiplicada() {
    // The value starts at 1, so that an object that leaves the property unanswered counts as a
    // single copy instead of wiping out the product.
    auto copias = [](ObjetoBase& o, const char* propiedad) {
        float v = 1;
        o.dameReal(propiedad, v);
        return double(v);
    };
    double total = 0;
    for (auto& planta : hijos)
        for (int i = 0; i < planta->dameNumeroHijos(); ++i) {
            ObjetoBase* espacio = planta->dameHijo(i);
            std::string tipo;
            espacio->dameTexto("TipoEspacio", tipo);
            // Only the exact text "No habitable" leaves a space out; one with an empty type is
            // counted. A space of area 50 with "Repetidor" 2 on a floor with "Multiplicador" 3
            // adds 300.
            if (tipo != "No habitable")
                total += copias(*planta, "Multiplicador") * copias(*espacio, "Repetidor") * espacio->dameArea();
        }
    return total;
}

// The method to call comes as a pointer to member, so one loop serves any pair of lighting
// figures. What the floors give is added up and then divided by their total area, so they must
// give amounts for their whole area, not ratios: 500 and 300 from two floors of area 100 each make
// 4.
void Edificio::sumarIluminacion(ParIluminacion dame, float& valor, float& referencia) {
    valor = 0;
    referencia = 0;
    double area = 0;
    for (auto& h : hijos) {
        float v = 0, r = 0;
        (h.get()->*dame)(v, r);
        valor += v;
        referencia += r;
        area += h->dameArea();
    }
    // A building with no floors, or with floors of no area, gives 0 instead of a division by zero.
    valor = area != 0 ? static_cast<float>(valor / area) : 0.0f;
    referencia = area != 0 ? static_cast<float>(referencia / area) : 0.0f;
}

void Edificio::listarHijosConValor(ListaTextos& lista, const std::string& propiedad,
                                   const std::string& valor) {
    for (auto& h : hijos) h->listarHijosConValor(lista, propiedad, valor);
}

// The latitude follows a locality of the list, as when the record is read: otherwise the
// engine input would place the new locality at the old one's latitude.
void Edificio::seleccionarLocalidad() {
    Ciudad* ciudad = dameCiudad();
    // The city has to be told the locality before it is asked for anything, as its zone and
    // latitude are those of the locality it holds. The zone is taken in any case, the latitude
    // when the city finds the locality.
    ciudad->ponTexto("Ciudad", localidad_);
    ciudad->dameTexto("Zona", zona_);
    if (ciudad->hayLocalidad()) ciudad->dameReal("Latitud", latitud_);
}

// Name and locality are read-only rows in the table, so they are handled here before falling
// through to it.
void Edificio::ponTexto(const std::string& propiedad, const std::string& valor) {
    if (propiedad == "Nombre") {
        ponNombre(valor);
    } else if (propiedad == "Localidad") {
        // A text that cannot stand in a record is refused before anything changes, so locality,
        // zone and latitude stay in step.
        if (!comprobarNombreDeRegistro(valor)) return;
        ponTextoEstado(localidad_, estadoLocalidad_, valor, "Ninguno");
        seleccionarLocalidad();
    } else {
        propiedades().ponTexto(*this, propiedad, valor);
    }
}

// Takes "Building" alone, and ignores any other name without notice; ponEntero and ponBooleano
// work the same way with their one property each.
void Edificio::ponReal(const std::string& propiedad, float valor) {
    if (propiedad == "Building") rotacion_ = valor;
}

void Edificio::ponEntero(const std::string& propiedad, int valor) {
    if (propiedad == "Clase higrometr\xED" "a") claseHigrometria_ = valor;
}

void Edificio::ponBooleano(const std::string& propiedad, unsigned char valor) {
    if (propiedad == "Aislamiento") aislamientoPerimetral_ = valor;
}

void Edificio::listarEspacios(ListaTextos& lista) {
    for (auto& h : hijos) h->listarEspacios(lista);
}

void Edificio::leer(LeerBDL* lector) {
    LecturaRegistro r(lector, *this);
    estadoNombre_ = clBlue;
    std::string leido;
    if (r.texto("NOMBRE", leido)) ponNombre(leido);
    r.real("AZIMUTH", angulo_, estadoAngulo_);
    Defectos::dameInstancia()->azimutEdificio = rotacion_;
    r.real("LATITUDE", latitud_, estadoLatitud_);
    r.real("ALTITUDE", altitud_, estadoAltitud_);
    r.texto("COND-OPER", condicion_, estadoCondicion_);
    r.texto("TYPE-OPER", tipoOperacion_, estadoTipoOperacion_);
    r.texto("LOCALIDAD", localidad_, estadoLocalidad_);
    r.texto("ZONE", zona_, estadoZona_);
    r.real("X-REF", xRef_, estadoXRef_);
    r.real("Y-REF", yRef_, estadoYRef_);
    r.entero("END-MONTH", mes_, estadoMes_);
    r.entero("END-DAY", dia_, estadoDia_);
    // This comes after LATITUDE and ZONE have been read, because it decides between record and
    // city: the latitude of a known locality replaces the one in the record, while the zone in the
    // record stands unless it is one sinZona takes for none.
    Ciudad* ciudad = dameCiudad();
    ciudad->ponTexto("Ciudad", localidad_);
    if (!Ciudad::esNingunaLocalidad(localidad_)) {
        // An unknown locality keeps its name and the record's latitude.
        if (ciudad->hayLocalidad()) ciudad->dameReal("Latitud", latitud_);
        else r.informar("la localidad \"" + localidad_ + "\" no existe.");
    }
    if (sinZona(zona_)) ciudad->dameTexto("Zona", zona_);
    r.entero("CLASE-HIGROMETRIA", claseHigrometria_);
    // Goes into the same field as AZIMUTH above. escribir puts angulo_ under both keywords, so a
    // record written there carries the same figure twice.
    r.real("ANGLE", angulo_, estadoAngulo_);
    r.texto("TYPE-BUILD", tipoEdificio_);
    r.real("HR", renovaciones_, estadoRenovaciones_);
    estadoAnchoAislamiento_ = clGreen;
    // No keyword holds the flag itself: it is 1 when the record brings the insulation width.
    // escribirTipoYAislamiento writes that keyword just when the flag is 1, so the choice survives
    // saving and reading.
    aislamientoPerimetral_ =
        r.real("D-AISLAMIENTO-PERIMETRAL", anchoAislamiento_, estadoAnchoAislamiento_) ? 1 : 0;
    r.real("RA-AISLAMIENTO-PERIMETRAL", resistenciaAislamiento_, estadoResistenciaAislamiento_);
    r.texto("STOP-AFTER-MINIMUM-REQUIREMENTS", pararCalculos_);
}

// Opens the BUILD-PARAMETERS record and leaves it open: the caller adds its lines and closes it
// with "..". The words after "$" are among those leer asks for, so a change here must be made
// there too.
void Edificio::escribirCabecera(FILE* f) {
    std::fprintf(f, "    \"%s\" = BUILD-PARAMETERS\n", nombre.c_str());
    std::fprintf(f, "$          NOMBRE    = \"%s\"\n", nombre.c_str());
    std::fprintf(f, "           LATITUDE  = %f\n", static_cast<double>(latitud_));
    std::fprintf(f, "           ALTITUDE  = %f\n", static_cast<double>(altitud_));
    std::fprintf(f, "           AZIMUTH   = %f\n", static_cast<double>(angulo_));
    std::fprintf(f, "$          LOCALIDAD = \"%s\"\n", localidad_.c_str());
    std::fprintf(f, "$          ZONE      = \"%s\"\n", zona_.c_str());
}

void Edificio::escribirReferencias(FILE* f) {
    // clGreen marks a value nobody has given, as in vaciar; such a coordinate is left out of the
    // record rather than written as a figure.
    if (estadoXRef_ != clGreen) std::fprintf(f, "           X-REF     = %f\n", static_cast<double>(xRef_));
    if (estadoYRef_ != clGreen) std::fprintf(f, "           Y-REF     = %f\n", static_cast<double>(yRef_));
}

void Edificio::escribirTipoYAislamiento(FILE* f) {
    std::fprintf(f, "           TYPE-BUILD         = %s\n", tipoEdificio_.c_str());
    std::fprintf(f, "           HR                 = %f\n", static_cast<double>(renovaciones_));
    if (aislamientoPerimetral_ == 1) {
        std::fprintf(f, "           D-AISLAMIENTO-PERIMETRAL  = %f\n", static_cast<double>(anchoAislamiento_));
        std::fprintf(f, "           RA-AISLAMIENTO-PERIMETRAL = %f\n",
                     static_cast<double>(resistenciaAislamiento_));
    }
}

// Copies the "fdefault" library file, byte for byte, behind the building's record. On failure it
// shows an error and returns, and escribir carries on without that text.
void Edificio::copiarDefectos(FILE* f) {
    std::string ruta;
    try {
        ruta = dameDirectorios()->dameRutaLIB("fdefault");
    } catch (const std::exception&) {
        // A path that cannot be obtained becomes an empty one, so that it and a missing file share
        // the error below; with no path the message names "fdefault".
        ruta.clear();
    }
    // With an error code the test gives false on a file system failure instead of throwing.
    std::error_code ec;
    if (ruta.empty() || !std::filesystem::is_regular_file(ruta, ec)) {
        dameError()->mostrar(1, ruta.empty() ? std::string("fdefault") : ruta);
        return;
    }
    std::string bytes;
    try {
        bytes = leerFicheroBytes(ruta);
    } catch (const ErrorFichero&) {
        dameError()->mostrar(52);
        return;
    }
    std::fwrite(bytes.data(), 1, bytes.size(), f);
    std::fprintf(f, "\n");
}

void Edificio::escribir(FILE* f) {
    std::fprintf(f, "         \"Run Period 1\" = RUN-PERIOD-PD\n");
    std::fprintf(f, "           END-MONTH = 12\n");
    std::fprintf(f, "           END-DAY   = 31\n");
    std::fprintf(f, "           ..\n");
    escribirCabecera(f);
    std::fprintf(f, "           CLASE-HIGROMETRIA  = %d\n", claseHigrometria_);
    std::fprintf(f, "           ANGLE              = %f\n", static_cast<double>(angulo_));
    std::fprintf(f, "$          COND-OPER = \"%s\"\n", condicion_.c_str());
    std::fprintf(f, "$          TYPE-OPER = \"%s\"\n", tipoOperacion_.c_str());
    escribirReferencias(f);
    const int edicion = dameVersion().dameCodigoVersion();
    // Twelve months of both heating and cooling for the other editions and for "Terciario". In
    // editions 0 and 4 any other type of building splits the year: months 1 to 5 and 10 to 12
    // heat, 6 to 9 cool, none in both.
    if ((edicion != 0 && edicion != 4) || tipoEdificio_ == "Terciario") {
        std::fprintf(f, "           HEATING-PERIOD = (  1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12)\n");
        std::fprintf(f, "           COOLING-PERIOD = (  1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12)\n");
    } else {
        std::fprintf(f, "           HEATING-PERIOD = (  1, 2, 3, 4, 5, 10, 11, 12)\n");
        std::fprintf(f, "           COOLING-PERIOD = (  6, 7, 8, 9)\n");
    }
    std::fprintf(f, "           INTERNAL-PARTITIONS = CUSTOM\n");
    escribirTipoYAislamiento(f);
    std::fprintf(f, "           STOP-AFTER-MINIMUM-REQUIREMENTS = \"%s\"\n", pararCalculos_.c_str());
    std::fprintf(f, "           ..\n");
    copiarDefectos(f);
    // The check comes after the writing and does not hold it back: what it finds goes to the log,
    // and the file is complete either way.
    comprobar();
}

// A shorter relative of escribir: the run period is given in hours, the type of building does not
// alter the periods, editions other than 0 and 4 get no period lines, and the defaults file is not
// copied.
void Edificio::escribirParametrosEdificio(FILE* f, int horas) {
    std::fprintf(f, "         \"Run Period 1\" = RUN-PERIOD-PD\n");
    std::fprintf(f, "           NUM-HORAS = %d\n", horas);
    std::fprintf(f, "           ..\n");
    escribirCabecera(f);
    std::fprintf(f, "$          COND-OPER = \"%s\"\n", condicion_.c_str());
    std::fprintf(f, "$          TYPE-OPER = \"%s\"\n", tipoOperacion_.c_str());
    escribirReferencias(f);
    const int edicion = dameVersion().dameCodigoVersion();
    if (edicion == 0 || edicion == 4) {
        std::fprintf(f, "           HEATING-PERIOD = (  1 , 2, 3, 4)\n");
        std::fprintf(f, "           COOLING-PERIOD = (  5, 6, 7, 8)\n");
    }
    std::fprintf(f, "           INTERNAL-PARTITIONS = CUSTOM\n");
    std::fprintf(f, "           CLASE-HIGROMETRIA  = %d\n", claseHigrometria_);
    std::fprintf(f, "           ANGLE              = %f\n", static_cast<double>(angulo_));
    escribirTipoYAislamiento(f);
    // Fixed to "NO" here, whatever pararCalculos_ says; escribir writes the user's choice.
    std::fprintf(f, "           STOP-AFTER-MINIMUM-REQUIREMENTS = \"NO\"\n");
    std::fprintf(f, "           ..\n");
    comprobar();
}

void Edificio::escribirVastronEdificio(FILE* f) {
    std::fprintf(f, "    \"Periodo Simulaci\xF3n\" = RUN-PERIOD-PD\n");
    std::fprintf(f, "           ..\n\n");
    std::fprintf(f, "    \"Localizaci\xF3n\" = SITE-PARAMETERS\n");
    Ciudad* ciudad = dameCiudad();
    int region = 0;
    ciudad->dameEntero("Codigo region vastron", region);
    // A region code of 0 means the city has none: the site is then given by climate zone, where
    // zone "D3" writes 11 and a zone outside the table writes 0. The zone is the city's, not the
    // building's zona_.
    if (region != 0) {
        int codigoCiudad = 0;
        ciudad->dameEntero("Codigo ciudad vastron", codigoCiudad);
        std::fprintf(f, "          C-REGION  = %s\n", std::to_string(region).c_str());
        std::fprintf(f, "          C-LOCATION  = %s\n", std::to_string(codigoCiudad).c_str());
    } else {
        std::string zona;
        ciudad->dameTexto("Zona", zona);
        std::fprintf(f, "          C-CLIMATE-REGION  = 2\n");
        std::fprintf(f, "          C-CLIMATE-ZONE  = %s\n", std::to_string(numeroZonaClimatica(zona)).c_str());
    }
    std::fprintf(f, "           ..\n\n");
    std::fprintf(f, "    \"Datos Edificio\" = BUILD-PARAMETERS\n");
    std::fprintf(f, "           AZIMUTH   = %f\n", 0.0);
    escribirReferencias(f);
    std::fprintf(f, "           ..\n");
    anotarFaltasForjados(*this);
}

// The system has to come before the zones, so the floors are gone through twice. The first pass
// stops at the first floor that reports having written a system. If none does, the user is told,
// but the zones are written all the same. Unfinished floors are passed over both times.
void Edificio::escribirZonasVastron(FILE* f) {
    bool escrito = false;
    for (auto& h : hijos)
        if (auto* p = dynamic_cast<Planta*>(h.get()); p && !sinTerminar(*p))
            if (p->escribirSistemaVastron(f)) {
                escrito = true;
                break;
            }
    if (!escrito)
        damePuertoUI().mostrar("Error al generar archivo para VASTRON",
                               "Al menos un espacio debe ser acondicionado", PuertoUI::Icono::error);
    for (auto& h : hijos)
        if (auto* p = dynamic_cast<Planta*>(h.get()); p && !sinTerminar(*p)) p->escribirZonasVastron(f);
}

void Edificio::comprobar() {
    // Every space's ceiling and floor held once, whatever its multiplier: one pass over the
    // building for all of them.
    anotarFaltasForjados(*this);
    // The plan of each floor held by its spaces once.
    anotarSolapesEspacios(*this);
    FicheroLog* log = dameFicheroLog();
    // One error at most is noted here, the lack of floors going before the lack of a condition.
    // The state depends on these two tests and not on what the two passes above noted.
    if (hijos.empty()) {
        log->ponEstado(kTipoEdificio, "mal");
        log->anadirErrorLog(kTipoEdificio, " no tiene definidas las plantas.");
    } else if (sinTexto(condicion_)) {
        log->ponEstado(kTipoEdificio, "mal");
        log->anadirErrorLog(kTipoEdificio, nombre + " " + condicion_);
    } else {
        log->ponEstado(kTipoEdificio, "bien");
    }
}

// Ownership of the removed child passes to the caller; dropping the result destroys it. A null
// child gives null.
std::unique_ptr<ObjetoBase> Edificio::eliminarHijo(ObjetoBase* hijo) {
    if (!hijo) return nullptr;
    return Contenedor::eliminarHijo(hijo);
}

void Edificio::ponCondicionHijos(const std::string& condicion) {
    for (auto& h : hijos) h->ponCondicionHijos(condicion);
}

void Edificio::vaciar() {
    olvidarCubiertasGuardadas(*this);
    // Every polygon's users counted once; each removal below takes its own use off.
    std::unordered_map<std::string, int> usos;
    // Counting once spares a walk of the whole building, as contarUsosPoligono does, for every
    // object removed.
    recorrerPoligonos([&](const std::string& n) { ++usos[n]; });
    auto usosDe = [&](const std::string& n) {
        const auto u = usos.find(n);
        return u == usos.end() ? 0 : u->second;
    };
    bdPoligonos* poligonos = dameBdPoligonos();
    // The count handed over still includes the user being removed, and is lowered afterwards. For
    // a polygon shared by a floor and its space, the space's turn passes 2 and the floor's passes
    // 1. Lowering it first would make the polygon look free one user too early.
    auto borrarPoligonoSiLibre = [&](const std::string& nombrePoligono) {
        poligonos->eliminarSiLibre(nombrePoligono, usosDe(nombrePoligono));
        --usos[nombrePoligono];
    };
    // Goes from the inside out, always taking the first child, since each removal moves the rest
    // forward. The 3D actor of each object is erased before its removal, while the object can
    // still be reached.
    while (!hijos.empty()) {
        auto* planta = dynamic_cast<Planta*>(hijos.front().get());
        if (planta) {
            while (planta->dameNumeroHijos() > 0) {
                auto* espacio = dynamic_cast<Espacio*>(planta->dameHijo(0));
                if (espacio) {
                    while (espacio->dameNumeroHijos() > 0) {
                        ObjetoBase* superficie = espacio->dameHijo(0);
                        superficie->borrarActor3D();
                        while (superficie->dameNumeroHijos() > 0) {
                            ObjetoBase* hueco = superficie->dameHijo(0);
                            hueco->borrarActor3D();
                            superficie->eliminarHijo(hueco);
                        }
                        // The name is copied before the removal because the surface no longer
                        // exists after it, and the count still has to be lowered.
                        const std::string usado = Espacio::poligonoDeCerramiento(superficie);
                        espacio->eliminarHijo(superficie, usosDe);
                        --usos[usado];
                    }
                    borrarPoligonoSiLibre(espacio->damePoligono());
                    espacio->borrarActor3D();
                }
                planta->eliminarHijo(planta->dameHijo(0));
            }
            planta->borrarActor3D();
            borrarPoligonoSiLibre(planta->damePoligono());
        }
        Contenedor::eliminarHijo(hijos.front().get());
    }
    localidad_ = "Ninguna";
    estadoLocalidad_ = clGreen;
    zona_ = "-- Todas --";
    estadoZona_ = clGreen;
    // A new project starts at sea level, not at the altitude of the one closed.
    altitud_ = 0;
    estadoAltitud_ = clGreen;
}

// A name that is not found leaves valor untouched, so the caller should give it a starting value.
void Edificio::dameTextoDeHijo(const std::string& nombreHijo, const std::string& propiedad,
                               std::string& valor) {
    if (ObjetoBase* o = buscarPorNombre(nombreHijo)) o->dameTexto(propiedad, valor);
}

// Walks the whole building at each call; to ask about many polygons, count them in one pass as
// vaciar does.
int Edificio::contarUsosPoligono(const std::string& nombrePoligono) {
    int usos = 0;
    recorrerPoligonos([&](const std::string& n) { usos += n == nombrePoligono; });
    return usos;
}

// Unfinished floors are visited too, unlike in the writers: their polygons are in use and must not
// be taken for free.
void Edificio::recorrerPoligonos(const std::function<void(const std::string&)>& anotar) {
    for (auto& h : hijos)
        if (auto* p = dynamic_cast<Planta*>(h.get())) p->recorrerPoligonos(anotar);
}

// The result is not checked to be an Espacio: it is whatever buscarPorNombre finds under that
// name, so a caller that needs a space must test the type, and null.
ObjetoBase* Edificio::buscarEspacio(const std::string& nombreEspacio) {
    if (hijos.empty()) return nullptr;
    return buscarPorNombre(nombreEspacio);
}
