#pragma once

#include <cstddef>
#include <string>
#include <vector>

class ResultadosZenda;
struct MotivosRequisito;

// The lines that state loaded compliance results, in the calculation tool and the
// results panel alike (UTF-8): the building's and the reference's annual demands
// (kWh/m²·año, heating as a positive demand), the shares of the reference and the verdict.
std::vector<std::string> lineasResultados(const ResultadosZenda& resultados);

// One failure of the requirement log in words and units, as a reader takes it (UTF-8):
// "M1: U = 3.20W/m2K Ulimite = 0.57W/m2K" reads "M1: transmitancia 3.20 W/m²K, límite
// 0.57 W/m²K". Texts of another shape are kept as they are.
std::string motivoEnPalabras(const std::string& elemento);

// The reasons of a failed verdict under it (UTF-8): a heading, each requirement with its
// failures in words, at most `maximo` failures in all, then how many more the report lists.
std::vector<std::string> lineasMotivos(const std::vector<MotivosRequisito>& motivos, std::size_t maximo);
