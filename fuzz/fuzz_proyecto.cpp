// A project through the model: polygons, the building, floors and their spaces.
#include "EntornoFuzz.h"
#include "climate/Ciudad.h"
#include "model/RegistroModelo.h"
#include "model/tests/CargaProyecto.h"

#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, std::size_t largo) {
    static prueba::ListasVacias listas;
    static Ciudad ciudad;
    static const bool listo = [] {
        fuzz::prepararCarpetas();
        registrarClasesModelo();
        ponListasCondiciones(&listas);
        return true;
    }();
    (void)listo;
    Edificio* edificio = Edificio::dameInstancia("Edificio");
    edificio->ponCiudad(&ciudad);
    prueba::cargarProyecto(edificio, std::string(reinterpret_cast<const char*>(datos), largo));
    Edificio::liberarInstancia();
    dameBdPoligonos()->liberar();
    return 0;
}
