/*
 * Answers the building and climate questions of the hot-water code from Edificio and Ciudad,
 * unless another object has been installed. The choice is held in the process context and looked
 * up on each dameEntornoACS call, so an installation affects later calls but not references
 * already handed out.
 */
#include "EntornoACS.h"

#include "climate/Ciudad.h"
#include "model/Edificio.h"
#include "platform/ContextoProceso.h"

namespace {

class EntornoProceso : public EntornoACS {
public:
    // Every copy of a multiplied floor, as the demand results count it (once before).
    double areaHabitable() override { return Edificio::dameInstancia("Edificio")->dameAreaHabitableMultiplicada(); }
    std::string tipoEdificio() override {
        std::string tipo;
        Edificio::dameInstancia("Edificio")->dameTexto("Tipo edificio", tipo);
        return tipo;
    }
    float temperaturaMedia() override {
        // This seed is the answer whenever dameReal leaves t unwritten, which is how a missing
        // locality comes out as -1000.
        float t = -1000;
        Ciudad::dameInstancia()->dameReal("Temperatura media", t);
        return t;
    }
    bool zonaClimatica(int& zona) override {
        Ciudad* ciudad = Ciudad::dameInstancia();
        // Without a locality zona keeps the caller's value, so the result must be checked before
        // zona is used.
        if (!ciudad->hayLocalidad()) return false;
        ciudad->dameEntero("Zona clim\xE1tica", zona);
        return true;
    }
    bool esPeninsular() override { return Ciudad::dameInstancia()->esPeninsular(); }
};

struct EntornoInstalado {
    EntornoProceso propio;
    EntornoACS* instalado = nullptr;
};

EntornoInstalado& entorno() { return ContextoProceso::actual().dame<EntornoInstalado>(); }

}  // namespace

EntornoACS& dameEntornoACS() {
    EntornoInstalado& e = entorno();
    return e.instalado ? *e.instalado : e.propio;
}

void ponEntornoACS(EntornoACS* instalado) { entorno().instalado = instalado; }
