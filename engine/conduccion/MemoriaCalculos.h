#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace holva {

// The results of the last calculations of one kind, to answer a repeat without
// calculating again: walls, windows and zones of a building repeat the same construction
// under the same excitation. A repeat is recognised bit for bit over everything the
// calculation reads, so the results it gives back are the ones it would compute.
class MemoriaCalculos {
public:
    using Bytes = std::string_view;
    // A kept result shared with the callers that hold it: it never changes, and lives on
    // while a holder has it, whatever the memory forgets.
    using Parte = std::shared_ptr<const std::string>;

    explicit MemoriaCalculos(std::size_t capacidad);
    ~MemoriaCalculos();
    MemoriaCalculos(const MemoriaCalculos&) = delete;
    MemoriaCalculos& operator=(const MemoriaCalculos&) = delete;

    // Drops every result kept by the memories of the calling thread: once a run's
    // calculations are done, their memory serves its results instead.
    static void vaciarTodas();

    template <typename T>
    static Bytes bytes(const T* p, std::size_t n) {
        return {reinterpret_cast<const char*>(p), sizeof(T) * n};
    }
    template <typename T>
    static std::span<char> destino(T* p, std::size_t n) {
        return {reinterpret_cast<char*>(p), sizeof(T) * n};
    }

    // The fingerprint of a calculation's inputs, for recordar and guardar.
    static std::size_t huella(std::initializer_list<Bytes> entradas);
    // Fills the results of the calculation of `entradas` into `salidas` when it is kept.
    bool recordar(std::size_t huella, std::initializer_list<Bytes> entradas,
                  std::initializer_list<std::span<char>> salidas);
    // The results kept for `entradas`, shared rather than copied; none when not kept.
    std::vector<Parte> recordar(std::size_t huella, std::initializer_list<Bytes> entradas);
    // Keeps the results of `entradas`, dropping the longest unused ones when full.
    void guardar(std::size_t huella, std::initializer_list<Bytes> entradas, std::initializer_list<Bytes> salidas);
    // Keeps the caller's own results without copying them. A long one equal to one kept
    // already takes its place in `salidas`, so that both are held once.
    void guardar(std::size_t huella, std::initializer_list<Bytes> entradas, std::vector<Parte>& salidas);

private:
    // One input or result of a kept calculation. Long parts that repeat bit for bit across
    // the calculations kept by a thread's memories (the weather of every surface, the films
    // of a zone's walls, a wall's flux and the filter it goes through) are held once.
    struct Guardada {
        std::size_t huella = 0;
        std::uint64_t uso = 0;
        std::vector<Parte> entradas, salidas;
    };

    static std::vector<Parte> partes(std::initializer_list<Bytes> bytes);
    Guardada* buscar(std::size_t h, std::initializer_list<Bytes> entradas);
    Guardada& sitioLibre();
    static std::size_t huellaDe(Bytes b);
    static bool coincide(const Guardada& g, std::size_t h, std::initializer_list<Bytes> entradas);

    std::size_t capacidad_;
    std::uint64_t reloj_ = 0;
    std::vector<Guardada> guardadas_;
};

}  // namespace holva
