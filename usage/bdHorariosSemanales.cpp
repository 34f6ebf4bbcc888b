#include "bdHorariosSemanales.h"

#include "CargadorRegistros.h"
#include "HorarioSemanal.h"
#include "ListasHorarios.h"
#include "common/LeerBDL.h"

namespace {
ListasPorTipo<bdHorariosSemanales>& listas() { return ListasPorTipo<bdHorariosSemanales>::delProceso(); }
}  // namespace

bdHorariosSemanales::bdHorariosSemanales(const std::string& nombre, unsigned char tipoLista)
    : Contenedor(nombre) {
    this->tipoLista = tipoLista;
}

// Week schedules have no user list.
bdHorariosSemanales* bdHorariosSemanales::dameInstancia(unsigned char tipoLista) {
    return listaDelProceso<bdHorariosSemanales>(tipoLista, tipoLista == 2 ? nullptr : nombreListaHorarios(tipoLista));
}

void bdHorariosSemanales::liberarInstancia(unsigned char tipoLista) {
    if (bdHorariosSemanales* l = listas().dame(tipoLista)) listas().liberar(l);
}

void bdHorariosSemanales::leer(LeerBDL* lector) {
    CargadorRegistros::cargar(this, lector, "WEEK-SCHEDULE-PD", HorarioSemanal::codigo,
                              [](ObjetoBase* e, LeerBDL* r) { e->leer(r); });
}

void bdHorariosSemanales::dameTexto(const std::string& propiedad, std::string& valor) {
    if (propiedad == "Nombre") valor = nombre;
}

void bdHorariosSemanales::vaciar() { vaciarHijos(); }

HorarioSemanal* bdHorariosSemanales::buscarHorario(const std::string& nombreHorario) const {
    for (const auto& h : hijos)
        if (h->tieneNombre(nombreHorario)) return dynamic_cast<HorarioSemanal*>(h.get());
    return nullptr;
}
