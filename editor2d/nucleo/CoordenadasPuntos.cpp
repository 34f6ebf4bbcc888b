/*
 * Runs a form's coordinate boxes, absolute or relative to the last point. The form itself holds
 * the state: edtX, edtY and edtZ are what is typed, while edtXR, edtYR and edtZR keep the last
 * point as text with two decimals. Adding a point reads both groups, refills them and then hands X
 * and Y to the callback.
 */
#include "CoordenadasPuntos.h"

#include <cmath>
#include <cstdio>

#include "NumerosFormulario.h"
#include "common/Cambios.h"
#include "common/Util.h"

namespace {

std::string dosDecimales(double valor) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.2f", valor);
    return buffer;
}

}  // namespace

CoordenadasPuntos::CoordenadasPuntos(Formulario& f, EntradaVertice e) : formulario(f), entrada(std::move(e)) {}

double CoordenadasPuntos::leer(const char* control) const {
    float valor = 0;
    Util::textoAReal(valor, formulario.dameTexto(control));
    // Infinity or NaN counts as 0, so neither reaches the integer conversion in anadir.
    return std::isfinite(valor) ? valor : 0.0;
}

void CoordenadasPuntos::alMostrar() {
    for (const char* c : {"edtX", "edtY", "edtZ"}) formulario.ponTexto(c, "0.00");
}

void CoordenadasPuntos::cambiarRelativas() {
    const bool relativas = formulario.estaMarcado("chkRelativas");
    if (relativas) {
        for (const char* c : {"edtX", "edtY", "edtZ"}) formulario.ponTexto(c, "0.00");
    } else {
        // Back in absolute mode, the boxes take up the last point instead of the offset.
        formulario.ponTexto("edtX", formulario.dameTexto("edtXR"));
        formulario.ponTexto("edtY", formulario.dameTexto("edtYR"));
        formulario.ponTexto("edtZ", formulario.dameTexto("edtZR"));
    }
    formulario.ponVisible("edtXR", relativas);
    formulario.ponVisible("edtYR", relativas);
}

void CoordenadasPuntos::anadir() {
    if (!comprobarNumeros(formulario, {{"edtX", "X"}, {"edtY", "Y"}})) return;
    const bool relativas = formulario.estaMarcado("chkRelativas");
    const double r = relativas ? 1 : 0;
    // The sums must be taken before the boxes are refilled, as edtXR is both input and output.
    // With 1.50 there and an offset of 0.25, x is 1.75, edtX returns to 0.00 and edtXR becomes
    // 1.75.
    const double x = leer("edtX") + r * leer("edtXR");
    const double y = leer("edtY") + r * leer("edtYR");
    const double z = leer("edtZ");
    formulario.ponTexto("edtX", relativas ? "0.00" : dosDecimales(x));
    formulario.ponTexto("edtY", relativas ? "0.00" : dosDecimales(y));
    formulario.ponTexto("edtZ", relativas ? "0.00" : dosDecimales(z));
    formulario.ponTexto("edtXR", dosDecimales(x));
    formulario.ponTexto("edtYR", dosDecimales(y));
    formulario.ponTexto("edtZR", dosDecimales(z));
    // Coordinates go out in whole thousandths, rounded up. The small subtraction absorbs float
    // noise: 1.2 reads as 1.20000005, which would otherwise become 1201 instead of 1200.
    if (entrada)
        entrada(static_cast<int>(std::ceil(1000 * x - 1e-3)), static_cast<int>(std::ceil(1000 * y - 1e-3)));
    dameCambios().ponBooleano("Cambios", 1);
}

void CoordenadasPuntos::ponerPuntoElegido(double x, double y) {
    // In relative mode the picked point only moves the reference, and the typed offset stays.
    if (!formulario.estaMarcado("chkRelativas")) {
        formulario.ponTexto("edtX", dosDecimales(x));
        formulario.ponTexto("edtY", dosDecimales(y));
    }
    formulario.ponTexto("edtXR", dosDecimales(x));
    formulario.ponTexto("edtYR", dosDecimales(y));
}
