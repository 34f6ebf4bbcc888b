#pragma once

#include <cstdio>
#include <initializer_list>
#include <string_view>

// The parts one after another and a line end, in one write: the records of a large
// building's files are hundreds of thousands of lines, each a fraction of fprintf's cost.
void escribirLinea(std::FILE* f, std::initializer_list<std::string_view> partes);
