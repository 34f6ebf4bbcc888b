#include "engine/zonas/DispositivosMuro.h"

#include "common/LeerBDL.h"
#include "common/Util.h"
#include "engine/nucleo/Global2.h"
#include "engine/zonas/AirRadiator.h"
#include "engine/zonas/Pdec.h"
#include "engine/zonas/WaterPondSurface.h"

#include <algorithm>
#include <memory>

namespace holva {

DispositivosMuro::DispositivosMuro(const EntornoDispositivos& entorno, std::vector<std::string> nombresZonas)
    : entorno_(entorno), nombresZonas_(std::move(nombresZonas)) {}

void DispositivosMuro::crear(Elemento& muro, const LeerBDL& origen, const LeerBDL& registro, bool estanque,
                             const std::vector<int>* zonasEstanque) {
    Global2& g = entorno_.global;
    std::string texto;
    if (estanque && registro.leerTexto("ROOFPOND", texto) == 0) crearEstanque(muro, origen, texto, zonasEstanque);
    texto.clear();
    muro.tienePdec = registro.leerTexto("PDEC", texto) == 0;
    if (muro.tienePdec) {
        const LeerBDL r(origen, "PDEC", texto);
        g.comprobar(r.tieneTexto(), "No se encuentra: " + texto);
        auto pdec = std::make_shared<Pdec>();
        pdec->leerDatos(r);
        muro.pdec = pdec.get();
        muro.dispositivosPropios.push_back(pdec);
    }
    texto.clear();
    if (registro.leerTexto("AIR-RADIATOR", texto) == 0) {
        const LeerBDL r(origen, "AIR-RADIATOR", texto);
        g.comprobar(r.tieneTexto(), "No se encuentra: " + texto);
        auto radiador = std::make_shared<AirRadiator>(entorno_);
        radiador->leerDatos(r, texto);
        muro.tieneRadiadorAire = true;
        muro.radiadorAire = radiador.get();
        muro.dispositivosPropios.push_back(radiador);
    }
}

// The CP-NEXT-TO zone names as zone indices.
std::vector<int> DispositivosMuro::zonasDe(const LeerBDL& estanque) const {
    std::vector<std::string> nombres;
    std::vector<int> zonas;
    if (estanque.leerListaTextos("CP-NEXT-TO", nombres) <= 0) return zonas;
    for (const std::string& n : nombres) {
        std::string zona = n;
        Util::quitarComillas(zona);
        const auto it = std::find(nombresZonas_.begin(), nombresZonas_.end(), zona);
        entorno_.global.comprobar(it != nombresZonas_.end(), "CP-NEXT-TO del estanque no nombra ninguna zona: " + zona);
        zonas.push_back(int(it - nombresZonas_.begin()));
    }
    return zonas;
}

void DispositivosMuro::crearEstanque(Elemento& muro, const LeerBDL& origen, const std::string& nombre,
                                     const std::vector<int>* zonasEstanque) {
    Global2& g = entorno_.global;
    const LeerBDL r(origen, "ROOFPOND", nombre);
    g.comprobar(r.tieneTexto(), "No se encuentra: " + nombre);
    DatosEstanque d;
    d.nombre = nombre;
    g.comprobar(r.leerReal("DEPTH", d.profundidad) == 0, "ROOFPOND mal definido: " + muro.dameNombre());
    r.leerReal("SPRAY-HEIGHT", d.alturaPulverizacion);
    r.leerReal("DROP-RADIUS", d.radioGota);
    r.leerReal("WCH ", d.renovacionesAgua);
    std::string programa;
    if (r.leerTexto("WCH-SCH", programa) == 0) d.programaPulverizacion = entorno_.programa(programa);
    programa.clear();
    if (r.leerTexto("COVER-SCH", programa) == 0) {
        d.programaCubierta = entorno_.programa(programa);
        d.transmitanciaCubierta = 0.8f;
        d.espesorCubierta = 0.1f;
        d.conductividadCubierta = 0.04f;
        r.leerReal("COVER-TR", d.transmitanciaCubierta);
        r.leerReal("COVER-TH", d.espesorCubierta);
        r.leerReal("COVER-CO", d.conductividadCubierta);
        std::string aire;
        d.camaraAireCubierta = r.leerTexto("COVER-AIR", aire) == 0 && Util::quitarComillas(aire) == "YES";
    } else {
        d.transmitanciaCubierta = 1.0f;
        d.espesorCubierta = 0.0f;
        d.conductividadCubierta = 1.0f;
    }
    std::shared_ptr<WaterPondSurface> pond;
    std::string radiador;
    if (zonasEstanque) {
        // A zonal copy: the caller's zones, an hourly step.
        d.pasoTiempo = 3600.0f;
        d.zonas = zonasEstanque->empty() ? std::vector<int>{-1} : *zonasEstanque;
        pond = std::make_shared<WaterPondSurface>(entorno_, std::move(d));
    } else {
        d.pasoTiempo = entorno_.pasoTiempo;
        d.zonas = zonasDe(r);
        if (!d.zonas.empty()) {
            pond = std::make_shared<WaterPondSurface>(entorno_, std::move(d));
        } else if (r.leerTexto("WATER-RADIATOR", radiador) == 0) {
            d.nombre = radiador;
            d.zonas = {-1};
            pond = std::make_shared<WaterPondSurface>(entorno_, std::move(d), origen, radiador);
        } else {
            d.zonas = {-1};
            pond = std::make_shared<WaterPondSurface>(entorno_, std::move(d));
        }
    }
    muro.tieneEstanque = true;
    muro.estanque = pond.get();
    muro.dispositivosPropios.push_back(pond);
}

}  // namespace holva
