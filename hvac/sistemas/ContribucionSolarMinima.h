#pragma once

#include <string>

#include "common/ObjetoBase.h"

// The minimum solar contribution (percent) the building code requires of a hot-water
// installation, from the locality's climate zone, the kind of back-up generator and the
// daily hot-water consumption: the general table, or the one for electric (Joule-effect)
// back-up. Both tables are in data/README.md with their source.
class ContribucionSolarMinima {
public:
    // The table value, truncated, for a consumption (l/day) and a zone (1 to 5).
    static int deTabla(bool electrica, float consumoDiario, int zona);

    // The contribution for a system's first generator and first demand (daily total, the
    // demand's multiplier included). A generator not found, or one that is no electric
    // boiler, takes the general table; a demand not found keeps `actual`. Without a
    // locality, with a zone outside 1 to 5 or with no generator or demand at all, the user
    // is told why and `actual` is kept.
    static int calcular(const std::string& sistema, const ListaTextos& equipos, const ListaTextos& demandas,
                        float actual);
};
