// The user schedule files HDiario.bin and HAnual.bin: byte-identical round trips,
// loading twice, saving a list that never loaded the file, and broken files.
#include "EntornoUso.h"

#include <sys/stat.h>

#include "usage/HorarioAnual.h"
#include "usage/HorarioDiario.h"

// Each file is copied into the LIB folder, loaded into its list, deleted, and written again from
// memory, so the comparison covers reading and writing together. The lists stay loaded after the
// loop, and the checks below it look into them.
TEST_F(EntornoUso, FicherosUsuarioIdaYVuelta) {
    for (const char* nombre : {"HDiario.bin", "HAnual.bin"}) {
        SCOPED_TRACE(nombre);
        const std::string original = leerBytes(datos(nombre));
        escribirBytes(rutaLIB(nombre), original);
        bool guardado;
        // A std::string is built because == between two const char* compares addresses, not text.
        if (std::string(nombre) == "HDiario.bin") {
            auto* l = bdHorariosDiarios::dameInstanciaUsuario();
            ASSERT_TRUE(l->cargarUsuario());
            EXPECT_EQ(l->dameNombresLeidos().size(), 2u);
            // Without this removal a save that wrote nothing would still find the original bytes
            // in place and pass.
            fs::remove(rutaLIB(nombre));
            guardado = l->guardarUsuario();
        } else {
            auto* l = bdHorariosAnuales::dameInstanciaUsuario();
            ASSERT_TRUE(l->cargarUsuario());
            EXPECT_EQ(l->dameNombresLeidos(), (ListaTextos{"Oficina central", "Consigna"}));
            fs::remove(rutaLIB(nombre));
            guardado = l->guardarUsuario();
        }
        EXPECT_TRUE(guardado);
        EXPECT_EQ(leerBytes(rutaLIB(nombre)), original);
    }
    auto* dias = bdHorariosDiarios::dameInstanciaUsuario();
    HorarioDiario* sala = dias->buscarHorario("Sala A");
    ASSERT_NE(sala, nullptr);
    EXPECT_FLOAT_EQ(sala->dameValores()[8], 50);
    HorarioAnual* oficina = bdHorariosAnuales::dameInstanciaUsuario()->buscarHorario("Oficina central");
    ASSERT_NE(oficina, nullptr);
    EXPECT_EQ(oficina->dameNombreHueco(3), "Fin de semana");
    // Days count from 0, so day 5 is 6 January, and it uses slot 3, the one named Fin de semana.
    EXPECT_EQ(oficina->dameMapa()[5], 3);
    std::string grupo;
    oficina->dameTexto("Grupo", grupo);
    EXPECT_EQ(grupo, "Internas");
}

// Loading twice keeps one copy; saving a list that never loaded the file keeps the
// file's schedules beside the new one.
TEST_F(EntornoUso, CargarDosVecesYGuardarSinCargar) {
    escribirBytes(rutaLIB("HAnual.bin"), leerBytes(datos("HAnual.bin")));
    auto* l = bdHorariosAnuales::dameInstanciaUsuario();
    ASSERT_TRUE(l->cargarUsuario());
    ASSERT_TRUE(l->cargarUsuario());
    // Two loads of a file with two schedules must give 2, not 4.
    EXPECT_EQ(l->dameNumeroHijos(), 2);

    // Each step in a process of its own: only the files carry over.
    {
        const auto caso = nuevoCaso();
        l = bdHorariosAnuales::dameInstanciaUsuario();
        l->crearHijo("Nuevo", HorarioAnual::codigo, 0);
        l->crearHijo("Consigna", HorarioAnual::codigo, 0);   // the one in memory wins
        // The list holds Nuevo and an empty Consigna, the file Oficina central and Consigna. The
        // save has to merge them: those in memory first, then the ones in the file whose names are
        // not in memory, which gives the order checked in the next step.
        ASSERT_TRUE(l->guardarUsuario());
    }
    {
        const auto caso = nuevoCaso();
        l = bdHorariosAnuales::dameInstanciaUsuario();
        ASSERT_TRUE(l->cargarUsuario());
        ListaTextos nombres;
        l->listarNombres(nombres);
        EXPECT_EQ(nombres, (ListaTextos{"Nuevo", "Consigna", "Oficina central"}));
        // A blank slot name marks an unused slot, so this Consigna is the empty one made above and
        // not the one from the file.
        EXPECT_EQ(l->buscarHorario("Consigna")->dameNombreHueco(0), " ");
    }

    escribirBytes(rutaLIB("HDiario.bin"), leerBytes(datos("HDiario.bin")));
    {
        const auto caso = nuevoCaso();
        auto* d = bdHorariosDiarios::dameInstanciaUsuario();
        d->crearHijo("Propio", HorarioDiario::codigo, 0);
        ASSERT_TRUE(d->guardarUsuario());
    }
    const auto caso = nuevoCaso();
    auto* d = bdHorariosDiarios::dameInstanciaUsuario();
    ASSERT_TRUE(d->cargarUsuario());
    EXPECT_EQ(d->dameNumeroHijos(), 3);
}

TEST_F(EntornoUso, FicherosUsuarioAusentesOImposibles) {
    // HDiario.bin missing: message 0; HAnual.bin missing: silent.
    EXPECT_FALSE(bdHorariosDiarios::dameInstanciaUsuario()->cargarUsuario());
    ASSERT_EQ(ui.numeroMensajes(), 1u);
    EXPECT_NE(ui.ultimoMensaje().texto.find("HDiario.bin"), std::string::npos);
    EXPECT_FALSE(bdHorariosAnuales::dameInstanciaUsuario()->cargarUsuario());
    EXPECT_EQ(ui.numeroMensajes(), 1u);

    // A LIB folder that cannot be written: message 0, nothing saved, the old file kept.
    escribirBytes(rutaLIB("HAnual.bin"), leerBytes(datos("HAnual.bin")));
    auto* l = bdHorariosAnuales::dameInstanciaUsuario();
    ASSERT_TRUE(l->cargarUsuario());
    l->crearHijo("Otro", HorarioAnual::codigo, 0);
    fs::remove_all(raiz + "lib");
    // A plain file takes the folder's name, so nothing can be created below that path. Unlike
    // withdrawn permissions, this also stops a user with full rights.
    escribirBytes(raiz + "lib", "no es una carpeta");
    EXPECT_FALSE(l->guardarUsuario());
    EXPECT_NE(ui.ultimoMensaje().texto.find("HAnual.bin"), std::string::npos);
    EXPECT_EQ(leerBytes(raiz + "lib"), "no es una carpeta");
}

// Broken lines are noted and skipped; the other lines load.
TEST_F(EntornoUso, FicherosUsuarioRotos) {
    const std::string bueno = leerBytes(datos("HAnual.bin"));
    // The file opens with a count line, the digit 2 and a line end, so the search starts at index
    // 2 and finds the end of the first schedule. With 2, ab and cd on three lines, fin1 is 4,
    // linea1 takes 3 characters from index 2, and linea2 starts at 5.
    const std::size_t fin1 = bueno.find('\n', 2);
    const std::string linea1 = bueno.substr(2, fin1 - 1);   // with its line end
    const std::string linea2 = bueno.substr(fin1 + 1);
    struct Caso {
        const char* nombre;
        std::string contenido;
        ListaTextos cargados;
        const char* nota;
    };
    const Caso casos[] = {
        {"truncado", "2\n" + linea1 + linea2.substr(0, 300), {"Oficina central"}, "l\xEDnea 3 no se ha cargado"},
        {"faltan lineas", "3\n" + linea1 + linea2, {"Oficina central", "Consigna"}, "termina tras 2 de 3"},
        {"repetido", "3\n" + linea1 + linea1 + linea2, {"Oficina central", "Consigna"}, "Oficina central est\xE1 repetido"},
        {"hueco fuera", "1\nX FRACCI\xD3N 1 11 d" + std::string(" 1.0", 0) + "\n", {}, "hueco no v\xE1lido"},
        {"binario", std::string("2\n\x01\x02\xFF\x00garbage\n", 14) + linea2, {"Consigna"}, "l\xEDnea 2 no se ha cargado"},
        {"sin cuenta", "abc\n" + linea1, {}, "primera l\xEDnea"},
        {"calendario fuera", "1\nX ON/OFF 0 " + [] { std::string m; for (int d = 0; d < 365; ++d) m += d == 100 ? "-1 " : "0 "; return m; }() + "\n", {}, "calendario no v\xE1lido"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        // A fresh case per entry keeps the names and notes of one broken file from being counted
        // in the next.
        const auto caso = nuevoCaso();
        escribirBytes(rutaLIB("HAnual.bin"), c.contenido);
        auto* l = bdHorariosAnuales::dameInstanciaUsuario();
        // The load answers true even when no schedule survives, as in the case without a count;
        // what went wrong shows in the notes.
        EXPECT_TRUE(l->cargarUsuario());
        ListaTextos nombres;
        l->listarNombres(nombres);
        EXPECT_EQ(nombres, c.cargados);
        EXPECT_EQ(mensajesCon(c.nota), 1);
    }
}
