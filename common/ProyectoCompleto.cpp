/*
 * Recognises a saved project that was cut short by its start and end marker lines, and words the
 * refusal.
 */
#include "ProyectoCompleto.h"

#include <cstddef>

bool proyectoCortado(const std::string& texto) {
    // The line at the start of a line, from `desde` on.
    const auto buscarLinea = [&texto](const std::string& linea, std::size_t desde) {
        for (std::size_t p = texto.find(linea, desde); p != std::string::npos; p = texto.find(linea, p + 1))
            if (p == 0 || texto[p - 1] == '\n') return p;
        return std::string::npos;
    };
    const std::size_t inicio = buscarLinea("$          Datos Generales", 0);
    // Searching from `inicio` on ignores an end line that comes before the start line.
    return inicio != std::string::npos && buscarLinea("$      Fin del Fichero de Datos", inicio) == std::string::npos;
}

std::string avisoProyectoCortado(const std::string& fichero) {
    // The literal is split after \xED because the "a" that follows is a hex digit and would join
    // the escape.
    return "El fichero " + fichero + " est\xE1 incompleto: no llega a su final (\"Fin del Fichero de Datos\") y "
           "le faltar\xED" "an partes del edificio.";
}
