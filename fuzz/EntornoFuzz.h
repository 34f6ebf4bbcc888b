#pragma once

// Shared set-up of the fuzz targets: a scratch tree with config.ini (LIB, MET, TMP, DAT,
// RES in one folder), a UI port that records instead of printing, and the input written
// as a file where the reader under test takes a path.
#include <cstddef>
#include <cstdint>
#include <string>

namespace fuzz {

// The scratch tree of this process, made on first use; folder names end with '/'.
const std::string& carpeta();
// The folder settings on the scratch tree, fresh (config.ini rewritten when `config` is
// not empty) and a quiet UI port.
void prepararCarpetas(const std::string& config = std::string());
// Writes the input to a file of the scratch tree and answers its path.
std::string escribir(const std::string& nombre, const uint8_t* datos, std::size_t largo);

}  // namespace fuzz
