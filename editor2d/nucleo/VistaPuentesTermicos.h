#pragma once

#include <string>

#include "FormularioDiferido.h"
#include "Vista.h"

class PuentesTermicos;

// The thermal-bridge page of the options dialog: for each of the nine junction kinds the
// library types of the project's climatic zone and of the kind's group, the chosen
// type's transmittance, factor and picture. Lives as long as the main window; the
// options dialog hands itself over each time it is activated.
class VistaPuentesTermicos : public Vista {
public:
    static constexpr int numeroTipos = 9;

    explicit VistaPuentesTermicos(PuentesTermicos& puentes);

    void ponFormulario(Formulario* f) { enlace.ponerFormulario(f); }
    void ponZona(const std::string& z) { zona = z; }
    const std::string& dameZona() const { return zona; }

    // Fills the page in place; nothing is shown modally.
    void mostrar() override;
    void actualizarFormulario() override;
    // The nine pictures: the chosen type's, or the kind's own when its values differ.
    void prepararFormulario() override;
    bool aceptar() override;

    // A type chosen in the kind's list: its values and picture go to the page.
    void elegirPuente(int tipo);
    // The zone's library values into the nine kinds (after reloading the defaults).
    void asignarPorZona();
    // The building's climatic zone changed to `nueva`: its library values into the kinds.
    // Values of the kinds' own are replaced only when the user agrees (a question through
    // the UI port); nothing happens when the zone is the one last assigned.
    void cambiarZona(const std::string& nueva);
    // Flags the kinds whose values differ from their library type's.
    void marcarModificados();
    // The names of the library types offered for the kind; none without a zone.
    ListaTextos listarTipos(int tipo) const;
    // The kind's property prefix ("For", "EsqSal", …); its list is "cbPuente" + it.
    static const char* clave(int tipo);
    // Whether filling the page tells the user that the building has no climatic zone
    // (message 59). The options dialog tells it itself, once, when its thermal-bridge page
    // is looked at: told on every filling, the box came two and three times on opening
    // the dialog and on "Nuevo".
    void ponAvisoSinZona(bool avisar) { avisoSinZona = avisar; }
    // The building's climatic zone is none ("", "Ninguna" or "-- Todas --").
    static bool edificioSinZona();

private:
    void rellenarTipo(int tipo);
    void cargarImagen(int tipo, const std::string& fichero, bool conDefecto);

    FormularioDiferido enlace;   // the base keeps a reference to it, built right after the base
    PuentesTermicos& puentes;
    std::string zona;
    bool avisoSinZona = true;
};
