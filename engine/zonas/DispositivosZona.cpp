#include "engine/zonas/DispositivosZona.h"

#include "engine/elementos/Elemento.h"
#include "engine/nucleo/Global2.h"

namespace holva {

DispositivosZona buscarDispositivosZona(Global2& global, const std::string& zona, int metodo,
                                        const std::vector<Elemento*>& elementos) {
    DispositivosZona d;
    for (const Elemento* e : elementos) {
        if (e->tienePdec && e->pdec) d.pdec = e->pdec;
        if (e->tieneRadiadorAire && e->radiadorAire && !d.radiadorAire) d.radiadorAire = e->radiadorAire;
    }
    if (metodo == metodoFullyMixedPdec || metodo == metodoSistemaIdealPdec)
        global.comprobar(d.pdec != nullptr, "\nLa zona " + zona + " no tiene ningun PDEC para su ZONAL-ZONE-METHOD");
    if (metodo == metodoFullyMixedAirRadiator || metodo == metodoSistemaIdealAirRadiator)
        global.comprobar(d.radiadorAire != nullptr,
                         "\nLa zona " + zona + " no tiene ningun AIR-RADIATOR para su ZONAL-ZONE-METHOD");
    return d;
}

}  // namespace holva
