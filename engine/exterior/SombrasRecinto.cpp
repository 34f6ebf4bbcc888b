#include "SombrasRecinto.h"

#include "engine/nucleo/FinCalculo.h"

#include <algorithm>

namespace holva {

namespace {

std::vector<const PoliArea*> preparar(const std::vector<PoliArea*>& superficies) {
    std::vector<const PoliArea*> r;
    r.reserve(superficies.size());
    for (PoliArea* s : superficies) {
        if (s && !s->calcularPlano()) throw FinCalculo(3, "Error en recinto Sistema Local");
        r.push_back(s);
    }
    return r;
}

}  // namespace

std::vector<PoliArea*> SombrasRecinto::superficiesDe(const Recinto& recinto) {
    std::vector<PoliArea*> r;
    for (int i = 0; i < recinto.dameNumSuperficies(); ++i) {
        Superficie* s = recinto.dameSuperficie(i);
        PoliArea* p = dynamic_cast<PoliArea*>(s);
        if (s && !p) throw FinCalculo(3, "Error en recinto Sistema Local");
        r.push_back(p);
    }
    return r;
}

const PoliArea& SombrasRecinto::dameSuperficie(int s) const {
    const PoliArea* p = s >= 0 && s < dameNumeroSuperficies() ? recinto_->dameSuperficie(s) : nullptr;
    if (!p) throw FinCalculo(3, "Superficie " + std::to_string(s) + " ausente del recinto exterior");
    return *p;
}

SombrasRecinto::SombrasRecinto(std::vector<PoliArea*> superficies, Malla malla,
                               Ventanas ventanas, bool conIndice)
    : malla_(malla), ventanas_(std::move(ventanas)), conIndice_(conIndice) {
    if (malla_.discrFi != TablaSoleamiento::kAzimuts || malla_.discrTe != TablaSoleamiento::kAlturas)
        throw FinCalculo(3, "DISCR-FI y DISCR-TE deben valer 11 y 7");
    if (ventanas_.datos.size() != ventanas_.indices.size())
        throw FinCalculo(3, "Faltan los datos geom\xE9tricos de alguna ventana");
    recinto_ = std::make_unique<IndiceRecinto>(preparar(superficies));
    sombras_.resize(superficies.size());
}

int SombrasRecinto::posicionVentana(int s) const {
    const auto it = std::find(ventanas_.indices.begin(), ventanas_.indices.end(), s);
    return it == ventanas_.indices.end() ? -1 : int(it - ventanas_.indices.begin());
}

const SombraSuperficie& SombrasRecinto::dameSombra(int s) {
    dameSuperficie(s);   // a position out of the enclosure or never filled ends the run
    auto& sombra = sombras_[size_t(s)];
    if (!sombra) sombra = calcular(s);
    return *sombra;
}

std::unique_ptr<SombraSuperficie> SombrasRecinto::calcular(int s) const {
    auto r = std::make_unique<SombraSuperficie>();
    const Vector3 n = *dameSuperficie(s).dameNormal();
    const int ventana = posicionVentana(s);
    Mattrix m;
    m.ponRecinto(*recinto_, conIndice_);
    m.calcularConPuntos(malla_.discrTe, malla_.discrFi, s,
                        ventana < 0 ? malla_.numPunMur : malla_.numPunVen);
    if (ventana >= 0) {
        r->esVentana = true;
        m.tabular(r->tablaObstaculos.datos(), malla_.discrFi, malla_.discrTe, s);
        r->factorCieloObstaculos = r->tablaObstaculos.calcularFactorCielo(n);
        if (ventanas_.sombreado)
            m.aplicarSombreadoPropio(s, ventanas_.datos[size_t(ventana)].data(),
                                     ventanas_.sombreado);
    }
    m.tabular(r->tabla.datos(), malla_.discrFi, malla_.discrTe, s);
    r->factorCielo = r->tabla.calcularFactorCielo(n);
    return r;
}

}  // namespace holva
