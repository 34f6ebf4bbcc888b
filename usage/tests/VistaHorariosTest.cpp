// The schedule editor's logic: editing a slot by the chart and by the grid, assigning
// slots over the calendar, the tree commands and the user libraries they write.
#include "EntornoUso.h"

#include "usage/AlfombraHorario.h"
#include "usage/CondicionOperacion.h"
#include "usage/HorarioAnual.h"
#include "usage/HorarioDiario.h"
#include "usage/VistaGuardarHD.h"
#include "usage/VistaHorarios.h"

namespace {

HorarioAnual* proyecto(const std::string& nombre) {
    return bdHorariosAnuales::dameInstancia(3)->buscarHorario(nombre);
}

// The pointer height that gives value v in a chart of height h for the range max - min.
double alturaPara(double v, double rango, double h) { return (1.10083 - v / rango) * h / 1.2; }

}  // namespace

// The same hour typed and dragged gives the same stored value, in the working copy and in
// the project schedule; clicks cap at 100, drags and typing at the group's range.
TEST_F(EntornoUso, ValoresPorRatonYPorCuadricula) {
    struct Caso { int grupo; double valor; const char* texto; float guardado; float clic; float arrastre; const char* celda; };
    const Caso casos[] = {
        {0, 60, "60", 60, 100, 100, "100"},
        {1, 21, "21", 21, 39, 35, "35"},
        {2, 1, "1", 1, 1, 1, "1"},
        {3, 35, "35", 35, 100, 100, "100"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.grupo);
        const auto caso = nuevoCaso();
        VistaHorarios v;
        const std::string nombre = v.nuevoHorario(c.grupo);
        ASSERT_EQ(nombre, "Horario01");
        const double rango = v.dameMaximo() - v.dameMinimo(), h = 300;
        EXPECT_EQ(v.ponValorRaton(7, alturaPara(c.valor, rango, h), h, true), c.guardado);
        EXPECT_EQ(v.ponValorCelda(8, c.texto), c.texto);
        const auto& guardados = proyecto(nombre)->dameValoresHueco(0);
        EXPECT_EQ(guardados[7], c.guardado);
        EXPECT_EQ(guardados[8], guardados[7]);
        EXPECT_EQ(v.dameValoresRanura(0)[8], v.dameValoresRanura(0)[7]);
        // The top of the chart: a click is capped only at 100, a drag at the maximum.
        EXPECT_EQ(v.ponValorRaton(9, 0, h, false), c.clic);
        EXPECT_EQ(v.ponValorRaton(10, 0, h, true), c.arrastre);
        EXPECT_EQ(v.ponValorCelda(11, "150"), c.celda);
        EXPECT_EQ(v.ponValorCelda(12, "-3"), "0");
        EXPECT_EQ(proyecto(nombre)->dameValoresHueco(0)[12], 0.0f);
        // Not a number: the cell is emptied and the hour keeps its value.
        EXPECT_EQ(v.ponValorCelda(7, "6x"), "");
        EXPECT_EQ(proyecto(nombre)->dameValoresHueco(0)[7], c.guardado);
    }
}

TEST(VistaHorarios, Calendario) {
    struct Caso { int fila, columna; int dia; const char* texto; };
    const Caso casos[] = {
        {1, 1, 0, "01 Ene"}, {5, 4, 31, "01 Feb"}, {9, 3, 58, "28 Feb"}, {9, 4, 59, "01 Mar"},
        {53, 1, 364, "31 Dic"}, {53, 2, -1, ""}, {53, 7, -1, ""}, {0, 2, -1, "Mar"}, {12, 0, -1, "12"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::to_string(c.fila) + "," + std::to_string(c.columna));
        EXPECT_EQ(VistaHorarios::diaDeCelda(c.fila, c.columna), c.dia);
        EXPECT_EQ(VistaHorarios::textoCelda(c.fila, c.columna), c.texto);
    }
    using R = std::array<int, 4>;
    EXPECT_EQ(VistaHorarios::ajustarSeleccion(0, 6, 20, 7), (R{1, 6, 53, 7}));   // weekend columns
    EXPECT_EQ(VistaHorarios::ajustarSeleccion(10, 0, 12, 3), (R{10, 1, 12, 7})); // three weeks
    EXPECT_EQ(VistaHorarios::ajustarSeleccion(4, 5, 2, 2), (R{2, 2, 4, 5}));
}

// A range of the calendar given a named slot reaches the user library: read back in a
// fresh process, the schedule has its slots, day map and type.
TEST_F(EntornoUso, AsignarYGuardarEnBibliotecaDeUsuario) {
    escribirBytes(rutaLIB("HAnual.bin"), leerBytes(datos("HAnual.bin")));
    {
        const auto caso = nuevoCaso();
        VistaHorarios v;
        const std::string nombre = v.nuevoHorario(1);
        v.elegirRanura(2);
        EXPECT_FALSE(v.asignarHabilitado());
        v.ponNombreRanura(2, "Fin de semana");
        EXPECT_TRUE(v.asignarHabilitado());
        for (int h = 0; h < 24; ++h) v.ponValorCelda(h, "15");
        v.asignar({VistaHorarios::ajustarSeleccion(0, 6, 53, 7)}, 2);
        v.asignar({VistaHorarios::ajustarSeleccion(30, 0, 31, 1)}, 2);   // weeks 30 and 31 whole
        EXPECT_EQ(v.ranuraDeCelda(1, 6), 1);
        ASSERT_TRUE(v.guardarHorario());
        EXPECT_EQ(nombre, "Horario01");
    }
    const auto caso = nuevoCaso();
    auto* usuario = bdHorariosAnuales::dameInstanciaUsuario();
    ASSERT_TRUE(usuario->cargarUsuario());
    EXPECT_EQ(usuario->dameNombresLeidos().size(), 3u);
    HorarioAnual* h = usuario->buscarHorario("Horario01");
    ASSERT_NE(h, nullptr);
    EXPECT_EQ(h->dameNombreHueco(0), "Diario");
    EXPECT_EQ(h->dameNombreHueco(1), "Fin de semana");
    EXPECT_EQ(h->dameValoresHueco(0)[3], 35.0f);
    EXPECT_EQ(h->dameValoresHueco(1)[3], 15.0f);
    for (int d = 0; d < 365; ++d) {
        const int semana = d / 7 + 1, columna = d % 7 + 1;
        const int esperado = (columna >= 6 || semana == 30 || semana == 31) ? 1 : 0;
        ASSERT_EQ(h->dameMapa()[size_t(d)], esperado) << "dia " << d;
    }
    std::string tipo;
    h->dameTexto("Tipo", tipo);
    EXPECT_EQ(tipo, "TEMPERATURA");   // the load dialog offers it for its own type
}

// Renaming to any text of the tree, and deleting or renaming a schedule a condition
// names, are refused with a message and change nothing.
TEST_F(EntornoUso, RenombrarYEliminarRechazanNombresEnUso) {
    VistaHorarios v;
    const std::string a = v.nuevoHorario(0), b = v.nuevoHorario(0);
    ASSERT_EQ(b, "Horario02");
    auto* condiciones = bdCondicionOperacion::dameInstancia(3);
    condiciones->crearHijo("Oficina", CondicionOperacion::codigo, 0);
    condiciones->buscarPorNombre("Oficina")->ponTexto("Horario Iluminaci\xF3n", a);
    const ListaTextos arbol = {"Horarios Anuales", "Fuentes Internas", "Temperaturas", "Equipo Acondicionador",
                               "Ventilaci\xF3n / Infiltraci\xF3n", a, b};

    ASSERT_TRUE(v.seleccionarHorario(b, 0));
    for (const std::string& t : {a, std::string("Temperaturas")}) {
        SCOPED_TRACE(t);
        ui.vaciar();
        EXPECT_FALSE(v.renombrar(t, arbol));
        ASSERT_EQ(ui.dameMensajes().size(), 1u);
        EXPECT_EQ(ui.dameMensajes()[0].texto, "El nombre no es v\xE1lido");
        EXPECT_EQ(ui.dameMensajes()[0].titulo, "Error");
        EXPECT_EQ(v.dameHorarioEditado()->dameNombre(), b);
    }
    EXPECT_FALSE(v.renombrar("Mal\"nombre", arbol));
    EXPECT_TRUE(v.renombrar("Pasillo", arbol));
    EXPECT_NE(proyecto("Pasillo"), nullptr);

    ASSERT_TRUE(v.seleccionarHorario(a, 0));
    ui.vaciar();
    EXPECT_FALSE(v.eliminarHorario());
    EXPECT_FALSE(v.renombrar("Otro", arbol));
    ASSERT_EQ(ui.dameMensajes().size(), 2u);
    EXPECT_EQ(ui.dameMensajes()[0].texto, "El horario: Horario01, est\xE1 siendo utilizado.\n");
    EXPECT_EQ(ui.preguntasSinRespuesta(), 0u);
    EXPECT_NE(proyecto(a), nullptr);

    ASSERT_TRUE(v.seleccionarHorario("Pasillo", 0));
    ui.encolarRespuesta(false);
    EXPECT_FALSE(v.eliminarHorario());
    EXPECT_NE(proyecto("Pasillo"), nullptr);
    ui.encolarRespuesta(true);
    EXPECT_TRUE(v.eliminarHorario());
    EXPECT_EQ(proyecto("Pasillo"), nullptr);
    EXPECT_EQ(v.dameHorarioEditado(), nullptr);
}

// Edits that are not saved, a declined replacement and a cancelled profile save leave
// the user files byte for byte; an accepted one writes them.
TEST_F(EntornoUso, EdicionCanceladaNoTocaLaBiblioteca) {
    const std::string anual = leerBytes(datos("HAnual.bin")), diario = leerBytes(datos("HDiario.bin"));
    escribirBytes(rutaLIB("HAnual.bin"), anual);
    escribirBytes(rutaLIB("HDiario.bin"), diario);
    VistaHorarios v;
    v.nuevoHorario(0);
    v.ponValorCelda(3, "20");
    v.asignar({{1, 1, 10, 7}}, 1);
    std::array<float, 24> valores{};
    valores.fill(40);
    {
        VistaGuardarHD cancelado("FRACCI\xD3N", valores);   // closed with "Cancelar"
        EXPECT_EQ(cancelado.dameNombres().size(), 2u);
    }
    {
        VistaGuardarHD g("FRACCI\xD3N", valores);
        ASSERT_FALSE(g.dameNombres().empty());
        ui.encolarRespuesta(false);
        EXPECT_FALSE(g.aceptar(g.dameNombres()[0]));
        ui.vaciar();
        EXPECT_FALSE(g.aceptar(""));
        EXPECT_EQ(ui.dameMensajes().at(0).texto, "Debe introducir un nombre para el horario");
    }
    EXPECT_EQ(leerBytes(rutaLIB("HAnual.bin")), anual);
    EXPECT_EQ(leerBytes(rutaLIB("HDiario.bin")), diario);
    {
        VistaGuardarHD g("TEMPERATURA", valores);
        EXPECT_TRUE(g.aceptar("Consigna 40"));
    }
    auto* dias = bdHorariosDiarios::dameInstanciaUsuario();
    ASSERT_TRUE(dias->cargarUsuario());
    HorarioDiario* nuevo = dias->buscarHorario("Consigna 40");
    ASSERT_NE(nuevo, nullptr);
    EXPECT_EQ(nuevo->dameValores()[5], 40.0f);
    EXPECT_EQ(dias->dameNombresLeidos().size(), 3u);
}

TEST(AlfombraHorario, MallaYColores) {
    std::vector<float> valores(8760, 20.0f);
    for (int d = 0; d < 365; ++d)
        for (int h = 8; h < 18; ++h) valores[size_t(d * 24 + h)] = (d % 7 < 5) ? 100.0f : 60.0f;
    const AlfombraHorario a = AlfombraHorario::calcular(valores);
    EXPECT_EQ(a.maximo, 100.0f);
    EXPECT_EQ(a.minimo, 20.0f);
    EXPECT_FLOAT_EQ(a.escala, 16.0f);
    ASSERT_EQ(a.puntos.size(), 8760u);
    struct Caso { int dia, hora; float x, y, z; };
    for (const Caso& c : {Caso{0, 0, 0, 0, 0}, Caso{0, 9, 0, 9, 5}, Caso{5, 9, 0.5f, 9, 2.5f}, Caso{364, 23, 36.4f, 23, 0}}) {
        SCOPED_TRACE(c.dia);
        const auto& p = a.puntos[size_t(c.dia * 24 + c.hora)];
        EXPECT_FLOAT_EQ(p[0], c.x);
        EXPECT_FLOAT_EQ(p[1], c.y);
        EXPECT_FLOAT_EQ(p[2], c.z);
    }
    EXPECT_EQ(a.color(20), (std::array<double, 3>{1, 1, 1}));     // lowest: white
    EXPECT_EQ(a.color(100), (std::array<double, 3>{1, 0, 0}));    // highest: red
    EXPECT_EQ(a.indiceColor(60), 45);

    const AlfombraHorario plana = AlfombraHorario::calcular(std::vector<float>(8760, 100.0f));
    EXPECT_EQ(plana.maximo, 0.0f);
    EXPECT_EQ(plana.minimo, 0.0f);
    EXPECT_EQ(plana.puntos[100][2], 100.0f);
    EXPECT_EQ(AlfombraHorario::calcular(std::vector<float>(8760, 2000.0f)).minimo, 1000.0f);
    EXPECT_EQ(AlfombraHorario::calcular(std::vector<float>(8760, -5.0f)).maximo, 0.0f);
}

// The carpet's values come from the working copy: each day takes its slot's 24 values.
TEST_F(EntornoUso, ValoresDeLaAlfombra) {
    VistaHorarios v;
    v.nuevoHorario(0);
    v.ponNombreRanura(2, "Noche");
    v.elegirRanura(2);
    v.ponValorCelda(2, "10");
    v.asignar({{2, 1, 2, 7}}, 2);   // week 2
    const std::vector<float> a = v.valoresAlfombra();
    ASSERT_EQ(a.size(), 8760u);
    EXPECT_EQ(a[size_t(8 * 24 + 2)], 10.0f);
    EXPECT_EQ(a[size_t(8 * 24 + 3)], 100.0f);
    EXPECT_EQ(a[size_t(0 * 24 + 2)], 100.0f);
}
