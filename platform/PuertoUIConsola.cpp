#include "PuertoUIConsola.h"

#include "Consola.h"

PuertoUIConsola::PuertoUIConsola(std::FILE* salida) : salida_(salida) {}

void PuertoUIConsola::escribir(const std::string& linea) {
    std::string texto = linea;
    if (texto.empty() || texto.back() != '\n') texto += '\n';
    escribirConsola(salida_ ? salida_ : stderr, texto);
}

void PuertoUIConsola::mostrar(const std::string& texto, const std::string& titulo, Icono) {
    escribir(titulo.empty() ? texto : titulo + ": " + texto);
}

bool PuertoUIConsola::preguntar(const std::string& texto, const std::string& titulo) {
    const bool respuesta = respuesta_;
    escribir((titulo.empty() ? texto : titulo + ": " + texto) +
             (respuesta ? " [S\xED]" : " [No]"));
    return respuesta;
}
