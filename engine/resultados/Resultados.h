#pragma once

#include <cstdio>
#include <string>
#include <vector>

namespace holva {

class Global2;

// The run results file: titled tables of numbers (comfort tables of the runs that are
// not regulation checks). Open from construction to destruction.
class Resultados {
public:
    // Creates (or replaces) the file at `ruta`; a file that cannot be created ends the
    // run through the context's fatal check.
    Resultados(const std::string& ruta, Global2& contexto);
    virtual ~Resultados();
    Resultados(const Resultados&) = delete;
    Resultados& operator=(const Resultados&) = delete;

    // Rows of nColumnas values, each " %f,".
    void escribirTabla(const std::string& titulo, const std::vector<std::vector<float>>& filas, int nFilas,
                       int nColumnas);
    // n rows of seven columns c[0][i] ... c[6][i].
    void escribirColumnas(const std::string& titulo, const std::vector<float>* const (&c)[7], int n);
    // nHoras rows; per row the air temperature of each zone not multiplied, "%f, ".
    void escribirTemperaturasZonas(const std::string& titulo, const std::vector<std::vector<float>>& temperaturas,
                                   int nZonas, int nHoras, const std::vector<bool>& multiplicados);

private:
    void escribirTitulo(const std::string& titulo);

    FILE* fichero_ = nullptr;
};

}  // namespace holva
