#include "PuertoUIInformacion.h"

#include "VistaInformacion.h"

void PuertoUIInformacion::mostrar(const std::string& texto, const std::string& titulo, Icono icono) {
    mensajes_.mostrar(texto, titulo, icono);
}

bool PuertoUIInformacion::preguntar(const std::string& texto, const std::string& titulo) {
    return mensajes_.preguntar(texto, titulo);
}

PuertoUI::Respuesta PuertoUIInformacion::preguntarConCancelar(const std::string& texto, const std::string& titulo) {
    return mensajes_.preguntarConCancelar(texto, titulo);
}

void PuertoUIInformacion::mostrarLista(const std::string& cabecera, const std::vector<std::string>& lineas) {
    if (lineas.empty()) return;
    VistaInformacion vista;
    vista.titular(cabecera);
    vista.mostrarListas(lineas, {});
}
