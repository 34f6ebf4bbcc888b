// The element a 3D editor tool is drawing, in the main window on a real display (Xvfb):
// a roof triangulated again from its menu stays whole; a roof split at "Fin" leaves roofs
// that do not overlap; a hand-drawn slab is finished or dropped by every command that ends
// its tool; the building tree never deletes what a tool is drawing, and a tool never uses
// an element deleted under it; a save while something is drawn writes no part of a
// floor, space or element that is not one yet.
#include "zendamain/qt/tests3d/ModeloValido.h"
#include "zendamain/qt/tests3d/VentanaConEditor.h"

#include "app/EscritorProyecto.h"
#include "app/LectorProyecto.h"
#include "climate/Defectos.h"
#include "common/prueba/ArbolEjecucion.h"
#include "editor3d/TFormVisualizacion3D.h"
#include "editor3d/TforVentanaArbol.h"
#include "editor3d/nucleo/EliminacionElementos.h"
#include "editor3d/nucleo/EstadoEditor.h"
#include "model/MuroCubierta.h"
#include "model/PiezasHorizontales.h"
#include "tools/tests/EjecucionPrueba.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>
#include <QTest>
#include <QTreeWidget>

#include <algorithm>
#include <map>
#include <set>

namespace {

using namespace prueba;

class ElementosEnCurso : public VentanaConEditor {
protected:
    void SetUp() override {
        VentanaConEditor::SetUp();
        if (HasFatalFailure()) return;
        abrir3D();
        e01 = dynamic_cast<Espacio*>(Edificio::dameInstanciaExistente()->buscarEspacio("P01_E01"));
        ASSERT_NE(e01, nullptr);
        editor->dameElementos().ponElegirEspacio([](const std::vector<std::string>& e) {
            return std::find(e.begin(), e.end(), "P01_E01") != e.end() ? std::string("P01_E01") : e.front();
        });
        editor->ponDialogoPlanta([](Planta&) { return false; });   // a new floor's dialog cancelled
    }
    std::vector<Muro*> deTipo(Espacio* e, int tipo, const std::string& prefijo) {
        std::vector<Muro*> r;
        for (int i = 0; i < e->dameNumeroHijos(); ++i) {
            auto* m = dynamic_cast<Muro*>(e->dameHijo(i));
            if (m && m->dameTipo() == tipo && m->dameNombre().rfind(prefijo, 0) == 0) r.push_back(m);
        }
        return r;
    }
    QAction* item(QMenu* menu, const std::string& caption) {
        for (QAction* a : menu ? menu->findChildren<QAction*>() : QList<QAction*>())
            if (a->text() == aUnicode(caption)) return a;
        return nullptr;
    }
    // The flat roof of `espacio` deleted, so that a roof drawn over the room is its only one.
    void sinCubiertaPlana(const std::string& espacio) {
        ObjetoBase* e = Edificio::dameInstanciaExistente()->buscarEspacio(espacio);
        ASSERT_NE(e, nullptr);
        ObjetoBase* plana = e->buscarPorNombre(espacio + "_Techo");
        ASSERT_NE(plana, nullptr);
        eliminarMuro(*plana);
        editor->rellenarArbolSiVisible();
    }
    bool avisado(const std::string& parte) const {
        for (const auto& m : guion.dameMensajes())
            if (m.texto.find(parte) != std::string::npos) return true;
        return false;
    }
    // The roof drawn with the tool on P01_E01's top vertices `vertices`, finished by "Fin".
    std::vector<Muro*> cubiertaPicada(std::initializer_list<int> vertices) {
        const std::vector<Muro*> antes = deTipo(e01, MuroCubierta::codigo, "P01_E01C");
        editor->dameAccion("btnCrearCubiertas")->trigger();
        for (int i : vertices) clicArriba("P01_E01", i);
        item(editor->dameMenu("PopupDerecho"), "Fin")->trigger();
        std::vector<Muro*> nuevas;
        for (Muro* m : deTipo(e01, MuroCubierta::codigo, "P01_E01C"))
            if (std::find(antes.begin(), antes.end(), m) == antes.end()) nuevas.push_back(m);
        return nuevas;
    }
    // A real right press on the roof's middle in the plan view, and its "Triangular".
    void triangularDesdeElMenu(Muro& cubierta) {
        double c[3] = {0, 0, 0};
        for (const auto& v : cubierta.dameVertices3D())
            for (int k = 0; k < 3; ++k) c[k] += v[k] / cubierta.dameVertices3D().size();
        editor->dameAccion("PVPlanta")->trigger();
        render();
        QTest::mouseClick(editor->dameVista().dameVistaVTK(), Qt::RightButton, Qt::NoModifier, pixelDe(c));
        QMenu* menu = editor->dameMenu("PopupMenu2");
        ASSERT_NE(menu, nullptr);
        menu->hide();
        QAction* elemento = nullptr;
        for (QAction* a : menu->actions())
            if (a->text() == aUnicode(cubierta.dameNombre())) elemento = a;
        ASSERT_NE(elemento, nullptr) << cubierta.dameNombre();
        QAction* triangular = item(elemento->menu(), "Triangular");
        ASSERT_NE(triangular, nullptr);
        ASSERT_TRUE(triangular->isEnabled());
        triangular->trigger();
    }
    double areaPoligonos(const std::vector<Muro*>& cubiertas) {
        double a = 0;
        for (Muro* m : cubiertas)
            if (Poligono* p = dameBdPoligonos()->buscarPoligono(m->damePoligonoPropio())) a += areaPoligono(*p);
        return a;
    }
    static std::string lineas(const std::vector<std::string>& v) {
        std::string r;
        for (const std::string& s : v) r += s + "\n";
        return r;
    }

    Espacio* e01 = nullptr;
};

// A roof over the 6 x 5 m space P01_E01, its flat roof deleted, split at "Fin" as the
// options ask, then each of its triangles given "Triangular" from its menu; or kept whole
// and split from the menu. Every roof left names a polygon of its own triangle: no message,
// no overlap (their polygons add up to the 30 m² of the space), outline and vertices alike.
// Each round's roofs are deleted before the next.
TEST_F(ElementosEnCurso, TriangularUnaCubiertaLaDejaEntera) {
    sinCubiertaPlana("P01_E01");
    if (HasFatalFailure()) return;
    const double cubierto = areaPoligonos(deTipo(e01, MuroCubierta::codigo, "P01_E01C"));
    const std::vector<Muro*> previas = deTipo(e01, MuroCubierta::codigo, "P01_E01C");
    for (const bool alTerminar : {true, false}) {
        SCOPED_TRACE(alTerminar ? "triangulada al terminar" : "entera hasta el menu");
        Defectos::dameInstancia()->Triangular = alTerminar;
        oblicua();
        guion.vaciar();
        std::vector<Muro*> cubiertas = cubiertaPicada({0, 1, 2, 3});
        ASSERT_EQ(cubiertas.size(), alTerminar ? 2u : 1u) << textosMensajes();
        EXPECT_NEAR(areaPoligonos(cubiertas), 30, 0.01);
        for (Muro* m : cubiertas) EXPECT_EQ(lineas(faltasDeElementoLibre(*m)), "");
        Muro* primera = cubiertas.front();
        const std::string nombre = primera->dameNombre();
        triangularDesdeElMenu(*primera);
        if (HasFatalFailure()) return;
        EXPECT_EQ(guion.numeroMensajes(), 0u) << textosMensajes();
        EXPECT_EQ(e01->buscarPorNombre(nombre), primera);
        EXPECT_EQ(primera->dameVertices3D().size(), 3u);
        const std::vector<Muro*> todas = deTipo(e01, MuroCubierta::codigo, "P01_E01C");
        for (Muro* m : todas) {
            SCOPED_TRACE(m->dameNombre());
            EXPECT_EQ(lineas(faltasDeElementoLibre(*m)), "");
        }
        EXPECT_EQ(lineas(faltasDelModelo(*editor)), "");
        // The round's roofs cover the space once.
        EXPECT_NEAR(areaPoligonos(todas) - cubierto, 30, 0.02);
        render();
        editor->dameVista().dameVistaVTK()->grab().save(QString(ZENDA_TEST_TMP) + "/cubiertas_trianguladas.png");
        for (Muro* m : todas)
            if (std::find(previas.begin(), previas.end(), m) == previas.end()) eliminarMuro(*m);
    }
}

// The roof triangulated from its menu, saved: the project reads back without a message and
// `calcular` calculates it.
TEST_F(ElementosEnCurso, CubiertaTrianguladaSeGuardaYSeCalcula) {
    Defectos::dameInstancia()->CUConstruccion = "Cubierta plana";
    // The picked roof takes the place of the space's flat one, which would cover it twice.
    sinCubiertaPlana("P01_E01");
    if (HasFatalFailure()) return;
    oblicua();
    std::vector<Muro*> cubiertas = cubiertaPicada({0, 1, 2, 3});
    ASSERT_EQ(cubiertas.size(), 2u) << textosMensajes();
    const std::string nombre = cubiertas.front()->dameNombre();
    const std::string poligono = cubiertas.front()->damePoligonoPropio();
    triangularDesdeElMenu(*cubiertas.front());
    if (HasFatalFailure()) return;
    ASSERT_NE(cubiertas.front()->damePoligonoPropio(), poligono);
    const std::string guardado = base + "/Datos/Triangulada.CTE";
    ventana->ponElegirFichero([guardado](bool) { return guardado; });
    ASSERT_TRUE(ventana->guardarComo()) << textosMensajes();
    const std::string texto = leer(guardado);
    EXPECT_NE(texto.find("\"" + cubiertas.front()->damePoligonoPropio() + "\" = POLYGON"), std::string::npos);

    guion.vaciar();
    guion.encolarRespuestaConCancelar(PuertoUI::Respuesta::no);
    ASSERT_TRUE(ventana->abrirProyecto(guardado)) << textosMensajes();
    EXPECT_FALSE(avisado("no ha sido definido")) << textosMensajes();
    auto* releida = dynamic_cast<Muro*>(Edificio::dameInstanciaExistente()->buscarEspacio("P01_E01")->buscarPorNombre(nombre));
    ASSERT_NE(releida, nullptr);
    EXPECT_EQ(releida->dameNumeroVertices(), 3);

    const prueba::Salida calculo = prueba::ejecutar(
        prueba::arbolDeCalculo(fs::path(ZENDA_TEST_TMP) / "calculo_triangulada", ZENDA_STAGE, guardado),
        fs::path(ZENDA_TEST_TMP) / "calculo_triangulada" / "calcular");
    ASSERT_EQ(calculo.codigo, 0) << calculo.salida << calculo.errores;
    const std::vector<double> d = prueba::demandasCalculadas(calculo.salida);
    ASSERT_EQ(d.size(), 4u) << calculo.salida;
    for (double v : d) EXPECT_TRUE(std::isfinite(v)) << calculo.salida;
}

// A roof whose outline, laid flat on its plane, touches or crosses itself cannot be cut into
// triangles at "Fin": it is dropped with the message, whole (no roof, no polygon of its own
// left), and the model stays sound. The vertices are P01_E02's (6..10 x 0..5 m, 2.7 m
// high), bottom or top.
TEST_F(ElementosEnCurso, CubiertaQueNoSeTriangulaNoQueda) {
    struct Vertice {
        int indice;
        bool arriba;
    };
    struct Caso {
        const char* nombre;
        std::vector<Vertice> vertices;
    };
    const Caso casos[] = {
        // (6,0,0) (10,5,2.7) (6,5,0) (10,5,0): not flat, two vertices over one another.
        {"alabeada", {{0, false}, {2, true}, {3, false}, {2, false}}},
        // Flat, its sides crossing.
        {"cruzada", {{0, true}, {2, true}, {1, true}, {3, true}}},
    };
    Defectos::dameInstancia()->Triangular = true;
    editor->dameElementos().ponElegirEspacio([](const std::vector<std::string>& e) {
        return std::find(e.begin(), e.end(), "P01_E02") != e.end() ? std::string("P01_E02") : e.front();
    });
    oblicua();
    auto cubiertas = [] {
        std::vector<std::string> r;
        Edificio* edificio = Edificio::dameInstanciaExistente();
        for (const char* e : {"P01_E01", "P01_E02"})
            if (auto* espacio = dynamic_cast<Espacio*>(edificio->buscarEspacio(e)))
                for (int i = 0; i < espacio->dameNumeroHijos(); ++i)
                    if (auto* m = dynamic_cast<Muro*>(espacio->dameHijo(i)); m && m->dameTipo() == MuroCubierta::codigo)
                        r.push_back(m->dameNombre());
        return r;
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        const std::vector<std::string> antes = cubiertas();
        const int poligonos = dameBdPoligonos()->dameNumeroHijos();
        guion.vaciar();
        editor->dameAccion("btnCrearCubiertas")->trigger();
        const PantallaEspacio* pantalla = editor->dameElementos().damePantalla("P01_E02");
        ASSERT_NE(pantalla, nullptr);
        const auto& esferas = pantalla->dameEsferas();
        for (const Vertice& v : c.vertices) {
            const double* centro = esferas[(v.arriba ? esferas.size() / 2 : 0) + std::size_t(v.indice)].fuente->GetCenter();
            QTest::mouseClick(editor->dameVista().dameVistaVTK(), Qt::LeftButton, Qt::NoModifier, pixelDe(centro));
            QTest::qWait(20);
        }
        Muro* dibujada = editor->dameElementos().dameElementoEnCurso().elemento();
        ASSERT_NE(dibujada, nullptr) << textosMensajes();
        ASSERT_EQ(dibujada->dameVertices3D().size(), c.vertices.size()) << textosMensajes();
        item(editor->dameMenu("PopupDerecho"), "Fin")->trigger();
        EXPECT_TRUE(avisado("No se puede triangular el elemento")) << textosMensajes();
        EXPECT_EQ(cubiertas(), antes);
        EXPECT_EQ(dameBdPoligonos()->dameNumeroHijos(), poligonos);
        EXPECT_EQ(editor->dameElementos().dameElementoEnCurso().codigo, 0);
        EXPECT_EQ(lineas(faltasDelModelo(*editor)), "");
    }
    // The tool still makes a sound roof afterwards, over a room without one.
    sinCubiertaPlana("P01_E01");
    if (HasFatalFailure()) return;
    guion.vaciar();
    const std::vector<Muro*> hechas = cubiertaPicada({0, 1, 2, 3});
    ASSERT_EQ(hechas.size(), 2u) << textosMensajes();
    for (Muro* m : hechas) EXPECT_EQ(lineas(faltasDeElementoLibre(*m)), "");
    EXPECT_EQ(lineas(faltasDelModelo(*editor)), "");
    render();
    editor->dameVista().dameVistaVTK()->grab().save(QString(ZENDA_TEST_TMP) + "/cubierta_no_triangulable.png");
}

// A roof picked on three top vertices in one line, P01_E01's (0,0) and P01_E02's (6,0) and
// (10,0), encloses nothing: at "Fin" it is dropped with the message, and no roof of no
// area is left in the model.
TEST_F(ElementosEnCurso, CubiertaSinAreaNoQueda) {
    oblicua();
    const std::vector<Muro*> antes = deTipo(e01, MuroCubierta::codigo, "P01_E01C");
    guion.vaciar();
    editor->dameAccion("btnCrearCubiertas")->trigger();
    for (auto [espacio, i] : {std::pair{"P01_E01", 0}, {"P01_E02", 0}, {"P01_E02", 1}}) {
        const PantallaEspacio* pantalla = editor->dameElementos().damePantalla(espacio);
        ASSERT_NE(pantalla, nullptr) << espacio;
        const auto& esferas = pantalla->dameEsferas();
        const double* centro = esferas[esferas.size() / 2 + std::size_t(i)].fuente->GetCenter();
        QTest::mouseClick(editor->dameVista().dameVistaVTK(), Qt::LeftButton, Qt::NoModifier, pixelDe(centro));
        QTest::qWait(20);
    }
    Muro* dibujada = editor->dameElementos().dameElementoEnCurso().elemento();
    ASSERT_NE(dibujada, nullptr) << textosMensajes();
    ASSERT_EQ(dibujada->dameVertices3D().size(), 3u) << textosMensajes();
    item(editor->dameMenu("PopupDerecho"), "Fin")->trigger();
    EXPECT_TRUE(avisado("No se puede crear un elemento de \xE1rea nula")) << textosMensajes();
    EXPECT_EQ(deTipo(e01, MuroCubierta::codigo, "P01_E01C"), antes);
    EXPECT_EQ(editor->dameElementos().dameElementoEnCurso().codigo, 0);
    EXPECT_EQ(lineas(faltasDelModelo(*editor)), "");
}

// A slab drawn by hand on P01_E01's top vertices, then a command that ends the slab tool:
// with fewer than three vertices the slab goes, with three it is finished; either way the
// tool is off and its spheres have left the view.
TEST_F(ElementosEnCurso, OtrosComandosTerminanElForjadoManual) {
    struct Caso {
        const char* comando;
        int picados;
    };
    const Caso casos[] = {{"btnCrearEspacio", 1}, {"btnCrearPlanta", 2}, {"btnHacha", 2},
                          {"bloqueo", 1},         {"btnCrearEspacio", 3}, {"btnHacha", 3}};
    editor->dameAccion("btnHacha")->setVisible(true);
    oblicua();
    QMenu* forjados = editor->dameMenu("PopupForjados");
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.comando) + " tras " + std::to_string(c.picados));
        const std::size_t antes = deTipo(e01, 3, "P01_E01F").size();
        editor->dameAccion("btnForjados")->trigger();
        ASSERT_TRUE(editor->dameEstado().modoForjado);
        forjados->findChild<QAction*>("btnForjadoManual")->trigger();
        forjados->findChild<QAction*>("btnTechoExt")->trigger();
        emit forjados->findChild<QMenu*>("btnTecho")->aboutToShow();
        for (int i = 0; i < c.picados; ++i) clicArriba("P01_E01", 3 - i);
        ASSERT_NE(editor->dameElementos().dameElementoEnCurso().elemento(), nullptr) << textosMensajes();
        ASSERT_NE(editor->dameElementos().damePantalla("P01_E01"), nullptr);
        guion.vaciar();
        if (std::string(c.comando) == "bloqueo") {
            editor->deshabilitarEdicion();
            editor->habilitarEdicion();
        } else {
            editor->dameAccion(c.comando)->trigger();
        }
        EXPECT_FALSE(editor->dameEstado().modoForjado);
        EXPECT_FALSE(editor->dameAccion("btnForjados")->isChecked());
        EXPECT_EQ(editor->dameElementos().dameElementoEnCurso().codigo, 0);
        EXPECT_EQ(editor->dameElementos().damePantalla("P01_E01"), nullptr);
        EXPECT_EQ(editor->dameElementos().dameEsferasAuxiliares().dameNumVertices(), 0);
        const std::vector<Muro*> forjadosHechos = deTipo(e01, 3, "P01_E01F");
        ASSERT_EQ(forjadosHechos.size(), antes + (c.picados >= 3 ? 1 : 0));
        if (c.picados >= 3) {
            Muro* hecho = forjadosHechos.back();
            EXPECT_EQ(lineas(faltasDeElementoLibre(*hecho)), "");
            EXPECT_NE(editor->dameEscena().buscarPoligono(hecho->dameActor()), nullptr);
        }
        EXPECT_EQ(lineas(faltasDelModelo(*editor)), "");
        // The tool each command started is ended again.
        if (editor->dameEstado().modoCrearEspacio) editor->dameAccion("btnCrearEspacio")->trigger();
        if (editor->dameEstado().modoDividirEspacios) editor->dameAccion("btnHacha")->trigger();
    }
    render();
    editor->dameVista().dameVistaVTK()->grab().save(QString(ZENDA_TEST_TMP) + "/forjado_manual_terminado.png");
}

// "Guardar", the calculation's engine input and the demand input while a space, a floor, a
// roof (over P01_E01, its flat roof deleted) or a hand-drawn slab is being drawn: what has
// three vertices is written as drawn so far, a roof finished by the save as "Nuevo
// Elemento" finishes it; what has fewer is left out of every file, so that the saved
// project reads back whole. The tool stays on, what was drawn in the model.
TEST_F(ElementosEnCurso, GuardarMientrasSeDibuja) {
    struct Caso {
        const char* herramienta;
        int picados;
        bool escrito;
    };
    // A space being drawn is no space of the building yet, whatever its vertices: its tool
    // checks it (this one lies over P01_E01) and lays its slabs when it finishes it.
    const Caso casos[] = {{"btnCrearEspacio", 0, false},   {"btnCrearEspacio", 2, false},
                          {"btnCrearEspacio", 4, false},   {"btnCrearPlanta", 0, false},
                          {"btnCrearPlanta", 1, false},    {"btnCrearPlanta", 4, true},
                          {"btnCrearCubiertas", 1, false}, {"btnCrearCubiertas", 2, false},
                          {"btnCrearCubiertas", 3, true},  {"btnForjados", 2, false}};
    // A 2 x 2 m square at (1, 1), typed in millimetres as the coordinate window does.
    const std::pair<int, int> cuadrado[] = {{1000, 1000}, {3000, 1000}, {3000, 3000}, {1000, 3000}};
    editor->ponDialogoPlanta([](Planta& p) {
        p.ponTexto("Z", "3");
        p.ponTexto("AlturaEspacios", "3");
        return true;
    });
    const std::string guardado = base + "/Datos/EnCurso.CTE";
    ventana->ponElegirFichero([&](bool guardar) { return guardar ? guardado : copia; });
    for (const Caso& c : casos) {
        const std::string herramienta = c.herramienta;
        SCOPED_TRACE(herramienta + " tras " + std::to_string(c.picados));
        ASSERT_NO_FATAL_FAILURE(reabrirEjemplo());
        sinCubiertaPlana("P01_E01");
        if (HasFatalFailure()) return;
        oblicua();
        e01 = dynamic_cast<Espacio*>(Edificio::dameInstanciaExistente()->buscarEspacio("P01_E01"));
        editor->dameAccion(c.herramienta)->trigger();
        if (herramienta == "btnForjados") {
            QMenu* forjados = editor->dameMenu("PopupForjados");
            forjados->findChild<QAction*>("btnForjadoManual")->trigger();
            forjados->findChild<QAction*>("btnTechoExt")->trigger();
        }
        const bool contorno = herramienta == "btnCrearEspacio" || herramienta == "btnCrearPlanta";
        for (int i = 0; i < c.picados; ++i) {
            if (contorno)
                editor->VentanaVisualizacionMouseDown(BotonRaton::izquierdo, cuadrado[i].first, cuadrado[i].second, false);
            else
                clicArriba("P01_E01", i);
        }
        std::string nombre;
        bool EstadoEditor::*modo = nullptr;
        if (herramienta == "btnCrearEspacio") {
            nombre = editor->dameEstado().espacioActual;
            modo = &EstadoEditor::modoCrearEspacio;
        } else if (herramienta == "btnCrearPlanta") {
            nombre = editor->dameEstado().plantaActual;
            modo = &EstadoEditor::modoCrearPlanta;
        } else {
            const Muro* enCurso = editor->dameElementos().dameElementoEnCurso().elemento();
            ASSERT_NE(enCurso, nullptr) << textosMensajes();
            nombre = enCurso->dameNombre();
            modo = herramienta == "btnForjados" ? &EstadoEditor::modoForjado : &EstadoEditor::modoCerramientoSingular;
        }
        ASSERT_TRUE(editor->dameEstado().*modo) << textosMensajes();
        ASSERT_NE(nombre, "");
        ASSERT_NE(nombre, "P01");
        Edificio* edificio = Edificio::dameInstanciaExistente();
        const auto enElModelo = [&] {
            return edificio->buscarPorNombre(nombre) || edificio->buscarEspacio(nombre) || e01->buscarPorNombre(nombre);
        };
        ASSERT_TRUE(enElModelo());

        guion.vaciar();
        ASSERT_TRUE(ventana->guardarComo()) << textosMensajes();
        EscritorProyecto escritor(ventana->dameProyecto(), *carpetas);
        ASSERT_TRUE(escritor.escribirProyecto(carpetas->dameRutaDAT("NewBDL.inp"), 0));
        ASSERT_TRUE(escritor.escribirEntradaCargas(-1));
        // The tool goes on; a roof of three vertices is finished, one of fewer still drawn.
        EXPECT_TRUE(editor->dameEstado().*modo);
        EXPECT_TRUE(enElModelo());
        if (herramienta == "btnCrearCubiertas") {
            EXPECT_EQ(editor->dameElementos().dameElementoEnCurso().elemento() != nullptr, !c.escrito);
        }
        if (herramienta == "btnCrearEspacio" && c.picados == 2) {
            render();
            editor->grab().save(QString(ZENDA_TEST_TMP) + "/guardado_mientras_se_dibuja.png");
        }
        const std::string registro = "\"" + nombre + "\" = ";
        for (const std::string& fichero : {guardado, carpetas->dameRutaDAT("NewBDL.inp"), carpetas->dameRutaDAT("Demanda.inp")}) {
            SCOPED_TRACE(fichero);
            EXPECT_EQ(leer(fichero).find(registro) != std::string::npos, c.escrito);
        }

        // Read back: no message, a model without faults, the element there when written.
        guion.vaciar();
        guion.encolarRespuestaConCancelar(PuertoUI::Respuesta::no);
        ventana->ponElegirFichero([&](bool) { return guardado; });
        ASSERT_TRUE(ventana->abrirProyecto(guardado)) << textosMensajes();
        EXPECT_EQ(guion.numeroMensajes(), 0u) << textosMensajes();
        abrir3D();
        edificio = Edificio::dameInstanciaExistente();
        e01 = dynamic_cast<Espacio*>(edificio->buscarEspacio("P01_E01"));
        ASSERT_NE(e01, nullptr);
        EXPECT_EQ(enElModelo(), c.escrito);
        EXPECT_EQ(lineas(faltasDelModelo(*editor)), "");
        ventana->ponElegirFichero([&](bool guardar) { return guardar ? guardado : copia; });
    }
}

// A roof being picked over P01_E01 (three of its top vertices, its flat roof kept) when the
// project is written as "Calcular" writes it, with no "Guardar" to finish it first: the
// roof is no piece yet (its tool checks it and lays the slabs around it at "Fin"), so the
// file leaves it out, and the building read back holds each side of its rooms once. The
// tool goes on with it.
TEST_F(ElementosEnCurso, UnaCubiertaSinTerminarNoSeEscribe) {
    oblicua();
    editor->dameAccion("btnCrearCubiertas")->trigger();
    for (int i : {0, 1, 2}) clicArriba("P01_E01", i);
    const Muro* enCurso = editor->dameElementos().dameElementoEnCurso().elemento();
    ASSERT_NE(enCurso, nullptr) << textosMensajes();
    ASSERT_EQ(enCurso->dameVertices3D().size(), 3u);
    const std::string nombre = enCurso->dameNombre();
    const std::string fichero = base + "/Temporal/EnCurso.CTE";
    ASSERT_TRUE(EscritorProyecto(ventana->dameProyecto(), *carpetas).escribirProyecto(fichero, 0));
    const std::string texto = leer(fichero);
    EXPECT_EQ(texto.find("\"" + nombre + "\" = "), std::string::npos);
    EXPECT_EQ(texto.find("\"" + nombre + "_Poligono"), std::string::npos);
    {
        auto caso = nuevoCaso();
        guion.vaciar();
        LectorProyecto lector(*proyecto, *carpetas);
        ASSERT_TRUE(lector.leerProyecto(fichero)) << textosMensajes();
        for (const FaltaForjado& f : faltasForjados(*Edificio::dameInstanciaExistente())) ADD_FAILURE() << lineaFalta(f);
    }
    EXPECT_EQ(editor->dameElementos().dameElementoEnCurso().elemento(), enCurso);
    EXPECT_TRUE(editor->dameEstado().modoCerramientoSingular);
}

class ElementosEnCursoConArbol : public ElementosEnCurso {
protected:
    void SetUp() override {
        ElementosEnCurso::SetUp();
        if (HasFatalFailure()) return;
        editor->dameAccion("btnArbol")->trigger();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&arbol()));
    }
    TforVentanaArbol& arbol() { return editor->dameVentanaArbol(); }
    // A real right press on the tree's node `texto`: its menu, hidden again (null: none).
    QMenu* derechoEnArbol(const std::string& texto) {
        QTreeWidget& tv = arbol().dameArbol();
        QTreeWidgetItem* nodo = buscar(tv, texto);
        if (!nodo) return nullptr;
        tv.scrollToItem(nodo);
        const QPoint centro = tv.visualItemRect(nodo).center();
        QContextMenuEvent derecho(QContextMenuEvent::Mouse, centro, tv.viewport()->mapToGlobal(centro));
        QApplication::sendEvent(tv.viewport(), &derecho);
        auto* menu = arbol().findChild<QMenu*>("PopupMenu2");
        if (menu) menu->hide();
        return menu;
    }
    // The tool `boton` on, drawing in P01_E01 (a hand-drawn exterior ceiling for the slabs).
    void empezar(const char* boton) {
        editor->dameAccion(boton)->trigger();
        if (std::string(boton) != "btnForjados") return;
        QMenu* forjados = editor->dameMenu("PopupForjados");
        forjados->findChild<QAction*>("btnForjadoManual")->trigger();
        forjados->findChild<QAction*>("btnTechoExt")->trigger();
    }
};

// While a roof or a hand-drawn slab is being picked (over P01_E01, its flat roof deleted)
// the tree lists it; a right press on its node neither reports it corrupt nor deletes it,
// and the picks go on to a whole element.
TEST_F(ElementosEnCursoConArbol, ElArbolNoBorraLoQueSeDibuja) {
    sinCubiertaPlana("P01_E01");
    if (HasFatalFailure()) return;
    for (const char* boton : {"btnCrearCubiertas", "btnForjados"}) {
        SCOPED_TRACE(boton);
        oblicua();
        empezar(boton);
        clicArriba("P01_E01", 0);
        const Muro* enCurso = editor->dameElementos().dameElementoEnCurso().elemento();
        ASSERT_NE(enCurso, nullptr) << textosMensajes();
        const std::string nombre = enCurso->dameNombre();
        ASSERT_NE(buscar(arbol().dameArbol(), nombre), nullptr);
        guion.vaciar();
        derechoEnArbol(nombre);
        EXPECT_FALSE(avisado("corrupto")) << textosMensajes();
        ASSERT_EQ(e01->buscarPorNombre(nombre), enCurso);
        ASSERT_EQ(editor->dameElementos().dameElementoEnCurso().elemento(), enCurso);
        for (int i : {1, 2}) clicArriba("P01_E01", i);
        EXPECT_EQ(enCurso->dameVertices3D().size(), 3u);
        if (std::string(boton) == "btnForjados") item(editor->dameMenu("PopupForjados"), "Fin")->trigger();
        else item(editor->dameMenu("PopupDerecho"), "Fin")->trigger();
        auto* hecho = dynamic_cast<Muro*>(e01->buscarPorNombre(nombre));
        ASSERT_NE(hecho, nullptr) << textosMensajes();
        EXPECT_EQ(lineas(faltasDeElementoLibre(*hecho)), "");
        EXPECT_EQ(lineas(faltasDelModelo(*editor)), "");
        EXPECT_EQ(lineas(faltasDelArbol(arbol())), "");
        guion.vaciar();
        derechoEnArbol(nombre);
        EXPECT_EQ(guion.numeroMensajes(), 0u) << textosMensajes();
    }
    arbol().grab().save(QString(ZENDA_TEST_TMP) + "/arbol_elemento_en_curso.png");
}

// A space of two picked vertices, listed by the shown tree, is dropped when its tool ends:
// its node leaves the tree with it.
TEST_F(ElementosEnCursoConArbol, ElEspacioDescartadoDejaElArbol) {
    const char* const finales[] = {"btnCrearEspacio", "Fin"};
    for (const char* final : finales) {
        SCOPED_TRACE(final);
        editor->dameAccion("btnCrearEspacio")->trigger();
        const std::string nombre = editor->dameEstado().espacioActual;
        ASSERT_NE(nombre, "") << textosMensajes();
        for (auto [x, y] : {std::pair{1000, 1000}, {3000, 1000}})
            editor->VentanaVisualizacionMouseDown(BotonRaton::izquierdo, x, y, false);
        editor->rellenarArbolSiVisible();
        ASSERT_NE(buscar(arbol().dameArbol(), nombre), nullptr);
        if (std::string(final) == "btnCrearEspacio") editor->dameAccion(final)->trigger();
        else item(editor->dameMenu("PopupDerecho"), final)->trigger();
        EXPECT_EQ(Edificio::dameInstanciaExistente()->buscarEspacio(nombre), nullptr);
        EXPECT_EQ(buscar(arbol().dameArbol(), nombre), nullptr);
        EXPECT_EQ(lineas(faltasDelArbol(arbol())), "");
        if (editor->dameEstado().modoCrearEspacio) editor->dameAccion("btnCrearEspacio")->trigger();
    }
    arbol().grab().save(QString(ZENDA_TEST_TMP) + "/arbol_espacio_descartado.png");
}

// The space a roof or slab is being drawn in is deleted from the tree's menu: the tool
// lets the element go; the next picks start a new one, over P01_E01 without its flat roof,
// which is finished whole.
TEST_F(ElementosEnCursoConArbol, ElEspacioBorradoSeLlevaLoQueSeDibujaba) {
    struct Caso {
        const char* boton;
        const char* espacio;   // deleted, with the element begun in it
    };
    for (const Caso& c : {Caso{"btnCrearCubiertas", "P01_E02"}, Caso{"btnForjados", "P01_E02"}}) {
        SCOPED_TRACE(c.boton);
        guion.encolarRespuestaConCancelar(PuertoUI::Respuesta::no);
        ASSERT_TRUE(ventana->abrirProyecto(copia)) << textosMensajes();
        abrir3D();
        if (!arbol().isVisible()) editor->dameAccion("btnArbol")->trigger();
        e01 = dynamic_cast<Espacio*>(Edificio::dameInstanciaExistente()->buscarEspacio("P01_E01"));
        sinCubiertaPlana("P01_E01");
        if (HasFatalFailure()) return;
        editor->dameElementos().ponElegirEspacio([&c](const std::vector<std::string>&) { return std::string(c.espacio); });
        oblicua();
        empezar(c.boton);
        for (int i : {1, 2}) clicArriba(c.espacio, i);
        ASSERT_NE(editor->dameElementos().dameElementoEnCurso().elemento(), nullptr) << textosMensajes();
        QMenu* menu = derechoEnArbol(c.espacio);
        ASSERT_NE(menu, nullptr);
        QAction* eliminar = item(menu, "Eliminar");
        ASSERT_NE(eliminar, nullptr);
        guion.vaciar();
        guion.encolarRespuesta(true);
        eliminar->trigger();
        ASSERT_EQ(Edificio::dameInstanciaExistente()->buscarEspacio(c.espacio), nullptr) << textosMensajes();
        EXPECT_EQ(editor->dameElementos().dameElementoEnCurso().elemento(), nullptr);

        editor->dameElementos().ponElegirEspacio([](const std::vector<std::string>&) { return std::string("P01_E01"); });
        for (int i : {3, 0, 1}) clicArriba("P01_E01", i);
        const Muro* nuevo = editor->dameElementos().dameElementoEnCurso().elemento();
        ASSERT_NE(nuevo, nullptr) << textosMensajes();
        EXPECT_EQ(nuevo->damePadre(), e01);
        EXPECT_EQ(nuevo->dameVertices3D().size(), 3u);
        const std::string nombre = nuevo->dameNombre();
        if (std::string(c.boton) == "btnForjados") item(editor->dameMenu("PopupForjados"), "Fin")->trigger();
        else item(editor->dameMenu("PopupDerecho"), "Fin")->trigger();
        auto* hecho = dynamic_cast<Muro*>(e01->buscarPorNombre(nombre));
        ASSERT_NE(hecho, nullptr) << textosMensajes();
        EXPECT_EQ(lineas(faltasDeElementoLibre(*hecho)), "");
        EXPECT_EQ(lineas(faltasDelModelo(*editor)), "");
        EXPECT_EQ(lineas(faltasDelArbol(arbol())), "");
    }
}

// P01_E02 deleted from the tree leaves the partition P01_E01_PE002 naming it; a space then
// begun, which takes the free name, is no neighbour yet: the project saved while it is
// drawn, opened and saved again keeps the partition's record as it was written.
TEST_F(ElementosEnCursoConArbol, EspacioEnCursoNoEsVecinoDeLoGuardado) {
    const int picados[] = {0, 2};
    const std::string guardado = base + "/Datos/VecinoEnCurso.CTE";
    const auto particion = [](const std::string& fichero) {
        for (const std::string& r : registros(leer(fichero)))
            if (r.find("\"P01_E01_PE002\" = ") != std::string::npos) return r;
        return std::string();
    };
    for (int n : picados) {
        SCOPED_TRACE(n);
        guion.encolarRespuestaConCancelar(PuertoUI::Respuesta::no);
        ventana->ponElegirFichero([&](bool guardar) { return guardar ? guardado : copia; });
        ASSERT_TRUE(ventana->abrirProyecto(copia)) << textosMensajes();
        abrir3D();
        if (!arbol().isVisible()) editor->dameAccion("btnArbol")->trigger();
        QMenu* menu = derechoEnArbol("P01_E02");
        ASSERT_NE(menu, nullptr);
        QAction* eliminar = item(menu, "Eliminar");
        ASSERT_NE(eliminar, nullptr);
        guion.vaciar();
        guion.encolarRespuesta(true);
        eliminar->trigger();
        ASSERT_EQ(Edificio::dameInstanciaExistente()->buscarEspacio("P01_E02"), nullptr) << textosMensajes();
        editor->dameAccion("btnCrearEspacio")->trigger();
        for (int i = 0; i < n; ++i)
            editor->VentanaVisualizacionMouseDown(BotonRaton::izquierdo, 1000 + 2000 * i, 1000, false);
        ASSERT_EQ(editor->dameEstado().espacioActual, "P01_E02");

        ASSERT_TRUE(ventana->guardarComo()) << textosMensajes();
        const std::string escrito = particion(guardado);
        ASSERT_NE(escrito, "");
        guion.vaciar();
        guion.encolarRespuestaConCancelar(PuertoUI::Respuesta::no);
        ventana->ponElegirFichero([&](bool) { return guardado; });
        ASSERT_TRUE(ventana->abrirProyecto(guardado)) << textosMensajes();
        ASSERT_TRUE(ventana->guardarComo()) << textosMensajes();
        EXPECT_EQ(particion(guardado), escrito);
    }
}

// P02 laid over the example (3..9 m, at 3 m) and P01's surfaces deleted ("Eliminar
// Cerramientos"): P01_E02 (6..10 x 0..5 m), a space of the building all the same, holds only
// its floor and ceiling laid from the geometry. A roof, a hand-drawn slab or a shade begun on
// one of its top vertices is no surface of the room yet (its tool lays the slabs around it
// when it finishes it): it holds no part of the room's sides while it is drawn, P02's
// multiplier changed meanwhile (the slab under P02 made again) lays no piece over it, and
// once the tool lets the element go the room holds its floor and ceiling, held once.
TEST_F(ElementosEnCursoConArbol, LoQueSeDibujaNoConstruyeSuEspacio) {
    struct Caso {
        const char* boton;
        const char* clase;   // item of "Tipo de Elemento"; null: a hand-drawn slab
    };
    const Caso casos[] = {
        {"btnCrearCubiertas", "Cubierta2"}, {"btnCrearCubiertas", "ElementodeSombra1"}, {"btnForjados", nullptr}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.clase ? c.clase : c.boton);
        ASSERT_NO_FATAL_FAILURE(reabrirEjemplo());
        plantaEncima();
        editor->activar();
        if (!arbol().isVisible()) editor->dameAccion("btnArbol")->trigger();
        editor->rellenarArbolSiVisible();
        QMenu* menu = derechoEnArbol("P01");
        ASSERT_NE(menu, nullptr);
        ASSERT_NE(item(menu, "Eliminar Cerramientos"), nullptr);
        item(menu, "Eliminar Cerramientos")->trigger();
        auto* e02 = dynamic_cast<Espacio*>(Edificio::dameInstanciaExistente()->buscarEspacio("P01_E02"));
        ASSERT_NE(e02, nullptr);
        // Its floor and its ceiling, each made from the geometry, and `dibujado` if given.
        const auto soloForjados = [e02](const ObjetoBase* dibujado = nullptr) {
            std::string r;
            int techos = 0, suelos = 0;
            for (int i = 0; i < e02->dameNumeroHijos(); ++i) {
                if (e02->dameHijo(i) == dibujado) continue;
                auto* m = dynamic_cast<Muro*>(e02->dameHijo(i));
                if (!m || !piezas::proyeccionHorizontal(*m) || !piezas::esAutomatica(*e02, *m))
                    r += e02->dameHijo(i)->dameNombre() + " no es un forjado hecho de la geometria\n";
                else
                    ++(piezas::estaArriba(*e02, *m) ? techos : suelos);
            }
            if (techos == 0 || suelos == 0) r += "sin techo o sin suelo\n";
            return r;
        };
        ASSERT_EQ(soloForjados(), "");
        ASSERT_EQ(lineas(faltasDeForjados()), "");

        editor->dameElementos().ponElegirEspacio([](const std::vector<std::string>&) { return std::string("P01_E02"); });
        oblicua();
        empezar(c.boton);
        if (c.clase) editor->dameMenu("PopupDerecho")->findChild<QAction*>(c.clase)->trigger();
        clicArriba("P01_E02", 2);
        const Muro* enCurso = editor->dameElementos().dameElementoEnCurso().elemento();
        ASSERT_NE(enCurso, nullptr) << textosMensajes();
        ASSERT_EQ(enCurso->damePadre(), e02);
        EXPECT_EQ(lineas(faltasDeForjados()), "");

        menu = derechoEnArbol("P02");
        ASSERT_NE(menu, nullptr);
        ASSERT_NE(item(menu, "Editar"), nullptr);
        bool dialogoVisto = false;
        QTimer::singleShot(0, [&] {
            auto* d = qobject_cast<TforVentanaEditarPlanta*>(QApplication::activeModalWidget());
            if (!d) return;
            dialogoVisto = true;
            d->findChild<QLineEdit*>("edMultiFlor")->setText("2");
            QTest::mouseClick(d->findChild<QPushButton*>("btnAceptar"), Qt::LeftButton);
        });
        item(menu, "Editar")->trigger();
        ASSERT_TRUE(dialogoVisto);
        ASSERT_EQ(editor->dameElementos().dameElementoEnCurso().elemento(), enCurso);
        EXPECT_EQ(soloForjados(enCurso), "");
        EXPECT_EQ(lineas(faltasDeForjados()), "");

        editor->dameAccion(c.boton)->trigger();
        EXPECT_EQ(editor->dameElementos().dameElementoEnCurso().codigo, 0);
        EXPECT_EQ(soloForjados(), "");
        EXPECT_EQ(lineas(faltasDeForjados()), "");
        EXPECT_EQ(lineas(faltasDelModelo(*editor)), "");
    }
}

// Elements drawn on the top vertices of P01_E02, a space placed 6 m east by its origin,
// by every path that makes or remakes their geometry: a roof ended by "Nuevo Elemento", one
// split in two at "Fin", one kept whole and split from its menu, one finished as a party
// wall and one as an exterior wall, and a slab drawn by hand, each on the example with
// P01_E02's flat roof deleted. Each stands on the vertices picked for it, and after the
// project is saved and opened again it is where it was.
TEST_F(ElementosEnCurso, ElementosDeUnEspacioConOrigen) {
    struct Caso {
        const char* nombre;
        const char* clase;          // item of "Tipo de Elemento"; null: a hand-drawn slab
        bool triangular;            // the options' "Triangular"
        std::vector<int> vertices;  // of P01_E02, the first its own (the owner)
        const char* final;          // item of "PopupDerecho" that ends the element
        bool menu;                  // then "Triangular" from the roof's menu
        std::size_t hechos;
    };
    const Caso casos[] = {
        {"cubierta y Nuevo Elemento", "Cubierta2", true, {1, 2, 3}, "Nuevo Elemento", false, 1},
        {"cubierta partida al terminar", "Cubierta2", true, {1, 2, 3, 0}, "Fin", false, 2},
        {"cubierta partida desde su menu", "Cubierta2", false, {1, 2, 3, 0}, "Fin", true, 2},
        {"medianera", "Medianera2", true, {1, 2, 3, 0}, "Fin", false, 1},
        {"cerramiento exterior", "CerramientoExterior2", true, {2, 3, 0}, "Nuevo Elemento", false, 1},
        {"forjado a mano", nullptr, true, {1, 2, 3}, "Fin", false, 1},
    };
    const std::string guardado = base + "/Datos/ConOrigen.CTE";
    Espacio* e02 = nullptr;
    // Its surfaces but the roofs made from the geometry around what is drawn.
    const auto nombres = [&e02] {
        std::set<std::string> n;
        for (int i = 0; i < e02->dameNumeroHijos(); ++i) {
            auto* m = dynamic_cast<Muro*>(e02->dameHijo(i));
            if (m && m->estaEnTecho() && piezas::esAutomatica(*e02, *m)) continue;
            n.insert(e02->dameHijo(i)->dameNombre());
        }
        return n;
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        // On the example as it was: no element covers what another covers.
        ASSERT_NO_FATAL_FAILURE(reabrirEjemplo());
        e02 = dynamic_cast<Espacio*>(Edificio::dameInstanciaExistente()->buscarEspacio("P01_E02"));
        ASSERT_NE(e02, nullptr);
        ASSERT_NE(realDe(e02, "X"), 0.0f);   // the frames really differ
        sinCubiertaPlana("P01_E02");
        if (HasFatalFailure()) return;
        std::map<std::string, std::vector<std::array<float, 3>>> dibujados;
        Defectos::dameInstancia()->Triangular = c.triangular;
        oblicua();
        guion.vaciar();
        const std::set<std::string> antes = nombres();
        QMenu* menu = editor->dameMenu(c.clase ? "PopupDerecho" : "PopupForjados");
        if (c.clase) {
            editor->dameAccion("btnCrearCubiertas")->trigger();
            menu->findChild<QAction*>(c.clase)->trigger();
        } else {
            editor->dameAccion("btnForjados")->trigger();
            menu->findChild<QAction*>("btnForjadoManual")->trigger();
            menu->findChild<QAction*>("btnTechoExt")->trigger();
        }
        for (int i : c.vertices) clicArriba("P01_E02", i);
        const Muro* enCurso = editor->dameElementos().dameElementoEnCurso().elemento();
        ASSERT_NE(enCurso, nullptr) << textosMensajes();
        ASSERT_EQ(enCurso->damePadre(), e02);
        std::vector<std::array<float, 3>> picados = enCurso->dameVertices3D();
        ASSERT_EQ(picados.size(), c.vertices.size());
        if (std::string(c.final) == "Fin") menu->actions().last()->trigger();
        else item(menu, c.final)->trigger();
        if (c.menu) {
            std::vector<Muro*> cubiertas;
            for (const std::string& n : nombres())
                if (!antes.count(n)) cubiertas.push_back(dynamic_cast<Muro*>(e02->buscarPorNombre(n)));
            ASSERT_EQ(cubiertas.size(), 1u);
            triangularDesdeElMenu(*cubiertas.front());
            if (HasFatalFailure()) return;
        }
        if (editor->dameEstado().modoCerramientoSingular) editor->dameAccion("btnCrearCubiertas")->trigger();
        EXPECT_FALSE(avisado("no ha sido definido")) << textosMensajes();
        std::vector<Muro*> hechos;
        for (const std::string& n : nombres())
            if (!antes.count(n)) hechos.push_back(dynamic_cast<Muro*>(e02->buscarPorNombre(n)));
        ASSERT_EQ(hechos.size(), c.hechos) << textosMensajes();
        for (Muro* m : hechos) {
            SCOPED_TRACE(m->dameNombre());
            ASSERT_NE(m, nullptr);
            // Its outline is made of picked points, and holds every vertex it keeps.
            const auto contorno = puntosDe(m->dameCoordenadas());
            ASSERT_GE(contorno.size(), 3u);
            for (const auto& p : contorno) {
                bool picado = false;
                for (const auto& q : picados) picado |= std::hypot(p[0] - q[0], p[1] - q[1], p[2] - q[2]) < 1e-3;
                EXPECT_TRUE(picado) << p[0] << ", " << p[1] << ", " << p[2];
            }
            for (const auto& v : m->dameVertices3D()) {
                bool enContorno = false;
                for (const auto& p : contorno) enContorno |= std::hypot(p[0] - v[0], p[1] - v[1], p[2] - v[2]) < 1e-3;
                EXPECT_TRUE(enContorno) << v[0] << ", " << v[1] << ", " << v[2];
            }
            dibujados[m->dameNombre()] = contorno;
        }
        EXPECT_EQ(lineas(faltasDelModelo(*editor)), "");
        render();
        editor->dameVista().dameVistaVTK()->grab().save(QString(ZENDA_TEST_TMP) + "/elementos_espacio_con_origen.png");

        // The records place them in the space's frame as the drawing did.
        ventana->ponElegirFichero([guardado](bool) { return guardado; });
        ASSERT_TRUE(ventana->guardarComo()) << textosMensajes();
        guion.vaciar();
        guion.encolarRespuestaConCancelar(PuertoUI::Respuesta::no);
        ASSERT_TRUE(ventana->abrirProyecto(guardado)) << textosMensajes();
        ObjetoBase* releido = Edificio::dameInstanciaExistente()->buscarEspacio("P01_E02");
        ASSERT_NE(releido, nullptr);
        for (const auto& [nombre, contorno] : dibujados) {
            SCOPED_TRACE(nombre);
            auto* m = dynamic_cast<Muro*>(releido->buscarPorNombre(nombre));
            ASSERT_NE(m, nullptr);
            const auto leidos = puntosDe(m->dameCoordenadas());
            ASSERT_EQ(leidos.size(), contorno.size());
            for (std::size_t i = 0; i < leidos.size(); ++i)
                for (int k = 0; k < 3; ++k) EXPECT_NEAR(leidos[i][k], contorno[i][k], 1e-3) << i;
        }
    }
}

}  // namespace
