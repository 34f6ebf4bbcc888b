#include "VistaSombra.h"

#include <cstdio>
#include <string>

#include "NumerosFormulario.h"
#include "common/PuertoEscena.h"
#include "model/BuildingShade.h"
#include "model/ElementoSombra.h"

namespace {

// Edit box and the element's property behind it, which is also the caption of its field.
struct Campo {
    const char* control;
    const char* propiedad;
};

const Campo campos[] = {{"edX", "X"},
                        {"edY", "Y"},
                        {"edZ", "Z"},
                        {"edAltura", "Altura"},
                        {"edAnchura", "Anchura"},
                        {"edInclinacion", "Inclinaci\xF3n"},
                        {"edAzimuth", "Azimuth"}};

// Every digit of a stored value: what an untouched box gives back.
std::string exacto(float valor) {
    char texto[32];
    std::snprintf(texto, sizeof texto, "%.9g", static_cast<double>(valor));
    return texto;
}

}  // namespace

VistaSombra::VistaSombra(ElementoSombra& s, Formulario& f) : Vista(s, f), sombra(s) {}

void VistaSombra::mostrar() {
    damePuertoEscena().resaltarPoligono(sombra.dameActor());
    Vista::mostrar();
}

void VistaSombra::actualizarFormulario() {
    formulario.ponTexto("caption", "Obst\xE1" "culo Remoto - " + sombra.dameNombre());
    formulario.ponTexto("edNombre", sombra.dameNombre());
    for (const Campo& c : campos) {
        float valor = 0;
        sombra.dameReal(c.propiedad, valor);
        sombra.dameEstado(c.propiedad, estado);
        mostrados.mostrar(formulario, c.control, exacto(valor), "%.2f");
        formulario.ponColor(c.control, estado);
    }
    mostrados.mostrar(formulario, "edtReflec", exacto(sombra.dameReflectividad()), "%.2f");
    mostrados.mostrar(formulario, "edtTransmi", exacto(sombra.dameTransmisividad()), "%.2f");
}

// A building shade's X may be emptied: the shade becomes the polygon of its corners.
bool VistaSombra::comprobarCajas() {
    const bool xVaciable = dynamic_cast<BuildingShade*>(&sombra) != nullptr;
    std::vector<CajaNumero> cajas;
    for (const Campo& c : campos)
        if (!(xVaciable && std::string(c.control) == "edX" && formulario.dameTexto("edX").empty()))
            cajas.push_back({c.control, c.propiedad});
    return comprobarNumeros(formulario, cajas);
}

bool VistaSombra::aceptar() {
    const auto t = [this](const char* control) { return mostrados.texto(formulario, control); };
    sombra.limpiarErrorEntrada();
    sombra.aplicarDialogo(t("edNombre"), t("edX"), t("edY"), t("edZ"), t("edAltura"), t("edAnchura"),
                          t("edInclinacion"), t("edAzimuth"), t("edtReflec"), t("edtTransmi"));
    return sombra.dameErrorEntrada();
}

// A box that is no number keeps the dialog open; a value out of range has already been
// replaced by its fallback and reported: the dialog closes either way.
void VistaSombra::pulsarAceptar() {
    if (!comprobarCajas()) return;
    aceptar();
    marcarCambios();
    formulario.cerrar();
}
