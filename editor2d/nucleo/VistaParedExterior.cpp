/*
 * Fills the exterior wall dialog from the wall and the project's closure list, and writes closure,
 * tilt and openings back on acceptance. The constructor sets the captions and hides what the
 * edition does not offer, while actualizarFormulario fills the lists, the tilt box and the
 * openings' grid. Two yes/no questions steer the form: whether the surface counts as a roof, which
 * picks the caption, and whether the edition has a tilt, which decides both the box's visibility
 * and its check. The opening commands themselves live in the base class, and aceptar only confirms
 * what they did.
 */
#include "VistaParedExterior.h"

#include <cmath>

#include "NumerosFormulario.h"
#include "common/Contenedor.h"
#include "common/Idioma.h"
#include "common/Version.h"
#include "library/Layers.h"
#include "model/ParedExterior.h"
#include "model/Ventana.h"

namespace {

// A project without the closure list gives an empty list box, not a failure.
ListaTextos nombresDe(Contenedor* lista) {
    ListaTextos nombres;
    if (lista) lista->listarNombres(nombres);
    return nombres;
}

}  // namespace

VistaParedExterior::VistaParedExterior(ParedExterior& p, Formulario& f)
    : VistaPared(p, f, 999), pared(p), cerramientos(dameBdCerramientos(3)) {
    traducirTextos();
}

void VistaParedExterior::traducirTextos() {
    const auto t = [this](const std::string& clave) { return idioma->traducirParedExterior(clave); };
    formulario.ponTexto("caption", t(esCubierta() ? "Cubierta" : "Nombre"));
    formulario.ponTexto("lbCerramiento", t("Cerramiento"));
    formulario.ponTexto("lbTipoParamento", t("Tipo"));
    formulario.ponTexto("lbHuecos", t("Huecos"));
    // The literal is cut after \xF1 because the letters "ad" are hexadecimal digits too and would
    // be read as part of the escape.
    formulario.ponTexto("btnAnadir", t("A\xF1" "adir"));
    formulario.ponTexto("btnEliminar", t("Eliminar"));
    formulario.ponTexto("btnCambiar", t("Cambiar"));
    formulario.ponTexto("btnAceptar", idioma->traducirBotones("Aceptar"));
    formulario.ponTexto("btnCancelar", idioma->traducirBotones("Cancelar"));
    for (const char* c : {"Label1", "Label2", "edtInclinacion"}) formulario.ponVisible(c, conInclinacion());
    for (const char* c : {"cbCerramiento", "lbCerramiento"})
        formulario.ponVisible(c, dameVersion().dameCodigoVersion() != 7);
    // Hidden in every edition, though actualizarFormulario still fills the list; aceptar does not
    // write it.
    formulario.ponVisible("cbTipoParamento", false);
    formulario.ponVisible("lbTipoParamento", false);
}

void VistaParedExterior::actualizarFormulario() {
    rellenarLista("cbCerramiento", nombresDe(cerramientos), "Construcci\xF3n");
    rellenarLista("cbTipoParamento", {"ADIABATICO", "ESTANDAR", "MEDIANERA"}, "TipoParamento");
    std::string inclinacion;
    pared.dameTexto("Inclinaci\xF3n", inclinacion);
    formulario.ponTexto("edtInclinacion", inclinacion);
    rellenarRejilla();
    prepararFormulario();
}

void VistaParedExterior::prepararFormulario() {
    for (const char* c : controlesHuecos)
        formulario.ponVisible(c, true);
    if (pared.dameNombre().find("Techo") == std::string::npos)
        formulario.ponTexto("lbHuecos", idioma->traducirParedExterior("Huecos"));
}

// The origin decides first, and the tilt counts only for other origins. A tilt of 45 has a cosine
// of about 0.71 and makes a roof; 75 gives about 0.26 and does not, nor does 180, which faces down
// with -1. The starting value of 90 stands for a vertical wall.
bool VistaParedExterior::esCubierta() {
    std::string origen;
    pared.dameTexto("Origen", origen);
    if (origen == "TECHO") return true;
    if (origen == "SUELO") return false;
    float inclinacion = 90;
    pared.dameReal("Inclinaci\xF3n", inclinacion);
    return std::cos(inclinacion * 3.14159265358979 / 180) > 0.5;   // facing up, within 60 degrees
}

bool VistaParedExterior::conInclinacion() {
    const unsigned char edicion = dameVersion().dameCodigoVersion();
    return !(edicion == 0 || edicion == 1 || edicion == 4 || edicion == 7);
}

bool VistaParedExterior::comprobarCajas() {
    return !conInclinacion() ||
           comprobarNumeros(formulario, {cajaConRango<ParedExterior>("edtInclinacion", "Inclinaci\xF3n",
                                                                     "Inclinaci\xF3n")});
}

bool VistaParedExterior::aceptar() {
    // Cleared first so that the value returned at the end speaks only of this acceptance.
    pared.limpiarErrorEntrada();
    escribir("Construcci\xF3n", "cbCerramiento");
    marcarUtilizado(cerramientos, formulario.dameTexto("cbCerramiento"));
    // Runs also where the tilt box is hidden and comprobarCajas skips it; the box then holds the
    // text actualizarFormulario took from the wall.
    escribir("Inclinaci\xF3n", "edtInclinacion");
    aceptarHuecos();
    pared.ponBooleano("Modificado", 1);
    return pared.dameErrorEntrada();
}

