// Broken day-schedule, condition and gain-description files: what can be read loads,
// the rest is noted in the validation log, and nothing stops the program.
#include "EntornoUso.h"

#include "usage/CondicionOperacion.h"
#include "usage/HorarioDiario.h"

// Each case builds a damaged file from the two good lines of the sample and loads it as the user
// library. A bad line costs that line alone, and the case names the schedules that remain and the
// one note expected in the log.
TEST_F(EntornoUso, HDiarioRoto) {
    const std::string bueno = leerBytes(datos("HDiario.bin"));
    // The sample starts with a one-digit count and a line end, so the first schedule begins at
    // byte 2. A length of fin1 - 1 takes bytes 2 to fin1, line end included.
    const std::size_t fin1 = bueno.find('\n', 2);
    const std::string linea1 = bueno.substr(2, fin1 - 1);   // "Sala A", with its line end
    const std::string linea2 = bueno.substr(fin1 + 1);      // "Noche"
    struct Caso {
        const char* nombre;
        std::string contenido;
        ListaTextos cargados;
        const char* nota;
    };
    const Caso casos[] = {
        {"truncado", "2\n" + linea1 + linea2.substr(0, 60), {"Sala A"}, "l\xEDnea 3 no se ha cargado"},
        {"valor no numerico", "2\n" + linea1 + "Mal FRACCI\xD3N 32768 1 2 x 4\n" + linea2,
         {"Sala A"}, "l\xEDnea 3 no se ha cargado"},
        {"valor fuera de float", "3\n" + linea1 + "Mal FRACCI\xD3N 32768 1e39" + [] {
             // With 1e39 these 23 ones make the full 24 hourly values, so the line fails solely
             // because 1e39 is beyond the range of a float.
             std::string r;
             for (int i = 0; i < 23; ++i) r += " 1";
             return r + "\n";
         }() + linea2, {"Sala A", "Noche"}, "l\xEDnea 3 no se ha cargado"},
        {"palabra demasiado larga", "2\n" + std::string(5000, 'N') + " ON/OFF 0\n" + linea1,
         {"Sala A"}, "l\xEDnea 2 no se ha cargado"},
        {"binario", std::string("2\n\x7F\x01\x00\xFF\n", 7) + linea2, {"Noche"}, "l\xEDnea 2 no se ha cargado"},
        {"repetido", "3\n" + linea1 + linea1 + linea2, {"Sala A", "Noche"}, "Sala A est\xE1 repetido"},
        {"faltan lineas", "4\n" + linea1 + linea2, {"Sala A", "Noche"}, "termina tras 2 de 4"},
        {"sin cuenta", "dos\n" + linea1, {}, "primera l\xEDnea"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        // Lists and log are released before each file; otherwise names from the last case would
        // count as repeated and its notes would be counted again. The list pointer is fetched
        // after this for the same reason.
        liberarListas();
        liberarFicheroLog();
        escribirBytes(rutaLIB("HDiario.bin"), c.contenido);
        auto* l = bdHorariosDiarios::dameInstanciaUsuario();
        // Loading reports success even when lines are lost or the count is unreadable, so the
        // return value does not tell that the file was whole.
        EXPECT_TRUE(l->cargarUsuario());
        EXPECT_EQ(l->dameNombresLeidos(), c.cargados);
        ListaTextos nombres;
        l->listarNombres(nombres);
        EXPECT_EQ(nombres, c.cargados);
        EXPECT_EQ(mensajesCon(c.nota), 1);
        // What did load is whole.
        if (HorarioDiario* sala = l->buscarHorario("Sala A")) {
            // Hour 8 and the last hour, 23, are checked to show that the line was read through to
            // its end.
            EXPECT_FLOAT_EQ(sala->dameValores()[8], 50);
            EXPECT_FLOAT_EQ(sala->dameValores()[23], 25);
        }
    }
}

// A conditions library cut in the middle of a record, or holding a record that does not
// close, keeps the records before it.
TEST_F(EntornoUso, CondicionesRotas) {
    const std::string bueno = leerBytes(datos("condiciones.lib"));
    // The cut falls at the start of the second condition, so all that comes before it is intact
    // and Residencial must survive.
    const std::size_t corte = bueno.find("\"Almacen\" = SPACE-CONDITIONS");
    ASSERT_NE(corte, std::string::npos);
    struct Caso {
        const char* nombre;
        std::string contenido;
        ListaTextos cargados;
        int notas;
    };
    // Eighty bytes past the cut the file ends inside Almacen, which is noted as not loaded. Junk
    // with no readable record name, or an empty file, adds no such note.
    const Caso casos[] = {
        {"cortado en un registro", bueno.substr(0, corte + 80), {"Residencial"}, 1},
        {"basura binaria detras", bueno.substr(0, corte) + std::string("\x00\xFF\x01 = SPACE-CONDITIONS\n", 24),
         {"Residencial"}, 0},
        {"vacio", "", {}, 0},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        liberarListas();
        liberarFicheroLog();
        escribirBytes(rutaLIB("roto.lib"), c.contenido);
        LeerBDL lector(rutaLIB("roto.lib"));
        auto* l = bdCondicionOperacion::dameInstancia(0);
        l->leer(&lector);
        ListaTextos nombres;
        l->listarNombres(nombres);
        EXPECT_EQ(nombres, c.cargados);
        EXPECT_EQ(mensajesCon("no se ha podido cargar"), c.notas);
        // The empty file has no Residencial, so the check runs just where the condition was
        // loaded.
        if (CondicionOperacion* r = l->buscarCondicion("Residencial")) {
            float v = 0;
            r->dameReal("Temperatura verano", v);
            EXPECT_FLOAT_EQ(v, 28);
        }
    }
}

// FueInt.lib cut short: the whole records load; saving keeps them.
TEST_F(EntornoUso, FueIntRoto) {
    const std::string bueno = leerBytes(datos("FueInt.lib"));
    // The second description starts here, and 40 bytes more leave it begun but not finished.
    const std::size_t corte = bueno.find("\"Ordenadores\"");
    ASSERT_NE(corte, std::string::npos);
    escribirBytes(rutaLIB("FueInt.lib"), bueno.substr(0, corte + 40));
    auto* l = bdDescripcionCondicion::dameInstancia();
    l->cargarFueInt();
    ListaTextos nombres;
    l->listarNombres(nombres);
    ASSERT_FALSE(nombres.empty());
    EXPECT_EQ(nombres[0], "Sentado");
    ASSERT_TRUE(l->guardarFueInt());
    // The comparison stops at the cut, since the test fixes the bytes of the whole record before
    // it and not what is written after.
    EXPECT_EQ(leerBytes(rutaLIB("FueInt.lib")).substr(0, corte), bueno.substr(0, corte));
}

// A stray quote in a gain description loses that record only, and the first save keeps the
// old file beside the new one, telling the user.
TEST_F(EntornoUso, FueIntConComillaSuelta) {
    std::string texto = leerBytes(datos("FueInt.lib"));
    const std::size_t tipo = texto.find("\"Ocupaci");
    ASSERT_NE(tipo, std::string::npos);
    // The position found is that of the opening quote, so five characters on the text becomes
    // "Ocup"aci and the string closes too early.
    texto.insert(tipo + 5, "\"");
    escribirBytes(rutaLIB("FueInt.lib"), texto);
    auto* l = bdDescripcionCondicion::dameInstancia();
    l->cargarFueInt();
    ListaTextos nombres;
    l->listarNombres(nombres);
    ASSERT_FALSE(nombres.empty());
    // Sentado is lost, and reading picks up again at the next record, which now comes first.
    EXPECT_EQ(nombres[0], "Ordenadores");
    EXPECT_EQ(mensajesCon("Sentado no se ha podido cargar"), 1);
    // Loading may already have shown messages, so the save is measured by the difference: exactly
    // one more.
    const std::size_t antes = ui.numeroMensajes();
    ASSERT_TRUE(l->guardarFueInt());
    // The backup holds the damaged text byte for byte, so the lost description can still be
    // recovered from it by hand.
    EXPECT_EQ(leerBytes(rutaLIB("FueInt.lib") + ".bak"), texto);
    EXPECT_EQ(ui.numeroMensajes(), antes + 1);
}
