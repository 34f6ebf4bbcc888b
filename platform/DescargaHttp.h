#pragma once

#include <cstdint>
#include <string>

// HTTP downloads over libcurl, in place of the web-copy component: the answer goes to a
// unique temporary file beside the target and is renamed over the target once complete,
// so a failed, slow, truncated or oversized answer never leaves a file behind.

struct LimitesDescarga {
    long conexionMs = 3000;                 // to connect
    long totalMs = 6000;                    // for the whole transfer
    std::uint64_t tamanoMaximo = 1u << 20;  // bytes of the answer
};

enum class ResultadoDescarga {
    completa,           // the target holds the whole answer
    noEncontrado,       // the server answered with a status other than 2xx
    sinConexion,        // refused, unreachable, or the connection broke
    tiempoAgotado,      // no whole answer within the limits' time
    demasiadoGrande,    // the answer passed the size limit
    incompleta,         // the server closed before the announced length
    direccionNoValida,  // not an http:// or https:// address
    errorFichero,       // the target's folder cannot take the file
};

// Downloads `direccion` into `ruta` within `limites`. Only http and https are followed,
// and no redirection. Safe to call from any thread.
ResultadoDescarga descargarHttp(const std::string& direccion, const std::string& ruta,
                                const LimitesDescarga& limites = {});

// A short text for a log or a test message.
const char* textoResultado(ResultadoDescarga resultado);
