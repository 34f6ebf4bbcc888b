// A project opened as the desktop program opens it (the project's library, the building,
// the floors, spaces and walls, the thermal bridges) and written back as a project and
// as the engine's input, over the shipped libraries and weather data.
#include "EntornoFuzz.h"
#include "app/EscritorProyecto.h"
#include "app/LectorProyecto.h"
#include "app/Plano.h"
#include "app/Proyecto.h"
#include "common/Directorios.h"
#include "library/RegistroLibreria.h"
#include "model/RegistroModelo.h"
#include "usage/RegistroClasesUso.h"

#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, std::size_t largo) {
    const fuzz::CasoFuzz caso(fuzz::configInstalada());
    registrarClasesModelo();
    registrarLibreriaConstruccion();
    registrarClasesUso();
    registrarClasesProyecto();
    Proyecto proyecto;
    const Directorios& carpetas = *dameDirectorios();
    LectorProyecto lector(proyecto, carpetas);
    lector.leerProyecto(fuzz::escribir("Proyecto.CTE", datos, largo));
    EscritorProyecto escritor(proyecto, carpetas);
    escritor.guardarProyecto(fuzz::carpeta() + "Copia.CTE");
    escritor.escribirProyecto(carpetas.dameRutaDAT("NewBDL.inp"), 0);
    proyecto.cerrar();
    return 0;
}
