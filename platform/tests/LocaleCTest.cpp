#include "platform/LocaleC.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstdio>
#include <cstdlib>

// Numbers read and written by the C library use '.' whatever locale was active before.
TEST(LocaleC, NumerosConPunto) {
    std::setlocale(LC_ALL, "");
    forzarLocaleNumericoC();
    char texto[32];
    std::snprintf(texto, sizeof texto, "%.2f", 1.5);
    EXPECT_STREQ(texto, "1.50");
    EXPECT_DOUBLE_EQ(std::strtod("2.25", nullptr), 2.25);
}
