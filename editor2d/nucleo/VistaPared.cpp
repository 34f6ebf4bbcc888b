/*
 * Edits the openings of a wall directly in the model while the dialog is open, keeping enough to
 * undo it. The constructor saves each opening's values; adding, changing and deleting then act on
 * the wall at once, with marks on the openings and the list eliminadas recording what was done.
 * aceptarHuecos drops those records and makes the changes final, whereas pulsarCancelar uses them,
 * through deshacerHuecos, to put the wall back. Grid rows count from 1 and follow the wall's order
 * of openings, with row 0 as the header.
 */
#include "VistaPared.h"

#include <algorithm>
#include <cstdio>

#include "NumerosFormulario.h"
#include "climate/Defectos.h"
#include "common/CampoNumero.h"
#include "common/Idioma.h"
#include "library/Hueco.h"
#include "model/ContornoPlano.h"
#include "model/Muro.h"
#include "model/Ventana.h"
#include "platform/PuertoUI.h"

namespace {

// Both arrays share one order, and index c also means grid column c + 2: "Altura" is index 2, box
// "edAlto", column 4.
const char* const columnasValores[] = {"X", "Y", "Altura", "Anchura", "Retranqueo"};
const char* const edicionesValores[] = {"edX", "edY", "edAlto", "edAncho", "edRetran"};

std::string textoReal(float valor) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.2f", static_cast<double>(valor));
    return buffer;
}

ListaTextos tiposHueco() {
    ListaTextos nombres;
    if (bdHuecos* lista = dameBdHuecos(3)) lista->listarNombres(nombres);
    return nombres;
}

}  // namespace

VistaPared::VistaPared(Muro& m, Formulario& f, float limite)
    : Vista(m, f), muro(m), idioma(dameIdioma()), limite(limite) {
    numeroHuecos = muro.dameNumeroHijos();
    nombresOriginales = nombresVentanas();
    for (const auto& nombre : nombresOriginales)
        if (auto* v = dynamic_cast<Ventana*>(muro.buscarPorNombre(nombre))) v->guardarValores();
}

VistaPared::~VistaPared() = default;

void VistaPared::rellenarRejilla() {
    // A new opening starts as one drawn in the editors: of the project's default type.
    const ListaTextos tipos = tiposHueco();
    formulario.ponElementos("cbHuecos", tipos);
    formulario.seleccionar("cbHuecos", std::max(0, indiceEnLista(tipos, Defectos::dameInstancia()->VTipo)));
    rellenarCabecera();
    const ListaTextos nombres = nombresVentanas();
    for (int fila = 1; fila <= numeroHuecos && fila <= static_cast<int>(nombres.size()); ++fila) {
        ObjetoBase* v = muro.buscarPorNombre(nombres[fila - 1]);
        if (!v) break;
        rellenarFilaDe(fila, *v);
    }
}

void VistaPared::rellenarFilaDe(int fila, ObjetoBase& v) {
    formulario.ponCelda(fila, 0, std::to_string(fila));
    std::string texto;
    v.dameTexto("Hueco", texto);
    formulario.ponCelda(fila, 1, texto);
    for (int c = 0; c < 5; ++c) {
        v.dameTexto(columnasValores[c], texto);
        formulario.ponCelda(fila, c + 2, texto);
    }
}

void VistaPared::abrirProtecciones(int fila, const std::function<void(Ventana&)>& abrir) {
    if (fila < 1 || fila > muro.dameNumeroHijos()) return;
    auto* ventana = dynamic_cast<Ventana*>(muro.dameHijo(fila - 1));
    if (!ventana) return;
    abrir(*ventana);
    // Marked after the callback whether or not it changed anything, so cancelling restores the
    // saved values in either case.
    ventana->editadaEnDialogo = 1;
    rellenarFilaDe(fila, *ventana);
    formulario.refrescarVistaPrevia();
}

void VistaPared::aceptarHuecos() {
    const ListaTextos nombres = nombresVentanas();
    for (int i = 0; i < numeroHuecos && i < static_cast<int>(nombres.size()); ++i)
        if (auto* v = dynamic_cast<Ventana*>(muro.buscarPorNombre(nombres[i])))
            v->nuevaEnDialogo = v->editadaEnDialogo = 0;
    // Deleted openings kept their 3D actors until now because cancelling could still have brought
    // them back; clear then destroys the objects.
    for (auto& v : eliminadas) v->borrarActor3D();
    eliminadas.clear();
    nombresOriginales = nombres;
}

ListaTextos VistaPared::nombresVentanas() {
    ListaTextos nombres;
    muro.dameLista("Ventanas", nombres);
    return nombres;
}

void VistaPared::rellenarCabecera() {
    formulario.ponCelda(0, 1, idioma->traducirParedExterior("Hueco"));
    formulario.ponCelda(0, 2, "X (m)");
    formulario.ponCelda(0, 3, "Y (m)");
    formulario.ponCelda(0, 4, idioma->traducirParedExterior("Alto"));
    formulario.ponCelda(0, 5, idioma->traducirParedExterior("Ancho"));
    formulario.ponCelda(0, 6, "Retranqueo");
}

void VistaPared::pulsarCancelar() {
    deshacerHuecos();
    formulario.cerrar();
}

void VistaPared::limpiarFila(int fila) {
    for (int c = 0; c < 7; ++c) formulario.ponCelda(fila, c, "");
}

void VistaPared::copiarFila(int origen, int destino) {
    // Column 0 is renumbered, not copied: row 3 moved to row 2 must read 2.
    for (int c = 1; c < 7; ++c) formulario.ponCelda(destino, c, formulario.dameCelda(origen, c));
    formulario.ponCelda(destino, 0, std::to_string(destino));
}

void VistaPared::ponerValores(Ventana& ventana, int fila, const TextosHueco& textos) {
    ventana.ponTexto("Hueco", formulario.dameTexto("cbHuecos"));
    for (int c = 0; c < 5; ++c) ventana.ponTexto(columnasValores[c], textos[c]);
    ventana.calcularCoordenadas();
    limpiarFila(fila);
    rellenarFilaDe(fila, ventana);
    // The boxes now show this opening: as they stand they keep its values.
    anotarCajas(ventana);
    formulario.refrescarVistaPrevia();
}

// Remembers whose values fill the boxes. The stored text is left blank since leerCajasHueco
// fetches the exact value from the opening itself.
void VistaPared::anotarCajas(const ObjetoBase& ventana) {
    cajasHueco.olvidar();
    huecoEnCajas = ventana.dameNombre();
    for (const char* control : edicionesValores) cajasHueco.anotar(control, formulario.dameTexto(control), "");
}

// Gives the five values as text in columnasValores order, or nothing once a check has refused
// them. `propia` is the opening being changed, null for a new one; writing the values is left to
// the caller.
std::optional<VistaPared::TextosHueco> VistaPared::leerCajasHueco(const ObjetoBase* propia) {
    // Refused before the opening is made or changed: out of its range it would take 0.
    const auto caja = [this](const char* control, std::string campo, const char* propiedad) {
        CajaNumero c = cajaConRango<Ventana>(control, std::move(campo), propiedad);
        // Keeps the narrower of the two ranges: a property allowing 0 to 5000 under a limit of
        // 1000 would accept 0 to 1000.
        c.minimo = std::max(c.minimo, -static_cast<double>(limite));
        c.maximo = std::min(c.maximo, static_cast<double>(limite));
        return c;
    };
    const std::vector<CajaNumero> cajas = {caja("edX", "X", "X"),
                                           caja("edY", "Y", "Y"),
                                           caja("edAlto", idioma->traducirParedExterior("Alto"), "Altura"),
                                           caja("edAncho", idioma->traducirParedExterior("Ancho"), "Anchura"),
                                           caja("edRetran", "Retranqueo", "Retranqueo")};
    if (!comprobarNumeros(formulario, cajas)) return std::nullopt;
    // Checked as the opening will hold them, not as typed; a box left as it was filled from
    // this opening keeps the opening's value (the row shows it rounded).
    ObjetoBase* guardada = propia ? muro.buscarPorNombre(propia->dameNombre()) : nullptr;
    // Boxes filled from another row must not count as this opening's, so the name recorded by
    // anotarCajas has to match.
    const bool suyas = guardada && guardada->dameNombre() == huecoEnCajas;
    TextosHueco textos;
    std::array<float, 5> valores;
    for (int c = 0; c < 5; ++c) {
        if (suyas && !cajasHueco.tecleado(formulario, edicionesValores[c]))
            textos[c] = textoExacto(*guardada, columnasValores[c]);
        else textos[c] = textoReal(static_cast<float>(leerNumeroCaja(formulario, edicionesValores[c])));
        // Reads the number back from the text so the wall check uses what will be written: a typed
        // 1.239 becomes "1.24" and is checked as 1.24.
        double valor = 0;
        CampoNumero::leerNumero(textos[c], valor);
        valores[c] = static_cast<float>(valor);
    }
    // Width, at index 3, is passed before height, at index 2.
    if (!comprobarHuecoEnMuro(muro, valores[0], valores[1], valores[3], valores[2], propia)) return std::nullopt;
    return textos;
}

void VistaPared::anadirHueco() {
    if (formulario.dameTexto("cbHuecos").empty() || numeroHuecos >= maximoHuecos) return;
    // Read before the opening is created, so refused values leave the wall without a new one.
    const auto valores = leerCajasHueco();
    if (!valores) return;
    // A wall "M" with two openings asks for "M_V3"; the search then uses the name crearVentana
    // returns, not the one asked for.
    const std::string nombre = muro.crearVentana(muro.dameNombre() + "_V" + std::to_string(numeroHuecos + 1),
                                                  1, Ventana::codigo);
    auto* ventana = dynamic_cast<Ventana*>(muro.buscarPorNombre(nombre));
    if (!ventana) return;
    ++numeroHuecos;
    ventana->nuevaEnDialogo = 1;
    ponerValores(*ventana, numeroHuecos, *valores);
}

void VistaPared::cambiarHueco(int fila) {
    if (formulario.dameTexto("cbHuecos").empty()) return;
    const ListaTextos nombres = nombresVentanas();
    if (fila < 1 || fila - 1 >= static_cast<int>(nombres.size())) {
        damePuertoUI().mostrar("Debe crear una ventana antes de cambiarla", "Error", PuertoUI::Icono::error);
        return;
    }
    auto* ventana = dynamic_cast<Ventana*>(muro.buscarPorNombre(nombres[fila - 1]));
    if (!ventana) return;
    const auto valores = leerCajasHueco(ventana);
    if (!valores) return;
    ventana->editadaEnDialogo = 1;
    ponerValores(*ventana, fila, *valores);
}

void VistaPared::eliminarHueco(int fila) {
    if (fila < 1 || fila > maximoHuecos) return;
    const ListaTextos nombres = nombresVentanas();
    if (fila - 1 >= static_cast<int>(nombres.size())) {
        damePuertoUI().mostrar("No ha seleccionado ninguna Ventana", "Error", PuertoUI::Icono::error);
        return;
    }
    auto* ventana = dynamic_cast<Ventana*>(muro.buscarPorNombre(nombres[fila - 1]));
    if (ventana) {
        // An opening made in this dialog has nothing to return to and is destroyed when `fuera`
        // leaves scope; one the wall had before is kept alive in eliminadas for cancelling.
        const bool nueva = ventana->nuevaEnDialogo != 0;
        if (nueva) ventana->borrarActor3D();
        std::unique_ptr<ObjetoBase> fuera = muro.eliminarHijo(ventana);
        if (!nueva) eliminadas.push_back(std::move(fuera));
    }
    // Closes the gap: deleting row 2 of 4 copies 3 to 2 and 4 to 3, then blanks row 4.
    for (int f = fila; f < numeroHuecos; ++f) copiarFila(f + 1, f);
    limpiarFila(numeroHuecos);
    --numeroHuecos;
    formulario.refrescarVistaPrevia();
}

void VistaPared::deshacerHuecos() {
    // Walks a copy of the names, so removing an opening does not disturb the loop.
    for (const auto& nombre : nombresVentanas()) {
        auto* ventana = dynamic_cast<Ventana*>(muro.buscarPorNombre(nombre));
        if (!ventana) continue;
        // Tested before the edited mark: an opening both new and edited has to go, not be
        // restored.
        if (ventana->nuevaEnDialogo) {
            ventana->borrarActor3D();
            muro.eliminarHijo(ventana);
            --numeroHuecos;
        } else if (ventana->editadaEnDialogo) {
            ventana->restaurarValores();
            ventana->calcularCoordenadas();
            ventana->editadaEnDialogo = 0;
        }
    }
    devolverEliminadas();
}

// The deleted openings come back, with their saved values, in the order the wall had.
void VistaPared::devolverEliminadas() {
    // With nothing deleted the wall's order is intact and needs no rebuilding.
    if (eliminadas.empty()) return;
    std::vector<std::unique_ptr<ObjetoBase>> hijos = std::move(eliminadas);
    eliminadas.clear();
    for (auto& h : hijos) {
        auto* v = dynamic_cast<Ventana*>(h.get());
        if (v && v->editadaEnDialogo) v->restaurarValores(), v->editadaEnDialogo = 0;
    }
    while (muro.dameNumeroHijos() > 0) hijos.push_back(muro.eliminarHijo(muro.dameHijo(0)));
    // The wall is empty by now and is refilled by name: originals A, B, C with B deleted gather as
    // B, A, C and return as A, B, C. A child already moved is null and is skipped.
    for (const auto& nombre : nombresOriginales)
        for (auto& h : hijos)
            if (h && h->dameNombre() == nombre) muro.anadirHijo(std::move(h));
    // Children whose names are not in the original list follow at the end.
    for (auto& h : hijos)
        if (h) muro.anadirHijo(std::move(h));
    numeroHuecos = muro.dameNumeroHijos();
    for (int i = 0; i < muro.dameNumeroHijos(); ++i)
        if (auto* v = dynamic_cast<Ventana*>(muro.dameHijo(i))) v->calcularCoordenadas();
}

// Loads a row into the boxes, then records them as that opening's so untouched ones keep its exact
// values. For a row with no opening the record is cleared, and every box then counts as typed.
void VistaPared::seleccionarFila(int fila) {
    for (int c = 0; c < 5; ++c) formulario.ponTexto(edicionesValores[c], formulario.dameCelda(fila, c + 2));
    const ListaTextos nombres = nombresVentanas();
    const ObjetoBase* ventana =
        fila >= 1 && fila <= static_cast<int>(nombres.size()) ? muro.buscarPorNombre(nombres[fila - 1]) : nullptr;
    if (ventana) anotarCajas(*ventana);
    else cajasHueco.olvidar(), huecoEnCajas.clear();
    ListaTextos tipos = tiposHueco();
    const int indice = indiceEnLista(tipos, formulario.dameCelda(fila, 1));
    if (indice >= 0) formulario.seleccionar("cbHuecos", indice);
}
