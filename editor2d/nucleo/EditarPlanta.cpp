#include "EditarPlanta.h"

#include "NumerosFormulario.h"
#include "Vista.h"
#include "common/Cambios.h"
#include "editor3d/nucleo/CreacionElementos.h"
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
    // Refused before anything is written: the setter would store its default instead.
    if (!comprobarNumeros(formulario, {cajaConRango<Planta>("edMultiFlor", "Multiplicador", "Multiplicador")})) return;
    const std::pair<const char*, const char*> cajas[] = {
        {"Z", "edtCota"}, {"AlturaEspacios", "edtAltura"}, {"Multiplicador", "edMultiFlor"}};
    int anterior = 1;
    planta.dameEntero("Multiplicador", anterior);
    for (const auto& [clave, control] : cajas)
        if (mostrados.tecleado(formulario, control)) planta.ponTexto(clave, formulario.dameTexto(control));
    planta.recalcularGeometria();
    seguirMultiplicador(planta, anterior);
    dameCambios().ponBooleano("Cambios", 1);
    formulario.cerrar();
}

void EditarPlanta::pulsarCancelar() { formulario.cerrar(); }
