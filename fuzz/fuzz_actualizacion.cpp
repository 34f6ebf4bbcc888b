// The texts the update server answers (the control file, the date of the last version,
// the history) and the date of the last check kept in visto.vt.
#include "EntornoFuzz.h"
#include "app/FechaVisto.h"
#include "app/FicheroControl.h"
#include "app/VistaFTP.h"

#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, std::size_t largo) {
    const fuzz::CasoFuzz caso;
    const std::string texto(reinterpret_cast<const char*>(datos), largo);
    esControlConSoporte(texto);
    codigoFecha(texto);
    partirHistorial(texto);
    if (const auto fecha = leerFechaVisto(texto)) {
        siguienteComprobacion(*fecha);
        escribirFechaVisto(*fecha);
    }
    fuzz::escribir("visto.vt", datos, largo);
    leerVisto(fuzz::carpeta(), FechaVisto{15, 6, 2024});
    return 0;
}
