#include "engine/zonas/DispositivosZona.h"

#include "PruebasDispositivos.h"
#include "engine/zonas/CoolPanel.h"

#include <memory>

namespace holva {
namespace {

// Which devices a zone takes from its elements, and the zones whose method needs a
// device they do not have.
TEST(DispositivosZona, SegunMetodo) {
    pruebas::EntornoPruebas e;
    const std::vector<std::string> zonas = {"Planta"};
    auto crear = [&](const char* nombre) {
        return std::make_unique<CoolPanel>(e.elementos, e.dispositivos, e.lector, nombre, 1.0f, 1.0f, 0,
                                           codigoZona(0), zonas);
    };
    auto sinNada = crear("PanelInercia");
    auto conTodo = crear("Panel");
    const std::vector<Elemento*> desnuda = {sinNada.get()}, equipada = {sinNada.get(), conTodo.get()};
    for (int metodo = metodoZonal; metodo <= metodoSistemaIdealAirRadiator; ++metodo) {
        SCOPED_TRACE(metodo);
        const DispositivosZona d = buscarDispositivosZona(e.global, "Sala", metodo, equipada);
        EXPECT_EQ(d.pdec, conTodo->pdec);
        EXPECT_EQ(d.radiadorAire, conTodo->radiadorAire);
        const bool necesita = metodo == metodoFullyMixedPdec || metodo == metodoSistemaIdealPdec ||
                              metodo == metodoFullyMixedAirRadiator || metodo == metodoSistemaIdealAirRadiator;
        if (necesita) {
            pruebas::esperarErrorEntrada([&] { buscarDispositivosZona(e.global, "Sala", metodo, desnuda); }, "Sala");
        } else {
            EXPECT_EQ(buscarDispositivosZona(e.global, "Sala", metodo, desnuda).pdec, nullptr);
        }
    }
}

}  // namespace
}  // namespace holva
