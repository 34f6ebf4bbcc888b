#include "engine/nucleo/CargasHorarias.h"

#include <cstdint>
#include <cstring>
#include <stdexcept>

namespace holva {

CargasHorarias::~CargasHorarias() { cerrar(); }

void CargasHorarias::cerrar() {
    if (ficheroTC_) std::fclose(ficheroTC_);
    if (ficheroTV_) std::fclose(ficheroTV_);
    ficheroTC_ = ficheroTV_ = nullptr;
}

bool CargasHorarias::abrir(const std::string& rutaTC, const std::string& rutaTV) {
    cerrar();
    ficheroTC_ = std::fopen(rutaTC.c_str(), "wb");
    ficheroTV_ = std::fopen(rutaTV.c_str(), "wb");
    return ficheroTC_ && ficheroTV_;
}

void CargasHorarias::reservar(int numZonas, int numHoras) {
    if (numZonas < 0 || numHoras < 0) throw std::invalid_argument("CargasHorarias::reservar");
    numDias_ = numHoras / 24;
    tc_.assign(size_t(numZonas), std::vector<float>(size_t(numDias_) * valoresDia, 0.0f));
    tv_ = tc_;
}

float* CargasHorarias::celda(Tabla& tabla, int hora, int zona, int fila) {
    if (zona < 0 || size_t(zona) >= tabla.size())
        throw std::out_of_range("CargasHorarias: zona " + std::to_string(zona));
    if (hora < 0 || hora / 24 >= numDias_) return nullptr;
    return &tabla[size_t(zona)][size_t(hora / 24) * valoresDia + size_t(fila) * 24 + size_t(hora % 24)];
}

float CargasHorarias::leerCelda(const Tabla& tabla, int hora, int zona, int fila) const {
    if (zona < 0 || size_t(zona) >= tabla.size() || hora < 0 || hora / 24 >= numDias_ || fila < 0 ||
        fila >= filas)
        return 0.0f;
    return tabla[size_t(zona)][size_t(hora / 24) * valoresDia + size_t(fila) * 24 + size_t(hora % 24)];
}

void CargasHorarias::ponCorto(Tabla& tabla, int hora, int zona, float v1, float v2, float v3) {
    if (!celda(tabla, hora, zona, 0)) return;
    *celda(tabla, hora, zona, 0) = v1;
    *celda(tabla, hora, zona, 1) = v2;
    *celda(tabla, hora, zona, 16) = v3;
}

void CargasHorarias::ponDetallado(Tabla& tabla, int hora, int zona, const float v[17], const float* local) {
    if (!celda(tabla, hora, zona, 0)) return;
    // v[0] is "value 1" of the row table. Without the storage (value 17) row 0 fell short
    // of the system's load by the furniture's pick-up and the reconciliation remainder.
    float suma = v[16];
    for (int k = 0; k < 14; ++k) suma += v[k];
    const float latente = v[8] + v[11] + v[13];
    *celda(tabla, hora, zona, 0) = local ? *local + latente : suma;
    *celda(tabla, hora, zona, 1) = latente;
    *celda(tabla, hora, zona, 2) = v[0];
    for (int k = 3; k <= 6; ++k) *celda(tabla, hora, zona, k) = v[k - 1];   // values 3-6
    for (int k = 7; k <= 13; ++k) *celda(tabla, hora, zona, k) = v[k];      // values 8-14
    *celda(tabla, hora, zona, 14) = v[14];
    *celda(tabla, hora, zona, 15) = v[15];
    *celda(tabla, hora, zona, 17) = v[6];
    *celda(tabla, hora, zona, 18) = v[1];
    *celda(tabla, hora, zona, filaAlmacenamiento) = v[16];
}

void CargasHorarias::ponCargaTC(int hora, int zona, float v1, float v2, float v3) { ponCorto(tc_, hora, zona, v1, v2, v3); }
void CargasHorarias::ponCargaTV(int hora, int zona, float v1, float v2, float v3) { ponCorto(tv_, hora, zona, v1, v2, v3); }
void CargasHorarias::ponCargasTC(int hora, int zona, const float valores[17]) { ponDetallado(tc_, hora, zona, valores); }
void CargasHorarias::ponCargasTV(int hora, int zona, const float valores[17]) { ponDetallado(tv_, hora, zona, valores); }
void CargasHorarias::ponCargasTC(int hora, int zona, const float valores[17], float local) {
    ponDetallado(tc_, hora, zona, valores, &local);
}

void CargasHorarias::ponFueraDeServicio(int hora, int zona) {
    for (Tabla* tabla : {&tc_, &tv_})
        if (float* c = celda(*tabla, hora, zona, filaFueraDeServicio)) *c = 1.0f;
}

float CargasHorarias::dameTC(int hora, int zona, int fila) const { return leerCelda(tc_, hora, zona, fila); }
float CargasHorarias::dameTV(int hora, int zona, int fila) const { return leerCelda(tv_, hora, zona, fila); }

namespace {
// Little-endian IEEE floats, whatever the host.
bool escribirBloque(FILE* f, const float* valores, int n) {
    std::string bytes(size_t(n) * 4, '\0');
    for (int i = 0; i < n; ++i) {
        uint32_t v;
        std::memcpy(&v, &valores[i], 4);
        for (int b = 0; b < 4; ++b) bytes[size_t(i) * 4 + b] = char((v >> (8 * b)) & 0xFF);
    }
    return std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
}
}  // namespace

bool CargasHorarias::escribir() {
    bool bien = ficheroTC_ && ficheroTV_;
    if (bien) {
        for (size_t z = 0; z < tc_.size() && bien; ++z)
            for (int d = 0; d < numDias_ && bien; ++d) {
                bien = escribirBloque(ficheroTC_, tc_[z].data() + size_t(d) * valoresDia, valoresDia) &&
                       escribirBloque(ficheroTV_, tv_[z].data() + size_t(d) * valoresDia, valoresDia);
            }
    }
    if (ficheroTC_ && std::fclose(ficheroTC_) != 0) bien = false;
    if (ficheroTV_ && std::fclose(ficheroTV_) != 0) bien = false;
    ficheroTC_ = ficheroTV_ = nullptr;
    tc_.clear();
    tv_.clear();
    return bien;
}

}  // namespace holva
