#include "engine/flujos/Mesh.h"

#include "engine/flujos/Algebra.h"
#include "engine/flujos/Domain.h"
#include "engine/flujos/Properties.h"
#include "engine/flujos/Results.h"
#include "engine/nucleo/FinCalculo.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>

namespace holva {

namespace {

constexpr float margen = 0.3f;   // the cells' edge lies (1 + margin) b/2 from the axis
constexpr float paso = 0.01f;    // m of trajectory step

}  // namespace

void Mesh::readDomain() {
    const Domain& d = *domain_;
    Lx_ = d.Lx;
    Ly_ = d.Ly;
    H_ = d.H;
    inletShape_ = d.inletShape;
    outletShape_ = d.outletShape;
    Hoi_ = d.Hoi;
    Loi_ = d.Loi;
    Doi_ = d.Doi;
    Hoo_ = d.Hoo;
    Loo_ = d.Loo;
    Doo_ = d.Doo;
    for (int k = 0; k < 3; ++k) {
        inlet_[k] = d.inletCentre[size_t(k)];
        outlet_[k] = d.outletCentre[size_t(k)];
    }
    if (std::fabs(inlet_[0]) < 0.001f) inlet_[0] = 0.0f;
    V0_ = d.V0;
    T0_ = d.T0;
    Ta_ = d.airTemperature;
    externalPressure_ = d.externalPressure;
    n_ = d.jetPartition;
    crossPartition_ = d.crossPartition;
    nx_ = d.partitions[0];
    ny_ = d.partitions[1];
    nz_ = d.partitions[2];
}

void Mesh::addCell(int variante, const Nodo& n00, const Nodo& n01, const Nodo& n10, const Nodo& n11) {
    Cell::Bloque g{};
    g[0] = {n00.x, 0, n01.x, 0};
    g[1] = {0, n00.z, 0, n01.z};
    g[2] = {n10.x, 0, n11.x, 0};
    g[3] = {0, n10.z, 0, n11.z};
    Cell c;
    c.setNumber(int(cells_.size()));
    c.setVertices(variante, g);
    cells_.push_back(c);
}

// Cells of every 2 x 2 block of a region, top rows first. With tipoDeBloque the fill
// follows the block's missing node (finalDeChorro: the variants of the jet end);
// otherwise any block with at most one missing node is a quadrilateral.
void Mesh::addCells(const Region& r, bool tipoDeBloque, bool finalDeChorro) {
    for (size_t f = 0; f + 1 < r.size(); ++f)
        for (size_t c = 0; c + 1 < r[f].size(); ++c) {
            const Nodo& n00 = r[f][c];
            const Nodo& n01 = r[f][c + 1];
            const Nodo& n10 = r[f + 1][c];
            const Nodo& n11 = r[f + 1][c + 1];
            const int ausentes = int(n00.ausente()) + int(n01.ausente()) + int(n10.ausente()) + int(n11.ausente());
            if (ausentes > 1) continue;
            int variante = 1;
            if (tipoDeBloque && ausentes == 1) {
                if (n01.ausente()) variante = finalDeChorro ? 0 : 2;
                else if (n10.ausente()) variante = finalDeChorro ? 4 : 3;
                else if (n11.ausente()) variante = finalDeChorro ? 0 : 5;
                else variante = finalDeChorro ? 7 : 6;
                if (variante == 0) continue;
            }
            addCell(variante, n00, n01, n10, n11);
        }
}

void Mesh::extrude(const std::vector<float>& cortesY) {
    const int porCapa = cellsPerSlice_;
    const int capas = int(cortesY.size()) - 1;
    for (int j = 1; j < capas; ++j)
        for (int k = 1; k <= porCapa; ++k) {
            Cell c;
            c.setNumber(int(cells_.size()));
            c.setFaceE(cells_[size_t(k)].getFaceE());
            c.setFaceW(cells_[size_t(k)].getFaceW());
            cells_.push_back(c);
        }
    for (int j = 0; j < capas; ++j)
        for (int k = 1; k <= porCapa; ++k)
            cells_[size_t(k + j * porCapa)].setFacesY(cortesY[size_t(j)], cortesY[size_t(j + 1)]);
    cellCount_ = int(cells_.size()) - 1;
}

void Mesh::buildRegular() {
    releaseCells();
    Region nodos(size_t(nz_ + 1), std::vector<Nodo>(size_t(nx_ + 1)));
    for (int r = 0; r <= nz_; ++r)
        for (int c = 0; c <= nx_; ++c) nodos[size_t(r)][size_t(c)] = {Lx_ * float(c) / float(nx_), H_ * float(nz_ - r) / float(nz_)};
    cells_.resize(1);
    for (int r = 0; r < nz_; ++r)
        for (int c = 0; c < nx_; ++c)
            addCell(1, nodos[size_t(r)][size_t(c)], nodos[size_t(r)][size_t(c + 1)], nodos[size_t(r + 1)][size_t(c)],
                    nodos[size_t(r + 1)][size_t(c + 1)]);
    cellsPerSlice_ = nx_ * nz_;
    std::vector<float> cortes(size_t(ny_ + 1));
    for (int j = 0; j <= ny_; ++j) cortes[size_t(j)] = Ly_ * float(j) / float(ny_);
    extrude(cortes);
    finish(false);
}

void Mesh::releaseCells() {
    cells_.clear();
    pointCount_ = cellsPerSlice_ = cellCount_ = 0;
}

void Mesh::classifyJet() {
    if (inletShape_ == Domain::redonda) {
        jetType_ = redondo;
    } else if (inletShape_ == Domain::cuadrada) {
        if (Loi_ / Hoi_ >= 40.0f) {
            jetType_ = plano;
        } else {
            jetType_ = redondo;
            Doi_ = std::pow(Hoi_ * Loi_ * 0.31830914f, 0.5f);
        }
    }
    if (std::fabs(inlet_[0]) < 0.01f) jetDirection_ = horizontal;
    if (std::fabs(inlet_[2] - H_) < 0.01f) jetDirection_ = descendente;
    if (T0_ < Ta_) jetBuoyancy_ = frio;
    else if (T0_ > Ta_) jetBuoyancy_ = caliente;
}

Mesh::Ley Mesh::law() const {
    if (jetType_ == sinTipo) return ninguna;
    const bool redondoJ = jetType_ == redondo;
    if (jetDirection_ == horizontal) return redondoJ ? redondoHorizontal : planoHorizontal;
    if (jetDirection_ != descendente || jetBuoyancy_ == isotermo) return ninguna;
    if (jetBuoyancy_ == frio) return redondoJ ? redondoDescendenteFrio : planoDescendenteFrio;
    return redondoJ ? redondoDescendenteCaliente : planoDescendenteCaliente;
}

float Mesh::extinctionOf(Ley ley) const {
    const float ar = 9.8f * std::fabs(T0_ - Ta_) / (V0_ * V0_ * Ta_);  // Archimedes number per m of inlet
    switch (ley) {
        case redondoHorizontal: return 4.0f * 6.2f * V0_ * Doi_;
        case planoHorizontal: return 4.0f * 2.62f * V0_ * Hoi_;
        case redondoDescendenteCaliente: return 2.4f * Doi_ * std::pow(3.1416f / (20.0f * ar * Doi_), 0.5f);
        case planoDescendenteCaliente:
            return 0.68f * Hoi_ * std::pow(2.4f, 1.33f) / std::pow(2.0f * ar * Hoi_, 0.67f);
        default: return inlet_[2];
    }
}

// Width, mass flow and temperature of the jet at the point's arc length. Width and
// flow grow with the spreading coefficient of each law; the temperature decays as the
// horizontal law of the same jet type (the downward laws have none of their own).
void Mesh::applyLaw(Ley ley, PuntoChorro& q, float m0) const {
    struct Coeficientes { float anchura, caudal; };
    const float ln2 = float(std::log(2.0));
    const float redondoPorS = 1.0f / (ln2 * Doi_);
    const Coeficientes k = [&]() -> Coeficientes {
        switch (ley) {
            case redondoHorizontal: return {0.45888403f, 4.0f * 6.2f * 0.089f * 0.089f * redondoPorS};
            case planoHorizontal: return {0.562004f, 2.13f * 2.62f * 0.109f};
            case redondoDescendenteFrio: return {0.44341603f, 4.0f * 6.2f * 0.086f * 0.086f * redondoPorS};
            case redondoDescendenteCaliente:
                return {0.56716f, 2.0f * std::pow(3.1416f, 0.5f) * 2.4f * 0.11f * 0.11f * redondoPorS};
            case planoDescendenteFrio: return {0.56716f, 2.13f * 2.4f * 0.11f};
            default: return {0.56716f, std::pow(3.1416f / ln2, 0.5f) * 2.4f * 0.11f};
        }
    }();
    const float dT = T0_ - Ta_;
    q.b = k.anchura * q.s;
    if (jetType_ == redondo) {
        q.m = m0 * k.caudal * q.s;
        q.t = Ta_ + dT * 5.0f * Doi_ / q.s;
    } else {
        q.m = m0 * k.caudal * std::pow(q.s / Hoi_, 0.5f);
        q.t = Ta_ + dT * 1.99f * std::pow(Hoi_ / q.s, 0.5f);
    }
}

// Axis of a horizontal jet one step further from the wall, bent by buoyancy; its edges
// lie across the axis.
void Mesh::nextPointHorizontal(const PuntoChorro& p, PuntoChorro& q) const {
    const float x = p.x + paso;
    const float dT = T0_ - Ta_;
    float z, pendiente;
    if (jetType_ == redondo) {
        const float den = Doi_ * Ta_ * (6.2f * V0_) * (6.2f * V0_);
        z = inlet_[2] + 0.53f * 5.0f * 9.8f * dT * x * x * x / den;
        pendiente = 3.0f * 0.53f * 5.0f * 9.8f * dT * x * x / den;
    } else {
        const float den = std::pow(Hoi_, 0.5f) * Ta_ * (2.62f * V0_) * (2.62f * V0_);
        z = inlet_[2] + 0.7f * 1.99f * 9.8f * dT * std::pow(x, 2.5f) / den;
        pendiente = 2.5f * 0.7f * 1.99f * 9.8f * dT * std::pow(x, 1.5f) / den;
    }
    q.x = x;
    q.z = z;
    q.s = p.s + std::pow((x - p.x) * (x - p.x) + (z - p.z) * (z - p.z), 0.5f);
    q.theta = std::fabs(std::atan(pendiente));
}

void Mesh::placeEdges(PuntoChorro& q) const {
    const float w = (1.0f + margen) * q.b / 2.0f;
    if (jetDirection_ == descendente) {
        q.xa = q.x + w;
        q.za = q.z;
        q.xb = q.x - w;
        q.zb = q.z;
        return;
    }
    const float sx = w * std::sin(q.theta), cz = w * std::cos(q.theta);
    const float lado = T0_ >= Ta_ ? -1.0f : 1.0f;
    q.xa = q.x + lado * sx;
    q.za = q.z + cz;
    q.xb = q.x - lado * sx;
    q.zb = q.z - cz;
}

void Mesh::traceJet() {
    trajectory_.clear();
    pointCount_ = 0;
    if (jetType_ == sinTipo) return;
    PuntoChorro p0;
    p0.x = p0.xa = p0.xb = inlet_[0];
    p0.z = p0.za = p0.zb = inlet_[2];
    p0.t = T0_;
    const float rho = Properties::density(T0_);
    p0.m = inletShape_ == Domain::redonda ? rho * 3.1416f * Doi_ * Doi_ * V0_ * 0.25f : rho * Hoi_ * Loi_ * V0_;
    trajectory_.push_back(p0);
    const Ley ley = law();
    if (ley != ninguna) {
        extinction_ = extinctionOf(ley);
        for (;;) {
            const PuntoChorro& p = trajectory_.back();
            PuntoChorro q;
            if (jetDirection_ == horizontal) {
                nextPointHorizontal(p, q);
            } else {
                q.x = p.x;
                q.z = p.z - paso;
                q.s = inlet_[2] - q.z;
            }
            applyLaw(ley, q, p0.m);
            placeEdges(q);
            trajectory_.push_back(q);
            pointCount_ = int(trajectory_.size()) - 1;
            const bool dentro = 0 < q.xb && q.xb < Lx_ && 0 < q.zb && q.zb < H_ && 0 < q.xa && q.xa < Lx_ &&
                                0 < q.za && q.za < H_;
            if (!dentro) break;
        }
    }
    writeJetReport();
}

namespace {

// An opening of the jet report: its centre, and its diameter when round, its two sides
// otherwise (names ending in the opening's letter, 'i' or 'o').
void abertura(std::ostream& f, const char* titulo, const float* centro, int forma, char letra, float h, float l,
              float d) {
    f << titulo << ":\n";
    f << "      Center position: (" << centro[0] << ", " << centro[1] << ", " << centro[2] << ") m\n";
    if (forma == Domain::redonda) {
        f << "      Do" << letra << ": " << d << " m\n";
    } else {
        f << "      Ho" << letra << "= " << h << " m\n";
        f << "      Lo" << letra << "= " << l << " m\n";
    }
}

}  // namespace

void Mesh::writeJetReport() const {
    if (carpeta_.empty()) return;
    std::ofstream f(carpeta_ + "Jet.dat", std::ios::binary);
    if (!f) return;
    f.imbue(std::locale::classic());
    f << Results::identificacion << "\n\n\n";
    f << "STATUS REPORT:\n*************\n\n\n";
    f << "Domain size: " << Lx_ << " X " << Ly_ << " X " << H_ << " m\n\n";
    f << "Jet type: " << jetType_ << ", " << jetDirection_ << ", " << jetBuoyancy_ << " jet\n\n";
    abertura(f, "Inlet", inlet_, inletShape_, 'i', Hoi_, Loi_, Doi_);
    if (inletShape_ == Domain::cuadrada && Loi_ / Hoi_ < 40.0f) f << "      Equivalent diameter, Doi= " << Doi_ << " m\n";
    f << "      Vo= " << V0_ << " m/s\n";
    f << "      To= " << T0_ << " K\n";
    f << "      Ta= " << Ta_ << " K\n\n";
    abertura(f, "Outlet", outlet_, outletShape_, 'o', Hoo_, Loo_, Doo_);
    f << "\n";
    f << "Jet trajectory (extintion at S=" << extinction_ << " m):\n\n";
    f << "i \t  X(m)  \t  Z(m)  \t  S(m)  \t  RX(m) \t  UZ(m) \t  LX(m) \t  DZ(m) \tm_f(kg/m\xB3)\t  DT(K) \n";
    f << "**\t********\t********\t********\t********\t********\t********\t********\t**********\t********\n";
    f << std::fixed;
    for (int i = 0; i < std::max(pointCount_, 1); ++i) {
        const PuntoChorro& p = trajectory_[size_t(i)];
        f << i;
        for (float v : {p.x, p.z, p.s, p.xa, p.za, p.xb, p.zb, p.m}) f << "\t" << v;
        f << "\t " << p.t << "\n";
    }
    f << "\n\n" << pointCount_ << "\n";
}

void Mesh::falloChorro(const std::string& motivo) const {
    throw FinCalculo(3, "Error Grave: SPACE \"" + domain_->name + "\": " + motivo);
}

void Mesh::jetSections() {
    const size_t n = size_t(n_);
    for (auto* v : {&XB_, &ZB_, &XA_, &ZA_, &anchura_, &caudal_, &temperatura_}) v->assign(n + 1, 0.0f);
    auto puntoDeSeccion = [&](size_t i) {
        const float objetivo = float(i) * extinction_ / float(n_);
        int r = 1;
        while (r < pointCount_ && trajectory_[size_t(r)].s < objetivo) ++r;
        return r;
    };
    for (size_t i = 0; i <= n; ++i) {
        const PuntoChorro& p = trajectory_[size_t(puntoDeSeccion(i) - 1)];
        anchura_[i] = p.b;
        caudal_[i] = p.m;
        temperatura_[i] = p.t;
        XB_[i] = p.xb;
        ZB_[i] = p.zb;
        XA_[i] = p.xa;
        ZA_[i] = p.za;
    }
    sliceWidth_ = (1.0f + margen) * trajectory_[size_t(puntoDeSeccion(n))].b;
    // Section 0 is widened to the wall along the spread of the first section.
    const float vertical[2] = {0.0f, 1.0f};
    const float ancho1[2] = {XA_[1] - XB_[1], ZA_[1] - ZB_[1]};
    const float phi = 1.5708f - Algebra::angle2D(vertical, ancho1) / 2.0f;
    const float s = (T0_ >= Ta_ ? 1.0f : -1.0f) / std::tan(phi);
    ZA_[0] = ZA_[1] - s * XA_[1];
    ZB_[0] = ZB_[1] - s * XB_[1];
}

void Mesh::buildJetPlane() {
    cells_.resize(1);
    addJetBand();
    const bool frioJ = T0_ < Ta_, calienteJ = T0_ > Ta_;
    addJetSides(frioJ, calienteJ);
    addJetEnd(frioJ, calienteJ);
    addFloorAndCeiling();
    addFarColumn(frioJ, calienteJ);
    cellsPerSlice_ = int(cells_.size()) - 1;
}

// The band between the jet's two edges; the edges' coordinates are then sorted, and every
// point must lie in the room.
void Mesh::addJetBand() {
    const size_t n = size_t(n_);
    Region banda(2, std::vector<Nodo>(n + 1));
    for (size_t c = 0; c <= n; ++c) {
        banda[0][c] = {XA_[c], ZA_[c]};
        banda[1][c] = {XB_[c], ZB_[c]};
    }
    for (auto* v : {&XB_, &ZB_, &XA_, &ZA_}) Algebra::sortAscending(v->data(), n_ + 1);
    for (size_t i = 0; i <= n; ++i)
        if (!(0 <= XB_[i] && XB_[i] <= Lx_ && 0 <= ZB_[i] && ZB_[i] <= H_ && 0 <= XA_[i] && XA_[i] <= Lx_ &&
              0 <= ZA_[i] && ZA_[i] <= H_))
            throw FinCalculo(3, "Error Grave: CAUTION:Jet points out of range. Please change the Y-inlet position. ");
    addCells(banda, false, false);
}

// The triangles below and above the jet, their diagonal set by its buoyancy.
void Mesh::addJetSides(bool frioJ, bool calienteJ) {
    const size_t n = size_t(n_);
    Region inferior(n + 1, std::vector<Nodo>(n + 1)), superior(n + 1, std::vector<Nodo>(n + 1));
    for (size_t r = 0; r <= n; ++r)
        for (size_t c = 0; c <= n; ++c) {
            if (calienteJ ? r + c >= n : c <= r) inferior[r][c] = {XB_[c], ZB_[n - r]};
            if (frioJ ? r <= c : r + c <= n) superior[r][c] = {XA_[c], ZA_[n - r]};
        }
    addCells(inferior, true, false);
    addCells(superior, true, false);
}

// The cells closing the jet's end: towards the floor for a cold jet, the ceiling for a warm one.
void Mesh::addJetEnd(bool frioJ, bool calienteJ) {
    const size_t n = size_t(n_);
    Region final(3, std::vector<Nodo>(2));
    if (frioJ) {
        final[0] = {Nodo{}, {XA_[n], ZA_[0]}};
        final[1] = {Nodo{XB_[n], ZB_[0]}, {XA_[n], ZB_[0]}};
        final[2] = {Nodo{XB_[n], 0}, {XA_[n], 0}};
    } else if (calienteJ) {
        final[0] = {Nodo{XA_[n], H_}, {XB_[n], H_}};
        final[1] = {Nodo{XA_[n], ZA_[n]}, {XB_[n], ZA_[n]}};
        final[2] = {Nodo{}, {XB_[n], ZB_[n]}};
    }
    addCells(final, true, true);
}

// The strips between the jet and the floor, and between the ceiling and the jet.
void Mesh::addFloorAndCeiling() {
    const size_t n = size_t(n_);
    Region suelo(2, std::vector<Nodo>(n + 1)), techo(2, std::vector<Nodo>(n + 1));
    for (size_t c = 0; c <= n; ++c) {
        suelo[0][c] = {XB_[c], ZB_[0]};
        suelo[1][c] = {XB_[c], 0};
        techo[0][c] = {XA_[c], H_};
        techo[1][c] = {XA_[c], ZA_[n]};
    }
    addCells(suelo, false, false);
    addCells(techo, false, false);
}

// Far column, from the jet's end to the wall x = Lx, node rows from the ceiling down.
void Mesh::addFarColumn(bool frioJ, bool calienteJ) {
    const size_t n = size_t(n_);
    std::vector<float> alturas{H_, ZA_[n]};
    if (frioJ) {
        for (size_t i = n; i-- > 0;) alturas.push_back(ZA_[i]);
        alturas.push_back(ZB_[0]);
    } else if (calienteJ) {
        for (size_t i = n + 1; i-- > 0;) alturas.push_back(ZB_[i]);
    } else {
        alturas.push_back(ZB_[0]);
    }
    alturas.push_back(0.0f);
    const float xf = frioJ ? XA_[n] : XB_[n];
    Region lejana;
    for (float z : alturas) lejana.push_back({Nodo{xf, z}, Nodo{Lx_, z}});
    writeFarColumn(frioJ || calienteJ ? lejana : Region{});
    addCells(lejana, false, false);
}

// "M_r.dat": the far column's node matrix, two rows per node row (the x of its two
// nodes, then their z). An isothermal jet's column is laid after the file is written,
// so its rows are zero.
void Mesh::writeFarColumn(const Region& lejana) const {
    if (carpeta_.empty()) return;
    std::FILE* f = std::fopen((carpeta_ + "M_r.dat").c_str(), "w");
    if (f == nullptr) return;
    Results::writeModelHeader(f);
    const size_t filasDeNodos = size_t(n_) + 4;
    for (size_t r = 0; r < filasDeNodos; ++r) {
        const Nodo a = r < lejana.size() ? lejana[r][0] : Nodo{};
        const Nodo b = r < lejana.size() ? lejana[r][1] : Nodo{};
        const float filas[2][4] = {{a.x, 0, b.x, 0}, {0, a.z, 0, b.z}};
        for (int k = 0; k < 2; ++k) {
            std::fprintf(f, "r%d:\t", int(2 * r) + k + 1);
            for (float v : filas[k]) std::fprintf(f, "% 9.3f ", double(v));
            std::fprintf(f, "\n");
        }
    }
    std::fclose(f);
}

void Mesh::buildJet() {
    releaseCells();
    classifyJet();
    if (crossPartition_ < 2) falloChorro("CROSS-PARTITION must be 2 or more.");
    if (n_ < 1) falloChorro("JET-PARTITION must be 1 or more.");
    traceJet();
    if (jetType_ == sinTipo || jetDirection_ == sinDireccion)
        falloChorro("the supply jet leaves neither the wall x = 0 nor the ceiling, or its inlet is neither ROUND nor "
                    "SQUARE.");
    if (jetDirection_ == descendente) falloChorro("no cell mesh is laid round a jet downward from the ceiling.");
    jetSections();
    buildJetPlane();
    const int N = crossPartition_, h = (N + 1) / 2, q = N / 2;
    const float D = (Ly_ - sliceWidth_) / 2.0f;
    std::vector<float> cortes(size_t(N + 1));
    for (int i = 0; i <= N; ++i)
        cortes[size_t(i)] = i < h ? D * float(i) / float(q) : D + sliceWidth_ + D * float(i - h) / float(q);
    extrude(cortes);
    finish(true);
}

namespace {

// A boundary of the room seen from a cell face: the face's four vertices (0-3 face E,
// 4-7 face W) lie on the plane coordinate eje = plano (0 zero, 1 H, 2 Lx, 3 Ly); the
// outlet is on that face when its centre lies strictly between two vertices' values
// along two axes (axis, lower vertex, upper vertex).
struct Frontera {
    int ranura, codigo;
    int vertices[4];
    int eje, plano;
    int dentroA[3], dentroB[3];
};

constexpr Frontera fronteras[6] = {
    {Cell::up, -1, {0, 1, 4, 5}, 2, 1, {0, 0, 1}, {1, 0, 4}},
    {Cell::down, -2, {2, 3, 6, 7}, 2, 0, {0, 2, 3}, {1, 2, 7}},
    {Cell::north, -3, {1, 3, 5, 7}, 0, 2, {1, 1, 5}, {2, 3, 1}},
    {Cell::south, -4, {0, 2, 4, 6}, 0, 0, {1, 0, 4}, {2, 2, 0}},
    {Cell::east, -5, {0, 1, 2, 3}, 1, 0, {0, 0, 1}, {2, 2, 0}},
    {Cell::west, -6, {4, 5, 6, 7}, 1, 3, {0, 4, 5}, {2, 6, 4}},
};

}  // namespace

void Mesh::findNeighbours(bool conSalida) {
    using P = Cell::Punto;
    for (int i = 1; i <= cellCount_; ++i) {
        Cell& ci = cells_[size_t(i)];
        const auto& e = ci.getFaceE();
        const auto& w = ci.getFaceW();
        for (int j = 1; j <= cellCount_; ++j) {
            if (i == j) continue;
            const auto& ej = cells_[size_t(j)].getFaceE();
            const auto& wj = cells_[size_t(j)].getFaceW();
            if (e[0] == ej[2] && e[1] == ej[3]) ci.setNeighbour(Cell::up, j);
            if (e[2] == ej[0] && e[3] == ej[1]) ci.setNeighbour(Cell::down, j);
            if (e[1] == ej[0] && e[3] == ej[2]) ci.setNeighbour(Cell::north, j);
            if (e[0] == ej[1] && e[2] == ej[3]) ci.setNeighbour(Cell::south, j);
            if (e == wj) ci.setNeighbour(Cell::east, j);
            if (w == ej) ci.setNeighbour(Cell::west, j);
        }
        for (const Frontera& f : fronteras) {
            auto vertice = [&](int v) -> const P& { return v < 4 ? e[size_t(v)] : w[size_t(v - 4)]; };
            const float plano = f.plano == 0 ? 0.0f : f.plano == 1 ? H_ : f.plano == 2 ? Lx_ : Ly_;
            if (!std::all_of(f.vertices, f.vertices + 4, [&](int v) { return vertice(v)[size_t(f.eje)] == plano; }))
                continue;
            ci.setNeighbour(f.ranura, f.codigo);
            if (!conSalida) continue;
            // The outlet lies on one wall only: a face of the opposite wall at the same
            // height and position along the wall is no outlet.
            auto entre = [&](const int* t) {
                return vertice(t[1])[size_t(t[0])] < outlet_[t[0]] && outlet_[t[0]] < vertice(t[2])[size_t(t[0])];
            };
            if (std::fabs(outlet_[f.eje] - plano) < 0.01f && entre(f.dentroA) && entre(f.dentroB))
                ci.setNeighbour(f.ranura, -7);
        }
    }
}

void Mesh::markJetCells() {
    const int primera = (crossPartition_ / 2) * cellsPerSlice_ + 1;
    for (int k = 0; k < n_; ++k) {
        const size_t a = size_t(k), b = size_t(k + 1);
        cells_[size_t(primera + k)].setJet(anchura_[a] / 2, anchura_[b] / 2, caudal_[a], caudal_[b],
                                           temperatura_[a], temperatura_[b]);
    }
    const int receptora = cells_[size_t(primera + n_ - 1)].getNeighbours()[Cell::north];
    if (receptora <= 0) falloChorro("no cell lies beyond the supply jet's last cell to receive it.");
    const size_t n = size_t(n_);
    cells_[size_t(receptora)].setJetReceiver(anchura_[n] / 2, temperatura_[n], caudal_[n]);
}

void Mesh::markOutlets() {
    for (int i = 1; i <= cellCount_; ++i) {
        Cell& c = cells_[size_t(i)];
        for (int r = 0; r < 6; ++r) {
            if (c.getNeighbours()[size_t(r)] != -7) continue;
            if (outletShape_ == Domain::redonda) c.setOutletCircular(r, Doo_);
            else c.setOutletRectangular(r, Hoo_, Loo_);
        }
    }
}

void Mesh::finish(bool chorro) {
    for (int i = 1; i <= cellCount_; ++i) cells_[size_t(i)].setProperties(properties_);
    findNeighbours(chorro);
    if (chorro) {
        markJetCells();
        markOutlets();
    }
    for (int i = 1; i <= cellCount_; ++i) cells_[size_t(i)].computeMassCentre();
    for (int i = 1; i <= cellCount_; ++i) {
        Cell& c = cells_[size_t(i)];
        Cell::Seis d{};
        for (int r = 0; r < 6; ++r) {
            const int v = c.getNeighbours()[size_t(r)];
            if (v <= 0) continue;
            float dif[3];
            Algebra::difference(dif, c.getMassCentre().data(), cells_[size_t(v)].getMassCentre().data(), 3);
            d[size_t(r)] = Algebra::norm(dif, 3);
        }
        c.setDistances(d);
        c.computeFaces();
        c.computeJetGeometry();
        c.computeVolume();
        if (chorro) c.subtractOpenings();
    }
}

}  // namespace holva
