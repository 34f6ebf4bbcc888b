#include "RegistroModelo.h"

#include "Espacio.h"
#include "ListaPoligono.h"
#include "ListasCondicionesUso.h"
#include "Planta.h"
#include "PoliLinea.h"
#include "Poligono.h"
#include "RegistroEnvolvente.h"
#include "common/FabricaObjetos.h"

void registrarClasesModelo() {
    FabricaObjetos& fabrica = dameFabricaObjetos();
    fabrica.registrarClase<Planta>(1);
    fabrica.registrarClase<Espacio>(2);
    fabrica.registrarClase<Poligono>(9);
    fabrica.registrarClase<ListaPoligono>(17);
    registrarClasesEnvolvente();
    registrarPoliLineas();
    // The spaces look their conditions and schedules up in the schedules library.
    ponListasCondiciones(&dameListasCondicionesUso());
}
