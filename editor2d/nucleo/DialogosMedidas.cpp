/*
 * Judges the texts typed in the measuring dialogs and turns them into values. leerNumeroDialogo
 * does the parsing for the calibration, level and height functions, which raise the project's
 * change flag once their values are accepted; names and key presses are judged on the text alone.
 */
#include "editor2d/nucleo/DialogosMedidas.h"

#include <charconv>
#include <cmath>

#include "common/Cambios.h"
#include "common/ConfiguracionRegional.h"
#include "model/Planta.h"

namespace {

void marcarCambio() { dameCambios().ponBooleano("Cambios", 1); }

// Reads a box into `valor`; a box that is no number gets its refill and false is answered.
bool leerCaja(std::string& texto, float& valor) {
    const std::optional<float> v = leerNumeroDialogo(texto);
    if (!v) {
        texto = textoTrasRechazo(texto);
        return false;
    }
    valor = *v;
    return true;
}

}  // namespace

std::optional<float> leerNumeroDialogo(const std::string& texto) {
    std::string t = texto;
    // from_chars takes only the point as decimal separator, whatever the locale, so commas are
    // changed first: "2,75" reads as 2.75, while "1,234.5" becomes "1.234.5" and is refused below
    // because the reading stops before its end.
    for (char& c : t)
        if (c == ',') c = '.';
    float v = 0;
    const auto [fin, ec] = std::from_chars(t.data(), t.data() + t.size(), v);
    if (t.empty() || ec != std::errc() || fin != t.data() + t.size() || !std::isfinite(v)) return std::nullopt;
    return v;
}

std::string textoTrasRechazo(const std::string& texto) { return texto == "0." ? texto : "1.0"; }

bool aceptarCalibracion(std::string& texto, double medida, double& resultado) {
    float real = 0;
    if (!leerCaja(texto, real)) return false;
    // A zero distance or length would leave a zero or infinite scale.
    if (!(real > 0) || !(medida > 0)) {
        texto = textoTrasRechazo(texto);
        return false;
    }
    // For 5 m measured over 100 pixels this is 0.1 x 5 / 100 = 0.005, which
    // tamanoCuadriculaCalibrado turns into 10 x 0.005 / 0.1 = 0.5 m a cell.
    resultado = 0.1 * real / medida;
    marcarCambio();
    return true;
}

// The result is a tenth of the metres a pixel; ten pixels make one grid cell.
double tamanoCuadriculaCalibrado(double resultado) { return 10.0 * resultado / 0.1; }

bool aceptarCotas(std::string& texto1, std::string& texto2, float& cota1, float& cota2) {
    if (!leerCaja(texto1, cota1) || !leerCaja(texto2, cota2)) return false;
    marcarCambio();
    return true;
}

void aceptarAlturaPlanta(Planta& planta, std::string& textoPlanta, std::string& textoEspacios) {
    const std::pair<std::string*, const char*> campos[] = {{&textoPlanta, "AlturaPlanta"},
                                                           {&textoEspacios, "AlturaEspacios"}};
    for (auto [texto, propiedad] : campos) {
        if (!leerNumeroDialogo(*texto)) {
            float actual = 0;
            planta.dameReal(propiedad, actual);
            *texto = ConfiguracionRegional::fijo(actual, 2);
        }
        planta.ponTexto(propiedad, *texto);
    }
    marcarCambio();
}

bool aceptarNombre(const std::string& texto, std::string& resultado) {
    if (texto.empty()) return false;
    resultado = texto;
    return true;
}

bool teclaDecimalPermitida(const std::string& texto, bool haySeleccion, char tecla) {
    if (tecla == 8 || haySeleccion) return true;
    std::string::size_type separador = texto.find('.');
    if (separador == std::string::npos) separador = texto.find(',');
    if (separador == std::string::npos) return true;
    // Counts the characters after the separator: "2.7" has 3 - 1 - 1 = 1 and takes another key,
    // "2.75" has 2 and refuses it, wherever the caret stands.
    return texto.size() - separador - 1 < 2;
}
