/*
 * Answers repeated calculations from a small set of kept ones. The caller takes the fingerprint of
 * its inputs with huella, asks recordar, and after a miss calculates and calls guardar with that
 * same fingerprint. The fingerprint only narrows the search; a byte comparison of every input
 * decides. Each use stamps an entry from reloj_, and the lowest stamp gives up its place when the
 * memory is full. Long inputs and results pass through a per-thread store of weak pointers, so
 * equal ones are held once across that thread's memories.
 */
#include "engine/conduccion/MemoriaCalculos.h"

#include <algorithm>
#include <cstring>
#include <functional>
#include <memory>
#include <unordered_map>

namespace holva {

namespace {

// The memories of each thread, for vaciarTodas.
thread_local std::vector<MemoriaCalculos*> memoriasDelHilo;

// Parts shorter than this are copied for each calculation that keeps them.
constexpr std::size_t parteCompartible = 1024;

// The long parts the memories of a thread keep, by fingerprint. A part lives while a kept
// calculation holds it; the entries of parts gone are swept as they pile up.
class AlmacenPartes {
public:
    using Parte = std::shared_ptr<const std::string>;

    // Callers must form `huella` the same way here and in compartir, or equal parts land in
    // different buckets and are kept twice.
    Parte dame(std::string_view bytes, std::size_t huella) {
        if (Parte p = buscar(bytes, huella)) return p;
        // Not made by make_shared: the bytes of a part go with its last holder, not its last entry here.
        Parte p(new std::string(bytes));
        anotar(p, huella);
        return p;
    }

    // `parte` itself, or the equal one already kept.
    Parte compartir(Parte parte, std::size_t huella) {
        if (Parte p = buscar(*parte, huella)) return p;
        anotar(parte, huella);
        return parte;
    }

    void vaciar() {
        partes_.clear();
        entradas_ = vivasAlBarrer_ = 0;
    }

private:
    // Different parts can share a fingerprint, so the bytes decide. On a miss operator[] leaves an
    // empty bucket, which the callers fill through anotar.
    Parte buscar(std::string_view bytes, std::size_t huella) {
        for (const auto& w : partes_[huella])
            if (Parte p = w.lock(); p && *p == bytes) return p;
        return nullptr;
    }

    void anotar(const Parte& p, std::size_t huella) {
        partes_[huella].push_back(p);
        // The threshold grows with the survivors of the last sweep, which keeps sweeps rare: the
        // first comes at entry 65, and after a sweep that leaves 100 the next comes at entry 265.
        if (++entradas_ > 2 * vivasAlBarrer_ + 64) barrer();
    }

    void barrer() {
        entradas_ = 0;
        for (auto it = partes_.begin(); it != partes_.end();) {
            std::erase_if(it->second, [](const auto& w) { return w.expired(); });
            entradas_ += it->second.size();
            it = it->second.empty() ? partes_.erase(it) : std::next(it);
        }
        vivasAlBarrer_ = entradas_;
    }

    std::unordered_map<std::size_t, std::vector<std::weak_ptr<const std::string>>> partes_;
    std::size_t entradas_ = 0, vivasAlBarrer_ = 0;
};

thread_local AlmacenPartes almacenDelHilo;

}  // namespace

// The address goes into the list of the constructing thread, so a memory must also be destroyed on
// that thread for its entry to be removed.
MemoriaCalculos::MemoriaCalculos(std::size_t capacidad) : capacidad_(capacidad) { memoriasDelHilo.push_back(this); }

MemoriaCalculos::~MemoriaCalculos() { std::erase(memoriasDelHilo, this); }

void MemoriaCalculos::vaciarTodas() {
    // Swapping with an empty vector releases the capacity too, which clear() would not. Parts that
    // callers still hold live on.
    for (MemoriaCalculos* m : memoriasDelHilo) std::vector<Guardada>().swap(m->guardadas_);
    almacenDelHilo.vaciar();
}

std::vector<MemoriaCalculos::Parte> MemoriaCalculos::partes(std::initializer_list<Bytes> bytes) {
    std::vector<Parte> p;
    p.reserve(bytes.size());
    for (Bytes b : bytes)
        p.push_back(b.size() < parteCompartible ? std::make_shared<const std::string>(b)
                                                : almacenDelHilo.dame(b, huellaDe(b) ^ b.size()));
    return p;
}

// A long input is fingerprinted by words spread over it, not whole: the inputs are mostly
// year-long series, and a repeat is confirmed byte for byte anyway.
std::size_t MemoriaCalculos::huellaDe(Bytes b) {
    // Up to 2048 bytes are hashed whole. Beyond that 64 words are read from the first byte to the
    // last: 8760 floats (35040 bytes) are read at offsets 0, 556, 1112 and so on to 35032. memcpy
    // is used because these offsets need not be aligned.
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
    // The size is mixed in because sampled words do not show the length, and the multiplication
    // makes the order of the inputs count.
    for (Bytes b : entradas) h = (h ^ huellaDe(b) ^ b.size()) * 0x100000001b3ull;
    return h;
}

bool MemoriaCalculos::coincide(const Guardada& g, std::size_t h, std::initializer_list<Bytes> entradas) {
    if (g.huella != h || g.entradas.size() != entradas.size()) return false;
    return std::equal(entradas.begin(), entradas.end(), g.entradas.begin(),
                      [](Bytes b, const Parte& p) { return Bytes(*p) == b; });
}

MemoriaCalculos::Guardada* MemoriaCalculos::buscar(std::size_t h, std::initializer_list<Bytes> entradas) {
    for (Guardada& g : guardadas_)
        if (coincide(g, h, entradas)) return &g;
    return nullptr;
}

bool MemoriaCalculos::recordar(std::size_t h, std::initializer_list<Bytes> entradas,
                               std::initializer_list<std::span<char>> salidas) {
    auto mismoTamano = [](std::span<char> s, const Parte& p) { return s.size() == p->size(); };
    // An entry with the same inputs but other result sizes is passed over, so nothing is written
    // to `salidas` unless every size fits.
    for (Guardada& g : guardadas_) {
        if (!coincide(g, h, entradas) ||
            !std::equal(salidas.begin(), salidas.end(), g.salidas.begin(), g.salidas.end(), mismoTamano))
            continue;
        g.uso = ++reloj_;
        auto p = g.salidas.begin();
        for (std::span<char> s : salidas) std::copy_n((*p++)->data(), s.size(), s.data());
        return true;
    }
    return false;
}

// An empty vector means a miss, so a calculation kept without results would look the same as one
// not kept.
std::vector<MemoriaCalculos::Parte> MemoriaCalculos::recordar(std::size_t h, std::initializer_list<Bytes> entradas) {
    Guardada* g = buscar(h, entradas);
    if (!g) return {};
    g->uso = ++reloj_;
    return g->salidas;
}

// Needs a capacity above zero. A new slot has uso 0, below every stamp given, so min_element picks
// it before any slot in use.
MemoriaCalculos::Guardada& MemoriaCalculos::sitioLibre() {
    if (guardadas_.size() < capacidad_) guardadas_.emplace_back();
    return *std::min_element(guardadas_.begin(), guardadas_.end(),
                             [](const Guardada& a, const Guardada& b) { return a.uso < b.uso; });
}

void MemoriaCalculos::guardar(std::size_t h, std::initializer_list<Bytes> entradas,
                              std::initializer_list<Bytes> salidas) {
    if (capacidad_ == 0) return;
    Guardada& g = sitioLibre();
    g.huella = h;
    g.uso = ++reloj_;
    // The new parts are built before the assignment frees the slot's old ones, so an equal long
    // part held only there is still found and reused.
    g.entradas = partes(entradas);
    g.salidas = partes(salidas);
}

void MemoriaCalculos::guardar(std::size_t h, std::initializer_list<Bytes> entradas, std::vector<Parte>& salidas) {
    if (capacidad_ == 0) return;
    // Every pointer in `salidas` must be non-null. With capacity zero the function has already
    // returned and the caller's parts stay as they were.
    for (Parte& p : salidas)
        if (p->size() >= parteCompartible) p = almacenDelHilo.compartir(p, huellaDe(*p) ^ p->size());
    Guardada& g = sitioLibre();
    g.huella = h;
    g.uso = ++reloj_;
    g.entradas = partes(entradas);
    g.salidas = salidas;
}

}  // namespace holva
