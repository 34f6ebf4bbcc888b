#include "Defectos.h"

#include <cstdio>

#include "common/LeerBDL.h"
#include "platform/ContextoProceso.h"
#include "platform/PuertoUI.h"

namespace {

struct DefectosDelProceso {
    std::unique_ptr<Defectos> defectos;
};

std::unique_ptr<Defectos>& instancia() { return ContextoProceso::actual().dame<DefectosDelProceso>().defectos; }

// Record lines: three blanks, the key padded to `ancho`, "=", `blancos` blanks, the value.
void linea(FILE* f, const char* clave, int ancho, int blancos, const std::string& valor) {
    std::fprintf(f, "   %-*s=%*s%s\n", ancho, clave, blancos, "", valor.c_str());
}

std::string real(float v) {
    char t[64];
    std::snprintf(t, sizeof t, "%14.7g", static_cast<double>(v));
    return t;
}

std::string entero(int v) { return std::to_string(v); }
std::string comillas(const std::string& v) { return "\"" + v + "\""; }

struct CampoReal { const char* clave; float Defectos::*campo; int ancho; };
struct CampoTexto { const char* clave; std::string Defectos::*campo; int ancho; };
struct CampoEntero { const char* clave; int Defectos::*campo; int ancho; int blancos; };
struct CampoBandera { const char* clave; unsigned char Defectos::*campo; };

const CampoTexto kConstrucciones[] = {
    {"PEConstruccionV", &Defectos::PEConstruccionV, 16},
    {"PEConstruccionH", &Defectos::PEConstruccionH, 16},
    {"CUConstruccion", &Defectos::CUConstruccion, 16},
    {"TEConstruccion", &Defectos::TEConstruccion, 16},
    {"MedianerasConstruccion", &Defectos::MedianerasConstruccion, 24},
    {"ParticionesInterioresConstruccion", &Defectos::ParticionesInterioresConstruccion, 35},
    {"ForjadosExteriores", &Defectos::ForjadosExteriores, 20},
    {"ForjadosTerreno", &Defectos::ForjadosTerreno, 16},
};

const CampoReal kVentana[] = {
    {"VX", &Defectos::VX, 16}, {"VY", &Defectos::VY, 16}, {"VAnchura", &Defectos::VAnchura, 16},
    {"VAltura", &Defectos::VAltura, 16}, {"VRetranqueo", &Defectos::VRetranqueo, 16},
    {"VlongLD", &Defectos::VlongLD, 16}, {"VlongLA", &Defectos::VlongLA, 16},
    {"VlongLB", &Defectos::VlongLB, 16}, {"VlongLH", &Defectos::VlongLH, 16},
    {"VlongOD", &Defectos::VlongOD, 16}, {"VlongOA", &Defectos::VlongOA, 16},
    {"VlongOB", &Defectos::VlongOB, 16}, {"VlongOW", &Defectos::VlongOW, 16},
    {"VlongRD", &Defectos::VlongRD, 16}, {"VlongRA", &Defectos::VlongRA, 16},
    {"VlongRB", &Defectos::VlongRB, 16}, {"VlongRH", &Defectos::VlongRH, 16},
    {"Vangulo", &Defectos::Vangulo, 16},
};

const CampoReal kLamas[] = {
    {"LAMAS-WIDTH", &Defectos::LAMAS_WIDTH, 20}, {"LAMAS-DISTANCE", &Defectos::LAMAS_DISTANCE, 20},
    {"LAMAS-ANGLE", &Defectos::LAMAS_ANGLE, 20},
    {"LAMAS-TRANSMISIVITY", &Defectos::LAMAS_TRANSMISIVITY, 20},
    {"LAMAS-REFLECTIVITY", &Defectos::LAMAS_REFLECTIVITY, 20},
    {"ETAncho", &Defectos::ETAncho, 16}, {"ETAlto", &Defectos::ETAlto, 16},
};

const CampoReal kGenerales[] = {
    {"GAlturaEspacios", &Defectos::GAlturaEspacios, 16}, {"Radio", &Defectos::Radio, 16},
    {"RadioSeleccion", &Defectos::RadioSeleccion, 16}, {"UCubierta", &Defectos::UCubierta, 16},
    {"UCExterior", &Defectos::UCExterior, 16}, {"UCTerreno", &Defectos::UCTerreno, 16},
    {"UForjado", &Defectos::UForjado, 16}, {"UMedianera", &Defectos::UMedianera, 16},
};

const CampoEntero kPesos[] = {
    {"PesoCubierta", &Defectos::PesoCubierta, 16, 11},
    {"PesoCExterior", &Defectos::PesoCExterior, 16, 11},
    {"PesoCTerreno", &Defectos::PesoCTerreno, 16, 11},
    {"PesoForjado", &Defectos::PesoForjado, 16, 11},
    {"PesoMedianera", &Defectos::PesoMedianera, 16, 11},
    {"PosicionCubierta", &Defectos::PosicionCubierta, 18, 11},
    {"PosicionCExterior", &Defectos::PosicionCExterior, 18, 11},
    {"PosicionCTerreno", &Defectos::PosicionCTerreno, 18, 11},
    {"PosicionForjado", &Defectos::PosicionForjado, 18, 11},
    {"PosicionMedianera", &Defectos::PosicionMedianera, 18, 11},
};

// Cost and performance keys: searched without a trailing blank.
const CampoReal kCostes[] = {
    {"COPCal", &Defectos::COPCal, 18}, {"COPRef", &Defectos::COPRef, 18},
    {"CosteEnerCal", &Defectos::CosteEnerCal, 18}, {"CosteEnerRef", &Defectos::CosteEnerRef, 18},
    {"CosteInstalCal", &Defectos::CosteInstalCal, 18}, {"CosteInstalRef", &Defectos::CosteInstalRef, 18},
    {"FSimultCal", &Defectos::FSimultCal, 18}, {"FSimultRef", &Defectos::FSimultRef, 18},
};

const CampoBandera kInforme[] = {
    {"cbDatosGeneralesD", &Defectos::cbDatosGeneralesD}, {"cbCarConst", &Defectos::cbCarConst},
    {"cbInformeDemanda", &Defectos::cbInformeDemanda}, {"cbResEdiD", &Defectos::cbResEdiD},
    {"cbResPorEspD", &Defectos::cbResPorEspD}, {"cbResEsp", &Defectos::cbResEsp},
    {"cbDesgloseConcept", &Defectos::cbDesgloseConcept}, {"cbDesgloseCompo", &Defectos::cbDesgloseCompo},
    {"cbInformePunta", &Defectos::cbInformePunta}, {"cbTPCal", &Defectos::cbTPCal},
    {"cbTPRef", &Defectos::cbTPRef}, {"cbEvoCalLoc", &Defectos::cbEvoCalLoc},
    {"cbEvoRefLoc", &Defectos::cbEvoRefLoc}, {"cbEvoCalBat", &Defectos::cbEvoCalBat},
    {"cbEvoRefBat", &Defectos::cbEvoRefBat}, {"cbTPCalC", &Defectos::cbTPCalC},
    {"cbTPRefC", &Defectos::cbTPRefC}, {"cbEvoCalLocC", &Defectos::cbEvoCalLocC},
    {"cbEvoRefLocC", &Defectos::cbEvoRefLocC}, {"cbEvoCalBatC", &Defectos::cbEvoCalBatC},
    {"cbEvoRefBatC", &Defectos::cbEvoRefBatC}, {"cbGraficosAd", &Defectos::cbGraficosAd},
};

void rechazar(const std::string& valor) {
    damePuertoUI().mostrar("El texto \"" + valor
                               + "\" no es v\xE1lido: no puede llevar comillas, asteriscos, saltos de "
                                 "l\xEDnea ni caracteres de control.\n",
                           "Error", PuertoUI::Icono::error);
}

}  // namespace

bool Defectos::esTextoDeRegistro(const std::string& texto) {
    for (unsigned char c : texto)
        if (c == '"' || c == '*' || c < 0x20 || c == 0x7F)
            return false;
    return true;
}

Defectos* Defectos::dameInstancia() {
    std::unique_ptr<Defectos>& d = instancia();
    if (!d) d = std::make_unique<Defectos>();
    return d.get();
}

void Defectos::liberarInstancia() { instancia().reset(); }

Defectos::Defectos() : Contenedor("Defectos") {
    ponerValoresDefecto();
}

void Defectos::ponerValoresDefecto() {
    PEInclinacion = 90;
    for (const auto& c : kConstrucciones)
        this->*c.campo = "Ninguno";
    UCubierta = UCExterior = UCTerreno = UForjado = UMedianera = 1.0f;
    for (const auto& c : kPesos)
        this->*c.campo = 0;
    VX = 0;
    VY = VAnchura = VAltura = 1.0f;
    VRetranqueo = 0;
    VTipo = "Ninguno";
    VlongLD = VlongLA = VlongLB = VlongLH = 0;
    VlongOD = VlongOA = VlongOB = VlongOW = 0;
    VlongRD = VlongRA = VlongRB = VlongRH = 0;
    Vangulo = 0;
    POSITION_LAMAS = "Ninguno";
    LAMAS_WIDTH = LAMAS_DISTANCE = LAMAS_ANGLE = LAMAS_TRANSMISIVITY = LAMAS_REFLECTIVITY = 0;
    ETAncho = ETAlto = 60;
    REPREEJE = 1;
    azimutEdificio = 0;
    GAlturaEspacios = 3.0f;
    esferasNivelEspacio = esferasNivelCoronacion = 1;
    Triangular = 1;
    Radio = 0.2f;
    RadioSeleccion = 0.5f;
    nombresAutomaticos = 1;
    Moneda = "\x80";
    COPCal = COPRef = 0.3f;
    CosteEnerCal = CosteEnerRef = 1.0f;
    CosteInstalCal = CosteInstalRef = 30;
    FSimultCal = FSimultRef = 80;
    NPERF = 0;
    CostePerfiles.clear();
    TamCuad = 1.0f;
    estadoTamCuad = clGreen;
    Marcar3D = 1;
    cbDatosGeneralesD = cbCarConst = cbInformeDemanda = cbResEdiD = 1;
    cbResPorEspD = cbResEsp = cbDesgloseConcept = cbDesgloseCompo = 0;
    cbInformePunta = cbTPCal = cbTPRef = 1;
    cbEvoCalLoc = cbEvoRefLoc = cbEvoCalBat = cbEvoRefBat = 0;
    cbTPCalC = cbTPRefC = cbEvoCalLocC = cbEvoRefLocC = cbEvoCalBatC = cbEvoRefBatC = 0;
    cbGraficosAd = 0;
    calDemanda = calPunta = 1;
}

void Defectos::dameTexto(const std::string& p, std::string& valor) {
    if (p == "Nombre") {
        valor = nombre;
        return;
    }
    for (const auto& c : kConstrucciones)
        if (p == c.clave) {
            valor = this->*c.campo;
            return;
        }
    if (p == "VTipo")
        valor = VTipo;
}

void Defectos::dameReal(const std::string& p, float& valor) {
    if (p == "PEInclinacion") { valor = PEInclinacion; return; }
    for (const auto& c : kVentana)
        if (p == c.clave) { valor = this->*c.campo; return; }
    if (p == "ETAncho") valor = ETAncho;
    else if (p == "ETAlto") valor = ETAlto;
    else if (p == "GAlturaEspacios") valor = GAlturaEspacios;
}

void Defectos::ponTexto(const std::string& p, const std::string& valor) {
    std::string* campo = nullptr;
    for (const auto& c : kConstrucciones)
        if (p == c.clave)
            campo = &(this->*c.campo);
    if (p == "VTipo") campo = &VTipo;
    else if (p == "Moneda") campo = &Moneda;
    else if (p == "POSITION-LAMAS") campo = &POSITION_LAMAS;
    if (!campo)
        return;
    if (!esTextoDeRegistro(valor)) {
        rechazar(valor);
        return;
    }
    *campo = valor;
}

void Defectos::leer(LeerBDL* lector) {
    NPERF = 0;
    Estado e = clGreen;
    auto texto = [&](const std::string& clave, std::string& campo) {
        std::string v = campo;
        leerTexto(lector, clave, v, e);
        // A value that would break the record when written again is not taken.
        if (esTextoDeRegistro(v))
            campo = v;
    };
    auto bandera = [&](const std::string& clave, unsigned char& campo) {
        int v = 0;
        Estado encontrado = clGreen;
        leerEntero(lector, clave, v, encontrado);
        if (encontrado == clBlue)
            campo = v == 1 ? 1 : 0;
    };

    leerReal(lector, "PEInclinacion ", PEInclinacion, e);
    for (const auto& c : kConstrucciones)
        texto(std::string(c.clave) + " ", this->*c.campo);
    for (const auto& c : kVentana)
        leerReal(lector, std::string(c.clave) + " ", this->*c.campo, e);
    texto("VTIPO ", VTipo);
    texto("POSITION-LAMAS ", POSITION_LAMAS);
    for (const auto& c : kLamas)
        leerReal(lector, std::string(c.clave) + " ", this->*c.campo, e);
    leerEntero(lector, "REPREEJE ", REPREEJE, e);
    for (const auto& c : kGenerales)
        leerReal(lector, std::string(c.clave) + " ", this->*c.campo, e);
    for (const auto& c : kPesos)
        leerEntero(lector, std::string(c.clave) + " ", this->*c.campo, e);
    texto("Moneda", Moneda);
    for (const auto& c : kCostes)
        leerReal(lector, c.clave, this->*c.campo, e);
    leerEntero(lector, "NPERF", NPERF, e);
    if (NPERF > 0 && lector) {
        std::vector<float> valores;
        const int n = lector->leerListaReales("CostePerfiles", valores);
        if (n >= 0) {
            CostePerfiles.clear();
            for (int i = 0; i < NPERF; ++i) {
                const float v = i < n && i < static_cast<int>(valores.size()) ? valores[i] : 0.0f;
                char t[64];
                std::snprintf(t, sizeof t, "%.15g", static_cast<double>(v));
                CostePerfiles.push_back(t);
            }
        }
    }
    leerReal(lector, "TamCuad", TamCuad, estadoTamCuad);
    leerEntero(lector, "Marcar3D", Marcar3D, e);
    leerEntero(lector, "MarcarCub", MarcarCub, e);
    bandera("Triangular", Triangular);
    for (const auto& c : kInforme)
        bandera(c.clave, this->*c.campo);
    bandera("calDemanda", calDemanda);
    bandera("calPunta", calPunta);
}

void Defectos::escribir(FILE* f) {
    std::fprintf(f, "\"Por Defecto\" = DEFECTOS\n");
    linea(f, "PEInclinacion", 16, 1, real(PEInclinacion));
    for (const auto& c : kConstrucciones)
        linea(f, c.clave, c.ancho, 1, comillas(this->*c.campo));
    for (const auto& c : kVentana) {
        linea(f, c.clave, c.ancho, 1, real(this->*c.campo));
        if (c.campo == &Defectos::Vangulo)
            break;
    }
    linea(f, "VTIPO", 16, 1, comillas(VTipo));
    linea(f, "POSITION-LAMAS", 20, 1, POSITION_LAMAS);
    for (const auto& c : kLamas)
        linea(f, c.clave, c.ancho, 1, real(this->*c.campo));
    linea(f, "REPREEJE", 16, 1, entero(REPREEJE));
    for (const auto& c : kGenerales)
        linea(f, c.clave, c.ancho, 1, real(this->*c.campo));
    for (const auto& c : kPesos)
        linea(f, c.clave, c.ancho, c.blancos, entero(this->*c.campo));
    linea(f, "Moneda", 18, 1, Moneda);
    for (const auto& c : kCostes)
        linea(f, c.clave, c.ancho, 1, real(this->*c.campo));
    linea(f, "TamCuad", 18, 1, real(TamCuad));
    linea(f, "Marcar3D", 18, 10, entero(Marcar3D));
    linea(f, "MarcarCub", 18, 10, entero(MarcarCub));
    linea(f, "Triangular", 18, 10, entero(Triangular));
    for (const auto& c : kInforme)
        linea(f, c.clave, 18, 10, entero(this->*c.campo));
    linea(f, "NPERF", 18, 11, entero(NPERF));
    // An empty list is written "(  )".
    std::string lista = "   CostePerfiles = (  ";
    for (std::size_t i = 0; i < CostePerfiles.size(); ++i)
        lista += i == 0 ? CostePerfiles[i] : " ," + CostePerfiles[i] + " ";
    std::fprintf(f, "%s)\n", lista.c_str());
    linea(f, "calDemanda", 20, 10, entero(calDemanda));
    linea(f, "calPunta", 18, 10, entero(calPunta));
    std::fprintf(f, "   ..\n");
}
