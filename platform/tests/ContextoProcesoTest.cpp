// The owner of the process-wide objects: made on first use in the context in force,
// deleted newest first when that context ends, the outer context back in force after it.
#include "platform/ContextoProceso.h"
#include "platform/PuertoUI.h"
#include "platform/PuertoUIGuion.h"
#include "platform/PuertoUIInstalado.h"
#include "platform/Rutas.h"

#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

namespace {

std::vector<std::string>& borrados() {
    static std::vector<std::string> lista;
    return lista;
}

// Counts the objects alive and notes the order they go in.
template <char Nombre>
struct Anotado {
    static inline std::atomic<int> vivos{0};
    Anotado() { ++vivos; }
    ~Anotado() {
        --vivos;
        borrados().push_back(std::string(1, Nombre));
    }
    int valor = 0;
};

// Asks the context for another object while it is being deleted.
struct PideAlIrse {
    ~PideAlIrse() { ContextoProceso::actual().dame<Anotado<'z'>>().valor = 1; }
};

}  // namespace

TEST(ContextoProceso, UnContextoNuevoNoVeLosObjetosDelAnterior) {
    {
        ContextoProceso contexto;
        Anotado<'a'>& a = ContextoProceso::actual().dame<Anotado<'a'>>();
        a.valor = 7;
        EXPECT_EQ(&ContextoProceso::actual().dame<Anotado<'a'>>(), &a);   // one per context
        EXPECT_EQ(Anotado<'a'>::vivos, 1);
    }
    EXPECT_EQ(Anotado<'a'>::vivos, 0);   // gone with its context
    ContextoProceso otro;
    Anotado<'a'>& nuevo = ContextoProceso::actual().dame<Anotado<'a'>>();
    EXPECT_EQ(nuevo.valor, 0);
    EXPECT_EQ(Anotado<'a'>::vivos, 1);
}

TEST(ContextoProceso, AnidadosDevuelvenElDeFuera) {
    ContextoProceso fuera;
    EXPECT_EQ(&ContextoProceso::actual(), &fuera);
    ContextoProceso::actual().dame<Anotado<'b'>>().valor = 1;
    {
        ContextoProceso dentro;
        EXPECT_EQ(&ContextoProceso::actual(), &dentro);
        EXPECT_EQ(ContextoProceso::actual().dame<Anotado<'b'>>().valor, 0);
        ContextoProceso::actual().dame<Anotado<'b'>>().valor = 2;
        {
            ContextoProceso masDentro;
            EXPECT_EQ(ContextoProceso::actual().dame<Anotado<'b'>>().valor, 0);
        }
        EXPECT_EQ(&ContextoProceso::actual(), &dentro);
        EXPECT_EQ(ContextoProceso::actual().dame<Anotado<'b'>>().valor, 2);
    }
    EXPECT_EQ(&ContextoProceso::actual(), &fuera);
    EXPECT_EQ(ContextoProceso::actual().dame<Anotado<'b'>>().valor, 1);
    EXPECT_EQ(Anotado<'b'>::vivos, 1);
}

// Newest first; one asked for by a destructor while its context ends is made again and
// deleted in turn.
TEST(ContextoProceso, SeBorranDelUltimoAlPrimero) {
    borrados().clear();
    {
        ContextoProceso contexto;
        ContextoProceso::actual().dame<Anotado<'c'>>();
        ContextoProceso::actual().dame<PideAlIrse>();
        ContextoProceso::actual().dame<Anotado<'z'>>();
        ContextoProceso::actual().dame<Anotado<'d'>>();
    }
    EXPECT_EQ(borrados(), (std::vector<std::string>{"d", "z", "z", "c"}));
    EXPECT_EQ(Anotado<'z'>::vivos, 0);
}

// Many threads asking at once for an object not made yet all get the same one.
TEST(ContextoProceso, PrimerUsoDesdeVariosHilos) {
    ContextoProceso contexto;
    std::vector<Anotado<'h'>*> vistos(8, nullptr);
    std::vector<std::thread> hilos;
    for (std::size_t i = 0; i < vistos.size(); ++i)
        hilos.emplace_back([&, i] { vistos[i] = &ContextoProceso::actual().dame<Anotado<'h'>>(); });
    for (auto& h : hilos) h.join();
    for (Anotado<'h'>* v : vistos) EXPECT_EQ(v, vistos.front());
    EXPECT_EQ(Anotado<'h'>::vivos, 1);
}

// What the platform keeps per process lives in the context: the installed UI port and
// the imposed program folder.
TEST(ContextoProceso, EstadoDeLaPlataforma) {
    ContextoProceso fuera;
    PuertoUIGuion guion;
    PuertoUIInstalado instalado(guion);
    ponCarpetaPrograma("/tmp/fuera");
    {
        ContextoProceso dentro;
        EXPECT_EQ(damePuertoUIInstalado(), nullptr);
        EXPECT_NE(dameCarpetaPrograma(), "/tmp/fuera/");
        ponCarpetaPrograma("/tmp/dentro");
        EXPECT_EQ(dameCarpetaPrograma(), "/tmp/dentro/");
    }
    EXPECT_EQ(&damePuertoUI(), &guion);
    EXPECT_EQ(dameCarpetaPrograma(), "/tmp/fuera/");
}
