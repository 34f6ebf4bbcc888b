// The memory of filtered series answers only a bit-for-bit repeat of a filter's inputs.
#include "engine/conduccion/MemoriaFiltro.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

using namespace holva;

namespace {

struct Filtro {
    std::vector<float> num{0.4f, 0.3f, 0.1f}, den{1.0f, -0.2f}, x, y;
    bool periodico = true;
    float hora24 = 0.0f;

    Filtro() {
        for (int i = 0; i < 48; ++i) x.push_back(float(std::sin(0.3 * i)));
        for (int i = 0; i < 48; ++i) y.push_back(float(i) * 0.5f);
    }
    MemoriaFiltro::Entrada entrada() const {
        return {int(num.size()), num.data(), int(den.size()), den.data(), int(x.size()), x.data(), periodico,
                hora24};
    }
};

void guardar(MemoriaFiltro& memoria, const Filtro& f) {
    MemoriaFiltro::Entrada e = f.entrada();
    std::vector<float> y(f.x.size());
    ASSERT_FALSE(memoria.recordar(e, y.data()));
    memoria.guardar(e, f.y.data());
}

bool recuerda(MemoriaFiltro& memoria, const Filtro& f, std::vector<float>& y) {
    MemoriaFiltro::Entrada e = f.entrada();
    y.assign(f.x.size(), -7.0f);
    return memoria.recordar(e, y.data());
}

}  // namespace

TEST(MemoriaFiltro, SoloUnaRepeticionExactaSeRecuerda) {
    struct Caso {
        std::string nombre;
        std::function<void(Filtro&)> cambio;
    };
    const Caso casos[] = {
        {"ultima hora de la entrada, un bit", [](Filtro& f) { f.x.back() = std::nextafter(f.x.back(), 2.0f); }},
        {"cero con signo en la entrada", [](Filtro& f) { f.x[0] = -0.0f; }},
        {"un coeficiente del numerador", [](Filtro& f) { f.num[2] = std::nextafter(f.num[2], 1.0f); }},
        {"un coeficiente del denominador", [](Filtro& f) { f.den[1] = -0.25f; }},
        {"un termino menos", [](Filtro& f) { f.num.pop_back(); }},
        {"el numerador pasa al denominador", [](Filtro& f) { f.den.insert(f.den.begin() + 1, f.num.back()); f.num.pop_back(); }},
        {"serie mas corta", [](Filtro& f) { f.x.pop_back(); }},
        {"no periodico", [](Filtro& f) { f.periodico = false; }},
        {"hora 24 hallada", [](Filtro& f) { f.hora24 = 1.0f; }},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        MemoriaFiltro memoria(4);
        const Filtro base;
        guardar(memoria, base);
        Filtro otro;
        c.cambio(otro);
        std::vector<float> y;
        EXPECT_FALSE(recuerda(memoria, otro, y));
        EXPECT_EQ(y, std::vector<float>(otro.x.size(), -7.0f));
        ASSERT_TRUE(recuerda(memoria, base, y));
        EXPECT_EQ(y, base.y);
    }
}

TEST(MemoriaFiltro, LlenaOlvidaLaMenosUsada) {
    MemoriaFiltro memoria(2);
    Filtro a, b, c;
    b.x[5] = 9.0f;
    c.x[6] = 9.0f;
    b.y.assign(b.y.size(), 2.0f);
    c.y.assign(c.y.size(), 3.0f);
    guardar(memoria, a);
    guardar(memoria, b);
    std::vector<float> y;
    ASSERT_TRUE(recuerda(memoria, a, y));
    guardar(memoria, c);
    EXPECT_FALSE(recuerda(memoria, b, y));
    ASSERT_TRUE(recuerda(memoria, a, y));
    EXPECT_EQ(y, a.y);
    ASSERT_TRUE(recuerda(memoria, c, y));
    EXPECT_EQ(y, c.y);
}

TEST(MemoriaFiltro, SinCapacidadNoGuarda) {
    MemoriaFiltro memoria(0);
    const Filtro a;
    guardar(memoria, a);
    std::vector<float> y;
    EXPECT_FALSE(recuerda(memoria, a, y));
}
