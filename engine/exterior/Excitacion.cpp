#include "Excitacion.h"

#include "engine/nucleo/FinCalculo.h"

#include <algorithm>

namespace holva {

Excitacion::Excitacion(std::string fichero, int sombreado)
    : ObjetoBaseMotor("Excitacion"), fichero_(std::move(fichero)), sombreado_(sombreado) {}

void Excitacion::ponMetodo(const std::string& palabra) {
    calcularPendiente();
    if (palabra.empty()) return;
    if (palabra[0] == 'I') metodo_ = kIndirecto;
    if (palabra[0] == 'D') metodo_ = kDirecto;
}

void Excitacion::ponClima(SeriesClima clima, float latitud, float longitud, float altitud, int primeraHora) {
    calcularPendiente();
    clima_ = std::move(clima);
    compartidas_.olvidar();
    primeraHora_ = primeraHora;
    latitud_ = latitud;
    longitud_ = longitud;
    altitud_ = altitud;
}

void Excitacion::ponRecinto(RecintoExterior r, const ConstantesExteriores& constantes,
                            SombrasRecinto::Malla malla, bool conIndice) {
    calcularPendiente();
    constantes_ = constantes;
    superficies_ = r.superficies;
    ventanas_ = r.ventanas;
    muros_ = std::move(r.muros);
    SombrasRecinto::Ventanas v{std::move(r.ventanas), std::move(r.datosVentanas),
                               std::move(r.sombreadoVentana)};
    sombras_ = std::make_unique<SombrasRecinto>(std::move(r.superficies), malla, std::move(v), conIndice);
    porSuperficie_.clear();
    compartidas_.olvidar();
}


SombrasRecinto& Excitacion::dameSombras() {
    if (!sombras_) throw FinCalculo(3, "Excitacion sin recinto exterior");
    return *sombras_;
}

const SombraSuperficie& Excitacion::sombraDe(int s) {
    SombrasRecinto& sombras = dameSombras();
    if (s < 0 || s >= sombras.dameNumeroSuperficies())
        throw FinCalculo(3, "Superficie exterior " + std::to_string(s) + " fuera del recinto");
    return sombras.dameSombra(s);
}

void Excitacion::calcularSuperficie(int s, SeriesSuperficie& series) {
    const SombraSuperficie& sombra = sombraDe(s);
    const Vector3 n = *dameSombras().dameSuperficie(s).dameNormal();
    series.calcular(clima_, n, sombra, constantes_, sombreado_ == 1);
}

// A surface out of the enclosure and its shading are dealt with here, as when the series
// were computed at once; the series wait for their first reader.
void Excitacion::prepararSuperficie(int s) {
    if (metodo_ == kDirecto) {
        prepararMetodoDirecto();
        dameSeriesSuperficie(s);
    } else if (modoLocal_) {
        calcularSuperficieLocal(s, actual_);
        leidas_ = nullptr;
    } else {
        sombraDe(s);
    }
    pendiente_ = metodo_ != kDirecto && !modoLocal_;
    ultima_ = s;
}

void Excitacion::calcularPendiente() {
    if (!pendiente_) return;
    const SombraSuperficie& sombra = sombraDe(ultima_);
    const Vector3 n = *dameSombras().dameSuperficie(ultima_).dameNormal();
    leidas_ = &compartidas_.dame(clima_, n, sombra, constantes_, sombreado_ == 1);
    pendiente_ = false;
}

const SeriesSuperficie& Excitacion::dameSeries() {
    if (metodo_ == kDirecto && ultima_ >= 0) return dameSeriesSuperficie(ultima_);
    calcularPendiente();
    return leidas_ ? *leidas_ : actual_;
}

void Excitacion::ponSeries(const std::vector<float>& directa, const std::vector<float>& difusa,
                           const std::vector<float>& angulo, const std::vector<float>& aire,
                           const std::vector<float>& radiante) {
    calcularPendiente();
    // The surface's own copy: the shared series serve other surfaces too.
    if (leidas_ && !(metodo_ == kDirecto && ultima_ >= 0)) {
        actual_ = *leidas_;
        leidas_ = nullptr;
    }
    SeriesSuperficie& s = metodo_ == kDirecto && ultima_ >= 0 ? porSuperficie_[size_t(ultima_)] : actual_;
    s.radDirecta = directa;
    s.radDifusa = difusa;
    s.anguloIncidencia = angulo;
    s.tAire = aire;
    s.tRadiante = radiante;
}

void Excitacion::prepararMetodoDirecto() {
    if (metodo_ != kDirecto || !porSuperficie_.empty()) return;
    const int n = dameSombras().dameNumeroSuperficies();
    std::vector<SeriesSuperficie> todas(static_cast<size_t>(n));
    for (int s = 0; s < n; ++s) calcularSuperficie(s, todas[size_t(s)]);
    porSuperficie_ = std::move(todas);
}

const SeriesSuperficie& Excitacion::dameSeriesSuperficie(int s) const {
    if (s < 0 || size_t(s) >= porSuperficie_.size())
        throw FinCalculo(3, "Series de la superficie exterior " + std::to_string(s) + " no preparadas");
    return porSuperficie_[size_t(s)];
}

const std::vector<float>& Excitacion::dameSerieVentana(
    int s, const std::vector<float> SeriesSuperficie::*serie) const {
    if (!esVentana(s))
        throw FinCalculo(3, "La superficie exterior " + std::to_string(s) +
                                " no es una ventana: no tiene series de ventana");
    return dameSeriesSuperficie(s).*serie;
}

bool Excitacion::esVentana(int s) const {
    return std::binary_search(ventanas_.begin(), ventanas_.end(), s);
}

bool Excitacion::esMuro(int s) const { return std::binary_search(muros_.begin(), muros_.end(), s); }

int Excitacion::tipoSuperficie(int a, int b) const {
    if (a < 0 && b < 0) return 1;
    const int k = a >= 0 ? a : b;
    if (esVentana(k)) return 4;
    if (esMuro(k)) return 2;
    return 0;
}

bool Excitacion::esVentanaLado(int a, int b) const {
    if (a < 0 && b < 0) return false;
    return esVentana(a >= 0 ? a : b);
}

Excitacion::SumasEstacionales Excitacion::sumasEstacionales(int s) {
    prepararSuperficie(s);
    const SeriesSuperficie& series = dameSeries();
    double hazV = 0.0, hazI = 0.0, difV = 0.0, difI = 0.0;
    const int horas = std::min<int>(8760, int(series.radDirecta.size()));
    for (int y = 0; y < horas; ++y) {
        const double haz = series.radDirecta[size_t(y)], difusa = series.radDifusa[size_t(y)];
        if (y > 4103 && y < 6313) {
            hazV += haz;
            difV += difusa;
        }
        if (y < 1897 || y > 8493) {
            hazI += haz;
            difI += difusa;
        }
    }
    return {float(hazV * 0.001), float(hazI * 0.001), float(difV * 0.001), float(difI * 0.001)};
}

Excitacion::RepartoEstacional Excitacion::repartoAproximado(int estacion, const Radiacion::Zona& zona,
                                                            const std::vector<int>& codigos) {
    const int K = zona.dameGrupos();
    if (int(codigos.size()) != K || int(zona.areas.size()) < 6 + K)
        throw FinCalculo(3, "Faltan las ventanas de los grupos del reparto aproximado");
    std::vector<Radiacion::Entrada> invierno, verano;
    for (int k = 0; k < K; ++k) {
        const float a = zona.areas[size_t(6 + k)];
        const SumasEstacionales s = sumasEstacionales(codigos[size_t(k)]);
        invierno.push_back({s.hazInvierno * a, s.difusaInvierno * a / 2.0f});
        verano.push_back({s.hazVerano * a, s.difusaVerano * a / 2.0f});
    }
    RepartoEstacional r;
    r.invierno.assign(zona.areas.size(), 0.0f);
    r.verano.assign(zona.areas.size(), 0.0f);
    if (estacion == 0 || estacion == 2) r.invierno = Radiacion::repartir(zona, invierno, false).fracciones;
    if (estacion == 1 || estacion == 2) r.verano = Radiacion::repartir(zona, verano, true).fracciones;
    return r;
}

}  // namespace holva
