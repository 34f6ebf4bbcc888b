#pragma once

#include <string>
#include <vector>

class ResultadosZenda;

// The lines the results panel shows for loaded compliance results, as the calculation
// tool prints them (UTF-8): the building's and the reference's annual demands (kWh/m2,
// heating as the engine signs it), the shares of the reference and the verdict.
std::vector<std::string> lineasResultados(const ResultadosZenda& resultados);
