#pragma once

// Shared set-up of the fuzz targets: a scratch tree with config.ini (LIB, MET, TMP, DAT,
// RES in one folder), one process context per input with a UI port that records instead
// of printing, and the input written as a file where the reader under test takes a path.
#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/ContextoProceso.h"
#include "platform/PuertoUIGuion.h"
#include "platform/PuertoUIInstalado.h"

namespace fuzz {

// The scratch tree of this process, made on first use; folder names end with '/'.
const std::string& carpeta();

// A config.ini with the shipped libraries (LIB) and weather data (MET), every other folder
// on the scratch tree.
std::string configInstalada();

// What one input runs in: a fresh process context with the folder settings on the scratch
// tree (config.ini rewritten when `config` is not empty, else the default one) and a quiet
// UI port. Everything the input made ends with it.
class CasoFuzz {
public:
    explicit CasoFuzz(const std::string& config = std::string());

    CasoFuzz(const CasoFuzz&) = delete;
    CasoFuzz& operator=(const CasoFuzz&) = delete;

private:
    PuertoUIGuion puerto_;
    ContextoProceso contexto_;
    PuertoUIInstalado instalado_{puerto_};
};

// Writes the input to a file of the scratch tree and answers its path.
std::string escribir(const std::string& nombre, const uint8_t* datos, std::size_t largo);

}  // namespace fuzz
