/*
 * Edits one description of the shared library, or adds one, from a typed name and three texts.
 * Saving goes through aceptar, which picks between changing the current description and creating
 * another; both ways end in aplicarFormulario, which checks the texts, stores them and decides
 * whether the dialog stays open. The description pointer belongs to the library and is null while
 * no description is selected.
 */
#include "VistaDescripcionCondicion.h"

#include "platform/PuertoUI.h"
#include "usage/DescripcionCondicion.h"
#include "usage/bdDescripcionCondicion.h"

#include <cstdlib>

namespace {

// The order is that of the three boxes: dameFracciones reads and aplicarFormulario writes by the
// same index.
constexpr const char* propiedades[3] = {"Fracci\xF3n latente", "Fracci\xF3n convectivo", "Fracci\xF3n radiante"};

bdDescripcionCondicion& libreria() { return *bdDescripcionCondicion::dameInstancia(); }

// A box's text as a number (either decimal separator); false when it is none.
bool leerNumero(std::string texto, double& valor) {
    // The text is a copy, so the caller's stays as typed; 12,5 becomes 12.5 before strtod sees it.
    for (char& c : texto)
        if (c == ',') c = '.';
    char* fin = nullptr;
    valor = std::strtod(texto.c_str(), &fin);
    while (fin && (*fin == ' ' || *fin == '\t')) ++fin;
    // Blanks after the number pass, anything else fails, so "12 %" is no number.
    return !texto.empty() && fin && *fin == '\0' && fin != texto.c_str();
}

}  // namespace

VistaDescripcionCondicion::VistaDescripcionCondicion(DescripcionCondicion* descripcion, bool ocupacion)
    : descripcion_(descripcion), ocupacion_(ocupacion) {}

ListaTextos VistaDescripcionCondicion::dameNombres() const {
    ListaTextos nombres;
    libreria().listarNombres(nombres);
    return nombres;
}

std::array<std::string, 3> VistaDescripcionCondicion::dameFracciones() const {
    std::array<std::string, 3> r;
    for (size_t i = 0; descripcion_ && i < r.size(); ++i) descripcion_->dameTexto(propiedades[i], r[i]);
    return r;
}

bool VistaDescripcionCondicion::seleccionarPorNombre(const std::string& nombre) {
    descripcion_ = libreria().buscarDescripcion(nombre);
    return descripcion_ != nullptr;
}

bool VistaDescripcionCondicion::aceptar(const std::string& nombre, const std::array<std::string, 3>& fracciones) {
    guardado_ = false;
    if (!descripcion_) return crearDescripcion(nombre, fracciones);
    // Under another name, SI goes on to rename the current description, NO leaves it alone and
    // creates a new one, and cancelling closes without storing.
    if (descripcion_->dameNombre() != nombre) {
        const auto r = damePuertoUI().preguntarConCancelar(
            "\xBF" "Desea modificar la descripci\xF3n (SI) o crear una nueva (NO)?\n", "Informaci\xF3n");
        if (r == PuertoUI::Respuesta::cancelar) return false;
        if (r == PuertoUI::Respuesta::no) return crearDescripcion(nombre, fracciones);
    }
    // Cleared first because aplicarFormulario ends by asking for this error, and one from an
    // earlier try would keep the dialog open.
    descripcion_->limpiarErrorEntrada();
    return aplicarFormulario(nombre, fracciones);
}

bool VistaDescripcionCondicion::crearDescripcion(const std::string& nombre, const std::array<std::string, 3>& fracciones) {
    const std::string creado = libreria().crearHijo(nombre, DescripcionCondicion::codigo, 0);
    descripcion_ = libreria().buscarDescripcion(creado);
    // The pointer is null here, so the dialog stays open and the next save tries to create again.
    if (!descripcion_) return true;
    descripcion_->limpiarErrorEntrada();
    return aplicarFormulario(creado, fracciones);
}

// Equipment parts are percentages of one gain: over 100 % in all is refused, but the
// values stay stored and shown.
bool VistaDescripcionCondicion::aplicarFormulario(const std::string& nombre, const std::array<std::string, 3>& fracciones) {
    bool sobrepasa = false;
    if (!ocupacion_) {
        double suma = 0;
        for (const std::string& t : fracciones) {
            double v = 0;
            if (!leerNumero(t, v)) {
                damePuertoUI().mostrar("'" + t + "' is not a valid floating point value", "Error", PuertoUI::Icono::error);
                return true;
            }
            suma += v;
        }
        // Parts of 40, 35 and 30 make 105 and keep the dialog open; exactly 100 passes.
        sobrepasa = suma > 100;
    }
    descripcion_->ponNombre(nombre);
    descripcion_->ponBooleano("Modificado", 1);
    for (size_t i = 0; i < fracciones.size(); ++i) descripcion_->ponTexto(propiedades[i], fracciones[i]);
    const bool abierto = sobrepasa || descripcion_->dameErrorEntrada();
    guardado_ = !abierto;
    return abierto;
}
