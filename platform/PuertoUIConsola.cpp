#include "PuertoUIConsola.h"

#include "Texto1252.h"

PuertoUIConsola::PuertoUIConsola(std::FILE* salida) : salida_(salida) {}

void PuertoUIConsola::escribir(const std::string& linea) {
    std::FILE* f = salida_ ? salida_ : stderr;
    std::string texto = utf8DesdeWin1252(linea);
    if (texto.empty() || texto.back() != '\n') texto += '\n';
    std::fwrite(texto.data(), 1, texto.size(), f);
    std::fflush(f);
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
