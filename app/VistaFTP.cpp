/*
 * Compares an update date fetched from the server with the local one and shows the change history
 * when the server's is later. Both texts come through descargarTexto, which uses one temporary
 * file name and deletes the file after reading, so downloads run one after another. The start-up
 * function decides from the stored visit record whether to check at all.
 */
#include "VistaFTP.h"

#include "FicheroControl.h"
#include "ServidorActualizaciones.h"

#include "platform/ErrorFichero.h"
#include "platform/FicheroTexto.h"
#include "platform/Rutas.h"

#include <cmath>
#include <cstdio>
#include <limits>

namespace {

const char* kTemporal = "T20C01T.3N2";
constexpr std::size_t kAnchoLinea = 79;
constexpr std::size_t kMaximoLineas = 100000;

}  // namespace

std::optional<int> codigoFecha(const std::string& texto) {
    int a = 0, b = 0, c = 0, d = 0;
    if (std::sscanf(texto.c_str(), "%d %d %d %d", &a, &b, &c, &d) != 4) return std::nullopt;
    // Summed as double so that large fields cannot overflow before the range test: 2024 5 17 3
    // gives 2024051703, which fits, while a first field of 2148 is already too large.
    const double codigo = std::trunc(a * 1000000.0 + b * 10000.0 + c * 100.0 + d);
    if (codigo < std::numeric_limits<int>::min() || codigo > std::numeric_limits<int>::max()) return std::nullopt;
    return static_cast<int>(codigo);
}

std::vector<std::string> partirHistorial(const std::string& texto) {
    std::vector<std::string> lineas;
    std::size_t inicio = 0;
    while (inicio < texto.size() && lineas.size() < kMaximoLineas) {
        const std::size_t fin = texto.find('\n', inicio);
        const std::size_t largo = (fin == std::string::npos ? texto.size() : fin) - inicio;
        // A line of 100 characters gives pieces of 79 and 21; one of exactly 79 stays whole, with
        // no empty piece after it.
        if (largo > kAnchoLinea) {
            lineas.push_back(texto.substr(inicio, kAnchoLinea));
            inicio += kAnchoLinea;
        } else {
            lineas.push_back(texto.substr(inicio, largo));
            // The extra one steps over the newline, or past the end on a last line without one,
            // which ends the loop.
            inicio += largo + 1;
        }
    }
    return lineas;
}

VistaFTP::VistaFTP(const ServidorActualizaciones& servidor, FormularioFTP& formulario, std::string carpetaTrabajo,
                   std::string carpetaTemporal)
    : servidor_(servidor), formulario_(formulario), carpetaTrabajo_(std::move(carpetaTrabajo)),
      carpetaTemporal_(std::move(carpetaTemporal)) {}

std::optional<std::string> VistaFTP::descargarTexto(const std::string& fichero, bool& conectado) {
    const std::string ruta = unirRuta(carpetaTemporal_, kTemporal);
    const ResultadoDescarga descarga = servidor_.descargar(fichero, ruta);
    formulario_.traerConexionAlFrente();
    // A file not found still means the server answered, so callers can tell it from a lost
    // connection.
    conectado = descarga == ResultadoDescarga::completa || descarga == ResultadoDescarga::noEncontrado;
    if (descarga != ResultadoDescarga::completa) return std::nullopt;
    std::optional<std::string> texto;
    try {
        texto = leerFicheroTexto(ruta);
    } catch (const ErrorFichero&) {
    }
    std::remove(ruta.c_str());
    return texto;
}

int VistaFTP::codigoLocal() const {
    try {
        return codigoFecha(leerFicheroTexto(resolverRuta(carpetaTrabajo_, "FechaActualizacion.txt"))).value_or(0);
    } catch (const ErrorFichero&) {
        return 0;   // not installed: any update on the server is newer
    }
}

void VistaFTP::comprobarFecha() {
    bool conectado = false;
    const std::optional<std::string> texto = descargarTexto("FechaActualizacion.txt", conectado);
    const std::optional<int> servidor = texto ? codigoFecha(*texto) : std::nullopt;
    // A failed download, an unreadable file and a malformed date all end in the same notice.
    if (!servidor) {
        avisarSinConexion();
        return;
    }
    if (*servidor > codigoLocal()) mostrar();
}

void VistaFTP::mostrar() {
    // The memo is filled first because mostrarHistorial returns only when the window is closed.
    cargarHistorial();
    formulario_.mostrarHistorial();
}

void VistaFTP::cargarHistorial() {
    bool conectado = false;
    const std::optional<std::string> texto = descargarTexto("HistorialDeCambiosZenda.txt", conectado);
    if (!conectado) {
        avisarSinConexion();
        return;
    }
    // Cleared only once the server has answered; without a connection the memo keeps its earlier
    // text.
    formulario_.limpiarHistorial();
    if (!texto) {
        formulario_.anadirLineaHistorial("No hay conexi\xF3n con el servidor. Por favor, int\xE9ntelo m\xE1s tarde");
        return;
    }
    for (const std::string& linea : partirHistorial(*texto)) formulario_.anadirLineaHistorial(linea);
}

bool comprobarActualizacion(VistaFTP& vista, const FechaVisto& hoy) {
    const EstadoVisto estado = leerVisto(vista.dameCarpetaTrabajo(), hoy);
    if (estado == EstadoVisto::reciente || estado == EstadoVisto::ilegible) return false;
    vista.comprobarFecha();
    // The day is recorded whatever the check found, even when the server could not be reached.
    guardarVisto(vista.dameCarpetaTrabajo(), hoy);
    return true;
}
