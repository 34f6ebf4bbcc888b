/*
 * Gives the shared object factory the five classes below, each under the code that the class
 * itself declares, so that class and registration cannot disagree on the number.
 */
#include "RegistroClasesUso.h"

#include "CondicionOperacion.h"
#include "DescripcionCondicion.h"
#include "HorarioAnual.h"
#include "HorarioDiario.h"
#include "HorarioSemanal.h"
#include "common/FabricaObjetos.h"

void registrarClasesUso() {
    FabricaObjetos& f = dameFabricaObjetos();
    f.registrarClase<HorarioAnual>(HorarioAnual::codigo);
    f.registrarClase<HorarioSemanal>(HorarioSemanal::codigo);
    f.registrarClase<HorarioDiario>(HorarioDiario::codigo);
    f.registrarClase<CondicionOperacion>(CondicionOperacion::codigo);
    f.registrarClase<DescripcionCondicion>(DescripcionCondicion::codigo);
}
