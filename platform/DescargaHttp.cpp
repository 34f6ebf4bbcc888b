/*
 * Downloads an http or https address with libcurl into a temporary file next to the target, and
 * renames it into place only when everything has succeeded. The address is checked first, then
 * curl feeds the answer to escribirTrozo, which enforces the size limit through the shared
 * Destino. The curl code, the HTTP status, the closing of the file and the rename can each turn
 * the result into a failure, and any failure removes the temporary file.
 */
#include "DescargaHttp.h"

#include <curl/curl.h>

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <unistd.h>
#include <vector>

namespace {

// Where the answer's bytes go, and how many may still come.
struct Destino {
    std::FILE* f = nullptr;
    std::uint64_t escritos = 0;
    std::uint64_t maximo = 0;
    // Tells a stop at the size limit from a real write failure, since curl reports both as a write
    // error.
    bool excedido = false;
};

std::size_t escribirTrozo(char* datos, std::size_t, std::size_t n, void* usuario) {
    auto* d = static_cast<Destino*>(usuario);
    // Holds even when the server announces no length. With a limit of 1048576 and 1048000 bytes
    // written, a chunk of 1000 is refused whole; an answer of exactly the limit passes.
    if (d->escritos + n > d->maximo) {
        d->excedido = true;
        return 0;   // curl ends the transfer with a write error
    }
    if (std::fwrite(datos, 1, n, d->f) != n) return 0;
    d->escritos += n;
    return n;
}

// Downloads may start on several threads at once, and the global set-up must run once before any
// of them creates a handle.
void iniciarCurl() {
    static std::once_flag una;
    std::call_once(una, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

bool esDireccionHttp(const std::string& direccion) {
    auto empieza = [&](const char* prefijo) {
        const std::string p(prefijo);
        // An address that is only the prefix, with no host after it, is refused too.
        if (direccion.size() <= p.size()) return false;
        for (std::size_t i = 0; i < p.size(); ++i)
            if (std::tolower(static_cast<unsigned char>(direccion[i])) != p[i]) return false;
        return true;
    };
    // Spaces and control characters are refused before the address reaches curl.
    for (unsigned char c : direccion)
        if (c <= ' ' || c == 0x7F) return false;
    return empieza("http://") || empieza("https://");
}

ResultadoDescarga traducir(CURLcode codigo, const Destino& destino) {
    switch (codigo) {
        case CURLE_OK: return ResultadoDescarga::completa;
        case CURLE_OPERATION_TIMEDOUT: return ResultadoDescarga::tiempoAgotado;
        case CURLE_FILESIZE_EXCEEDED: return ResultadoDescarga::demasiadoGrande;
        case CURLE_PARTIAL_FILE: return ResultadoDescarga::incompleta;
        case CURLE_URL_MALFORMAT:
        case CURLE_UNSUPPORTED_PROTOCOL: return ResultadoDescarga::direccionNoValida;
        case CURLE_WRITE_ERROR:
            return destino.excedido ? ResultadoDescarga::demasiadoGrande : ResultadoDescarga::errorFichero;
        default: return ResultadoDescarga::sinConexion;
    }
}

// Runs the transfer into `destino`; the HTTP status goes to `estado`.
CURLcode transferir(const std::string& direccion, const LimitesDescarga& limites, Destino& destino, long& estado) {
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> curl(curl_easy_init(), &curl_easy_cleanup);
    if (!curl) return CURLE_FAILED_INIT;
    CURL* c = curl.get();
    curl_easy_setopt(c, CURLOPT_URL, direccion.c_str());
    curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(c, CURLOPT_FOLLOWLOCATION, 0L);
    // Keeps curl from using signals for its timeouts, which would not suit a program with several
    // threads.
    curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT_MS, limites.conexionMs);
    curl_easy_setopt(c, CURLOPT_TIMEOUT_MS, limites.totalMs);
    curl_easy_setopt(c, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(limites.tamanoMaximo));
    curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, &escribirTrozo);
    curl_easy_setopt(c, CURLOPT_WRITEDATA, &destino);
    const CURLcode codigo = curl_easy_perform(c);
    // Stays 0 when no response arrived.
    curl_easy_getinfo(c, CURLINFO_RESPONSE_CODE, &estado);
    return codigo;
}

}  // namespace

ResultadoDescarga descargarHttp(const std::string& direccion, const std::string& ruta, const LimitesDescarga& limites) {
    if (!esDireccionHttp(direccion)) return ResultadoDescarga::direccionNoValida;
    iniciarCurl();
    // mkstemp replaces the X's in place, so it needs a writable, null-terminated copy. Starting
    // from the target's path keeps both files in one folder, where rename can replace the target
    // in a single step.
    std::vector<char> plantilla(ruta.begin(), ruta.end());
    for (char c : std::string(".XXXXXX")) plantilla.push_back(c);
    plantilla.push_back('\0');
    const int fd = ::mkstemp(plantilla.data());
    if (fd < 0) return ResultadoDescarga::errorFichero;
    const std::string temporal(plantilla.data());
    Destino destino;
    // From here the stream owns the descriptor, and fclose closes both.
    destino.f = ::fdopen(fd, "wb");
    if (!destino.f) {
        ::close(fd);
        std::remove(temporal.c_str());
        return ResultadoDescarga::errorFichero;
    }
    destino.maximo = limites.tamanoMaximo;
    long estado = 0;
    ResultadoDescarga resultado = traducir(transferir(direccion, limites, destino, estado), destino);
    // curl counts a 404 as a successful transfer, so the status is checked separately. A 301 also
    // ends here, since redirections are not followed.
    if (resultado == ResultadoDescarga::completa && (estado < 200 || estado > 299)) resultado = ResultadoDescarga::noEncontrado;
    // Closing flushes the last buffered bytes, so a full disk may show only now; it must come
    // before the rename.
    const bool cerrado = std::fclose(destino.f) == 0;
    if (resultado == ResultadoDescarga::completa && !cerrado) resultado = ResultadoDescarga::errorFichero;
    if (resultado == ResultadoDescarga::completa && std::rename(temporal.c_str(), ruta.c_str()) != 0)
        resultado = ResultadoDescarga::errorFichero;
    if (resultado != ResultadoDescarga::completa) std::remove(temporal.c_str());
    return resultado;
}

const char* textoResultado(ResultadoDescarga resultado) {
    switch (resultado) {
        case ResultadoDescarga::completa: return "completa";
        case ResultadoDescarga::noEncontrado: return "no encontrado";
        case ResultadoDescarga::sinConexion: return "sin conexion";
        case ResultadoDescarga::tiempoAgotado: return "tiempo agotado";
        case ResultadoDescarga::demasiadoGrande: return "demasiado grande";
        case ResultadoDescarga::incompleta: return "incompleta";
        case ResultadoDescarga::direccionNoValida: return "direcci\xF3n no v\xE1lida";
        case ResultadoDescarga::errorFichero: return "error de fichero";
    }
    return "";
}
