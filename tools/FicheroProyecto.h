#pragma once

#include "common/LeerBDL.h"

#include <cstdio>
#include <optional>
#include <string>

// The checks the tools make on the project file they are given before reading it, and
// their usage answer.

// Longest project name the tools take (bytes): the project's own files (results, codes,
// report) add up to 14 bytes to it, their temporary copies included, and a file name
// holds at most 255.
constexpr std::size_t kLargoMaximoNombreProyecto = 241;

// True when the only argument asks for the usage ("--help" or "-h").
bool pideAyuda(int argc, char** argv);

// A tool's usage text (UTF-8 in the sources) to `f` in the terminal's character set.
void escribirUso(std::FILE* f, const char* uso);

// Empty when `ruta` names a project file the tools can work on; otherwise why not: the
// file is missing or is no file, its name holds a folder separator ('\' as well as '/'),
// the project name (the file name without extension) cannot name its result files (empty,
// "..", too long), the file was saved in UTF-8 instead of Windows-1252, or it is no project
// file (it has no BUILD-PARAMETERS record) or it was cut before its end line. The message is Windows-1252, the path read in the terminal's set.
// Without a problem `leido` keeps the file's reader, so the project is read once.
std::string problemaFicheroProyecto(const std::string& ruta, std::optional<LeerBDL>& leido);
