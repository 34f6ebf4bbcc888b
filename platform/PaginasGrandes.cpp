#include "platform/PaginasGrandes.h"

#include <climits>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>

namespace {

constexpr int margenMonton = 64 << 20;   // the heap grows by at least this much at a time
constexpr int mayorUmbralMapeo = 32 << 20;   // the allocator's largest mapping threshold
constexpr int mapeosPorDefecto = 65536;

}  // namespace

bool reservarMontonConPaginasGrandes(std::size_t reserva) {
    // The address sanitizer's allocator ignores mallopt and maps large blocks apart: the
    // freed block is no heap later arrays come from, and marking it failed.
    if (!kMontonDeGlibc) return false;
    const char* tunables = std::getenv("GLIBC_TUNABLES");
    if (tunables != nullptr && std::strstr(tunables, "glibc.malloc.hugetlb") != nullptr) return false;
    mallopt(M_MMAP_THRESHOLD, mayorUmbralMapeo);
    mallopt(M_TRIM_THRESHOLD, INT_MAX);
    mallopt(M_TOP_PAD, margenMonton);
    // The block is taken from the heap, never mapped apart, and given back at once: it stays
    // the heap's free top, from which later arrays are cut.
    mallopt(M_MMAP_MAX, 0);
    void* bloque = std::malloc(reserva);
    mallopt(M_MMAP_MAX, mapeosPorDefecto);
    if (bloque == nullptr) return false;
    const auto pagina = std::uintptr_t(sysconf(_SC_PAGESIZE));
    const auto inicio = reinterpret_cast<std::uintptr_t>(bloque) & ~(pagina - 1);
    const auto fin = (reinterpret_cast<std::uintptr_t>(bloque) + reserva) & ~(pagina - 1);
    std::free(bloque);
    return fin > inicio && madvise(reinterpret_cast<void*>(inicio), fin - inicio, MADV_HUGEPAGE) == 0;
}
