#include "engine/conduccion/MemoriaCalculos.h"

#include <algorithm>
#include <cstring>
#include <functional>

namespace holva {

namespace {

// The memories of each thread, for vaciarTodas.
thread_local std::vector<MemoriaCalculos*> memoriasDelHilo;

}  // namespace

MemoriaCalculos::MemoriaCalculos(std::size_t capacidad) : capacidad_(capacidad) { memoriasDelHilo.push_back(this); }

MemoriaCalculos::~MemoriaCalculos() { std::erase(memoriasDelHilo, this); }

void MemoriaCalculos::vaciarTodas() {
    for (MemoriaCalculos* m : memoriasDelHilo) std::vector<Guardada>().swap(m->guardadas_);
}

// The parts into `junto`, in the room it has when that is enough and not twice their size (a
// forgotten result's room serves the next), else in a new string of exactly their size
// (growing one would keep up to twice that).
void MemoriaCalculos::juntar(std::initializer_list<Bytes> partes, std::string& junto) {
    std::size_t total = 0;
    for (Bytes b : partes) total += b.size();
    if (junto.capacity() < total || junto.capacity() / 2 > total) {
        std::string().swap(junto);
        junto.reserve(total);
    }
    junto.clear();
    for (Bytes b : partes) junto.append(b);
}

// A long input is fingerprinted by words spread over it, not whole: the inputs are mostly
// year-long series, and a repeat is confirmed byte for byte anyway.
std::size_t MemoriaCalculos::huellaDe(Bytes b) {
    constexpr std::size_t muestras = 64, palabra = sizeof(std::uint64_t);
    if (b.size() <= 4 * muestras * palabra) return std::hash<Bytes>{}(b);
    std::uint64_t h = 0xcbf29ce484222325ull;
    for (std::size_t i = 0; i < muestras; ++i) {
        std::uint64_t v = 0;
        std::memcpy(&v, b.data() + i * (b.size() - palabra) / (muestras - 1), palabra);
        h = (h ^ v) * 0x100000001b3ull;
    }
    return std::size_t(h);
}

std::size_t MemoriaCalculos::huella(std::initializer_list<Bytes> entradas) {
    std::size_t h = entradas.size();
    for (Bytes b : entradas) h = (h ^ huellaDe(b) ^ b.size()) * 0x100000001b3ull;
    return h;
}

bool MemoriaCalculos::coincide(const Guardada& g, std::size_t h, std::initializer_list<Bytes> entradas) {
    if (g.huella != h || g.tamanos.size() != entradas.size()) return false;
    std::size_t desde = 0, i = 0;
    for (Bytes b : entradas) {
        if (g.tamanos[i++] != b.size() || Bytes(g.entradas).substr(desde, b.size()) != b) return false;
        desde += b.size();
    }
    return true;
}

bool MemoriaCalculos::recordar(std::size_t h, std::initializer_list<Bytes> entradas,
                               std::initializer_list<std::span<char>> salidas) {
    std::size_t total = 0;
    for (std::span<char> s : salidas) total += s.size();
    for (Guardada& g : guardadas_) {
        if (!coincide(g, h, entradas) || g.salidas.size() != total) continue;
        g.uso = ++reloj_;
        std::size_t desde = 0;
        for (std::span<char> s : salidas) {
            std::copy_n(g.salidas.data() + desde, s.size(), s.data());
            desde += s.size();
        }
        return true;
    }
    return false;
}

void MemoriaCalculos::guardar(std::size_t h, std::initializer_list<Bytes> entradas,
                              std::initializer_list<Bytes> salidas) {
    if (capacidad_ == 0) return;
    if (guardadas_.size() < capacidad_) guardadas_.emplace_back();
    Guardada& g = *std::min_element(guardadas_.begin(), guardadas_.end(),
                                    [](const Guardada& a, const Guardada& b) { return a.uso < b.uso; });
    g.huella = h;
    g.uso = ++reloj_;
    g.tamanos.clear();
    for (Bytes b : entradas) g.tamanos.push_back(b.size());
    juntar(entradas, g.entradas);
    juntar(salidas, g.salidas);
}

}  // namespace holva
