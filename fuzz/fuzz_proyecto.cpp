// A project through the model: polygons, the building, floors and their spaces.
#include "EntornoFuzz.h"
#include "climate/Ciudad.h"
#include "model/RegistroModelo.h"
#include "model/tests/CargaProyecto.h"

#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, std::size_t largo) {
    prueba::ListasVacias listas;
    Ciudad ciudad;
    const fuzz::CasoFuzz caso;   // ends before the lists and the localities the model points to
    registrarClasesModelo();
    ponListasCondiciones(&listas);
    Edificio* edificio = Edificio::dameInstancia("Edificio");
    edificio->ponCiudad(&ciudad);
    prueba::cargarProyecto(edificio, std::string(reinterpret_cast<const char*>(datos), largo));
    return 0;
}
