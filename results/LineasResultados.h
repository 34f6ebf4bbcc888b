#pragma once

#include <string>
#include <vector>

class ResultadosZenda;

// The lines that state loaded compliance results, in the calculation tool and the
// results panel alike (UTF-8): the building's and the reference's annual demands
// (kWh/m²·año, heating as a positive demand), the shares of the reference and the verdict.
std::vector<std::string> lineasResultados(const ResultadosZenda& resultados);
