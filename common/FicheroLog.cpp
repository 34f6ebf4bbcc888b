#include "FicheroLog.h"

#include "Directorios.h"
#include "Error.h"
#include "LeerBDL.h"
#include "platform/ContextoProceso.h"
#include "platform/ErrorFichero.h"
#include "platform/Texto1252.h"

#include <algorithm>
#include <cstdio>
#include <memory>

namespace {

// Status slots in memory.
enum Estado { EDIFICIO, PLANTA, ESPACIO, MUROINT, MUROEXT, MUROCT, MUROTR, VENTANA, HUECO, CONDICION };

struct Clase {
    int tipo;
    int estado;           // slot, -1 without status line
    const char* prefijo;
};

const Clase clases[] = {
    {0, EDIFICIO, "EDIFICIO: "},
    {1, PLANTA, "PLANTA: "},
    {2, ESPACIO, "ESPACIO: "},
    {3, MUROEXT, "MURO EXTERIOR: "},
    {4, VENTANA, "VENTANA: "},
    {5, MUROINT, "MURO INTERIOR: "},
    {6, MUROCT, "MURO CONT TER: "},
    {7, -1, "SOMBRA: "},
    {10, -1, "VIDRIO: "},
    {11, -1, "MARCO: "},
    {12, -1, "CERRAMIENTO: "},
    {13, -1, "MATERIAL: "},
    {16, HUECO, "HUECO: "},
    {41, MUROTR, "MURO TROMBE: "},
    {36, CONDICION, "CONDICI\xD3N OPERACI\xD3N: "},
};

const Clase* buscarClase(int tipo) {
    for (const auto& c : clases)
        if (c.tipo == tipo) return &c;
    return nullptr;
}

// The lines of the file, in file order.
struct Linea {
    int estado;
    const char* formato;
    const char* clave;    // as leerLog looks it up
};

const Linea lineas[] = {
    {EDIFICIO, "EDIFICIO  =%s\n", "EDIFICIO"},
    {PLANTA, "PLANTA    =%s\n", "PLANTA"},
    {ESPACIO, "ESPACIO   =%s\n", "ESPACIO"},
    {MUROEXT, "MUROEXT   =%s\n", "MUROEXT"},
    {MUROINT, "MUROINT   =%s\n", "MUROINT"},
    {MUROCT, "MUROCT    =%s\n", "MUROCT"},
    {MUROTR, "MUROTR    =%s\n", nullptr},
    {VENTANA, "VENTANA   =%s\n", "VENTANA"},
    {HUECO, "HUECO     =%s\n", "HUECO"},
    {CONDICION, "CONDICION =%s\n", "CONDICION"},
};

// The verdict's order; a Trombe wall with no glazing or construction stops the engine too.
const int ordenVeredicto[] = {EDIFICIO, PLANTA, ESPACIO, MUROINT, MUROEXT, MUROCT, MUROTR, VENTANA, HUECO, CONDICION};

// Alphabetical order without regard to case; accented letters sort with their base letter.
char letraBase(char c) {
    const unsigned char m = static_cast<unsigned char>(aMinuscula1252(c));
    switch (m) {
    case 0xE0: case 0xE1: case 0xE2: case 0xE3: case 0xE4: case 0xE5: return 'a';
    case 0xE7: return 'c';
    case 0xE8: case 0xE9: case 0xEA: case 0xEB: return 'e';
    case 0xEC: case 0xED: case 0xEE: case 0xEF: return 'i';
    case 0xF1: return 'n';
    case 0xF2: case 0xF3: case 0xF4: case 0xF5: case 0xF6: return 'o';
    case 0xF9: case 0xFA: case 0xFB: case 0xFC: return 'u';
    default: return static_cast<char>(m);
    }
}

int compararTexto(const std::string& a, const std::string& b) {
    const std::size_t n = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < n; ++i) {
        const auto x = static_cast<unsigned char>(letraBase(a[i]));
        const auto y = static_cast<unsigned char>(letraBase(b[i]));
        if (x != y) return x < y ? -1 : 1;
    }
    if (a.size() != b.size()) return a.size() < b.size() ? -1 : 1;
    const std::string ma = minusculas1252(a), mb = minusculas1252(b);
    return ma < mb ? -1 : ma > mb ? 1 : 0;
}

struct LogDelProceso {
    FicheroLog log;
    LogDelProceso() { log.inicializar(); }
};

}  // namespace

FicheroLog::FicheroLog() : fichero_("ZudiVur.log") {
    for (auto& e : estados_) e = "bien";
}

FicheroLog::Operacion::Operacion() { ++dameFicheroLog()->operaciones_; }

FicheroLog::Operacion::~Operacion() {
    FicheroLog* log = dameFicheroLog();
    if (--log->operaciones_ == 0 && log->pendiente_) log->escribirLog();
}

void FicheroLog::inicializar() {
    fichero_ = "ZudiVur.log";
    for (auto& e : estados_) e = "bien";
    std::fill(std::begin(reportados_), std::end(reportados_), false);
    mensajes_.clear();
    claves_.clear();
    pendiente_ = true;
    cambiado();
}

void FicheroLog::cambiado() {
    if (operaciones_ == 0) escribirLog();
}

void FicheroLog::ponEstado(int tipo, const std::string& estado) {
    const Clase* c = buscarClase(tipo);
    if (c == nullptr || c->estado < 0) return;
    const bool mal = estado == "mal" && estados_[c->estado] != "mal";
    if (reportados_[c->estado] && !mal) {   // nothing the file shows changes
        if (pendiente_) cambiado();
        return;
    }
    reportados_[c->estado] = true;
    if (mal) estados_[c->estado] = "mal";
    pendiente_ = true;
    cambiado();
}

void FicheroLog::anadirErrorLog(int tipo, const std::string& mensaje) {
    const Clase* c = buscarClase(tipo);
    const std::string linea = std::string(c != nullptr ? c->prefijo : "") + mensaje + "\n";
    if (!claves_.insert(minusculas1252(linea)).second) return;
    const auto sitio = std::lower_bound(mensajes_.begin(), mensajes_.end(), linea,
                                        [](const std::string& a, const std::string& b) { return compararTexto(a, b) < 0; });
    mensajes_.insert(sitio, linea);
    pendiente_ = true;
    cambiado();
}

bool FicheroLog::escribirLog() {
    if (fichero_.empty()) return true;
    std::string ruta;
    std::FILE* f = nullptr;
    try {
        ruta = dameDirectorios()->dameRutaTMP(fichero_);
        f = std::fopen(ruta.c_str(), "w+");
    } catch (const ErrorFichero&) {
        f = nullptr;
    } catch (const ErrorConfiguracion&) {
        // A broken config.ini has no TMP folder: the log cannot be written, the state is kept.
        f = nullptr;
    }
    if (f == nullptr) {
        dameError()->mostrar(0, fichero_);
        return false;
    }
    for (const auto& l : lineas) std::fprintf(f, l.formato, estados_[l.estado].c_str());
    std::fputs("\n**** LISTA DE ERRORES **** \n", f);
    for (std::size_t i = 0; i < mensajes_.size(); ++i)
        std::fwrite(mensajes_[i].data(), 1, mensajes_[i].size(), f);
    std::fputs("**************************", f);
    const bool bien = std::ferror(f) == 0;
    if (std::fclose(f) != 0 || !bien) {
        dameError()->mostrar(0, fichero_);
        return false;
    }
    pendiente_ = false;
    return true;
}

void FicheroLog::leerLog() {
    std::string ruta;
    try {
        ruta = dameDirectorios()->dameRutaTMP(fichero_);
    } catch (const ErrorFichero&) {
        return;
    } catch (const ErrorConfiguracion&) {
        return;
    }
    const LeerBDL lector(ruta);
    if (!lector.tieneTexto()) return;
    for (const auto& l : lineas) {
        if (l.clave == nullptr) continue;
        std::string valor;
        if (lector.leerTexto(l.clave, valor) == 0) estados_[l.estado] = valor;
    }
}

bool FicheroLog::esCorrecto() const {
    for (int e : ordenVeredicto)
        if (reportados_[e] && estados_[e] == "mal") return false;
    return true;
}

std::string FicheroLog::dameEstado(int tipo) const {
    const Clase* c = buscarClase(tipo);
    if (c == nullptr || c->estado < 0) return {};
    return estados_[c->estado];
}

FicheroLog* dameFicheroLog() { return &ContextoProceso::actual().dame<LogDelProceso>().log; }

std::string dameCadena(const std::vector<std::string>& lista, int indice) {
    if (indice < 0 || static_cast<std::size_t>(indice) >= lista.size()) return {};
    return lista[static_cast<std::size_t>(indice)];
}
