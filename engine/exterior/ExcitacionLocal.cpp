// The local-system mode: exterior surfaces that exchange sun among themselves, driven by
// the hours of a local-system file.
#include "Excitacion.h"

#include "engine/nucleo/FinCalculo.h"
#include "engine/nucleo/Global2.h"
#include "engine/numerico/FactoresForma.h"
#include "engine/numerico/Recinto.h"

#include <cmath>
#include <fstream>

namespace holva {

namespace {

constexpr double kGrado = 0.01745329251994;

}  // namespace

// Entering the local mode prepares once what does not change with the hour: each surface's sunlit
// tables and sky factor, and the inverse matrix that couples the surfaces. calcularSuperficieLocal
// reads all of these, so the enclosure must be in place before this call, with one reflectance per
// position in the same order.
void Excitacion::ponModo(const std::string& programa, const std::vector<float>& reflectancias) {
    // Series still due belong to the mode in force when their surface was prepared, so they are
    // worked out before the flag changes.
    calcularPendiente();
    modoLocal_ = programa == "LUPRESKAN" || programa == "lupreskan";
    if (!modoLocal_) return;
    if (metodo_ == kDirecto)
        throw FinCalculo(3, "El modo de sistema local (LUPRESKAN) no admite el m\xE9todo de c\xE1lculo DIRECTO");
    SombrasRecinto& sombras = dameSombras();
    const int n = sombras.dameNumeroSuperficies();
    if (int(reflectancias.size()) != n)
        throw FinCalculo(3, "Faltan las reflectancias solares del recinto exterior");
    tablasLocales_.assign(size_t(n), TablaSoleamiento());
    componentesLocales_.assign(size_t(n), {});
    factorCieloLocal_.assign(size_t(n), 0.0f);
    Recinto recinto(n);
    for (int j = 0; j < n; ++j) {
        const PoliArea& s = sombras.dameSuperficie(j);
        recinto.ponSuperficie(j, superficies_[size_t(j)]);
        Mattrix m;
        m.ponRecinto(sombras.dameRecinto());
        m.calcular(TablaSoleamiento::kAlturas, TablaSoleamiento::kAzimuts, j);
        m.tabular(tablasLocales_[size_t(j)].datos(), TablaSoleamiento::kAzimuts, TablaSoleamiento::kAlturas, j);
        factorCieloLocal_[size_t(j)] = tablasLocales_[size_t(j)].calcularFactorCielo(*s.dameNormal(), true);
        auto& c = componentesLocales_[size_t(j)];
        float* salida[3] = {c[0].datos(), c[1].datos(), c[2].datos()};
        m.tabularComponentes(salida, TablaSoleamiento::kAzimuts, TablaSoleamiento::kAlturas, j);
    }
    FactoresForma f;
    f.ponRecinto(recinto);
    f.calcular();
    Global2::MatrizD M(size_t(n), std::vector<double>(size_t(n), 0.0));
    // M is the identity less reflectance times form factor. Two flat surfaces of reflectance 0.2
    // with factors of 0.5 between them give rows (1, -0.1) and (-0.1, 1); the inverse then holds
    // about 1.0101 on the diagonal and 0.1010 off it.
    for (int j = 0; j < n; ++j)
        for (int k = 0; k < n; ++k)
            M[size_t(j)][size_t(k)] = (j == k ? 1.0 : 0.0) - double(reflectancias[size_t(j)]) * f.dameFactor(j, k);
    Global2 algebra;
    algebra.invertirMatrizDoble(M);
    interreflexion_.clear();
    for (const auto& fila : M) interreflexion_.insert(interreflexion_.end(), fila.begin(), fila.end());
}

void Excitacion::calcularSuperficieLocal(int s, SeriesSuperficie& series) {
    SombrasRecinto& sombras = dameSombras();
    const int n = sombras.dameNumeroSuperficies();
    const Vector3 normal = *sombras.dameSuperficie(s).dameNormal();
    // The surface's tables and sky factor with the other surfaces' reflections.
    std::array<TablaSoleamiento, 3> combinadas;
    for (auto& t : combinadas)
        for (int k = 0; k < TablaSoleamiento::kValores; ++k) t.datos()[k] = 0.0f;
    double Fc = 0.0;
    for (int j = 0; j < n; ++j) {
        // Column s of the inverse weighs the contribution of each surface j. With zero
        // reflectances the matrix is the identity, and surface s keeps just its own tables and sky
        // factor.
        const double w = interreflexion_[size_t(j) * size_t(n) + size_t(s)];
        Fc += w * factorCieloLocal_[size_t(j)];
        for (int e = 0; e < 3; ++e)
            for (int k = 0; k < TablaSoleamiento::kValores; ++k)
                combinadas[size_t(e)].datos()[k] += float(w * componentesLocales_[size_t(j)][size_t(e)][k]);
    }
    std::ifstream f(fichero_);
    if (!f) throw FinCalculo(3, "Error en fichero " + fichero_);
    std::string palabra;
    // The heading, seven words and three numbers, is skipped; rows of 14 numbers follow, row i
    // filling hour i of the series.
    for (int k = 0; k < 7 && f >> palabra; ++k) {}
    float ignorado;
    for (int k = 0; k < 3 && f >> ignorado; ++k) {}
    const size_t horas = size_t(clima_.dameNumeroHoras());
    for (auto* v : {&series.radDirecta, &series.radDifusa, &series.anguloIncidencia, &series.tRadiante,
                    &series.tAire, &series.humedad, &series.hConvExt, &series.hRadExt, &series.tCieloSup})
        v->assign(horas, 0.0f);
    const float FL = factorCieloLocal_[size_t(s)];
    for (size_t i = 0; i < horas; ++i) {
        float col[14];
        for (float& c : col)
            if (!(f >> c)) throw FinCalculo(3, "Error en fichero " + fichero_);
        // Column 12 is a zenith angle, so 60 becomes an altitude of 30.
        const float Ts = col[4], Ib = col[5], Id = col[6], A = -col[11], h = 90.0f - col[12];
        series.tAire[i] = 20.0f;
        series.humedad[i] = 0.01f;
        series.hConvExt[i] = 17.0f;
        series.tCieloSup[i] = Ts;
        // Surroundings are held at 20 degrees: a sky factor of 0.5 under a sky at 10 gives 15.
        // This takes the surface's own factor, since Fc also carries reflected sun.
        series.tRadiante[i] = FL * Ts + (1.0f - FL) * 20.0f;
        const double t = series.tRadiante[i] + 273.15;
        series.hRadExt[i] = float(constantes_.emisividad * 2.268e-7 * t * t * t);
        series.radDifusa[i] = float(Id * Fc);
        // Both angles at zero mark an hour without sun: beam and incidence angle keep their
        // initial 0, while the diffuse is already stored.
        if (A == 0.0f && h == 0.0f) continue;
        const double ch = std::cos(h * kGrado), sh = std::sin(h * kGrado);
        const double u[3] = {-ch * std::sin(A * kGrado), -ch * std::cos(A * kGrado), sh};
        const double c = u[0] * normal.x + u[1] * normal.y + u[2] * normal.z;
        // A sun behind the surface's plane also gives 0, and the clamp keeps a cosine rounded
        // above 1 from turning acos into NaN.
        series.anguloIncidencia[i] = c > 0.0 ? float(std::acos(std::min(1.0, c)) / kGrado) : 0.0f;
        // No beam from a sun on the horizon (the ratio to the horizontal is undefined).
        if (std::fabs(u[2]) < 1e-6) continue;
        double suma = 0.0;
        for (int e = 0; e < 3; ++e) suma += combinadas[size_t(e)].fraccionSoleada(A, h) * std::fabs(u[e]);
        // Dividing by the sine of the altitude turns horizontal beam into beam along the rays: 300
        // at 30 degrees becomes 600, and a fully lit flat roof without reflections gets 600 x 0.5
        // = 300 back.
        series.radDirecta[i] = float(suma * Ib / std::fabs(u[2]));
    }
}

}  // namespace holva
