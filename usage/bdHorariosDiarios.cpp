#include "bdHorariosDiarios.h"

#include "CargadorRegistros.h"
#include "FicheroHorarios.h"
#include "HorarioDiario.h"
#include "ListasHorarios.h"
#include "common/Directorios.h"
#include "common/Error.h"
#include "common/LeerBDL.h"

namespace {
ListasPorTipo<bdHorariosDiarios>& listas() { return ListasPorTipo<bdHorariosDiarios>::delProceso(); }
}  // namespace

bdHorariosDiarios::bdHorariosDiarios(const std::string& nombre, unsigned char tipoLista)
    : Contenedor(nombre) {
    this->tipoLista = tipoLista;
}

bdHorariosDiarios* bdHorariosDiarios::dameInstancia(unsigned char tipoLista) {
    return listaDelProceso<bdHorariosDiarios>(tipoLista, nombreListaHorarios(tipoLista));
}

void bdHorariosDiarios::liberarInstancia(unsigned char tipoLista) {
    if (bdHorariosDiarios* l = listas().dame(tipoLista)) listas().liberar(l);
}

void bdHorariosDiarios::leer(LeerBDL* lector) {
    CargadorRegistros::cargar(this, lector, "DAY-SCHEDULE-PD", HorarioDiario::codigo,
                              [](ObjetoBase* e, LeerBDL* r) { e->leer(r); });
}

void bdHorariosDiarios::dameTexto(const std::string& propiedad, std::string& valor) {
    if (propiedad == "Nombre") valor = nombre;
}

void bdHorariosDiarios::vaciar() { vaciarHijos(); }

HorarioDiario* bdHorariosDiarios::buscarHorario(const std::string& nombreHorario) const {
    for (const auto& h : hijos)
        if (h->tieneNombre(nombreHorario)) return dynamic_cast<HorarioDiario*>(h.get());
    return nullptr;
}

bool bdHorariosDiarios::cargarUsuario() { return cargar(true); }

bool bdHorariosDiarios::cargar(bool avisar) {
    leidos_.clear();
    const std::string ruta = dameDirectorios()->dameRutaLIB(ficheroUsuario);
    const bool leido = FicheroHorarios::cargar(
        this, ruta, HorarioDiario::codigo,
        [this]() -> ObjetoBase* {
            const std::string n = crearHijoNombreUnico("Tessuna", HorarioDiario::codigo);
            return buscarHorario(n);
        },
        leidos_);
    if (!leido) {
        if (avisar) dameError()->mostrar(0, ficheroUsuario);
        return false;
    }
    cargado_ = true;
    return true;
}

bool bdHorariosDiarios::guardarUsuario() {
    if (!cargado_) {
        ListaTextos leidos = leidos_;
        cargar(false);
        leidos_ = leidos;
    }
    return FicheroHorarios::guardar(this, dameDirectorios()->dameRutaLIB(ficheroUsuario),
                                    ficheroUsuario);
}
