#include "MaxMin.h"

#include <algorithm>
#include <cmath>

MaxMin::Rango* MaxMin::buscar(const std::string& familia) {
    if (familia == "EspMVer") return &espMVer_;
    if (familia == "EspMInv") return &espMInv_;
    if (familia == "EspHVer") return &espHVer_;
    if (familia == "EspHInv") return &espHInv_;
    if (familia == "Temp") return &temp_;
    if (familia == "EdiVer") return &ediVer_;
    if (familia == "EdiInv") return &ediInv_;
    return nullptr;
}

void MaxMin::anadirValor(const std::string& familia, float valor) {
    Rango* r = buscar(familia);
    if (!r) return;
    if (valor > r->maximo) r->maximo = valor;
    if (valor < r->minimo) r->minimo = valor;
}

void MaxMin::ponRango(const std::string& familia, float minimo, float maximo) {
    if (Rango* r = buscar(familia)) *r = Rango{maximo, minimo};
}

MaxMin::Rango MaxMin::dameRango(const std::string& familia) const {
    Rango* r = const_cast<MaxMin*>(this)->buscar(familia);
    return r ? *r : Rango{};
}

void MaxMin::reiniciarHorarios() {
    for (Rango* r : {&espHInv_, &espHVer_, &ediInv_, &ediVer_, &temp_}) *r = Rango{100, 0};
}

MaxMin::Rango MaxMin::dameEjeHorario(const std::string& familia) const {
    Rango r = dameRango(familia);
    return Rango{r.maximo * 1.05f, r.minimo >= 0 ? r.minimo * 0.95f : r.minimo * 1.05f};
}

float MaxMin::dameLimiteMensual() const {
    return std::max(espMVer_.maximo, std::fabs(espMInv_.minimo));
}
