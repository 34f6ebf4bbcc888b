/*
 * Edits a building's general data in one dialog, with the DatosGenerales object standing between
 * the building and the form. The constructor copies four properties from the existing building
 * into that object, actualizarFormulario shows them, and aceptar writes the controls back through
 * the same property names, handing day and month on to the building too. pulsarAceptar runs
 * comprobarCajas first, so a refused number box stops everything before the first write.
 */
#include "VistaDatosGenerales.h"

#include "NumerosFormulario.h"
#include "climate/Ciudad.h"
#include "common/Idioma.h"
#include "model/DatosGenerales.h"
#include "model/Edificio.h"

VistaDatosGenerales::VistaDatosGenerales(DatosGenerales& d, Formulario& f) : Vista(d, f), datos(d) {
    if (Ciudad* ciudad = Ciudad::dameInstancia()) ciudad->listarLocalidades(localidades);
    tomarDelEdificio("Dia");
    tomarDelEdificio("Mes");
    // Waits until day and month have both been copied, so the check sees the building's pair and
    // not one new part beside an old one.
    datos.comprobarFecha();
    tomarDelEdificio("Localidad");
    tomarDelEdificio("Building");
    traducirTextos();
}

// Takes one property with its state; without a building the object keeps what it already held. The
// state goes in after the text, so the building's own state is the one left standing.
void VistaDatosGenerales::tomarDelEdificio(const std::string& clave) {
    Edificio* edificio = Edificio::dameInstanciaExistente();
    if (!edificio) return;
    std::string texto;
    Estado estadoEdificio = clGreen;
    edificio->dameTexto(clave, texto);
    edificio->dameEstado(clave, estadoEdificio);
    datos.ponTexto(clave, texto);
    datos.ponEstado(clave, estadoEdificio);
}

void VistaDatosGenerales::traducirTextos() {
    const Idioma& idioma = *dameIdioma();
    formulario.ponTexto("caption", idioma.traducirDatosGenerales("Datos"));
    formulario.ponTexto("lbNombre", idioma.traducirDatosGenerales("Nombre"));
    formulario.ponTexto("lbLocalidad", idioma.traducirDatosGenerales("Localidad"));
    formulario.ponTexto("lbAlturaEspacios", idioma.traducirDatosGenerales("Altura"));
    // The literal is split because a hex escape takes in every hex digit that follows it, and the
    // letter "a" is one.
    formulario.ponTexto("lbDia", idioma.traducirDatosGenerales("D\xED" "a"));
    formulario.ponTexto("lbMes", idioma.traducirDatosGenerales("Mes"));
    formulario.ponTexto("btnAceptar", idioma.traducirBotones("Aceptar"));
    formulario.ponTexto("btnCancelar", idioma.traducirBotones("Cancelar"));
    for (const char* c : {"lbNombre", "edNombre", "lbLocalidad", "cbLocalidad", "lbDia", "edDia", "lbMes", "cbMes"})
        formulario.ponVisible(c, false);
}

void VistaDatosGenerales::mostrar() {
    actualizarFormulario();
    prepararFormulario();
    formulario.mostrarModal();
}

void VistaDatosGenerales::actualizarFormulario() {
    rellenarEdicion("edNombre", "Nombre");
    rellenarLista("cbLocalidad", localidades, "Localidad");
    rellenarEdicion("edAlturaEspacios", "Altura espacios", "%.2f");
    rellenarEdicion("edBuilding", "Building", "%.2f");
    rellenarEdicion("edDia", "Dia", "%.0f");
    ListaTextos meses;
    datos.listarMeses(meses);
    // Months count from 1 and list positions from 0, so a stored 3 selects index 2; aceptar adds
    // the 1 back.
    int mes = 1;
    datos.dameEntero("Mes", mes);
    datos.dameEstado("Mes", estado);
    formulario.ponElementos("cbMes", meses);
    formulario.seleccionar("cbMes", mes - 1);
    formulario.ponColor("cbMes", estado);
}

bool VistaDatosGenerales::comprobarCajas() {
    return comprobarNumeros(formulario, {cajaConRango<DatosGenerales>("edAlturaEspacios",
                                                                      dameIdioma()->traducirDatosGenerales("Altura"),
                                                                      "Altura espacios"),
                                         cajaConRango<DatosGenerales>("edBuilding", "Orientaci\xF3n respecto del Norte",
                                                                      "Building")});
}

bool VistaDatosGenerales::aceptar() {
    datos.limpiarErrorEntrada();
    escribir("Nombre", "edNombre");
    escribir("Localidad", "cbLocalidad");
    escribir("Altura espacios", "edAlturaEspacios");
    escribir("Building", "edBuilding");
    const int mes = formulario.dameSeleccion("cbMes") + 1;
    const signed char idioma = dameIdioma()->dameCodigoIdioma();
    // The data object takes day and month only under language codes 0 and 1, while the building
    // below receives them under any code.
    if (idioma == 0 || idioma == 1) {
        escribir("Dia", "edDia");
        datos.ponTexto("Mes", std::to_string(mes));
        datos.comprobarFecha();
    }
    if (Edificio* edificio = Edificio::dameInstanciaExistente()) {
        edificio->ponTexto("Dia", formulario.dameTexto("edDia"));
        edificio->ponTexto("Mes", std::to_string(mes));
    }
    return datos.dameErrorEntrada();
}

void VistaDatosGenerales::pulsarAceptar() {
    if (!comprobarCajas()) return;
    // Must come before aceptar, which reads the locality from this control; a project locality
    // missing from the list gives -1 and leaves the selection alone.
    const int indice = indiceEnLista(localidades, localidadProyecto);
    if (indice >= 0) formulario.seleccionar("cbLocalidad", indice);
    // Always a change: a refused value is stored as its default, and the building's day
    // and month are written back even when they form no valid date (a read project's
    // 1 January), which would otherwise leave accepted edits unmarked and unsaved.
    aceptar();
    marcarCambios();
    formulario.cerrar();
}
