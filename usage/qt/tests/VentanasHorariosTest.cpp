// The schedule editor and the carpet plot as the user drives them: bars dragged and
// values typed, a calendar range assigned and saved to the user library, the carpet's
// cells coloured by their values.
#include "usage/tests/EntornoUso.h"
#include "usage/qt/tests/DialogoModal.h"

#include "usage/VistaHorarios.h"
#include "usage/HorarioDiario.h"
#include "usage/qt/GraficoHorario.h"
#include "usage/qt/TforCargarHA.h"
#include "usage/qt/TforVentanaCargarHD.h"
#include "usage/qt/TforVentanaGuardarHD.h"
#include "usage/qt/TforVentanaGrafico3D.h"
#include "usage/qt/TforVentanaHorarios.h"
#include "editor3d/tests/AplicacionVTK.h"

#include <QApplication>
#include <QFontMetrics>
#include <QGraphicsScene>
#include <QGraphicsTextItem>
#include <QImage>
#include <QLineEdit>
#include <QListWidget>
#include <QTimer>
#include <QMouseEvent>
#include <QPushButton>
#include <QTableWidget>
#include <QTreeWidget>
#include <QtTest/QTest>

#include <vtkActor.h>
#include <vtkCamera.h>
#include <vtkLookupTable.h>
#include <vtkProperty.h>
#include <vtkRenderWindow.h>
#include <vtkRenderer.h>

#include <cmath>
#include <cstdlib>
#include <functional>

namespace {


void enviarRaton(QWidget* w, QEvent::Type tipo, const QPoint& p) {
    QMouseEvent e(tipo, p, w->mapToGlobal(p), Qt::LeftButton,
                  tipo == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

QPoint centroCelda(QTableWidget* t, int fila, int columna) {
    return t->visualRect(t->model()->index(fila, columna)).center();
}

// A window with a new schedule of group `grupo` selected in its tree.
void nuevoHorario(TforVentanaHorarios& v, int grupo) {
    v.Arbol->setCurrentItem(v.Arbol->topLevelItem(0)->child(grupo));
    v.mnuNuevoHorarioClick();
}

}  // namespace

// A bar dragged with the mouse and the next hour typed into the grid store the same value.
TEST_F(EntornoUso, EditorRatonYCuadriculaGuardanLoMismo) {
    asegurarAplicacionVTK();
    TforVentanaHorarios v;
    v.resize(1200, 800);
    nuevoHorario(v, 0);
    v.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&v));
    HorarioAnual* h = v.dameVista().dameHorarioEditado();
    ASSERT_NE(h, nullptr);
    EXPECT_EQ(h->dameNombre(), "Horario01");
    EXPECT_EQ(v.cuadriculaColor->item(1, 1)->text(), QStringLiteral("Diario"));

    QWidget* vista = v.grafico->viewport();
    const QPoint p = v.grafico->puntoDeBarra(7, 0.5);
    enviarRaton(vista, QEvent::MouseButtonPress, p);
    enviarRaton(vista, QEvent::MouseMove, p + QPoint(0, 20));
    enviarRaton(vista, QEvent::MouseButtonRelease, p + QPoint(0, 20));
    const float arrastrado = h->dameValoresHueco(0)[7];
    const double esperado = std::round(100 * (1.10083 - 1.2 * (p.y() + 20) / v.grafico->height()));
    EXPECT_EQ(arrastrado, float(esperado));
    EXPECT_LT(arrastrado, 100.0f);
    EXPECT_EQ(v.cuadricula->item(1, 8)->text(), QString::number(double(arrastrado)));
    EXPECT_EQ(v.grafico->dameBarras()->at(7), double(arrastrado));

    v.cuadricula->item(1, 9)->setText(QString::number(double(arrastrado)));
    EXPECT_EQ(h->dameValoresHueco(0)[8], arrastrado);
    EXPECT_EQ(v.dameVista().dameValoresRanura(0)[8], v.dameVista().dameValoresRanura(0)[7]);
    EXPECT_EQ(v.grafico->dameBarras()->at(8), double(arrastrado));
    v.cuadricula->item(1, 10)->setText(QStringLiteral("abc"));
    EXPECT_EQ(v.cuadricula->item(1, 10)->text(), QString());
    EXPECT_EQ(h->dameValoresHueco(0)[9], 100.0f);
    QApplication::processEvents();
    EXPECT_TRUE(v.grab().save(QString(ZENDA_TEST_TMP) + "/editor_horarios.png"));
}

// Saturday and Sunday columns selected from the header and given a named slot: the user
// library read back in a fresh process holds that calendar.
TEST_F(EntornoUso, EditorCalendarioAsignadoLlegaALaBiblioteca) {
    asegurarAplicacionVTK();
    {
        const auto caso = nuevoCaso();
        TforVentanaHorarios v;
        v.resize(1200, 800);
        nuevoHorario(v, 1);
        v.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&v));
        v.cuadriculaColor->item(2, 1)->setText(QStringLiteral("Fin de semana"));
        QTest::mouseClick(v.cuadriculaColor->viewport(), Qt::LeftButton, {}, centroCelda(v.cuadriculaColor, 2, 1));
        EXPECT_TRUE(v.btnAsignar->isEnabled());
        for (int hora = 1; hora <= 24; ++hora) v.cuadricula->item(1, hora)->setText(QStringLiteral("12"));
        QWidget* calendario = v.CuadAn->viewport();
        enviarRaton(calendario, QEvent::MouseButtonPress, centroCelda(v.CuadAn, 0, 6));
        enviarRaton(calendario, QEvent::MouseButtonRelease, centroCelda(v.CuadAn, 0, 7));
        EXPECT_EQ(v.CuadAn->selectedItems().size(), 53 * 2);
        QTest::mouseClick(v.btnAsignar, Qt::LeftButton);
        EXPECT_EQ(v.CuadAn->item(1, 6)->background().color(), QColor(0x000080));
        EXPECT_EQ(v.CuadAn->item(1, 5)->background().color(), QColor(Qt::white));
        v.CuadAn->clearSelection();
        QApplication::processEvents();
        EXPECT_TRUE(v.grab().save(QString(ZENDA_TEST_TMP) + "/editor_horarios_calendario.png"));
        v.mnuGuardarHorarioClick();
    }
    const auto caso = nuevoCaso();
    auto* usuario = bdHorariosAnuales::dameInstanciaUsuario();
    ASSERT_TRUE(usuario->cargarUsuario());
    HorarioAnual* h = usuario->buscarHorario("Horario01");
    ASSERT_NE(h, nullptr);
    EXPECT_EQ(h->dameNombreHueco(1), "Fin de semana");
    EXPECT_EQ(h->dameValoresHueco(1)[0], 12.0f);
    EXPECT_EQ(h->dameValoresHueco(0)[0], 35.0f);
    for (int d = 0; d < 365; ++d) ASSERT_EQ(h->dameMapa()[size_t(d)], d % 7 >= 5 ? 1 : 0) << d;
}

// The carpet of a schedule seen from above without lighting: the pixel of a (day, hour)
// cell has the lookup-table colour of its value.
TEST_F(EntornoUso, AlfombraColoreaCadaCeldaPorSuValor) {
    asegurarAplicacionVTK();
    VistaHorarios horarios;
    horarios.nuevoHorario(0);   // slot 0 "Diario" at 100 on every day
    const std::pair<int, float> ranuras[] = {{2, 20}, {3, 60}};
    for (const auto& [fila, valor] : ranuras) {
        horarios.ponNombreRanura(fila, "Bloque");
        horarios.elegirRanura(fila);
        for (int hora = 0; hora < 24; ++hora) horarios.ponValorCelda(hora, std::to_string(int(valor)));
    }
    horarios.asignar({{10, 1, 20, 7}}, 2);   // weeks 10-20: days 63-139 at 20
    horarios.asignar({{30, 1, 35, 7}}, 3);   // weeks 30-35: days 203-244 at 60

    TforVentanaGrafico3D g;
    g.resize(900, 500);
    g.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&g));
    g.dibujarAlfombra(horarios.valoresAlfombra());
    g.BCB->renderWindow()->Render();
    QApplication::processEvents();
    g.BCB->grabFramebuffer().save(QString(ZENDA_TEST_TMP) + "/alfombra.png");

    g.dameSuperficie()->GetProperty()->LightingOff();
    vtkCamera* c = g.dameRenderer()->GetActiveCamera();
    c->ParallelProjectionOn();
    c->SetFocalPoint(18.25, 11.5, 0);
    c->SetPosition(18.25, 11.5, 100);
    c->SetViewUp(0, 1, 0);
    g.dameRenderer()->ResetCamera();
    g.BCB->renderWindow()->Render();
    const QImage imagen = g.BCB->grabFramebuffer();
    ASSERT_FALSE(imagen.isNull());
    imagen.save(QString(ZENDA_TEST_TMP) + "/alfombra_planta.png");
    const double escala = imagen.width() / double(g.BCB->width());
    struct Caso { int dia, hora; float valor; };
    for (const Caso& k : {Caso{100, 12, 20}, Caso{220, 6, 60}, Caso{300, 18, 100}, Caso{20, 3, 100}}) {
        SCOPED_TRACE(k.dia);
        const auto& punto = g.dameAlfombra().puntos[size_t(k.dia * 24 + k.hora)];
        g.dameRenderer()->SetWorldPoint(punto[0] + 0.05, punto[1] + 0.5, punto[2], 1);
        g.dameRenderer()->WorldToDisplay();
        const double* d = g.dameRenderer()->GetDisplayPoint();
        const QColor pixel = imagen.pixelColor(int(d[0] * escala), imagen.height() - 1 - int(d[1] * escala));
        const auto esperado = g.dameAlfombra().color(k.valor);
        double tabla[3];
        g.dameTabla()->GetColor(double(k.valor), tabla);
        // The table keeps 8-bit colours; its own pixel, and our reading of the table within that.
        for (int i = 0; i < 3; ++i) EXPECT_NEAR(tabla[i], esperado[size_t(i)], 0.02);
        EXPECT_NEAR(pixel.redF(), tabla[0], 2.5 / 255);
        EXPECT_NEAR(pixel.greenF(), tabla[1], 2.5 / 255);
        EXPECT_NEAR(pixel.blueF(), tabla[2], 2.5 / 255);
    }
}

namespace {

// The user schedule files of usage/'s own tests.
std::string datosUso(const std::string& nombre) {
    return (fs::path(ZENDA_TEST_DATA).parent_path().parent_path().parent_path() / "tests" / "data" / nombre).string();
}

}  // namespace

// "Cargar Horario" on a group node: the user schedule chosen in the dialog comes into the
// project and under the group; a name the project has is refused and nothing is added.
TEST_F(EntornoUso, CargarHorarioDeLaBibliotecaDeUsuario) {
    asegurarAplicacionVTK();
    escribirBytes(rutaLIB("HAnual.bin"), leerBytes(datosUso("HAnual.bin")));
    TforVentanaHorarios v;
    v.resize(1200, 800);
    v.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&v));
    QTreeWidgetItem* temperaturas = v.Arbol->topLevelItem(0)->child(1);
    v.Arbol->setCurrentItem(temperaturas);
    for (int vez = 0; vez < 2; ++vez) {
        SCOPED_TRACE(vez);
        alAbrir<TforCargarHA>([vez](TforCargarHA& d) {
            EXPECT_EQ(d.ListaHA->count(), 1);
            EXPECT_FALSE(d.btnAceptar->isEnabled());
            d.ListaHA->setCurrentRow(0);
            EXPECT_TRUE(d.btnAceptar->isEnabled());
            if (vez == 0) {
                EXPECT_TRUE(d.grab().save(QString(ZENDA_TEST_TMP) + "/cargar_anual.png"));
            }
            QTest::mouseClick(d.btnAceptar, Qt::LeftButton);
            if (vez == 1) {   // refused: the dialog stays open with no selection
                EXPECT_FALSE(d.btnAceptar->isEnabled());
                QTest::mouseClick(d.btnCancelar, Qt::LeftButton);
            }
        });
        v.mnuCargarHorarioClick();
        ASSERT_EQ(temperaturas->childCount(), 1);
        EXPECT_EQ(temperaturas->child(0)->text(0), QStringLiteral("Consigna"));
    }
    EXPECT_EQ(ui.ultimoMensaje().texto, "EL horario elegido ya existe en la base de datos de horarios.");
    ASSERT_NE(bdHorariosAnuales::dameInstancia(3)->buscarHorario("Consigna"), nullptr);
}

// "CargarPerfil" puts the chosen day schedule's name and values into the current slot;
// "Guardar Perfil" cancelled still names the slot with the typed name and writes nothing.
TEST_F(EntornoUso, PerfilesDeLaRanura) {
    asegurarAplicacionVTK();
    const std::string diario = leerBytes(datosUso("HDiario.bin"));
    ASSERT_FALSE(diario.empty());
    escribirBytes(rutaLIB("HDiario.bin"), diario);
    TforVentanaHorarios v;
    v.resize(1200, 800);
    nuevoHorario(v, 0);
    v.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&v));
    QTest::mouseClick(v.cuadriculaColor->viewport(), Qt::LeftButton, {}, centroCelda(v.cuadriculaColor, 3, 1));
    alAbrir<TforVentanaCargarHD>([](TforVentanaCargarHD& d) {
        ASSERT_EQ(d.ListaHD->count(), 1);
        EXPECT_EQ(d.ListaHD->item(0)->text(), QStringLiteral("Sala A"));
        d.ListaHD->setCurrentRow(0);
        EXPECT_EQ(d.grafico->dameBarras()->at(10), 50.0);
        // Every hour label is drawn whole at the dialog's size: inside its bar's width and
        // inside the view, none cut short by the axis.
        QApplication::processEvents();
        for (QGraphicsItem* elemento : d.grafico->scene()->items()) {
            auto* texto = dynamic_cast<QGraphicsTextItem*>(elemento);
            if (texto && texto->isVisible()) {
                EXPECT_FALSE(texto->toPlainText().contains(QChar(0x2026)));
            }
        }
        const auto etiquetas = d.grafico->etiquetasHoras();
        ASSERT_EQ(etiquetas.size(), 24u);
        const QFontMetrics letra(d.grafico->letraHoras());
        const QRectF vista = d.grafico->mapToScene(d.grafico->viewport()->rect()).boundingRect();
        for (int hora = 0; hora < 24; ++hora) {
            const auto& [caja, texto] = etiquetas[hora];
            SCOPED_TRACE(hora + 1);
            EXPECT_EQ(texto, QString::number(hora + 1));
            EXPECT_LE(letra.horizontalAdvance(texto), caja.width());
            EXPECT_TRUE(vista.contains(caja));
        }
        EXPECT_TRUE(d.grab().save(QString(ZENDA_TEST_TMP) + "/cargar_perfil.png"));
        QTest::mouseClick(d.Button1, Qt::LeftButton);
    });
    v.btnCargarPefilClick();
    HorarioAnual* h = v.dameVista().dameHorarioEditado();
    EXPECT_EQ(h->dameNombreHueco(2), "Sala A");
    EXPECT_EQ(h->dameValoresHueco(2)[10], 50.0f);
    EXPECT_EQ(v.cuadriculaColor->item(3, 1)->text(), QStringLiteral("Sala A"));
    EXPECT_EQ(v.grafico->dameBarras()->at(20), 25.0);
    EXPECT_EQ(v.cuadricula->item(1, 21)->text(), QStringLiteral("25"));

    alAbrir<TforVentanaGuardarHD>([](TforVentanaGuardarHD& d) {
        EXPECT_EQ(d.edtNombre->text(), QStringLiteral("Sala A"));
        EXPECT_EQ(d.Arbol->topLevelItem(0)->childCount(), 1);   // "Porcentaje": Sala A
        EXPECT_EQ(d.Arbol->topLevelItem(1)->childCount(), 1);   // "Temperaturas": Noche
        d.edtNombre->setText(QStringLiteral("Tarde"));
        EXPECT_TRUE(d.grab().save(QString(ZENDA_TEST_TMP) + "/guardar_perfil.png"));
        QTest::mouseClick(d.Button1, Qt::LeftButton);
    });
    v.btnGuardarPerfilClick();
    EXPECT_EQ(v.cuadriculaColor->item(3, 1)->text(), QStringLiteral("Tarde"));
    EXPECT_EQ(h->dameNombreHueco(2), "Tarde");
    EXPECT_EQ(leerBytes(rutaLIB("HDiario.bin")), diario);

    alAbrir<TforVentanaGuardarHD>([](TforVentanaGuardarHD& d) { QTest::mouseClick(d.btnAceptar, Qt::LeftButton); });
    v.btnGuardarPerfilClick();
    auto* dias = bdHorariosDiarios::dameInstanciaUsuario();
    ASSERT_TRUE(dias->cargarUsuario());
    ASSERT_NE(dias->buscarHorario("Tarde"), nullptr);
    EXPECT_EQ(dias->buscarHorario("Tarde")->dameValores()[10], 50.0f);
}

// The load-day dialog is maximised whenever it becomes the active window: on opening, and
// again when the user has restored it, gone to another window and come back.
TEST_F(EntornoUso, CargarPerfilSeMaximizaAlActivarse) {
    asegurarAplicacionVTK();
    TforVentanaCargarHD d("FRACCI\xD3N");
    QWidget otra;
    otra.resize(200, 100);
    otra.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&otra));
    for (int vez = 0; vez < 2; ++vez) {
        SCOPED_TRACE(vez);
        otra.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&otra));
        EXPECT_FALSE(d.windowState() & Qt::WindowMaximized);
        d.show();
        d.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&d));
        EXPECT_TRUE(d.windowState() & Qt::WindowMaximized);
        d.showNormal();
    }
}
