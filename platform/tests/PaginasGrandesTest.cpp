#include "platform/PaginasGrandes.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

// The flags of the mapping of this process that holds `direccion` ("" when none does).
std::string banderasMapeo(const void* direccion) {
    const auto d = reinterpret_cast<std::uintptr_t>(direccion);
    std::ifstream smaps("/proc/self/smaps");
    std::string linea;
    bool dentro = false;
    while (std::getline(smaps, linea)) {
        std::uintptr_t desde = 0, hasta = 0;
        char guion = 0;
        std::istringstream campos(linea);
        if (campos >> std::hex >> desde >> guion >> hasta && guion == '-') {
            dentro = desde <= d && d < hasta;
            continue;
        }
        if (dentro && linea.rfind("VmFlags:", 0) == 0) return linea;
    }
    return "";
}

}  // namespace

// Arrays a run allocates after the reservation, larger than any free space left in the heap
// before it, lie in memory marked for huge pages; a run told by GLIBC_TUNABLES how to use them
// is left to the allocator, and so is the address sanitizer's allocator, which nothing marks.
TEST(PaginasGrandes, MontonMarcadoSalvoQueLosTunablesDigan) {
    if (!kMontonDeGlibc) {
        EXPECT_FALSE(reservarMontonConPaginasGrandes(std::size_t(256) << 20));
        return;
    }
    const char* anterior = std::getenv("GLIBC_TUNABLES");
    const std::string guardado = anterior ? anterior : "";
    setenv("GLIBC_TUNABLES", "glibc.malloc.hugetlb=0", 1);
    EXPECT_FALSE(reservarMontonConPaginasGrandes(std::size_t(256) << 20));
    if (anterior) setenv("GLIBC_TUNABLES", guardado.c_str(), 1);
    else unsetenv("GLIBC_TUNABLES");

    ASSERT_TRUE(reservarMontonConPaginasGrandes(std::size_t(256) << 20));
    struct Caso {
        const char* nombre;
        std::size_t bytes;
    };
    const Caso casos[] = {{"4 MB", std::size_t(4) << 20}, {"16 MB", std::size_t(16) << 20}};
    std::vector<std::vector<char>> series;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        series.emplace_back(c.bytes, char(1));
        const std::string banderas = banderasMapeo(series.back().data());
        EXPECT_NE(banderas.find(" hg"), std::string::npos) << banderas;
    }
}
