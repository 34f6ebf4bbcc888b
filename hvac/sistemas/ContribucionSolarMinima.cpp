/*
 * Finds the required solar percentage by table lookup, after checking that the inputs allow one.
 * The calculation takes the climate zone from the hot-water environment, then the first generator
 * to choose the table and the first demand for the daily consumption. If the zone or the lists are
 * unusable, it tells the user why and returns the current value instead. The tables are constant,
 * and the lookup relies on the zone having been checked beforehand.
 */
#include "ContribucionSolarMinima.h"

#include "hvac/equipos/EQ_Caldera.h"
#include "hvac/equipos/EntornoACS.h"
#include "hvac/ficheros/bdEquipos.h"
#include "hvac/ficheros/bddemandaACS.h"
#include "hvac/equipos/demandaACS.h"

#include "platform/PuertoUI.h"

#include <iterator>

namespace {

struct Fila {
    float hasta;        // upper threshold, l/day (the last row has none)
    float valor[5];     // climate zones 1 to 5
};

// General back-up (gas, oil and other fuels).
const Fila tablaGeneral[] = {
    {5000, {30, 30, 50, 60, 70}},   {6000, {30, 30, 55, 65, 70}},   {7000, {30, 35, 61, 70, 70}},
    {8000, {30, 45, 63, 70, 70}},   {9000, {30, 52, 65, 70, 70}},   {10000, {30, 55, 70, 70, 70}},
    {12500, {30, 65, 70, 70, 70}},  {15000, {30, 70, 70, 70, 70}},  {17500, {35, 70, 70, 70, 70}},
    {20000, {45, 70, 70, 70, 70}},  {0, {52, 70, 70, 70, 70}},
};

// Electric (Joule-effect) back-up.
const Fila tablaElectrica[] = {
    {1000, {50, 60, 70, 70, 70}}, {2000, {50, 63, 70, 70, 70}}, {3000, {50, 66, 70, 70, 70}},
    {4000, {51, 69, 70, 70, 70}}, {5000, {58, 70, 70, 70, 70}}, {6000, {62, 70, 70, 70, 70}},
    {0, {70, 70, 70, 70, 70}},
};

// Stops at the first row whose threshold is not exceeded, so a consumption equal to a threshold
// stays in that row. The bound on fila keeps the last row's 0 from being compared. Example:
// general table, 6500 l/day, zone 3 passes 5000 and 6000, stops at 7000 and gives 61. zona must be
// 1 to 5, as it indexes valor directly.
template <std::size_t N>
int buscar(const Fila (&tabla)[N], float consumo, int zona) {
    std::size_t fila = 0;
    while (fila + 1 < N && consumo > tabla[fila].hasta) ++fila;
    return static_cast<int>(tabla[fila].valor[zona - 1]);
}

// For a missing entry or another kind of equipment, energia stays empty and the answer is false.
bool esCalderaElectrica(const std::string& nombre) {
    ObjetoBase* e = bdEquipos::dameInstancia(3)->buscarEntrada(nombre);
    std::string energia;
    if (e && e->dameTipo() == EQ_Caldera::codigo) e->dameTexto("tipoEnergia", energia);
    return energia == "Electricidad";
}

void avisar(const std::string& sistema, const std::string& motivo) {
    damePuertoUI().mostrar("No se puede calcular la contribuci\xF3n solar m\xEDnima del sistema '" + sistema +
                               "': " + motivo,
                           "Error", PuertoUI::Icono::error);
}

}  // namespace

int ContribucionSolarMinima::deTabla(bool electrica, float consumoDiario, int zona) {
    return electrica ? buscar(tablaElectrica, consumoDiario, zona) : buscar(tablaGeneral, consumoDiario, zona);
}

int ContribucionSolarMinima::calcular(const std::string& sistema, const ListaTextos& equipos,
                                      const ListaTextos& demandas, float actual) {
    // The value kept is truncated to a whole percentage, so 62.7 comes back as 62.
    const int sinCalculo = static_cast<int>(actual);
    const auto rechazar = [&](const std::string& motivo) {
        avisar(sistema, motivo);
        return sinCalculo;
    };
    int zona = 0;
    if (!dameEntornoACS().zonaClimatica(zona)) return rechazar("no hay localidad");
    if (zona < 1 || zona > 5) return rechazar("zona clim\xE1tica " + std::to_string(zona));
    if (equipos.empty()) return rechazar("no tiene equipos");
    if (demandas.empty()) return rechazar("no tiene demandas");
    auto* demanda = dynamic_cast<demandaACS*>(bddemandaACS::dameInstancia(3)->buscarEntrada(demandas.front()));
    if (!demanda) return sinCalculo;
    return deTabla(esCalderaElectrica(equipos.front()), demanda->dameConsumoDiarioTotal(), zona);
}
