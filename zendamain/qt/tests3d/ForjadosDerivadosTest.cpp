// The roofs, slabs and ground floors follow whatever road changes the floors, in the main
// window on a real display (Xvfb), on the example, the house in Burgos and the block of
// flats in Valencia: a floor laid by "Crear Planta" over the example and deleted from the
// tree, a multiplier raised after the slabs were laid (and set 2 -> 1 -> 2) in the floor's
// dialog, a room split under the second of two floors laid on its floor or under a
// multiplied floor, a slab the user made adiabatic or a party wall through a multiplier set
// and set back, "Muros" laid over a ceiling that named nobody, "Muros" on a room drawn on a
// floor the 3D editor is still picking. Each building is calculated
// by `calcular` as "Calcular" does, and the figures compared with those of the same
// building laid so from the start; what cannot be calculated is named in the ill-defined
// list.
#include "zendamain/qt/tests3d/VentanaConEditor.h"

#include "climate/Defectos.h"
#include "common/prueba/ArbolEjecucion.h"
#include "common/prueba/Ficheros.h"
#include "editor2d/TforVentanaPlanta.h"
#include "editor2d/TforVentanaPoligono.h"
#include "editor2d/nucleo/EditorPlano.h"
#include "editor3d/TFormVisualizacion3D.h"
#include "editor3d/TforVentanaArbol.h"
#include "editor3d/Vedificio.h"
#include "editor3d/nucleo/ArbolProyecto.h"
#include "editor3d/nucleo/EstadoEditor.h"
#include "editor3d/nucleo/CreacionElementos.h"
#include "editor3d/nucleo/DivisionEspacios.h"
#include "model/DerivacionForjados.h"
#include "model/Edificio.h"
#include "model/ElementosSinTerminar.h"
#include "model/Espacio.h"
#include "model/FaltasForjados.h"
#include "model/Muro.h"
#include "model/Planta.h"
#include "model/UtilSuperficies.h"
#include "model/tests/AreaEnPlanta.h"
#include "platform/qt/TextoQt.h"
#include "tools/tests/EjecucionPrueba.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDialog>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

#include <algorithm>
#include <cmath>
#include <iostream>
#include <map>
#include <sstream>

namespace {

using namespace prueba;

std::string textoDe(ObjetoBase* o, const char* propiedad) {
    std::string v;
    if (o) o->dameTexto(propiedad, v);
    return v;
}

// What `calcular` says of a project: its exit code, its output, and the building's heating
// and cooling demand (kWh/m2 a year) when it calculated.
struct Calculo {
    int codigo = -1;
    std::string salida;
    double calefaccion = NAN, refrigeracion = NAN;
    bool calculado() const { return codigo == 0 || codigo == 2; }
};

class ForjadosDerivados : public VentanaConEditor {
protected:
    void SetUp() override {
        VentanaConEditor::SetUp();
        if (HasFatalFailure()) return;
        ponerDefectos();
        abrir3D();
    }
    // The example holds no defaults: the slabs made take these, its roofs' among them.
    static void ponerDefectos() {
        Defectos* d = Defectos::dameInstancia();
        d->CUConstruccion = d->ForjadosExteriores = "Cubierta plana";
        d->PEConstruccionH = "Forjado sanitario con XPS 5 cm";
        d->ForjadosTerreno = "Forjado sanitario con XPS 5 cm";
        d->PEConstruccionV = d->TEConstruccion = "Muro de ladrillo";
        d->ParticionesInterioresConstruccion = "Tabique LH sencillo enlucido";
    }
    void reabrir() {
        reabrirEjemplo();
        ponerDefectos();
    }

    Edificio& edificio() { return *Edificio::dameInstanciaExistente(); }
    template <class T>
    T* buscar(const std::string& nombre) {
        return dynamic_cast<T*>(edificio().buscarPorNombre(nombre));
    }
    Espacio* espacio(const std::string& nombre) {
        for (int i = 0; i < edificio().dameNumeroHijos(); ++i)
            if (auto* e = dynamic_cast<Espacio*>(edificio().dameHijo(i)->buscarPorNombre(nombre))) return e;
        return nullptr;
    }

    std::string guardarComo(const std::string& nombre) {
        const std::string ruta = base + "/Datos/" + nombre;
        ventana->ponElegirFichero([ruta](bool) { return ruta; });
        EXPECT_TRUE(ventana->guardarComo()) << textosMensajes();
        return ruta;
    }
    // A project file opened in the window, the one open closed without saving.
    void abrir(const std::string& fichero) {
        guion.vaciar();
        guion.encolarRespuestaConCancelar(PuertoUI::Respuesta::no);
        ASSERT_TRUE(ventana->abrirProyecto(fichero)) << textosMensajes();
        guion.vaciar();
        abrir3D();
    }
    // A fixture copied beside the example and opened.
    void abrirFixture(const std::string& nombre) {
        const std::string copia = base + "/Datos/" + nombre;
        fs::copy_file(std::string(ZENDA_DATOS_PRUEBA) + "/" + nombre, copia, fs::copy_options::overwrite_existing);
        abrir(copia);
    }

    // The project saved under `nombre` and calculated by `calcular`.
    Calculo calcular(const std::string& nombre) {
        const std::string fichero = guardarComo(nombre);
        return calcularFichero(fichero);
    }
    static Calculo calcularFichero(const std::string& fichero) {
        const fs::path arbol = fs::path(ZENDA_TEST_TMP) / ("calculo_" + fs::path(fichero).stem().string());
        const Salida s = ejecutar(arbolDeCalculo(arbol, ZENDA_STAGE, fichero), arbol / "calcular");
        Calculo c;
        c.codigo = s.codigo;
        c.salida = s.salida + s.errores;
        const std::vector<double> d = demandasCalculadas(s.salida);
        if (d.size() >= 2) c.calefaccion = d[0], c.refrigeracion = d[1];
        std::cout << fs::path(fichero).filename().string() << ": salida " << s.codigo << ", calefaccion "
                  << c.calefaccion << ", refrigeracion " << c.refrigeracion << " kWh/m2\n";
        return c;
    }

    // An element of the building deleted with "Eliminar" of its node's menu in the building
    // tree, confirmed.
    void eliminarDesdeElArbol(const std::string& nombre) {
        if (!editor->dameVentanaArbol().isVisible()) editor->dameAccion("btnArbol")->trigger();
        TforVentanaArbol& arbol = editor->dameVentanaArbol();
        QTreeWidgetItem* nodo = VentanaConEditor::buscar(arbol.dameArbol(), nombre);
        ASSERT_NE(nodo, nullptr) << nombre;
        QMenu* menu = arbol.PopupMenu2Popup(nodo);
        ASSERT_TRUE(menu && !menu->actions().isEmpty());
        QAction* eliminar = nullptr;
        for (QAction* a : menu->actions().front()->menu()->actions())
            if (a->text() == "Eliminar") eliminar = a;
        ASSERT_NE(eliminar, nullptr);
        guion.encolarRespuesta(true);
        eliminar->trigger();
        ASSERT_EQ(edificio().buscarPorNombre(nombre), nullptr) << textosMensajes();
    }
    // The plan area of what holds a side of a space: its own horizontal pieces there and the
    // interior pieces of the spaces across that name it (each once).
    double areaQueLoSostiene(Espacio& e, bool techo) {
        double area = 0;
        for (int p = 0; p < edificio().dameNumeroHijos(); ++p) {
            ObjetoBase* planta = edificio().dameHijo(p);
            for (int i = 0; i < planta->dameNumeroHijos(); ++i) {
                auto* otro = dynamic_cast<Espacio*>(planta->dameHijo(i));
                for (int k = 0; otro && k < otro->dameNumeroHijos(); ++k) {
                    auto* m = dynamic_cast<Muro*>(otro->dameHijo(k));
                    if (!m || m->dameNumeroVertices() < 3) continue;
                    const bool enTecho = m->estaEnTecho(), enSuelo = m->estaEnSuelo();
                    if (!enTecho && !enSuelo) continue;
                    const bool propia = otro == &e && (techo ? enTecho : enSuelo);
                    const bool nombrada = otro != &e && m->dameTipo() == 5 && textoDe(m, "Vecino") == e.dameNombre() &&
                                          textoDe(m, "TipoParamento") != "MEDIANERA" && (techo ? enSuelo : enTecho);
                    if (propia || nombrada) area += areaEnPlanta(m);
                }
            }
        }
        return area;
    }
    void sostenidoUnaVez(Espacio& e) {
        SCOPED_TRACE(e.dameNombre());
        EXPECT_NEAR(areaQueLoSostiene(e, true), e.dameArea(), 1e-2);
        EXPECT_NEAR(areaQueLoSostiene(e, false), e.dameArea(), 1e-2);
    }
};

// The text of a project with the floor `planta` standing for `valor` floors from the start.
std::string conMultiplicador(std::string texto, const std::string& planta, const std::string& valor) {
    const std::size_t r = texto.find("\"" + planta + "\" = FLOOR");
    const std::size_t forma = texto.find("      SHAPE", r);
    const std::size_t antes = texto.find("      MULTIPLIER", r);
    if (antes != std::string::npos && antes < forma) texto.erase(antes, texto.find('\n', antes) + 1 - antes);
    texto.insert(texto.find("      SHAPE", r), "      MULTIPLIER    = " + valor + "\n");
    return texto;
}

// "Crear Planta" laying P02 over the example with its spaces, then P02 deleted from the
// building tree: P01 gets its roofs back, whole, and calculates as the example did.
// The floor dialog's answer for a copy of P01 laid on it, with P01's spaces taken over.
bool copiaDeP01Encima(Planta& p) {
    p.ponTexto("PlantaAnterior", "P01");
    p.ponTexto("Z", "2.7");
    p.ponTexto("AlturaEspacios", "2.7");
    p.ponPlantaIgual("P01");
    p.ponEntero("AceptarCosas", 2);
    return true;
}

TEST_F(ForjadosDerivados, PlantaCopiadaYBorradaDevuelveLasCubiertas) {
    const Calculo ejemplo = calcular("SinTocar.CTE");
    ASSERT_TRUE(ejemplo.calculado()) << ejemplo.salida;
    reabrir();
    ASSERT_NE(plantaIgualA("P01", "P02"), nullptr) << textosMensajes();
    for (const char* n : {"P01_E01", "P01_E02"}) EXPECT_EQ(espacio(n)->dameTecho(), nullptr) << n;
    eliminarDesdeElArbol("P02");
    for (const char* n : {"P01_E01", "P01_E02"}) sostenidoUnaVez(*espacio(n));
    const Calculo despues = calcular("SinP02.CTE");
    ASSERT_TRUE(despues.calculado()) << despues.salida;
    EXPECT_NEAR(despues.calefaccion, ejemplo.calefaccion, 0.01);
    EXPECT_NEAR(despues.refrigeracion, ejemplo.refrigeracion, 0.01);
}

// The records of a project's file whose names start with `prefijo`, each whole (from its
// `"name" = KIND` line to the next record), sorted.
std::vector<std::string> registrosEnteros(const std::string& texto, const std::string& prefijo) {
    std::vector<std::string> r;
    bool dentro = false;
    std::istringstream lineas(texto);
    for (std::string l; std::getline(lineas, l);) {
        const std::size_t a = l.find_first_not_of(' ');
        const bool cabecera = a != std::string::npos && l[a] == '"' && l.find("\" =", a + 1) != std::string::npos &&
                              l.find("\" =", a + 1) == l.find('"', a + 1);
        if (cabecera || l.rfind("$", 0) == 0) {
            dentro = cabecera && l.compare(a + 1, prefijo.size(), prefijo) == 0;
            if (dentro) r.emplace_back();
        }
        if (dentro) r.back() += l + "\n";
    }
    std::sort(r.begin(), r.end());
    return r;
}

// "Crear Planta" laying P02 over the example ("Igual a Planta" P01, "Aceptar Espacios
// Anteriores"), then P02 deleted from the building tree: every node of P01 clicked in the
// tree, left and right, finds its element drawn (none is taken for corrupt and deleted),
// the file holds P01's records as they were (kind, construction, tilt, figures), and read
// back it holds no ill-defined element.
TEST_F(ForjadosDerivados, PlantaPuestaYBorradaDesdeElArbolDevuelveP01Intacta) {
    const std::string original = leer(guardarComo("AntesDeP02.CTE"));
    ASSERT_NE(plantaIgualA("P01", "P02"), nullptr) << textosMensajes();
    eliminarDesdeElArbol("P02");
    guion.vaciar();
    TforVentanaArbol& ventanaArbol = editor->dameVentanaArbol();
    QTreeWidget& tv = ventanaArbol.dameArbol();
    std::vector<std::string> nodos;
    for (QTreeWidgetItemIterator i(&tv); *i; ++i)
        if (arbol::esNodoDeElemento(TforVentanaArbol::imagenDe(*i)) && desdeUnicode((*i)->text(0)).rfind("P01_", 0) == 0)
            nodos.push_back(desdeUnicode((*i)->text(0)));
    for (const char* techo : {"P01_E01_Techo", "P01_E02_Techo"})
        ASSERT_NE(std::find(nodos.begin(), nodos.end(), techo), nodos.end()) << techo;
    for (const std::string& n : nodos) {
        SCOPED_TRACE(n);
        QTreeWidgetItem* nodo = VentanaConEditor::buscar(tv, n);
        ASSERT_NE(nodo, nullptr);
        ObjetoBase* e = ventanaArbol.elementoDe(nodo);
        ASSERT_NE(e, nullptr);
        EXPECT_NE(editor->dameEscena().buscarPoligono(e->dameActor()), nullptr) << "sin nodo en la escena";
        tv.scrollToItem(nodo);
        const QPoint p = tv.visualItemRect(nodo).center();
        QTest::mouseClick(tv.viewport(), Qt::LeftButton, {}, p);
        QContextMenuEvent derecho(QContextMenuEvent::Mouse, p, tv.viewport()->mapToGlobal(p));
        QApplication::sendEvent(tv.viewport(), &derecho);
        if (auto* menu = ventanaArbol.findChild<QMenu*>("PopupMenu2")) menu->hide();
        EXPECT_NE(edificio().buscarPorNombre(n), nullptr);
    }
    for (const auto& m : guion.dameMensajes()) EXPECT_EQ(m.texto.find("corrupto"), std::string::npos) << m.texto;
    oblicua();
    editor->dameVista().dameVistaVTK()->grab().save(QString(ZENDA_TEST_TMP) + "/planta_puesta_y_borrada.png");
    const std::string despues = leer(guardarComo("SinP02.CTE"));
    EXPECT_EQ(registrosEnteros(despues, "P01"), registrosEnteros(original, "P01"));
    EXPECT_EQ(despues.find("\"P02"), std::string::npos);
    abrir(base + "/Datos/SinP02.CTE");
    for (const FaltaForjado& f : faltasForjados(edificio())) ADD_FAILURE() << lineaFalta(f);
    for (const char* n : {"P01_E01", "P01_E02"}) sostenidoUnaVez(*espacio(n));
}

// A multiplier set in the floor's dialog after the slabs were laid, on the example with P02
// copied over P01, the house in Burgos and the block in Valencia (2 -> 1 -> 2): each
// multiplied state calculates, with the figures of the same building laid at that
// multiplier from the start ("Crear Forjados Automáticos" on a floor that stood for as
// many already).
TEST_F(ForjadosDerivados, MultiplicadorTrasLosForjados) {
    struct Caso {
        const char* nombre;
        const char* fixture;   // empty: the example with P02 copied over P01
        const char* planta;
        std::vector<const char*> valores;
    };
    const Caso casos[] = {
        {"ejemplo", "", "P02", {"2"}},
        {"casa en Burgos", "CasaBurgos.CTE", "Planta_201", {"2"}},
        {"bloque en Valencia", "BloqueValencia.CTE", "P03", {"1", "2"}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        if (*c.fixture) {
            abrirFixture(c.fixture);
            // "Continuar cálculos aunque no se cumplan los requisitos mínimos", as the walks
            // that drew them did: the demand is calculated although the houses fail them.
            edificio().ponTexto("Parar c\xE1lculos", "NO");
        } else {
            reabrir();
            ASSERT_NE(plantaIgualA("P01", "P02"), nullptr);
        }
        const std::string antes = guardarComo(std::string("Antes_") + c.planta + ".CTE");
        Planta* planta = buscar<Planta>(c.planta);
        ASSERT_NE(planta, nullptr);
        for (const char* valor : c.valores) cambiarMultiplicador(*planta, valor);
        const Calculo multiplicado = calcular(std::string("Multiplicado_") + c.planta + ".CTE");
        ASSERT_TRUE(multiplicado.calculado()) << multiplicado.salida;

        // The same building, its floor standing for as many from the start.
        const std::string desde = base + "/Datos/Desde_" + c.planta + ".CTE";
        escribirBytes(desde, conMultiplicador(leer(antes), c.planta, c.valores.back()));
        abrir(desde);
        crearForjadosAutomaticos(*buscar<Planta>(c.planta));
        const Calculo desdeElPrincipio = calcular(std::string("DesdeElPrincipio_") + c.planta + ".CTE");
        ASSERT_TRUE(desdeElPrincipio.calculado()) << desdeElPrincipio.salida;
        EXPECT_NEAR(multiplicado.calefaccion, desdeElPrincipio.calefaccion, 0.01);
        EXPECT_NEAR(multiplicado.refrigeracion, desdeElPrincipio.refrigeracion, 0.01);
    }
}

// A room split by the 3D editor's dividing line under the second of two towers laid on its
// floor, and under a floor that stands for two: each piece's ceiling is held once, by the
// tower's floor naming it or by adiabatic pieces of its own.
TEST_F(ForjadosDerivados, DivisionesBajoOtrasPlantas) {
    struct Caso {
        const char* nombre;
        bool multiplicada;
    };
    for (const Caso& c : {Caso{"bajo la segunda torre", false}, Caso{"bajo una planta multiplicada", true}}) {
        SCOPED_TRACE(c.nombre);
        reabrir();
        // On P01 (P01_E01 over x 0-6, P01_E02 over 6-10): a tower over each room.
        crearForjadosAutomaticos(*plantaSobre("P01", 2.7f, 0, 6));
        Planta* segunda = plantaSobre("P01", 2.7f, 6, 10);
        crearForjadosAutomaticos(*segunda);
        if (c.multiplicada) cambiarMultiplicador(*segunda, "2");
        guion.vaciar();
        // The line across P01_E02 at x = 8, picked on the floor's outline.
        anadirPuntoDivision("P01", 0, {8, 0});
        const PulsacionDivision r = anadirPuntoDivision("P01", 0, {8, 5});
        ASSERT_NE(r.nuevo, nullptr) << textosMensajes();
        for (const char* n : {"P01_E01", "P01_E02"}) sostenidoUnaVez(*espacio(n));
        sostenidoUnaVez(*r.nuevo);
        const Calculo calculo = calcular(std::string("Dividido") + (c.multiplicada ? "M" : "") + ".CTE");
        EXPECT_TRUE(calculo.calculado()) << calculo.salida << textosMensajes();
    }
}

// What "Calcular" refuses, whatever the space's own multiplier: a ceiling held twice (the
// example's first room with a second roof, standing for two rooms), and the example with
// both roofs deleted from the tree, each room named.
TEST_F(ForjadosDerivados, LoQueCalcularRechaza) {
    {
        SCOPED_TRACE("dos cubiertas");
        std::string texto = leer(copia);
        const std::size_t ini = texto.find("            \"P01_E01_Techo\" = ROOF");
        const std::size_t fin = texto.find("            \"P01_E01_PE002\"", ini);
        std::string otra = texto.substr(ini, fin - ini);
        otra.replace(otra.find("P01_E01_Techo"), 13, "P01_E01_Techo2");
        texto.insert(fin, otra);
        const std::size_t multiplicador = texto.find("MULTIPLIER        = 1", texto.find("\"P01_E01\" = SPACE"));
        texto.replace(multiplicador, 21, "MULTIPLIER        = 2");
        const std::string fichero = base + "/Datos/DobleTecho.CTE";
        escribirBytes(fichero, texto);
        const Calculo c = calcularFichero(fichero);
        EXPECT_EQ(c.codigo, 1) << c.salida;
        EXPECT_NE(c.salida.find("P01_E01_Techo se solapa con P01_E01_Techo2 en 30.00 m"),
                  std::string::npos)
            << c.salida;
    }
    {
        SCOPED_TRACE("sin cubiertas");
        reabrir();
        for (const char* n : {"P01_E01_Techo", "P01_E02_Techo"}) eliminarDesdeElArbol(n);
        const Calculo c = calcular("SinCubiertas.CTE");
        EXPECT_EQ(c.codigo, 1) << c.salida;
        EXPECT_NE(c.salida.find("P01_E01 sin techo en 30.00 m"), std::string::npos) << c.salida;
        EXPECT_NE(c.salida.find("P01_E02 sin techo en 20.00 m"), std::string::npos) << c.salida;
    }
}

// The slab between P01 and the copied P02 made adiabatic by the user, and a party wall held
// by each side as a file may hold it: the floor's multiplier 1 -> 2 -> 1 in its dialog keeps
// both kinds, and gives the file back as it was.
TEST_F(ForjadosDerivados, MultiplicadorIdaYVueltaConservaElTipo) {
    ASSERT_NE(plantaIgualA("P01", "P02"), nullptr);
    Espacio* alto1 = espacio("P02_E01");
    Espacio* alto2 = espacio("P02_E02");
    ASSERT_TRUE(alto1 && alto2);
    std::string suelo1, suelo2;
    for (int i = 0; i < alto1->dameNumeroHijos(); ++i)
        if (textoDe(alto1->dameHijo(i), "Vecino") == "P01_E01") suelo1 = alto1->dameHijo(i)->dameNombre();
    for (int i = 0; i < alto2->dameNumeroHijos(); ++i)
        if (textoDe(alto2->dameHijo(i), "Vecino") == "P01_E02") suelo2 = alto2->dameHijo(i)->dameNombre();
    ASSERT_FALSE(suelo1.empty() || suelo2.empty());
    alto1->buscarPorNombre(suelo1)->ponTexto("TipoParamento", "ADIABATICO");
    // The party wall as a file holds it: each side its own piece, naming nobody.
    std::string texto = leer(guardarComo("Tipos.CTE"));
    const std::size_t r = texto.find("\"" + suelo2 + "\" = INTERIOR-WALL");
    const std::size_t tipo = texto.find("INT-WALL-TYPE = STANDARD", r);
    texto.replace(tipo, 24, "INT-WALL-TYPE = PARTY_WALL");
    const std::size_t vecino = texto.find("                  NEXT-TO", tipo);
    texto.erase(vecino, texto.find('\n', vecino) + 1 - vecino);
    const std::string techo = "            \"P01_E02_Medianera\" = INTERIOR-WALL\n"
                              "                  INT-WALL-TYPE = PARTY_WALL  \n"
                              "                  CONSTRUCTION  = \"Forjado sanitario con XPS 5 cm\"  \n"
                              "                  LOCATION      = TOP  \n"
                              "                      ..\n";
    texto.insert(texto.find("            \"P01_E02_Solera\""), techo);
    const std::string fichero = base + "/Datos/Tipos.CTE";
    escribirBytes(fichero, texto);
    abrir(fichero);
    const std::string antes = leer(guardarComo("TiposAntes.CTE"));
    Planta* p02 = buscar<Planta>("P02");
    cambiarMultiplicador(*p02, "2");
    const Calculo multiplicado = calcular("TiposDos.CTE");
    EXPECT_TRUE(multiplicado.calculado()) << multiplicado.salida;
    cambiarMultiplicador(*p02, "1");
    EXPECT_EQ(textoDe(buscar<ObjetoBase>(suelo1), "TipoParamento"), "ADIABATICO");
    EXPECT_EQ(textoDe(buscar<ObjetoBase>(suelo2), "TipoParamento"), "MEDIANERA");
    const auto sinCodigo = [](std::string t) { return t.substr(0, t.rfind("$CODE")); };
    EXPECT_EQ(sinCodigo(leer(guardarComo("TiposDespues.CTE"))), sinCodigo(antes));
}

// A room of the example deleted from the building tree or with the plan editor's "Eliminar
// Espacio": the other room of the floor closes the edge they shared with an outside wall,
// whichever of the two held the partition between them (P01_E01 holds it, naming P01_E02),
// nothing names the room gone, and the building calculates.
TEST_F(ForjadosDerivados, EspacioBorradoCierraElLadoDeSuVecino) {
    struct Caso {
        const char* nombre;
        const char* borrado;
        const char* queda;
        bool plano;
    };
    const Caso casos[] = {
        {"arbol, el vecino nombrado", "P01_E02", "P01_E01", false},
        {"arbol, el que tenia la particion", "P01_E01", "P01_E02", false},
        {"plano, el vecino nombrado", "P01_E02", "P01_E01", true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        reabrir();
        if (c.plano) {
            TforVentanaPoligono* plano = abrirPlano();
            ASSERT_NE(plano, nullptr);
            EditorPlano& e = plano->dameEditor();
            e.cambiarPlanta("P01");
            e.cambiarEspacio(c.borrado);
            ASSERT_NE(e.dameEspacioActual(), nullptr);
            guion.encolarRespuesta(true);
            plano->accion("btnEliminarEspacio2")->trigger();
        } else {
            eliminarDesdeElArbol(c.borrado);
        }
        ASSERT_EQ(espacio(c.borrado), nullptr) << textosMensajes();
        Espacio* queda = espacio(c.queda);
        ASSERT_NE(queda, nullptr);
        double perimetro = 0, muros = 0;
        const Coordenadas& contorno = queda->dameContorno();
        for (int i = 0, n = contorno.dameNumeroPuntos(); i < n; ++i)
            perimetro += std::hypot(contorno.dameX((i + 1) % n) - contorno.dameX(i),
                                    contorno.dameY((i + 1) % n) - contorno.dameY(i));
        for (int i = 0; i < queda->dameNumeroHijos(); ++i) {
            ObjetoBase* s = queda->dameHijo(i);
            EXPECT_NE(textoDe(s, "Vecino"), c.borrado) << s->dameNombre();
            if (UtilSuperficies::esVertical(s)) muros += UtilSuperficies::longitudPlanta(s);
        }
        EXPECT_NEAR(muros, perimetro, 1e-2);
        if (!c.plano) {
            oblicua();
            editor->dameVista().dameVistaVTK()->grab().save(QString(ZENDA_TEST_TMP) + "/sin_" + c.borrado + ".png");
        }
        const Calculo calculo = calcular(std::string("Sin_") + c.borrado + (c.plano ? "_plano" : "") + ".CTE");
        EXPECT_TRUE(calculo.calculado()) << calculo.salida;
    }
}

// The plan editor's "Muros" on a floor laid over a room whose ceiling is an interior slab
// naming nobody: the slab laid above takes its place, and the user is told which piece went.
TEST_F(ForjadosDerivados, MurosSobreUnTechoSinVecinoLoDice) {
    std::string texto = leer(copia);
    const std::size_t r = texto.find("            \"P01_E01_Techo\" = ROOF");
    texto.replace(r, std::string("            \"P01_E01_Techo\" = ROOF").size(),
                  "            \"P01_E01_Techo\" = INTERIOR-WALL\n                  INT-WALL-TYPE = STANDARD  ");
    const std::string fichero = base + "/Datos/TechoSinVecino.CTE";
    escribirBytes(fichero, texto);
    abrir(fichero);
    TforVentanaPoligono* plano = abrirPlano();
    ASSERT_NE(plano, nullptr);
    EditorPlano& e = plano->dameEditor();
    guion.vaciar();
    const std::string nueva = e.crearPlanta(copiaDeP01Encima);
    ASSERT_FALSE(nueva.empty());
    QTest::mouseClick(qobject_cast<QToolButton*>(plano->control("btnCrearMuros")), Qt::LeftButton);
    bool dicho = false;
    for (const auto& m : guion.dameMensajes()) dicho |= m.texto.find("P01_E01_Techo") != std::string::npos;
    EXPECT_TRUE(dicho) << textosMensajes();
    EXPECT_EQ(espacio("P01_E01")->buscarPorNombre("P01_E01_Techo"), nullptr);
    sostenidoUnaVez(*espacio("P01_E01"));
}

// A floor the 3D editor's "Crear Planta" is still picking (two points so far) on which the plan
// editor draws a room and makes its walls ("Muros"): the room holds a place in the file from
// then on, and gets its roof and its floor as any other.
TEST_F(ForjadosDerivados, MurosEnUnaPlantaQueEl3DSigueDibujando) {
    // The new floor's dialog is accepted as it comes.
    QTimer cerrador;
    cerrador.setInterval(0);
    QObject::connect(&cerrador, &QTimer::timeout, [] {
        auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!d) return;
        for (QPushButton* b : d->findChildren<QPushButton*>())
            if (b->isVisible() && b->text().remove('&') == "Aceptar") return b->click();
        d->accept();
    });
    cerrador.start();
    editor->dameAccion("btnCrearPlanta")->trigger();
    cerrador.stop();
    const EstadoEditor& estado = editor->dameEstado();
    ASSERT_TRUE(estado.modoCrearPlanta);
    const std::string nueva = estado.plantaActual;
    for (const auto& [x, y] : {std::pair{20000, 0}, std::pair{26000, 0}})
        editor->VentanaVisualizacionMouseDown(BotonRaton::izquierdo, x, y, false);
    Planta* planta = buscar<Planta>(nueva);
    ASSERT_NE(planta, nullptr);
    ASSERT_TRUE(enCurso(*planta));

    TforVentanaPoligono* plano = abrirPlano();
    ASSERT_NE(plano, nullptr);
    EditorPlano& e = plano->dameEditor();
    e.cambiarPlanta(nueva);
    const std::string sala = e.crearEspacio("");
    ASSERT_FALSE(sala.empty());
    const PlanoPantalla& pantalla = e.pantalla;
    e.rectangulo(pantalla.pasarAPantalla("X", 20.0), pantalla.pasarAPantalla("Y", 0.0),
                 pantalla.pasarAPantalla("X", 24.0), pantalla.pasarAPantalla("Y", 4.0));
    guion.vaciar();
    QTest::mouseClick(qobject_cast<QToolButton*>(plano->control("btnCrearMuros")), Qt::LeftButton);

    Espacio* creado = espacio(sala);
    ASSERT_NE(creado, nullptr);
    EXPECT_TRUE(enCurso(*planta));
    EXPECT_FALSE(sinTerminar(*planta));
    EXPECT_NEAR(creado->dameArea(), 16.0, 0.1);
    sostenidoUnaVez(*creado);
    for (const FaltaForjado& f : faltasForjados(edificio())) ADD_FAILURE() << lineaFalta(f);
}

// The 3D editor's "Crear Planta" laid on P01 with "Aceptar Espacios Anteriores", where a flat
// laid on P01 already stands over part of it: the copies of P01's rooms would hold that part
// of their ceilings twice. Refused as the plan editor refuses it, naming the flat's space,
// and the building keeps its floors and its slabs held once.
TEST_F(ForjadosDerivados, EspaciosCopiadosDondeOtraPlantaEstaSobreLaMisma) {
    abrir(edificioDePartida(3));
    Edificio* edificio = Edificio::dameInstanciaExistente();
    const int plantas = edificio->dameNumeroHijos();
    ASSERT_TRUE(faltasForjados(*edificio).empty());
    editor->ponDialogoPlanta(copiaDeP01Encima);
    guion.vaciar();
    editor->dameAccion("btnCrearPlanta")->trigger();
    std::vector<std::string> errores;
    for (const auto& m : guion.dameMensajes())
        if (m.titulo == "Error") errores.push_back(m.texto);
    ASSERT_EQ(errores.size(), 1u) << textosMensajes();
    for (const char* nombrado : {"con los espacios de P01", "P02_E01", "P01_E01"})
        EXPECT_NE(errores[0].find(nombrado), std::string::npos) << errores[0];
    EXPECT_FALSE(editor->dameEstado().modoCrearPlanta);
    EXPECT_EQ(edificio->dameNumeroHijos(), plantas);
    for (const FaltaForjado& f : faltasForjados(*edificio)) ADD_FAILURE() << lineaFalta(f);
}

}  // namespace

// "Cambiar a..." on a horizontal piece of the example with P02 copied over P01, from the
// menu of the 3D view (a right click on the plan view) and from the building tree's. A roof,
// a floor on the ground or an exterior floor on the slab between the floors would leave the
// room across with no ceiling: refused, naming the slab and that room, the project as it was.
// The kinds the geometry allows (a party wall on the slab, P02's roof exterior, P01's floor
// on the ground an exposed one) are made, and the slabs are then derived around them: every
// side held once, and a derivation afresh changes nothing.
class CambiarAEnForjados : public ForjadosDerivados {
protected:
    // The piece of `duenno` on its ceiling side (techo) or floor side.
    Muro* pieza(const std::string& duenno, bool techo) {
        Espacio* e = espacio(duenno);
        for (int i = 0; e && i < e->dameNumeroHijos(); ++i)
            if (auto* m = dynamic_cast<Muro*>(e->dameHijo(i)); m && (techo ? m->estaEnTecho() : m->estaEnSuelo()))
                return m;
        return nullptr;
    }
    // "Cambiar a..." > `destino` in the element menu of `nombre` among the elements under a
    // right click at (x, y, z) on the plan view.
    bool desdeLaVista(const std::string& nombre, const char* destino, double x, double y, double z) {
        mirarEnPlanta(5, 2.5, 1.5);
        QTest::mouseClick(editor->dameVista().dameVistaVTK(), Qt::RightButton, Qt::NoModifier, pixelDe(x, y, z));
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu) return false;
        QAction* accion = nullptr;
        for (QAction* elemento : menu->actions())
            if (elemento->menu() && desdeUnicode(elemento->menu()->title()) == nombre)
                accion = accionCambiarA(elemento->menu(), destino);
        menu->close();
        if (!accion) return false;
        accion->trigger();
        return true;
    }
    // The same in the building tree's menu of the piece's node.
    bool desdeElArbol(const std::string& nombre, const char* destino) {
        if (!editor->dameVentanaArbol().isVisible()) editor->dameAccion("btnArbol")->trigger();
        TforVentanaArbol& arbol = editor->dameVentanaArbol();
        QTreeWidgetItem* nodo = VentanaConEditor::buscar(arbol.dameArbol(), nombre);
        QMenu* menu = nodo ? arbol.PopupMenu2Popup(nodo) : nullptr;
        if (!menu || menu->actions().isEmpty()) return false;
        QAction* accion = accionCambiarA(menu->actions().front()->menu(), destino);
        if (!accion) return false;
        accion->trigger();
        return true;
    }
    static QAction* accionCambiarA(QMenu* menu, const char* destino) {
        for (QAction* a : menu ? menu->actions() : QList<QAction*>())
            if (a->menu() && a->text() == "Cambiar a...")
                for (QAction* b : a->menu()->actions())
                    if (b->text() == destino && b->isEnabled()) return b;
        return nullptr;
    }
};

TEST_F(CambiarAEnForjados, LoQueLaGeometriaAdmite) {
    struct Caso {
        const char* nombre;
        const char* duenno;
        bool techo;
        const char* destino;
        bool arbol;
        const char* enfrente;   // the room named by the refusal; null: the change is made
        int tipo;               // of the piece made
    };
    const Caso casos[] = {
        {"cubierta en el forjado, menu de la vista", "P02_E01", false, "Cubierta", false, "P01_E01", 0},
        {"terreno en el forjado, arbol", "P02_E02", false, "Cerramiento en Contacto con el Terreno", true, "P01_E02", 0},
        {"exterior en el forjado, arbol", "P02_E01", false, "Cerramiento Exterior", true, "P01_E01", 0},
        {"medianera en el forjado, menu de la vista", "P02_E01", false, "Medianera", false, nullptr, 5},
        {"cubierta en la cubierta de P02, arbol", "P02_E02", true, "Cubierta", true, nullptr, 8},
        {"exterior en la solera de P01, menu de la vista", "P01_E01", false, "Cerramiento Exterior", false, nullptr, 3},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        reabrir();
        ASSERT_NE(plantaIgualA("P01", "P02"), nullptr) << textosMensajes();
        Muro* m = pieza(c.duenno, c.techo);
        ASSERT_NE(m, nullptr);
        const std::string nombre = m->dameNombre();
        const std::string antes = leer(guardarComo("AntesDeCambiar.CTE"));
        guion.vaciar();
        // P01_E01 lies over x 0-6, P01_E02 over 6-10, both 0-5; P02 copies them at 2.7 m.
        const double x = std::string(c.duenno).back() == '1' ? 3 : 8;
        const double z = std::string(c.duenno).rfind("P02", 0) == 0 ? (c.techo ? 5.4 : 2.7) : 0;
        ASSERT_TRUE(c.arbol ? desdeElArbol(nombre, c.destino) : desdeLaVista(nombre, c.destino, x, 2.5, z))
            << nombre << " " << c.destino;
        if (c.enfrente) {
            const std::string otro = c.enfrente;
            bool dicho = false;
            for (const auto& msg : guion.dameMensajes())
                dicho |= msg.titulo == "Informaci\xF3n" && msg.texto.find("El forjado " + nombre + " separa " + c.duenno +
                                                                          " de " + otro) != std::string::npos &&
                         msg.texto.find("Elimine antes el espacio " + otro) != std::string::npos;
            EXPECT_TRUE(dicho) << textosMensajes();
            EXPECT_NE(buscar<Muro>(nombre), nullptr);
            const auto sinCodigo = [](std::string t) { return t.substr(0, t.rfind("$CODE")); };
            EXPECT_TRUE(sinCodigo(leer(guardarComo("TrasRechazo.CTE"))) == sinCodigo(antes)) << "el proyecto cambia";
        } else {
            EXPECT_EQ(buscar<Muro>(nombre), nullptr) << textosMensajes();
            Muro* nuevo = pieza(c.duenno, c.techo);
            ASSERT_NE(nuevo, nullptr);
            EXPECT_EQ(nuevo->dameTipo(), c.tipo) << nuevo->dameNombre();
        }
        for (const FaltaForjado& f : faltasForjados(edificio())) ADD_FAILURE() << lineaFalta(f);
        for (const char* n : {"P01_E01", "P01_E02", "P02_E01", "P02_E02"}) sostenidoUnaVez(*espacio(n));
        std::vector<Planta*> plantas{buscar<Planta>("P01"), buscar<Planta>("P02")};
        EXPECT_EQ(derivarForjados(edificio(), plantas).cambios, 0);
    }
    oblicua({-1, 11, -1, 6, 0, 6});
    editor->dameVista().dameVistaVTK()->grab().save(QString(ZENDA_TEST_TMP) + "/cambiar_a_forjado.png");
}

// The records of a project's file of the spaces whose names start with `prefijo`: "name =
// KIND construction", sorted.
static std::vector<std::string> registrosDe(const std::string& texto, const std::string& prefijo) {
    std::vector<std::string> r;
    std::istringstream lineas(texto);
    for (std::string l; std::getline(lineas, l);) {
        const std::size_t a = l.find("\"" + prefijo);
        const std::size_t igual = l.find("\" = ");
        if (a == std::string::npos || igual == std::string::npos || l.find_first_not_of(' ') != a) continue;
        std::string registro = l.substr(a + 1, igual - a - 1) + " = " + l.substr(igual + 4);
        if (registro.find("SPACE") == std::string::npos)
            for (std::string m; std::getline(lineas, m) && m.find("..") == std::string::npos;)
                if (const std::size_t c = m.find("CONSTRUCTION  = "); c != std::string::npos) registro += " " + m.substr(c + 16);
        r.push_back(registro);
    }
    std::sort(r.begin(), r.end());
    return r;
}

// A roof drawn by hand, then a floor laid on its room with "Crear Planta" ("Igual a Planta",
// "Aceptar Espacios Anteriores"): the slab tool's "Techo > Exterior" over the example's two
// rooms (their roofs deleted first), and "Cambiar a... > Cubierta" on P02_E01's roof with P03
// laid on P02. The roof becomes the slab the floor above holds, the user is told naming it,
// and the building calculates as the same one laid cleanly. And the example with a floor
// laid and deleted: its roofs come back as they were, records and figures.
TEST_F(CambiarAEnForjados, CubiertasAManoBajoUnaPlantaPosterior) {
    // The slab tool's "Techo > Exterior" over (x, y) of P01, then "Fin".
    const auto techoExterior = [&](double x, double y) {
        editor->dameListaPlantas().setCurrentText("P01");
        mirarEnPlanta(5, 2.5, 1.5);
        editor->dameAccion("btnForjados")->trigger();
        editor->dameMenu("PopupForjados")->findChild<QAction*>("btnTechoExt")->trigger();
        QTest::mouseClick(editor->dameVista().dameVistaVTK(), Qt::LeftButton, Qt::NoModifier, pixelDe(x, y, 0));
        QTest::qWait(20);
        editor->dameMenu("PopupForjados")->actions().last()->trigger();
    };
    const auto dicho = [&](const std::string& texto) {
        for (const auto& m : guion.dameMensajes())
            if (m.texto.find(texto) != std::string::npos) return true;
        return false;
    };
    const auto mismasCifras = [](const Calculo& a, const Calculo& b) {
        ASSERT_TRUE(a.calculado()) << a.salida;
        ASSERT_TRUE(b.calculado()) << b.salida;
        const std::vector<double> da = demandasCalculadas(a.salida), db = demandasCalculadas(b.salida);
        ASSERT_EQ(da.size(), db.size());
        for (std::size_t i = 0; i < da.size(); ++i) EXPECT_NEAR(da[i], db[i], 0.01) << i;
    };

    {
        SCOPED_TRACE("Techo > Exterior de la herramienta de forjados");
        reabrir();
        ASSERT_NE(plantaIgualA("P01", "P02"), nullptr);
        const Calculo limpio = calcular("LimpioP02.CTE");
        reabrir();
        for (const char* n : {"P01_E01_Techo", "P01_E02_Techo"}) eliminarDesdeElArbol(n);
        editor->activar();
        techoExterior(3, 2.5);
        techoExterior(8, 2.5);
        Muro* aMano = pieza("P01_E01", true);
        ASSERT_NE(aMano, nullptr);
        const std::string nombre = aMano->dameNombre();
        ASSERT_EQ(nombre.rfind("P01_E01F", 0), 0u) << nombre;
        guion.vaciar();
        ASSERT_NE(plantaIgualA("P01", "P02"), nullptr);
        EXPECT_TRUE(dicho("El techo " + nombre + " (Cubierta plana), dibujado a mano, queda bajo P02_E01: lo sustituye el "
                          "forjado entre los dos, con la construcci\xF3n de un forjado; " + nombre +
                          " se guarda como estaba y vuelve si se elimina P02_E01."))
            << textosMensajes();
        for (const FaltaForjado& f : faltasForjados(edificio())) ADD_FAILURE() << lineaFalta(f);
        for (const char* n : {"P01_E01", "P01_E02", "P02_E01", "P02_E02"}) sostenidoUnaVez(*espacio(n));
        mismasCifras(calcular("TechoAManoP02.CTE"), limpio);
    }
    {
        SCOPED_TRACE("Cambiar a > Cubierta");
        reabrir();
        ASSERT_NE(plantaIgualA("P01", "P02"), nullptr);
        ASSERT_NE(plantaIgualA("P02", "P03"), nullptr);
        const Calculo limpio = calcular("LimpioP03.CTE");
        reabrir();
        ASSERT_NE(plantaIgualA("P01", "P02"), nullptr);
        ASSERT_TRUE(desdeElArbol(pieza("P02_E01", true)->dameNombre(), "Cubierta"));
        const std::string nombre = pieza("P02_E01", true)->dameNombre();
        ASSERT_EQ(nombre, "P02_E01_CUB001");
        guion.vaciar();
        ASSERT_NE(plantaIgualA("P02", "P03"), nullptr);
        EXPECT_TRUE(dicho("El techo " + nombre + " (Cubierta plana), dibujado a mano, queda bajo P03_E01: lo sustituye el "
                          "forjado entre los dos, con la construcci\xF3n de un forjado; " + nombre +
                          " se guarda como estaba y vuelve si se elimina P03_E01."))
            << textosMensajes();
        for (const FaltaForjado& f : faltasForjados(edificio())) ADD_FAILURE() << lineaFalta(f);
        mismasCifras(calcular("CubiertaAManoP03.CTE"), limpio);
    }
    {
        SCOPED_TRACE("planta puesta y borrada");
        reabrir();
        const std::string original = leer(guardarComo("Original.CTE"));
        const Calculo ejemplo = calcularFichero(base + "/Datos/Original.CTE");
        ASSERT_NE(plantaIgualA("P01", "P02"), nullptr);
        eliminarDesdeElArbol("P02");
        const Calculo despues = calcular("PuestaYBorrada.CTE");
        EXPECT_EQ(registrosDe(leer(base + "/Datos/PuestaYBorrada.CTE"), "P01"), registrosDe(original, "P01"));
        mismasCifras(despues, ejemplo);
    }
}

// The plan editor's "Definici\xF3n techo" and "Definici\xF3n suelo" items on the example with
// P02 laid over it: a roof, an exterior floor or a floor on the ground across the slab
// between the floors is refused naming the room across, the project as it was; "Otro
// espacio" leaves the slab held once; the building then calculates.
TEST_F(ForjadosDerivados, DefinicionTechoYSueloDelPlano) {
    struct Caso {
        const char* planta;
        const char* espacio;
        const char* accion;
        const char* enfrente;   // the room named by the refusal; null: made
    };
    const Caso casos[] = {
        {"P01", "P01_E01", "mnuTechoConvencional", "P02_E01"},
        {"P01", "P01_E02", "ContactoconTerreno1", "P02_E02"},
        {"P02", "P02_E01", "mnuExterior", "P01_E01"},
        {"P02", "P02_E02", "mnuContactoTerreno", "P01_E02"},
        {"P01", "P01_E01", "OtroEspacio1", nullptr},
        {"P02", "P02_E02", "mnuOtroEspacio", nullptr},
    };
    reabrir();
    ASSERT_NE(plantaIgualA("P01", "P02"), nullptr) << textosMensajes();
    TforVentanaPoligono* plano = abrirPlano();
    ASSERT_NE(plano, nullptr);
    EditorPlano& e = plano->dameEditor();
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.espacio) + " " + c.accion);
        const auto sinCodigo = [](std::string t) { return t.substr(0, t.rfind("$CODE")); };
        const std::string antes = sinCodigo(leer(guardarComo("AntesDelPlano.CTE")));
        e.cambiarPlanta(c.planta);
        e.cambiarEspacio(c.espacio);
        ASSERT_NE(e.dameEspacioActual(), nullptr);
        guion.vaciar();
        plano->accion(c.accion)->trigger();
        if (c.enfrente) {
            bool dicho = false;
            for (const auto& m : guion.dameMensajes())
                dicho |= m.texto.find(std::string(" de ") + c.espacio + " da a " + c.enfrente) != std::string::npos &&
                         m.texto.find(std::string("Elimine antes el espacio ") + c.enfrente) != std::string::npos;
            EXPECT_TRUE(dicho) << textosMensajes();
            EXPECT_TRUE(sinCodigo(leer(guardarComo("TrasElPlano.CTE"))) == antes) << "el proyecto cambia";
        }
        for (const FaltaForjado& f : faltasForjados(edificio())) ADD_FAILURE() << lineaFalta(f);
        for (const char* n : {"P01_E01", "P01_E02", "P02_E01", "P02_E02"}) sostenidoUnaVez(*espacio(n));
    }
    const Calculo calculo = calcular("DefinidoEnElPlano.CTE");
    EXPECT_TRUE(calculo.calculado()) << calculo.salida;
}

