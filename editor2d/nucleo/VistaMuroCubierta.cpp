/*
 * Shows and stores the closure of a roof element, leaving its grid of openings to VistaPared.
 * actualizarFormulario lists the project's closures, fills the grid and ends in
 * prepararFormulario, which hides the opening controls for some elements. aceptar writes the
 * closure and then settles the openings.
 */
#include "VistaMuroCubierta.h"

#include "common/Contenedor.h"
#include "common/Idioma.h"
#include "common/Version.h"
#include "library/Layers.h"
#include "model/MuroCubierta.h"

// The 1000 becomes the limit that leerCajasHueco sets on each opening box, from -1000 to 1000
// unless the property's own range is narrower.
VistaMuroCubierta::VistaMuroCubierta(MuroCubierta& e, Formulario& f)
    : VistaPared(e, f, 1000), cerramientos(dameBdCerramientos(3)) {
    traducirTextos();
}

void VistaMuroCubierta::traducirTextos() {
    const auto t = [this](const std::string& clave) { return idioma->traducirParedExterior(clave); };
    formulario.ponTexto("caption", "Cubierta");
    formulario.ponTexto("lbCerramiento", t("Cerramiento"));
    formulario.ponTexto("btnAnadir", t("A\xF1" "adir"));
    formulario.ponTexto("btnEliminar", t("Eliminar"));
    formulario.ponTexto("btnCambiar", t("Cambiar"));
    formulario.ponTexto("btnAceptar", idioma->traducirBotones("Aceptar"));
    formulario.ponTexto("btnCancelar", idioma->traducirBotones("Cancelar"));
    const bool conCerramiento = dameVersion().dameCodigoVersion() != 7;
    for (const char* c : {"cbCerramiento", "lbCerramiento"}) formulario.ponVisible(c, conCerramiento);
    for (const char* c : {"Label1", "Label2", "edtInclinacion", "cbTipoParamento", "lbTipoParamento"})
        formulario.ponVisible(c, false);
}

void VistaMuroCubierta::actualizarFormulario() {
    ListaTextos cerramientosNombres;
    if (cerramientos) cerramientos->listarNombres(cerramientosNombres);
    rellenarLista("cbCerramiento", cerramientosNombres, "Construcci\xF3n");
    formulario.ponElementos("cbTipoParamento", {"ADIABATICO", "ESTANDAR", "MEDIANERA"});
    std::string inclinacion;
    muro.dameTexto("Inclinaci\xF3n", inclinacion);
    formulario.ponTexto("edtInclinacion", inclinacion);
    rellenarRejilla();
    prepararFormulario();
}

void VistaMuroCubierta::prepararFormulario() {
    // Matches "Techo" anywhere in the name, in that exact case, so renaming an element can change
    // which controls it shows.
    const bool techo = muro.dameNombre().find("Techo") != std::string::npos;
    for (const char* c : controlesHuecos)
        formulario.ponVisible(c, !techo);
    if (!techo) formulario.ponTexto("lbHuecos", idioma->traducirParedExterior("Huecos"));
}

bool VistaMuroCubierta::aceptar() {
    muro.limpiarErrorEntrada();
    escribir("Construcci\xF3n", "cbCerramiento");
    // From here on the openings' changes are final: pulsarCancelar can no longer undo them, even
    // if the closure was rejected and the form stays open.
    aceptarHuecos();
    muro.ponBooleano("Modificado", 1);
    return muro.dameErrorEntrada();
}
