/*
 * Prepares, fills and accepts the dialog that creates a floor. listasNuevaPlanta builds the
 * choices beforehand, the constructor keeps them, and rellenarFormulario puts them on the form.
 * From then on the form holds the user's answers: choosing a previous floor rewrites the level
 * box, and the two take-over boxes clear each other. pulsarAceptar checks the numbers, copies the
 * texts into the floor and condenses the choices into one code for the editor. Control positions
 * are indexes into the stored lists, so the lists must stay in step with what the form shows.
 */
#include "editor2d/nucleo/VistaPlanta.h"

#include <algorithm>

#include "climate/Defectos.h"
#include "common/Cambios.h"
#include "editor2d/nucleo/DialogosMedidas.h"
#include "editor2d/nucleo/NumerosFormulario.h"
#include "model/Edificio.h"
#include "model/ElementosSinTerminar.h"
#include "model/Planta.h"
#include "model/TextoNumero.h"
#include "platform/PuertoUIInstalado.h"

namespace {

const char* const kNinguna = "Ninguna";

std::string texto(ObjetoBase& o, const char* propiedad) {
    std::string t;
    o.dameTexto(propiedad, t);
    return t;
}

}  // namespace

VistaPlanta::VistaPlanta(Planta& p, Formulario& f, Listas l) : planta(p), formulario(f), listas(std::move(l)) {}

// Names and levels are parallel: entry i of cotas belongs to entry i of anteriores, and
// cambiarPlantaAnterior relies on it. Whatever adds to one must add to the other.
VistaPlanta::Listas VistaPlanta::listasNuevaPlanta(const ListaTextos& plantas, const std::string& actual,
                                                   const std::string& nueva) {
    Listas l;
    ListaTextos nombres;
    Edificio* edificio = Edificio::dameInstancia("Edificio");
    // A floor whose outline the 3D editor is still picking is written to no file yet: a
    // floor standing on it would name a floor the saved project does not hold.
    for (const std::string& n : plantas) {
        ObjetoBase* p = edificio->buscarPorNombre(n);
        // A name the building does not know is still offered; only the new floor itself and
        // unfinished ones are left out.
        if (n != nueva && !(p && sinTerminar(*p))) nombres.push_back(n);
    }
    std::sort(nombres.begin(), nombres.end());
    for (const std::string& n : nombres) {
        l.anteriores.push_back(n);
        // Both start at 0, so a name not found in the building gets level 0. A floor at 3 with
        // spaces 2.5 high offers 5.5 for the floor standing on it.
        float z = 0, altura = 0;
        if (ObjetoBase* p = edificio->buscarPorNombre(n)) {
            p->dameReal("Z", z);
            p->dameReal("AlturaEspacios", altura);
        }
        // The level of the floor selected: its top.
        l.cotas.push_back(textoGeneral(static_cast<double>(z) + static_cast<double>(altura)));
        if (n == actual) l.seleccionAnterior = static_cast<int>(l.anteriores.size()) - 1;
    }
    l.anteriores.push_back(kNinguna);
    l.cotas.push_back("0.000");
    // Still -1 when the current floor is not among the names, for instance because it was filtered
    // out above; the last entry, "Ninguna", is then selected.
    if (l.seleccionAnterior < 0) l.seleccionAnterior = static_cast<int>(l.anteriores.size()) - 1;
    // The floor it repeats is first the one below, so the defaults take its outline.
    l.iguales = nombres;
    l.iguales.push_back(kNinguna);
    const auto i = std::find(nombres.begin(), nombres.end(), actual);
    // When the name is not found the iterator is the end, and its distance is the number of names,
    // which is exactly the index of "Ninguna" in iguales. With three names that is 3.
    l.seleccionIgual = static_cast<int>(i - nombres.begin());
    return l;
}

void VistaPlanta::rellenarFormulario() {
    formulario.ponTexto("edtNombre", texto(planta, "Nombre"));
    // The height comes from the project defaults, not from the floor.
    formulario.ponTexto("edtAltura", textoFijo(Defectos::dameInstancia()->GAlturaEspacios, 2));
    formulario.ponTexto("edtCota", texto(planta, "Z"));
    formulario.ponTexto("edMultiplicador", texto(planta, "Multiplicador"));
    formulario.ponElementos("cbPlantaAnterior", listas.anteriores);
    formulario.seleccionar("cbPlantaAnterior", listas.seleccionAnterior);
    formulario.ponElementos("cbPlanta", listas.iguales);
    formulario.seleccionar("cbPlanta", listas.seleccionIgual);
    formulario.marcar("cbEspacio", false);
    formulario.marcar("cbEspIgualPlanta", true);
    // Must come after the previous floor is selected, since it reads that selection; the level it
    // works out replaces the one written above from the floor's Z.
    cambiarPlantaAnterior();
}

void VistaPlanta::cambiarPlantaAnterior() {
    const int i = formulario.dameSeleccion("cbPlantaAnterior");
    // No selection, no level for it, or a level that is no number: 0.
    std::optional<float> cota;
    if (i >= 0 && i < static_cast<int>(listas.cotas.size())) cota = leerNumeroDialogo(listas.cotas[i]);
    // The text is reformatted to two decimals, so the "0.000" of "Ninguna" shows as 0.00.
    formulario.ponTexto("edtCota", textoFijo(cota.value_or(0.0f), 2));
}

// Only ticking clears the other box. Unticking leaves it alone, so both may be off, and a form
// that reports the clearing as a click ends there, because the other handler finds its box
// unticked.
void VistaPlanta::pulsarEspIgualPlanta() {
    if (formulario.estaMarcado("cbEspIgualPlanta")) formulario.marcar("cbEspacio", false);
}

void VistaPlanta::pulsarEspacio() {
    if (formulario.estaMarcado("cbEspacio")) formulario.marcar("cbEspIgualPlanta", false);
}

bool VistaPlanta::pulsarAceptar() {
    // Refused before anything is written: the setters would store their defaults instead.
    if (!comprobarNumeros(formulario, {cajaConRango<Planta>("edMultiplicador", "Multiplicador", "Multiplicador"),
                                       cajaAlturaPlanta("edtAltura"),
                                       cajaConRango<Planta>("edtCota", "Cota", "Z")}))
        return false;
    planta.ponTexto("Nombre", formulario.dameTexto("edtNombre"));
    planta.ponTexto("Z", formulario.dameTexto("edtCota"));
    planta.ponTexto("AlturaPlanta", formulario.dameTexto("edtAltura"));
    planta.ponTexto("Multiplicador", formulario.dameTexto("edMultiplicador"));
    planta.ponTexto("PlantaAnterior", formulario.dameTexto("cbPlantaAnterior"));
    const std::string igual = formulario.dameTexto("cbPlanta");
    const bool hayIgual = !igual.empty() && igual != kNinguna;
    const bool unEspacio = formulario.estaMarcado("cbEspIgualPlanta");
    // Worked out in two steps: first from the floor repeated and cbEspIgualPlanta, then corrected
    // below. With a floor chosen and that box ticked it is 3, unticked 1.
    int codigo = 0;
    if (hayIgual) {
        planta.ponPlantaIgual(igual);
        codigo = unEspacio ? 3 : 1;
    }
    if (formulario.estaMarcado("cbEspacio")) {
        if (!hayIgual) {
            damePuertoUI().mostrar("Debe seleccionar la planta a la que es igual la que vamos a crear", "Error",
                                   PuertoUI::Icono::error);
            return false;
        }
        // Replaces the 1 or 3 set above, as copying the spaces takes precedence. Without a floor
        // to repeat, the branch below gives 4 or 0 instead.
        codigo = 2;
    } else if (!hayIgual) {
        codigo = unEspacio ? 4 : 0;
    }
    planta.ponEntero("AceptarCosas", codigo);
    dameCambios().ponBooleano("Cambios", 1);
    formulario.cerrar();
    return true;
}

// The flag is raised before closing, so code that runs as the form closes can already tell a
// cancellation from an acceptance. Nothing is written to the floor.
void VistaPlanta::pulsarCancelar() {
    cancelado = true;
    formulario.cerrar();
}
