#pragma once

#include <string>

// The engine's text in the TMP folder's Error.log after a failed run; empty when the file
// is missing, empty or blank-led (the engine then left no text of its own).
std::string leerErrorCalculo();
