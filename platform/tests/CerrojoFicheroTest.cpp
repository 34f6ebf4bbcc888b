#include "platform/CerrojoFichero.h"
#include "platform/ErrorFichero.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

std::string rutaCerrojo(const std::string& nombre) {
    const fs::path carpeta = fs::path(ZENDA_TEST_TMP) / nombre;
    fs::remove_all(carpeta);
    fs::create_directories(carpeta);
    return (carpeta / "arbol.lck").string();
}

// A child process that takes the lock, says so on `listo` and lets it go when the
// parent closes the write end of `soltar`.
pid_t retenerEnOtroProceso(const std::string& ruta, int listo, const int soltar[2]) {
    const pid_t pid = ::fork();
    if (pid != 0) return pid;
    ::close(soltar[1]);
    {
        CerrojoFichero cerrojo(ruta);
        char c = 1;
        if (::write(listo, &c, 1) != 1) ::_exit(1);
        while (::read(soltar[0], &c, 1) > 0) {
        }
    }
    ::_exit(0);
}

}  // namespace

// A free lock is taken at once; a held one makes the second holder wait, told once,
// until the first lets it go.
TEST(CerrojoFichero, ElSegundoEsperaAlPrimero) {
    const std::string ruta = rutaCerrojo("cerrojo_espera");
    int avisos = 0;
    { CerrojoFichero libre(ruta, [&] { ++avisos; }); }
    EXPECT_EQ(avisos, 0);

    int listo[2], soltar[2];
    ASSERT_EQ(::pipe(listo), 0);
    ASSERT_EQ(::pipe(soltar), 0);
    const pid_t hijo = retenerEnOtroProceso(ruta, listo[1], soltar);
    ASSERT_GT(hijo, 0);
    ::close(soltar[0]);
    char c = 0;
    ASSERT_EQ(::read(listo[0], &c, 1), 1);
    bool soltado = false;
    {
        CerrojoFichero segundo(ruta, [&] {
            ++avisos;
            ::close(soltar[1]);   // the holder may now end
            soltado = true;
        });
        EXPECT_EQ(avisos, 1);
        EXPECT_TRUE(soltado);
    }
    int estado = 0;
    ::waitpid(hijo, &estado, 0);
    EXPECT_TRUE(WIFEXITED(estado) && WEXITSTATUS(estado) == 0);
    ::close(listo[0]);
    ::close(listo[1]);
}

// A wait that may be given up: told once, asked while the lock is held elsewhere, and
// given up without the lock; once the lock is free it is taken without waiting.
TEST(CerrojoFichero, EsperaQueSePuedeAbandonar) {
    const std::string ruta = rutaCerrojo("cerrojo_abandono");
    int avisos = 0, preguntas = 0;
    {
        CerrojoFichero primero(ruta);   // another open of the file: flock makes them exclude each other
        CerrojoFichero segundo(ruta, [&] { ++avisos; }, [&] { return ++preguntas < 3; });
        EXPECT_FALSE(segundo.tenido());
        EXPECT_EQ(avisos, 1);
        EXPECT_EQ(preguntas, 3);
    }
    CerrojoFichero libre(ruta, [&] { ++avisos; }, [] { return false; });
    EXPECT_TRUE(libre.tenido());
    EXPECT_EQ(avisos, 1);
}

TEST(CerrojoFichero, CarpetaQueNoExiste) {
    const std::string ruta = rutaCerrojo("cerrojo_sin_carpeta") + ".d/no/arbol.lck";
    try {
        CerrojoFichero cerrojo(ruta);
        FAIL() << "took a lock in a missing folder";
    } catch (const ErrorFichero& e) {
        EXPECT_NE(std::string(e.what()).find(ruta), std::string::npos);
        EXPECT_TRUE(e.noExiste());
    }
}
