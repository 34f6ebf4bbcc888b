#pragma once

#include "platform/PuertoLista.h"
#include "platform/PuertoUI.h"

// The UI port of the programs with windows over their message boxes: messages and
// questions go to the port it is given, lists of elements to the information form.
class PuertoUIInformacion : public PuertoUI, public PuertoLista {
public:
    // `mensajes` (not owned) shows the messages and asks the questions.
    explicit PuertoUIInformacion(PuertoUI& mensajes) : mensajes_(mensajes) {}

    void mostrar(const std::string& texto, const std::string& titulo, Icono icono) override;
    bool preguntar(const std::string& texto, const std::string& titulo) override;
    Respuesta preguntarConCancelar(const std::string& texto, const std::string& titulo) override;
    // The information form, modal, with `cabecera` as its label.
    void mostrarLista(const std::string& cabecera, const std::vector<std::string>& lineas) override;

private:
    PuertoUI& mensajes_;
};
