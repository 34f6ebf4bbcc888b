/*
 * Pins the generator to a known sequence and checks its range, its repeatability and its seeding.
 */
#include "platform/Aleatorio.h"

#include <gtest/gtest.h>

#include <vector>

// The classic sequence of the C library's sample rand for seed 1.
TEST(Aleatorio, SecuenciaConocida) {
    // Made without a seed, it must start as seed 1 does.
    Aleatorio a;
    const int esperados[] = {16838, 5758, 10113, 17515, 31051, 5627, 23010, 7419, 16212, 4086};
    for (int e : esperados) EXPECT_EQ(a.siguiente(), e);
}

TEST(Aleatorio, SemillaYRango) {
    Aleatorio a(12345), b(12345), c(54321);
    std::vector<int> va, vc;
    int minimo = Aleatorio::maximo, maximo = 0;
    for (int i = 0; i < 200000; ++i) {
        const int x = a.siguiente();
        ASSERT_EQ(x, b.siguiente());
        minimo = std::min(minimo, x);
        maximo = std::max(maximo, x);
        // Twenty values are enough to tell the two seeds apart.
        if (i < 20) {
            va.push_back(x);
            vc.push_back(c.siguiente());
        }
    }
    EXPECT_EQ(minimo, 0);
    EXPECT_EQ(maximo, 32767);
    EXPECT_NE(va, vc);

    // Seeding again in mid-sequence must start over, at the first value of the known sequence.
    a.sembrar(1);
    EXPECT_EQ(a.siguiente(), 16838);
}
