// VorkMain's windows driven offscreen: the installed library, a material and a closure
// made through the pages, save and reopen, a refused delete, copies through the picking
// dialog, and pictures of the library window.
#include "libmanager/tests/EntornoGestor.h"
#include "libmanager/qt/tests/VentanasPrueba.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QLabel>
#include <QListWidget>
#include <QMdiArea>
#include <QMenuBar>
#include <QMenu>
#include <QPainter>
#include <QPixmap>
#include <QPointer>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QMessageBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTranslator>

#include <filesystem>
#include <functional>
#include <memory>
#include <regex>
#include <sstream>
#include <vector>

#include <sys/stat.h>

#include "common/prueba/Ficheros.h"
#include "common/qt/prueba/DialogoModal.h"
#include "common/qt/ControlesEstado.h"
#include "common/qt/TraduccionesQt.h"
#include "libmanager/qt/TforNombreGrupo.h"
#include "libmanager/qt/TforAcercade.h"
#include "libmanager/qt/TforGestorBD.h"
#include "libmanager/qt/TforLibreria.h"
#include "libmanager/qt/TforPrincipal.h"
#include "library/FormatoLibreria.h"
#include "platform/FicheroTexto.h"
#include "platform/qt/TextoQt.h"

namespace {

void teclear(QWidget& w, const char* nombre, const QString& texto) {
    auto* e = hijo<QLineEdit>(w, nombre);
    e->clear();
    QTest::keyClicks(e, texto);
}

// Answers the next picking dialog: the entry `elegir` chosen with ">", then the button
// (Enter, on the widget holding the focus, when `boton` is null).
void responderDialogo(const QString& elegir, const char* boton) {
    QTimer::singleShot(0, [=] {
        auto* d = qobject_cast<TforLibreria*>(QApplication::activeModalWidget());
        ASSERT_NE(d, nullptr);
        auto items = d->dameDisponibles()->findItems(elegir, Qt::MatchExactly);
        ASSERT_EQ(items.size(), 1);
        d->dameDisponibles()->setCurrentItem(items[0]);
        QTest::mouseClick(d->findChild<QPushButton*>(">"), Qt::LeftButton);
        EXPECT_EQ(d->dameElegidos()->count(), 1);
        if (boton) {
            QTest::mouseClick(d->findChild<QPushButton*>(boton), Qt::LeftButton);
            return;
        }
        d->grab().save(QString(ZENDA_TEST_TMP) + "/eleccion_antes_de_enter.png");
        QWidget* foco = d->focusWidget();   // the dialog's own: the application's may be elsewhere offscreen
        QTest::keyClick(foco ? foco : d, Qt::Key_Return);
        if (d->isVisible()) {
            ADD_FAILURE() << "Enter left the dialog open";
            d->reject();
        }
    });
}

}  // namespace

class VorkMainTest : public EntornoGestor {
protected:
    void SetUp() override {
        aplicacion();
        EntornoGestor::SetUp();
    }
    std::string captura(QWidget& w, const std::string& nombre) {
        const std::string ruta = std::string(ZENDA_TEST_TMP) + "/" + nombre;
        w.grab().save(QString::fromStdString(ruta));
        return ruta;
    }
};

TEST_F(VorkMainTest, LibreriaInstaladaEnLaVentana) {
    TforPrincipal principal;
    principal.resize(1200, 800);
    principal.show();
    TforGestorBD* v = principal.abrir(libreriaInstalada());
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(ui.ultimoMensaje().texto, "La librer\xED" "a Nerola es est\xE1ndar.\n");
    EXPECT_EQ(v->windowTitle(), "Nerola");
    QTreeWidgetItem* raiz = v->dameArbol()->topLevelItem(0);
    ASSERT_NE(raiz, nullptr);
    EXPECT_EQ(raiz->text(0), "Proyecto: Nerola");
    // The first closure of the first group: its layers and the library's U.
    ObjetoBase* c = v->dameControlador().dameGestor().dameCerramientos()->dameHijo(0);
    ASSERT_TRUE(v->seleccionarRuta({"Opacos", cerramientos, aUnicode(c->dameGrupo()), aUnicode(c->dameNombre())}));
    ListaTextos capas, espesores;
    c->dameLista("Materiales", capas);
    c->dameLista("Espesores", espesores);
    float u = 0;
    ASSERT_TRUE(Layers::calcularU(capas, espesores, v->dameControlador().dameGestor().dameMateriales(), u));
    EXPECT_EQ(v->dameU()->text().toStdString(), FormatoLibreria::fijo(u, 2));
    EXPECT_EQ(v->dameRejilla()->rowCount(), static_cast<int>(capas.size()) + 1);
    EXPECT_FALSE(hijo<QPushButton>(*v, "btnAceptarCer")->isEnabled());
    captura(principal, "libreria_instalada.png");
    // Every family tab of the installed library opens on an entry of that family (it holds
    // no thermal bridges: those come with the bridge catalogue).
    auto pulsar = [](QTabWidget* p, int i) {
        QTest::mouseClick(p->tabBar(), Qt::LeftButton, {}, p->tabBar()->tabRect(i).center());
        QApplication::processEvents();
    };
    struct Paso { QTabWidget* pestanas; int indice; int codigo; const char* captura; };
    const Paso pasos[] = {
        {v->damePaginas(), 1, 10, "instalada_vidrios.png"},
        {v->dameSemitransparentes(), 1, 11, "instalada_marcos.png"},
        {v->dameSemitransparentes(), 2, 16, "instalada_huecos.png"},
        {v->damePaginas(), 0, 12, "instalada_cerramientos.png"},   // the sub-tab left open
        {v->dameOpacos(), 0, 13, "instalada_materiales.png"},
    };
    for (const Paso& p : pasos) {
        SCOPED_TRACE(p.captura);
        pulsar(p.pestanas, p.indice);
        EXPECT_EQ(v->dameFamiliaActiva(), p.codigo);
        ASSERT_NE(v->dameControlador().dameActual(), nullptr);
        EXPECT_EQ(v->dameControlador().dameActual()->dameTipo(), p.codigo);
        captura(principal, p.captura);
    }
}

// A material and a closure made through the pages of a new library; U shown is the
// library's; saved and reopened they are the same; the material in use is not deleted.
TEST_F(VorkMainTest, MaterialYCerramientoNuevos) {
    const std::string fichero = raiz + "nueva.bdc";
    TforPrincipal principal;
    principal.resize(1200, 800);
    principal.show();
    TforGestorBD* v = principal.abrir(fichero);
    ASSERT_NE(v, nullptr);
    VistaGestorBD& c = v->dameControlador();
    ASSERT_TRUE(v->seleccionarRuta({"Opacos", materiales}));
    ASSERT_TRUE(c.crearGrupo("Obra"));
    v->ejecutarMenu("Crear Material");
    teclear(*v, "edNombreMat", "Ladrillo");
    teclear(*v, "edEspesor", "0.24");
    teclear(*v, "edConductividad", "0.85");
    QTest::mouseClick(hijo<QPushButton>(*v, "btnAceptarMat"), Qt::LeftButton);
    ASSERT_NE(c.dameGestor().buscar(13, "Ladrillo"), nullptr);

    ASSERT_TRUE(v->seleccionarRuta({"Opacos", cerramientos}));
    ASSERT_TRUE(c.crearGrupo("Fachadas"));
    v->ejecutarMenu("Crear Cerramiento");
    hijo<QComboBox>(*v, "cbGrupoMaterial")->setCurrentText("Obra");
    hijo<QComboBox>(*v, "losMateriales")->setCurrentText("Ladrillo");
    teclear(*v, "Edit1", "0.24");
    QTest::mouseClick(hijo<QPushButton>(*v, "btnNuevoMaterial"), Qt::LeftButton);
    EXPECT_EQ(v->dameRejilla()->rowCount(), 2);
    EXPECT_EQ(v->dameU()->text(), "2.21");   // 1 / (0.24 / 0.85 + 0.17)
    teclear(*v, "edNombreCer", "Fachada");
    QTest::mouseClick(hijo<QPushButton>(*v, "btnAceptarCer"), Qt::LeftButton);
    ObjetoBase* cer = c.dameGestor().buscar(12, "Fachada");
    ASSERT_NE(cer, nullptr);
    ListaTextos capas, espesores;
    cer->dameLista("Materiales", capas);
    cer->dameLista("Espesores", espesores);
    float u = 0;
    ASSERT_TRUE(Layers::calcularU(capas, espesores, c.dameGestor().dameMateriales(), u));
    EXPECT_EQ(v->dameU()->text().toStdString(), FormatoLibreria::fijo(u, 2));
    captura(principal, "cerramiento_nuevo.png");

    ASSERT_TRUE(principal.guardarActual(fichero));
    TforGestorBD* otra = principal.abrir(fichero);   // no question: nothing changed since the save
    ASSERT_NE(otra, nullptr);
    GestorBD& g = otra->dameControlador().dameGestor();
    ASSERT_NE(g.buscar(12, "Fachada"), nullptr);
    ListaTextos capas2, espesores2;
    g.buscar(12, "Fachada")->dameLista("Materiales", capas2);
    g.buscar(12, "Fachada")->dameLista("Espesores", espesores2);
    EXPECT_EQ(capas2, capas);
    float conductividad = 0;
    g.buscar(13, "Ladrillo")->dameReal("Conductividad", conductividad);
    EXPECT_FLOAT_EQ(conductividad, 0.85f);
    EXPECT_EQ(g.buscar(12, "Fachada")->dameGrupo(), "Fachadas");

    ASSERT_TRUE(otra->seleccionarRuta({"Opacos", materiales, "Obra", "Ladrillo"}));
    ui.encolarRespuesta(true);
    otra->ejecutarMenu("Eliminar");
    EXPECT_NE(ui.ultimoMensaje().texto.find("El elemento Ladrillo no puede ser eliminado"), std::string::npos);
    EXPECT_NE(g.buscar(13, "Ladrillo"), nullptr);
}

// Importing a closure through the picking dialog brings its materials; "Cancelar" copies
// nothing.
TEST_F(VorkMainTest, ImportarConElDialogo) {
    const std::string otraLibreria = escribirUsuario("otra.bdc");
    struct Caso {
        const char* boton;   // null: Enter
        bool copia;
    };
    for (const Caso& caso : {Caso{"btnCancelar", false}, Caso{"btnAceptar", true}, Caso{nullptr, true}}) {
        SCOPED_TRACE(caso.boton ? caso.boton : "Enter");
        TforPrincipal principal;
        principal.show();
        TforGestorBD* v = principal.abrir(raiz + "nueva.bdc");
        VistaGestorBD& c = v->dameControlador();
        ASSERT_TRUE(v->seleccionarRuta({"Opacos", cerramientos}));
        responderDialogo("C", caso.boton);
        c.importarDeLibreria(otraLibreria);
        EXPECT_EQ(c.dameGestor().buscar(12, "C") != nullptr, caso.copia);
        EXPECT_EQ(c.dameGestor().buscar(13, "A") != nullptr, caso.copia);
        EXPECT_EQ(c.dameGestor().buscar(13, "R") != nullptr, caso.copia);
        EXPECT_EQ(c.hayCambios(), caso.copia);
        if (caso.copia) {
            EXPECT_TRUE(v->seleccionarRuta({"Opacos", materiales, "Camaras", "R"}));
        }
    }
}

// Exporting through the picking dialog: "Cancelar", Escape and the close box leave the
// target file as it was, byte for byte; "Aceptar" writes the entry chosen into it.
TEST_F(VorkMainTest, ExportarConElDialogo) {
    enum class Cierre { aceptar, cancelar, escape, aspa };
    struct Caso { Cierre cierre; const char* nombre; };
    const Caso casos[] = {{Cierre::cancelar, "Cancelar"}, {Cierre::escape, "Escape"}, {Cierre::aspa, "aspa"},
                          {Cierre::aceptar, "Aceptar"}};
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nombre);
        const std::string destino = raiz + "destino.bdc";
        GestorBD("USUARIO", 2).guardarFicheroLibreria(destino, "$\n");
        const std::string antes = leerFicheroBytes(destino);
        struct stat original {};
        ASSERT_EQ(stat(destino.c_str(), &original), 0);
        TforPrincipal principal;
        principal.show();
        TforGestorBD* v = principal.abrir(escribirUsuario("u.bdc"));
        ASSERT_NE(v, nullptr);
        VistaGestorBD& c = v->dameControlador();
        ASSERT_TRUE(v->seleccionarRuta({"Opacos", materiales}));
        {
            QTimer::singleShot(0, [&] {
                auto* d = qobject_cast<TforLibreria*>(QApplication::activeModalWidget());
                ASSERT_NE(d, nullptr);
                auto items = d->dameDisponibles()->findItems("A", Qt::MatchExactly);
                ASSERT_EQ(items.size(), 1);
                d->dameDisponibles()->setCurrentItem(items[0]);
                QTest::mouseClick(d->findChild<QPushButton*>(">"), Qt::LeftButton);
                switch (caso.cierre) {
                case Cierre::aceptar: QTest::mouseClick(d->findChild<QPushButton*>("btnAceptar"), Qt::LeftButton); break;
                case Cierre::cancelar: QTest::mouseClick(d->findChild<QPushButton*>("btnCancelar"), Qt::LeftButton); break;
                case Cierre::escape: QTest::keyClick(d, Qt::Key_Escape); break;
                case Cierre::aspa: d->close(); break;
                }
                if (d->isVisible()) {
                    ADD_FAILURE() << "the picking dialog stayed open";
                    d->reject();
                }
            });
            c.guardarEnLibreria(destino);
        }
        if (caso.cierre != Cierre::aceptar) {
            // Not rewritten either: a save replaces the file by a new one.
            struct stat despues {};
            ASSERT_EQ(stat(destino.c_str(), &despues), 0);
            EXPECT_EQ(despues.st_ino, original.st_ino);
            EXPECT_EQ(leerFicheroBytes(destino), antes);
            continue;
        }
        EXPECT_NE(leerFicheroBytes(destino), antes);
        GestorBD leida("leida", 0);
        ASSERT_TRUE(leida.cargar(destino));
        EXPECT_NE(leida.buscar(13, "A"), nullptr);
    }
}

// A glazing's page: the solar factor typed and accepted; the window of the hand-over
// has no thermal-bridge branch and "Volver a ..." ends it.
TEST_F(VorkMainTest, PaginaDeVidrioYRetorno) {
    const std::string fichero = escribirUsuario("proyecto.bdc");
    TforPrincipal principal;
    principal.resize(1000, 600);
    principal.show();
    principal.abrirDesdeLineaOrdenes(fichero);
    TforGestorBD* v = principal.dameActual();
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->dameArbol()->findItems(aUnicode("Puentes t\xE9rmicos"), Qt::MatchExactly | Qt::MatchRecursive).size(), 0);
    ASSERT_TRUE(v->seleccionarRuta({"Semitransparentes", "Vidrios", "Dobles", "V"}));
    teclear(*v, "Factor solar", "0.6");
    QTest::mouseClick(hijo<QPushButton>(*v, "btnAceptarProp"), Qt::LeftButton);
    QTest::qWait(10);
    float factor = 0;
    v->dameControlador().dameGestor().buscar(10, "V")->dameReal("Factor solar", factor);
    EXPECT_FLOAT_EQ(factor, 0.6f);
    captura(principal, "vidrio_retorno.png");
    ASSERT_TRUE(principal.guardarActual(fichero));
    EXPECT_TRUE(principal.close());
}

// "¿Es una puerta?" checked or cleared leaves 60 in the air permeability; only whether it
// can be typed differs.
TEST_F(VorkMainTest, CasillaDePuerta) {
    TforPrincipal principal;
    principal.resize(1000, 500);
    principal.show();
    TforGestorBD* v = principal.abrir(escribirUsuario("u.bdc"));
    ASSERT_TRUE(v->seleccionarRuta({"Semitransparentes", "Huecos y lucernarios", "Ventanas", "H"}));
    QApplication::processEvents();   // lays the rebuilt page out
    auto* puerta = hijo<QCheckBox>(*v, "esPuerta");
    auto* permeabilidad = hijo<QLineEdit>(*v, "Permeabilidad");
    ASSERT_TRUE(puerta && permeabilidad);
    struct Paso { bool marcada; bool editable; };
    for (const Paso p : {Paso{true, false}, Paso{false, true}}) {
        SCOPED_TRACE(p.marcada);
        permeabilidad->setText("33");
        QTest::mouseClick(puerta, Qt::LeftButton, {}, QPoint(8, puerta->height() / 2));   // on the box
        EXPECT_EQ(puerta->isChecked(), p.marcada);
        EXPECT_EQ(permeabilidad->text(), "60");
        EXPECT_EQ(permeabilidad->isEnabled(), p.editable);
    }
    captura(principal, "hueco.png");
}

// The opening-type page: glazing and frame groups, the glazings of the chosen group;
// another group offers its glazings and keeps the frame; "Aceptar" stores the choice.
TEST_F(VorkMainTest, ListasDeGruposDelHueco) {
    TforPrincipal principal;
    principal.resize(1000, 560);
    principal.show();
    TforGestorBD* v = principal.abrir(escribirUsuario("u.bdc"));
    GestorBD& g = v->dameControlador().dameGestor();
    for (const auto& [nombre, grupo] : {std::pair{"Simple 4", "Simples"}, std::pair{"Simple 6", "Simples"},
                                        std::pair{"Doble 4-12-4", "Dobles"}}) {
        bdLibreria* l = g.dameAcristalamientos();
        ObjetoBase* e = l->buscarEntrada(l->crearHijo(nombre, 10, 0));
        e->ponTexto("Grupo", grupo);
        e->ponTexto("Factor solar", "0.7");
    }
    ObjetoBase* h = g.buscar(16, "H");
    h->ponTexto("Grupo Acristalamiento", "Dobles");
    h->ponTexto("Grupo Marco", "Metalicos");
    ASSERT_TRUE(v->seleccionarRuta({"Semitransparentes", "Huecos y lucernarios", "Ventanas", "H"}));
    QApplication::processEvents();
    auto* grupoVidrio = hijo<QComboBox>(*v, "Grupo Acristalamiento");
    auto* vidrio = hijo<QComboBox>(*v, "Acristalamiento");
    auto* grupoMarco = hijo<QComboBox>(*v, "Grupo Marco");
    auto* marco = hijo<QComboBox>(*v, "Marco");
    ASSERT_TRUE(grupoVidrio && vidrio && grupoMarco && marco);
    auto textos = [](QComboBox* c) {
        QStringList t;
        for (int i = 0; i < c->count(); ++i) t << c->itemText(i);
        return t;
    };
    EXPECT_EQ(textos(grupoVidrio), QStringList({"Dobles", "Simples"}));
    EXPECT_EQ(textos(vidrio), QStringList({"Doble 4-12-4", "V"}));
    EXPECT_EQ(vidrio->currentText(), "V");
    EXPECT_EQ(grupoMarco->currentText(), "Metalicos");
    EXPECT_EQ(marco->currentText(), "M");
    captura(principal, "hueco_grupos.png");
    grupoVidrio->setCurrentText("Simples");
    EXPECT_EQ(textos(vidrio), QStringList({"Simple 4", "Simple 6"}));
    EXPECT_EQ(vidrio->currentText(), "Simple 4");
    EXPECT_EQ(marco->currentText(), "M");
    vidrio->setCurrentText("Simple 6");
    QTest::mouseClick(hijo<QPushButton>(*v, "btnAceptarProp"), Qt::LeftButton);
    QTest::qWait(10);
    std::string guardado, grupo, elegidoMarco;
    h->dameTexto("Acristalamiento", guardado);
    h->dameTexto("Grupo Acristalamiento", grupo);
    h->dameTexto("Marco", elegidoMarco);
    EXPECT_EQ(guardado, "Simple 6");
    EXPECT_EQ(grupo, "Simples");
    EXPECT_EQ(elegidoMarco, "M");
}

// The thermal-bridge page shows the type's picture from the bridges' picture folder and
// its path; a picture whose file is missing shows nothing, without a message.
TEST_F(VorkMainTest, DibujoDelPuenteTermico) {
    namespace fs = std::filesystem;
    fs::create_directories(raiz + "Imagenes/Puentes");
    QImage dibujo(200, 150, QImage::Format_RGB32);
    dibujo.fill(Qt::white);
    {
        QPainter p(&dibujo);
        p.fillRect(20, 20, 60, 110, QColor("#b0b0b0"));    // wall
        p.fillRect(80, 60, 100, 30, QColor("#8a7f70"));    // slab edge
        p.setPen(QPen(Qt::red, 3));
        p.drawLine(80, 55, 80, 95);                         // the bridge
    }
    ASSERT_TRUE(dibujo.save(QString::fromStdString(raiz + "Imagenes/Puentes/frente.png")));
    const std::string fichero = escribirUsuario("u.bdc");
    {
        GestorBD g("USUARIO", 2);
        bool cambio = false;
        ASSERT_TRUE(g.leerFicheroLibreria(fichero, cambio));
        bdLibreria* puentes = g.damePuentesTermicos();
        puentes->buscarEntrada("P")->ponTexto("Imagen", "frente.png");
        puentes->buscarEntrada("P")->ponTexto("Zona", "C");
        ObjetoBase* sin = puentes->buscarEntrada(puentes->crearHijo("Sin dibujo", 60, 0));
        sin->ponTexto("Grupo", "Frentes");
        sin->ponTexto("Imagen", "no_existe.png");
        sin->ponTexto("Zona", "X");
        g.guardarFicheroLibreria(fichero, "$\n");
    }
    TforPrincipal principal;
    principal.resize(1000, 560);
    principal.show();
    TforGestorBD* v = principal.abrir(fichero);
    ObjetoBase* sin = v->dameControlador().dameGestor().buscar(60, "Sin dibujo");
    ASSERT_NE(sin, nullptr);
    ui.vaciar();   // the test tree has no catalogue: opening says so
    // The zone list offers "A" to "E"; a zone not among them is shown with no item chosen.
    struct Caso { QStringList nodo; bool dibujo; QString ruta; int zona; QString textoZona; const char* captura; };
    const Caso casos[] = {
        {{aUnicode("Puentes t\xE9rmicos"), "Frentes", "P"}, true, aUnicode(raiz + "Imagenes/Puentes/frente.png"), 2,
         "C", "puente_dibujo.png"},
        {{aUnicode("Puentes t\xE9rmicos"), "Frentes", "Sin dibujo"}, false, QString(), -1, "X",
         "puente_sin_dibujo.png"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.captura);
        ASSERT_TRUE(v->seleccionarRuta(c.nodo));
        QApplication::processEvents();
        auto* imagen = hijo<QLabel>(*v, "imgDibujoPue");
        auto* ruta = hijo<QLineEdit>(*v, "Imagen");
        ASSERT_TRUE(imagen && ruta);
        EXPECT_EQ(!imagen->pixmap(Qt::ReturnByValue).isNull(), c.dibujo);
        EXPECT_EQ(ruta->text(), c.ruta);
        EXPECT_FALSE(ruta->isEnabled());
        EXPECT_TRUE(hijo<QPushButton>(*v, "btnDibujoPue")->isEnabled());
        auto* zona = hijo<QComboBox>(*v, "Zona");
        ASSERT_NE(zona, nullptr);
        EXPECT_EQ(zona->count(), 5);
        EXPECT_EQ(zona->currentIndex(), c.zona);
        EXPECT_EQ(zona->currentText(), c.textoZona);
        captura(principal, c.captura);
    }
    // Accepting the page without a picture keeps the stored name.
    QTest::mouseClick(hijo<QPushButton>(*v, "btnAceptarProp"), Qt::LeftButton);
    QTest::qWait(10);
    std::string nombre;
    sin->dameTexto("Imagen", nombre);
    EXPECT_EQ(nombre, "no_existe.png");
    sin->dameTexto("Zona", nombre);
    EXPECT_EQ(nombre, "X");
    EXPECT_EQ(ui.numeroMensajes(), 0u) << ui.ultimoMensaje().texto;
}

// The hidden "Edición" menu: "Crear" on a group node adds an entry, "Eliminar" deletes
// it after the question; both off until a library window is open.
TEST_F(VorkMainTest, MenuEdicionOculto) {
    TforPrincipal principal;
    QMenu* edicion = principal.dameEdicion();
    ASSERT_NE(edicion, nullptr);
    EXPECT_EQ(edicion->title(), aUnicode("Edici\xF3n"));
    EXPECT_FALSE(edicion->menuAction()->isVisible());
    EXPECT_FALSE(edicion->isEnabled());
    TforGestorBD* v = principal.abrir(escribirUsuario("u.bdc"));
    EXPECT_TRUE(edicion->isEnabled());
    const QList<QAction*> items = edicion->actions();
    ASSERT_EQ(items.size(), 2);
    EXPECT_EQ(items[0]->text(), "Crear");
    EXPECT_EQ(items[1]->text(), "Eliminar");
    ASSERT_TRUE(v->seleccionarRuta({"Opacos", materiales, "Obra"}));
    GestorBD& g = v->dameControlador().dameGestor();
    const int antes = g.dameMateriales()->dameNumeroHijos();
    items[0]->trigger();
    EXPECT_EQ(g.dameMateriales()->dameNumeroHijos(), antes + 1);
    ui.encolarRespuesta(true);
    items[1]->trigger();
    EXPECT_EQ(g.dameMateriales()->dameNumeroHijos(), antes);
}

// "Acerca de ...": caption, the label, read-only credits and the default "OK" closing it.
TEST_F(VorkMainTest, AcercaDe) {
    TforAcercade acercade;
    acercade.show();
    EXPECT_EQ(acercade.windowTitle(), "Acerca de ...");
    EXPECT_EQ(hijo<QLabel>(acercade, "lbTitulo")->text(), "Gestor de Base de Datos ");
    EXPECT_TRUE(hijo<QPlainTextEdit>(acercade, "meCreditos")->isReadOnly());
    auto* ok = hijo<QPushButton>(acercade, "btnOK");
    EXPECT_TRUE(ok->isDefault());
    captura(acercade, "acerca.png");
    QTest::mouseClick(ok, Qt::LeftButton);
    EXPECT_EQ(acercade.result(), QDialog::Accepted);
    EXPECT_FALSE(acercade.isVisible());
}

// "Minimizar" lines the minimised windows up along the bottom of the area, from the left,
// wrapping to the row above; "Organizar" is there and does nothing.
TEST_F(VorkMainTest, VentanaMinimizarYOrganizar) {
    struct Caso { QSize area, icono; int n; std::vector<QPoint> esperadas; };
    const Caso casos[] = {
        {{400, 300}, {160, 30}, 1, {{0, 270}}},
        {{400, 300}, {160, 30}, 3, {{0, 270}, {160, 270}, {0, 240}}},
        {{100, 300}, {160, 30}, 2, {{0, 270}, {0, 240}}},   // narrower than an icon: one a row
        {{400, 300}, {160, 30}, 0, {}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.n);
        EXPECT_EQ(TforPrincipal::posicionesIconos(c.area, c.icono, c.n), c.esperadas);
    }

    TforPrincipal principal;
    principal.resize(800, 600);
    principal.show();
    TforGestorBD* v = principal.abrir(escribirUsuario("u.bdc"));
    ASSERT_NE(v, nullptr);
    QMenu* ventana = nullptr;
    for (QAction* a : principal.menuBar()->actions())
        if (a->text() == "Ventana") ventana = a->menu();
    ASSERT_NE(ventana, nullptr);
    QStringList textos;
    for (QAction* a : ventana->actions()) textos << a->text();
    EXPECT_EQ(textos, (QStringList{"Cascada", "Horizontal", "Vertical", "Minimizar", "Organizar"}));
    QWidget* sub = v->parentWidget();
    sub->showMinimized();
    sub->move(200, 10);
    ventana->actions()[3]->trigger();
    const QWidget* area = principal.centralWidget();
    EXPECT_EQ(sub->pos(), QPoint(0, qobject_cast<const QMdiArea*>(area)->viewport()->height() - sub->height()));
    const QPoint antes = sub->pos();
    ventana->actions()[4]->trigger();
    EXPECT_EQ(sub->pos(), antes);
    EXPECT_TRUE(sub->isMinimized());
}

// The library window closed by the user is forgotten by the main window; the main window
// destroyed with a library window open tears both down without touching itself after its
// own destructor (its children go last).
TEST_F(VorkMainTest, VentanaCerradaYPrincipalDestruida) {
    auto principal = std::make_unique<TforPrincipal>();
    principal->show();
    TforGestorBD* v = principal->nuevaVentana();
    ASSERT_NE(v, nullptr);
    ASSERT_EQ(principal->dameActual(), v);
    QPointer<QWidget> sub = v->parentWidget();
    delete sub.data();
    EXPECT_EQ(principal->dameActual(), nullptr);

    QPointer<TforGestorBD> otra = principal->nuevaVentana();
    ASSERT_FALSE(otra.isNull());
    principal.reset();
    EXPECT_TRUE(otra.isNull());
}

// The opening-type page after a refused share: the box shows the default in red; the
// four invisible boxes are there and follow the page's enabled state; a glazing that may
// not be changed asks to check its solar factor.
TEST_F(VorkMainTest, ColoresYAvisoDelHueco) {
    TforPrincipal principal;
    principal.resize(1000, 560);
    principal.show();
    TforGestorBD* v = principal.abrir(escribirUsuario("u.bdc"));
    GestorBD& g = v->dameControlador().dameGestor();
    g.dameAcristalamientos()->buscarEntrada("V")->ponBooleano("puedeCambiar", 0);
    ASSERT_TRUE(v->seleccionarRuta({"Semitransparentes", "Huecos y lucernarios", "Ventanas", "H"}));
    QApplication::processEvents();
    for (const char* n : {"edConductanciaAHue", "edFactorsolarHue", "edConductanciaMHue", "edAbsortividadHue"}) {
        auto* oculta = hijo<QLineEdit>(*v, n);
        ASSERT_NE(oculta, nullptr);
        EXPECT_FALSE(oculta->isVisible()) << n;
        EXPECT_TRUE(oculta->isEnabled()) << n;
    }
    auto* porcentaje = hijo<QLineEdit>(*v, "Porcentaje");
    ASSERT_NE(porcentaje, nullptr);
    EXPECT_NE(porcentaje->palette().color(QPalette::Text), colorDeEstado(clRed));
    porcentaje->setText("250");
    ui.vaciar();
    QTest::mouseClick(hijo<QPushButton>(*v, "btnAceptarProp"), Qt::LeftButton);
    QTest::qWait(10);
    QStringList mensajes;
    for (const auto& m : ui.dameMensajes()) mensajes << aUnicode(m.texto);
    EXPECT_TRUE(mensajes.contains("Por favor, compruebe el factor solar del vidrio")) << mensajes.join("|").toStdString();
    porcentaje = hijo<QLineEdit>(*v, "Porcentaje");
    ASSERT_NE(porcentaje, nullptr);
    EXPECT_EQ(porcentaje->text(), "10.00");
    EXPECT_EQ(porcentaje->palette().color(QPalette::Text), colorDeEstado(clRed));
    captura(principal, "hueco_rechazo.png");
}

// The glazing page of a user library: a glazing marked "CHANGE = NO" shows its name and U
// read-only while its solar factor and "Aceptar" stay on; "Aceptar" with the solar factor
// cleared asks for it and keeps the stored value.
TEST_F(VorkMainTest, PaginaDelVidrioFijo) {
    TforPrincipal principal;
    principal.resize(1000, 560);
    principal.show();
    TforGestorBD* v = principal.abrir(escribirUsuario("u.bdc"));
    ObjetoBase* vidrio = v->dameControlador().dameGestor().dameAcristalamientos()->buscarEntrada("V");
    for (const bool puede : {true, false}) {
        SCOPED_TRACE(puede);
        vidrio->ponBooleano("puedeCambiar", puede);
        ASSERT_TRUE(v->seleccionarRuta({"Semitransparentes", "Vidrios", "Dobles", "V"}));
        QApplication::processEvents();
        EXPECT_EQ(hijo<QLineEdit>(*v, "edNombreProp")->isEnabled(), puede);
        EXPECT_EQ(hijo<QLineEdit>(*v, "Conductancia")->isEnabled(), puede);
        EXPECT_TRUE(hijo<QLineEdit>(*v, "Factor solar")->isEnabled());
        EXPECT_TRUE(hijo<QPushButton>(*v, "btnAceptarProp")->isEnabled());
    }
    captura(principal, "vidrio_fijo.png");
    hijo<QLineEdit>(*v, "Factor solar")->clear();
    ui.vaciar();
    QTest::mouseClick(hijo<QPushButton>(*v, "btnAceptarProp"), Qt::LeftButton);
    QTest::qWait(10);
    ASSERT_EQ(ui.dameMensajes().size(), 1u);
    EXPECT_EQ(ui.ultimoMensaje().texto, "Introduzca el valor del factor solar");
    float factor = 0;
    vidrio->dameReal("Factor solar", factor);
    EXPECT_FLOAT_EQ(factor, 0.75f);
    EXPECT_EQ(hijo<QLineEdit>(*v, "Factor solar")->text(), "0.750");
}

// "Cambiar grupo" from the tree's menu: the name typed in the group dialog renames the
// group node, and its entries follow.
TEST_F(VorkMainTest, CambiarGrupoDesdeElMenu) {
    TforPrincipal principal;
    principal.resize(1000, 560);
    principal.show();
    TforGestorBD* v = principal.abrir(escribirUsuario("u.bdc"));
    ASSERT_TRUE(v->seleccionarRuta({"Semitransparentes", "Vidrios", "Dobles"}));
    QTimer::singleShot(0, [] {
        QWidget* d = QApplication::activeModalWidget();
        ASSERT_NE(d, nullptr);
        auto* caja = d->findChild<QLineEdit*>();
        ASSERT_NE(caja, nullptr);
        EXPECT_EQ(caja->text(), "Dobles");
        caja->setText("Triples");
        QTest::keyClick(caja, Qt::Key_Return);
    });
    v->ejecutarMenu("Cambiar grupo Vidrio");
    EXPECT_TRUE(v->seleccionarRuta({"Semitransparentes", "Vidrios", "Triples", "V"}));
    EXPECT_EQ(v->dameControlador().dameGestor().dameAcristalamientos()->buscarEntrada("V")->dameGrupo(), "Triples");
}

namespace {

// The texts and captions of the messages told since the last `vaciar`.
QStringList textosMensajes(const PuertoUIGuion& ui) {
    QStringList textos;
    for (const auto& m : ui.dameMensajes()) textos << aUnicode(m.titulo + ": " + m.texto);
    return textos;
}

}  // namespace

// A number box emptied or holding a word is refused on the material, glazing, frame,
// opening-type and thermal-bridge pages: the message names the field and the text, the
// box turns red, and the entry keeps every value (nothing is stored, no change is marked).
TEST_F(VorkMainTest, CajaVaciaOPalabraSeRechaza) {
    struct Caso {
        QStringList nodo;
        const char* caja;
        int codigo;
        const char* entrada;
        const char* propiedad;
        const char* campo;
    };
    const Caso casos[] = {
        {{"Opacos", materiales, "Obra", "A"}, "edEspesor", 13, "A", "Espesor", "Espesor (d)"},
        {{"Opacos", materiales, "Obra", "A"}, "edConductividad", 13, "A", "Conductividad", "Conductividad"},
        {{"Opacos", materiales, "Camaras", "R"}, "edResistencia", 13, "R", "Resistencia", "Resistencia T\xE9rmica (R)"},
        {{"Opacos", materiales, "Obra", "A"}, "edVaporP", 13, "A", "Vapor P",
         "Factor de resistencia a la difusi\xF3n del vapor de agua"},
        {{"Semitransparentes", "Vidrios", "Dobles", "V"}, "Conductancia", 10, "V", "Conductancia",
         "Transmitancia t\xE9rmica (U)"},
        {{"Semitransparentes", "Marcos", "Metalicos", "M"}, "frameConduct", 11, "M", "frameConduct",
         "Transmitancia t\xE9rmica (U)"},
        {{"Semitransparentes", "Marcos", "Metalicos", "M"}, "frameAbs", 11, "M", "frameAbs", "Absortividad"},
        {{"Semitransparentes", "Huecos y lucernarios", "Ventanas", "H"}, "Porcentaje", 16, "H", "Porcentaje",
         "% hueco cubierto por el marco"},
        {{aUnicode("Puentes t\xE9rmicos"), "Frentes", "P"}, "Fi", 60, "P", "Fi", "fi"},
    };
    TforPrincipal principal;
    principal.resize(1100, 700);
    principal.show();
    TforGestorBD* v = principal.abrir(escribirUsuario("u.bdc"));
    ASSERT_NE(v, nullptr);
    VistaGestorBD& c = v->dameControlador();
    for (const Caso& caso : casos) {
        for (const char* texto : {"", "abc"}) {
            SCOPED_TRACE(std::string(caso.caja) + " \"" + texto + "\"");
            ASSERT_TRUE(v->seleccionarRuta(caso.nodo));
            QApplication::processEvents();
            ObjetoBase* entrada = c.dameGestor().buscar(caso.codigo, caso.entrada);
            ASSERT_NE(entrada, nullptr);
            std::string antes, despues, otraAntes, otraDespues;
            entrada->dameTexto(caso.propiedad, antes);
            entrada->dameTexto("Nombre", otraAntes);
            auto* caja = hijo<QLineEdit>(*v, caso.caja);
            ASSERT_NE(caja, nullptr);
            caja->setText(texto);
            if (auto* nombre = v->findChild<QLineEdit*>(caso.codigo == 13 ? "edNombreMat" : "edNombreProp"))
                nombre->setText("Otro");
            ui.vaciar();
            QTest::mouseClick(hijo<QPushButton>(*v, caso.codigo == 13 ? "btnAceptarMat" : "btnAceptarProp"),
                              Qt::LeftButton);
            QApplication::processEvents();
            ASSERT_EQ(ui.numeroMensajes(), 1u) << textosMensajes(ui).join("|").toStdString();
            EXPECT_EQ(ui.ultimoMensaje().texto, std::string(caso.campo) + ": \"" + texto + "\" no es un n\xFAmero");
            EXPECT_EQ(ui.ultimoMensaje().titulo, "Error");
            entrada->dameTexto(caso.propiedad, despues);
            entrada->dameTexto("Nombre", otraDespues);
            EXPECT_EQ(despues, antes);
            EXPECT_EQ(otraDespues, otraAntes);
            EXPECT_FALSE(c.hayCambios());
            EXPECT_EQ(caja->palette().color(QPalette::Text), colorDeEstado(clRed));
        }
    }
    captura(principal, "caja_rechazada.png");
    // A layer's thickness: an empty box or a word adds and changes nothing.
    ASSERT_TRUE(v->seleccionarRuta({"Opacos", cerramientos, "Muros", "C"}));
    const int filas = v->dameRejilla()->rowCount();
    const ListaTextos espesores = v->dameControlador().dameVistaCerramiento().dameEspesores();
    for (const char* boton : {"btnNuevoMaterial", "btnCambiarCer"})
        for (const char* texto : {"", "abc"}) {
            SCOPED_TRACE(std::string(boton) + " \"" + texto + "\"");
            v->dameRejilla()->setCurrentCell(0, 1);
            teclear(*v, "Edit1", texto);
            ui.vaciar();
            QTest::mouseClick(hijo<QPushButton>(*v, boton), Qt::LeftButton);
            ASSERT_EQ(ui.numeroMensajes(), 1u) << textosMensajes(ui).join("|").toStdString();
            EXPECT_EQ(ui.ultimoMensaje().texto, "Espesor (m): \"" + std::string(texto) + "\" no es un n\xFAmero");
            EXPECT_EQ(v->dameRejilla()->rowCount(), filas);
            EXPECT_EQ(v->dameControlador().dameVistaCerramiento().dameEspesores(), espesores);
        }
}

// The material page paints each number box in its property's state: a value refused by
// the material's range comes back as the default in red, the others keep theirs.
TEST_F(VorkMainTest, ColoresDeLaPaginaDeMaterial) {
    TforPrincipal principal;
    principal.resize(1100, 700);
    principal.show();
    TforGestorBD* v = principal.abrir(escribirUsuario("u.bdc"));
    ASSERT_TRUE(v->seleccionarRuta({"Opacos", materiales, "Obra", "A"}));
    teclear(*v, "edEspesor", "9");   // above 5 m
    teclear(*v, "edConductividad", "0.7");
    ui.vaciar();
    QTest::mouseClick(hijo<QPushButton>(*v, "btnAceptarMat"), Qt::LeftButton);
    EXPECT_EQ(hijo<QLineEdit>(*v, "edEspesor")->text(), "0.100");
    EXPECT_EQ(hijo<QLineEdit>(*v, "edEspesor")->palette().color(QPalette::Text), colorDeEstado(clRed));
    EXPECT_EQ(hijo<QLineEdit>(*v, "edConductividad")->text(), "0.700");
    EXPECT_EQ(hijo<QLineEdit>(*v, "edConductividad")->palette().color(QPalette::Text), colorDeEstado(0));
    // A material of kind "RESISTENCIA": the four property boxes at "0.000" in green.
    ASSERT_TRUE(v->seleccionarRuta({"Opacos", materiales, "Camaras", "R"}));
    for (const char* n : {"edEspesor", "edConductividad", "edDensidad", "edCalor"}) {
        SCOPED_TRACE(n);
        EXPECT_EQ(hijo<QLineEdit>(*v, n)->text(), "0.000");
        EXPECT_EQ(hijo<QLineEdit>(*v, n)->palette().color(QPalette::Text), colorDeEstado(clGreen));
        EXPECT_FALSE(hijo<QLineEdit>(*v, n)->isEnabled());
    }
    EXPECT_EQ(hijo<QLineEdit>(*v, "edResistencia")->palette().color(QPalette::Text), colorDeEstado(clBlue));
    captura(principal, "material_colores.png");
}

// The Delete key in the tree deletes as "Eliminar" does: the question, then the entry and
// its node go and the family's first entry is shown; other keys do nothing; a standard
// library offers no delete.
TEST_F(VorkMainTest, TeclaSuprimirEliminaComoEliminar) {
    TforPrincipal principal;
    principal.resize(1000, 600);
    principal.show();
    {
        TforGestorBD* estandar = principal.abrir(libreriaInstalada());
        ASSERT_NE(estandar, nullptr);
        GestorBD& g = estandar->dameControlador().dameGestor();
        ObjetoBase* m = g.dameMateriales()->dameHijo(0);
        ASSERT_TRUE(
            estandar->seleccionarRuta({"Opacos", materiales, aUnicode(m->dameGrupo()), aUnicode(m->dameNombre())}));
        const int antes = g.dameMateriales()->dameNumeroHijos();
        ui.vaciar();
        ui.encolarRespuesta(true);
        QTest::keyClick(estandar->dameArbol(), Qt::Key_Delete);
        EXPECT_EQ(g.dameMateriales()->dameNumeroHijos(), antes);
        EXPECT_EQ(ui.numeroMensajes(), 0u);
        ui.vaciar();
    }
    TforGestorBD* v = principal.abrir(conEntradas(escribirUsuario("u.bdc"), 11, {{"N", "Metalicos"}}));
    VistaGestorBD& c = v->dameControlador();
    ASSERT_TRUE(v->seleccionarRuta({"Semitransparentes", "Marcos", "Metalicos", "N"}));
    ui.vaciar();
    QTest::keyClick(v->dameArbol(), Qt::Key_Insert);
    EXPECT_EQ(ui.numeroMensajes(), 0u);
    EXPECT_NE(c.dameGestor().buscar(11, "N"), nullptr);
    // "No" keeps it, as in the menu.
    ui.encolarRespuesta(false);
    QTest::keyClick(v->dameArbol(), Qt::Key_Delete);
    ASSERT_EQ(ui.numeroMensajes(), 1u);
    EXPECT_EQ(ui.ultimoMensaje().texto, "\xBFRealmente desea eliminar  N? ");
    EXPECT_NE(c.dameGestor().buscar(11, "N"), nullptr);
    ui.encolarRespuesta(true);
    QTest::keyClick(v->dameArbol(), Qt::Key_Delete);
    EXPECT_EQ(c.dameGestor().buscar(11, "N"), nullptr);
    EXPECT_TRUE(v->dameArbol()->findItems("N", Qt::MatchExactly | Qt::MatchRecursive).isEmpty());
    ASSERT_NE(v->dameArbol()->currentItem(), nullptr);
    EXPECT_EQ(v->dameArbol()->currentItem()->text(0), "M");
    EXPECT_EQ(c.dameActual(), c.dameGestor().buscar(11, "M"));
    EXPECT_EQ(v->dameFamiliaActiva(), 11);
    // A group with entries stays, with its message.
    ASSERT_TRUE(v->seleccionarRuta({"Opacos", materiales, "Obra"}));
    ui.vaciar();
    QTest::keyClick(v->dameArbol(), Qt::Key_Delete);
    EXPECT_EQ(ui.ultimoMensaje().texto, "No se puede eliminar el grupo. Debe eliminar todos sus componentes antes.");
    EXPECT_NE(c.dameArbol().buscarRuta({"Opacos", desdeUnicode(materiales), "Obra"}), nullptr);
}

// A glazing made with "Crear Vidrio" has no solar factor: its box is empty, and accepting
// it so stores name and U and asks for the factor, which stays undefined.
TEST_F(VorkMainTest, VidrioNuevoSinFactorSolar) {
    TforPrincipal principal;
    principal.resize(1000, 600);
    principal.show();
    TforGestorBD* v = principal.abrir(escribirUsuario("u.bdc"));
    ASSERT_TRUE(v->seleccionarRuta({"Semitransparentes", "Vidrios", "Dobles"}));
    v->ejecutarMenu("Crear Vidrio");
    ObjetoBase* vidrio = v->dameControlador().dameActual();
    ASSERT_NE(vidrio, nullptr);
    QApplication::processEvents();
    auto* factor = hijo<QLineEdit>(*v, "Factor solar");
    ASSERT_NE(factor, nullptr);
    EXPECT_EQ(factor->text(), "");
    EXPECT_EQ(v->dameFamiliaActiva(), 10);
    captura(principal, "vidrio_nuevo.png");
    teclear(*v, "Conductancia", "2.9");
    ui.vaciar();
    QTest::mouseClick(hijo<QPushButton>(*v, "btnAceptarProp"), Qt::LeftButton);
    QApplication::processEvents();
    ASSERT_EQ(ui.numeroMensajes(), 1u) << textosMensajes(ui).join("|").toStdString();
    EXPECT_EQ(ui.ultimoMensaje().texto, "Introduzca el valor del factor solar");
    float u = 0, g = 0;
    vidrio->dameReal("Conductancia", u);
    vidrio->dameReal("Factor solar", g);
    EXPECT_FLOAT_EQ(u, 2.9f);
    EXPECT_FLOAT_EQ(g, -1.0f);
    EXPECT_EQ(hijo<QLineEdit>(*v, "Factor solar")->text(), "");
    EXPECT_FALSE(v->dameControlador().comprobarFactorSolar());
}

// Bringing a family's tab to the front selects the family's first entry and shows it;
// selecting an entry in the tree turns the tabs to its page and keeps it selected.
TEST_F(VorkMainTest, PestanasEligenLaPrimeraEntrada) {
    TforPrincipal principal;
    principal.resize(1100, 700);
    principal.show();
    TforGestorBD* v = principal.abrir(conEntradas(escribirUsuario("u.bdc"), 11, {{"N", "Metalicos"}}));
    ASSERT_NE(v, nullptr);
    ASSERT_TRUE(v->seleccionarRuta({"Semitransparentes", "Marcos", "Metalicos", "N"}));
    EXPECT_EQ(v->dameArbol()->currentItem()->text(0), "N");
    EXPECT_EQ(v->dameFamiliaActiva(), 11);
    QTabWidget* superior = v->damePaginas();
    EXPECT_EQ(superior->tabText(0), "Opacos");
    EXPECT_EQ(superior->tabText(1), "Semitransparentes");
    EXPECT_EQ(superior->tabText(2), aUnicode("Puentes t\xE9rmicos"));
    EXPECT_EQ(v->dameOpacos()->tabText(0), materiales);
    EXPECT_EQ(v->dameOpacos()->tabText(1), cerramientos);
    EXPECT_EQ(v->dameSemitransparentes()->tabText(0), "Vidrios");
    EXPECT_EQ(v->dameSemitransparentes()->tabText(1), "Marcos");
    EXPECT_EQ(v->dameSemitransparentes()->tabText(2), "Huecos y lucernarios");
    auto pulsar = [](QTabWidget* p, int i) {
        QTest::mouseClick(p->tabBar(), Qt::LeftButton, {}, p->tabBar()->tabRect(i).center());
    };
    struct Paso { QTabWidget* pestanas; int indice; int codigo; QString entrada; const char* captura; };
    const Paso pasos[] = {
        {v->dameSemitransparentes(), 0, 10, "V", "pestana_vidrios.png"},
        {v->dameSemitransparentes(), 1, 11, "M", "pestana_marcos.png"},
        {v->dameSemitransparentes(), 2, 16, "H", "pestana_huecos.png"},
        {superior, 2, 60, "P", "pestana_puentes.png"},
        {superior, 0, 13, "R", "pestana_materiales.png"},   // "Camaras" before "Obra"
        {v->dameOpacos(), 1, 12, "C", "pestana_cerramientos.png"},
    };
    for (const Paso& p : pasos) {
        SCOPED_TRACE(p.captura);
        pulsar(p.pestanas, p.indice);
        QApplication::processEvents();
        EXPECT_EQ(v->dameFamiliaActiva(), p.codigo);
        ASSERT_NE(v->dameArbol()->currentItem(), nullptr);
        EXPECT_EQ(v->dameArbol()->currentItem()->text(0), p.entrada);
        ASSERT_NE(v->dameControlador().dameActual(), nullptr);
        EXPECT_EQ(aUnicode(v->dameControlador().dameActual()->dameNombre()), p.entrada);
        EXPECT_EQ(v->dameControlador().dameActual()->dameTipo(), p.codigo);
        captura(principal, p.captura);
    }
}

// The group-name dialog: "Nuevo grupo" with "Grupo nuevo", at most 32 characters; a name
// the family has is refused with the controller's message and the dialog stays open;
// "Cancelar" leaves the tree as it was; "Cambiar grupo " shows the present name.
TEST_F(VorkMainTest, DialogoNombreDeGrupo) {
    TforPrincipal principal;
    principal.resize(1000, 560);
    principal.show();
    TforGestorBD* v = principal.abrir(escribirUsuario("u.bdc"));
    ASSERT_TRUE(v->seleccionarRuta({"Semitransparentes", "Vidrios"}));
    const QString largo = QString(40, 'g');
    QTimer::singleShot(0, [this, largo] {
        auto* d = qobject_cast<TforNombreGrupo*>(QApplication::activeModalWidget());
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->windowTitle(), "Nuevo grupo");
        QLineEdit* caja = d->dameNombre();
        EXPECT_EQ(caja->text(), "Grupo nuevo");
        EXPECT_EQ(d->findChild<QPushButton*>("btnAceptar")->text(), "Aceptar");
        EXPECT_EQ(d->findChild<QPushButton*>("btnCancelar")->text(), "Cancelar");
        d->grab().save(QString::fromStdString(std::string(ZENDA_TEST_TMP) + "/nombre_grupo.png"));
        caja->setText("dobles");
        ui.vaciar();
        QTest::mouseClick(d->findChild<QPushButton*>("btnAceptar"), Qt::LeftButton);
        EXPECT_TRUE(d->isVisible());
        EXPECT_EQ(caja->text(), "dobles");
        EXPECT_EQ(ui.ultimoMensaje().texto, "El nombre del grupo ya est\xE1 siendo utilizado");
        caja->clear();
        QTest::keyClicks(caja, largo);
        EXPECT_EQ(caja->text(), largo.left(32));
        QTest::mouseClick(d->findChild<QPushButton*>("btnAceptar"), Qt::LeftButton);
    });
    v->ejecutarMenu("Crear grupo Vidrio");
    EXPECT_TRUE(v->seleccionarRuta({"Semitransparentes", "Vidrios", largo.left(32)}));

    ASSERT_TRUE(v->seleccionarRuta({"Semitransparentes", "Vidrios", "Dobles"}));
    QTimer::singleShot(0, [] {
        auto* d = qobject_cast<TforNombreGrupo*>(QApplication::activeModalWidget());
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->windowTitle(), "Cambiar grupo ");
        EXPECT_EQ(d->dameNombre()->text(), "Dobles");
        d->dameNombre()->setText("Triples");
        QTest::mouseClick(d->findChild<QPushButton*>("btnCancelar"), Qt::LeftButton);
    });
    v->ejecutarMenu("Cambiar grupo Vidrio");
    EXPECT_TRUE(v->seleccionarRuta({"Semitransparentes", "Vidrios", "Dobles", "V"}));
    EXPECT_FALSE(v->seleccionarRuta({"Semitransparentes", "Vidrios", "Triples"}));
    EXPECT_EQ(v->dameControlador().dameGestor().buscar(10, "V")->dameGrupo(), "Dobles");
}

// VorkMain's start-up installs Qt's Spanish texts, as ZendaMain's does: the save question
// and the file dialog of "Abrir" show Spanish buttons.
TEST_F(VorkMainTest, DialogosEstandarEnEspanol) {
    ASSERT_TRUE(cargarTraduccionesQt(aplicacion()));
    TforPrincipal principal;
    principal.show();
    TforGestorBD* v = principal.abrir(escribirUsuario("u.bdc"));
    ASSERT_NE(v, nullptr);
    QStringList pregunta, fichero;
    QTimer::singleShot(0, [&pregunta] {
        auto* caja = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(caja, nullptr);
        for (QAbstractButton* b : caja->buttons()) pregunta << b->text();
        caja->button(QMessageBox::Cancel)->click();
    });
    EXPECT_EQ(v->preguntarGuardar(), FormularioGestorBD::Respuesta::cancelar);
    pregunta.sort();
    EXPECT_EQ(pregunta, QStringList({"&No", QString::fromUtf8("&S\xC3\xAD"), "Cancelar"}));
    QAction* abrir = nullptr;
    for (QAction* a : principal.menuBar()->actions())
        if (a->text() == "Archivo")
            for (QAction* b : a->menu()->actions())
                if (b->text() == "Abrir") abrir = b;
    ASSERT_NE(abrir, nullptr);
    QTimer::singleShot(0, [&fichero] {
        auto* d = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(d, nullptr);
        for (QDialogButtonBox* caja : d->findChildren<QDialogButtonBox*>())
            for (QAbstractButton* b : caja->buttons()) fichero << b->text();
        d->reject();
    });
    abrir->trigger();
    EXPECT_EQ(fichero, QStringList({"&Abrir", "Cancelar"}));
    for (QTranslator* t : QApplication::instance()->findChildren<QTranslator*>()) {
        QApplication::removeTranslator(t);
        delete t;
    }
}

// The captions and units of the pages: the Greek letters, "Adimensional", both notes on
// the order of the layers and the layer grid's headers.
TEST_F(VorkMainTest, TextosDeLasPaginas) {
    TforPrincipal principal;
    principal.resize(1100, 700);
    principal.show();
    TforGestorBD* v = principal.abrir(escribirUsuario("u.bdc"));
    auto etiquetas = [v] {
        QStringList textos;
        for (QLabel* l : v->findChildren<QLabel*>()) textos << l->text();
        return textos;
    };
    struct Caso { QStringList nodo; QStringList textos; };
    const Caso casos[] = {
        {{"Opacos", materiales, "Obra", "A"},
         {"Espesor (d)", "m", "Conductividad", QString::fromUtf8("(\xCE\xBB)"), "W/m K", "Densidad",
          QString::fromUtf8("(\xCF\x81)"), QString::fromUtf8("kg/m\xC2\xB3"), QString::fromUtf8("Calor Espec\xC3\xAD" "fico (Cp)"),
          "J/kg K", QString::fromUtf8("Resistencia T\xC3\xA9rmica (R)"), QString::fromUtf8("m\xC2\xB2 K/W"),
          QString::fromUtf8("(\xCE\xBC)"), "Adimensional"}},
        {{"Opacos", cerramientos, "Muros", "C"},
         {"Verticales (Materiales ordenados de exterior a interior).",
          "Horizontales (Materiales ordenados de arriba hacia abajo)."}},
        {{"Semitransparentes", "Vidrios", "Dobles", "V"},
         {QString::fromUtf8("Transmitancia t\xC3\xA9rmica (U)"), QString::fromUtf8("W/m\xC2\xB2K"), "Factor Solar (g)",
          "Adimensional"}},
        {{"Semitransparentes", "Marcos", "Metalicos", "M"},
         {QString::fromUtf8("Absortividad (\xCE\xB1)"), "Adimensional"}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nodo.join("/").toStdString());
        ASSERT_TRUE(v->seleccionarRuta(c.nodo));
        QApplication::processEvents();
        const QStringList textos = etiquetas();
        for (const QString& t : c.textos) EXPECT_TRUE(textos.contains(t)) << t.toStdString();
    }
    QStringList cabeceras;
    for (int k = 0; k < v->dameRejilla()->columnCount(); ++k) cabeceras << v->dameRejilla()->horizontalHeaderItem(k)->text();
    EXPECT_EQ(cabeceras, QStringList({QString::fromUtf8("N\xC2\xBA"), "Material", "Espesor", "Conductividad", "Densidad",
                                      "Cp", QString::fromUtf8("Res.T\xC3\xA9rmica")}));
}

namespace {

// A user library in `carpeta` whose numbers no box shows in full: a material of properties
// and one of resistance, a closure of both, a glazing, a frame, an opening type of both and
// a thermal-bridge type; the pictures of the material and the bridge are stored as whole
// paths to files that are there.
std::string escribirPrecisa(const std::string& carpeta) {
    const std::string ladrillo = carpeta + "Imagenes/Materiales/ladrillo.png", frente = carpeta + "Imagenes/Puentes/frente.png";
    for (const std::string& imagen : {ladrillo, frente}) {
        std::filesystem::create_directories(std::filesystem::path(imagen).parent_path());
        QPixmap dibujo(8, 8);
        dibujo.fill(Qt::darkRed);
        dibujo.save(QString::fromStdString(imagen));
    }
    const std::string ruta = carpeta + "precisa.bdc";
    GestorBD g("USUARIO", 2);
    auto crear = [](bdLibreria* l, const std::string& n, int codigo, const std::string& grupo,
                    std::initializer_list<std::pair<const char*, const char*>> valores) {
        ObjetoBase* e = l->buscarEntrada(l->crearHijo(n, static_cast<unsigned char>(codigo), 0));
        e->ponTexto("Grupo", grupo);
        for (const auto& [p, v] : valores) e->ponTexto(p, v);
        return e;
    };
    crear(g.dameMateriales(), "A", 13, "Obra",
          {{"Espesor", "0.1234"}, {"Conductividad", "0.0365"}, {"Densidad", "1234.5"},
           {"Calor especifico", "1005.5"}, {"Vapor P", "11.66667"}, {"Imagen", ladrillo.c_str()}});
    crear(g.dameMateriales(), "R", 13, "Camaras",
          {{"Tipologia", "RESISTENCIA"}, {"Resistencia", "0.1855"}, {"Imagen", "camara.bmp"}});
    ObjetoBase* c = crear(g.dameCerramientos(), "C", 12, "Muros", {});
    c->ponBdMateriales(g.dameMateriales());
    c->ponLista("Materiales", {"A", "R"});
    c->ponLista("Espesores", {"0.1234", "0.0300"});
    crear(g.dameAcristalamientos(), "V", 10, "Dobles", {{"Conductancia", "1.505"}, {"Factor solar", "0.7555"}});
    crear(g.dameMarcos(), "M", 11, "Metalicos", {{"frameConduct", "3.255814"}, {"frameAbs", "0.6555"}});
    crear(g.dameHuecos(), "H", 16, "Ventanas",
          {{"Grupo Acristalamiento", "Dobles"}, {"Acristalamiento", "V"}, {"Grupo Marco", "Metalicos"}, {"Marco", "M"},
           {"Porcentaje", "11.66667"}, {"Permeabilidad", "32.55814"}});
    crear(g.damePuentesTermicos(), "P", 60, "Frentes", {{"Fi", "0.3255814"}, {"Efe", "0.6555"}, {"Imagen", frente.c_str()}});
    g.guardarFicheroLibreria(ruta, "$\n");
    return ruta;
}

// One page of the library window, or its group-name dialog: the tree path it is shown on,
// its "Aceptar" and, for a dialog, the pop-up item that opens it.
struct Pagina {
    QStringList ruta;
    const char* aceptar;
    const char* menu = nullptr;
};

const Pagina paginas[] = {
    {{"Opacos", materiales, "Obra", "A"}, "btnAceptarMat"},
    {{"Opacos", materiales, "Camaras", "R"}, "btnAceptarMat"},
    {{"Opacos", cerramientos, "Muros", "C"}, "btnAceptarCer"},
    {{"Semitransparentes", "Vidrios", "Dobles", "V"}, "btnAceptarProp"},
    {{"Semitransparentes", "Marcos", "Metalicos", "M"}, "btnAceptarProp"},
    {{"Semitransparentes", "Huecos y lucernarios", "Ventanas", "H"}, "btnAceptarProp"},
    {{aUnicode("Puentes t\xE9rmicos"), "Frentes", "P"}, "btnAceptarProp"},
    {{"Opacos", materiales, "Obra"}, "Aceptar", "Cambiar grupo Material"},
    {{"Opacos", materiales}, "Aceptar", "Crear grupo Material"},
};

std::string nombrePagina(const Pagina& p) { return (p.ruta.join('/') + (p.menu ? QString(" ") + p.menu : "")).toStdString(); }

// The boxes the user can type into, shown and enabled; without the names with `numeros`.
std::vector<QLineEdit*> cajasDe(QWidget& w, bool numeros) {
    std::vector<QLineEdit*> cajas;
    for (QLineEdit* e : w.findChildren<QLineEdit*>())
        if (e->isVisible() && e->isEnabled() && !e->isReadOnly() && !qobject_cast<QComboBox*>(e->parentWidget()) &&
            !(numeros && e->objectName().startsWith("edNombre")))
            cajas.push_back(e);
    return cajas;
}

void pulsarBoton(QWidget& w, const char* nombre) {
    QPushButton* b = w.findChild<QPushButton*>(nombre);
    for (QPushButton* otro : w.findChildren<QPushButton*>())
        if (!b && otro->isVisible() && otro->text() == nombre) b = otro;
    ASSERT_NE(b, nullptr) << nombre;
    QTest::mouseClick(b, Qt::LeftButton);
    QApplication::processEvents();   // a page's accept runs once the click is over
}

}  // namespace

// The library window on a library of full-precision numbers: each page or dialog shown as
// the user reaches it, `accion` done on it (on the dialog once it is up); answers the
// library as "Guardar como" writes it.
class PaginasSinCambios : public VorkMainTest {
protected:
    void abrirPagina(const Pagina& p, const std::function<void(QWidget&)>& accion) {
        principal = std::make_unique<TforPrincipal>();
        principal->resize(1200, 800);
        principal->show();
        ventana = principal->abrir(escribirPrecisa(raiz));
        ASSERT_NE(ventana, nullptr);
        ASSERT_TRUE(ventana->seleccionarRuta(p.ruta));
        antes = guardada();
        original = leerFicheroBytes(raiz + "precisa.bdc");
        ui.vaciar();
        if (!p.menu) {
            accion(*ventana);
            return;
        }
        EXPECT_TRUE(prueba::enDialogoModal([&] { ventana->ejecutarMenu(p.menu); }, accion,
                                           [] { ADD_FAILURE() << "the dialog stayed open"; }));
    }
    std::string guardada() {
        const std::string copia = raiz + "copia.bdc";
        EXPECT_TRUE(principal->guardarActual(copia));
        return leerFicheroBytes(copia);
    }
    std::string mensajes() const {
        std::string t;
        for (const auto& m : ui.dameMensajes()) t += m.texto + "\n";
        return t;
    }
    // `probar` on each number box (by its place) of each page that is no dialog.
    void paraCadaCaja(const std::function<void(const Pagina&, std::size_t)>& probar) {
        for (const Pagina& p : paginas) {
            if (p.menu) continue;
            std::size_t numero = 0;
            abrirPagina(p, [&](QWidget& w) { numero = cajasDe(w, true).size(); });
            for (std::size_t i = 0; i < numero; ++i) probar(p, i);
        }
    }

    std::unique_ptr<TforPrincipal> principal;
    TforGestorBD* ventana = nullptr;
    std::string antes, original;
};

// "Aceptar" with nothing typed stores nothing new.
TEST_F(PaginasSinCambios, AceptarSinTeclear) {
    for (const Pagina& p : paginas) {
        SCOPED_TRACE(nombrePagina(p));
        abrirPagina(p, [&](QWidget& w) {
            captura(p.menu ? w : *principal, "sin_cambios_" + std::to_string(&p - paginas) + ".png");
            pulsarBoton(w, p.aceptar);
        });
        EXPECT_EQ(mensajes(), "");
        EXPECT_EQ(prueba::diferencia(antes, guardada()), "");
    }
}

// A value typed in every box, then the page or dialog left without "Aceptar": another
// entry chosen in the tree, Escape, or the close box of the dialog or of the library window.
TEST_F(PaginasSinCambios, TecleadoYAbandonado) {
    enum class Salida { arbol, escape, aspa };
    for (const Pagina& p : paginas)
        for (Salida s : {Salida::arbol, Salida::escape, Salida::aspa}) {
            if (s == Salida::arbol && p.menu) continue;
            SCOPED_TRACE(nombrePagina(p) + (s == Salida::arbol ? ", tree" : s == Salida::escape ? ", Escape" : ", close box"));
            abrirPagina(p, [&](QWidget& w) {
                for (QLineEdit* caja : cajasDe(w, false)) {
                    caja->selectAll();
                    QTest::keyClicks(caja, "7");
                }
                if (p.ruta.last() == "C") pulsarBoton(w, "btnNuevoMaterial");
                if (s == Salida::arbol) {
                    QTreeWidgetItem* otro = ventana->dameArbol()->topLevelItem(0);
                    ventana->dameArbol()->setCurrentItem(otro);
                } else if (s == Salida::escape) {
                    QTest::keyClick(p.menu ? &w : QApplication::focusWidget() ? QApplication::focusWidget() : &w,
                                    Qt::Key_Escape);
                } else if (p.menu) {
                    w.close();
                }
            });
            if (s == Salida::aspa && !p.menu) {
                // No question: nothing was accepted; the file opened stays as it was.
                ui.vaciar();
                principal->close();
                EXPECT_EQ(mensajes(), "");
                EXPECT_EQ(prueba::diferencia(original, leerFicheroBytes(raiz + "precisa.bdc")), "");
                continue;
            }
            EXPECT_EQ(prueba::diferencia(antes, guardada()), "");
        }
}

// Each box takes the bounds its refusal prints.
TEST_F(PaginasSinCambios, CadaCajaAceptaLosLimitesQueImprime) {
    const std::regex maximo("([^ \n]+) > ([^ \n]+) \\(m\xE1ximo\\)"), minimo("([^ \n]+) < ([^ \n]+) \\(m\xEDnimo\\)");
    int probados = 0;
    paraCadaCaja([&](const Pagina& p, std::size_t i) {
        for (const auto& [valorFuera, limite] : {std::pair{"1e9", &maximo}, std::pair{"-1e9", &minimo}}) {
            const char* fuera = valorFuera;   // a lambda may not capture a structured binding in every compiler
            std::string caja, cota;
            abrirPagina(p, [&](QWidget& w) {
                QLineEdit* e = cajasDe(w, true).at(i);
                caja = e->objectName().toStdString();
                e->selectAll();
                QTest::keyClicks(e, fuera);
                pulsarBoton(w, p.aceptar);
            });
            std::smatch m;
            const std::string texto = mensajes();
            if (!std::regex_search(texto, m, *limite)) continue;   // a box of any number
            cota = m[2];
            SCOPED_TRACE(nombrePagina(p) + ", " + caja + " = " + cota);
            abrirPagina(p, [&](QWidget& w) {
                QLineEdit* e = cajasDe(w, true).at(i);
                e->selectAll();
                QTest::keyClicks(e, aUnicode(cota));
                pulsarBoton(w, p.aceptar);
            });
            EXPECT_EQ(mensajes(), "");
            ++probados;
        }
    });
    EXPECT_GE(probados, 20);   // both bounds of the number boxes of the seven pages
}

// Each number box of the pages emptied, then the button that reads it ("Aceptar", or for a
// layer's thickness "A\xF1adir" and "Cambiar"): refused with the message that names its
// field (a glazing's solar factor asks for it), and the library as it was.
TEST_F(PaginasSinCambios, CadaCajaVaciadaSeRechaza) {
    const std::regex vacia("([^\n]+): \"\" no es un n\xFAmero\n|Introduzca el valor del factor solar\n");
    int probadas = 0;
    paraCadaCaja([&](const Pagina& p, std::size_t i) {
        std::vector<const char*> puertas = {p.aceptar};
        for (std::size_t k = 0; k < puertas.size(); ++k) {
            std::string caja;
            abrirPagina(p, [&](QWidget& w) {
                QLineEdit* e = cajasDe(w, true).at(i);
                caja = e->objectName().toStdString();
                if (caja == "Edit1") puertas = {"btnNuevoMaterial", "btnCambiarCer"};
                e->clear();
                pulsarBoton(w, puertas[k]);
            });
            SCOPED_TRACE(nombrePagina(p) + ", " + caja + " emptied, " + puertas[k]);
            std::smatch m;
            const std::string texto = mensajes();
            EXPECT_TRUE(std::regex_match(texto, m, vacia)) << texto;
            EXPECT_EQ(prueba::diferencia(antes, guardada()), "");
            ++probadas;
        }
    });
    RecordProperty("cajas_probadas", probadas);
    EXPECT_GE(probadas, 15);
}

namespace {

// The thicknesses the library file written gives the closure `nombre`.
std::vector<double> espesoresEscritos(const std::string& libreria, const std::string& nombre) {
    std::vector<double> espesores;
    const std::size_t registro = libreria.find("\"" + nombre + "\" = LAYERS");
    const std::size_t lista = libreria.find("THICKNESS", registro);
    if (registro == std::string::npos || lista == std::string::npos) return espesores;
    std::istringstream texto(libreria.substr(libreria.find('(', lista) + 1,
                                             libreria.find(')', lista) - libreria.find('(', lista) - 1));
    for (std::string numero; std::getline(texto, numero, ',');) espesores.push_back(std::stod(numero));
    return espesores;
}

}  // namespace

// The layer list edited in place, twice in a row, then "Aceptar": each layer keeps the
// thickness that was not typed for it; "Cambiar" on a layer with nothing typed changes
// nothing. The closure holds A of 0.1234 m and the resistance layer R held at 0.03 m.
TEST_F(PaginasSinCambios, DosCambiosSeguidosEnLasCapas) {
    struct Cambio {
        int capa;
        const char* espesor;   // typed; none: "Cambiar" as the row shows
    };
    struct Caso {
        const char* nombre;
        std::vector<Cambio> cambios;
        std::vector<double> espesores;
    };
    const Caso casos[] = {
        {"A as shown, twice", {{1, nullptr}, {1, nullptr}}, {0.1234, 0.03}},
        {"A typed, then R as shown", {{1, "0.2"}, {2, nullptr}}, {0.2, 0.03}},
        {"R as shown, then A typed", {{2, nullptr}, {1, "0.2"}}, {0.2, 0.03}},
        {"A typed, then A as shown", {{1, "0.2"}, {1, nullptr}}, {0.2, 0.03}},
        {"A as shown, then A typed", {{1, nullptr}, {1, "0.25"}}, {0.25, 0.03}},
    };
    const Pagina& cerramiento = paginas[2];
    ASSERT_EQ(cerramiento.ruta.last(), "C");
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        abrirPagina(cerramiento, [&](QWidget& w) {
            for (const Cambio& cambio : c.cambios) {
                ventana->dameRejilla()->setCurrentCell(cambio.capa - 1, 1);
                if (cambio.espesor) teclear(w, "Edit1", cambio.espesor);
                pulsarBoton(w, "btnCambiarCer");
            }
            if (&c == casos + 1) captura(*principal, "capas_dos_cambios.png");
            pulsarBoton(w, "btnAceptarCer");
        });
        EXPECT_EQ(mensajes(), "");
        const std::string guardada = this->guardada();
        const std::vector<double> escritos = espesoresEscritos(guardada, "C");
        ASSERT_EQ(escritos.size(), c.espesores.size()) << guardada;
        for (std::size_t i = 0; i < escritos.size(); ++i) EXPECT_NEAR(escritos[i], c.espesores[i], 1e-6) << i;
        if (&c == casos) {
            EXPECT_EQ(prueba::diferencia(antes, guardada), "");
        }
    }
}
