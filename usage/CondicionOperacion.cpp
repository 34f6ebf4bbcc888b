#include "CondicionOperacion.h"

#include "FormatoUso.h"
#include "InformeUso.h"
#include "common/FicheroLog.h"
#include "common/LeerBDL.h"
#include "common/TablaPropiedades.h"

namespace {

const char* const conInfiltracion = "Con Infiltraci\xF3n";
const char* const sinInfiltracion = "Sin Infiltraci\xF3n";
const char* const segunOcupacion = "Vent/Inf seg\xFAn Ocupaci\xF3n";

// Lighting types as shown and as the engine writes them.
struct ParIluminacion {
    const char* texto;
    const char* motor;
};
const ParIluminacion iluminaciones[] = {
    {"Fluorescente suspendida", "SUS-FLUOR"},
    {"Fluorescente empotrada no ventilada", "REC-FLUOR-NV"},
    {"Fluor. emp. vent. hacia aire de retorno", "REC-FLUOR-RV"},
    {"Fluor. emp. vent. hacia aire de impulsi\xF3n y retorno", "REC-FLUOR-RSV"},
    {"Incandescente o hal\xF3gena", "INCAND"},
};

bool esHorario(const std::string& t) { return !t.empty() && t != "Ninguno" && t != "(null)"; }

double d(float v) { return static_cast<double>(v); }

}  // namespace

CondicionOperacion::CondicionOperacion(const std::string& nombre)
    : PropiedadesEnTabla(nombre), nombreEspacio_(nombre), nombreSistema_(nombre),
      metodoInfiltracion_(conInfiltracion) {
    tipo = codigo;
}

const std::vector<std::string>& CondicionOperacion::tiposIluminacion() {
    static const std::vector<std::string> t = [] {
        std::vector<std::string> v;
        for (const auto& p : iluminaciones) v.push_back(p.texto);
        return v;
    }();
    return t;
}

const std::vector<std::string>& CondicionOperacion::metodosInfiltracion() {
    static const std::vector<std::string> t = {conInfiltracion, sinInfiltracion, segunOcupacion};
    return t;
}

const std::vector<std::string>& CondicionOperacion::tiposEspacio() {
    static const std::vector<std::string> t = {"Acondicionado", "No acondicionado", "No habitable"};
    return t;
}

const TablaPropiedades<CondicionOperacion>& CondicionOperacion::propiedades() {
    using C = CondicionOperacion;
    using T = TablaPropiedades<C>;
    using F = T::Fila;
    // Typed texts must be able to stand in a record; reals show two decimals unless told.
    static const T tabla(
        {
            F("Nombre", &C::nombre).conEstado(&C::estadoNombre_).soloLectura(),
            F("Nombre espacio", &C::nombreEspacio_),
            F("Nombre sistema", &C::nombreSistema_),
            F("NombreV", &C::nombreV_).soloLectura(),
            T::texto("Horario Ocupaci\xF3n", &C::horarioOcupacion_, &C::estadoHorarioOcupacion_, "Ninguno"),
            T::texto("Descripci\xF3n Ocupaci\xF3n", &C::descripcionOcupacion_, &C::estadoDescripcionOcupacion_,
                     "Ninguno"),
            T::texto("Horario Iluminaci\xF3n", &C::horarioIluminacion_, &C::estadoHorarioIluminacion_, "Ninguno"),
            T::texto("Tipo Iluminaci\xF3n", &C::tipoIluminacion_, &C::estadoTipoIluminacion_,
                     "Fluorescente suspendida"),
            T::texto("Horario Equipo", &C::horarioEquipo_, &C::estadoHorarioEquipo_, "Ninguno"),
            T::texto("Descripci\xF3n Equipo", &C::descripcionEquipo_, &C::estadoDescripcionEquipo_, "Ninguno"),
            T::texto("Horario Infiltraci\xF3n", &C::horarioInfiltracion_, &C::estadoHorarioInfiltracion_, "Ninguno"),
            T::texto("M\xE9todo Infiltraci\xF3n", &C::metodoInfiltracion_, &C::estadoMetodoInfiltracion_, "Ninguno"),
            T::texto("Horario m\xE1ximo", &C::horarioMaximo_, &C::estadoHorarioMaximo_, "Ninguno"),
            T::texto("Horario m\xEDnimo", &C::horarioMinimo_, &C::estadoHorarioMinimo_, "Ninguno"),
            T::texto("Horario funcionamiento", &C::horarioFuncionamiento_, &C::estadoHorarioFuncionamiento_, "Ninguno"),
            T::texto("Tipo espacio", &C::tipoEspacio_, &C::estadoTipoEspacio_, "Acondicionado"),
            T::texto("Condici\xF3n CTE", &C::condicionCTE_, &C::estadoCondicionCTE_, "Baja carga interna"),
            T::texto("Carga punta", &C::cargaPunta_, &C::estadoCargaPunta_, "CONDITIONED"),
            T::real("Valor Ocupaci\xF3n", &C::valorOcupacion_, &C::estadoValorOcupacion_, 0, 10000, 0).conDecimales(0),
            T::real("Latente Ocupaci\xF3n", &C::latenteOcupacion_, &C::estadoLatenteOcupacion_, 0, 100, 45.42f),
            T::real("Convectivo Ocupaci\xF3n", &C::convectivoOcupacion_, &C::estadoConvectivoOcupacion_, 0, 100,
                    40.79f),
            T::real("Radiante Ocupaci\xF3n", &C::radianteOcupacion_, &C::estadoRadianteOcupacion_, 0, 100, 31),
            T::real("Potencia Ocupaci\xF3n", &C::potenciaOcupacion_, &C::estadoPotenciaOcupacion_, 0, 100, 31),
            T::real("Valor Iluminaci\xF3n", &C::valorIluminacion_, &C::estadoValorIluminacion_, 0, 100, 4.4f),
            T::real("Valor Equipo", &C::valorEquipo_, &C::estadoValorEquipo_, 0, 100, 4.4f),
            T::real("Potencia Equipo", &C::potenciaEquipo_, &C::estadoPotenciaEquipo_, 0, 100, 31),
            T::real("Latente Equipo", &C::latenteEquipo_, &C::estadoLatenteEquipo_, 0, 100, 10),
            T::real("Convectivo Equipo", &C::convectivoEquipo_, &C::estadoConvectivoEquipo_, 0, 100, 30),
            T::real("Radiante Equipo", &C::radianteEquipo_, &C::estadoRadianteEquipo_, 0, 100, 60),
            T::real("Peso Mobiliario", &C::pesoMobiliario_, &C::estadoPesoMobiliario_, 0, 500, 0),
            T::real("Renovaci\xF3n", &C::renovacion_, &C::estadoRenovacion_, 0, 100, 3),
            T::real("Caudal", &C::caudal_, &C::estadoCaudal_, 0, 100, 3),
            T::real("Fracci\xF3n solar", &C::fraccionSolar_, &C::estadoFraccionSolar_, 0, 100, 0),
            T::real("Temperatura verano", &C::temperaturaVerano_, &C::estadoTemperaturaVerano_, 0, 100, 10),
            T::real("Temperatura invierno", &C::temperaturaInvierno_, &C::estadoTemperaturaInvierno_, 0, 100, 30),
            T::real("Calefaci\xF3n", &C::calefaccion_, &C::estadoCalefaccion_, 0, 50000, 1),
            T::real("Refrigeraci\xF3n", &C::refrigeracion_, &C::estadoRefrigeracion_, 0, 50000, 1),
            F("Horas Iluminaci\xF3n", &C::horasIluminacion_).soloLectura().sinTexto(),
            F("Mobiliario", &C::mobiliario_).soloLectura().sinTexto(),
            F("Nivel", &C::nivel_).conRango(1, 3, 1).sinTexto(),
        },
        {FormatoUso::fijo, comprobarNombreDeRegistro, nullptr});
    return tabla;
}

bool CondicionOperacion::dameRango(const std::string& propiedad, float& minimo, float& maximo) {
    return propiedades().dameRango(propiedad, minimo, maximo);
}

namespace {

// The window's ranges of the values given in one of two units: the first unit's, then the second's.
struct RangoVentana {
    const char* propiedad;
    float minimo[2], maximo[2], defecto[2];
};
const RangoVentana rangosVentana[] = {
    {"Valor Ocupaci\xF3n", {0, 0}, {1000, 1000}, {1, 5}},
    {"Valor Iluminaci\xF3n", {0, 0}, {10, 1000}, {0.05f, 4.4f}},
    {"Valor Equipo", {0, 0}, {10, 1000}, {0.05f, 4.4f}},
};

}  // namespace

bool CondicionOperacion::dameRangoVentana(const std::string& propiedad, bool primero, float& minimo, float& maximo,
                                          float& defecto) {
    for (const RangoVentana& r : rangosVentana) {
        if (propiedad != r.propiedad) continue;
        const int i = primero ? 0 : 1;
        minimo = r.minimo[i];
        maximo = r.maximo[i];
        defecto = r.defecto[i];
        return true;
    }
    return false;
}

void CondicionOperacion::ponTextoVentana(const std::string& propiedad, bool primero, const std::string& texto) {
    float minimo = 0, maximo = 0, defecto = 0;
    if (!dameRangoVentana(propiedad, primero, minimo, maximo, defecto)) {
        ponTexto(propiedad, texto);
        return;
    }
    // Through the setter, 300 W/m2 would be cut to its default by the setter's 0-100 range.
    if (propiedad == "Valor Ocupaci\xF3n")
        ponRealComprobado(valorOcupacion_, estadoValorOcupacion_, texto, minimo, maximo, defecto);
    else if (propiedad == "Valor Iluminaci\xF3n")
        ponRealComprobado(valorIluminacion_, estadoValorIluminacion_, texto, minimo, maximo, defecto);
    else
        ponRealComprobado(valorEquipo_, estadoValorEquipo_, texto, minimo, maximo, defecto);
}

void CondicionOperacion::dameBooleano(const std::string& propiedad, unsigned char& valor) {
    if (propiedad == "Persona")
        valor = persona_;
    else if (propiedad == "KW ilu")
        valor = kwIluminacion_;
    else if (propiedad == "KW equ")
        valor = kwEquipo_;
}

void CondicionOperacion::ponTexto(const std::string& propiedad, const std::string& valor) {
    if (propiedad == "Nombre") ponNombre(valor);
    else propiedades().ponTexto(*this, propiedad, valor);
}

void CondicionOperacion::ponReal(const std::string& propiedad, float valor) {
    if (propiedad == "\xC1rea") area_ = valor;
}

void CondicionOperacion::ponBooleano(const std::string& propiedad, unsigned char valor) {
    if (propiedad == "Persona")
        persona_ = valor != 0;
    else if (propiedad == "KW ilu")
        kwIluminacion_ = valor != 0;
    else if (propiedad == "KW equ")
        kwEquipo_ = valor != 0;
}

void CondicionOperacion::ponEntero(const std::string& propiedad, int valor) {
    if (propiedad == "Nivel" && valor >= 1 && valor <= 3) nivel_ = valor;
}

void CondicionOperacion::sumarPotencia(const std::string& bloque) {
    if (bloque == "Ocupaci\xF3n")
        potenciaOcupacion_ = latenteOcupacion_ + radianteOcupacion_ + convectivoOcupacion_;
    else if (bloque == "Equipo")
        potenciaEquipo_ = latenteEquipo_ + radianteEquipo_ + convectivoEquipo_;
}

void CondicionOperacion::comprobar() {
    struct Hallazgo {
        const std::string* valor;
        const char* texto;
        bool nulo;   // "(null)" also counts as missing
    };
    const Hallazgo hallazgos[] = {
        {&horarioOcupacion_, " no tiene definido el horario de ocupaci\xF3n.", false},
        {&horarioIluminacion_, " no tiene definido el horario de iluminaci\xF3n.", false},
        {&horarioEquipo_, " no tiene definido el horario de equipo.", false},
        {&horarioInfiltracion_, " no tiene definido el horario de ventilaci\xF3n/infiltraci\xF3n.", false},
        {&cargaPunta_, " no tiene definido el tipo de carga punta.", false},
        {&horarioMinimo_, " no tiene definido el horario m\xEDnimo.", true},
        {&horarioMaximo_, " no tiene definido el horario m\xE1ximo.", true},
        {&horarioFuncionamiento_, " no tiene definido el horario de funcionamiento.", true},
    };
    for (const Hallazgo& h : hallazgos) {
        const std::string& v = *h.valor;
        if (v.empty() || v == "Ninguno" || (h.nulo && v == "(null)")) {
            FicheroLog* log = dameFicheroLog();
            log->ponEstado(codigo, "mal");
            log->anadirErrorLog(codigo, nombre + h.texto);
        }
    }
}

void CondicionOperacion::leerCondicionesEspacio(LeerBDL* lector) {
    if (!lector) return;
    estadoNombre_ = clBlue;
    std::string visible;
    Estado estadoVisible = clGreen;
    leerTexto(lector, "NAME", visible, estadoVisible);
    if (estadoVisible == clBlue) {
        nombreV_ = visible;
        nombreCompleto = visible;
    }
    const float repartoOcupacion = leerOcupacion(lector);
    leerIluminacion(lector);
    leerEquipo(lector, repartoOcupacion);
    leerReal(lector, "FURN-FRACTION", mobiliario_, estadoSinUso_);
    leerReal(lector, "FURN-WEIGHT", pesoMobiliario_, estadoPesoMobiliario_);
    leerReal(lector, "FRACCION-SOLAR-SUELO", fraccionSolar_, estadoFraccionSolar_);
    leerInfiltracion(lector);
    leerTexto(lector, "PEAK-LOAD-TYPE", cargaPunta_, estadoCargaPunta_);
    leerReal(lector, "PEAK-LOAD-TEMP-S", temperaturaVerano_, estadoTemperaturaVerano_);
    leerReal(lector, "PEAK-LOAD-TEMP-W", temperaturaInvierno_, estadoTemperaturaInvierno_);
    leerReal(lector, "HEATING-PONDERATION", calefaccion_, estadoCalefaccion_);
    leerReal(lector, "COOLING-PONDERATION", refrigeracion_, estadoRefrigeracion_);
    leerEntero(lector, "MET-LEVEL", nivel_, estadoSinUso_);
    leerHorariosSistema(lector);
}

// A gain given by its total (first keyword) or per floor area (second); the flag says
// which one the record gave.
void CondicionOperacion::leerTotalOPorArea(LeerBDL* lector, const char* total, const char* porArea, float& valor,
                                           Estado& estado, bool& esTotal) {
    float v = valor;
    if (lector->leerReal(total, v) == 0) {
        valor = v;
        estado = clBlue;
    } else {
        esTotal = false;
        leerReal(lector, porArea, valor, estado);
    }
}

// Answers the convective share of the sensible gain read, which the equipment takes when
// its record gives none.
float CondicionOperacion::leerOcupacion(LeerBDL* lector) {
    leerTexto(lector, "PEOPLE-SCHEDULE", horarioOcupacion_, estadoHorarioOcupacion_);
    leerReal(lector, "PEOPLE-HG-LAT", latenteOcupacion_, estadoLatenteOcupacion_);
    leerTexto(lector, "PEOPLE-DESCRIPTION", descripcionOcupacion_, estadoDescripcionOcupacion_);
    float sensible = 90;
    float reparto = 0.3f;
    leerReal(lector, "PEOPLE-HG-SENS", sensible, estadoRadianteOcupacion_);
    leerReal(lector, "PEOPLE-SPLIT-CR", reparto, estadoConvectivoOcupacion_);
    convectivoOcupacion_ = reparto * sensible;
    radianteOcupacion_ = sensible - reparto * sensible;
    leerTotalOPorArea(lector, "NUMBER-OF-PEOPLE", "AREA/PERSON", valorOcupacion_, estadoValorOcupacion_, persona_);
    return reparto;
}

void CondicionOperacion::leerIluminacion(LeerBDL* lector) {
    leerTexto(lector, "LIGHTING-SCHEDULE", horarioIluminacion_, estadoHorarioIluminacion_);
    leerReal(lector, "LIGHTING-HOURS-ON", horasIluminacion_, estadoSinUso_);
    std::string tipoLuz;
    Estado estadoLuz = clGreen;
    leerTexto(lector, "LIGHTING-TYPE", tipoLuz, estadoLuz);
    if (estadoLuz == clBlue) {
        tipoIluminacion_ = tipoLuz;
        for (const auto& p : iluminaciones)
            if (tipoLuz == p.motor) tipoIluminacion_ = p.texto;
        estadoTipoIluminacion_ = clBlue;
    }
    leerTotalOPorArea(lector, "LIGHTING-KW", "LIGHTING-W/AREA", valorIluminacion_, estadoValorIluminacion_,
                      kwIluminacion_);
    leerReal(lector, "LIGHTING-SPLIT-CR", convectivaIluminacion_, estadoSinUso_);
}

void CondicionOperacion::leerEquipo(LeerBDL* lector, float reparto) {
    leerTexto(lector, "EQUIP-SCHEDULE", horarioEquipo_, estadoHorarioEquipo_);
    leerTexto(lector, "EQUIPMENT-DESCRIPTION", descripcionEquipo_, estadoDescripcionEquipo_);
    leerReal(lector, "EQUIP-LATENT", latenteEquipo_, estadoLatenteEquipo_);
    float sensible = 100 - latenteEquipo_;
    leerReal(lector, "EQUIP-SENSIBLE", sensible, estadoRadianteEquipo_);
    leerReal(lector, "EQUIPMENT-SPLIT-CR", reparto, estadoConvectivoEquipo_);
    radianteEquipo_ = (1 - reparto) * sensible;
    convectivoEquipo_ = reparto * sensible;
    leerTotalOPorArea(lector, "EQUIPMENT-KW", "EQUIPMENT-W/AREA", valorEquipo_, estadoValorEquipo_, kwEquipo_);
}

void CondicionOperacion::leerInfiltracion(LeerBDL* lector) {
    leerTexto(lector, "INF-SCHEDULE", horarioInfiltracion_, estadoHorarioInfiltracion_);
    Estado estadoFlujo = clGreen;
    leerReal(lector, "INF-FLOW/AREA", caudal_, estadoFlujo);
    if (estadoFlujo == clBlue) estadoCaudal_ = clBlue;
    porCaudal_ = estadoFlujo == clBlue;
    leerReal(lector, "AIR-CHANGES/HR", renovacion_, estadoRenovacion_);
    std::string metodo;
    leerTexto(lector, "INF-METHOD", metodo, estadoMetodoInfiltracion_);
    if (metodo == "CRACK")
        metodoInfiltracion_ = conInfiltracion;
    else if (metodo == "AIR-CHANGE")
        metodoInfiltracion_ = sinInfiltracion;
    else
        metodoInfiltracion_ = segunOcupacion;
}

// The set-point and operating schedules, in the space's record and in the system's.
void CondicionOperacion::leerHorariosSistema(LeerBDL* lector) {
    leerTexto(lector, "HEAT-TEMP-SCH", horarioMinimo_, estadoHorarioMinimo_);
    leerTexto(lector, "COOL-TEMP-SCH", horarioMaximo_, estadoHorarioMaximo_);
    leerTexto(lector, "HEATING-SCHEDULE", horarioFuncionamiento_, estadoHorarioFuncionamiento_);
}

void CondicionOperacion::leerCondicionesSistema(LeerBDL* lector) {
    if (!lector) return;
    estadoNombre_ = clBlue;
    leerHorariosSistema(lector);
    std::string t;
    leerTexto(lector, "TYPE", t, estadoTipoEspacio_);
    if (t == "CONDITIONED")
        tipoEspacio_ = "Acondicionado";
    else if (t == "UNCONDITIONED")
        tipoEspacio_ = "No acondicionado";
    else if (t == "UNHABITED")
        tipoEspacio_ = "No habitable";
    else
        tipoEspacio_ = "Ninguno";
}

void CondicionOperacion::escribirProyecto(FILE* f, unsigned char opcion) {
    comprobar();
    escribirRegistros(f, opcion);
}

void CondicionOperacion::escribirRegistros(FILE* f, unsigned char opcion) const {
    escribirCondicionesEspacio(f);
    escribirCondicionesSistema(f, opcion);
}

// The SPACE-CONDITIONS record.
void CondicionOperacion::escribirCondicionesEspacio(FILE* f) const {
    std::fprintf(f, "\"%s\" = SPACE-CONDITIONS\n", nombreEspacio_.c_str());
    std::fprintf(f, "    NAME               = \"%s\"\n", nombreV_.c_str());
    std::fprintf(f, "    TEMPERATURE        = 22.5\n");
    escribirOcupacion(f);
    escribirIluminacion(f);
    escribirEquipo(f);
    std::fprintf(f, "    FURN-FRACTION         = %14.7g\n", d(mobiliario_));
    std::fprintf(f, "    FURN-WEIGHT           = %14.7g\n", d(pesoMobiliario_));
    std::fprintf(f, "    FRACCION-SOLAR-SUELO  = %14.7g\n", d(fraccionSolar_));
    escribirInfiltracion(f);
    std::fprintf(f, "    PEAK-LOAD-TYPE        = %s\n", cargaPunta_.c_str());
    if (cargaPunta_ == "CONDITIONED-TI") {
        std::fprintf(f, "    PEAK-LOAD-TEMP-S     = %14.7g\n", d(temperaturaVerano_));
        std::fprintf(f, "    PEAK-LOAD-TEMP-W     = %14.7g\n", d(temperaturaInvierno_));
    }
    std::fprintf(f, "    MET-LEVEL           = %d\n", nivel_);
    std::fprintf(f, "      ..\n");
}

// The people's lines, and the lighting schedule that the record keeps among them.
void CondicionOperacion::escribirOcupacion(FILE* f) const {
    if (!horarioOcupacion_.empty())
        std::fprintf(f, "    PEOPLE-SCHEDULE    = \"%s\"\n", horarioOcupacion_.c_str());
    std::fprintf(f, "    PEOPLE-HG-LAT      = %14.7g\n", d(latenteOcupacion_));
    const float sensibleOcupacion = convectivoOcupacion_ + radianteOcupacion_;
    std::fprintf(f, "    PEOPLE-HG-SENS     = %14.7g\n", d(sensibleOcupacion));
    if (sensibleOcupacion != 0)
        std::fprintf(f, "    PEOPLE-SPLIT-CR    = %14.7g\n", d(convectivoOcupacion_ / sensibleOcupacion));
    else
        std::fprintf(f, "    PEOPLE-SPLIT-CR    = 0\n");
    if (!descripcionOcupacion_.empty() && estadoDescripcionOcupacion_ != clGreen)
        std::fprintf(f, "    PEOPLE-DESCRIPTION = \"%s\"\n", descripcionOcupacion_.c_str());
    if (!horarioIluminacion_.empty())
        std::fprintf(f, "    LIGHTING-SCHEDULE  = \"%s\"\n", horarioIluminacion_.c_str());
    if (persona_)
        std::fprintf(f, "    NUMBER-OF-PEOPLE   = %14.7g\n", d(valorOcupacion_));
    else
        std::fprintf(f, "    AREA/PERSON        = %14.7g\n", d(valorOcupacion_));
}

void CondicionOperacion::escribirIluminacion(FILE* f) const {
    const char* motor = "INCAND";
    for (const auto& p : iluminaciones)
        if (tipoIluminacion_ == p.texto) motor = p.motor;
    std::fprintf(f, "    LIGHTING-TYPE      = %s\n", motor);
    if (kwIluminacion_)
        std::fprintf(f, "    LIGHTING-KW        = %14.7g\n", d(valorIluminacion_));
    else
        std::fprintf(f, "    LIGHTING-W/AREA    = %14.7g\n", d(valorIluminacion_));
    std::fprintf(f, "    LIGHTING-SPLIT-CR =  %14.7g\n", d(convectivaIluminacion_));
}

void CondicionOperacion::escribirEquipo(FILE* f) const {
    if (!horarioEquipo_.empty())
        std::fprintf(f, "    EQUIP-SCHEDULE        = \"%s\"\n", horarioEquipo_.c_str());
    const float sensibleEquipo = convectivoEquipo_ + radianteEquipo_;
    std::fprintf(f, "    EQUIP-SENSIBLE        = %14.7g\n", d(sensibleEquipo));
    std::fprintf(f, "    EQUIP-LATENT          = %14.7g\n", d(latenteEquipo_));
    if (sensibleEquipo != 0)
        std::fprintf(f, "    EQUIPMENT-SPLIT-CR    = %14.7g\n", d(convectivoEquipo_ / sensibleEquipo));
    if (!descripcionEquipo_.empty() && estadoDescripcionEquipo_ != clGreen)
        std::fprintf(f, "    EQUIPMENT-DESCRIPTION = \"%s\"\n", descripcionEquipo_.c_str());
    if (kwEquipo_)
        std::fprintf(f, "    EQUIPMENT-KW          = %14.7g\n", d(valorEquipo_));
    else
        std::fprintf(f, "    EQUIPMENT-W/AREA      = %14.7g\n", d(valorEquipo_));
}

void CondicionOperacion::escribirInfiltracion(FILE* f) const {
    if (!horarioInfiltracion_.empty())
        std::fprintf(f, "    INF-SCHEDULE          = \"%s\"\n", horarioInfiltracion_.c_str());
    if (porCaudal_)
        std::fprintf(f, "    INF-FLOW/AREA         = %14.7g\n", d(caudal_));
    else
        std::fprintf(f, "    AIR-CHANGES/HR        = %14.7g\n", d(renovacion_));
    const char* metodo = metodoInfiltracion_ == conInfiltracion   ? "CRACK"
                         : metodoInfiltracion_ == sinInfiltracion ? "AIR-CHANGE"
                                                                  : "CRACK-AIR-CHANGE";
    std::fprintf(f, "    INF-METHOD            = %s\n", metodo);
}

// The SYSTEM-CONDITIONS record; with `opcion` the peak-load weightings too.
void CondicionOperacion::escribirCondicionesSistema(FILE* f, unsigned char opcion) const {
    std::fprintf(f, "\"%s\" = SYSTEM-CONDITIONS\n", nombreSistema_.c_str());
    std::fprintf(f, "    NAME               = \"%s\"\n", nombreV_.c_str());
    std::fprintf(f, "    ZONAL-ZONE-METHOD  = FULLY-MIXED\n");
    if (esHorario(horarioMinimo_))
        std::fprintf(f, "    HEAT-TEMP-SCH      = \"%s\"\n", horarioMinimo_.c_str());
    if (esHorario(horarioMaximo_))
        std::fprintf(f, "    COOL-TEMP-SCH      = \"%s\"\n", horarioMaximo_.c_str());
    if (tipoEspacio_ == "Acondicionado")
        std::fprintf(f, "    TYPE               = CONDITIONED\n"
                        "    MAX-HEAT-RATE      = -1e20\n"
                        "    MAX-COOL-RATE      = 1e20\n");
    else if (tipoEspacio_ == "No acondicionado")
        std::fprintf(f, "    TYPE               = UNCONDITIONED\n"
                        "    MAX-HEAT-RATE      = 0\n"
                        "    MAX-COOL-RATE      = 0\n");
    else
        std::fprintf(f, "    TYPE               = UNHABITED\n"
                        "    MAX-HEAT-RATE      = 0\n"
                        "    MAX-COOL-RATE      = 0\n");
    const bool funcionamiento = esHorario(horarioFuncionamiento_);
    if (funcionamiento) {
        std::fprintf(f, "    HEATING-SCHEDULE   = \"%s\"\n", horarioFuncionamiento_.c_str());
        std::fprintf(f, "    COOLING-SCHEDULE   = \"%s\"\n", horarioFuncionamiento_.c_str());
    }
    std::fprintf(f, "    FLOW/AREA          = 0\n");
    if (funcionamiento)
        std::fprintf(f, "    FAN-SCHEDULE       = \"%s\"\n", horarioFuncionamiento_.c_str());
    std::fprintf(f, "    SEASON-SCH         = \"SSHA\"\n");
    std::fprintf(f, "    OUTSIDE-AIR-FLOW   = 0\n"
                    "    RECOV-TEMP         = 0\n"
                    "    RECOV-KW           = 0\n"
                    "    RECOV-EFF          = 0\n"
                    "    THROTTLING-RANGE   = 0\n"
                    "    OA-CONTROL         = TEMP\n");
    if (opcion) {
        std::fprintf(f, "    HEATING-PONDERATION = %14.7g\n", d(calefaccion_));
        std::fprintf(f, "    COOLING-PONDERATION = %14.7g\n", d(refrigeracion_));
    }
    std::fprintf(f, "            ..\n");
}

void CondicionOperacion::copiar(ObjetoBase* origen) {
    auto* o = dynamic_cast<CondicionOperacion*>(origen);
    if (!o || o == this) return;
    cambiarNombre(o->dameNombre());
    nombreV_ = o->nombreV_;
    nombreCompleto = o->nombreV_;
    horarioOcupacion_ = o->horarioOcupacion_;
    descripcionOcupacion_ = o->descripcionOcupacion_;
    valorOcupacion_ = o->valorOcupacion_;
    latenteOcupacion_ = o->latenteOcupacion_;
    convectivoOcupacion_ = o->convectivoOcupacion_;
    radianteOcupacion_ = o->radianteOcupacion_;
    potenciaOcupacion_ = o->potenciaOcupacion_;
    persona_ = o->persona_;
    horarioIluminacion_ = o->horarioIluminacion_;
    tipoIluminacion_ = o->tipoIluminacion_;
    valorIluminacion_ = o->valorIluminacion_;
    kwIluminacion_ = o->kwIluminacion_;
    horarioEquipo_ = o->horarioEquipo_;
    descripcionEquipo_ = o->descripcionEquipo_;
    valorEquipo_ = o->valorEquipo_;
    potenciaEquipo_ = o->potenciaEquipo_;
    latenteEquipo_ = o->latenteEquipo_;
    convectivoEquipo_ = o->convectivoEquipo_;
    radianteEquipo_ = o->radianteEquipo_;
    kwEquipo_ = o->kwEquipo_;
    mobiliario_ = o->mobiliario_;
    pesoMobiliario_ = o->pesoMobiliario_;
    horarioInfiltracion_ = o->horarioInfiltracion_;
    renovacion_ = o->renovacion_;
    caudal_ = o->caudal_;
    // Without the flag a condition by air changes became a flow of 0: no infiltration in
    // the demand edition's runs, which take the project's copies.
    porCaudal_ = o->porCaudal_;
    convectivaIluminacion_ = o->convectivaIluminacion_;
    metodoInfiltracion_ = o->metodoInfiltracion_;
    fraccionSolar_ = o->fraccionSolar_;
    horarioMaximo_ = o->horarioMaximo_;
    horarioMinimo_ = o->horarioMinimo_;
    horarioFuncionamiento_ = o->horarioFuncionamiento_;
    tipoEspacio_ = o->tipoEspacio_;
    condicionCTE_ = o->condicionCTE_;
    cargaPunta_ = o->cargaPunta_;
    temperaturaVerano_ = o->temperaturaVerano_;
    temperaturaInvierno_ = o->temperaturaInvierno_;
    calefaccion_ = o->calefaccion_;
    refrigeracion_ = o->refrigeracion_;
    nivel_ = o->nivel_;
}

void CondicionOperacion::escribirInforme(InformeUso& informe) const {
    const auto fila = [&](const char* etiqueta, const std::string& valor, double sangria) {
        informe.escribirTextoSangradoTamano(etiqueta, valor, sangria, 12);
    };
    const auto real = [](float v) { return FormatoUso::fijo(v, 2); };
    fila("Nombre: ", nombre, 2);
    informe.ponAltoLinea(0.6 * InformeUso::puntosPorCm);
    fila("Ocupaci\xF3n:    ", "", 2);
    fila("Horario:   ", horarioOcupacion_, 4);
    fila("Desglose:  ", descripcionOcupacion_, 4);
    fila("Potencia:   ", real(potenciaOcupacion_), 4);
    fila("Latente:    ", real(latenteOcupacion_), 4);
    fila("Convectivo: ", real(convectivoOcupacion_), 4);
    fila("Radiante:   ", real(radianteOcupacion_), 4);
    fila("Iluminaci\xF3n:    ", "", 2);
    fila("Tipo de Luminaria:   ", tipoIluminacion_, 4);
    fila("Horario:   ", horarioIluminacion_, 4);
    fila("Potencia:  ", real(valorIluminacion_), 4);
    fila("Equipos:    ", "", 2);
    fila("Horario:   ", horarioEquipo_, 4);
    fila("Desglose:  ", descripcionEquipo_, 4);
    if (kwEquipo_)
        fila("Potencia:    ", real(potenciaEquipo_), 4);
    else
        fila("Potencia / m\xB2:    ", real(valorEquipo_), 4);
    fila("Latente:    ", real(latenteEquipo_), 4);
    fila("Convectivo: ", real(convectivoEquipo_), 4);
    fila("Radiante:   ", real(radianteEquipo_), 4);
    fila("Peso del Mobiliario: ", real(pesoMobiliario_), 2);
    fila("Infiltraci\xF3n:", "", 2);
    fila("Horario: ", horarioInfiltracion_, 4);
    if (porCaudal_)
        fila("Caudal: ", FormatoUso::real(caudal_), 4);
    else
        fila("Renovaciones / hora: ", FormatoUso::real(renovacion_), 4);
    fila("M\xE9todo: ", metodoInfiltracion_, 4);
    fila("Equipo Acondicionador:", "", 2);
    fila("Temperatura de Consigna M\xE1xima: ", horarioMaximo_, 4);
    fila("Temperatura de Consigna M\xEDnima: ", horarioMinimo_, 4);
    fila("Horario de Funcionamiento: ", horarioFuncionamiento_, 4);
    fila("Tipo de Espacio: ", tipoEspacio_, 4);
}
