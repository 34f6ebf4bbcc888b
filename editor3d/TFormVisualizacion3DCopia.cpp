// "Crear Planta" after the floor dialog: the choice it wrote ("AceptarCosas") copies the
// equal floor's outline and, when asked, its spaces with their slabs, or makes one space
// equal to the floor.
#include "TFormVisualizacion3D.h"

#include "editor3d/nucleo/CopiaPlanta.h"
#include "editor3d/nucleo/CreacionElementos.h"
#include "model/Edificio.h"
#include "model/Planta.h"

void TFormVisualizacion3D::aplicarAceptarCosas(Planta& planta) {
    int cosas = 0;
    planta.dameEntero("AceptarCosas", cosas);
    if (cosas != 0) copiarPoligonoPlantaIgual(planta);
    switch (cosas) {
    case 2: {
        copiarPlantaIgual(planta);
        // Finished, the floor and its spaces take part in the slabs: those between it and
        // the floor below are laid (the roofs under it give way), and its own roofs. A
        // floor that cannot be finished is gone by then.
        const std::string nombre = planta.dameNombre();
        terminarPlantaDibujada();
        Edificio* edificio = Edificio::dameInstanciaExistente();
        if (auto* terminada = edificio ? dynamic_cast<Planta*>(edificio->buscarPorNombre(nombre)) : nullptr)
            crearForjadosAutomaticos(*terminada);
        break;
    }
    case 1: terminarPlantaDibujada(); break;
    case 3:
        crearEspacioAlTerminar_ = true;
        terminarPlantaDibujada();
        break;
    case 4: crearEspacioAlTerminar_ = true; break;
    default: break;
    }
    rellenarArbolSiVisible();
}
