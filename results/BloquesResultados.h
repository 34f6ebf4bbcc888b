#pragma once

#include <array>
#include <cstdio>
#include <string>
#include <vector>

// The blocks of the engine's result file that several result objects read: a space's
// balance by concepts and components, and the building block with its table by spaces.

// One row of a balance: its name and heating gains, losses and net, cooling gains,
// losses and net (kWh/m²).
struct FilaBalance {
    std::string nombre;
    std::array<float, 6> valores{};
};

// A space's balance: eight concept rows and the "TOTAL" row, then its components.
struct BalanceEspacio {
    std::array<FilaBalance, 9> conceptos;
    std::vector<FilaBalance> componentes;
};

// Reads the block that follows a space's "Zona" line; throws ErrorResultados when the
// text ends or a count is missing.
void leerBalanceEspacio(std::FILE* f, BalanceEspacio& balance);
// Reads past the same block; answers its component count.
int saltarBalanceEspacio(std::FILE* f);

// A row of the building's table by spaces: the TOTAL row has no multiplier.
struct FilaEspacio {
    std::string nombre;   // quotes stripped
    float area = 0;       // m²
    int multiplicador = 0;
    float calefaccion = 0;
    float refrigeracion = 0;
};

// The building block: annual and monthly heating and cooling of the building (kWh/m²,
// heating negative) and the table by spaces with its TOTAL row last.
struct BloqueEdificio {
    float anualCal = 0;
    float anualRef = 0;
    std::array<float, 12> mensualCal{};
    std::array<float, 12> mensualRef{};
    int numEspacios = 0;             // rows without TOTAL
    std::vector<FilaEspacio> filas;  // numEspacios + 1 rows, or none when numEspacios is 0

    // The TOTAL row's area; 0 without a table.
    float dameAreaTotal() const { return filas.empty() ? 0.0f : filas.back().area; }
    float dameSumaCal() const;
    float dameSumaRef() const;
};

// Reads the building block from its "RESULTADOS A NIVEL EDIFICIO" line.
void leerBloqueEdificio(std::FILE* f, BloqueEdificio& bloque);
// The per-space monthly lines that follow the table (two lines after it), heating then
// cooling, one line a space.
void leerMensualesEspacios(std::FILE* f, int numEspacios, std::vector<std::array<float, 12>>& cal,
                           std::vector<std::array<float, 12>>& ref);

// The floor head of the results file: the floor's name (first field, quotes stripped),
// then, after three lines, its zone count.
std::string leerNombrePlanta(std::FILE* f);
int leerNumeroZonas(std::FILE* f);
// A "Zona %d, %s" line: the space's name (second field, quotes stripped).
std::string leerNombreZona(std::FILE* f);

// The fields of a comma line (blanks and tabs after a comma skipped).
std::vector<std::string> camposLinea(const std::string& linea);
// The field of a name with its surrounding double quotes removed.
std::string nombreSinComillas(std::string texto);
