// "Cambiar a..." in the building tree of the 3D editor on what holds or needs glazing: a wall
// with windows is not made a party wall, which opens to no outside (refused naming the
// windows, the project saved as it was); a wall made a Trombe wall takes the project's glazing
// and calculates, and one with no glazing (as older projects hold) is named in the list of
// ill-defined elements before the engine runs.
#include "zendamain/qt/tests3d/VentanaConEditor.h"

#include "common/prueba/ArbolEjecucion.h"
#include "common/prueba/Ficheros.h"
#include "editor3d/TforVentanaArbol.h"
#include "model/Muro.h"
#include "model/Ventana.h"

#include <QMenu>
#include <QSignalSpy>

#include <functional>
#include <string>
#include <vector>

namespace {

using namespace prueba;

class CambiarAConHuecos : public VentanaConEditor {
protected:
    void crearArbol() override { prueba::prepararArbolEjecucion(base, ZENDA_STAGE, {"HOLVA", "PanoxW"}); }

    template <class T>
    T* buscarEnEdificio(const std::string& nombre) {
        return dynamic_cast<T*>(Edificio::dameInstanciaExistente()->buscarPorNombre(nombre));
    }
    std::string guardarComo(const std::string& nombre) {
        const std::string ruta = base + "/Datos/" + nombre;
        ventana->ponElegirFichero([ruta](bool) { return ruta; });
        EXPECT_TRUE(ventana->guardarComo()) << textosMensajes();
        return ruta;
    }
    // "Calcular" run to its end: whether it calculated.
    bool calcularHastaElFinal() {
        ventana->ponVerificarMeteo([](const std::string&, const std::string&, int) { return true; });
        QSignalSpy fin(ventana.get(), &TforVentanaPrincipal::calculoTerminado);
        if (!ventana->calcular()) return false;
        EXPECT_TRUE(fin.wait(300000)) << textosMensajes();
        return !fin.isEmpty() && fin.at(0).at(0).toBool();
    }
    std::string listaMalDefinidos() {
        for (const PuertoUIGuion::Mensaje& m : guion.dameMensajes())
            if (m.texto.find("mal definidos") != std::string::npos) return m.texto;
        return {};
    }
};

// A wall holding windows made a party wall, with one window and with two: refused, the
// message naming the wall and every window; the wall, its windows and the saved project as
// they were.
TEST_F(CambiarAConHuecos, MedianeraConVentanasSeRechaza) {
    struct Caso {
        const char* nombre;
        const char* muro;
        bool otraVentana;   // a second window put on the wall first
        std::string mensaje;
    };
    const Caso casos[] = {
        {"una ventana", "P01_E01_PE001", false,
         "El cerramiento P01_E01_PE001 tiene la ventana P01_E01_PE001_V: no puede ser una medianera, que no da al "
         "exterior. Elimine antes la ventana."},
        {"dos ventanas", "P01_E02_PE002", true,
         "El cerramiento P01_E02_PE002 tiene las ventanas P01_E02_PE002_V y P01_E02_PE002_V2: no puede ser una "
         "medianera, que no da al exterior. Elimine antes las ventanas."},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        reabrirEjemplo();
        if (HasFatalFailure()) return;
        Muro* muro = buscarEnEdificio<Muro>(c.muro);
        ASSERT_NE(muro, nullptr);
        if (c.otraVentana) {
            auto* primera = dynamic_cast<Ventana*>(muro->dameHijo(0));
            ASSERT_NE(primera, nullptr);
            auto* otra = dynamic_cast<Ventana*>(muro->buscarPorNombre(muro->crearHijo(primera->dameNombre() + "2", 4, 0)));
            ASSERT_NE(otra, nullptr);
            otra->copiar(primera);
            otra->ponTexto("X", "0.2");
            otra->calcularCoordenadas();
        }
        const int ventanas = muro->dameNumeroHijos();
        // The file ends with a code of the moment it was written.
        const auto sinCodigo = [](std::string t) { return t.substr(0, t.rfind("$CODE")); };
        const std::string antes = sinCodigo(leer(guardarComo("AntesDeMedianera.CTE")));
        guion.vaciar();
        cambiarEnElArbol(c.muro, "Medianera");
        if (HasFatalFailure()) return;
        ASSERT_GT(guion.numeroMensajes(), 0u);
        EXPECT_EQ(guion.ultimoMensaje().texto, c.mensaje);
        ASSERT_EQ(buscarEnEdificio<Muro>(c.muro), muro) << "el muro ya no esta";
        EXPECT_EQ(muro->dameNumeroHijos(), ventanas);
        EXPECT_EQ(sinCodigo(leer(guardarComo("TrasMedianera.CTE"))), antes) << "el proyecto cambia";
    }
    oblicua({-1, 11, -1, 6, 0, 3});
    editor->dameVista().dameVistaVTK()->grab().save(QString(ZENDA_TEST_TMP) + "/cambiar_a_medianera_rechazada.png");
}

// A wall of the example made a Trombe wall from the tree takes the project's glazing and
// "Calcular" calculates; the same wall with no glazing (a project written so before) is named
// in the list of ill-defined elements and the engine never runs on it.
TEST_F(CambiarAConHuecos, MuroTrombeConSuAcristalamiento) {
    struct Caso {
        const char* nombre;
        bool sinVidrio;   // the project saved with "Ninguno" as its glazing and opened again
    };
    for (const Caso c : {Caso{"vidrio del proyecto", false}, Caso{"sin vidrio", true}}) {
        SCOPED_TRACE(c.nombre);
        reabrirEjemplo();
        if (HasFatalFailure()) return;
        cambiarEnElArbol("P01_E01_PE003", "Muro trombe");
        if (HasFatalFailure()) return;
        ASSERT_EQ(buscarEnEdificio<Muro>("P01_E01_PE003"), nullptr) << textosMensajes();
        ObjetoBase* trombe = buscarEnEdificio<ObjetoBase>("P01_E01_MT001");
        ASSERT_NE(trombe, nullptr) << textosMensajes();
        ASSERT_EQ(trombe->dameTipo(), 41);
        std::string vidrio;
        trombe->dameTexto("Acristalamiento", vidrio);
        EXPECT_EQ(vidrio, "Doble 4-12-4");
        if (c.sinVidrio) {
            const std::string fichero = guardarComo("TrombeSinVidrio.CTE");
            std::string texto = leer(fichero);
            const std::string linea = "GLASS-TYPE    = \"" + vidrio + "\"";
            const std::size_t en = texto.find(linea);
            ASSERT_NE(en, std::string::npos);
            texto.replace(en, linea.size(), "GLASS-TYPE    = \"Ninguno\"");
            escribirBytes(fichero, texto);
            guion.vaciar();
            guion.encolarRespuestaConCancelar(PuertoUI::Respuesta::no);
            ASSERT_TRUE(ventana->abrirProyecto(fichero)) << textosMensajes();
        }
        guion.vaciar();
        const bool calculado = calcularHastaElFinal();
        const std::string lista = listaMalDefinidos();
        EXPECT_EQ(textosMensajes().find("No se encuentra"), std::string::npos) << textosMensajes();
        if (!c.sinVidrio) {
            EXPECT_TRUE(calculado) << textosMensajes();
            EXPECT_EQ(lista, "") << lista;
        } else {
            EXPECT_FALSE(calculado);
            EXPECT_NE(lista.find("MURO TROMBE: P01_E01_MT001: no tiene definido el acristalamiento."), std::string::npos)
                << textosMensajes();
        }
    }
}

}  // namespace
