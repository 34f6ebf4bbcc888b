// The operating-conditions window as the user drives it: a condition typed and accepted on
// a floor reaches every space of the floor; the breakdown of the occupancy gain sets the
// condition's total to the sum of its parts.
#include "usage/tests/EntornoUso.h"
#include "usage/qt/tests/DialogoModal.h"

#include "common/Cambios.h"
#include "common/LeerBDL.h"
#include "model/Edificio.h"
#include "model/Espacio.h"
#include "model/Planta.h"
#include "usage/CondicionOperacion.h"
#include "usage/DescripcionCondicion.h"
#include "usage/qt/TforDescripcionCondicion.h"
#include "usage/qt/TforVentanaAsignarPropiedades.h"
#include "common/qt/ControlesEstado.h"
#include "platform/qt/TextoQt.h"
#include "editor3d/tests/AplicacionVTK.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeWidget>
#include <QtTest/QTest>

#include <cstdlib>
#include <functional>

namespace {


// A condition "Aula" of the project's list, made with its defaults.
CondicionOperacion* aulaDelProyecto() {
    auto* lista = bdCondicionOperacion::dameInstancia(3);
    lista->crearHijo("Aula", CondicionOperacion::codigo, 0);
    return lista->buscarCondicion("Aula");
}

// Two floors: P01 with E1 and E2, P02 with E3.
void edificioDePrueba() {
    Edificio* e = Edificio::dameInstancia();
    for (const auto& [planta, espacios] : {std::pair<const char*, std::vector<const char*>>{"P01", {"E1", "E2"}},
                                           {"P02", {"E3"}}}) {
        auto p = std::make_unique<Planta>(planta);
        for (const char* n : espacios) p->anadirHijo(std::make_unique<Espacio>(n));
        e->anadirHijo(std::move(p));
    }
}

std::string efectiva(const char* espacio) {
    std::string v = "(sin)";
    Edificio::dameInstancia()->buscarPorNombre(espacio)->dameTexto("CondicionesOperacionales", v);
    return v;
}

// A radio button is clicked on its indicator: the rest of a wide button is no click area.
// The window at 1000 x 700 with the building's tree, shown; false when it never shows.
bool mostrar(TforVentanaAsignarPropiedades& v) {
    v.resize(1000, 700);
    v.cargarArbolGeometria();
    v.show();
    return QTest::qWaitForWindowExposed(&v);
}

void pulsar(QAbstractButton* b) { QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(6, b->height() / 2)); }

QTreeWidgetItem* nodo(QTreeWidget* t, const QString& texto) {
    const auto encontrados = t->findItems(texto, Qt::MatchExactly | Qt::MatchRecursive);
    return encontrados.isEmpty() ? nullptr : encontrados.first();
}

// The edit of a radio of a pair: the first edit of its row goes with the first radio.
QLineEdit* cajaDe(QRadioButton* radio) {
    const bool primero = radio->parentWidget()->findChildren<QRadioButton*>().first() == radio;
    return radio->parentWidget()->findChildren<QLineEdit*>()[primero ? 0 : 1];
}

}  // namespace

TEST_F(EntornoUso, CondicionEnUnaPlantaLlegaASusEspacios) {
    asegurarAplicacionVTK();
    edificioDePrueba();
    TforVentanaAsignarPropiedades v;
    ASSERT_TRUE(mostrar(v));
    const std::string antes = efectiva("E3");
    QTreeWidgetItem* e1 = nodo(v.tvGeometria, QStringLiteral("E1"));
    ASSERT_NE(e1, nullptr);
    v.tvGeometria->setCurrentItem(e1);   // shows a new condition with the defaults
    EXPECT_TRUE(v.pcPagina->isVisible());
    QTreeWidgetItem* p01 = nodo(v.tvGeometria, QStringLiteral("P01"));
    v.tvGeometria->clearSelection();
    p01->setSelected(true);
    v.cbNombre->setEditText(QStringLiteral("Oficinas"));
    v.cbTipEsp->setCurrentIndex(1);
    QTest::mouseClick(v.btnAceptar, Qt::LeftButton);

    EXPECT_NE(bdCondicionOperacion::dameInstancia(3)->buscarCondicion("Oficinas"), nullptr);
    EXPECT_EQ(efectiva("E1"), "Oficinas");
    EXPECT_EQ(efectiva("E2"), "Oficinas");
    EXPECT_EQ(efectiva("E3"), antes);
    std::string tipo;
    Edificio::dameInstancia()->buscarPorNombre("E2")->dameTexto("TipoEspacio", tipo);
    EXPECT_EQ(tipo, "No acondicionado");
    EXPECT_NE(nodo(v.tvGeometria, QStringLiteral("Oficinas")), nullptr);
    QApplication::processEvents();
    EXPECT_TRUE(v.grab().save(QString(ZENDA_TEST_TMP) + "/condiciones.png"));
}

TEST_F(EntornoUso, DesgloseDeOcupacionSumaElTotal) {
    asegurarAplicacionVTK();
    edificioDePrueba();
    bdCondicionOperacion::dameInstancia(3)->crearHijo("Aula", CondicionOperacion::codigo, 0);
    TforVentanaAsignarPropiedades v;
    v.cargarArbolGeometria();
    v.tvGeometria->setCurrentItem(nodo(v.tvGeometria, QStringLiteral("Aula")));
    v.ponEditorDescripcion([](DescripcionCondicion& d) {
        d.ponTexto("Fracci\xF3n latente", "35");
        d.ponTexto("Fracci\xF3n convectivo", "42.5");
        d.ponTexto("Fracci\xF3n radiante", "22");
        return &d;
    });
    v.cbDescripcionO->setCurrentIndex(v.cbDescripcionO->findText(QStringLiteral("Definido por usuario")));
    QTest::mouseClick(v.btnDescripcionO, Qt::LeftButton);
    auto* c = bdCondicionOperacion::dameInstancia(3)->buscarCondicion("Aula");
    float l = 0, cv = 0, r = 0, total = 0;
    c->dameReal("Latente Ocupaci\xF3n", l);
    c->dameReal("Convectivo Ocupaci\xF3n", cv);
    c->dameReal("Radiante Ocupaci\xF3n", r);
    c->dameReal("Potencia Ocupaci\xF3n", total);
    EXPECT_FLOAT_EQ(total, 99.5f);
    EXPECT_FLOAT_EQ(total, l + cv + r);
    EXPECT_EQ(v.edPotOcu->text(), QStringLiteral("99.50"));
    EXPECT_TRUE(fs::exists(rutaLIB("FueInt.lib")));
}

// The equipment total is the breakdown's sum, shown in a hidden box that cannot be typed
// into; accepting the shown condition under a new name carries that total over.
TEST_F(EntornoUso, PotenciaDeEquiposPasaALaCondicionAceptada) {
    asegurarAplicacionVTK();
    edificioDePrueba();
    bdCondicionOperacion::dameInstancia(3)->crearHijo("Aula", CondicionOperacion::codigo, 0);
    TforVentanaAsignarPropiedades v;
    ASSERT_TRUE(mostrar(v));
    struct Caso {
        const char* latente;
        const char* convectivo;
        const char* radiante;
        float total;
        const char* copia;
    };
    const Caso casos[] = {{"20", "30", "45", 95, "Copia1"}, {"10", "30", "60", 100, "Copia2"}, {"0", "0", "0", 0, "Copia3"}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.copia);
        v.tvGeometria->setCurrentItem(nodo(v.tvGeometria, QStringLiteral("Aula")));
        v.ponEditorDescripcion([&c](DescripcionCondicion& d) {
            d.ponTexto("Fracci\xF3n latente", c.latente);
            d.ponTexto("Fracci\xF3n convectivo", c.convectivo);
            d.ponTexto("Fracci\xF3n radiante", c.radiante);
            return &d;
        });
        v.cbDescripcionE->setCurrentIndex(v.cbDescripcionE->findText(QStringLiteral("Definido por usuario")));
        QTest::mouseClick(v.btnDescripcionE, Qt::LeftButton);
        EXPECT_EQ(v.edPotEqu->text(), QString::number(c.total, 'f', 2));
        EXPECT_FALSE(v.edPotEqu->isEnabled());
        EXPECT_FALSE(v.edPotEqu->isVisibleTo(&v));
        v.tvGeometria->clearSelection();
        nodo(v.tvGeometria, QStringLiteral("E1"))->setSelected(true);
        v.cbNombre->setEditText(QString(c.copia));
        QTest::mouseClick(v.btnAceptar, Qt::LeftButton);
        CondicionOperacion* copia = bdCondicionOperacion::dameInstancia(3)->buscarCondicion(c.copia);
        ASSERT_NE(copia, nullptr);
        float total = -1;
        copia->dameReal("Potencia Equipo", total);
        EXPECT_FLOAT_EQ(total, c.total);
        EXPECT_EQ(efectiva("E1"), c.copia);
    }
    v.pcPagina->setCurrentIndex(0);
    QApplication::processEvents();
    EXPECT_TRUE(v.grab().save(QString(ZENDA_TEST_TMP) + "/condiciones_equipos.png"));
}

// Each peak-load mode chosen with the radio buttons is stored as its text and shown again;
// the imposed temperatures are editable and stored only in their mode.
TEST_F(EntornoUso, ModosDeCargaPuntaYTemperaturasImpuestas) {
    asegurarAplicacionVTK();
    edificioDePrueba();
    CondicionOperacion* c = aulaDelProyecto();
    c->ponTexto("Carga punta", "CONDITIONED-TI");
    c->ponTexto("Temperatura verano", "22");
    c->ponTexto("Temperatura invierno", "18");
    c->ponEntero("Nivel", 2);
    TforVentanaAsignarPropiedades v;
    v.resize(1000, 700);
    v.rellenarNiveles(3);
    v.cargarArbolGeometria();
    v.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&v));
    v.tvGeometria->setCurrentItem(nodo(v.tvGeometria, QStringLiteral("Aula")));
    EXPECT_TRUE(v.rbAcondicionado->isChecked());
    EXPECT_TRUE(v.rbTemImp->isChecked());
    EXPECT_EQ(v.edTemVer->text(), QStringLiteral("22.00"));
    EXPECT_EQ(v.edTemInv->text(), QStringLiteral("18.00"));
    EXPECT_TRUE(v.edTemVer->isEnabled());
    const auto niveles = v.rgNiveles->findChildren<QRadioButton*>();
    ASSERT_EQ(niveles.size(), 3);
    EXPECT_EQ(niveles[0]->text(), QStringLiteral("Nivel1"));
    EXPECT_TRUE(niveles[1]->isChecked());
    v.pcPagina->setCurrentIndex(5);
    QApplication::processEvents();
    EXPECT_TRUE(v.grab().save(QString(ZENDA_TEST_TMP) + "/condiciones_carga_punta.png"));

    struct Caso { QRadioButton* tipo; QRadioButton* modo; const char* texto; bool temperaturas; };
    const Caso casos[] = {
        {v.rbNoAcondicionado, nullptr, "UNCONDITIONED", false},
        {v.rbAcondicionado, v.rbTemMed, "CONDITIONED-TM", false},
        {v.rbAcondicionado, v.rbTemMedPon, "CONDITIONED-TP", false},
        {v.rbAcondicionado, v.rbMultizona, "CONDITIONED", false},
        {v.rbAcondicionado, v.rbTemImp, "CONDITIONED-TI", true},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.texto);
        pulsar(k.tipo);
        for (QRadioButton* m : {v.rbMultizona, v.rbTemImp, v.rbTemMed, v.rbTemMedPon})
            EXPECT_EQ(m->isEnabled(), k.tipo == v.rbAcondicionado);
        if (k.modo) pulsar(k.modo);
        EXPECT_EQ(v.edTemVer->isEnabled(), k.temperaturas);
        v.edTemVer->setText(QStringLiteral("25"));
        pulsar(niveles[2]);
        ui.encolarRespuestaConCancelar(PuertoUI::Respuesta::si);   // modify "Aula"
        QTest::mouseClick(v.btnAceptar, Qt::LeftButton);
        std::string texto;
        c->dameTexto("Carga punta", texto);
        EXPECT_EQ(texto, k.texto);
        float verano = 0;
        c->dameReal("Temperatura verano", verano);
        EXPECT_FLOAT_EQ(verano, k.temperaturas ? 25 : 22);
        int nivel = 0;
        c->dameEntero("Nivel", nivel);
        EXPECT_EQ(nivel, 3);
    }
    EXPECT_EQ(ui.preguntasSinRespuesta(), 0u);
}

// Delete on a project condition: one in use is refused with its message, another goes
// from the list and the tree once the user agrees.
TEST_F(EntornoUso, SuprimirCondicionDelArbol) {
    asegurarAplicacionVTK();
    edificioDePrueba();
    auto* lista = bdCondicionOperacion::dameInstancia(3);
    for (const char* n : {"Usada", "Libre"}) lista->crearHijo(n, CondicionOperacion::codigo, 0);
    Edificio::dameInstancia()->buscarPorNombre("E3")->ponTexto("Condicion", "Usada");
    TforVentanaAsignarPropiedades v;
    v.cargarArbolGeometria();
    v.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&v));
    struct Caso { const char* nombre; bool respuesta; bool queda; const char* mensaje; };
    const Caso casos[] = {
        {"Usada", true, true, "La condici\xF3n: Usada, est\xE1 siendo utilizada.\n"},
        {"Libre", false, true, "\xBFrealmente desea eliminar la condici\xF3n: Libre?\n"},
        {"Libre", true, false, "\xBFrealmente desea eliminar la condici\xF3n: Libre?\n"},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(std::string(k.nombre) + (k.respuesta ? " si" : " no"));
        ui.vaciar();
        ui.encolarRespuesta(k.respuesta);
        v.tvGeometria->setCurrentItem(nodo(v.tvGeometria, aUnicode(k.nombre)));
        QTest::keyClick(v.tvGeometria, Qt::Key_Delete);
        EXPECT_EQ(ui.ultimoMensaje().texto, k.mensaje);
        EXPECT_EQ(lista->buscarCondicion(k.nombre) != nullptr, k.queda);
        EXPECT_EQ(nodo(v.tvGeometria, aUnicode(k.nombre)) != nullptr, k.queda);
    }
    // Delete on a space or the building removes nothing.
    ui.vaciar();
    v.tvGeometria->setCurrentItem(nodo(v.tvGeometria, QStringLiteral("E3")));
    QTest::keyClick(v.tvGeometria, Qt::Key_Delete);
    EXPECT_EQ(ui.numeroMensajes(), 0u);
    EXPECT_NE(lista->buscarCondicion("Usada"), nullptr);
}

// The description dialog: equipment parts over 100 % keep it open with the values shown,
// a sound breakdown closes it; "Cancelar" changes nothing.
TEST_F(EntornoUso, DialogoDescripcionDeEquipo) {
    asegurarAplicacionVTK();
    auto* l = bdDescripcionCondicion::dameInstancia();
    DescripcionCondicion* d = l->buscarDescripcion(l->crearHijo("Oficina", DescripcionCondicion::codigo, 0));
    d->ponTexto("Tipo", "Equipo");
    {
        TforDescripcionCondicion f(d, false);
        f.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
        EXPECT_EQ(f.cbNombre->currentText(), QStringLiteral("Oficina"));
        struct Caso { const char* partes[3]; bool abierto; };
        const Caso casos[] = {{{"20", "50", "40"}, true}, {{"10", "30", "60"}, false}};
        for (const Caso& k : casos) {
            SCOPED_TRACE(k.partes[2]);
            for (int i = 0; i < 3; ++i) {
                QLineEdit* e = std::array<QLineEdit*, 3>{f.edLatente, f.edConvectiva, f.edRadiante}[size_t(i)];
                e->clear();
                QTest::keyClicks(e, k.partes[i]);
            }
            QTest::mouseClick(f.btnAceptar, Qt::LeftButton);
            EXPECT_EQ(f.isVisible(), k.abierto);
            std::string radiante;
            d->dameTexto("Fracci\xF3n radiante", radiante);
            EXPECT_EQ(radiante, std::string(k.partes[2]) + ".00");
            if (k.abierto) {
                EXPECT_EQ(f.edRadiante->text(), QStringLiteral("40.00"));
                EXPECT_TRUE(f.grab().save(QString(ZENDA_TEST_TMP) + "/descripcion.png"));
            }
        }
    }
    TforDescripcionCondicion f(d, true);
    f.show();
    f.edLatente->setText(QStringLiteral("99"));
    QTest::mouseClick(f.btnCancelar, Qt::LeftButton);
    std::string latente;
    d->dameTexto("Fracci\xF3n latente", latente);
    EXPECT_EQ(latente, "10.00");
}

// A radio pair shows the value in the edit of the stored choice and stores the choice
// with the value of the edit checked.
TEST_F(EntornoUso, ParesDeRadiosEligenComoSeDaElValor) {
    asegurarAplicacionVTK();
    edificioDePrueba();
    CondicionOperacion* c = aulaDelProyecto();
    c->ponBooleano("Persona", 0);
    c->ponTexto("Valor Ocupaci\xF3n", "12");
    TforVentanaAsignarPropiedades v;
    ASSERT_TRUE(mostrar(v));
    v.tvGeometria->setCurrentItem(nodo(v.tvGeometria, QStringLiteral("Aula")));
    EXPECT_TRUE(v.rbAreaPersonas->isChecked());
    EXPECT_EQ(v.edAreaPersonas->text(), QStringLiteral("12.00"));
    EXPECT_TRUE(v.edPersonas->text().isEmpty());
    EXPECT_FALSE(v.edPersonas->isEnabled());
    EXPECT_TRUE(v.rbKWIlu->isChecked());
    QApplication::processEvents();
    EXPECT_TRUE(v.grab().save(QString(ZENDA_TEST_TMP) + "/condiciones_pares.png"));

    pulsar(v.rbPersonas);
    EXPECT_TRUE(v.edPersonas->isEnabled());
    EXPECT_FALSE(v.edAreaPersonas->isEnabled());
    v.edPersonas->setText(QStringLiteral("30"));
    pulsar(v.rbWAreaEqu);
    // The other side of a pair starts empty: it is refused by its name until a value is typed.
    QLineEdit* wArea = v.rbWAreaEqu->parentWidget()->findChildren<QLineEdit*>().value(1);
    ASSERT_NE(wArea, nullptr);
    EXPECT_TRUE(wArea->isEnabled());
    EXPECT_TRUE(wArea->text().isEmpty());
    ui.vaciar();
    QTest::mouseClick(v.btnAceptar, Qt::LeftButton);
    ASSERT_EQ(ui.numeroMensajes(), 1u);
    EXPECT_EQ(ui.ultimoMensaje().texto, "Potencia de equipos (W/\xC1rea): \"\" no es un n\xFAmero");
    unsigned char kwAntes = 0;
    c->dameBooleano("KW equ", kwAntes);
    EXPECT_EQ(kwAntes, 1);
    wArea->setText(QStringLiteral("4.5"));
    ui.encolarRespuestaConCancelar(PuertoUI::Respuesta::si);
    QTest::mouseClick(v.btnAceptar, Qt::LeftButton);
    unsigned char persona = 0, kwEquipo = 1, kwIlu = 0;
    c->dameBooleano("Persona", persona);
    c->dameBooleano("KW equ", kwEquipo);
    c->dameBooleano("KW ilu", kwIlu);
    EXPECT_EQ(persona, 1);
    EXPECT_EQ(kwEquipo, 0);
    EXPECT_EQ(kwIlu, 1);
    float valor = 0;
    c->dameReal("Valor Ocupaci\xF3n", valor);
    EXPECT_FLOAT_EQ(valor, 30);
    c->dameReal("Valor Equipo", valor);
    EXPECT_FLOAT_EQ(valor, 4.5f);
}

// A number box that holds no number, or one out of the range the condition takes from the
// window, is refused naming the box before anything is asked or written: the box keeps what
// was typed, turned red, and the condition its 7.5 W/m\xB2 (the setter would store its
// default 4.4, silently for a word).
TEST_F(EntornoUso, NumeroQueNoSirveSeRechazaNombrandoLaCaja) {
    asegurarAplicacionVTK();
    edificioDePrueba();
    CondicionOperacion* c = aulaDelProyecto();
    c->ponBooleano("KW ilu", 0);
    c->ponTexto("Valor Iluminaci\xF3n", "7.5");
    TforVentanaAsignarPropiedades v;
    ASSERT_TRUE(mostrar(v));
    const std::string caja = "Potencia de iluminaci\xF3n (W/\xC1rea)";
    struct Caso {
        const char* texto;
        std::string mensaje;
    };
    const Caso casos[] = {
        {"abc", caja + ": \"abc\" no es un n\xFAmero"},
        {"-5", caja + ": -5 est\xE1 fuera del intervalo de 0 a 1000"},
        {"1500", caja + ": 1500 est\xE1 fuera del intervalo de 0 a 1000"},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.texto);
        v.tvGeometria->setCurrentItem(nodo(v.tvGeometria, QStringLiteral("Aula")));
        ASSERT_TRUE(v.rbWAreaIlu->isChecked());
        const auto cajas = v.rbWAreaIlu->parentWidget()->findChildren<QLineEdit*>();
        ASSERT_EQ(cajas.size(), 2);
        QLineEdit* wArea = cajas[1];
        wArea->clear();
        QTest::keyClicks(wArea, QString::fromLatin1(k.texto));
        ui.vaciar();
        ui.encolarRespuestaConCancelar(PuertoUI::Respuesta::si);   // modify "Aula", were it asked
        QTest::mouseClick(v.btnAceptar, Qt::LeftButton);
        ASSERT_EQ(ui.numeroMensajes(), 1u);
        EXPECT_EQ(ui.ultimoMensaje().texto, k.mensaje);
        EXPECT_EQ(ui.ultimoMensaje().titulo, "Error");
        EXPECT_EQ(ui.respuestasPendientes(), 1u);
        EXPECT_EQ(wArea->text(), QString::fromLatin1(k.texto));
        float valor = 0;
        c->dameReal("Valor Iluminaci\xF3n", valor);
        EXPECT_FLOAT_EQ(valor, 7.5f);
        ui.vaciar();
    }
    QApplication::processEvents();
    EXPECT_TRUE(v.grab().save(QString(ZENDA_TEST_TMP) + "/condiciones_rechazo.png"));
}

// The occupancy, lighting and equipment boxes take the range of the unit checked: 300 W/m\xB2
// of equipment is accepted and stored as it is, 11 kW and 1001 persons are refused naming
// the box, and the condition keeps what it had.
TEST_F(EntornoUso, CajasDeValorConElRangoDeSuUnidad) {
    asegurarAplicacionVTK();
    edificioDePrueba();
    CondicionOperacion* c = aulaDelProyecto();
    TforVentanaAsignarPropiedades v;
    ASSERT_TRUE(mostrar(v));
    struct Caso {
        QRadioButton* radio;
        const char* propiedad;
        const char* texto;
        const char* mensaje;   // null: taken
        float guardado;
    };
    const Caso casos[] = {
        {v.rbWAreaEqu, "Valor Equipo", "300", nullptr, 300},
        {v.rbWAreaIlu, "Valor Iluminaci\xF3n", "1000", nullptr, 1000},
        {v.rbKWEqu, "Valor Equipo", "11", "Potencia de equipos (kW): 11 est\xE1 fuera del intervalo de 0 a 10", 2},
        {v.rbKWIlu, "Valor Iluminaci\xF3n", "50", "Potencia de iluminaci\xF3n (kW): 50 est\xE1 fuera del intervalo de 0 a 10", 2},
        {v.rbPersonas, "Valor Ocupaci\xF3n", "1001", "Ocupaci\xF3n (Personas): 1001 est\xE1 fuera del intervalo de 0 a 1000", 2},
        {v.rbAreaPersonas, "Valor Ocupaci\xF3n", "5000", "Ocupaci\xF3n (\xC1rea/Personas): 5000 est\xE1 fuera del intervalo de 0 a 1000", 2},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(std::string(k.propiedad) + " " + k.texto);
        c->ponTexto(k.propiedad, "2");
        v.tvGeometria->setCurrentItem(nullptr);
        v.tvGeometria->setCurrentItem(nodo(v.tvGeometria, QStringLiteral("Aula")));
        pulsar(k.radio);
        QLineEdit* caja = cajaDe(k.radio);
        ASSERT_TRUE(caja->isEnabled());
        caja->clear();
        QTest::keyClicks(caja, QString::fromLatin1(k.texto));
        ui.vaciar();
        ui.encolarRespuestaConCancelar(PuertoUI::Respuesta::si);   // modify "Aula"
        QTest::mouseClick(v.btnAceptar, Qt::LeftButton);
        // Taken: the question alone, answered; refused: the refusal alone, nothing asked.
        EXPECT_EQ(ui.numeroMensajes(), 1u);
        EXPECT_EQ(ui.respuestasPendientes(), k.mensaje ? 1u : 0u);
        if (k.mensaje) {
            EXPECT_EQ(ui.ultimoMensaje().texto, k.mensaje);
        }
        float valor = -1;
        c->dameReal(k.propiedad, valor);
        EXPECT_FLOAT_EQ(valor, k.guardado);
        ui.vaciar();
    }
    QApplication::processEvents();
    EXPECT_TRUE(v.grab().save(QString(ZENDA_TEST_TMP) + "/condiciones_rangos.png"));
}

// "Desglose" writes the boxes into the shown condition with the breakdown: a box that is
// no number or out of range is refused naming it, before the dialog opens; a cancelled
// breakdown writes nothing. Either way the condition keeps its 7.5 W/m\xB2.
TEST_F(EntornoUso, DesgloseNoEscribeUnaCajaMalaNiAlCancelar) {
    asegurarAplicacionVTK();
    edificioDePrueba();
    CondicionOperacion* c = aulaDelProyecto();
    TforVentanaAsignarPropiedades v;
    ASSERT_TRUE(mostrar(v));
    const std::string caja = "Potencia de iluminaci\xF3n (W/\xC1rea)";
    struct Caso {
        const char* texto;
        bool aceptaDesglose;
        const char* mensaje;   // null: no message
        bool abreDialogo;
        float guardado;
    };
    const Caso casos[] = {
        {"abc", true, "Potencia de iluminaci\xF3n (W/\xC1rea): \"abc\" no es un n\xFAmero", false, 7.5f},
        {"1500", true, "Potencia de iluminaci\xF3n (W/\xC1rea): 1500 est\xE1 fuera del intervalo de 0 a 1000", false, 7.5f},
        {"9", false, nullptr, true, 7.5f},
        {"9", true, nullptr, true, 9},
    };
    for (QPushButton* boton : {v.btnDescripcionO, v.btnDescripcionE}) {
        for (const Caso& k : casos) {
            SCOPED_TRACE(std::string(boton == v.btnDescripcionO ? "ocupaci\xF3n " : "equipos ") + k.texto +
                         (k.aceptaDesglose ? " aceptado" : " cancelado"));
            c->ponBooleano("KW ilu", 0);
            c->ponTexto("Valor Iluminaci\xF3n", "7.5");
            v.tvGeometria->setCurrentItem(nullptr);
            v.tvGeometria->setCurrentItem(nodo(v.tvGeometria, QStringLiteral("Aula")));
            bool abierto = false;
            v.ponEditorDescripcion([&](DescripcionCondicion& d) {
                abierto = true;
                return k.aceptaDesglose ? &d : nullptr;
            });
            QLineEdit* wArea = cajaDe(v.rbWAreaIlu);
            ASSERT_TRUE(wArea->isEnabled());
            wArea->clear();
            QTest::keyClicks(wArea, QString::fromLatin1(k.texto));
            ui.vaciar();
            QTest::mouseClick(boton, Qt::LeftButton);
            EXPECT_EQ(abierto, k.abreDialogo);
            EXPECT_EQ(ui.numeroMensajes(), k.mensaje ? 1u : 0u);
            if (k.mensaje && ui.numeroMensajes() > 0) {
                EXPECT_EQ(ui.ultimoMensaje().texto, k.mensaje);
            }
            float valor = 0;
            c->dameReal("Valor Iluminaci\xF3n", valor);
            EXPECT_FLOAT_EQ(valor, k.guardado);
            EXPECT_EQ(wArea->text(), k.aceptaDesglose && !k.mensaje ? QStringLiteral("9.00") : QString::fromLatin1(k.texto));
        }
    }
}

// The conditions folder and a floor are no condition to show: the pages, "Aceptar" and the
// name panel, its label with it, are hidden; a space or a condition shows them again.
TEST_F(EntornoUso, CarpetaDeCondicionesYPlantaSinPanel) {
    asegurarAplicacionVTK();
    edificioDePrueba();
    bdCondicionOperacion::dameInstancia(3)->crearHijo("Aula", CondicionOperacion::codigo, 0);
    TforVentanaAsignarPropiedades v;
    ASSERT_TRUE(mostrar(v));
    QLabel* etiqueta = nullptr;
    for (QLabel* l : v.findChildren<QLabel*>())
        if (l->text() == QStringLiteral("Nombre")) etiqueta = l;
    ASSERT_NE(etiqueta, nullptr);
    struct Caso {
        const char* nodo;
        bool panel;
    };
    const Caso casos[] = {{"E1", true}, {"Condiciones operacionales", false}, {"Aula", true}, {"P01", false}, {"Edificio", true}};
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.nodo);
        v.tvGeometria->setCurrentItem(nodo(v.tvGeometria, QString::fromLatin1(k.nodo)));
        EXPECT_EQ(etiqueta->isVisible(), k.panel);
        EXPECT_EQ(v.cbNombre->isVisible(), k.panel);
        EXPECT_EQ(v.pcPagina->isVisible(), k.panel);
        EXPECT_EQ(v.btnAceptar->isVisible(), k.panel);
    }
    v.tvGeometria->setCurrentItem(nodo(v.tvGeometria, QStringLiteral("Condiciones operacionales")));
    QApplication::processEvents();
    EXPECT_TRUE(v.grab().save(QString(ZENDA_TEST_TMP) + "/condiciones_carpeta.png"));
}

// The infiltration pair: the stored choice checks its radio and enables its edit only; the
// other radio with a new value is stored as the new choice.
TEST_F(EntornoUso, InfiltracionPorCaudalORenovaciones) {
    asegurarAplicacionVTK();
    edificioDePrueba();
    auto* lista = bdCondicionOperacion::dameInstancia(3);
    lista->crearHijo("Taller", CondicionOperacion::codigo, 0);
    CondicionOperacion* c = lista->buscarCondicion("Taller");
    c->ponInfiltracionPorCaudal(false);
    c->ponTexto("Renovaci\xF3n", "2.5");
    TforVentanaAsignarPropiedades v;
    ASSERT_TRUE(mostrar(v));
    v.tvGeometria->setCurrentItem(nodo(v.tvGeometria, QStringLiteral("Taller")));
    EXPECT_TRUE(v.rbRenovaciones->isChecked());
    EXPECT_TRUE(v.edRenovaciones->isEnabled());
    EXPECT_FALSE(v.edCaudal->isEnabled());
    EXPECT_EQ(v.edRenovaciones->text(), QStringLiteral("2.50"));
    v.pcPagina->setCurrentIndex(2);
    QApplication::processEvents();
    EXPECT_TRUE(v.grab().save(QString(ZENDA_TEST_TMP) + "/condiciones_infiltracion.png"));

    pulsar(v.rbCaudal);
    EXPECT_TRUE(v.edCaudal->isEnabled());
    EXPECT_FALSE(v.edRenovaciones->isEnabled());
    v.edCaudal->setText(QStringLiteral("6"));
    ui.encolarRespuestaConCancelar(PuertoUI::Respuesta::si);
    QTest::mouseClick(v.btnAceptar, Qt::LeftButton);
    EXPECT_TRUE(c->dameInfiltracionPorCaudal());
    float caudal = 0, renovacion = 0;
    c->dameReal("Caudal", caudal);
    c->dameReal("Renovaci\xF3n", renovacion);
    EXPECT_FLOAT_EQ(caudal, 6);
    EXPECT_FLOAT_EQ(renovacion, 2.5f);
}

// The name list offers the project's conditions and then the standard ones; a node's
// selection leaves only the project's. A standard name accepted becomes a project condition.
TEST_F(EntornoUso, NombresDeCondicionesEstandarEnLaLista) {
    asegurarAplicacionVTK();
    edificioDePrueba();
    bdCondicionOperacion::dameInstancia(3)->crearHijo("Aula", CondicionOperacion::codigo, 0);
    bdCondicionOperacion::dameInstancia(0)->crearHijo("Residencial", CondicionOperacion::codigo, 0);
    TforVentanaAsignarPropiedades v;
    ASSERT_TRUE(mostrar(v));
    auto elementos = [&] {
        QStringList r;
        for (int i = 0; i < v.cbNombre->count(); ++i) r << v.cbNombre->itemText(i);
        return r;
    };
    EXPECT_EQ(elementos(), (QStringList{"Aula", "Residencial"}));
    v.tvGeometria->setCurrentItem(nodo(v.tvGeometria, QStringLiteral("E3")));
    EXPECT_EQ(elementos(), QStringList{"Aula"});

    v.rellenarListas();
    v.cbNombre->setEditText(QStringLiteral("Residencial"));
    QTest::mouseClick(v.btnAceptar, Qt::LeftButton);
    EXPECT_NE(bdCondicionOperacion::dameInstancia(3)->buscarCondicion("Residencial"), nullptr);
    EXPECT_EQ(efectiva("E3"), "Residencial");
}

// The tree's images: the building, the conditions and each floor and space by whether it
// has a condition, before and after a floor is given one.
TEST_F(EntornoUso, ImagenesDelArbolSegunCondicion) {
    asegurarAplicacionVTK();
    edificioDePrueba();
    Edificio::dameInstancia()->ponTexto("SpaceCondition", "Ninguno");   // no space inherits one
    TforVentanaAsignarPropiedades v;
    ASSERT_TRUE(mostrar(v));
    struct Caso {
        const char* nodo;
        int antes, despues;
    };
    const Caso casos[] = {{"Edificio", 15, 15}, {"P01", 0, 19}, {"E1", 1, 18}, {"E2", 1, 18},
                          {"P02", 0, 0},        {"E3", 1, 1},   {"Condiciones operacionales", 7, 7}};
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nodo);
        QTreeWidgetItem* n = nodo(v.tvGeometria, QString::fromLatin1(caso.nodo));
        ASSERT_NE(n, nullptr);
        EXPECT_EQ(dameIconoNodo(*n), caso.antes);
        EXPECT_FALSE(n->icon(0).isNull());
    }
    v.tvGeometria->setCurrentItem(nodo(v.tvGeometria, QStringLiteral("E1")));
    v.tvGeometria->clearSelection();
    nodo(v.tvGeometria, QStringLiteral("P01"))->setSelected(true);
    v.cbNombre->setEditText(QStringLiteral("Oficinas"));
    QTest::mouseClick(v.btnAceptar, Qt::LeftButton);
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nodo);
        EXPECT_EQ(dameIconoNodo(*nodo(v.tvGeometria, QString::fromLatin1(caso.nodo))), caso.despues);
    }
    QTreeWidgetItem* oficinas = nodo(v.tvGeometria, QStringLiteral("Oficinas"));
    ASSERT_NE(oficinas, nullptr);
    EXPECT_EQ(dameIconoNodo(*oficinas), 20);
    QApplication::processEvents();
    EXPECT_TRUE(v.grab().save(QString(ZENDA_TEST_TMP) + "/condiciones_arbol.png"));
}

// The set-point and operating schedules are offered only for a conditioned space, as the
// condition is shown and as the type is chosen.
TEST_F(EntornoUso, ConsignasSoloParaEspaciosAcondicionados) {
    asegurarAplicacionVTK();
    edificioDePrueba();
    auto* lista = bdCondicionOperacion::dameInstancia(3);
    lista->crearHijo("Garaje", CondicionOperacion::codigo, 0);
    lista->buscarCondicion("Garaje")->ponTexto("Tipo espacio", "No habitable");
    TforVentanaAsignarPropiedades v;
    ASSERT_TRUE(mostrar(v));
    struct Caso {
        const char* tipo;
        bool activas;
    };
    v.tvGeometria->setCurrentItem(nodo(v.tvGeometria, QStringLiteral("Garaje")));
    for (QComboBox* c : {v.cbHorMax, v.cbHorMin, v.cbHorFun}) EXPECT_FALSE(c->isEnabledTo(&v));
    const Caso casos[] = {{"Acondicionado", true}, {"No acondicionado", false}, {"No habitable", false}};
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.tipo);
        v.pcPagina->setCurrentIndex(4);
        v.cbTipEsp->setCurrentIndex(v.cbTipEsp->findText(aUnicode(caso.tipo)));
        emit v.cbTipEsp->activated(v.cbTipEsp->currentIndex());
        for (QComboBox* c : {v.cbHorMax, v.cbHorMin, v.cbHorFun}) EXPECT_EQ(c->isEnabledTo(&v), caso.activas);
    }
}

// A condition node in the selection ends the assignment there: what came before it has
// the condition, what comes after does not, and the project is marked changed, so that
// closing asks to save what was assigned.
TEST_F(EntornoUso, AsignacionSeDetieneEnUnaCondicion) {
    asegurarAplicacionVTK();
    edificioDePrueba();
    bdCondicionOperacion::dameInstancia(3)->crearHijo("Aula", CondicionOperacion::codigo, 0);
    TforVentanaAsignarPropiedades v;
    ASSERT_TRUE(mostrar(v));
    const std::string antes = efectiva("E3");
    v.tvGeometria->setCurrentItem(nodo(v.tvGeometria, QStringLiteral("E1")));
    nodo(v.tvGeometria, QStringLiteral("Aula"))->setSelected(true);
    nodo(v.tvGeometria, QStringLiteral("E3"))->setSelected(true);
    dameCambios().ponBooleano("Cambios", 0);
    v.cbNombre->setEditText(QStringLiteral("Laboratorio"));
    QTest::mouseClick(v.btnAceptar, Qt::LeftButton);
    EXPECT_EQ(efectiva("E1"), "Laboratorio");
    EXPECT_EQ(efectiva("E3"), antes);
    EXPECT_EQ(dameCambios().dameCambio("Cambios"), 1);
}

// A floor or space deleted while the window showed it ends the assignment where the
// selection meets it: what came before it has the condition, what comes after does not,
// and the project is marked changed.
TEST_F(EntornoUso, AsignacionSeDetieneEnUnElementoBorrado) {
    asegurarAplicacionVTK();
    struct Caso {
        const char* que;
        const char* borrado;   // a floor, or a space of P01
        std::vector<const char*> seleccion;
    };
    const Caso casos[] = {
        {"planta borrada", "P02", {"E1", "P02", "E2"}},
        {"espacio borrado", "E2", {"E1", "E2", "P02"}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.que);
        Edificio* edificio = Edificio::dameInstancia();
        while (edificio->dameNumeroHijos() > 0) edificio->eliminarHijo(edificio->dameHijo(0));
        edificioDePrueba();
        TforVentanaAsignarPropiedades v;
        ASSERT_TRUE(mostrar(v));
        ObjetoBase* borrado = edificio->buscarPorNombre(c.borrado);
        ASSERT_NE(borrado, nullptr);
        ObjetoBase* padre = std::string(c.borrado) == "P02" ? static_cast<ObjetoBase*>(edificio)
                                                            : edificio->buscarPorNombre("P01");
        const std::string antes = efectiva("E3");
        padre->eliminarHijo(borrado);
        v.tvGeometria->setCurrentItem(nodo(v.tvGeometria, QString(c.seleccion[0])));
        for (const char* n : c.seleccion) nodo(v.tvGeometria, QString(n))->setSelected(true);
        dameCambios().ponBooleano("Cambios", 0);
        v.cbNombre->setEditText(QStringLiteral("Taller"));
        QTest::mouseClick(v.btnAceptar, Qt::LeftButton);
        EXPECT_EQ(efectiva("E1"), "Taller");
        if (edificio->buscarPorNombre("E2")) {
            EXPECT_NE(efectiva("E2"), "Taller");
        }
        if (edificio->buscarPorNombre("E3")) {
            EXPECT_EQ(efectiva("E3"), antes);
        }
        EXPECT_EQ(dameCambios().dameCambio("Cambios"), 1);
    }
}

namespace {

// The building names its condition by a condition's full name ("Residencial" for "CR"):
// selecting "Edificio" shows that condition and the building's condition becomes its name.
// A name that is neither a name nor a full name shows the temporary condition and stays.
TEST_F(EntornoUso, CondicionDelEdificioPorSuNombreCompleto) {
    asegurarAplicacionVTK();
    struct Caso {
        const char* condicionEdificio;
        const char* mostrada;
        const char* queda;
    };
    const Caso casos[] = {
        {"Residencial", "CR", "CR"},
        {"CR", "CR", "CR"},
        {"Desconocida", "Condici\xF3n", "Desconocida"},
    };
    edificioDePrueba();
    LeerBDL texto = LeerBDL::desdeTexto("\"CR_SPC\" = SPACE-CONDITIONS NAME = \"Residencial\" ..\n");
    bdCondicionOperacion::dameInstancia(3)->leerCondicionProyecto(&texto, "CR");
    ASSERT_NE(bdCondicionOperacion::dameInstancia(3)->buscarCondicion("CR"), nullptr);
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.condicionEdificio);
        Edificio::dameInstancia()->ponTexto("SpaceCondition", c.condicionEdificio);
        TforVentanaAsignarPropiedades v;
        ASSERT_TRUE(mostrar(v));
        v.tvGeometria->setCurrentItem(nodo(v.tvGeometria, QStringLiteral("Edificio")));
        EXPECT_EQ(v.cbNombre->currentText(), aUnicode(c.mostrada));
        std::string condicion;
        Edificio::dameInstancia()->dameTexto("SpaceCondition", condicion);
        EXPECT_EQ(condicion, c.queda);
    }
}

}  // namespace

namespace {

// What the project file and the description library hold of the conditions window's work:
// every project condition's records, the descriptions, FueInt.lib and the condition of
// each space.
std::string escritos(const std::string& fueInt) {
    auto* lista = bdCondicionOperacion::dameInstancia(3);
    ListaTextos nombres;
    lista->listarNombres(nombres);
    std::string texto = capturar([&](FILE* f) {
        lista->escribirCondiciones(f, 1, nombres);
        bdDescripcionCondicion::dameInstancia()->escribir(f);
    });
    for (const char* e : {"E1", "E2", "E3"}) texto += std::string(e) + ": " + efectiva(e) + "\n";
    return texto + "FueInt.lib: " + (fs::exists(fueInt) ? leerBytes(fueInt) : std::string("(no)"));
}

// Three conditions whose numbers carry every digit, as the standard ones do; E1 has "Vivienda".
void condicionesConDecimales() {
    const char* registros[][2] = {
        {"Oficina", "\"Oficina_SPC\" = SPACE-CONDITIONS NAME = \"Oficina\" AREA/PERSON = 11.66667 "
                    "EQUIPMENT-W/AREA = 4.123456 FURN-WEIGHT = 12.345678 ..\n"},
        {"Vivienda", "\"Vivienda_SPC\" = SPACE-CONDITIONS NAME = \"Vivienda\" AREA/PERSON = 32.55814 "
                     "AIR-CHANGES/HR = 0.633333 PEOPLE-HG-LAT = 44.2791 ..\n"},
        {"Aula", "\"Aula_SPC\" = SPACE-CONDITIONS NAME = \"Aula\" NUMBER-OF-PEOPLE = 2.5 "
                 "LIGHTING-W/AREA = 7.777777 ..\n"},
    };
    for (const auto& [nombre, registro] : registros) {
        LeerBDL texto = LeerBDL::desdeTexto(registro);
        bdCondicionOperacion::dameInstancia(3)->leerCondicionProyecto(&texto, nombre);
    }
    Edificio::dameInstancia()->buscarPorNombre("E1")->ponTexto("Condicion", "Vivienda");
}

}  // namespace

// "Aceptar" with nothing typed stores every value as it was, to the last digit: the occupancy
// shows two decimals and is not rounded to a whole number, a space keeps its condition, and
// results already calculated stay valid. Text left in a box of the unit not chosen is no change.
TEST_F(EntornoUso, AceptarSinTocarNadaNoCambiaNada) {
    asegurarAplicacionVTK();
    edificioDePrueba();
    condicionesConDecimales();
    TforVentanaAsignarPropiedades v;
    ASSERT_TRUE(mostrar(v));
    struct Caso {
        const char* nodo;
        QLineEdit* caja;
        const char* mostrado;
        bool restoEnKW;   // "abc" typed in the kW box of the equipment, then W/Área chosen again
    };
    const Caso casos[] = {
        {"Oficina", v.edAreaPersonas, "11.67", false},
        {"Vivienda", v.edAreaPersonas, "32.56", false},
        {"Aula", v.edPersonas, "2.50", false},
        {"E1", v.edAreaPersonas, "32.56", false},
        {"Oficina", v.edAreaPersonas, "11.67", true},
    };
    const std::string fueInt = rutaLIB("FueInt.lib");
    for (const Caso& k : casos) {
        SCOPED_TRACE(std::string(k.nodo) + (k.restoEnKW ? " con texto en kW" : ""));
        v.tvGeometria->setCurrentItem(nullptr);
        v.tvGeometria->setCurrentItem(nodo(v.tvGeometria, QString::fromLatin1(k.nodo)));
        EXPECT_EQ(k.caja->text(), QString::fromLatin1(k.mostrado));
        if (k.caja->text() == QStringLiteral("11.67") && !k.restoEnKW) {
            QApplication::processEvents();
            EXPECT_TRUE(v.grab().save(QString(ZENDA_TEST_TMP) + "/condiciones_sin_tocar.png"));
        }
        const std::string antes = escritos(fueInt);
        dameCambios().ponBooleano("Cambios", 0);
        dameCambios().ponBooleano("Calculado", 1);
        ui.vaciar();
        if (k.restoEnKW) {
            pulsar(v.rbKWEqu);
            QTest::keyClicks(cajaDe(v.rbKWEqu), QStringLiteral("abc"));
            pulsar(v.rbWAreaEqu);
            ui.encolarRespuestaConCancelar(PuertoUI::Respuesta::si);   // modify "Oficina"
        }
        QTest::mouseClick(v.btnAceptar, Qt::LeftButton);
        EXPECT_EQ(ui.respuestasPendientes(), 0u);
        EXPECT_EQ(ui.numeroMensajes(), k.restoEnKW ? 1u : 0u);
        EXPECT_EQ(escritos(fueInt), antes);
        EXPECT_EQ(dameCambios().dameCambio("Cambios"), 0);
        EXPECT_EQ(dameCambios().dameCambio("Calculado"), 1);
    }
    // A value typed is a change: it is stored and the results must be calculated again.
    v.tvGeometria->setCurrentItem(nodo(v.tvGeometria, QStringLiteral("Oficina")));
    v.edAreaPersonas->clear();
    QTest::keyClicks(v.edAreaPersonas, QStringLiteral("11.5"));
    ui.encolarRespuestaConCancelar(PuertoUI::Respuesta::si);
    QTest::mouseClick(v.btnAceptar, Qt::LeftButton);
    float valor = 0;
    bdCondicionOperacion::dameInstancia(3)->buscarCondicion("Oficina")->dameReal("Valor Ocupaci\xF3n", valor);
    EXPECT_FLOAT_EQ(valor, 11.5f);
    EXPECT_EQ(dameCambios().dameCambio("Cambios"), 1);
    EXPECT_EQ(dameCambios().dameCambio("Calculado"), 0);
}

// A breakdown closed without "Guardar" (by "Cancelar", Escape or the close box) writes nothing
// anywhere: not after an earlier "Guardar" on the same description, and not the description
// "Definido por usuario" would make. The real dialog is driven.
TEST_F(EntornoUso, DesgloseCerradoSinGuardarNoEscribeNada) {
    asegurarAplicacionVTK();
    edificioDePrueba();
    condicionesConDecimales();
    TforVentanaAsignarPropiedades v;
    ASSERT_TRUE(mostrar(v));
    const std::string fueInt = rutaLIB("FueInt.lib");
    using Cierre = std::function<void(TforDescripcionCondicion&)>;
    const std::pair<const char*, Cierre> cierres[] = {
        {"Cancelar", [](TforDescripcionCondicion& d) { QTest::mouseClick(d.btnCancelar, Qt::LeftButton); }},
        {"Escape", [](TforDescripcionCondicion& d) { QTest::keyClick(&d, Qt::Key_Escape); }},
        {"cierre", [](TforDescripcionCondicion& d) { d.close(); }},
    };
    // Occupancy parts in W/persona, equipment parts in % (under 100 in all).
    const auto guardar = [](const char* latente) {
        alAbrir<TforDescripcionCondicion>([latente](TforDescripcionCondicion& d) {
            d.edLatente->setText(QString::fromLatin1(latente));
            d.edConvectiva->setText(QStringLiteral("30"));
            d.edRadiante->setText(QStringLiteral("40"));
            QTest::mouseClick(d.btnAceptar, Qt::LeftButton);
        });
    };
    for (const auto& [boton, combo] : {std::pair{v.btnDescripcionO, v.cbDescripcionO}, std::pair{v.btnDescripcionE, v.cbDescripcionE}}) {
        for (const bool guardadoAntes : {true, false}) {
            for (const auto& [nombreCierre, cierre] : cierres) {
                SCOPED_TRACE(std::string(boton == v.btnDescripcionO ? "ocupaci\xF3n, " : "equipos, ") +
                             (guardadoAntes ? "tras un Guardar, " : "Definido por usuario, ") + nombreCierre);
                // The description is saved on "Oficina"; the breakdown closed is on "Vivienda",
                // with that description or a new one, after a box was typed into.
                QString descripcion = QStringLiteral("Definido por usuario");
                if (guardadoAntes) {
                    v.tvGeometria->setCurrentItem(nodo(v.tvGeometria, QStringLiteral("Oficina")));
                    combo->setCurrentIndex(combo->findText(descripcion));
                    guardar("20");
                    QTest::mouseClick(boton, Qt::LeftButton);
                    descripcion = combo->currentText();
                    ASSERT_NE(descripcion, QStringLiteral("Definido por usuario"));
                }
                v.tvGeometria->setCurrentItem(nodo(v.tvGeometria, QStringLiteral("Vivienda")));
                combo->setCurrentIndex(combo->findText(descripcion));
                ASSERT_EQ(combo->currentText(), descripcion);
                v.edAreaPersonas->clear();
                QTest::keyClicks(v.edAreaPersonas, QStringLiteral("40"));
                const std::string antes = escritos(fueInt);
                const QString latente = v.edPotOcu->text();
                bool abierto = false;
                const bool captura = guardadoAntes && boton == v.btnDescripcionO;
                alAbrir<TforDescripcionCondicion>([&, c = cierre](TforDescripcionCondicion& d) {
                    abierto = true;
                    d.edLatente->setText(QStringLiteral("5"));
                    if (captura) {
                        EXPECT_TRUE(d.grab().save(QString(ZENDA_TEST_TMP) + "/desglose_antes_de_cancelar.png"));
                    }
                    c(d);
                });
                QTest::mouseClick(boton, Qt::LeftButton);
                EXPECT_TRUE(abierto);
                EXPECT_EQ(escritos(fueInt), antes);
                EXPECT_EQ(v.edPotOcu->text(), latente);
                EXPECT_EQ(v.edAreaPersonas->text(), QStringLiteral("40"));
            }
        }
    }
}
