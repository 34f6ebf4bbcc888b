// The general data dialog, the floor properties dialog and the point coordinates window.

#include "EntornoDialogos.h"

#include <algorithm>
#include <string>

#include "common/Cambios.h"
#include "common/Idioma.h"
#include "editor2d/nucleo/CoordenadasPuntos.h"
#include "editor2d/nucleo/EditarPlanta.h"
#include "editor2d/nucleo/VistaDatosGenerales.h"
#include "model/DatosGenerales.h"
#include "model/Planta.h"

using prueba::EjemploDialogos;
using prueba::FormularioMemoria;

TEST(VistaDatosGenerales, AceptarDevuelveDiaYMesAlEdificio) {
    struct Caso {
        const char* nombre;
        signed char idioma;
        const char* altura;
        const char* dia;
        int mes;   // position in the list + 1
        bool cambios;
        const char* diaLeido;   // the building's day before the dialog; null: the example's 1
        bool rechazado = false;
    };
    const Caso casos[] = {
        {"sin cambios", 0, nullptr, nullptr, 0, true, "15"},
        {"otra fecha", 0, "2.7", "20", 6, true, "15"},
        // A height out of range is refused before anything is written: the dialog stays open.
        {"altura fuera de rango", 0, "-3", "20", 6, false, "15", true},
        {"variante Chile", 2, "2.7", "20", 6, true, "15"},
        // 1 January has no date 13 days before it in its year: the edit is kept and marked.
        {"1 de enero del ejemplo", 0, "2.7", nullptr, 0, true, nullptr},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        EjemploDialogos ejemplo;
        dameIdioma()->ponCodigoIdioma(c.idioma);
        Edificio* edificio = Edificio::dameInstanciaExistente();
        ASSERT_NE(edificio, nullptr);
        if (c.diaLeido) edificio->ponTexto("Dia", c.diaLeido);
        std::string diaEdificio;
        int mesEdificio = 0;
        edificio->dameTexto("Dia", diaEdificio);
        edificio->dameEntero("Mes", mesEdificio);
        DatosGenerales datos("Datos");
        FormularioMemoria f;
        VistaDatosGenerales vista(datos, f);
        vista.mostrar();
        EXPECT_FALSE(f.controles["edDia"].visible);
        EXPECT_EQ(f.dameSeleccion("cbMes"), mesEdificio - 1);
        if (c.altura) f.teclear("edAlturaEspacios", c.altura);
        if (c.dia) f.teclear("edDia", c.dia);
        if (c.mes) f.seleccionar("cbMes", c.mes - 1);
        dameCambios().limpiar();
        vista.pulsarAceptar();
        EXPECT_EQ(f.cierres, c.rechazado ? 0 : 1);
        EXPECT_EQ(dameCambios().dameCambio("Cambios"), c.cambios ? 1 : 0);
        std::string dia;
        int mes = 0;
        edificio->dameTexto("Dia", dia);
        edificio->dameEntero("Mes", mes);
        if (c.rechazado) {
            EXPECT_EQ(dia, diaEdificio);
            EXPECT_EQ(mes, mesEdificio);
            EXPECT_EQ(ejemplo.guion.ultimoMensaje().texto,
                      "Altura de los espacios: -3 est\xE1 fuera del intervalo de 0 a 20");
            dameIdioma()->ponCodigoIdioma(0);
            continue;
        }
        EXPECT_EQ(dia, c.dia ? c.dia : diaEdificio);
        EXPECT_EQ(mes, c.mes ? c.mes : mesEdificio);
        int mesDatos = 0;
        datos.dameEntero("Mes", mesDatos);
        EXPECT_EQ(mesDatos, c.idioma == 2 ? mesEdificio : mes);
        float altura = 0;
        datos.dameReal("Altura espacios", altura);
        if (c.altura) {
            EXPECT_FLOAT_EQ(altura, std::stof(c.altura));
        }
        dameIdioma()->ponCodigoIdioma(0);
    }
}

// A multiplier out of range (400) or not whole (2.5, which the floor would store as 2) is
// refused with the dialog open, the floor's value kept.
TEST(EditarPlanta, AceptarEscribeElMultiplicadorYCancelarNada) {
    struct Caso {
        const char* multiplicador;
        bool aceptar;
        int esperado;
        bool mensaje;
        int cierres;
    };
    const Caso casos[] = {{"4", true, 4, false, 1},
                          {"400", true, 1, true, 0},
                          {"2.5", true, 1, true, 0},
                          {"4", false, 1, false, 1}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.multiplicador);
        EjemploDialogos ejemplo;
        auto* planta = ejemplo.buscar<Planta>("P01");
        ASSERT_NE(planta, nullptr);
        const std::string proyecto = ejemplo.ficheroProyecto();
        FormularioMemoria f;
        EditarPlanta edicion(*planta, f);
        edicion.rellenarFormulario();
        EXPECT_EQ(f.dameTexto("edtNombre"), "P01");
        EXPECT_EQ(f.dameTexto("edtCota").find('.') + 3, f.dameTexto("edtCota").size());   // "0.00"
        f.teclear("edMultiFlor", c.multiplicador);
        c.aceptar ? edicion.pulsarAceptar() : edicion.pulsarCancelar();
        EXPECT_EQ(f.cierres, c.cierres);
        int multiplicador = 0;
        planta->dameEntero("Multiplicador", multiplicador);
        EXPECT_EQ(multiplicador, c.esperado);
        EXPECT_EQ(ejemplo.guion.numeroMensajes() > 0, c.mensaje);
        if (!c.aceptar) {
            EXPECT_EQ(ejemplo.ficheroProyecto(), proyecto);
        }
    }
}

// A level or height that is no number of its range is refused with the dialog open, naming
// the box, and the floor is left as it was.
TEST(EditarPlanta, CotaOAlturaErroneasSeRechazan) {
    struct Caso {
        const char* caja;
        const char* texto;
        const char* campo;
    };
    const Caso casos[] = {{"edtCota", "-200", "Cota"}, {"edtCota", "abc", "Cota"},
                          {"edtAltura", "dos", "Altura de los Espacios"}, {"edtAltura", "-1", "Altura de los Espacios"},
                          {"edtAltura", "0", "Altura de los Espacios"}};
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.caja) + " " + c.texto);
        EjemploDialogos ejemplo;
        auto* planta = ejemplo.buscar<Planta>("P01");
        ASSERT_NE(planta, nullptr);
        const std::string proyecto = ejemplo.ficheroProyecto();
        FormularioMemoria f;
        EditarPlanta edicion(*planta, f);
        edicion.rellenarFormulario();
        f.teclear(c.caja, c.texto);
        edicion.pulsarAceptar();
        EXPECT_EQ(f.cierres, 0);
        ASSERT_GT(ejemplo.guion.numeroMensajes(), 0);
        EXPECT_EQ(ejemplo.guion.ultimoMensaje().texto.rfind(std::string(c.campo) + ":", 0), 0u)
            << ejemplo.guion.ultimoMensaje().texto;
        EXPECT_EQ(ejemplo.ficheroProyecto(), proyecto);
    }
}

TEST(CoordenadasPuntos, AbsolutasYRelativas) {
    EjemploDialogos ejemplo;
    FormularioMemoria f;
    std::vector<std::pair<int, int>> puntos;
    CoordenadasPuntos coordenadas(f, [&](int x, int y) { puntos.emplace_back(x, y); });
    coordenadas.alMostrar();
    struct Paso {
        const char* nombre;
        std::function<void()> accion;
        std::pair<int, int> punto;
        const char* mensaje = "";   // a refusal: no vertex
    };
    const Paso pasos[] = {
        {"absoluta redondeada hacia arriba", [&] { f.teclear("edtX", "1.234"); f.teclear("edtY", "1.2341"); coordenadas.anadir(); },
         {1234, 1235}},
        {"base elegida y desplazamiento",
         [&] {
             f.marcar("chkRelativas", true);
             coordenadas.cambiarRelativas();
             coordenadas.ponerPuntoElegido(2, 3);
             f.teclear("edtX", "1.5");
             f.teclear("edtY", "0");
             coordenadas.anadir();
         },
         {3500, 3000}},
        {"la siguiente relativa parte del ultimo", [&] { f.teclear("edtX", "0"); f.teclear("edtY", "1"); coordenadas.anadir(); },
         {3500, 4000}},
        // No vertex from an empty box or one that is no number: the box is named instead.
        {"vacia no es un numero",
         [&] {
             f.marcar("chkRelativas", false);
             coordenadas.cambiarRelativas();
             EXPECT_EQ(f.dameTexto("edtX"), "3.50");
             f.teclear("edtX", "");
             coordenadas.anadir();
         },
         {}, "X: \"\" no es un n\xFAmero"},
        {"Y no es un numero",
         [&] {
             f.teclear("edtX", "1");
             f.teclear("edtY", "abc");
             coordenadas.anadir();
         },
         {}, "Y: \"abc\" no es un n\xFAmero"},
    };
    for (const auto& p : pasos) {
        SCOPED_TRACE(p.nombre);
        const std::size_t antes = puntos.size();
        ejemplo.guion.vaciar();
        p.accion();
        if (*p.mensaje) {
            EXPECT_EQ(puntos.size(), antes);
            ASSERT_EQ(ejemplo.guion.numeroMensajes(), 1u);
            EXPECT_EQ(ejemplo.guion.ultimoMensaje().texto, p.mensaje);
            continue;
        }
        ASSERT_EQ(puntos.size(), antes + 1);
        EXPECT_EQ(puntos.back(), p.punto);
    }
    EXPECT_EQ(dameCambios().dameCambio("Cambios"), 1);
}

// A point picked in the 3D editor is echoed: always as the base of the offsets, and in the
// typed boxes too unless "Relativas" is checked; "Añadir" then enters it, or the typed
// offset from it. Nothing is entered by the echo itself.
TEST(CoordenadasPuntos, PuntoElegidoEnElEditor) {
    struct Caso {
        const char* nombre;
        bool relativas;
        const char* x;   // typed after the pick; null: the echoed text kept
        std::pair<int, int> anadido;
        const char* edtX;   // the typed box after the echo
    };
    const Caso casos[] = {
        {"absoluta: el punto elegido se anade tal cual", false, nullptr, {2350, -1250}, "2.35"},
        {"relativa: el punto elegido es la base", true, "1", {3350, -1250}, "0.00"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        EjemploDialogos ejemplo;
        FormularioMemoria f;
        std::vector<std::pair<int, int>> puntos;
        CoordenadasPuntos coordenadas(f, [&](int x, int y) { puntos.emplace_back(x, y); });
        coordenadas.alMostrar();
        f.marcar("chkRelativas", c.relativas);
        coordenadas.cambiarRelativas();
        coordenadas.ponerPuntoElegido(2.346, -1.25);
        EXPECT_TRUE(puntos.empty());
        EXPECT_EQ(f.dameTexto("edtX"), c.edtX);
        EXPECT_EQ(f.dameTexto("edtXR"), "2.35");
        EXPECT_EQ(f.dameTexto("edtYR"), "-1.25");
        // The echo shows two decimals; the base keeps what it shows.
        if (c.x) f.teclear("edtX", c.x);
        coordenadas.anadir();
        ASSERT_EQ(puntos.size(), 1u);
        EXPECT_EQ(puntos[0], c.anadido);
    }
}
