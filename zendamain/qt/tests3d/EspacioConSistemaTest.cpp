// A space that a system of the systems file beside the project serves, deleted from the 3D
// editor (and its building tree) and from the plan editor: the question names the system,
// and once the project is saved the systems file names the space no more, the system left
// serving none and the rest of the file as it was.
#include "zendamain/qt/tests3d/VentanaConEditor.h"

#include "editor3d/Vedificio.h"
#include "editor3d/poligono.h"
#include "model/Espacio.h"
#include "platform/FicheroTexto.h"

#include <functional>

namespace {

using namespace prueba;

class EspacioConSistema : public VentanaConEditor {};

}  // namespace

TEST_F(EspacioConSistema, BorrarloLoQuitaDelFicheroDeSistemas) {
    std::string sistemas = leerFicheroBytes(std::string(ZENDA_EJEMPLO_CALIFICACION) + "/Vivienda.xml");
    const std::string edificio = "<Edificio nombre=\"Vivienda\">", zona = "<zona>P01_E01</zona>";
    ASSERT_NE(sistemas.find(edificio), std::string::npos);
    sistemas.replace(sistemas.find(edificio), edificio.size(), "<Edificio nombre=\"Ejemplo\">");
    ASSERT_NE(sistemas.find(zona), std::string::npos);
    std::string sinEspacio = sistemas;
    sinEspacio.replace(sinEspacio.find(zona), zona.size(), "<zona />");
    const std::string fichero = base + "/Datos/Ejemplo.xml";
    const std::string aviso =
        "?\nEl sistema 'Salon' da servicio a P01_E01: al guardar, el fichero de sistemas dejar\xE1 de nombrarlo.";

    struct Caso {
        const char* nombre;
        std::function<void()> borrar;
        std::string pregunta;
    };
    const Caso casos[] = {
        {"editor 3D y su \xE1rbol",
         [this] {
             abrir3D();
             poligono* espacio = nullptr;
             for (const auto& p : editor->dameEscena().dameNodos())
                 if (dynamic_cast<Espacio*>(p->propietario) && p->nombreElemento == "P01_E01") espacio = p.get();
             ASSERT_NE(espacio, nullptr);
             guion.encolarRespuesta(true);
             EXPECT_TRUE(editor->EliminarElemento(*espacio));
         },
         "\xBF" "Est\xE1 seguro de que desea eliminar el elemento P01_E01" + aviso},
        {"editor de plantas",
         [this] {
             TforVentanaPoligono* plano = abrirPlano();
             ASSERT_NE(plano, nullptr);
             // The plan editor's space list: the list that holds the space.
             QComboBox* espacios = nullptr;
             for (QComboBox* c : plano->findChildren<QComboBox*>())
                 if (!espacios && c->findText("P01_E01") >= 0) espacios = c;
             ASSERT_NE(espacios, nullptr);
             espacios->setCurrentIndex(espacios->findText("P01_E01"));
             guion.encolarRespuesta(true);
             QTest::keyClick(espacios, Qt::Key_Delete);
         },
         "\xBF" "Est\xE1 seguro de que desea eliminar el espacio P01_E01" + aviso},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        guardarFicheroSeguro(fichero, sistemas);
        fs::copy_file(ZENDA_EJEMPLO, copia, fs::copy_options::overwrite_existing);
        guion.vaciar();
        guion.encolarRespuestaConCancelar(PuertoUI::Respuesta::no);
        ASSERT_TRUE(ventana->abrirProyecto(copia)) << textosMensajes();
        guion.vaciar();
        c.borrar();
        if (HasFatalFailure()) return;
        ASSERT_GE(guion.numeroMensajes(), 1u);
        EXPECT_EQ(guion.dameMensajes()[0].texto, c.pregunta);
        EXPECT_EQ(Edificio::dameInstanciaExistente()->buscarEspacio("P01_E01"), nullptr);
        // Deleted, not yet saved: the file is the user's.
        EXPECT_EQ(leerFicheroBytes(fichero), sistemas);
        ASSERT_TRUE(ventana->guardar()) << textosMensajes();
        EXPECT_EQ(leerFicheroBytes(fichero), sinEspacio);
    }
    // A space no system serves is asked about as before.
    guardarFicheroSeguro(fichero, sinEspacio);
    fs::copy_file(ZENDA_EJEMPLO, copia, fs::copy_options::overwrite_existing);
    guion.vaciar();
    guion.encolarRespuestaConCancelar(PuertoUI::Respuesta::no);
    ASSERT_TRUE(ventana->abrirProyecto(copia)) << textosMensajes();
    abrir3D();
    poligono* otro = nullptr;
    for (const auto& p : editor->dameEscena().dameNodos())
        if (dynamic_cast<Espacio*>(p->propietario) && p->nombreElemento == "P01_E02") otro = p.get();
    ASSERT_NE(otro, nullptr);
    guion.vaciar();
    EXPECT_FALSE(editor->EliminarElemento(*otro));
    ASSERT_EQ(guion.numeroMensajes(), 1u);
    EXPECT_EQ(guion.ultimoMensaje().texto, "\xBF" "Est\xE1 seguro de que desea eliminar el elemento P01_E02?");
}
