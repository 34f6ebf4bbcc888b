#include "platform/PaginasGrandes.h"

#include <gtest/gtest.h>

TEST(PaginasGrandes, TunablesQueSeAnadenOSeRespetan) {
    struct Caso {
        const char* actual;
        std::optional<std::string> esperado;
    };
    const Caso casos[] = {
        {nullptr, "glibc.malloc.hugetlb=1"},
        {"", "glibc.malloc.hugetlb=1"},
        {"glibc.malloc.trim_threshold=4096", "glibc.malloc.trim_threshold=4096:glibc.malloc.hugetlb=1"},
        {"glibc.malloc.hugetlb=0", std::nullopt},
        {"glibc.malloc.hugetlb=1", std::nullopt},
        {"glibc.malloc.top_pad=1:glibc.malloc.hugetlb=2", std::nullopt},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(tunablesConPaginasGrandes(c.actual), c.esperado) << (c.actual ? c.actual : "(sin definir)");
}
