#include "LecturaResultados.h"

#include <cstdlib>

#include "platform/ErrorFichero.h"
#include "platform/FicheroTexto.h"

ErrorResultados::ErrorResultados(const std::string& mensaje) : std::runtime_error(mensaje) {}

FicheroResultados::~FicheroResultados() { cerrar(); }

void FicheroResultados::cerrar() {
    if (fichero_) std::fclose(fichero_);
    fichero_ = nullptr;
}

bool FicheroResultados::abrir(const std::string& ruta) {
    try {
        return abrirTexto(leerFicheroTexto(ruta));
    } catch (const ErrorFichero&) {
        cerrar();
        return false;
    }
}

bool FicheroResultados::abrirTexto(const std::string& texto) {
    cerrar();
    texto_ = texto;
    // A stream over an empty buffer still needs one byte of storage.
    if (texto_.empty()) texto_.reserve(1);
    fichero_ = fmemopen(texto_.data(), texto_.size(), "r");
    return fichero_ != nullptr;
}

std::string leerLineaResultados(std::FILE* f) {
    char* buffer = nullptr;
    std::size_t capacidad = 0;
    ssize_t n = getline(&buffer, &capacidad, f);
    std::string linea;
    if (n >= 0) linea.assign(buffer, static_cast<std::size_t>(n));
    std::free(buffer);
    if (n < 0) throw ErrorResultados("El fichero de resultados termina antes de tiempo");
    if (!linea.empty() && linea.back() == '\n') linea.pop_back();
    return linea;
}

bool saltarLineas(std::FILE* f, int n) {
    for (int i = 0; i < n; ++i) {
        int c;
        while ((c = std::fgetc(f)) != EOF && c != '\n') {
        }
        if (c == EOF) return false;
    }
    return true;
}

int leerCuenta(std::FILE* f) {
    int n = 0;
    if (std::fscanf(f, "%d\n", &n) != 1 || n < 0)
        throw ErrorResultados("Falta un n\xFAmero de filas en el fichero de resultados");
    return n;
}

void leerDosReales(std::FILE* f, float& a, float& b) {
    if (std::fscanf(f, "%f, %f\n", &a, &b) != 2)
        throw ErrorResultados("Faltan los valores anuales en el fichero de resultados");
}

void leerDoceReales(std::FILE* f, std::array<float, 12>& v) {
    int n = std::fscanf(f, "%f,%f,%f,%f,%f,%f,%f,%f,%f,%f,%f,%f\n", &v[0], &v[1], &v[2], &v[3],
                        &v[4], &v[5], &v[6], &v[7], &v[8], &v[9], &v[10], &v[11]);
    if (n != 12) throw ErrorResultados("Faltan valores mensuales en el fichero de resultados");
}
