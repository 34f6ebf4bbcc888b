#pragma once

#include <string>

// The one way model, library and engine code talks to the user: messages and yes/no
// questions. Programs with windows install the Qt port, headless programs the one that
// writes to standard error, tests the scripted one. Texts are Windows-1252 bytes.
class PuertoUI {
public:
    enum class Icono { informacion, aviso, error, pregunta };
    enum class Respuesta { si, no, cancelar };

    virtual ~PuertoUI() = default;

    // A modal message with one OK button.
    virtual void mostrar(const std::string& texto, const std::string& titulo, Icono icono) = 0;

    // A yes/no question; true for yes.
    virtual bool preguntar(const std::string& texto, const std::string& titulo) = 0;

    // A yes/no/cancel question (unsaved changes before closing); closing the box cancels.
    // A port without a third button answers as preguntar does.
    virtual Respuesta preguntarConCancelar(const std::string& texto, const std::string& titulo) {
        return preguntar(texto, titulo) ? Respuesta::si : Respuesta::no;
    }
};

// The port in force in the process context: the headless one until a program installs another.
PuertoUI& damePuertoUI();

// Installs `puerto` (not owned; it must outlive its use). nullptr restores the headless port.
void ponPuertoUI(PuertoUI* puerto);

// The port installed with ponPuertoUI, or nullptr while the headless default is in force.
PuertoUI* damePuertoUIInstalado();
