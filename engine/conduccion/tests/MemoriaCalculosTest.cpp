// The memory of calculations answers only a bit-for-bit repeat of all of a calculation's
// inputs, and gives back every result it kept.
#include "engine/conduccion/MemoriaCalculos.h"

#include <gtest/gtest.h>

#include <cmath>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <type_traits>
#include <vector>

using namespace holva;

namespace {

using M = MemoriaCalculos;

// A filter's inputs and its two results.
struct Calculo {
    std::vector<float> num{0.4f, 0.3f, 0.1f}, den{1.0f, -0.2f}, x;
    bool periodico = true;
    std::vector<float> y;
    double estado = 3.5;

    explicit Calculo(float semilla = 0.0f) {
        for (int i = 0; i < 48; ++i) x.push_back(float(std::sin(0.3 * i)));
        for (int i = 0; i < 48; ++i) y.push_back(float(i) * 0.5f + semilla);
        estado += semilla;
    }
};

bool recuerda(M& memoria, Calculo& c) {
    const auto e = {M::bytes(c.num.data(), c.num.size()), M::bytes(c.den.data(), c.den.size()),
                    M::bytes(c.x.data(), c.x.size()), M::bytes(&c.periodico, 1)};
    return memoria.recordar(M::huella(e), e, {M::destino(c.y.data(), c.y.size()), M::destino(&c.estado, 1)});
}

void guardar(M& memoria, const Calculo& c) {
    const auto e = {M::bytes(c.num.data(), c.num.size()), M::bytes(c.den.data(), c.den.size()),
                    M::bytes(c.x.data(), c.x.size()), M::bytes(&c.periodico, 1)};
    memoria.guardar(M::huella(e), e, {M::bytes(c.y.data(), c.y.size()), M::bytes(&c.estado, 1)});
}

}  // namespace

TEST(MemoriaCalculos, SoloUnaRepeticionExactaSeRecuerda) {
    struct Caso {
        std::string nombre;
        std::function<void(Calculo&)> cambio;
    };
    const Caso casos[] = {
        {"ultima hora de la entrada, un bit", [](Calculo& c) { c.x.back() = std::nextafter(c.x.back(), 2.0f); }},
        {"cero con signo en la entrada", [](Calculo& c) { c.x[0] = -0.0f; }},
        {"un coeficiente del numerador", [](Calculo& c) { c.num[2] = std::nextafter(c.num[2], 1.0f); }},
        {"un coeficiente del denominador", [](Calculo& c) { c.den[1] = -0.25f; }},
        {"un termino menos", [](Calculo& c) { c.num.pop_back(); }},
        {"un termino pasa del numerador al denominador",
         [](Calculo& c) {
             c.den.insert(c.den.begin(), c.num.back());
             c.num.pop_back();
         }},
        {"serie mas corta", [](Calculo& c) { c.x.pop_back(); }},
        {"no periodico", [](Calculo& c) { c.periodico = false; }},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nombre);
        M memoria(4);
        const Calculo base;
        guardar(memoria, base);
        Calculo otro(7.0f);
        caso.cambio(otro);
        const Calculo intacto = otro;
        EXPECT_FALSE(recuerda(memoria, otro));
        EXPECT_EQ(otro.y, intacto.y);
        EXPECT_EQ(otro.estado, intacto.estado);

        Calculo repetido(7.0f);
        ASSERT_TRUE(recuerda(memoria, repetido));
        EXPECT_EQ(repetido.y, base.y);
        EXPECT_EQ(repetido.estado, base.estado);
    }
}

// Year-long inputs that differ in one hour, or only in the sign of a zero, are told apart
// wherever that hour lies; the same series again is recalled.
TEST(MemoriaCalculos, SeriesLargasDistintasEnUnaHora) {
    constexpr int horas = 8760;
    for (int hora : {0, 3, 1000, 4380, horas - 1}) {
        SCOPED_TRACE(hora);
        for (bool signoDelCero : {false, true}) {
            M memoria(4);
            Calculo base;
            base.x.assign(horas, 0.0f);
            for (int i = 0; i < horas; ++i) base.x[size_t(i)] = float(std::sin(0.01 * i));
            base.x[size_t(hora)] = 0.0f;
            guardar(memoria, base);
            Calculo otro(7.0f);
            otro.x = base.x;
            otro.x[size_t(hora)] = signoDelCero ? -0.0f : std::nextafter(0.0f, 1.0f);
            EXPECT_FALSE(recuerda(memoria, otro));
            otro.x = base.x;
            ASSERT_TRUE(recuerda(memoria, otro));
            EXPECT_EQ(otro.y, base.y);
        }
    }
}

TEST(MemoriaCalculos, LlenaOlvidaLaMenosUsada) {
    M memoria(2);
    Calculo a, b(1.0f), c(2.0f);
    b.x[5] = 9.0f;
    c.x[6] = 9.0f;
    guardar(memoria, a);
    guardar(memoria, b);
    Calculo consulta = a;
    ASSERT_TRUE(recuerda(memoria, consulta));
    guardar(memoria, c);
    consulta = b;
    EXPECT_FALSE(recuerda(memoria, consulta));
    for (const Calculo* guardado : {&a, &c}) {
        consulta = *guardado;
        consulta.y.assign(consulta.y.size(), 0.0f);
        ASSERT_TRUE(recuerda(memoria, consulta));
        EXPECT_EQ(consulta.y, guardado->y);
    }
}

// A result kept where a forgotten one was is given back whole, whatever the sizes of the
// two: longer, much shorter, a little shorter, the same.
TEST(MemoriaCalculos, GuardadaSobreUnaOlvidada) {
    const size_t horas[] = {48, 8760, 20, 8000, 8000, 30, 48};
    M memoria(1);
    for (size_t k = 0; k < std::size(horas); ++k) {
        SCOPED_TRACE(k);
        Calculo c{float(k)};
        c.x.resize(horas[k], 0.25f * float(k));
        c.y.resize(horas[k] + 3, -1.0f * float(k));
        guardar(memoria, c);
        Calculo consulta = c;
        consulta.y.assign(consulta.y.size(), 0.0f);
        consulta.estado = 0.0;
        ASSERT_TRUE(recuerda(memoria, consulta));
        EXPECT_EQ(consulta.y, c.y);
        EXPECT_EQ(consulta.estado, c.estado);
        consulta.x.pop_back();
        EXPECT_FALSE(recuerda(memoria, consulta));
    }
}

TEST(MemoriaCalculos, SinCapacidadNoGuarda) {
    M memoria(0);
    Calculo a;
    guardar(memoria, a);
    EXPECT_FALSE(recuerda(memoria, a));
}

// Emptying the memories drops what every memory of the thread kept, and a memory of another
// thread keeps its own; a memory gone before is not touched.
TEST(MemoriaCalculos, VaciarTodasSoloElHiloPropio) {
    M primera(4), segunda(4);
    auto pasajera = std::make_unique<M>(4);
    const Calculo c(1.0f);
    for (M* m : {&primera, &segunda, pasajera.get()}) guardar(*m, c);
    pasajera.reset();
    bool otroHiloRecuerda = false;
    std::mutex paso;
    std::condition_variable aviso;
    bool guardado = false, vaciado = false;
    std::thread otro([&] {
        M ajena(4);
        guardar(ajena, c);
        {
            std::unique_lock l(paso);
            guardado = true;
            aviso.notify_all();
            aviso.wait(l, [&] { return vaciado; });
        }
        Calculo repetido(1.0f);
        otroHiloRecuerda = recuerda(ajena, repetido);
    });
    {
        std::unique_lock l(paso);
        aviso.wait(l, [&] { return guardado; });
    }
    M::vaciarTodas();
    {
        std::lock_guard l(paso);
        vaciado = true;
    }
    aviso.notify_all();
    otro.join();
    EXPECT_TRUE(otroHiloRecuerda);
    for (M* m : {&primera, &segunda}) {
        Calculo repetido(1.0f);
        EXPECT_FALSE(recuerda(*m, repetido));
        guardar(*m, c);
        EXPECT_TRUE(recuerda(*m, repetido));
    }
}

// Calculations that keep the same year-long input, or one's result as another's input, each
// give back their own results, in one memory or two; when one is forgotten the other still
// gives back its own whole.
TEST(MemoriaCalculos, PartesRepetidasEntreCalculos) {
    constexpr size_t horas = 8760;
    struct Caso {
        const char* nombre;
        bool dosMemorias;
        bool resultadoComoEntrada;   // b's input is a's result
    };
    const Caso casos[] = {
        {"misma entrada, una memoria", false, false},
        {"misma entrada, dos memorias", true, false},
        {"resultado de una, entrada de otra, una memoria", false, true},
        {"resultado de una, entrada de otra, dos memorias", true, true},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nombre);
        // a is the least used of the memory that keeps it when c comes.
        M primera(caso.dosMemorias ? 1 : 2), segunda(1);
        M& deB = caso.dosMemorias ? segunda : primera;
        Calculo a(1.0f), b(2.0f), c(3.0f);
        a.x.assign(horas, 0.5f);
        a.y.assign(horas, 1.5f);
        b.x = caso.resultadoComoEntrada ? a.y : a.x;
        b.y.assign(horas, 2.5f);
        b.num[0] = 0.9f;
        c.x.assign(horas, -4.0f);
        c.y.assign(horas, 3.5f);
        auto recordado = [](M& memoria, const Calculo& guardado) {
            Calculo consulta = guardado;
            consulta.y.assign(horas, 0.0f);
            return recuerda(memoria, consulta) && consulta.y == guardado.y;
        };
        guardar(primera, a);
        guardar(deB, b);
        EXPECT_TRUE(recordado(primera, a));
        EXPECT_TRUE(recordado(deB, b));
        guardar(primera, c);
        EXPECT_FALSE(recordado(primera, a));
        EXPECT_TRUE(recordado(deB, b));
        EXPECT_TRUE(recordado(primera, c));
    }
}

// Results kept as their caller holds them are given back shared, never copied, and no
// holder can change them; a holder keeps them whole after the memory forgets them or is
// emptied. A long result equal to a part kept already is held once, also as another
// calculation's input.
TEST(MemoriaCalculos, ResultadosCompartidos) {
    static_assert(std::is_const_v<M::Parte::element_type>);
    constexpr size_t horas = 8760;
    auto parte = [](const std::vector<float>& v) {
        return M::Parte(std::make_shared<const std::string>(M::bytes(v.data(), v.size())));
    };
    M memoria(1);
    Calculo a(1.0f), b(2.0f);
    a.x.assign(horas, 0.5f);
    a.y.assign(horas, 1.5f);
    b.x = a.y;   // b's input is a's result
    b.num[0] = 0.9f;
    const auto entradasA = {M::bytes(a.num.data(), a.num.size()), M::bytes(a.x.data(), a.x.size())};
    const auto entradasB = {M::bytes(b.num.data(), b.num.size()), M::bytes(b.x.data(), b.x.size())};
    std::vector<M::Parte> deA = {parte(a.y), parte({-1.0f})};
    memoria.guardar(M::huella(entradasA), entradasA, deA);
    const std::vector<M::Parte> recordadas = memoria.recordar(M::huella(entradasA), entradasA);
    ASSERT_EQ(recordadas.size(), 2u);
    EXPECT_EQ(recordadas[0], deA[0]);
    EXPECT_EQ(recordadas[1], deA[1]);

    std::vector<M::Parte> deB = {parte(a.y)};
    memoria.guardar(M::huella(entradasB), entradasB, deB);
    EXPECT_EQ(deB[0], deA[0]) << "the same result is held once";
    EXPECT_TRUE(memoria.recordar(M::huella(entradasA), entradasA).empty()) << "a was forgotten for b";
    // deA, recordadas, deB, and b's kept input and result.
    EXPECT_EQ(deA[0].use_count(), 5);

    M::vaciarTodas();
    EXPECT_TRUE(memoria.recordar(M::huella(entradasB), entradasB).empty());
    EXPECT_EQ(*recordadas[0], std::string(M::bytes(a.y.data(), a.y.size())));
    EXPECT_EQ(*deA[1], std::string(M::bytes(std::vector<float>{-1.0f}.data(), 1)));
}
