#include "engine/flujos/Cell.h"

#include "engine/flujos/Properties.h"

#include <utility>

namespace holva {

namespace {

constexpr float pi = 3.1416f;

Cell::Punto puntoMedio(const Cell::Punto& a, const Cell::Punto& b) {
    return {(a[0] + b[0]) / 2.0f, (a[1] + b[1]) / 2.0f, (a[2] + b[2]) / 2.0f};
}

}  // namespace

void Cell::setFacesY(float yE, float yW) {
    for (int v = 0; v < 4; ++v) {
        nodesE_[size_t(v)][1] = yE;
        nodesW_[size_t(v)][1] = yW;
    }
}

void Cell::setVertices(int variante, const Bloque& g) {
    // The four points of the block and, per variant, which one each vertex takes.
    const float px[4] = {g[0][0], g[0][2], g[2][0], g[2][2]};
    const float pz[4] = {g[1][1], g[1][3], g[3][1], g[3][3]};
    static constexpr int tabla[7][4] = {{0, 1, 2, 3}, {0, 3, 2, 3}, {0, 1, 0, 3}, {0, 1, 3, 3},
                                        {0, 1, 2, 1}, {2, 1, 2, 3}, {1, 1, 2, 3}};
    for (int v = 0; v < 4; ++v) {
        const int p = tabla[variante - 1][v];
        nodesE_[size_t(v)][0] = nodesW_[size_t(v)][0] = px[p];
        nodesE_[size_t(v)][2] = nodesW_[size_t(v)][2] = pz[p];
    }
}

void Cell::setJet(float radioEntrada, float radioSalida, float caudalEntrada, float caudalSalida,
                  float temperaturaEntrada, float temperaturaSalida) {
    type_ = chorro;
    jetRadiusIn_ = radioEntrada;
    jetRadiusOut_ = radioSalida;
    jetFlowIn_ = caudalEntrada;
    jetFlowOut_ = caudalSalida;
    jetEntrainment_ = caudalSalida - caudalEntrada;
    jetTemperatureIn_ = temperaturaEntrada;
    jetTemperatureOut_ = temperaturaSalida;
}

void Cell::setJetReceiver(float radio, float temperatura, float caudal) {
    type_ = receptora;
    receivedRadius_ = radio;
    receivedTemperature_ = temperatura;
    receivedFlow_ = caudal;
}

void Cell::setOutletCircular(int ranura, float diametro) {
    type_ = salida;
    outletFace_ = ranura;
    outletArea_ = diametro * diametro * pi / 4.0f;
}

void Cell::setOutletRectangular(int ranura, float ancho, float alto) {
    type_ = salida;
    outletFace_ = ranura;
    outletArea_ = ancho * alto;
}

void Cell::computeMassCentre() {
    const Punto& e0 = nodesE_[0];
    const Punto& e1 = nodesE_[1];
    const Punto& e2 = nodesE_[2];
    const Punto& e3 = nodesE_[3];
    Punto p{}, q{};
    Algebra::triangleCentroid(p.data(), e0.data(), e2.data(), e3.data());
    Algebra::triangleCentroid(q.data(), e1.data(), e0.data(), e3.data());
    const float a1 = Algebra::quadArea(e0.data(), e2.data(), e3.data(), e3.data());
    const float a2 = Algebra::quadArea(e0.data(), e1.data(), e3.data(), e3.data());
    const float suma = a1 + a2;
    const float d = suma > 0.0f ? a2 / suma : 0.0f;
    for (int k = 0; k < 3; ++k) massCentre_[size_t(k)] = p[size_t(k)] + d * (q[size_t(k)] - p[size_t(k)]);
    massCentre_[1] = (e1[1] + nodesW_[1][1]) / 2.0f;
}

void Cell::computeFace(int ranura, const Punto& p, const Punto& a, const Punto& b, const Punto& c,
                       const Punto& pp, const Punto& pa, const Punto& pb, const Punto& pc) {
    faceArea_[size_t(ranura)] = Algebra::quadArea(p.data(), a.data(), b.data(), c.data());
    facePerimeter_[size_t(ranura)] = Algebra::quadPerimeter(pp.data(), pa.data(), pb.data(), pc.data());
}

void Cell::computeFaces() {
    const Cara& e = nodesE_;
    const Cara& w = nodesW_;
    computeFace(up, w[0], w[1], e[0], e[1], w[0], w[1], e[1], e[0]);
    computeFace(down, w[2], w[3], e[2], e[3], w[2], w[3], e[3], e[2]);
    computeFace(north, e[1], w[1], e[3], w[3], w[1], w[3], e[3], e[1]);
    computeFace(south, e[0], w[0], e[2], w[2], w[0], w[2], e[2], e[0]);
    computeFace(east, e[0], e[1], e[2], e[3], e[0], e[2], e[3], e[1]);
    computeFace(west, w[0], w[1], w[2], w[3], w[0], w[2], w[3], w[1]);
    // Exchange points: the middle of the edge in the x-z plane, at the centre's y.
    const int extremos[4][2] = {{0, 1}, {2, 3}, {1, 3}, {0, 2}};
    for (int r = 0; r < 4; ++r) {
        const Punto m = puntoMedio(e[size_t(extremos[r][0])], e[size_t(extremos[r][1])]);
        faceX_[size_t(r)] = m[0];
        faceY_[size_t(r)] = massCentre_[1];
        faceZ_[size_t(r)] = m[2];
    }
    for (int r : {int(east), int(west)}) {
        faceX_[size_t(r)] = massCentre_[0];
        faceY_[size_t(r)] = (r == east ? e : w)[0][1];
        faceZ_[size_t(r)] = massCentre_[2];
    }
}

void Cell::computeJetGeometry() {
    if (type_ != chorro) return;
    const Punto p = puntoMedio(nodesE_[0], nodesE_[2]);
    const Punto q = puntoMedio(nodesE_[1], nodesE_[3]);
    float d[3];
    Algebra::difference(d, q.data(), p.data(), 3);
    jetLateralArea_ = Algebra::frustumLateralArea(jetRadiusOut_, jetRadiusIn_, Algebra::norm(d, 3));
    jetAreaIn_ = pi * jetRadiusIn_ * jetRadiusIn_;
    jetAreaOut_ = pi * jetRadiusOut_ * jetRadiusOut_;
}

void Cell::computeVolume() { volume_ = (nodesW_[0][1] - nodesE_[0][1]) * faceArea_[east]; }

void Cell::subtractOpenings() {
    if (type_ == chorro) {
        faceArea_[north] -= jetAreaOut_;
        faceArea_[south] -= jetAreaIn_;
    } else if (type_ == receptora) {
        receivedArea_ = pi * receivedRadius_ * receivedRadius_;
        faceArea_[south] -= receivedArea_;
    } else if (type_ == salida) {
        faceArea_[size_t(outletFace_)] -= outletArea_;
    }
}

void Cell::computeDensity() { density_ = Properties::density(temperature_); }

void Cell::computePressure() {
    pressure_ = Properties::pressure(temperature_, density_) + density_ * 9.8f * massCentre_[2];
}

void Cell::computeJetSource() {
    if (type_ == chorro) jetSource_ = jetEntrainment_;
    else if (type_ == receptora) jetSource_ = -receivedFlow_;
    else if (type_ == salida) jetSource_ = 0.0f;
}

void Cell::computeConvectionCoefficients(float largo, float ancho, float alto) {
    for (int r = 0; r < 6; ++r) {
        if (neighbours_[size_t(r)] >= 0) continue;
        hConvection_[size_t(r)] =
            r <= down ? properties_->hHorizontal(r, temperature_, faceTemperature_[size_t(r)],
                                                 largo * ancho / (2.0f * largo + 2.0f * ancho))
                      : properties_->hVertical(temperature_, faceTemperature_[size_t(r)], alto);
    }
}

void Cell::allocatePollutants(int np) {
    concentration_.assign(size_t(np), 0.0f);
    previousConcentration_.assign(size_t(np), 0.0f);
    faceConcentration_.assign(size_t(np), Seis{});
    wallEmission_.assign(size_t(np), Seis{});
    wallExchange_.assign(size_t(np), Seis{});
}

void Cell::setWallExchangeCoefficients(float hpint) {
    for (auto& k : wallExchange_)
        for (int r = 0; r < 6; ++r) k[size_t(r)] = neighbours_[size_t(r)] < 0 ? hpint : 0.0f;
}

void Cell::writeDescription(std::FILE* f) const {
    static const char* const tipos[] = {"Type: common-cell\n\n", "Type: jet-cell\n\n", "Type: cell receiving jet\n\n",
                                        "Type: outlet-cell\n\n"};
    std::fprintf(f, "Cell: %3d", number_);
    std::fprintf(f, "\n=========\n");
    std::fputs(tipos[type_], f);
    std::fprintf(f, "Nodal positions(m):\n\n");
    std::fprintf(f, "               X         Y         Z\n\n");
    std::fprintf(f, "             -------------------------   \n");
    for (const auto* cara : {&nodesE_, &nodesW_}) {
        for (int v = 0; v < 4; ++v) {
            std::fprintf(f, cara == &nodesE_ ? "     E%d) " : "     W%d) ", v);
            for (float x : (*cara)[size_t(v)]) std::fprintf(f, "% 9.3f ", double(x));
            std::fprintf(f, "\n");
        }
        std::fprintf(f, cara == &nodesE_ ? "\n" : "\n\n");
    }
    std::fprintf(f, "Mass centre position: (%6.3f,%6.3f,%6.3f ) m\n\n", double(massCentre_[0]), double(massCentre_[1]),
                 double(massCentre_[2]));
    std::fprintf(f, "                              Up     Down    North    South     East     West\n");
    std::fprintf(f, "                       ------------------------------------------------------\n");
    std::fprintf(f, "Neighbor:              % 9d% 9d% 9d% 9d% 9d% 9d\n", neighbours_[0], neighbours_[1], neighbours_[2],
                 neighbours_[3], neighbours_[4], neighbours_[5]);
    const std::pair<const char*, const Seis*> filas[] = {
        {"X of exchange(m):      ", &faceX_}, {"Y of exchange(m):      ", &faceY_}, {"Z of exchange(m):      ", &faceZ_}};
    for (const auto& [titulo, valores] : filas) {
        std::fputs(titulo, f);
        for (float x : *valores) std::fprintf(f, "% 9.3f", double(x));
        std::fprintf(f, "\n");
    }
    std::fprintf(f, "\n\n\n");
}

void Cell::writeResultRow(std::FILE* f) const {
    std::fprintf(f, "% 4d\t", number_);
    std::fprintf(f, "% 6.3f\t% 6.3f\t% 6.3f\t", double(massCentre_[0]), double(massCentre_[1]), double(massCentre_[2]));
    std::fprintf(f, "% 8.3f\t", double(temperature_));
    for (float c : concentration_) std::fprintf(f, "% 8.5f\t", double(c) * 1e9);
    std::fprintf(f, "% 8.3f\t", double(density_));
    std::fprintf(f, "% 6.3f\t", double(pressure_));
    for (int r = 0; r < 6; ++r) std::fprintf(f, r < 5 ? "% 8.5f\t" : "% 8.5f\n", double(faceFlow_[size_t(r)]));
    auto deFrontera = [&](int r, float valor) { return neighbours_[size_t(r)] < 0 ? double(valor) : 0.0; };
    for (int r = 0; r < 6; ++r) std::fprintf(f, "% 8.3f\t", deFrontera(r, faceTemperature_[size_t(r)]));
    for (const Seis& cs : faceConcentration_)
        for (int r = 0; r < 6; ++r) std::fprintf(f, "% 8.5f\t", deFrontera(r, cs[size_t(r)]));
    std::fprintf(f, "\n");
}

}  // namespace holva
