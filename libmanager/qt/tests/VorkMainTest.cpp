// VorkMain's windows driven offscreen: the installed library, a material and a closure
// made through the pages, save and reopen, a refused delete, copies through the picking
// dialog, and pictures of the library window.
#include "libmanager/tests/EntornoGestor.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

#include "libmanager/qt/TforGestorBD.h"
#include "libmanager/qt/TforLibreria.h"
#include "libmanager/qt/TforPrincipal.h"
#include "library/FormatoLibreria.h"
#include "platform/qt/TextoQt.h"

namespace {

int argc = 1;
char nombre[] = "VorkMainTest";
char* argv[] = {nombre, nullptr};

QApplication& aplicacion() {
    static QApplication app(argc, argv);
    return app;
}

const QString materiales = "Materiales y productos";
const QString cerramientos = "Cerramientos y particiones interiores";

template <class T>
T* hijo(QWidget& w, const char* nombre) {
    T* c = w.findChild<T*>(nombre);
    EXPECT_NE(c, nullptr) << nombre;
    return c;
}

void teclear(QWidget& w, const char* nombre, const QString& texto) {
    auto* e = hijo<QLineEdit>(w, nombre);
    e->clear();
    QTest::keyClicks(e, texto);
}

// Answers the next picking dialog: the entry `elegir` chosen with ">", then the button.
void responderDialogo(const QString& elegir, const char* boton) {
    QTimer::singleShot(0, [=] {
        auto* d = qobject_cast<TforLibreria*>(QApplication::activeModalWidget());
        ASSERT_NE(d, nullptr);
        auto items = d->dameDisponibles()->findItems(elegir, Qt::MatchExactly);
        ASSERT_EQ(items.size(), 1);
        d->dameDisponibles()->setCurrentItem(items[0]);
        QTest::mouseClick(d->findChild<QPushButton*>(">"), Qt::LeftButton);
        EXPECT_EQ(d->dameElegidos()->count(), 1);
        QTest::mouseClick(d->findChild<QPushButton*>(boton), Qt::LeftButton);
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
    TforPrincipal principal;
    principal.show();
    TforGestorBD* v = principal.abrir(raiz + "nueva.bdc");
    VistaGestorBD& c = v->dameControlador();
    ASSERT_TRUE(v->seleccionarRuta({"Opacos", cerramientos}));
    responderDialogo("C", "btnCancelar");
    c.importarDeLibreria(otraLibreria);
    EXPECT_EQ(c.dameGestor().buscar(12, "C"), nullptr);
    EXPECT_EQ(c.dameGestor().buscar(13, "A"), nullptr);
    EXPECT_FALSE(c.hayCambios());
    responderDialogo("C", "btnAceptar");
    c.importarDeLibreria(otraLibreria);
    EXPECT_NE(c.dameGestor().buscar(12, "C"), nullptr);
    EXPECT_NE(c.dameGestor().buscar(13, "A"), nullptr);
    EXPECT_NE(c.dameGestor().buscar(13, "R"), nullptr);
    EXPECT_TRUE(c.hayCambios());
    ASSERT_TRUE(v->seleccionarRuta({"Opacos", materiales, "Camaras", "R"}));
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
