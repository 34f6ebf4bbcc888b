// The project file, the engine inputs and the library file of the bundled example, byte
// for byte; write, read and write again; spaces left out of the engine inputs.
#include "EntornoApp.h"
#include "app/EscritorProyecto.h"
#include "app/Inspector.h"
#include "app/LectorProyecto.h"

#include "model/Espacio.h"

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
    // The message names the file and says why.
    EXPECT_EQ(guion.ultimoMensaje().texto,
              "No se puede abrir el fichero: " + imposible + " (no existe la carpeta o el fichero).\n");

    // A save that works clears the flag and carries the kept results to the new names.
    escribir(ruta("Resultados", "EjemploO.res"), "objeto\n");
    ASSERT_TRUE(escritor.guardarProyecto(ruta("Datos", "Casa.CTE")));
    EXPECT_EQ(dameCambios().dameCambio("Cambios"), 0);
    EXPECT_EQ(proyecto->dameNombres().dameNombreObjeto(), "CasaO");
    EXPECT_EQ(leer(ruta("Resultados", "CasaO.res")), "objeto\n");
    EXPECT_NE(leer(ruta("Datos", "Casa.CTE")).find("\"P01_E02\" = SPACE"), std::string::npos);
}
