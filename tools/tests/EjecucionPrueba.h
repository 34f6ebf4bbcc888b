#pragma once

// A program run from a test as a process: one argument, its standard output and error
// caught in files of the test's scratch folder.

#include "platform/FicheroTexto.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <initializer_list>
#include <string>
#include <vector>

namespace prueba {

struct Salida {
    int codigo = -1;
    std::string salida, errores;
};

inline Salida ejecutar(const std::string& argumento, std::string programa) {
    // One pair of files per test: CTest runs the tests of a program in parallel.
    const std::string prueba = ::testing::UnitTest::GetInstance()->current_test_info()->name();
    const std::string out = std::string(ZENDA_TEST_TMP) + "/" + prueba + "_salida.txt";
    const std::string err = std::string(ZENDA_TEST_TMP) + "/" + prueba + "_errores.txt";
    posix_spawn_file_actions_t acciones;
    posix_spawn_file_actions_init(&acciones);
    posix_spawn_file_actions_addopen(&acciones, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&acciones, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&acciones, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    std::vector<char*> argv = {programa.data(), const_cast<char*>(argumento.c_str()), nullptr};
    pid_t pid = 0;
    Salida s;
    if (posix_spawn(&pid, programa.c_str(), &acciones, nullptr, argv.data(), environ) == 0) {
        int estado = 0;
        waitpid(pid, &estado, 0);
        s.codigo = WIFEXITED(estado) ? WEXITSTATUS(estado) : 128 + WTERMSIG(estado);
    }
    posix_spawn_file_actions_destroy(&acciones);
    s.salida = leerFicheroBytes(out);
    s.errores = leerFicheroBytes(err);
    return s;
}

// The letters calificar prints after each of `lineas` ("Calefacción: C (0.63)"), each from
// A to `ultima`.
inline void comprobarLetras(const std::string& salida, char ultima,
                            std::initializer_list<const char*> lineas = {"Calefacci\xC3\xB3n: ", "Refrigeraci\xC3\xB3n: ",
                                                                         "ACS: ", "Calificaci\xC3\xB3n: "}) {
    for (const char* linea : lineas) {
        const std::size_t p = salida.find(linea);
        ASSERT_NE(p, std::string::npos) << linea << "\n" << salida;
        const char letra = salida[p + std::string(linea).size()];
        EXPECT_TRUE(letra >= 'A' && letra <= ultima) << linea << letra;
    }
}

}  // namespace prueba
