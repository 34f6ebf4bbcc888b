#include "CargaHorarios.h"

#include "bdHorariosAnuales.h"
#include "bdHorariosDiarios.h"
#include "bdHorariosSemanales.h"

void cargarHorarios(LeerBDL& lector, unsigned char tipoLista) {
    bdHorariosSemanales::dameInstancia(tipoLista)->leer(&lector);
    bdHorariosDiarios::dameInstancia(tipoLista)->leer(&lector);
    bdHorariosAnuales::dameInstancia(tipoLista)->leer(&lector);
    bdHorariosSemanales::liberarInstancia(tipoLista);
    bdHorariosDiarios::liberarInstancia(tipoLista);
}
