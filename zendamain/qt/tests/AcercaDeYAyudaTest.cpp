// "Acerca" and "Ayuda" driven in the main window: the about box of each edition with its
// product icon or logo panel, its web-access buttons opened through the desktop (the
// address shown when nothing opens it), and the edition's user's guide opened from the
// program's folder (where it is told when it cannot be opened).
#include "zendamain/qt/TforAcercaDe.h"
#include "zendamain/qt/TforVentanaPrincipal.h"
#include "zendamain/qt/tests/VentanaPrincipalPrueba.h"
#include "app/tests/EntornoApp.h"
#include "common/Idioma.h"
#include "common/Version.h"
#include "platform/qt/LanzadorFicheros.h"
#include "platform/qt/tests/AplicacionPruebas.h"

#include <QAction>
#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QTimer>

#include <fstream>
#include <regex>

namespace {

namespace fs = std::filesystem;

class AcercaDeYAyuda : public prueba::EntornoApp {
protected:
    void SetUp() override {
        asegurarAplicacion();
        EntornoApp::SetUp();
        proyecto.reset();
        ponAbrirDocumento([this](const std::string& ruta) {
            abiertos.push_back(ruta);
            return abre;
        });
    }
    void TearDown() override {
        ponAbrirDocumento([](const std::string&) { return false; });
        EntornoApp::TearDown();
    }

    VentanaPrueba nuevaVentana(unsigned char edicion) {
        dameVersion().ponCodigoVersion(edicion);
        auto v = std::make_unique<TforVentanaPrincipal>(*dameDirectorios());
        v->ponAbrirDocumento([](const std::string&) { return true; });
        return v;
    }

    // The help files as the build stages them, in the tree's program folder.
    void instalarAyuda() {
        fs::copy(std::string(ZENDA_DATOS) + "/Ayuda", ruta("Programas", "Ayuda"), fs::copy_options::recursive);
    }

    std::vector<std::string> abiertos;
    bool abre = true;
};

}  // namespace

// Each edition's about box, opened by "Acerca": the product, its picture (the icon in
// editions 0 and 4, the logo panel in the demand edition), the web page of its programs
// opened through the desktop, and the developers' link and button kept hidden.
TEST_F(AcercaDeYAyuda, AcercaDeDeCadaEdicion) {
    struct Caso {
        unsigned char edicion;
        QString producto;
        bool icono, panel, web;
        std::string pagina;
    };
    const Caso casos[] = {
        {0, "ZENDA", true, false, true, TforAcercaDe::paginaProgramas(0)},
        {4, "Vastron RSM", true, false, true, TforAcercaDe::paginaProgramas(4)},
        {1, "Movrel", false, true, false, ""},
    };
    EXPECT_NE(TforAcercaDe::paginaProgramas(0), TforAcercaDe::paginaProgramas(4));
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.producto.toStdString());
        auto v = nuevaVentana(c.edicion);
        bool visto = false;
        std::vector<std::string> direcciones;
        QTimer::singleShot(0, [&] {
            auto* a = dynamic_cast<TforAcercaDe*>(QApplication::activeModalWidget());
            if (!a) return;
            visto = true;
            a->ponAbrirDireccion([&](const std::string& d) {
                direcciones.push_back(d);
                return true;
            });
            EXPECT_EQ(a->dameProducto(), c.producto);
            auto* icono = a->findChild<QLabel*>("imgZenda");
            EXPECT_EQ(icono->isVisibleTo(a), c.icono);
            if (c.icono) {
                EXPECT_FALSE(icono->pixmap(Qt::ReturnByValue).isNull());
            }
            EXPECT_EQ(a->findChild<QFrame*>("pnMovrel")->isVisibleTo(a), c.panel);
            if (c.panel) {
                EXPECT_FALSE(a->findChild<QLabel*>("imgMovrel")->pixmap(Qt::ReturnByValue).isNull());
            }
            EXPECT_FALSE(a->findChild<QLabel*>("lbPagina")->isVisibleTo(a));
            auto* qxd = a->findChild<QPushButton*>("btnAccesoQXD");
            EXPECT_FALSE(qxd->isVisibleTo(a));
            auto* web = a->findChild<QPushButton*>("btnAccesoCTE");
            EXPECT_EQ(web->isVisibleTo(a), c.web);
            if (c.web) web->click();
            qxd->click();
            a->grab().save(QString(ZENDA_TEST_TMP) + "/acerca_" + QString::number(c.edicion) + ".png");
            a->findChild<QPushButton*>("btnAceptar")->click();
        });
        v->dameBoton("btnSalir")->trigger();
        ASSERT_TRUE(visto);
        std::vector<std::string> esperadas;
        if (c.web) esperadas.push_back(c.pagina);
        esperadas.push_back(TforAcercaDe::paginaDesarrolladores);
        EXPECT_EQ(direcciones, esperadas);
    }
}

// Without a browser the address is shown, to be copied by hand.
TEST_F(AcercaDeYAyuda, SinNavegadorSeMuestraLaDireccion) {
    dameVersion().ponCodigoVersion(0);
    TforAcercaDe acerca;
    acerca.ponAbrirDireccion([](const std::string&) { return false; });
    acerca.findChild<QPushButton*>("btnAccesoCTE")->click();
    ASSERT_EQ(guion.dameMensajes().size(), 1u);
    EXPECT_NE(guion.ultimoMensaje().texto.find(TforAcercaDe::paginaProgramas(0)), std::string::npos);
    EXPECT_EQ(guion.ultimoMensaje().titulo, "Informaci\xF3n");
}

// "Ayuda" opens the edition's guide from the program's folder; every picture it shows is
// shipped beside it. A guide nothing can open is said to be there; a missing one is
// reported missing.
TEST_F(AcercaDeYAyuda, AyudaDeCadaEdicion) {
    instalarAyuda();
    const std::pair<unsigned char, const char*> guias[] = {{0, "Zenda.html"}, {1, "Movrel.html"}, {4, "VastronRSM.html"}};
    for (const auto& [edicion, guia] : guias) {
        SCOPED_TRACE(guia);
        auto v = nuevaVentana(edicion);
        abiertos.clear();
        guion.vaciar();
        abre = true;
        v->dameBoton("btnAyuda")->trigger();
        const std::string ruta = dameDirectorios()->dameRutaEXE(std::string("Ayuda/") + guia);
        ASSERT_EQ(abiertos.size(), 1u);
        EXPECT_TRUE(fs::equivalent(abiertos[0], ruta));
        EXPECT_TRUE(guion.dameMensajes().empty()) << textosMensajes();
        EXPECT_FALSE(v->dameBoton("btnAyuda")->isChecked());
        // The guide is Spanish HTML whose pictures are all shipped.
        const std::string html = prueba::leer(ruta);
        EXPECT_NE(html.find("<html lang=\"es\""), std::string::npos);
        const std::regex imagen("<img src=\"([^\"]+)\"");
        int imagenes = 0;
        for (auto i = std::sregex_iterator(html.begin(), html.end(), imagen); i != std::sregex_iterator(); ++i, ++imagenes)
            EXPECT_TRUE(fs::exists(fs::path(ruta).parent_path() / (*i)[1].str())) << (*i)[1].str();
        EXPECT_GE(imagenes, 3);
        // Every link inside the guide lands on a section of it.
        const std::regex enlace("href=\"#([^\"]+)\"");
        for (auto i = std::sregex_iterator(html.begin(), html.end(), enlace); i != std::sregex_iterator(); ++i)
            EXPECT_NE(html.find("id=\"" + (*i)[1].str() + "\""), std::string::npos) << (*i)[1].str();
        // The 3D editor's space tools have their sections, reached from the index.
        if (edicion == 0)
            for (const char* herramienta : {"Dividir Espacios", "Unir Espacios"}) {
                SCOPED_TRACE(herramienta);
                std::smatch seccion;
                ASSERT_TRUE(std::regex_search(
                    html, seccion, std::regex(std::string("<h3 id=\"([^\"]+)\">[0-9.]+ ") + herramienta + "</h3>")));
                const std::size_t indice = html.find("<nav>");
                EXPECT_LT(html.find("href=\"#" + seccion[1].str() + "\""), html.find("</nav>", indice));
            }
        abre = false;
        v->dameBoton("btnAyuda")->trigger();
        ASSERT_EQ(guion.dameMensajes().size(), 1u);
        EXPECT_NE(guion.ultimoMensaje().texto.find(ruta), std::string::npos);
        EXPECT_EQ(guion.ultimoMensaje().titulo, "Informaci\xF3n");
    }
    fs::remove_all(ruta("Programas", "Ayuda"));
    auto v = nuevaVentana(0);
    guion.vaciar();
    v->dameBoton("btnAyuda")->trigger();
    ASSERT_EQ(guion.dameMensajes().size(), 1u);
    EXPECT_NE(guion.ultimoMensaje().texto.find("No se encuentra la ayuda"), std::string::npos);
    EXPECT_EQ(guion.ultimoMensaje().titulo, "Error");
}
