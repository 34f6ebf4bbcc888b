/*
 * Runs the dialogs of three wall kinds on one pattern: the constructor sets the captions,
 * actualizarFormulario fills the controls from the wall, and aceptar clears the wall's error flag,
 * writes the choices and returns that flag. The closure library is fetched once per dialog and
 * serves both to fill the list and to mark the chosen closure as used. The ground-contact dialog
 * adds its own closing order, and the Trombe dialog a picture that follows its kind and a range
 * check on the air flow.
 */
#include "VistasParedes.h"

#include "NumerosFormulario.h"
#include "common/Contenedor.h"
#include "common/Directorios.h"
#include "common/Idioma.h"
#include "library/Acristalamiento.h"
#include "library/Layers.h"
#include "model/ParedContactoTerreno.h"
#include "model/ParedInterior.h"
#include "model/ParedTrombe.h"

namespace {

// A null library gives an empty list, so the callers need no check of their own.
ListaTextos nombresDe(Contenedor* lista) {
    ListaTextos nombres;
    if (lista) lista->listarNombres(nombres);
    return nombres;
}

// Captions shared by the three forms, from the form's own translation table.
template <class Traducir>
void traducirComunes(Formulario& formulario, Traducir traducir) {
    // The language object is used without a null test, so it must exist before a dialog is built.
    // The callable picks the form's table; the two button captions come from a table common to all
    // three forms.
    const Idioma& idioma = *dameIdioma();
    formulario.ponTexto("caption", traducir(idioma, "Nombre"));
    formulario.ponTexto("lbCerramiento", traducir(idioma, "Cerramiento"));
    formulario.ponTexto("lbTipo", traducir(idioma, "Tipo"));
    formulario.ponTexto("btnAceptar", idioma.traducirBotones("Aceptar"));
    formulario.ponTexto("btnCancelar", idioma.traducirBotones("Cancelar"));
}

}  // namespace

VistaParedInterior::VistaParedInterior(ParedInterior& p, Formulario& f)
    : Vista(p, f), cerramientos(dameBdCerramientos(3)) {
    traducirComunes(formulario, [](const Idioma& i, const char* c) { return i.traducirParedInterior(c); });
}

void VistaParedInterior::actualizarFormulario() {
    rellenarLista("cbCerramiento", nombresDe(cerramientos), "Construcci\xF3n");
    // These are the words stored in the property, not translated captions; aceptar writes the
    // chosen one back as it stands.
    rellenarLista("cbTipoParamento", {"ADIABATICO", "ESTANDAR"}, "TipoParamento");
}

bool VistaParedInterior::aceptar() {
    objeto.limpiarErrorEntrada();
    escribir("Construcci\xF3n", "cbCerramiento");
    marcarUtilizado(cerramientos, formulario.dameTexto("cbCerramiento"));
    escribir("TipoParamento", "cbTipoParamento");
    // Set on each acceptance, whether or not a choice changed or a setter reported an error.
    objeto.ponBooleano("Modificado", 1);
    return objeto.dameErrorEntrada();
}

VistaParedContactoTerreno::VistaParedContactoTerreno(ParedContactoTerreno& p, Formulario& f)
    : Vista(p, f), cerramientos(dameBdCerramientos(3)), idioma(dameIdioma()) {
    traducirComunes(formulario, [](const Idioma& i, const char* c) { return i.traducirParedTerreno(c); });
    formulario.ponTexto("lbProfundidad", idioma->traducirParedTerreno("Profundidad"));
    // Hides the kind label that traducirComunes has just captioned, together with its list;
    // aceptar does not write the kind for this wall.
    formulario.ponVisible("lbTipo", false);
    formulario.ponVisible("cbTipoParamento", false);
}

void VistaParedContactoTerreno::actualizarFormulario() {
    rellenarLista("cbCerramiento", nombresDe(cerramientos), "Construcci\xF3n");
    rellenarLista("cbTipoParamento", {"ADIABATICO", "ESTANDAR", "MEDIANERA"}, "TipoParamento");
    std::string profundidad;
    objeto.dameTexto("Profundidad", profundidad);
    // Display only: the depth is rounded to two decimals here and aceptar never reads the box, so
    // the stored value keeps its precision.
    formulario.ponTexto("edProfundidad", formatearNumero(profundidad, "%.2f"));
    const signed char codigo = idioma->dameCodigoIdioma();
    // Only language codes 0 and 1 have a picture; with another code the image control is left as
    // it was.
    if (codigo == 0) formulario.ponImagen("imgTipo", dameDirectorios()->dameRutaLIB("solEnt1.jpg"));
    if (codigo == 1) formulario.ponImagen("imgTipo", dameDirectorios()->dameRutaLIB("solEntIngles.jpg"));
}

bool VistaParedContactoTerreno::aceptar() {
    objeto.limpiarErrorEntrada();
    escribir("Construcci\xF3n", "cbCerramiento");
    marcarUtilizado(cerramientos, formulario.dameTexto("cbCerramiento"));
    return objeto.dameErrorEntrada();
}

void VistaParedContactoTerreno::pulsarAceptar() {
    // A true result means an entry error, so the dialog is marked as changed and closed only on
    // false.
    if (!aceptar()) {
        marcarCambios();
        formulario.cerrar();
    }
    // Runs in both cases. After an error the form stays open and shows again what the wall holds.
    actualizarFormulario();
}

VistaParedTrombe::VistaParedTrombe(ParedTrombe& p, Formulario& f)
    : Vista(p, f), cerramientos(dameBdCerramientos(3)) {
    traducirComunes(formulario, [](const Idioma& i, const char* c) { return i.traducirParedTrombe(c); });
}

void VistaParedTrombe::actualizarFormulario() {
    rellenarLista("cbCerramiento", nombresDe(cerramientos), "Construcci\xF3n");
    rellenarLista("cbAcristalamiento", nombresDe(dameBdAcristalamientos(3)), "Acristalamiento");
    rellenarLista("cbTipo", {"DENTRO-DENTRO", "DENTRO-FUERA", "FUERA-DENTRO", "FUERA-FUERA"}, "Tipo trombe");
    rellenarEdicion("edCaudalAire", "Caudal aire");
}

void VistaParedTrombe::prepararFormulario() {
    // The words must match those actualizarFormulario puts in cbTipo, letter for letter; a kind
    // added there needs its picture here.
    static const std::pair<const char*, const char*> imagenes[] = {
        {"DENTRO-DENTRO", "den-den.jpg"},
        {"DENTRO-FUERA", "den-fue.jpg"},
        {"FUERA-DENTRO", "fue-den.jpg"},
        {"FUERA-FUERA", "fue-fue.jpg"},
    };
    // Taken from the list and not from the wall, so the picture can change before acceptance:
    // "DENTRO-FUERA" selected shows den-fue.jpg. A text that matches no row leaves the picture as
    // it was.
    const std::string tipo = formulario.dameTexto("cbTipo");
    for (const auto& [nombre, fichero] : imagenes)
        if (tipo == nombre) formulario.ponImagen("imgTipo", dameDirectorios()->dameRutaLIB(fichero));
}

bool VistaParedTrombe::comprobarCajas() {
    // The range comes from the property "Caudal aire" of ParedTrombe; the same words serve as the
    // caption in the message.
    return comprobarNumeros(formulario, {cajaConRango<ParedTrombe>("edCaudalAire", "Caudal aire", "Caudal aire")});
}

bool VistaParedTrombe::aceptar() {
    objeto.limpiarErrorEntrada();
    escribir("Construcci\xF3n", "cbCerramiento");
    escribir("Acristalamiento", "cbAcristalamiento");
    escribir("Tipo trombe", "cbTipo");
    // Writes the box text as typed; its range is tested in comprobarCajas, not here.
    escribir("Caudal aire", "edCaudalAire");
    marcarUtilizado(cerramientos, formulario.dameTexto("cbCerramiento"));
    return objeto.dameErrorEntrada();
}
