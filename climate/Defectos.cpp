#include "Defectos.h"

#include <cstdio>

#include "common/LeerBDL.h"
#include "common/TablaPropiedades.h"
#include "platform/ContextoProceso.h"
#include "platform/PuertoUI.h"

namespace {

struct DefectosDelProceso {
    std::unique_ptr<Defectos> defectos;
};

std::unique_ptr<Defectos>& instancia() { return ContextoProceso::actual().dame<DefectosDelProceso>().defectos; }

using Tabla = TablaPropiedades<Defectos>;
using F = Tabla::Fila;
using D = Defectos;

// Record lines: three blanks, the key padded, "=", blanks, the value.
const char* const real16 = "   %-16s= %14.7g\n";
const char* const real18 = "   %-18s= %14.7g\n";
const char* const real20 = "   %-20s= %14.7g\n";
const char* const entero16 = "   %-16s=           %d\n";
const char* const entero18 = "   %-18s=           %d\n";
const char* const opcion18 = "   %-18s=          %d\n";
const char* const opcion20 = "   %-20s=          %d\n";
const char* const comillas16 = "   %-16s= \"%s\"\n";

// Most keys are searched with a trailing blank, so that a longer key does not answer.
F campo(const char* clave, Tabla::Miembro miembro, const char* linea, bool conNombre = false) {
    return F(conNombre ? clave : "", miembro).conClave(clave, std::string(clave) + " ").conLinea(linea);
}
// A key searched as it is.
F campoExacto(const char* clave, Tabla::Miembro miembro, const char* linea) {
    return F("", miembro).conClave(clave).conLinea(linea);
}
// A real answered by name and never typed.
F realConNombre(const char* clave, float D::*miembro) { return campo(clave, miembro, real16, true).soloLectura(); }
F informe(const char* clave, unsigned char D::*miembro) { return campoExacto(clave, miembro, opcion18); }

void rechazar(const std::string& valor) {
    damePuertoUI().mostrar("El texto \"" + valor
                               + "\" no es v\xE1lido: no puede llevar comillas, asteriscos, saltos de "
                                 "l\xEDnea ni caracteres de control.\n",
                           "Error", PuertoUI::Icono::error);
}

bool textoAceptado(const std::string& valor) {
    if (Defectos::esTextoDeRegistro(valor)) return true;
    rechazar(valor);
    return false;
}

// A text that would break the record when written again is refused when typed and not
// taken when read.
const Tabla::Opciones opciones{nullptr, textoAceptado, Defectos::esTextoDeRegistro};

// The record up to the costs: the named properties and the window's defaults.
const Tabla& tablaRegistro() {
    static const Tabla t(
        {
            realConNombre("PEInclinacion", &D::PEInclinacion),
            campo("PEConstruccionV", &D::PEConstruccionV, comillas16, true),
            campo("PEConstruccionH", &D::PEConstruccionH, comillas16, true),
            campo("CUConstruccion", &D::CUConstruccion, comillas16, true),
            campo("TEConstruccion", &D::TEConstruccion, comillas16, true),
            campo("MedianerasConstruccion", &D::MedianerasConstruccion, "   %-24s= \"%s\"\n", true),
            campo("ParticionesInterioresConstruccion", &D::ParticionesInterioresConstruccion,
                  "   %-35s= \"%s\"\n", true),
            campo("ForjadosExteriores", &D::ForjadosExteriores, "   %-20s= \"%s\"\n", true),
            campo("ForjadosTerreno", &D::ForjadosTerreno, comillas16, true),
            realConNombre("VX", &D::VX), realConNombre("VY", &D::VY), realConNombre("VAnchura", &D::VAnchura),
            realConNombre("VAltura", &D::VAltura), realConNombre("VRetranqueo", &D::VRetranqueo),
            realConNombre("VlongLD", &D::VlongLD), realConNombre("VlongLA", &D::VlongLA),
            realConNombre("VlongLB", &D::VlongLB), realConNombre("VlongLH", &D::VlongLH),
            realConNombre("VlongOD", &D::VlongOD), realConNombre("VlongOA", &D::VlongOA),
            realConNombre("VlongOB", &D::VlongOB), realConNombre("VlongOW", &D::VlongOW),
            realConNombre("VlongRD", &D::VlongRD), realConNombre("VlongRA", &D::VlongRA),
            realConNombre("VlongRB", &D::VlongRB), realConNombre("VlongRH", &D::VlongRH),
            realConNombre("Vangulo", &D::Vangulo),
            F("VTipo", &D::VTipo).conClave("VTIPO", "VTIPO ").conLinea(comillas16),
            campo("POSITION-LAMAS", &D::POSITION_LAMAS, "   %-20s= %s\n", true),
            campo("LAMAS-WIDTH", &D::LAMAS_WIDTH, real20),
            campo("LAMAS-DISTANCE", &D::LAMAS_DISTANCE, real20),
            campo("LAMAS-ANGLE", &D::LAMAS_ANGLE, real20),
            campo("LAMAS-TRANSMISIVITY", &D::LAMAS_TRANSMISIVITY, real20),
            campo("LAMAS-REFLECTIVITY", &D::LAMAS_REFLECTIVITY, real20),
            realConNombre("ETAncho", &D::ETAncho), realConNombre("ETAlto", &D::ETAlto),
            campo("REPREEJE", &D::REPREEJE, "   %-16s= %d\n"),
            realConNombre("GAlturaEspacios", &D::GAlturaEspacios),
            campo("Radio", &D::Radio, real16), campo("RadioSeleccion", &D::RadioSeleccion, real16),
            campo("UCubierta", &D::UCubierta, real16), campo("UCExterior", &D::UCExterior, real16),
            campo("UCTerreno", &D::UCTerreno, real16), campo("UForjado", &D::UForjado, real16),
            campo("UMedianera", &D::UMedianera, real16),
            campo("PesoCubierta", &D::PesoCubierta, entero16),
            campo("PesoCExterior", &D::PesoCExterior, entero16),
            campo("PesoCTerreno", &D::PesoCTerreno, entero16),
            campo("PesoForjado", &D::PesoForjado, entero16),
            campo("PesoMedianera", &D::PesoMedianera, entero16),
            campo("PosicionCubierta", &D::PosicionCubierta, entero18),
            campo("PosicionCExterior", &D::PosicionCExterior, entero18),
            campo("PosicionCTerreno", &D::PosicionCTerreno, entero18),
            campo("PosicionForjado", &D::PosicionForjado, entero18),
            campo("PosicionMedianera", &D::PosicionMedianera, entero18),
            F("Moneda", &D::Moneda).conClave("Moneda").conLinea("   %-18s= %s\n"),
            campoExacto("COPCal", &D::COPCal, real18), campoExacto("COPRef", &D::COPRef, real18),
            campoExacto("CosteEnerCal", &D::CosteEnerCal, real18),
            campoExacto("CosteEnerRef", &D::CosteEnerRef, real18),
            campoExacto("CosteInstalCal", &D::CosteInstalCal, real18),
            campoExacto("CosteInstalRef", &D::CosteInstalRef, real18),
            campoExacto("FSimultCal", &D::FSimultCal, real18),
            campoExacto("FSimultRef", &D::FSimultRef, real18),
        },
        opciones);
    return t;
}

// The editor's and the report's options, written before the cost profiles.
const Tabla& tablaOpciones() {
    static const Tabla t(
        {
            campoExacto("TamCuad", &D::TamCuad, real18).conEstado(&D::estadoTamCuad),
            campoExacto("Marcar3D", &D::Marcar3D, opcion18),
            campoExacto("MarcarCub", &D::MarcarCub, opcion18),
            informe("Triangular", &D::Triangular),
            informe("cbDatosGeneralesD", &D::cbDatosGeneralesD), informe("cbCarConst", &D::cbCarConst),
            informe("cbInformeDemanda", &D::cbInformeDemanda), informe("cbResEdiD", &D::cbResEdiD),
            informe("cbResPorEspD", &D::cbResPorEspD), informe("cbResEsp", &D::cbResEsp),
            informe("cbDesgloseConcept", &D::cbDesgloseConcept), informe("cbDesgloseCompo", &D::cbDesgloseCompo),
            informe("cbInformePunta", &D::cbInformePunta), informe("cbTPCal", &D::cbTPCal),
            informe("cbTPRef", &D::cbTPRef), informe("cbEvoCalLoc", &D::cbEvoCalLoc),
            informe("cbEvoRefLoc", &D::cbEvoRefLoc), informe("cbEvoCalBat", &D::cbEvoCalBat),
            informe("cbEvoRefBat", &D::cbEvoRefBat), informe("cbTPCalC", &D::cbTPCalC),
            informe("cbTPRefC", &D::cbTPRefC), informe("cbEvoCalLocC", &D::cbEvoCalLocC),
            informe("cbEvoRefLocC", &D::cbEvoRefLocC), informe("cbEvoCalBatC", &D::cbEvoCalBatC),
            informe("cbEvoRefBatC", &D::cbEvoRefBatC), informe("cbGraficosAd", &D::cbGraficosAd),
        },
        opciones);
    return t;
}

// The calculations to run, written after the cost profiles.
const Tabla& tablaCalculos() {
    static const Tabla t(
        {
            campoExacto("calDemanda", &D::calDemanda, opcion20),
            informe("calPunta", &D::calPunta),
        },
        opciones);
    return t;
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
    PEConstruccionV = PEConstruccionH = CUConstruccion = TEConstruccion = "Ninguno";
    MedianerasConstruccion = ParticionesInterioresConstruccion = "Ninguno";
    ForjadosExteriores = ForjadosTerreno = "Ninguno";
    UCubierta = UCExterior = UCTerreno = UForjado = UMedianera = 1.0f;
    PesoCubierta = PesoCExterior = PesoCTerreno = PesoForjado = PesoMedianera = 0;
    PosicionCubierta = PosicionCExterior = PosicionCTerreno = PosicionForjado = PosicionMedianera = 0;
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
    if (p == "Nombre") valor = nombre;
    else tablaRegistro().dameTexto(*this, p, valor);
}

void Defectos::dameReal(const std::string& p, float& valor) { tablaRegistro().dameReal(*this, p, valor); }

void Defectos::ponTexto(const std::string& p, const std::string& valor) {
    tablaRegistro().ponTexto(*this, p, valor);
}

void Defectos::leer(LeerBDL* lector) {
    NPERF = 0;
    tablaRegistro().leer(*this, lector);
    Estado e = clGreen;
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
    tablaOpciones().leer(*this, lector);
    tablaCalculos().leer(*this, lector);
}

void Defectos::escribir(FILE* f) {
    std::fprintf(f, "\"Por Defecto\" = DEFECTOS\n");
    tablaRegistro().escribir(f, *this);
    tablaOpciones().escribir(f, *this);
    std::fprintf(f, entero18, "NPERF", NPERF);
    // An empty list is written "(  )".
    std::string lista = "   CostePerfiles = (  ";
    for (std::size_t i = 0; i < CostePerfiles.size(); ++i)
        lista += i == 0 ? CostePerfiles[i] : " ," + CostePerfiles[i] + " ";
    std::fprintf(f, "%s)\n", lista.c_str());
    tablaCalculos().escribir(f, *this);
    std::fprintf(f, "   ..\n");
}
