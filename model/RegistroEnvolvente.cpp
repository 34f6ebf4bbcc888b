#include "RegistroEnvolvente.h"

#include "BuildingShade.h"
#include "Linea.h"
#include "MuroCubierta.h"
#include "ParedContactoTerreno.h"
#include "ParedExterior.h"
#include "ParedInterior.h"
#include "ParedTrombe.h"
#include "Sombra.h"
#include "Ventana.h"
#include "common/FabricaObjetos.h"

void registrarClasesEnvolvente() {
    FabricaObjetos& f = dameFabricaObjetos();
    f.registrarClase<ParedExterior>(ParedExterior::codigo);
    f.registrarClase<ParedInterior>(ParedInterior::codigo);
    f.registrarClase<ParedContactoTerreno>(ParedContactoTerreno::codigo);
    f.registrarClase<Sombra>(Sombra::codigo);
    f.registrarClase<MuroCubierta>(MuroCubierta::codigo);
    f.registrarClase<Linea>(Linea::codigo);
    f.registrarClase<ParedTrombe>(ParedTrombe::codigo);
    f.registrarClase<BuildingShade>(BuildingShade::codigo);
    f.registrarVentana([](const std::string& n, unsigned char opcion) {
        return std::make_unique<Ventana>(n, opcion);
    });
}
