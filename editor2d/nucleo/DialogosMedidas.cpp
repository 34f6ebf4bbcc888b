#include "editor2d/nucleo/DialogosMedidas.h"

#include <cstdlib>

#include "common/Cambios.h"
#include "model/Planta.h"
#include "model/TextoNumero.h"

namespace {

void marcarCambio() { dameCambios().ponBooleano("Cambios", 1); }

// A bad text is replaced by "1.0", unless it is "0.".
void rellenarMalo(std::string& texto) {
    if (texto != "0.") texto = "1.0";
}

}  // namespace

bool leerNumeroTecleado(const std::string& texto, double& valor) {
    std::string t = texto;
    for (char& c : t)
        if (c == ',') c = '.';
    if (t.empty()) return false;
    char* fin = nullptr;
    valor = std::strtod(t.c_str(), &fin);
    while (*fin == ' ') ++fin;
    return fin != t.c_str() && *fin == '\0';
}

bool aceptarCalibracion(std::string& texto, double medida, double& tamanoCuadricula) {
    double real = 0;
    if (!leerNumeroTecleado(texto, real) || real <= 0 || medida <= 0) {
        rellenarMalo(texto);
        return false;
    }
    // Ten bitmap pixels make one grid cell.
    tamanoCuadricula = 10.0 * real / medida;
    marcarCambio();
    return true;
}

bool aceptarCotas(std::string& texto1, std::string& texto2, float& cota1, float& cota2) {
    double v = 0;
    if (!leerNumeroTecleado(texto1, v)) {
        rellenarMalo(texto1);
        return false;
    }
    cota1 = static_cast<float>(v);
    if (!leerNumeroTecleado(texto2, v)) {
        rellenarMalo(texto2);
        return false;
    }
    cota2 = static_cast<float>(v);
    marcarCambio();
    return true;
}

void aceptarAlturaPlanta(Planta& planta, std::string& textoPlanta, std::string& textoEspacios) {
    double v = 0;
    const std::pair<std::string*, const char*> campos[] = {{&textoPlanta, "AlturaPlanta"},
                                                           {&textoEspacios, "AlturaEspacios"}};
    for (auto [texto, propiedad] : campos) {
        if (!leerNumeroTecleado(*texto, v)) {
            float actual = 0;
            planta.dameReal(propiedad, actual);
            *texto = textoFijo(actual, 2);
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
    return texto.size() - separador - 1 < 2;
}
