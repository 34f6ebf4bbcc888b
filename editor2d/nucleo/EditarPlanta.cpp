/*
 * Fills the floor's form and writes back what was typed in it. mostrados remembers the number
 * texts as shown, and acceptance asks it which boxes were really typed in, so that a value shown
 * with two decimals isn't stored back rounded; rellenarFormulario therefore has to run before
 * pulsarAceptar. Acceptance checks the numbers, writes the multiplier, then handles level and
 * height together and closes the form.
 */
#include "EditarPlanta.h"

#include "NumerosFormulario.h"
#include "Vista.h"
#include "common/Cambios.h"
#include "editor3d/nucleo/CreacionElementos.h"
#include "model/NivelPlanta.h"
#include "model/Planta.h"
#include "model/bdPoligonos.h"

EditarPlanta::EditarPlanta(Planta& p, Formulario& f) : planta(p), formulario(f) {}

void EditarPlanta::rellenarFormulario() {
    const auto texto = [this](const char* clave) {
        std::string t;
        planta.dameTexto(clave, t);
        return t;
    };
    formulario.ponTexto("edtNombre", texto("Nombre"));
    formulario.ponTexto("edtPlantaAnterior", texto("PlantaAnterior"));
    mostrados.mostrar(formulario, "edtAltura", texto("AlturaEspacios"), "%.2f");
    mostrados.mostrar(formulario, "edtCota", texto("Z"), "%.2f");
    mostrados.mostrar(formulario, "edMultiFlor", texto("Multiplicador"));
    formulario.ponTexto("edX", texto("X"));
    formulario.ponTexto("edY", texto("Y"));
    formulario.ponTexto("edAzimuth", texto("Azimuth"));
    ListaTextos poligonos;
    if (bdPoligonos* lista = dameBdPoligonosDeTipo(3)) lista->listarNombres(poligonos);
    formulario.ponElementos("cbPoligono", poligonos);
    formulario.seleccionar("cbPoligono", indiceEnLista(poligonos, texto("Poligono")));
}

void EditarPlanta::pulsarAceptar() {
    // Refused before anything is written: the setters would store their defaults instead.
    CajaNumero multiplicador = cajaConRango<Planta>("edMultiFlor", "Multiplicador", "Multiplicador");
    multiplicador.entero = true;
    if (!comprobarNumeros(formulario, {cajaAlturaPlanta("edtAltura"),
                                       cajaConRango<Planta>("edtCota", "Cota", "Z"), multiplicador}))
        return;
    // The multiplier is read before it is overwritten, because seguirMultiplicador needs the
    // earlier value once the new one is stored.
    int anterior = 1;
    planta.dameEntero("Multiplicador", anterior);
    if (mostrados.tecleado(formulario, "edMultiFlor")) planta.ponTexto("Multiplicador", formulario.dameTexto("edMultiFlor"));
    // An empty text stands for a box left as shown, so cambiarNivelPlanta can tell it from a level
    // or height that was typed.
    const auto tecleado = [this](const char* control) {
        return mostrados.tecleado(formulario, control) ? formulario.dameTexto(control) : std::string();
    };
    // The geometry is recomputed here only when cambiarNivelPlanta answers false.
    if (!cambiarNivelPlanta(planta, tecleado("edtCota"), tecleado("edtAltura"))) planta.recalcularGeometria();
    seguirMultiplicador(planta, anterior);
    dameCambios().ponBooleano("Cambios", 1);
    formulario.cerrar();
}

void EditarPlanta::pulsarCancelar() { formulario.cerrar(); }
