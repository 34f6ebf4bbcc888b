/*
 * Checks typed numbers against their field's range and converts between form text, numbers and
 * object properties. CampoNumero does the parsing and range checks and words most messages; the
 * functions here show them. leerNumeroCaja neither checks a range nor reports, so the boxes should
 * pass comprobarNumeros first.
 */
#include "NumerosFormulario.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>

#include "Formulario.h"
#include "common/ObjetoBase.h"
#include "common/CampoNumero.h"
#include "model/Planta.h"
#include "platform/PuertoUI.h"

bool comprobarNumero(const std::string& campo, const std::string& texto) {
    return comprobarNumero(CampoNumero(campo), texto);
}

bool comprobarNumero(const CampoNumero& campo, const std::string& texto) {
    double valor = 0;
    std::string mensaje;
    if (campo.comprobar(texto, valor, mensaje)) return true;
    damePuertoUI().mostrar(mensaje, "Error", PuertoUI::Icono::error);
    return false;
}

CampoNumero campoAlturaPlanta(std::string campo, const std::string& propiedad) {
    const CampoNumero rango = campoConRango<Planta>(campo, propiedad);
    // The minimum is raised to at least 0.01, so a height of zero is refused even if the
    // property's range allows it; a minimum of 2 would stay 2.
    return CampoNumero(std::move(campo), std::max(rango.dameMinimo(), 0.01), rango.dameMaximo());
}

CajaNumero cajaAlturaPlanta(std::string control) {
    const CampoNumero rango = campoAlturaPlanta("Altura de los Espacios", "AlturaPlanta");
    return {std::move(control), "Altura de los Espacios", rango.dameMinimo(), rango.dameMaximo()};
}

bool comprobarNumeros(Formulario& formulario, const std::vector<CajaNumero>& cajas) {
    for (const CajaNumero& caja : cajas) {
        double valor = 0;
        std::string mensaje;
        const std::string texto = formulario.dameTexto(caja.control);
        if (CampoNumero(caja.campo, caja.minimo, caja.maximo).comprobar(texto, valor, mensaje)) {
            // For whole-number boxes "3.0" passes, while 2.5 differs from its floor, 2, and is
            // refused.
            if (!caja.entero || valor == std::floor(valor)) continue;
            mensaje = caja.campo + ": \"" + texto + "\" no es un n\xFAmero entero";
        }
        // Stops at the first bad box, so one message appears at a time.
        formulario.ponColor(caja.control, clRed);
        damePuertoUI().mostrar(mensaje, "Error", PuertoUI::Icono::error);
        return false;
    }
    return true;
}

double leerNumeroCaja(const Formulario& formulario, const std::string& control) {
    double valor = 0;
    // Unreadable text gives 0, the same as a typed 0.
    return CampoNumero::leerNumero(formulario.dameTexto(control), valor) ? valor : 0.0;
}

std::string textoExacto(ObjetoBase& objeto, const std::string& propiedad) {
    // NaN marks a property that dameReal did not fill; its text is returned instead.
    float valor = std::numeric_limits<float>::quiet_NaN();
    objeto.dameReal(propiedad, valor);
    if (std::isnan(valor)) {
        std::string texto;
        objeto.dameTexto(propiedad, texto);
        return texto;
    }
    char texto[32];
    // Nine significant digits are enough to read back the same float: 0.1f gives "0.100000001".
    std::snprintf(texto, sizeof texto, "%.9g", static_cast<double>(valor));
    return texto;
}
