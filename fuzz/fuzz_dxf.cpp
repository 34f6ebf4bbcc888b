// DXF drawings of plan underlays: the 3D editor's loading with every layer of the file
// ticked, a PLANE record's drawing with given layers, and the 2D editor's check.
#include "EntornoFuzz.h"
#include "editor3d/nucleo/LeerDXF.h"

#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, std::size_t largo) {
    const fuzz::CasoFuzz caso;
    const std::string ruta = fuzz::escribir("plano.dxf", datos, largo);
    LeerDXF().leerFichero(ruta, 0.01f, [](std::vector<std::string>&) {});
    std::string nombre = "plano.dxf";
    LeerDXF().leerFicheroPlano(nombre, 1.0f, {"0", "MUROS", "A"}, true);
    LeerDXF().dibujarEnBitmap(ruta);
    return 0;
}
