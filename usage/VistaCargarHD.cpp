/*
 * Loads the user's day schedules on construction and keeps the names of one type. Values are
 * looked up in the shared user list at each call, and the destructor releases that list.
 */
#include "VistaCargarHD.h"

#include "usage/HorarioDiario.h"
#include "usage/bdHorariosDiarios.h"

namespace {
constexpr unsigned char listaUsuario = 2;
}

VistaCargarHD::VistaCargarHD(const std::string& tipo) {
    bdHorariosDiarios* lista = bdHorariosDiarios::dameInstancia(listaUsuario);
    lista->cargarUsuario();
    for (const std::string& n : lista->dameNombresLeidos()) {
        HorarioDiario* h = lista->buscarHorario(n);
        std::string t;
        if (h) h->dameTexto("Tipo", t);
        if (h && t == tipo) nombres_.push_back(n);
    }
}

VistaCargarHD::~VistaCargarHD() { bdHorariosDiarios::liberarInstancia(listaUsuario); }

bool VistaCargarHD::dameValores(const std::string& nombre, std::array<float, 24>& valores) const {
    HorarioDiario* h = bdHorariosDiarios::dameInstancia(listaUsuario)->buscarHorario(nombre);
    if (!h) return false;
    valores = h->dameValores();
    return true;
}

// A type other than the two tested gets the percentage axis, 0 to 100 in steps of 20.
std::array<float, 3> VistaCargarHD::ejeValores(const std::string& tipo) {
    if (tipo == "TEMPERATURA") return {35, 0, 7};
    if (tipo == "ON/OFF") return {1, 0, 1};
    return {100, 0, 20};
}
