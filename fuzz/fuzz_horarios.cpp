// Schedule libraries (day, week and annual records) and the user schedule files.
#include "EntornoFuzz.h"
#include "common/LeerBDL.h"
#include "usage/RegistroClasesUso.h"
#include "usage/bdHorariosAnuales.h"
#include "usage/bdHorariosDiarios.h"
#include "usage/bdHorariosSemanales.h"

#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, std::size_t largo) {
    const fuzz::CasoFuzz caso;
    registrarClasesUso();
    const std::string texto(reinterpret_cast<const char*>(datos), largo);
    LeerBDL lector = LeerBDL::desdeTexto(texto);
    bdHorariosDiarios::dameInstancia(3)->leer(&lector);
    bdHorariosSemanales::dameInstancia(3)->leer(&lector);
    bdHorariosAnuales::dameInstancia(3)->leer(&lector);
    fuzz::escribir("HDiario.bin", datos, largo);
    fuzz::escribir("HAnual.bin", datos, largo);
    bdHorariosDiarios::dameInstanciaUsuario()->cargarUsuario();
    bdHorariosAnuales::dameInstanciaUsuario()->cargarUsuario();
    return 0;
}
