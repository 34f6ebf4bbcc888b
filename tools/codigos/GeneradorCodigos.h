#pragma once

#include "climate/Ciudad.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

// Writes the verification codes of an installed tree through the code library: the
// weather-code file of each localities list the tree holds and the code file of each
// installation file set it holds in full. The folder table is that of the program
// folder (ponCarpetaPrograma points it at the tree).
class GeneradorCodigos {
public:
    GeneradorCodigos();

    // Writes every code that applies; false when one of them could not be written or
    // a localities list is broken (the reasons are in dameErrores).
    bool escribir();

    // What was left unwritten because the tree lacks its files, one line each.
    const std::vector<std::string>& dameOmitidos() const { return omitidos_; }
    // What went wrong, one line each.
    const std::vector<std::string>& dameErrores() const { return errores_; }
    // What was written, one line each.
    const std::vector<std::string>& dameEscritos() const { return escritos_; }

private:
    bool escribirMeteo(std::uint8_t tipo, const char* localidades, Ciudad::Formato formato,
                       const char* ficheroCodigos);
    bool escribirInstalacion(std::uint8_t tipo, const std::vector<const char*>& conjunto,
                             const char* ficheroCodigo);

    std::string lib_;
    std::string met_;
    std::vector<std::string> omitidos_;
    std::vector<std::string> errores_;
    std::vector<std::string> escritos_;
};
