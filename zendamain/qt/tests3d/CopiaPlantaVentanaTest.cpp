// The road of a copied floor in the main window on a real display (Xvfb): "Crear Planta"
// with the floor dialog asking for a floor equal to P01 with its spaces, a wall's kind
// changed, saved, calculated by `calcular`, and read back.
#include "zendamain/qt/EdicionElementos3D.h"
#include "common/prueba/ArbolEjecucion.h"
#include "editor2d/TforVentanaPlanta.h"
#include "zendamain/qt/TforVentanaPrincipal.h"
#include "zendamain/qt/tests3d/ModeloValido.h"
#include "zendamain/qt/tests3d/VentanaConEditor.h"
#include "common/prueba/Ficheros.h"
#include "climate/Defectos.h"
#include "editor3d/TFormVisualizacion3D.h"
#include "editor3d/nucleo/EliminacionElementos.h"
#include "editor3d/nucleo/VentanasEditor.h"
#include "editor3d/poligono.h"
#include "editor3d/tests/AplicacionVTK.h"
#include "model/Edificio.h"
#include "model/Espacio.h"
#include "model/FaltasForjados.h"
#include "model/Muro.h"
#include "model/Planta.h"
#include "platform/qt/TextoQt.h"
#include "tools/tests/EjecucionPrueba.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <vtkRenderWindow.h>
#include <vtkRenderer.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iostream>
#include <regex>
#include <sstream>

namespace {

using namespace prueba;

// A calculation tree of its own with the staged programs, libraries and weather.
std::string arbolDeCalculo(const std::string& proyecto) {
    return prueba::arbolDeCalculo(fs::path(ZENDA_TEST_TMP) / "calculo_copia", ZENDA_STAGE, proyecto);
}


class CopiaPlantaVentana : public VentanaConEditor {
protected:
    void SetUp() override {
        VentanaConEditor::SetUp();
        if (HasFatalFailure()) return;
        abrir3D();
    }
    std::string guardarComo(const std::string& nombre) {
        const std::string ruta = base + "/Datos/" + nombre;
        ventana->ponElegirFichero([ruta](bool) { return ruta; });
        EXPECT_TRUE(ventana->guardarComo()) << textosMensajes();
        return ruta;
    }

    // "Crear Planta" through the real floor dialog: over P01, equal to P01, with its spaces.
    Planta* plantaIgualAP01() {
        return plantaIgualA("P01", "P02", [](TforVentanaPlanta& d) {
            EXPECT_EQ(d.findChild<QLineEdit*>("edtCota")->text(), "2.70");
            EXPECT_FALSE(d.findChild<QCheckBox*>("cbEspIgualPlanta")->isChecked());
            d.grab().save(QString(ZENDA_TEST_TMP) + "/dialogo_planta.png");
        });
    }
    // The project saved under `nombre` and calculated by `calcular`: its output.
    std::string calcularComo(const std::string& nombre) {
        const std::string guardado = guardarComo(nombre);
        const prueba::Salida calculo =
            prueba::ejecutar(arbolDeCalculo(guardado), fs::path(ZENDA_TEST_TMP) / "calculo_copia" / "calcular");
        EXPECT_EQ(calculo.codigo, 0) << calculo.salida << calculo.errores;
        return calculo.salida;
    }

    void fotoOblicua(const char* fichero) {
        oblicua({-1, 11, -1, 6, 0, 6});
        editor->dameVista().dameVistaVTK()->grab().save(QString(ZENDA_TEST_TMP) + "/" + fichero);
    }
    // A real click in plan on the point (x, y) at level z.
    void clicEnPlanta(double x, double y, double z) {
        QTest::mouseClick(editor->dameVista().dameVistaVTK(), Qt::LeftButton, Qt::NoModifier, pixelDe(x, y, z));
        QTest::qWait(20);
    }
    // Each space of the floor gets a roof from the slab tool: "Techo" > "Exterior", equal to
    // the space, picked by a click inside it.
    void techarConLaHerramienta(Planta& planta) {
        Defectos::dameInstancia()->CUConstruccion = "Cubierta plana";
        Defectos::dameInstancia()->ForjadosExteriores = "Forjado exterior";
        editor->dameAccion("PVPlanta")->trigger();
        editor->dameAccion("btnForjados")->trigger();
        ASSERT_TRUE(editor->dameEstado().modoForjado);
        // The floor below offers its spaces' top vertices as auxiliary spheres.
        EXPECT_EQ(editor->dameElementos().dameEsferasAuxiliares().dameNumVertices(), 8);
        EXPECT_EQ(editor->dameElementos().dameEsferasAuxiliares().dameNumVerticesSuperior(), 0);
        auto* exterior = editor->dameMenu("PopupForjados")->findChild<QAction*>("btnTechoExt");
        ASSERT_NE(exterior, nullptr);
        exterior->trigger();
        ASSERT_EQ(editor->dameEstado().tipoForjado, 6);
        for (const double x : {3.0, 8.0}) clicEnPlanta(x, 2.5, planta.dameZ());
        for (int i = 0; i < planta.dameNumeroHijos(); ++i) {
            auto* espacio = dynamic_cast<Espacio*>(planta.dameHijo(i));
            SCOPED_TRACE(espacio->dameNombre());
            ObjetoBase* techo = espacio->dameTecho();
            ASSERT_NE(techo, nullptr) << textosMensajes();
            std::string construccion;
            techo->dameTexto("Construcci\xF3n", construccion);
            EXPECT_EQ(construccion, "Cubierta plana");
        }
        fotoOblicua("copia_techada.png");
        editor->fin();
        EXPECT_EQ(editor->dameElementos().dameEsferasAuxiliares().dameNumVertices(), 0);
    }
};

}  // namespace

TEST_F(CopiaPlantaVentana, PlantaCopiadaCalculadaYReleida) {
    // The default constructions and glazing, as the options dialog sets them.
    Defectos::dameInstancia()->PEConstruccionV = "Muro de ladrillo";
    Defectos::dameInstancia()->VTipo = "Ventana doble";
    Defectos::dameInstancia()->ForjadosTerreno = "Forjado sanitario con XPS 5 cm";
    Defectos::dameInstancia()->MedianerasConstruccion = "Muro de ladrillo";
    Defectos::dameInstancia()->PEConstruccionH = "Forjado sanitario con XPS 5 cm";
    Edificio* edificio = Edificio::dameInstanciaExistente();
    Planta* p01 = dynamic_cast<Planta*>(edificio->buscarPorNombre("P01"));
    ASSERT_NE(p01, nullptr);

    Planta* p02 = plantaIgualAP01();
    ASSERT_NE(p02, nullptr) << textosMensajes();
    // The floor is complete at once, at the top of P01.
    EXPECT_FALSE(editor->dameAccion("btnCrearPlanta")->isChecked());
    float alturaP01 = 0;
    p01->dameReal("AlturaEspacios", alturaP01);
    EXPECT_NEAR(p02->dameZ(), p01->dameZ() + alturaP01, 1e-3);
    ASSERT_EQ(p02->dameNumeroHijos(), p01->dameNumeroHijos());
    for (int i = 0; i < p02->dameNumeroHijos(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(p02->dameHijo(i)->dameArea(), p01->dameHijo(i)->dameArea(), 1e-3);
        // Its floor over the space below, walls and windows as below.
        EXPECT_NE(dynamic_cast<Espacio*>(p02->dameHijo(i))->dameSuelo(), nullptr);
    }
    // The copy's east wall turned into a party wall from its scene node: refused while it
    // holds its window, which a party wall cannot open to the outside; made once it is gone.
    Muro* este = muroDeVentana("P02", {10, 2.5f});
    ASSERT_NE(este, nullptr);
    poligono* nodo = nullptr;
    for (const auto& n : editor->dameEscena().dameNodos())
        if (n->propietario == este) nodo = n.get();
    ASSERT_NE(nodo, nullptr);
    ASSERT_EQ(este->dameNumeroHijos(), 1);
    const std::string ventanaEste = este->dameHijo(0)->dameNombre();
    guion.vaciar();
    ASSERT_FALSE(editor->CambiarTipoMuro(*nodo, TipoCambio::medianera));
    ASSERT_GT(guion.numeroMensajes(), 0u);
    EXPECT_NE(guion.ultimoMensaje().texto.find("tiene la ventana " + ventanaEste + ": no puede ser una medianera"),
              std::string::npos)
        << textosMensajes();
    poligono* nodoVentana = nullptr;
    for (const auto& n : editor->dameEscena().dameNodos())
        if (n->propietario == este->dameHijo(0)) nodoVentana = n.get();
    ASSERT_NE(nodoVentana, nullptr);
    guion.encolarRespuesta(true);
    ASSERT_TRUE(editor->EliminarElemento(*nodoVentana)) << textosMensajes();
    nodo = nullptr;
    for (const auto& n : editor->dameEscena().dameNodos())
        if (n->propietario == este) nodo = n.get();
    ASSERT_NE(nodo, nullptr);
    ASSERT_TRUE(editor->CambiarTipoMuro(*nodo, TipoCambio::medianera));
    techarConLaHerramienta(*p02);

    const std::string guardado = guardarComo("Copiado.CTE");
    const prueba::Salida calculo =
        prueba::ejecutar(arbolDeCalculo(guardado), fs::path(ZENDA_TEST_TMP) / "calculo_copia" / "calcular");
    ASSERT_EQ(calculo.codigo, 0) << calculo.salida << calculo.errores;
    const std::vector<double> d = prueba::demandasCalculadas(calculo.salida);
    ASSERT_EQ(d.size(), 4u) << calculo.salida;
    for (double v : d) EXPECT_TRUE(std::isfinite(v)) << calculo.salida;
    EXPECT_NE(calculo.salida.find("Veredicto"), std::string::npos) << calculo.salida;

    // Read back and saved again: the same records (the reader puts a space's interior
    // elements after its other surfaces, the roofs added last come before them), and from
    // then on the same file.
    guion.encolarRespuestaConCancelar(PuertoUI::Respuesta::no);
    ASSERT_TRUE(ventana->abrirProyecto(guardado)) << textosMensajes();
    const std::string releido = guardarComo("Releido.CTE");
    EXPECT_EQ(registros(leerBytes(releido)), registros(leerBytes(guardado)));
    guion.encolarRespuestaConCancelar(PuertoUI::Respuesta::no);
    ASSERT_TRUE(ventana->abrirProyecto(releido)) << textosMensajes();
    EXPECT_EQ(leerBytes(guardarComo("Releido2.CTE")), leerBytes(releido));
}

// The floor dialog alone: two decimals while typing, the level of the chosen previous
// floor, the spaces asked for without a floor to copy refused with the dialog open.
TEST_F(CopiaPlantaVentana, DialogoDePlanta) {
    Planta planta("P09");
    TforVentanaPlanta d(nullptr, planta, listasPlantaNueva({"P01"}, {"2.7", "0.000"}));
    d.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&d));
    auto* altura = d.findChild<QLineEdit*>("edtAltura");
    altura->setFocus();
    altura->setText("12.34");
    altura->end(false);
    QTest::keyClick(altura, Qt::Key_5);
    EXPECT_EQ(altura->text(), "12.34");
    QTest::keyClick(altura, Qt::Key_Backspace);
    EXPECT_EQ(altura->text(), "12.3");
    altura->selectAll();
    QTest::keyClick(altura, Qt::Key_5);
    EXPECT_EQ(altura->text(), "5");
    auto* anterior = d.findChild<QComboBox*>("cbPlantaAnterior");
    EXPECT_EQ(d.findChild<QLineEdit*>("edtCota")->text(), "0.00");
    anterior->setCurrentIndex(0);
    EXPECT_EQ(d.findChild<QLineEdit*>("edtCota")->text(), "2.70");
    anterior->setCurrentIndex(1);
    // "Aceptar Espacios Anteriores" without "Igual a Planta": refused, still open.
    QTest::mouseClick(d.findChild<QCheckBox*>("cbEspacio"), Qt::LeftButton);
    guion.vaciar();
    QTest::mouseClick(d.findChild<QPushButton*>("btnAceptar"), Qt::LeftButton);
    EXPECT_TRUE(d.isVisible());
    ASSERT_EQ(guion.numeroMensajes(), 1u);
    EXPECT_EQ(guion.ultimoMensaje().texto, "Debe seleccionar la planta a la que es igual la que vamos a crear");
    // A space equal to the floor, drawn: choice 4; the level and height written.
    QTest::mouseClick(d.findChild<QCheckBox*>("cbEspIgualPlanta"), Qt::LeftButton);
    EXPECT_FALSE(d.findChild<QCheckBox*>("cbEspacio")->isChecked());
    QTest::mouseClick(d.findChild<QPushButton*>("btnAceptar"), Qt::LeftButton);
    EXPECT_FALSE(d.isVisible());
    EXPECT_FALSE(d.dameVista().cancelado);
    int cosas = -1;
    planta.dameEntero("AceptarCosas", cosas);
    EXPECT_EQ(cosas, 4);
    float alturaEspacios = 0;
    planta.dameReal("AlturaEspacios", alturaEspacios);
    EXPECT_FLOAT_EQ(alturaEspacios, 5);
}

// A floor laid on the example by "Crear Planta", equal to P01 with its spaces: the slab under
// each copied room is held once, as the new room's floor naming the room below, and the
// rooms below keep no roof under it. The building calculates as the same building whose
// roofs were taken off by hand before the floor was laid.
TEST_F(CopiaPlantaVentana, PlantaPuestaSobreOtraSinCubiertaDebajo) {
    // The default constructions, as the options dialog sets them for each opened project;
    // the roofs made take the roofs' default, the example's.
    const auto opciones = [] {
        Defectos::dameInstancia()->PEConstruccionV = "Muro de ladrillo";
        Defectos::dameInstancia()->VTipo = "Ventana doble";
        Defectos::dameInstancia()->PEConstruccionH = "Forjado sanitario con XPS 5 cm";
        Defectos::dameInstancia()->CUConstruccion = "Cubierta plana";
    };
    opciones();
    const std::vector<std::string> espacios = {"P01_E01", "P01_E02"};
    const auto cubiertas = [](Espacio& e) {
        std::vector<std::string> r;
        for (int i = 0; i < e.dameNumeroHijos(); ++i) {
            auto* m = dynamic_cast<Muro*>(e.dameHijo(i));
            if (m && (m->dameTipo() == 3 || m->dameTipo() == 8) && m->estaEnTecho()) r.push_back(m->dameNombre());
        }
        return r;
    };
    const auto espacio = [](const std::string& nombre) {
        return dynamic_cast<Espacio*>(Edificio::dameInstanciaExistente()->buscarPorNombre(nombre));
    };

    // The reference: the roofs taken off, then the floor laid.
    for (const std::string& n : espacios) {
        ASSERT_NE(espacio(n), nullptr);
        ASSERT_EQ(cubiertas(*espacio(n)), std::vector<std::string>{n + "_Techo"});
        eliminarMuro(*espacio(n)->buscarPorNombre(n + "_Techo"));
    }
    ASSERT_NE(plantaIgualAP01(), nullptr) << textosMensajes();
    const std::string referencia = calcularComo("SinCubiertas.CTE");

    // The floor laid on the example as it is.
    guion.encolarRespuestaConCancelar(PuertoUI::Respuesta::no);
    ASSERT_TRUE(ventana->abrirProyecto(copia)) << textosMensajes();
    abrir3D();
    opciones();
    guion.vaciar();
    Planta* p02 = plantaIgualAP01();
    ASSERT_NE(p02, nullptr) << textosMensajes();
    EXPECT_EQ(guion.numeroMensajes(), 0u) << textosMensajes();
    Edificio* edificio = Edificio::dameInstanciaExistente();
    for (const FaltaForjado& s : faltasForjados(*edificio)) ADD_FAILURE() << s.espacio << ": " << textoFalta(s);
    for (const std::string& n : espacios) {
        SCOPED_TRACE(n);
        EXPECT_TRUE(cubiertas(*espacio(n)).empty());
        // Its ceiling is the floor of the room above, which names it.
        int nombran = 0;
        for (int i = 0; i < p02->dameNumeroHijos(); ++i)
            for (int j = 0; j < p02->dameHijo(i)->dameNumeroHijos(); ++j) {
                std::string vecino;
                p02->dameHijo(i)->dameHijo(j)->dameTexto("Vecino", vecino);
                nombran += vecino == n;
            }
        EXPECT_GE(nombran, 1);
    }
    fotoOblicua("planta_puesta_encima.png");
    const std::string puesta = calcularComo("PlantaEncima.CTE");

    const std::vector<double> r = prueba::demandasCalculadas(referencia), d = prueba::demandasCalculadas(puesta);
    ASSERT_EQ(r.size(), 4u) << referencia;
    ASSERT_EQ(d.size(), 4u) << puesta;
    for (int i = 0; i < 2; ++i) EXPECT_NEAR(d[i], r[i], 0.1) << referencia << "\n" << puesta;
    for (const char* veredicto : {"CUMPLE", "NO CUMPLE"})
        EXPECT_EQ(puesta.find(veredicto) != std::string::npos, referencia.find(veredicto) != std::string::npos);
    std::cout << "sin cubiertas:\n" << referencia << "puesta encima:\n" << puesta;
}

// "Crear Planta" through the real floor dialog, a floor equal to P01 with its spaces, in a
// project whose options lack default constructions: before its elements are made, a warning
// names each default they would take that is missing, by its box's caption, and where to
// choose it; the floor is made all the same. The copied walls keep their constructions and
// the floor does not overhang P01, so only the slabs' defaults are asked for; with those
// chosen nothing is said and no wall or slab of the new floor is left without a construction.
TEST_F(CopiaPlantaVentana, AvisoDeConstruccionesPorDefecto) {
    using Campo = std::string Defectos::*;
    struct Defecto {
        Campo campo;
        const char* caption;   // of its box in "Opciones"
        const char* entrada;   // a catalogue entry to choose
        bool tomada;           // taken by the elements of the copy
    };
    const Defecto defectos[] = {
        {&Defectos::PEConstruccionV, "Fachada", "Muro de ladrillo", false},
        {&Defectos::PEConstruccionH, "Partici\xF3n interior horizontal", "Forjado sanitario con XPS 5 cm", true},
        {&Defectos::CUConstruccion, "Elementos singulares", "Cubierta plana", true},
        {&Defectos::TEConstruccion, "Muro en contacto con el terreno", "Muro de ladrillo", false},
        {&Defectos::ParticionesInterioresConstruccion, "Partici\xF3n interior vertical", "Tabique LH sencillo enlucido",
         false},
        {&Defectos::ForjadosExteriores, "Forjado en contacto con el aire exterior", "Forjado sanitario con XPS 5 cm",
         false},
        {&Defectos::ForjadosTerreno, "Suelo en contacto con el terreno", "Forjado sanitario con XPS 5 cm", false},
    };
    struct Caso {
        const char* nombre;
        std::vector<Campo> elegidas;   // the defaults chosen in the options
    };
    const Caso casos[] = {
        {"ninguna elegida", {}},
        {"solo la fachada", {&Defectos::PEConstruccionV}},
        {"las de los forjados", {&Defectos::PEConstruccionH, &Defectos::CUConstruccion}},
    };
    const std::string kAviso = "No ha seleccionado las construcciones por defecto";
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        reabrirEjemplo();
        if (HasFatalFailure()) return;
        const auto elegida = [&](Campo campo) {
            return std::find(c.elegidas.begin(), c.elegidas.end(), campo) != c.elegidas.end();
        };
        bool faltan = false;
        for (const Defecto& f : defectos) {
            Defectos::dameInstancia()->*f.campo = elegida(f.campo) ? f.entrada : "";
            faltan |= f.tomada && !elegida(f.campo);
        }
        guion.vaciar();
        bool dialogo = false;
        Planta* p02 = plantaIgualA("P01", "P02", [&](TforVentanaPlanta&) { dialogo = true; });
        ASSERT_TRUE(dialogo);
        ASSERT_NE(p02, nullptr) << textosMensajes();
        std::string aviso;
        for (const auto& m : guion.dameMensajes())
            if (m.texto.rfind(kAviso, 0) == 0) {
                EXPECT_TRUE(aviso.empty()) << "dos avisos";
                aviso = m.texto;
                EXPECT_EQ(m.titulo, "Aviso");
            }
        EXPECT_EQ(!aviso.empty(), faltan) << textosMensajes();
        for (const Defecto& f : defectos)
            EXPECT_EQ(aviso.find("\"" + std::string(f.caption) + "\"") != std::string::npos, f.tomada && !elegida(f.campo))
                << f.caption << "\n" << aviso;
        if (faltan) {
            EXPECT_NE(aviso.find("la planta P02"), std::string::npos) << aviso;
            EXPECT_NE(aviso.find("\"Opciones\", pesta\xF1" "a \"Construcci\xF3n\", \"Cerramientos y particiones interiores\""),
                      std::string::npos)
                << aviso;
            continue;
        }
        for (int i = 0; i < p02->dameNumeroHijos(); ++i)
            for (int j = 0; j < p02->dameHijo(i)->dameNumeroHijos(); ++j) {
                ObjetoBase* m = p02->dameHijo(i)->dameHijo(j);
                std::string construccion;
                m->dameTexto("Construcci\xF3n", construccion);
                EXPECT_FALSE(construccion.empty() || construccion == "Ninguno") << m->dameNombre();
            }
    }
}
