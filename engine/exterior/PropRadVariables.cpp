#include "engine/exterior/PropRadVariables.h"

#include "engine/nucleo/FinCalculo.h"
#include "engine/nucleo/LectorMotor.h"

#include "common/Directorios.h"
#include "common/PoliArea.h"
#include "platform/Aleatorio.h"
#include "platform/Rutas.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <sstream>

namespace holva {

namespace {

// A file name from the description must stay inside its folder.
void comprobarNombreDesnudo(const std::string& nombre) {
    if (!esNombreDesnudo(nombre))
        throw FinCalculo(3, "Nombre de fichero no v\xE1lido: " + nombre);
}

int redondear(double x) { return int(x + 0.5); }

const std::shared_ptr<const TablaAngulos>& tablaVacia() {
    static const auto vacia = std::make_shared<const TablaAngulos>();
    return vacia;
}

}  // namespace

TablaAngulos TablaAngulos::leer(const std::string& ruta) {
    std::string texto;
    if (!LectorMotor::leerFicheroTexto(ruta, texto)) throw FinCalculo(3, "ERROR AL ABRIR EL FICHERO " + ruta);
    std::istringstream in(texto);
    int filas = 0;
    const std::string roto = "El fichero " + ruta + " no es una tabla de \xE1ngulos";
    if (!(in >> filas) || filas < 1 || filas > 100000) throw FinCalculo(3, roto);
    TablaAngulos t;
    for (int i = 0; i < filas; ++i) {
        float a, p;
        if (!(in >> a >> p)) throw FinCalculo(3, roto);
        if (i > 0 && (a < t.angulos.back() || p < t.probabilidades.back())) throw FinCalculo(3, roto);
        t.angulos.push_back(a);
        t.probabilidades.push_back(p);
    }
    return t;
}

std::shared_ptr<const TablaAngulos> TablasAngulos::dame(const std::string& fichero) {
    comprobarNombreDesnudo(fichero);
    auto it = leidas_.find(fichero);
    if (it == leidas_.end())
        it = leidas_.emplace(fichero, std::make_shared<const TablaAngulos>(
                                          TablaAngulos::leer(directorios_.dameRutaLIB(fichero)))).first;
    return it->second;
}

PropRadVariables::PropRadVariables(int numPuntos, const std::string& ficheroTransmitancia,
                                   const std::string& ficheroReflectancia, float transmitancia, float reflectancia,
                                   TablasAngulos& tablas, Aleatorio& aleatorio)
    : tablaReflectancia_(tablaVacia()), tablaTransmitancia_(tablaVacia()), transmitancia_(transmitancia),
      reflectancia_(reflectancia), numPuntos_(numPuntos), aleatorio_(aleatorio) {
    if (transmitancia > 0.0f) {
        tablaTransmitancia_ = tablas.dame(ficheroTransmitancia);
        leidaTransmitancia_ = true;
    }
    if (reflectancia > 0.0f) {
        tablaReflectancia_ = tablas.dame(ficheroReflectancia);
        leidaReflectancia_ = true;
    }
}

float PropRadVariables::sortear() { return float(aleatorio_.siguiente()) / float(Aleatorio::maximo); }

void PropRadVariables::sortearAngulos(float& polar, float& azimut) {
    const float r = sortear();
    const TablaAngulos& t = *tablaReflectancia_;
    // The row before the first whose probability exceeds the draw; the first row for a
    // draw below it, the last for a draw at the end of the table.
    size_t i = 0;
    while (i < t.probabilidades.size() && !(t.probabilidades[i] > r)) ++i;
    if (!t.angulos.empty()) polar = t.angulos[i == 0 ? 0 : i - 1];
    azimut = 360.0f * sortear();
}

int PropRadVariables::sortearReflexion(int tipo, Rayo& rayo) {
    const float r = sortear();
    if (tipo != 1) return 1;
    if (r < umbralAbsorcion_) return 0;
    float polar = 0.0f, azimut = 0.0f;
    sortearAngulos(polar, azimut);
    const double p = polar * 3.141592654 / 180.0, a = azimut * 3.141592654 / 180.0;
    rayo.direccion = Vector3(float(std::sin(p) * std::cos(a)), float(std::sin(p) * std::sin(a)), float(std::cos(p)));
    return 1;
}

bool PropRadVariables::dameDireccionDifusa(Vector3& direccion) {
    const float r1 = sortear(), r2 = sortear();
    const double azimut = 6.283185308 * r1, polar = std::asin(std::sqrt(double(r2)));
    if (!dameSuperficie()) throw FinCalculo(3, "vecDif!=NULL");
    const Vector3 local(float(std::sin(polar) * std::cos(azimut)), float(std::sin(polar) * std::sin(azimut)),
                        float(std::cos(polar)));
    direccion = dameSuperficie()->aCoordenadasGlobales(local);
    return true;
}

void PropRadVariables::ajustarRejilla(int& puntos, int& n, int& m) const {
    const double q = puntos - 1;
    const int e = redondear(std::sqrt(q / 3.0)), g = redondear(std::sqrt(q / 4.0)), o = redondear(std::sqrt(q / 5.0));
    const int c3 = 3 * e * e + 1, c4 = 4 * g * g + 1, c5 = 5 * o * o + 1;
    const int d3 = std::abs(puntos - c3), d4 = std::abs(puntos - c4), d5 = std::abs(puntos - c5);
    // Each passing test overwrites the one before: on a tie the later kind wins.
    int p = puntos;
    if (d4 >= d3 && d5 >= d3) p = c3, n = e, m = 3 * e;
    if (d3 >= d4 && d5 >= d4) p = c4, n = g, m = 4 * g;
    if (d4 >= d5 && d3 >= d5) p = c5, n = o, m = 5 * o;
    puntos = p;
}

float PropRadVariables::polarDeProbabilidad(float c) const {
    const TablaAngulos& t = *tablaReflectancia_;
    if (t.angulos.empty()) return 0.0f;
    // The highest row below c, searched from the last; the first row when none is.
    size_t i = t.probabilidades.size();
    while (i > 0 && !(t.probabilidades[i - 1] < c)) --i;
    if (i == 0) return t.angulos.front();
    const size_t a = i - 1;
    if (a + 1 >= t.angulos.size()) return t.angulos.back();
    const float dp = t.probabilidades[a + 1] - t.probabilidades[a];
    if (!(dp > 0.0f)) return t.angulos[a];
    return t.angulos[a] + (c - t.probabilidades[a]) / dp * (t.angulos[a + 1] - t.angulos[a]);
}

void PropRadVariables::dameAngulosMuestraRejilla(int puntos, int k, int n, int m, float& polar, float& azimut) const {
    if (!(reflectancia_ + transmitancia_ > 0.0f)) {
        polar = azimut = 0.0f;
        return;
    }
    if (k < 1 || n < 1 || m < 1) {
        polar = 90.0f, azimut = 0.0f;
        return;
    }
    const int fila = (k - 1) / m + 1;
    const int columna = k - m * ((k - 1) / m);
    azimut = float((columna - 1) * 360.0 / m + (fila - 1) * 360.0 / (double(n) * m));
    polar = polarDeProbabilidad(float(double(puntos - k) / puntos));
}

void PropRadVariables::dameAngulosMuestra(int k, int& puntos, float& polar, float& azimut) const {
    if (!(reflectancia_ + transmitancia_ > 0.0f)) {
        polar = azimut = 0.0f;
        return;
    }
    int n = 0, m = 0;
    ajustarRejilla(puntos, n, m);
    dameAngulosMuestraRejilla(puntos, k, n, m, polar, azimut);
}

float PropRadVariables::dameAbsortancia() const {
    float a = 1.0f;
    if (leidaReflectancia_) a = 1.0f - reflectancia_;
    if (leidaTransmitancia_) a -= transmitancia_;
    return a;
}

void PropRadVariables::dameRejilla(int& puntos, int& n, int& m) const {
    puntos = numPuntos_, n = n_, m = m_;
}

void PropRadVariables::reservarResultados(int puntos, int n, int m, int cuentaB, int cuentaA) {
    numPuntos_ = puntos, n_ = n, m_ = m;
    const size_t b = size_t(std::max(cuentaB, 0)), a = size_t(std::max(cuentaA, 0));
    resultados_ = ResultadosTrazado{};
    for (auto* v : {&resultados_.directaPorSol, &resultados_.reflejadaPorSol, &resultados_.especularPorSol,
                    &resultados_.totalPorSol})
        v->assign(b, 0.0f);
    resultados_.fraccionesSuperficie.assign(a, 0.0f);
}

void PropRadVariables::guardarResultados(const ResultadosTrazado& resultados) { resultados_ = resultados; }

}  // namespace holva
