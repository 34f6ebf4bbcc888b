/*
 * Saves 24 values under a name in the user's day-schedule list and writes that list to its file.
 * The constructor loads the list and takes a snapshot of its names, which the tree branches and
 * the test for an existing name both use; the destructor releases the list.
 */
#include "VistaGuardarHD.h"

#include <algorithm>
#include <cstdio>

#include "common/Error.h"
#include "usage/HorarioDiario.h"
#include "usage/bdHorariosDiarios.h"

namespace {
constexpr int listaUsuario = 2;
}

// The index must be 0 to 2 and is shared with tipoRama: branch 2 is labelled "ON / OFF" while its
// type is "ON/OFF".
const char* VistaGuardarHD::nodoRama(int i) {
    static const char* const n[numeroRamas] = {"Porcentaje", "Temperaturas", "ON / OFF"};
    return n[i];
}

const char* VistaGuardarHD::tipoRama(int i) {
    static const char* const t[numeroRamas] = {"FRACCI\xD3N", "TEMPERATURA", "ON/OFF"};
    return t[i];
}

VistaGuardarHD::VistaGuardarHD(const std::string& tipo, const std::array<float, 24>& valores)
    : tipo_(tipo), valores_(valores) {
    bdHorariosDiarios* lista = bdHorariosDiarios::dameInstanciaUsuario();
    lista->cargarUsuario();
    nombres_ = lista->dameNombresLeidos();
}

VistaGuardarHD::~VistaGuardarHD() { bdHorariosDiarios::liberarInstancia(listaUsuario); }

ListaTextos VistaGuardarHD::dameRama(int i) const {
    ListaTextos r;
    bdHorariosDiarios* lista = bdHorariosDiarios::dameInstanciaUsuario();
    for (const std::string& n : nombres_) {
        HorarioDiario* h = lista->buscarHorario(n);
        std::string tipo;
        if (h) h->dameTexto("Tipo", tipo);
        if (h && tipo == tipoRama(i)) r.push_back(n);
    }
    return r;
}

bool VistaGuardarHD::aceptar(const std::string& nombre) {
    bdHorariosDiarios* lista = bdHorariosDiarios::dameInstanciaUsuario();
    const bool existe = std::find(nombres_.begin(), nombres_.end(), nombre) != nombres_.end();
    if (!existe && nombre.empty()) {
        dameError()->mostrarMensaje("Debe introducir un nombre para el horario", "Informaci\xF3n");
        return false;
    }
    if (existe && !dameError()->preguntar("El horario " + nombre + " ya existe. \xBF" "Desea reemplazarlo?",
                                          "Informaci\xF3n"))
        return false;
    // Only a new name needs creating; an accepted replacement goes on to overwrite the values and
    // type of the schedule already there.
    if (!existe && lista->crearHijo(nombre, HorarioDiario::codigo, 0).empty()) return false;
    HorarioDiario* h = lista->buscarHorario(nombre);
    if (!h) return false;
    ListaTextos textos;
    for (float v : valores_) {
        char b[32];
        // The list takes texts; %g keeps up to six significant digits and drops trailing zeros, so
        // 21.5 gives "21.5" and 100 gives "100".
        std::snprintf(b, sizeof b, "%g", double(v));
        textos.push_back(b);
    }
    h->ponLista("Valores", textos);
    h->ponTexto("Tipo", tipo_);
    return lista->guardarUsuario();
}
