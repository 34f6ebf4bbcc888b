/*
 * Fills the opening dialog from a Ventana, checks what was typed and writes it back. One table,
 * kNumeros, ties number boxes to properties, and filling, checking and applying all walk it.
 * Filling also records in mostrados the text a box shows beside the exact stored text, and
 * textoAGuardar uses that pair to tell an edited box from an untouched one. actualizarFormulario
 * therefore has to run before the other steps, and pulsarAceptar calls comprobarCajas before
 * aceptar, which checks no ranges itself.
 */
#include "VistaVentana.h"

#include "NumerosFormulario.h"
#include "common/CampoNumero.h"
#include "common/Directorios.h"
#include "common/Version.h"
#include "library/Hueco.h"
#include "model/ContornoPlano.h"
#include "model/Muro.h"
#include "model/Ventana.h"
#include "platform/PuertoUI.h"

namespace {

// Edit box, property and field caption of every number the dialog shows, in the order
// it applies them. The two hidden boxes hold what the opening type gives; they have no caption.
struct Numero {
    const char* control;
    const char* clave;
    // Null leaves the box out of the range check in comprobarCajas; aceptar still writes its text.
    const char* campo;
};
// The key "Angulo lama" is also compared as text in aceptar and comprobarCajas; renaming it only
// here would send the louvre angle through the general setter and range.
const Numero kNumeros[] = {
    {"edX", "X", "X"},
    {"edY", "Y", "Y"},
    {"edRetranqueo", "Retranqueo", "Retranqueo"},
    {"edAltura", "Altura", "Altura"},
    {"edAnchura", "Anchura", "Anchura"},
    {"edTransmisividad", "Transmisividad", nullptr},
    {"edTransmisividadInvierno", "TransmisividadInvierno", "Corrector del Factor Solar (Invierno)"},
    {"edTransmisividadVerano", "TransmisividadVerano", "Corrector del Factor Solar (Verano)"},
    {"edConductancia", "Conductancia", nullptr},
    {"edConductanciaInvierno", "ConductanciaInvierno", "Corrector de Transmitancia T\xE9rmica (Invierno)"},
    {"edConductanciaVerano", "ConductanciaVerano", "Corrector de Transmitancia T\xE9rmica (Verano)"},
    {"edLD", "longLD", "Longitud LD"},
    {"edLA", "longLA", "Longitud LA"},
    {"edLB", "longLB", "Longitud LB"},
    {"edLH", "longLH", "Longitud LH"},
    {"edOD", "longOD", "Longitud OD"},
    {"edOA", "longOA", "Longitud OA"},
    {"edOB", "longOB", "Longitud OB"},
    {"edOW", "longOW", "Longitud OW"},
    {"edRD", "longRD", "Longitud RD"},
    {"edRA", "longRA", "Longitud RA"},
    {"edRB", "longRB", "Longitud RB"},
    {"edRH", "longRH", "Longitud RH"},
    {"edAngulo", "Angulo", "\xC1ngulo del voladizo"},
    {"edAnchoLama", "Ancho lama", "Ancho (L)"},
    {"edDistanciaLama", "Distancia lama", "Distancia (D)"},
    {"edAnguloLama", "Angulo lama", "\xC1ngulo de las lamas"},
    {"edTransmisividadLama", "Transmisividad lama", "Transmisividad"},
    {"edReflectividadLama", "Reflectividad lama", "Reflectividad"},
};
const char* const kLamas[][2] = {{"rbNinguno", "Ninguno"}, {"rbHorizontal", "Horizontal"}, {"rbVertical", "Vertical"}};

// The opening types the dialog offers: none in edition 7.
ListaTextos tiposHueco() {
    ListaTextos tipos;
    // A null library gives an empty list too, and comprobarCajas then asks for no opening type.
    if (dameVersion().dameCodigoVersion() != 7)
        if (bdHuecos* huecos = dameBdHuecos(3)) huecos->listarNombres(tipos);
    return tipos;
}

}  // namespace

VistaVentana::VistaVentana(Ventana& v, Formulario& f) : Vista(v, f), ventana(v) {}

void VistaVentana::actualizarFormulario() {
    formulario.ponTexto("caption", "Hueco - " + ventana.dameNombre());
    rellenarEdicion("edNombre", "Nombre");
    for (const Numero& n : kNumeros) {
        rellenarEdicion(n.control, n.clave, "%.2f");
        // The box is read back after filling, so the pair holds its rounded text: a stored 1.23456
        // is kept as "1.23" beside "1.23456".
        mostrados[n.control] = {formulario.dameTexto(n.control), textoExacto(ventana, n.clave)};
    }
    rellenarLista("cbPersiana", {"Ninguno"}, "Persiana");
    rellenarLista("cbHueco", tiposHueco(), "Hueco");
    std::string lama;
    ventana.dameTexto("Tipo lama", lama);
    // A stored word equal to none of the three leaves all the buttons unchecked. The picture is
    // chosen from the buttons, so prepararFormulario has to come after this loop.
    for (const auto& [boton, palabra] : kLamas) formulario.marcar(boton, lama == palabra);
    prepararFormulario();
}

void VistaVentana::prepararFormulario() {
    // Reads the buttons and not the property, so the picture can follow a choice not yet accepted.
    if (formulario.estaMarcado("rbHorizontal"))
        formulario.ponImagen("imagen", dameDirectorios()->dameRutaLIB("Horizontal.jpg"));
    else if (formulario.estaMarcado("rbVertical"))
        formulario.ponImagen("imagen", dameDirectorios()->dameRutaLIB("Vertical.jpg"));
    else
        formulario.ponImagen("imagen", "");
}

bool VistaVentana::aceptar() {
    // Cleared first so that errors left from an earlier pass do not reach the flag returned at the
    // end.
    ventana.limpiarErrorEntrada();
    const std::string nombre = formulario.dameTexto("edNombre");
    // A name that nombreLibre turns down is not written: the old one stays and the rest of the
    // dialog is still applied.
    if (nombre != ventana.dameNombre() && ventana.nombreLibre(nombre)) ventana.ponNombre(nombre);
    for (const Numero& n : kNumeros) {
        if (std::string(n.clave) == "Angulo lama") ventana.ponAnguloLamaDialogo(textoAGuardar(n.control));
        else ventana.ponTexto(n.clave, textoAGuardar(n.control));
    }
    ventana.comprobarLamas();
    escribir("Hueco", "cbHueco");
    if (bdHuecos* huecos = dameBdHuecos(3)) marcarUtilizado(huecos, formulario.dameTexto("cbHueco"));
    // With no button checked the property keeps the word it had.
    for (const auto& [boton, palabra] : kLamas)
        if (formulario.estaMarcado(boton)) ventana.ponTexto("Tipo lama", palabra);
    // Comes after the setters so that the opening is placed with the new values.
    ventana.calcularCoordenadas();
    return ventana.dameErrorEntrada();
}

// Checks in turn the number ranges, the opening type and the place on the wall, and stops at the
// first that fails.
bool VistaVentana::comprobarCajas() {
    std::vector<CajaNumero> cajas;
    for (const Numero& n : kNumeros) {
        if (!n.campo) continue;
        // Refused before anything is written: the setters would store their defaults.
        if (std::string(n.clave) == "Angulo lama")
            cajas.push_back({n.control, n.campo, -Ventana::kAnguloLamaDialogo, Ventana::kAnguloLamaDialogo});
        else
            cajas.push_back(cajaConRango<Ventana>(n.control, n.campo, n.clave));
    }
    if (!comprobarNumeros(formulario, cajas)) return false;
    // A window without an opening type has no glazing to calculate with. The list is
    // empty where the edition offers none.
    const std::string tipo = formulario.dameTexto("cbHueco");
    if ((tipo.empty() || tipo == "Ninguno") && !tiposHueco().empty()) {
        formulario.ponColor("cbHueco", clRed);
        damePuertoUI().mostrar("Definici\xF3n de hueco: elija el hueco de la ventana en la lista; sin \xE9l la "
                               "ventana no tiene vidrio ni marco.",
                               "Error", PuertoUI::Icono::error);
        return false;
    }
    // A parent that is not a Muro gives null here, and the wall check at the end is skipped.
    auto* muro = dynamic_cast<Muro*>(ventana.damePadre());
    // Checked as the opening will hold them.
    const auto leer = [this](const char* control) {
        double valor = 0;
        CampoNumero::leerNumero(textoAGuardar(control), valor);
        return static_cast<float>(valor);
    };
    return !muro || comprobarHuecoEnMuro(*muro, leer("edX"), leer("edY"), leer("edAnchura"), leer("edAltura"), &ventana);
}

// Compares the box with the text recorded when it was filled. With 1.23456 stored and 1.23 shown,
// an untouched box gives 1.23456 and one changed to 1.24 gives 1.24; typing 1.23 again counts as
// untouched. A box with no recorded pair gives its own text.
std::string VistaVentana::textoAGuardar(const std::string& control) const {
    const std::string caja = formulario.dameTexto(control);
    const auto m = mostrados.find(control);
    return m != mostrados.end() && m->second.first == caja ? m->second.second : caja;
}

void VistaVentana::pulsarAceptar() {
    if (!comprobarCajas()) return;
    // The returned error flag is not used: past the checks above, the dialog closes whatever the
    // setters reported.
    aceptar();
    marcarCambios();
    formulario.cerrar();
}

void VistaVentana::abrirAnimacion() { ventana.abrirVisualizacionSolar(); }
