#include "VidrioComplejo.h"

#include "common/ErrorLectura.h"
#include "common/LeerBDL.h"
#include "engine/nucleo/Global2.h"

#include <cmath>
#include <cstdio>
#include <fstream>

namespace holva {

namespace {
constexpr double sigma = 5.67e-8;   // W/m2K4
constexpr double kelvin = 273.15;
constexpr float filmCara = 5.0f;    // W/m2K, every face film inside the glazing
}  // namespace

std::unique_ptr<VidrioComplejo> VidrioComplejo::leer(const std::string& rutaLibreria, const std::string& codigo,
                                                     Global2& global) {
    global.comprobar(std::ifstream(rutaLibreria).good(), "Edificio mal definido. No se encuentra: " + rutaLibreria);
    LeerBDL entrada = LeerBDL::desdeTexto("");
    try {
        entrada = LeerBDL::entradaLibreria(rutaLibreria, "GLASS-TYPE-CODE", "*", codigo);
    } catch (const ErrorLectura&) {
        global.comprobar(false, "No hay memoria suficiente en Buffer");
    }
    global.comprobar(entrada.tieneTexto(), "No se encuentra: " + codigo);
    return std::make_unique<VidrioComplejo>(LeerBDL::desdeTexto(entrada.dameTexto()), codigo, global);
}

VidrioComplejo::VidrioComplejo(const LeerBDL& entrada, const std::string& codigo, Global2& global)
    : global_(global) {
    leerEntrada(entrada, codigo);
    const size_t caras = size_t(2 * n_);
    temperaturas_.assign(caras, 0.0f);
    absortanciaHora_.assign(caras, 0.0f);
    sistema_.assign(caras, std::vector<double>(caras, 0.0));
    p_ = sistema_;
    g_ = sistema_;
    fuenteOndaLarga_.assign(caras, 0.0);
    segundoMiembro_.assign(caras, 0.0);
    t_.assign(caras, 0.0);
}

void VidrioComplejo::leerEntrada(const LeerBDL& entrada, const std::string& codigo) {
    const std::string malDefinido = "GLASS-TYPE-CODE mal definido: " + codigo;
    auto lista = [&](const std::string& clave, size_t n) {
        std::vector<float> v;
        global_.comprobar(entrada.leerListaReales(clave, v) >= int(n) && v.size() >= n, malDefinido);
        return v;
    };
    global_.comprobar(entrada.leerEntero("NLAYER", n_) == 0 && n_ >= 1, malDefinido);
    const size_t n = size_t(n_);
    for (int i = 0; i < n_; ++i) {
        char clave[32];
        std::snprintf(clave, sizeof clave, "ABS-%1.1d", i + 1);
        const std::vector<float> abs = lista(clave, 11);
        global_.comprobar(abs[0] > 0, malDefinido);
        CurvaAngular::Muestras m;
        for (size_t k = 0; k < m.size(); ++k) m[k] = abs[k] / abs[0];
        absortanciaNormal_.push_back(abs[0]);
        absortanciaDifusa_.push_back(abs[10]);
        ajusteAbsortancia_.push_back(CurvaAngular::ajustar(m));
    }
    const std::vector<float> tsol = lista("TSOL", 11);
    global_.comprobar(tsol[0] > 0, malDefinido);
    CurvaAngular::Muestras m;
    for (size_t k = 0; k < m.size(); ++k) m[k] = tsol[k] / tsol[0];
    transmitanciaNormal_ = tsol[0];
    transmitanciaHemisferica_ = tsol[10];
    ajusteTransmitancia_ = CurvaAngular::ajustar(m);
    global_.comprobar(entrada.leerReal("RBSOL-HEMI", reflectanciaTraseraHemisferica_) == 0, malDefinido);
    absortanciaCara1_ = 1 - transmitanciaHemisferica_ - reflectanciaTraseraHemisferica_;

    espesor_ = lista("PANES-THICK", n);
    for (float& e : espesor_) e *= 0.001f;
    conductividad_ = lista("PANES-COND", n);
    const std::vector<float> tir = lista("PANES-TIR", n);
    const std::vector<float> emisF = lista("PANES-EMIS-F", n);
    const std::vector<float> emisB = lista("PANES-EMIS-B", n);
    const std::vector<float> films = lista("FILMS-COND", 3);
    global_.comprobar(entrada.leerReal("U-CENTER", uCentro_) == 0, malDefinido);
    for (size_t i = 0; i < n; ++i) {
        global_.comprobar(espesor_[i] > 0 && conductividad_[i] > 0 && emisF[i] > 0 && emisB[i] > 0, malDefinido);
        transmitanciaIR_.insert(transmitanciaIR_.end(), {tir[i], tir[i]});
        emisividad_.insert(emisividad_.end(), {emisF[i], emisB[i]});
    }
    h_.assign(2 * n, filmCara);
    h_.front() = films[0];
    h_.back() = films[2] - filmCara;
    hoc_ = films[0];
    hor_ = films[1];
    hic_ = films[2] - filmCara;
    hir_ = filmCara;
}

void VidrioComplejo::ponCoeficientesPelicula(float hoc, float hor, float hic, float hir) {
    hoc_ = hoc;
    hor_ = hor;
    hic_ = hic;
    hir_ = hir;
    h_.front() = hoc;
    h_.back() = hic;
}

void VidrioComplejo::calcularTemperaturas(float angulo, float directa, float difusa, float tExterior,
                                          float tRadianteExterior, float cara1, float tInterior,
                                          float tRadianteInterior, float& t0, float& t1) {
    montarSistema(std::cos(angulo * 3.1415926f / 180.0f), directa, difusa, tExterior, tRadianteExterior, cara1,
                  tInterior, tRadianteInterior);
    global_.invertirMatrizDoble(sistema_);
    const size_t caras = t_.size();
    for (size_t i = 0; i < caras; ++i) {
        double suma = 0;
        for (size_t j = 0; j < caras; ++j) suma += sistema_[i][j] * segundoMiembro_[j];
        t_[i] = suma;
    }
    guardarResultados(tInterior);
    t0 = temperaturas_.front();
    t1 = temperaturas_.back();
}

// (K + H - G) T = -Qsol - B + s into sistema_ and segundoMiembro_; keeps P and s for
// the long-wave results.
void VidrioComplejo::montarSistema(float coseno, float directa, float difusa, float tExterior,
                                   float tRadianteExterior, float cara1, float tInterior, float tRadianteInterior) {
    transmitanciaDirecta_ = transmitanciaNormal_ * ajusteTransmitancia_.dameFactor(coseno);
    solarDirectoTransmitido_ = directa * transmitanciaDirecta_;
    solarDifusoTransmitido_ = difusa * transmitanciaHemisferica_;
    solarTransmitido_ = solarDirectoTransmitido_ + solarDifusoTransmitido_;
    invertirIntercambio();
    montarOndaLarga(tExterior, tRadianteExterior, tInterior, tRadianteInterior);
    montarPaneles(coseno, directa, difusa, cara1);
    montarPeliculas(tExterior, tInterior);
}

// The face across the gap from face k, or -1 for the outer and inner faces.
long VidrioComplejo::caraEnfrente(size_t k) const {
    const size_t ultima = t_.size() - 1;
    if (k % 2 == 1 && k < ultima) return long(k + 1);
    if (k % 2 == 0 && k > 0) return long(k - 1);
    return -1;
}

// P = (I - F rho - F tau Tp)^-1: F joins the faces across a gap, Tp the faces of a pane.
void VidrioComplejo::invertirIntercambio() {
    const size_t caras = t_.size();
    auto par = [](size_t k) { return k ^ 1u; };   // the other face of the pane
    for (size_t i = 0; i < caras; ++i) {
        for (size_t j = 0; j < caras; ++j) p_[i][j] = (i == j) ? 1.0 : 0.0;
        const long k = caraEnfrente(i);
        if (k < 0) continue;
        const size_t kk = size_t(k);
        p_[i][kk] -= 1.0 - emisividad_[kk] - transmitanciaIR_[kk];
        p_[i][par(kk)] -= transmitanciaIR_[kk];
    }
    global_.invertirMatrizDoble(p_);
}

// Long-wave exchange, linearised about the mean of the outdoor and indoor air: each face's
// source from the outdoor and indoor radiant temperatures, and the faces' coupling.
void VidrioComplejo::montarOndaLarga(float tExterior, float tRadianteExterior, float tInterior,
                                     float tRadianteInterior) {
    const size_t caras = t_.size();
    const double tm = (tExterior + tInterior) / 2.0 + kelvin;
    const double c4 = 4 * sigma * tm * tm * tm;
    std::vector<double> q(caras, 0.0);
    q.front() = -c4 * (tRadianteExterior + kelvin);
    q.back() = -c4 * (tRadianteInterior + kelvin);

    for (size_t i = 0; i < caras; ++i) {
        double s = 0;
        for (size_t j = 0; j < caras; ++j) s += p_[i][j] * q[j];
        fuenteOndaLarga_[i] = emisividad_[i] * s;
        for (size_t j = 0; j < caras; ++j) {
            const long k = caraEnfrente(j);
            const double pf = k < 0 ? 0.0 : p_[i][size_t(k)];   // (P F)[i][j]
            const double w = emisividad_[i] * pf * emisividad_[j];
            g_[i][j] = c4 * ((i == j ? emisividad_[i] : 0.0) - w);
            sistema_[i][j] = -g_[i][j];
        }
    }
}

// Conduction through each pane, and the solar it absorbs shared between its two faces.
void VidrioComplejo::montarPaneles(float coseno, float directa, float difusa, float cara1) {
    for (size_t i = 0; i < size_t(n_); ++i) {
        const size_t a = 2 * i, b = a + 1;
        const double kt = conductividad_[i] / espesor_[i];
        sistema_[a][a] -= kt;
        sistema_[b][b] -= kt;
        sistema_[a][b] += kt;
        sistema_[b][a] += kt;
        const float ai = absortanciaNormal_[i] * ajusteAbsortancia_[i].dameFactor(coseno);
        absortanciaHora_[a] = ai;
        double solar = 0.5 * (directa * ai + difusa * absortanciaDifusa_[i]);
        if (i + 1 == size_t(n_)) solar += 0.5 * absortanciaCara1_ * cara1;
        segundoMiembro_[a] = -solar + fuenteOndaLarga_[a];
        segundoMiembro_[b] = -solar + fuenteOndaLarga_[b];
    }
    absortanciaIncidencia_ = absortanciaHora_[2 * size_t(n_ - 1)];
}

// Convection: the outer and inner films to their air, and the two films of each gap in series.
void VidrioComplejo::montarPeliculas(float tExterior, float tInterior) {
    const size_t ultima = t_.size() - 1;
    sistema_[0][0] -= h_.front();
    sistema_[ultima][ultima] -= h_.back();
    segundoMiembro_[0] -= h_.front() * (tExterior + kelvin);
    segundoMiembro_[ultima] -= h_.back() * (tInterior + kelvin);
    for (size_t i = 0; i + 1 < size_t(n_); ++i) {
        const size_t a = 2 * i + 1, b = a + 1;
        const double g = double(h_[a]) * h_[b] / (h_[a] + h_[b]);
        sistema_[a][a] -= g;
        sistema_[b][b] -= g;
        sistema_[a][b] += g;
        sistema_[b][a] += g;
    }
}

void VidrioComplejo::guardarResultados(float tInterior) {
    const size_t caras = t_.size();
    const size_t ultima = caras - 1;
    // Net long-wave emission u = G T + s, black-body emission and irradiation of each face.
    std::vector<double> irradiacion(caras);
    std::vector<double> eb(caras);
    for (size_t k = 0; k < caras; ++k) {
        double u = fuenteOndaLarga_[k];
        for (size_t j = 0; j < caras; ++j) u += g_[k][j] * t_[j];
        eb[k] = sigma * std::pow(t_[k], 4);
        irradiacion[k] = eb[k] - u / emisividad_[k];
    }
    auto radiosidad = [&](size_t k) {
        const double rho = 1.0 - emisividad_[k] - transmitanciaIR_[k];
        return emisividad_[k] * eb[k] + transmitanciaIR_[k] * irradiacion[k ^ 1u] + rho * irradiacion[k];
    };
    conveccionInterior_ = float(h_.back() * (t_[ultima] - (tInterior + kelvin)));
    ondaLargaInterior_ = float(radiosidad(ultima) - irradiacion[ultima]);
    ondaLargaExterior_ = float(radiosidad(0) - irradiacion[0]);
    gananciaTotal_ = ondaLargaInterior_ + conveccionInterior_ + solarTransmitido_;
    for (size_t k = 0; k < caras; ++k) temperaturas_[k] = float(t_[k] - kelvin);
}

}  // namespace holva
