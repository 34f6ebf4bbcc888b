#include "BloquesResultados.h"

#include <cmath>
#include <cstdlib>
#include <numeric>

#include "LecturaResultados.h"
#include "common/Error.h"
#include "common/ObjetoBase.h"
#include "common/Util.h"

std::vector<std::string> camposLinea(const std::string& linea) {
    std::vector<std::string> campos;
    ObjetoBase::separarPorComas(linea, campos);
    return campos;
}

std::string nombreSinComillas(std::string texto) { return Util::quitarComillas(texto); }

namespace {

float real(const std::vector<std::string>& campos, std::size_t i) {
    return i < campos.size() ? static_cast<float>(std::atof(campos[i].c_str())) : 0.0f;
}

FilaBalance leerFilaBalance(std::FILE* f) {
    const auto campos = camposLinea(leerLineaResultados(f));
    FilaBalance fila;
    fila.nombre = campos[0];
    for (std::size_t i = 0; i < 6; ++i) fila.valores[i] = real(campos, i + 1);
    return fila;
}

void saltarObligatorias(std::FILE* f, int n) {
    for (int i = 0; i < n; ++i) leerLineaResultados(f);
}

}  // namespace

std::string leerNombrePlanta(std::FILE* f) {
    return nombreSinComillas(camposLinea(leerLineaResultados(f))[0]);
}

int leerNumeroZonas(std::FILE* f) {
    saltarLineas(f, 3);
    return leerCuenta(f);
}

std::string leerNombreZona(std::FILE* f) {
    const auto campos = camposLinea(leerLineaResultados(f));
    return nombreSinComillas(campos.size() > 1 ? campos[1] : "");
}

void leerBalanceEspacio(std::FILE* f, BalanceEspacio& b) {
    saltarObligatorias(f, 2);
    for (FilaBalance& c : b.conceptos) c = leerFilaBalance(f);
    saltarObligatorias(f, 2);
    const int n = leerCuenta(f);
    saltarObligatorias(f, 1);
    b.componentes.clear();
    for (int i = 0; i < n; ++i) b.componentes.push_back(leerFilaBalance(f));
}

int saltarBalanceEspacio(std::FILE* f) {
    saltarObligatorias(f, 2 + 9 + 2);
    const int n = leerCuenta(f);
    saltarObligatorias(f, n + 1);
    return n;
}

float BloqueEdificio::dameSumaCal() const {
    return std::accumulate(mensualCal.begin(), mensualCal.end(), 0.0f);
}

float BloqueEdificio::dameSumaRef() const {
    return std::accumulate(mensualRef.begin(), mensualRef.end(), 0.0f);
}

namespace {

// A building block whose figures are no finite numbers (a building of no area divides by
// 0) would give a verdict and percentages of "nan": refused, the user told which figure.
void comprobarFinito(const BloqueEdificio& b) {
    std::string malo;
    const auto mirar = [&malo](float v, const std::string& que) {
        if (malo.empty() && !std::isfinite(v)) malo = que + " = " + (std::isnan(v) ? "nan" : v > 0 ? "inf" : "-inf");
    };
    mirar(b.anualCal, "demanda anual de calefacci\xF3n del edificio");
    mirar(b.anualRef, "demanda anual de refrigeraci\xF3n del edificio");
    for (std::size_t m = 0; m < 12; ++m) {
        mirar(b.mensualCal[m], "demanda de calefacci\xF3n del mes " + std::to_string(m + 1));
        mirar(b.mensualRef[m], "demanda de refrigeraci\xF3n del mes " + std::to_string(m + 1));
    }
    for (const FilaEspacio& fila : b.filas) {
        mirar(fila.area, "\xE1rea de " + fila.nombre);
        mirar(fila.calefaccion, "calefacci\xF3n de " + fila.nombre);
        mirar(fila.refrigeracion, "refrigeraci\xF3n de " + fila.nombre);
    }
    if (malo.empty()) return;
    const std::string mensaje = "Los resultados no son n\xFAmeros finitos (" + malo +
                                "): no se puede dar un veredicto. Compruebe las \xE1reas y multiplicadores del edificio.";
    dameError()->mostrarMensaje(mensaje, "Error");
    throw ErrorResultados(mensaje);
}

}  // namespace

void leerBloqueEdificio(std::FILE* f, BloqueEdificio& b) {
    saltarObligatorias(f, 2);
    leerDosReales(f, b.anualCal, b.anualRef);
    saltarObligatorias(f, 1);
    leerDoceReales(f, b.mensualCal);
    saltarObligatorias(f, 1);
    leerDoceReales(f, b.mensualRef);
    // The scan's "\n" has passed the empty line: this is "Numero de zonas".
    saltarObligatorias(f, 1);
    b.numEspacios = leerCuenta(f);
    saltarObligatorias(f, 1);
    b.filas.clear();
    if (b.numEspacios == 0) return;
    for (int i = 0; i <= b.numEspacios; ++i) {
        const auto campos = camposLinea(leerLineaResultados(f));
        FilaEspacio fila;
        fila.nombre = nombreSinComillas(campos[0]);
        fila.area = real(campos, 1);
        if (i < b.numEspacios) {
            fila.multiplicador = static_cast<int>(real(campos, 2));
            fila.calefaccion = real(campos, 3);
            fila.refrigeracion = real(campos, 4);
        } else {
            fila.calefaccion = real(campos, 2);
            fila.refrigeracion = real(campos, 3);
        }
        b.filas.push_back(fila);
    }
    comprobarFinito(b);
}

void leerMensualesEspacios(std::FILE* f, int n, std::vector<std::array<float, 12>>& cal,
                           std::vector<std::array<float, 12>>& ref) {
    saltarObligatorias(f, 2);
    cal.assign(static_cast<std::size_t>(n), {});
    for (auto& fila : cal) leerDoceReales(f, fila);
    saltarObligatorias(f, 1);
    ref.assign(static_cast<std::size_t>(n), {});
    for (auto& fila : ref) leerDoceReales(f, fila);
}
