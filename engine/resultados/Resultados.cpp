#include "engine/resultados/Resultados.h"

#include "engine/nucleo/Global2.h"

namespace holva {

Resultados::Resultados(const std::string& ruta, Global2& contexto) : fichero_(std::fopen(ruta.c_str(), "w+")) {
    contexto.comprobar(fichero_ != nullptr, "Error abriendo el fichero: " + ruta);
}

Resultados::~Resultados() {
    if (fichero_) std::fclose(fichero_);
}

void Resultados::escribirTitulo(const std::string& titulo) {
    std::fprintf(fichero_, "\n//***********************************");
    std::fprintf(fichero_, "\n%s", titulo.c_str());
    std::fprintf(fichero_, "\n//***********************************");
}

void Resultados::escribirTabla(const std::string& titulo, const std::vector<std::vector<float>>& filas, int nFilas,
                               int nColumnas) {
    escribirTitulo(titulo);
    for (int i = 0; i < nFilas; ++i) {
        std::fprintf(fichero_, "\n");
        for (int j = 0; j < nColumnas; ++j) std::fprintf(fichero_, " %f,", double(filas[size_t(i)][size_t(j)]));
    }
}

void Resultados::escribirColumnas(const std::string& titulo, const std::vector<float>* const (&c)[7], int n) {
    escribirTitulo(titulo);
    for (size_t i = 0; i < size_t(n); ++i)
        std::fprintf(fichero_, "\n%f, %f, %f, %f, %f, %f, %f", double((*c[0])[i]), double((*c[1])[i]),
                     double((*c[2])[i]), double((*c[3])[i]), double((*c[4])[i]), double((*c[5])[i]),
                     double((*c[6])[i]));
}

void Resultados::escribirTemperaturasZonas(const std::string& titulo,
                                           const std::vector<std::vector<float>>& temperaturas, int nZonas,
                                           int nHoras, const std::vector<bool>& multiplicados) {
    escribirTitulo(titulo);
    for (size_t h = 0; h < size_t(nHoras); ++h) {
        std::fprintf(fichero_, "\n");
        for (size_t z = 0; z < size_t(nZonas); ++z)
            if (!multiplicados[z]) std::fprintf(fichero_, "%f, ", double(temperaturas[z][h]));
    }
}

}  // namespace holva
