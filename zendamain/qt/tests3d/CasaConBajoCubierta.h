#pragma once

// The house the guide's two-slope roof starts from, drawn on the real windows: a new
// project in Madrid with its constructions chosen in "Opciones", a 10 x 8 m ground floor P01
// with one room of 3 m spaces, its walls and slabs made in the 3D editor, and over it the
// attic P02 made by the floor dialog (floor below and floor to copy P01, 1 m knee walls, the
// earlier spaces taken). "Calcular" runs the staged programs.
#include "zendamain/qt/EdicionElementos3D.h"
#include "zendamain/qt/TforVentanaDescripcion.h"
#include "zendamain/qt/TforVentanaOpciones.h"
#include "zendamain/qt/tests3d/VentanaConEditor.h"
#include "common/prueba/ArbolEjecucion.h"
#include "platform/qt/TextoQt.h"
#include "editor2d/TforVentanaCoordenadasPuntos.h"
#include "editor2d/TforVentanaPlanta.h"
#include "model/Espacio.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTimer>

#include <fstream>
#include <string>

namespace prueba {

class CasaConBajoCubierta : public VentanaConEditor {
protected:
    void crearArbol() override { prepararArbolEjecucion(base, ZENDA_STAGE, {"HOLVA", "PanoxW"}); }
    TforVentanaCoordenadasPuntos* coordenadas() { return ventana->findChild<TforVentanaCoordenadasPuntos*>(); }
    // A vertex typed in the point-coordinates window and added.
    void teclear(double x, double y) {
        TforVentanaCoordenadasPuntos* c = coordenadas();
        c->findChild<QLineEdit*>("edtX")->setText(QString::number(x, 'f', 2));
        c->findChild<QLineEdit*>("edtY")->setText(QString::number(y, 'f', 2));
        QTest::mouseClick(c->findChild<QPushButton*>("btnAceptar"), Qt::LeftButton);
    }
    Planta* planta(const char* nombre) {
        return dynamic_cast<Planta*>(Edificio::dameInstanciaExistente()->buscarPorNombre(nombre));
    }
    // "Calcular" run to its end; the result lines, kept in `fichero` of the test folder.
    QStringList calcular(const char* fichero) {
        QSignalSpy fin(ventana.get(), &TforVentanaPrincipal::calculoTerminado);
        ventana->dameBoton("btnCalcular")->trigger();
        EXPECT_TRUE(fin.wait(600000));
        const QStringList lineas = ventana->dameLineasResultados();
        std::ofstream(std::string(ZENDA_TEST_TMP) + "/" + fichero) << lineas.join('\n').toStdString() << "\n";
        return lineas;
    }

    // The house up to the attic, P02 the current floor; the attic's room, or null after a
    // failed check. The level the floor dialog proposed goes to `cotaPropuesta`.
    Espacio* dibujarCasa(std::string& cotaPropuesta) {
        ventana->ponVerificarMeteo([](const std::string&, const std::string&, int) { return true; });
        // A new project (the example closed unsaved), its locality and its constructions.
        guion.encolarRespuesta(true);
        guion.encolarRespuesta(false);
        ventana->dameBoton("btnNuevo")->trigger();
        QTest::qWait(50);
        EXPECT_EQ(Edificio::dameInstanciaExistente()->dameNumeroHijos(), 0) << textosMensajes();
        auto* descripcion = ventana->findChild<TforVentanaDescripcion*>();
        if (!descripcion) return nullptr;
        auto* localidades = descripcion->findChild<QComboBox*>("CBLocalidad");
        localidades->setCurrentIndex(localidades->findText("Madrid"));
        QTest::mouseClick(descripcion->findChild<QPushButton*>("btnAceptar"), Qt::LeftButton);
        // "Elementos singulares" is the slopes' construction, "Fachada" the gables'.
        ventana->dameBoton("btnOpciones")->trigger();
        elegirEnOpciones(ventana->dameVentanaOpciones(), {
            {"cbCerramientoPE", "Fachada LP con MW 5 cm y LHD"},
            {"cbConstruccionForjado", "Forjado entre plantas"},
            {"cbComposicionCubiertas", "Cubierta de teja con MW 10 cm"},
            {"cbForjadosTerreno", "Forjado sanitario con XPS 5 cm"},
            {"cbForjadosExteriores", "Forjado al exterior con EPS 6 cm"},
            {"cbParticiones", "Tabique LH sencillo enlucido"},
            {"cbMedianeras", "Medianera LP con MW 4 cm"},
            {"cbTipoVentana", "Madera MB + Doble bajo emisivo 4-16-4"},
        });

        // The ground floor, as the earlier sections of the guide draw it.
        ventana->resize(1600, 1000);
        abrir3D();
        editor->ponDialogoPlanta([](Planta& p) {
            p.ponTexto("AlturaEspacios", "3");
            p.ponTexto("AlturaPlanta", "3");
            return true;
        });
        mirarEnPlanta(5, 4, 1.5);
        editor->dameAccion("btnCoordenadas")->trigger();
        editor->dameAccion("btnCrearPlanta")->trigger();
        for (auto [x, y] : {std::pair{0, 0}, {10, 0}, {10, 8}, {0, 8}}) teclear(x, y);
        editor->dameAccion("btnCrearPlanta")->trigger();
        editor->dameAccion("btnCrearEspacio")->trigger();
        for (auto [x, y] : {std::pair{0, 0}, {10, 0}, {10, 8}, {0, 8}}) teclear(x, y);
        editor->dameAccion("btnCrearEspacio")->trigger();
        editor->dameAccion("btnCoordenadas")->trigger();
        Planta* p01 = planta("P01");
        EXPECT_NE(p01, nullptr) << textosMensajes();
        if (!p01) return nullptr;
        EXPECT_EQ(p01->dameNumeroHijos(), 1) << textosMensajes();
        editor->dameAccion("btnCrearMuros")->trigger();
        editor->dameAccion("ToolButton8")->trigger();

        // The attic through the real floor dialog.
        editor->ponDialogoPlanta([this](Planta& p) { return dialogoPlantaNueva(p, ventana.get()); });
        bool dialogoVisto = false;
        QTimer::singleShot(200, [&] {
            auto* dialogo = qobject_cast<TforVentanaPlanta*>(QApplication::activeModalWidget());
            if (!dialogo) return;
            dialogoVisto = true;
            for (const char* lista : {"cbPlantaAnterior", "cbPlanta"}) {
                auto* c = dialogo->findChild<QComboBox*>(lista);
                c->setCurrentIndex(c->findText("P01"));
            }
            dialogo->findChild<QLineEdit*>("edtAltura")->setText("1");
            auto* espacios = dialogo->findChild<QCheckBox*>("cbEspacio");
            if (!espacios->isChecked()) QTest::mouseClick(espacios, Qt::LeftButton);
            cotaPropuesta = desdeUnicode(dialogo->findChild<QLineEdit*>("edtCota")->text());
            QTest::mouseClick(dialogo->findChild<QPushButton*>("btnAceptar"), Qt::LeftButton);
        });
        editor->dameAccion("btnCrearPlanta")->trigger();
        EXPECT_TRUE(dialogoVisto);
        Planta* p02 = planta("P02");
        EXPECT_NE(p02, nullptr) << textosMensajes();
        if (!p02 || p02->dameNumeroHijos() != 1) return nullptr;
        return dynamic_cast<Espacio*>(p02->dameHijo(0));
    }
};

}  // namespace prueba
