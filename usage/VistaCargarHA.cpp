/*
 * Offers the user list's annual schedules of one type and copies the chosen one into the project
 * list. The aceptar step does not load the user list itself, so it relies on the load made by
 * actualizarFormulario. It refuses a name the project has, then creates a schedule there, fills it
 * from the user's and sets its group last.
 */
#include "VistaCargarHA.h"

#include "common/Error.h"
#include "usage/HorarioAnual.h"
#include "usage/bdHorariosAnuales.h"

namespace {
constexpr unsigned char listaProyecto = 3;
}

VistaCargarHA::VistaCargarHA(const std::string& tipo, const std::string& grupo) : tipo_(tipo), grupo_(grupo) {}

ListaTextos VistaCargarHA::actualizarFormulario() {
    bdHorariosAnuales* usuario = bdHorariosAnuales::dameInstanciaUsuario();
    usuario->cargarUsuario();
    ListaTextos r;
    for (const std::string& n : usuario->dameNombresLeidos()) {
        HorarioAnual* h = usuario->buscarHorario(n);
        std::string tipo;
        if (h) h->dameTexto("Tipo", tipo);
        if (h && tipo == tipo_) r.push_back(n);
    }
    return r;
}

bool VistaCargarHA::aceptar(const std::string& nombre) {
    bdHorariosAnuales* proyecto = bdHorariosAnuales::dameInstancia(listaProyecto);
    if (proyecto->buscarHorario(nombre)) {
        dameError()->mostrarMensaje("EL horario elegido ya existe en la base de datos de horarios.", "Informaci\xF3n");
        return false;
    }
    HorarioAnual* origen = bdHorariosAnuales::dameInstanciaUsuario()->buscarHorario(nombre);
    if (!origen) return false;
    // The new schedule is looked up by the name crearHijo returns, not by the one asked for.
    HorarioAnual* copia = proyecto->buscarHorario(proyecto->crearHijo(nombre, HorarioAnual::codigo, 0));
    if (!copia) return false;
    copia->copiar(origen);
    // Without it the copy would fall into the default group, away from the node it was
    // loaded under and from the condition lists of its kind.
    copia->ponTexto("Grupo", grupo_);
    elegido_ = copia->dameNombre();
    return true;
}
