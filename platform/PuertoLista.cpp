#include "PuertoLista.h"

#include "PuertoUI.h"

void mostrarLista(PuertoUI& puerto, const std::string& cabecera, const std::vector<std::string>& lineas) {
    if (lineas.empty()) return;
    if (auto* lista = dynamic_cast<PuertoLista*>(&puerto)) {
        lista->mostrarLista(cabecera, lineas);
        return;
    }
    std::string texto = cabecera;
    for (const std::string& l : lineas) texto += "\n" + l;
    puerto.mostrar(texto, "Informaci\xF3n", PuertoUI::Icono::informacion);
}

void mostrarLista(const std::string& cabecera, const std::vector<std::string>& lineas) {
    mostrarLista(damePuertoUI(), cabecera, lineas);
}
