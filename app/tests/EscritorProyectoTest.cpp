// The project file, the engine inputs and the library file of the bundled example, byte
// for byte; write, read and write again; spaces left out of the engine inputs.
#include "EdificioGenerado.h"
#include "EntornoApp.h"
#include "app/EscritorProyecto.h"
#include "app/Inspector.h"
#include "app/LectorProyecto.h"

#include "model/BuildingShade.h"
#include "model/Edificio.h"
#include "model/Poligono.h"
#include "model/bdPoligonos.h"
#include "model/Espacio.h"
#include "model/Planta.h"
#include "model/bdPoliLineas.h"
#include "model/PoliLinea.h"
#include "model/RequisitosMinimos.h"
#include "model/Sombra.h"
#include "model/bdBuildingShades.h"
#include "model/bdSombras.h"
#include "common/FabricaObjetos.h"
#include "common/FicheroLog.h"
#include "common/LeerBDL.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <sstream>

using namespace prueba;

namespace {

class EscritorProyectoTest : public EntornoApp {};

}  // namespace

TEST_F(EscritorProyectoTest, FicherosDelEjemplo) {
    abrirEjemplo();
    EscritorProyecto escritor(*proyecto, *carpetas);
    struct Caso {
        const char* referencia;
        std::function<bool()> escribir;
        std::string fichero;
    };
    const Caso casos[] = {
        {"ejemplo_proyecto.golden", [&] { return escritor.escribirProyecto(ruta("Datos", "Copia.CTE"), 0); },
         ruta("Datos", "Copia.CTE")},
        {"ejemplo_NewBDL.inp.golden",
         [&] { return escritor.escribirProyecto(carpetas->dameRutaDAT("NewBDL.inp"), 0); }, ruta("Datos", "NewBDL.inp")},
        {"ejemplo_NewBDL.inp2.golden",
         [&] { return escritor.escribirEntradaReferencia(carpetas->dameRutaDAT("NewBDL.inp2"), 0); },
         ruta("Datos", "NewBDL.inp2")},
        {"ejemplo_Demanda.inp.golden", [&] { return escritor.escribirEntradaCargas(-1); }, ruta("Datos", "Demanda.inp")},
        {"ejemplo_libreria.golden", [&] { return escritor.escribirLibreriaProyecto("Libreria.lib"); },
         ruta("Temporal", "Libreria.lib")},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.referencia);
        ASSERT_TRUE(c.escribir());
        compararConReferencia(leer(c.fichero), c.referencia);
    }
    // The engine input ends with the code of its data section, and the code checks.
    inspectorCTE codigo;
    codigo.calcularCodigo(ruta("Datos", "NewBDL.inp"));
    EXPECT_TRUE(codigo.comprobarCodigo());
}

// The reference input a writer makes from its engine input's bytes is the one formatted
// in full: in the example with an exterior shade and a polygonal and a rectangular
// building shade (the polygonal one is left out of the reference input), and in a
// generated building of fifty spaces. An engine input changed or removed since it was
// written is not copied: the reference input is formatted in full.
TEST_F(EscritorProyectoTest, EntradaReferenciaDesdeLaDelMotor) {
    const std::string inp = carpetas->dameRutaDAT("NewBDL.inp"), inp2 = carpetas->dameRutaDAT("NewBDL.inp2");
    struct Caso {
        const char* nombre;
        std::function<void()> preparar;
        std::vector<std::string> ambas, soloMotor;   // records in both inputs, in the engine input only
    };
    const Caso casos[] = {
        {"ejemplo con sombras",
         [&] {
             abrirEjemplo();
             auto sombra = dameFabricaObjetos().crear(Sombra::codigo, "OBST_X");
             sombra->ponReal("Y", 10);
             sombra->ponReal("Anchura", 5);
             sombra->ponReal("Altura", 3);
             dameBdSombras()->anadirHijo(std::move(sombra));
             auto poligonal = std::make_unique<BuildingShade>("SOMBRA_P");
             poligonal->ponerVertices({{0, 0, 0}, {1, 0, 0}, {1, 0, 1}, {0, 0, 1}});
             dameBdBuildingShades()->anadirHijo(std::move(poligonal));
             auto rectangular = std::make_unique<BuildingShade>("SOMBRA_R");
             LeerBDL todo = LeerBDL::desdeTexto(
                 "\"SOMBRA_R\" = BUILDING-SHADE\n X = 1\n Y = 2\n Z = 0\n HEIGHT = 3\n WIDTH = 4\n ..\n");
             LeerBDL registro(todo, "BUILDING-SHADE", "\"SOMBRA_R\"");
             rectangular->leer(&registro);
             dameBdBuildingShades()->anadirHijo(std::move(rectangular));
         },
         {"\"OBST_X\" = BUILDING-SHADE", "\"SOMBRA_R\" = BUILDING-SHADE"},
         {"\"SOMBRA_P\" = BUILDING-SHADE"}},
        {"edificio generado",
         [&] {
             const std::string fichero = ruta("Datos", "Generado.CTE");
             escribir(fichero, proyectoGenerado(leer(ZENDA_EJEMPLO), 10));
             LectorProyecto lector(*proyecto, *carpetas);
             ASSERT_TRUE(lector.leerProyecto(fichero)) << textosMensajes();
         },
         {"\"P10E4\" = SPACE"},
         {}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        c.preparar();
        ASSERT_TRUE(EscritorProyecto(*proyecto, *carpetas).escribirEntradaReferencia(inp2, 0));
        const std::string entera = leer(inp2);
        std::filesystem::remove(inp2);

        EscritorProyecto escritor(*proyecto, *carpetas);
        ASSERT_TRUE(escritor.escribirProyecto(inp, 0));
        ASSERT_TRUE(escritor.escribirEntradaReferencia(inp2, 0));
        EXPECT_TRUE(leer(inp2) == entera);
        for (const std::string& r : c.ambas) {
            EXPECT_NE(leer(inp).find(r), std::string::npos) << r;
            EXPECT_NE(entera.find(r), std::string::npos) << r;
        }
        for (const std::string& r : c.soloMotor) {
            EXPECT_NE(leer(inp).find(r), std::string::npos) << r;
            EXPECT_EQ(entera.find(r), std::string::npos) << r;
        }
        inspectorCTE codigo;
        codigo.calcularCodigo(inp2);
        EXPECT_TRUE(codigo.comprobarCodigo());

        // Changed to the same length, cut short, removed.
        const std::string motor = leer(inp);
        std::string mismoTamano = motor;
        std::replace(mismoTamano.begin() + long(motor.size() / 2), mismoTamano.end(), ' ', '_');
        for (const std::string& cambiada : {mismoTamano, motor.substr(0, motor.size() / 2), std::string()}) {
            ASSERT_TRUE(escritor.escribirProyecto(inp, 0));
            if (cambiada.empty()) std::filesystem::remove(inp);
            else escribir(inp, cambiada);
            std::filesystem::remove(inp2);
            ASSERT_TRUE(escritor.escribirEntradaReferencia(inp2, 0));
            EXPECT_TRUE(leer(inp2) == entera) << cambiada.size();
        }
    }
}

// A reference input made from the engine input's bytes that cannot be saved is reported
// and answers false; what stood under its name stays.
TEST_F(EscritorProyectoTest, EntradaReferenciaQueNoSePuedeGuardar) {
    abrirEjemplo();
    const std::string inp2 = carpetas->dameRutaDAT("NewBDL.inp2");
    EscritorProyecto escritor(*proyecto, *carpetas);
    ASSERT_TRUE(escritor.escribirProyecto(carpetas->dameRutaDAT("NewBDL.inp"), 0));
    std::filesystem::remove(inp2);
    std::filesystem::create_directories(inp2 + "/dentro");
    guion.vaciar();
    EXPECT_FALSE(escritor.escribirEntradaReferencia(inp2, 0));
    ASSERT_EQ(guion.numeroMensajes(), 1u);
    EXPECT_NE(guion.ultimoMensaje().texto.find(inp2), std::string::npos) << guion.ultimoMensaje().texto;
    EXPECT_TRUE(std::filesystem::is_directory(inp2 + "/dentro"));
    for (const auto& e : std::filesystem::directory_iterator(carpetas->dameRutaDAT("")))
        EXPECT_EQ(e.path().filename().string().find("NewBDL.inp2."), std::string::npos) << e.path();
}

// Writing the engine input checks each wall's construction: one missing or not in the
// library is named in the validation log, which then is not correct; one that is passes.
TEST_F(EscritorProyectoTest, MuroSinConstruccionEnElRegistro) {
    struct Caso { const char* construccion; bool correcto; };
    const Caso casos[] = {{"Ninguno", false}, {"", false}, {"No existe", false}, {nullptr, true}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.construccion ? c.construccion : "la suya");
        abrirEjemplo();
        ObjetoBase* muro = Edificio::dameInstancia("Edificio")->buscarPorNombre("P01_E02_PE001");
        ASSERT_NE(muro, nullptr);
        if (c.construccion) muro->ponTexto("Construcci\xF3n", c.construccion);
        EscritorProyecto escritor(*proyecto, *carpetas);
        ASSERT_TRUE(escritor.escribirProyecto(carpetas->dameRutaDAT("NewBDL.inp"), 0));
        EXPECT_EQ(dameFicheroLog()->esCorrecto(), c.correcto);
        bool nombrado = false;
        for (const std::string& m : dameFicheroLog()->dameMensajes())
            nombrado |= m.find("P01_E02_PE001 Seleccione una composici\xF3n de cerramiento") != std::string::npos;
        EXPECT_EQ(nombrado, !c.correcto);
    }
}

// The peak-load input of the demand edition ends its fixed schedule on 17 June.
TEST_F(EscritorProyectoTest, PuntaDeLaEdicionDeDemanda) {
    abrirEjemplo();
    dameVersion().ponCodigoVersion(1);
    EscritorProyecto escritor(*proyecto, *carpetas);
    ASSERT_TRUE(escritor.escribirEntradaCargas(4032));
    const std::string punta = leer(ruta("Datos", "Punta.inp"));
    compararConReferencia(punta, "ejemplo_Punta.inp.golden");
    EXPECT_NE(punta.find("\"SSHA\" = SCHEDULE-PD\n  TYPE  = FRACTION\n  MONTH = ( 3, 6)\n  DAY   = ( 25, 17)\n"
                         "  WEEK-SCHEDULES = ( \"SSHSI\", \"SSHSV\")\n  ..\n"),
              std::string::npos);
    EXPECT_NE(punta.find("PROGRAM = PUNTA\n"), std::string::npos);
    EXPECT_EQ(punta.find("$CODE"), std::string::npos);
}

// What is written, read back and written again is the same file, byte for byte.
TEST_F(EscritorProyectoTest, EscribirLeerEscribir) {
    abrirEjemplo();
    const std::string primero = ruta("Datos", "Primero.CTE"), segundo = ruta("Datos", "Segundo.CTE");
    {
        EscritorProyecto escritor(*proyecto, *carpetas);
        ASSERT_TRUE(escritor.escribirProyecto(primero, 0));
    }
    LectorProyecto lector(*proyecto, *carpetas);
    ASSERT_TRUE(lector.leerProyecto(primero)) << textosMensajes();
    EscritorProyecto escritor(*proyecto, *carpetas);
    ASSERT_TRUE(escritor.escribirProyecto(segundo, 0));
    EXPECT_EQ(leer(primero), leer(segundo));
}

// A project saved, opened and saved again with nothing changed is the same file, byte for
// byte, whatever order the editing left a space's walls in: each bundled project as it is
// and after a split of one of its rooms (the split's partitions come after its roof and its
// ground slab), saved as the main window saves.
TEST_F(EscritorProyectoTest, AbrirYGuardarSinCambios) {
    const std::filesystem::path raiz = std::filesystem::path(ZENDA_EJEMPLO).parent_path().parent_path();
    struct Caso {
        const char* fichero;
        const char* dividido;   // the room split before the first save, null for none
        std::vector<std::pair<float, float>> linea;
    };
    const Caso casos[] = {
        {"examples/Ejemplo.CTE", nullptr, {}},
        {"examples/Ejemplo.CTE", "P01_E01", {{4.5f, 0}, {4.5f, 5}}},
        {"examples/Calificacion/Vivienda.CTE", nullptr, {}},
        {"app/tests/data/BloqueValencia.CTE", nullptr, {}},
        {"app/tests/data/CasaBurgos.CTE", nullptr, {}},
        {"app/tests/data/CasaZaragoza.CTE", nullptr, {}},
        {"app/tests/data/intercalado.CTE", nullptr, {}},
        {"zendamain/qt/tests/data/CasaBurgos.CTE", nullptr, {}},
        {"tools/tests/oficina/Oficina.CTE", nullptr, {}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.fichero) + (c.dividido ? " dividido" : ""));
        const auto caso = nuevoCaso();
        std::string nombre = c.fichero;
        std::replace(nombre.begin(), nombre.end(), '/', '_');
        const std::string copia = ruta("Datos", nombre);
        escribir(copia, leer((raiz / c.fichero).string()));
        const auto abrir = [&] {
            LectorProyecto lector(*proyecto, *carpetas);
            EXPECT_TRUE(lector.leerProyecto(copia)) << textosMensajes();
        };
        // As the main window saves.
        const auto guardar = [&] {
            marcarComprobacionRequisitos(Edificio::dameInstanciaExistente());
            EscritorProyecto escritor(*proyecto, *carpetas);
            EXPECT_TRUE(escritor.guardarProyecto(copia)) << textosMensajes();
            return leer(copia);
        };
        abrir();
        if (c.dividido) {
            auto* e = dynamic_cast<Espacio*>(Edificio::dameInstancia("Edificio")->buscarEspacio(c.dividido));
            ASSERT_NE(e, nullptr);
            const std::string n = dameBdPoliLineas()->crearHijoNombreUnico("PoliLinea", 37);
            auto* l = dynamic_cast<PoliLinea*>(dameBdPoliLineas()->buscarPorNombre(n));
            l->plantaPropietaria = e->damePadre()->dameNombre();
            for (std::size_t i = 0; i < c.linea.size(); ++i)
                l->anadirPunto(c.linea[i].first, c.linea[i].second, 0, 1);
            ASSERT_NE(e->dividir(*l), nullptr) << textosMensajes();
        }
        const std::string antes = guardar();
        abrir();
        const std::string guardado = guardar();
        if (guardado == antes) continue;
        std::size_t i = 0;
        while (i < guardado.size() && i < antes.size() && guardado[i] == antes[i]) ++i;
        const std::size_t desde = antes.rfind('\n', i > 300 ? i - 300 : 0);
        const std::size_t d = desde == std::string::npos ? 0 : desde;
        ADD_FAILURE() << "difiere en el byte " << i << "\nantes:\n" << antes.substr(d, 800) << "\nguardado:\n"
                      << guardado.substr(d, 800);
    }
}

// The two spaces' outlines moved to points of many decimals, as the editor's drags and cuts
// leave them: written, read and written again to the same bytes, the slabs' derived AREA
// included, and that AREA still each outline's (shoelace) area.
TEST_F(EscritorProyectoTest, ContornoConMuchosDecimalesIdaYVuelta) {
    using Contorno = std::vector<std::pair<double, double>>;
    struct Caso {
        const char* nombre;
        Contorno e01, e02;
    };
    const Caso casos[] = {
        {"casi rectangulos",
         {{0.1234567891, 0.0987654321}, {6.0370370371, 0.0123456789}, {5.9876543219, 5.0314159265}, {0.0271828183, 4.9161803399}},
         {{0.0123456789, 0.0314159265}, {4.1414213562, 0.0173205081}, {3.9722222222, 5.0666666667}, {0.0333333333, 4.9888888889}}},
        {"trapecios",
         {{0.3333333333, 0.1428571429}, {6.7777777777, 0.0909090909}, {6.2857142857, 4.6153846154}, {0.7142857143, 5.1176470588}},
         {{-0.0588235294, 0.2631578947}, {3.0434782609, 0.0384615385}, {4.1724137931, 4.8387096774}, {0.0303030303, 5.0285714286}}},
        {"lejos del origen",
         {{123.4567891, 98.7654321}, {129.8765432, 98.1234567}, {129.1111111, 103.7777777}, {123.9999999, 103.3333333}},
         {{0.1111111111, 0.2222222222}, {4.4444444444, 0.5555555556}, {4.7777777778, 5.8888888889}, {0.9999999999, 5.1212121212}}},
    };
    auto shoelace = [](const Contorno& c) {
        double a = 0;
        for (std::size_t i = 0; i < c.size(); ++i) {
            const auto& [x1, y1] = c[i];
            const auto& [x2, y2] = c[(i + 1) % c.size()];
            a += x1 * y2 - x2 * y1;
        }
        return std::fabs(a) / 2;
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        abrirEjemplo();
        for (const auto& [espacio, contorno] : {std::pair{"P01_E01", &c.e01}, {"P01_E02", &c.e02}}) {
            Poligono* p = dameBdPoligonos()->buscarPoligono(espacio);
            ASSERT_NE(p, nullptr);
            ASSERT_EQ(p->dameNumeroVertices(), 4);
            for (int i = 0; i < 4; ++i) {
                p->ponVertice("X", i, static_cast<float>((*contorno)[std::size_t(i)].first));
                p->ponVertice("Y", i, static_cast<float>((*contorno)[std::size_t(i)].second));
            }
            auto* e = dynamic_cast<Espacio*>(Edificio::dameInstancia("Edificio")->buscarEspacio(espacio));
            ASSERT_NE(e, nullptr);
            // Each slab its own group: its AREA is its own outline's.
            if (std::string(espacio) == "P01_E02") e->buscarPorNombre("P01_E02_Solera")->ponTexto("Construcci\xF3n", "Muro de ladrillo");
            e->recalcularGeometria();
        }
        const std::string primero = ruta("Datos", "Primero.CTE"), segundo = ruta("Datos", "Segundo.CTE");
        {
            EscritorProyecto escritor(*proyecto, *carpetas);
            ASSERT_TRUE(escritor.escribirProyecto(primero, 0));
        }
        const std::string texto = leer(primero);
        for (const auto& [losa, contorno] : {std::pair{"P01_E01_Solera", &c.e01}, {"P01_E02_Solera", &c.e02}}) {
            SCOPED_TRACE(losa);
            const std::size_t registro = texto.find("\"" + std::string(losa) + "\" = UNDERGROUND-WALL");
            ASSERT_NE(registro, std::string::npos);
            const std::size_t area = texto.find("AREA", registro);
            ASSERT_NE(area, std::string::npos);
            // Within what seven digits of each coordinate allow.
            double perimetro = 0, lejos = 1;
            for (std::size_t i = 0; i < contorno->size(); ++i) {
                const auto& [x1, y1] = (*contorno)[i];
                const auto& [x2, y2] = (*contorno)[(i + 1) % contorno->size()];
                perimetro += std::hypot(x2 - x1, y2 - y1);
                lejos = std::max({lejos, std::fabs(x1), std::fabs(y1)});
            }
            EXPECT_NEAR(std::strtod(texto.c_str() + texto.find('=', area) + 1, nullptr), shoelace(*contorno),
                        1e-6 * perimetro * lejos);
        }
        LectorProyecto lector(*proyecto, *carpetas);
        ASSERT_TRUE(lector.leerProyecto(primero)) << textosMensajes();
        EscritorProyecto escritor(*proyecto, *carpetas);
        ASSERT_TRUE(escritor.escribirProyecto(segundo, 0));
        // The first line that differs, not the whole files.
        std::istringstream ida(texto), vuelta(leer(segundo));
        std::string a, b;
        int n = 1;
        for (; std::getline(ida, a); ++n)
            if (!std::getline(vuelta, b) || a != b) break;
        EXPECT_TRUE(texto == leer(segundo)) << "linea " << n << ":\n" << a << "\n" << b;
    }
}

// A project "Señorío" with a space "Dormitorio Núñez" is read, saved, read and saved
// again to the same bytes, the accented names kept.
TEST_F(EscritorProyectoTest, NombresConAcentosIdaYVuelta) {
    std::string texto = leer(ZENDA_EJEMPLO);
    for (std::size_t p = 0; (p = texto.find("\"P01_E02\"", p)) != std::string::npos;)
        texto.replace(p, 9, "\"Dormitorio N\xFA\xF1" "ez\"");
    const std::string origen = ruta("Datos", "Se\xC3\xB1or\xC3\xADo.CTE");
    escribir(origen, texto);
    LectorProyecto lector(*proyecto, *carpetas);
    ASSERT_TRUE(lector.leerProyecto(origen)) << textosMensajes();
    EXPECT_EQ(proyecto->dameNombres().dameNombreProyecto(), "Se\xC3\xB1or\xC3\xADo");
    const std::string primero = ruta("Datos", "Se\xC3\xB1or\xC3\xADo1.CTE"), segundo = ruta("Datos", "Se\xC3\xB1or\xC3\xADo2.CTE");
    {
        EscritorProyecto escritor(*proyecto, *carpetas);
        ASSERT_TRUE(escritor.guardarProyecto(primero)) << textosMensajes();
    }
    ASSERT_TRUE(lector.leerProyecto(primero)) << textosMensajes();
    EscritorProyecto escritor(*proyecto, *carpetas);
    ASSERT_TRUE(escritor.guardarProyecto(segundo)) << textosMensajes();
    EXPECT_EQ(leer(primero), leer(segundo));
    EXPECT_NE(leer(segundo).find("\"Dormitorio N\xFA\xF1" "ez\" = SPACE"), std::string::npos);
    EXPECT_EQ(leer(origen), texto);
}

// A multiplied space stays in the project file and is left out of every engine input,
// with its walls and windows.
TEST_F(EscritorProyectoTest, EspacioMultiplicadoFueraDelMotor) {
    abrirEjemplo();
    ObjetoBase* espacio = Edificio::dameInstancia("Edificio")->buscarPorNombre("P01_E02");
    ASSERT_NE(espacio, nullptr);
    espacio->ponEntero("Multiplicado", 1);
    EscritorProyecto escritor(*proyecto, *carpetas);
    ASSERT_TRUE(escritor.escribirProyecto(ruta("Datos", "Copia.CTE"), 0));
    ASSERT_TRUE(escritor.escribirProyecto(carpetas->dameRutaDAT("NewBDL.inp"), 0));
    ASSERT_TRUE(escritor.escribirEntradaReferencia(carpetas->dameRutaDAT("NewBDL.inp2"), 0));
    ASSERT_TRUE(escritor.escribirEntradaCargas(-1));
    EXPECT_NE(leer(ruta("Datos", "Copia.CTE")).find("\"P01_E02_PE002_V\" = WINDOW"), std::string::npos);
    for (const char* f : {"NewBDL.inp", "NewBDL.inp2", "Demanda.inp"}) {
        SCOPED_TRACE(f);
        const std::string texto = leer(ruta("Datos", f));
        EXPECT_NE(texto.find("\"P01_E01\" = SPACE"), std::string::npos);
        for (const char* fuera : {"\"P01_E02\" = SPACE", "\"P01_E02_PE001\"", "\"P01_E02_PE002_V\"", "\"P01_E02_Techo\""})
            EXPECT_EQ(texto.find(fuera), std::string::npos) << fuera;
    }
}

// A file that cannot be written is reported; saving keeps the change flag and the names.
TEST_F(EscritorProyectoTest, GuardarQueFalla) {
    abrirEjemplo();
    dameCambios().ponBooleano("Cambios", 1);
    EscritorProyecto escritor(*proyecto, *carpetas);
    const std::string imposible = ruta("NoExiste", "Casa.CTE");
    EXPECT_FALSE(escritor.guardarProyecto(imposible));
    EXPECT_EQ(dameCambios().dameCambio("Cambios"), 1);
    EXPECT_EQ(proyecto->dameNombres().dameNombreProyecto(), "Ejemplo");
    ASSERT_GE(guion.numeroMensajes(), 1u);
    // The message says the file could not be saved, names it and says why.
    EXPECT_EQ(guion.ultimoMensaje().texto,
              "No se puede guardar el fichero " + imposible + " (no existe la carpeta o el fichero).\n");
    EXPECT_EQ(guion.ultimoMensaje().titulo, "Error");

    // A save that works clears the flag and carries the kept results to the new names.
    escribir(ruta("Resultados", "EjemploO.res"), "objeto\n");
    ASSERT_TRUE(escritor.guardarProyecto(ruta("Datos", "Casa.CTE")));
    EXPECT_EQ(dameCambios().dameCambio("Cambios"), 0);
    EXPECT_EQ(proyecto->dameNombres().dameNombreObjeto(), "CasaO");
    EXPECT_EQ(leer(ruta("Resultados", "CasaO.res")), "objeto\n");
    EXPECT_NE(leer(ruta("Datos", "Casa.CTE")).find("\"P01_E02\" = SPACE"), std::string::npos);
}

namespace {

// The polygon cut to its first `n` vertices, as the editors' deletions leave it.
void recortar(const std::string& nombre, int n) {
    Poligono* p = dameBdPoligonos()->buscarPoligono(nombre);
    ASSERT_NE(p, nullptr) << nombre;
    std::vector<std::pair<float, float>> v;
    for (int i = 0; i < n; ++i) v.emplace_back(p->dameX(i), p->dameY(i));
    p->ponEntero("nVertices", n);
    for (int i = 0; i < n; ++i) {
        p->ponVertice("X", i, v[i].first);
        p->ponVertice("Y", i, v[i].second);
    }
}

}  // namespace

// A floor or a space whose outline has fewer than three vertices is saved as the user left
// it, with all it holds, and reads back the same; the calculation's input names it as
// ill-defined. (These were dropped, with their spaces, walls and windows, with no word.)
TEST_F(EscritorProyectoTest, ContornosDeMenosDeTresVerticesSeGuardan) {
    struct Caso {
        const char* nombre;
        std::function<void()> cambiar;
        std::vector<std::string> registros;   // kept in the project file
        std::vector<std::string> nombrados;   // in the validation log
    };
    const Caso casos[] = {
        {"planta cortada a dos vertices",
         [] {
             auto* p01 = dynamic_cast<Planta*>(Edificio::dameInstancia("Edificio")->buscarPorNombre("P01"));
             recortar(p01->damePoligono(), 2);
             p01->recalcularGeometria();
         },
         {"\"P01\" = FLOOR", "\"P01_E01\" = SPACE", "\"P01_E02\" = SPACE", "\"P01_E02_PE002_V\" = WINDOW"},
         {"P01: el contorno tiene menos de tres v\xE9rtices."}},
        {"espacio cortado a dos vertices",
         [] {
             recortar(Edificio::dameInstancia("Edificio")->buscarEspacio("P01_E02")->damePoligono(), 2);
             dynamic_cast<Planta*>(Edificio::dameInstancia("Edificio")->buscarPorNombre("P01"))->recalcularGeometria();
         },
         {"\"P01_E02\" = SPACE", "\"P01_E02_PE002_V\" = WINDOW", "\"P01_E02_Techo\"", "NEXT-TO       = \"P01_E02\""},
         {"P01_E02: el contorno tiene menos de tres v\xE9rtices."}},
        {"planta nueva sin contorno con un espacio",
         [] {
             Edificio* edificio = Edificio::dameInstancia("Edificio");
             const std::string nombre = edificio->crearHijoNombreUnico("Planta_1", 1);
             ObjetoBase* planta = edificio->buscarPorNombre(nombre);
             ASSERT_EQ(nombre, "Planta_101");
             bdPoligonos* lista = dameBdPoligonos();
             planta->ponTexto("Poligono", lista->crearHijoNombreUnico("Planta_101_Poligono", 9));
             planta->ponTexto("Z", "2.7");
             auto* contenedor = dynamic_cast<Contenedor*>(planta);
             const std::string e = contenedor->crearHijoNombreUnico("Planta_101_E", 2);
             ObjetoBase* espacio = contenedor->buscarPorNombre(e);
             const std::string pol = lista->crearHijoNombreUnico(e + "_Poligono", 9);
             espacio->ponTexto("Poligono", pol);
             Poligono* p = lista->buscarPoligono(pol);
             p->ponEntero("nVertices", 4);
             const float v[][2] = {{0.1f, 0}, {8.1f, 0}, {8.1f, 5}, {0.1f, 5}};
             for (int i = 0; i < 4; ++i) {
                 p->ponVertice("X", i, v[i][0]);
                 p->ponVertice("Y", i, v[i][1]);
             }
         },
         {"\"Planta_101\" = FLOOR", "\"Planta_101_E01\" = SPACE", "\"P01\" = FLOOR"},
         {"Planta_101: el contorno tiene menos de tres v\xE9rtices."}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        abrirEjemplo();
        c.cambiar();
        if (HasFatalFailure()) return;
        const std::string primero = ruta("Datos", "Primero.CTE"), segundo = ruta("Datos", "Segundo.CTE");
        {
            EscritorProyecto escritor(*proyecto, *carpetas);
            ASSERT_TRUE(escritor.escribirProyecto(primero, 0));
        }
        const std::string texto = leer(primero);
        for (const std::string& r : c.registros) EXPECT_NE(texto.find(r), std::string::npos) << r;
        guion.vaciar();
        {
            LectorProyecto lector(*proyecto, *carpetas);
            ASSERT_TRUE(lector.leerProyecto(primero)) << textosMensajes();
            EscritorProyecto escritor(*proyecto, *carpetas);
            ASSERT_TRUE(escritor.escribirProyecto(segundo, 0));
        }
        EXPECT_EQ(leer(segundo), texto);
        // As "Calcular" writes its input: refused, each one named.
        EscritorProyecto escritor(*proyecto, *carpetas);
        ASSERT_TRUE(escritor.escribirProyecto(carpetas->dameRutaDAT("NewBDL.inp"), 0));
        EXPECT_FALSE(dameFicheroLog()->esCorrecto());
        std::string log;
        for (const std::string& m : dameFicheroLog()->dameMensajes()) log += m;
        for (const std::string& n : c.nombrados) EXPECT_NE(log.find(n), std::string::npos) << n << "\n" << log;
    }
}

// The stop after failed minimum requirements an engine input carries: the stored setting in
// the regulation check; "NO" in the demand and rating editions, whatever is stored, so that
// those editions calculate the same whether or not a dialog rewrote the setting. The project
// file keeps what is stored in every edition.
TEST_F(EscritorProyectoTest, ParadaTrasRequisitosSegunLaEdicion) {
    abrirEjemplo();
    const auto parada = [](const std::string& texto) {
        const std::string clave = "STOP-AFTER-MINIMUM-REQUIREMENTS = \"";
        const std::size_t p = texto.find(clave);
        if (p == std::string::npos) return std::string("?");
        const std::size_t inicio = p + clave.size();
        return texto.substr(inicio, texto.find('"', inicio) - inicio);
    };
    struct Caso {
        int edicion;
        const char* guardado;
        const char* motor;
    };
    const Caso casos[] = {{0, "YES", "YES"}, {0, "NO", "NO"}, {1, "YES", "NO"}, {4, "YES", "NO"}, {4, "NO", "NO"}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::to_string(c.edicion) + " " + c.guardado);
        Edificio::dameInstanciaExistente()->ponTexto("Parar c\xE1lculos", c.guardado);
        dameVersion().ponCodigoVersion(static_cast<unsigned char>(c.edicion));
        EscritorProyecto escritor(*proyecto, *carpetas);
        const auto edicion = static_cast<unsigned char>(c.edicion);
        ASSERT_TRUE(escritor.escribirProyecto(ruta("Datos", "Copia.CTE"), edicion));
        ASSERT_TRUE(escritor.escribirProyecto(carpetas->dameRutaDAT("NewBDL.inp"), edicion));
        ASSERT_TRUE(escritor.escribirEntradaReferencia(carpetas->dameRutaDAT("NewBDL.inp2"), edicion));
        EXPECT_EQ(parada(leer(ruta("Datos", "Copia.CTE"))), c.guardado);
        EXPECT_EQ(parada(leer(ruta("Datos", "NewBDL.inp"))), c.motor);
        EXPECT_EQ(parada(leer(ruta("Datos", "NewBDL.inp2"))), c.motor);
        if (c.edicion == 1) {
            ASSERT_TRUE(escritor.escribirEntradaCargas(-1));
            EXPECT_EQ(parada(leer(ruta("Datos", "Demanda.inp"))), c.motor);
        }
        dameVersion().ponCodigoVersion(0);
    }
}
