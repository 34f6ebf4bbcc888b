// The group dialog, the comparison windows and the pictures window driven offscreen: the
// dialog's messages as a table, the group it writes and the project's change flag; the
// seventh space refused with its message; the panes' marks.
#include "Captura.h"
#include "common/Cambios.h"
#include "results/qt/GrupoRadio.h"
#include "results/qt/TforVentanaComparar.h"
#include "results/qt/TforVentanaCompararEspacios.h"
#include "results/qt/TforVentanaVisualizarFotos.h"
#include "results/qt/VistaGrafico.h"
#include "common/qt/ControlesEstado.h"
#include "reports/graficos/ListaImagenes.h"
#include "results/qt/TforVentanaUnionResEspacio.h"
#include "results/ResEdificio.h"
#include "results/ResEspacio.h"
#include "results/UnionResEspacio.h"
#include "results/tests/Entorno.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeWidget>

namespace {

// A space of a demand results file: its name, area (m²) and component rows.
struct EspacioFichero {
    std::string nombre;
    float area = 10;
    std::vector<std::string> componentes;
};
using PlantaFichero = std::pair<std::string, std::vector<EspacioFichero>>;

// A demand results file of these floors and spaces, each component a row of ones.
std::string resultadosDePlantas(const std::vector<PlantaFichero>& plantas) {
    std::vector<const EspacioFichero*> espacios;
    std::string t = "Numero de plantas\n" + std::to_string(plantas.size()) + "\n";
    int zona = 0;
    for (const auto& [planta, suyos] : plantas) {
        t += "\"" + planta + "\"\n\nRESULTADOS A NIVEL DE ZONAS\nNumero de zonas\n" + std::to_string(suyos.size()) + "\n";
        for (const EspacioFichero& e : suyos) {
            espacios.push_back(&e);
            t += "Zona " + std::to_string(++zona) + ", \"" + e.nombre + "\"\n10.000000\nConcepto, a, b, c, d, e, f\n";
            for (int c = 0; c < 8; ++c)
                t += "C" + std::to_string(c) + ", 1, -1, 0, 1, -1, 0\n";
            t += "TOTAL, 8, -8, 0, 8, -8, 0\n\nNumero de Componentes\n" + std::to_string(e.componentes.size()) +
                 "\nComponente, a, b, c, d, e, f\n";
            for (const std::string& c : e.componentes) t += c + ", 1, 1, 1, 1, 1, 1\n";
            t += "\n";
        }
    }
    const std::string n = std::to_string(espacios.size());
    float total = 0;
    t += "RESULTADOS A NIVEL EDIFICIO\nCalefacci\xF3n, Refrigeraci\xF3n anual\n-1, 1\nCalefacci\xF3n mensual\n"
         "-1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0\nRefrigeraci\xF3n mensual\n0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0\n\n"
         "Numero de zonas\n" + n + "\nNombre, m2, multiplicador, Calefacci\xF3n, Refrigeraci\xF3n\n";
    for (const EspacioFichero* e : espacios) {
        t += "\"" + e->nombre + "\", " + std::to_string(e->area) + ", 1.000000, -1.000000, 1.000000\n";
        total += e->area;
    }
    t += "TOTAL, " + std::to_string(total) + ", -1.000000, 1.000000\n\nCalefacci\xF3n mensual por zonas\n";
    for (std::size_t i = 0; i < espacios.size(); ++i)
        t += "-1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0\n";
    t += "\nRefrigeraci\xF3n mensual por zonas\n";
    for (std::size_t i = 0; i < espacios.size(); ++i)
        t += "0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0\n";
    return t;
}

// One floor "P" with spaces E1 … En of 10 m², no components.
std::string resultadosDeEspacios(int n) {
    std::vector<EspacioFichero> espacios;
    for (int i = 1; i <= n; ++i) espacios.push_back({"E" + std::to_string(i), 10, {}});
    return resultadosDePlantas({{"P", espacios}});
}

class DialogosResultados : public EntornoResultados {
protected:
    void SetUp() override {
        asegurarAplicacion();
        EntornoResultados::SetUp();
        escribirEn("res/Demanda.res", resultadosDeEspacios(7));
        resultados = std::make_unique<Resultados>(*directorios);
        ASSERT_TRUE(resultados->cargarFicheroRes("Demanda", ""));
        auto planta = std::make_unique<Contenedor>("P");
        for (int i = 1; i <= 7; ++i)
            planta->anadirHijo(std::make_unique<Contenedor>("E" + std::to_string(i)));
        modelo.anadirHijo(std::move(planta));
        dameCambios().limpiar();
    }
    QTreeWidgetItem* nodo(QTreeWidget& arbol, const char* texto) {
        const auto encontrados = arbol.findItems(texto, Qt::MatchExactly | Qt::MatchRecursive);
        return encontrados.isEmpty() ? nullptr : encontrados.first();
    }

    Contenedor modelo{"Edificio"};
    std::unique_ptr<Resultados> resultados;
};

}  // namespace

// Each step of a new group with the message it brings (none: accepted); "Cambios" is
// set only when a group is accepted.
TEST_F(DialogosResultados, MensajesDelDialogoDeAgrupacion) {
    TforVentanaUnionResEspacio d(modelo, *resultados->dameResultadoEdificio());
    EXPECT_EQ(d.windowTitle(), QString::fromUtf8("Agrupación de espacios"));
    ASSERT_EQ(d.Arbol->topLevelItemCount(), 2);   // "Edificio" and the floor
    struct Paso {
        const char* nombre;
        std::function<void()> hacer;
        const char* mensaje;   // nullptr: no message
        int miembros;
        bool cambios;
    };
    const Paso pasos[] = {
        {"añadir sin selección", [&] { d.Button1->click(); }, "Debe seleccionar un espacio del arbol", 0, false},
        {"añadir la planta", [&] { d.Arbol->setCurrentItem(nodo(*d.Arbol, "P")); d.Button1->click(); },
         "Debe seleccionar un espacio del arbol", 0, false},
        {"doble clic en la planta", [&] { d.ArbolDblClick(); }, nullptr, 0, false},
        {"añadir E1", [&] { d.Arbol->setCurrentItem(nodo(*d.Arbol, "E1")); d.Button1->click(); }, nullptr, 1, false},
        {"E1 otra vez", [&] { d.ArbolDblClick(); }, "El espacio seleccionado ya pertenece a la agrupaci\xF3n", 1, false},
        {"aceptar sin nombre", [&] { d.Button3->click(); }, "Debe introducir un nombre para la agrupaci\xF3n", 1, false},
        {"aceptar con un espacio", [&] { d.edtNombre->setText(" "); d.Button3->click(); },
         "Debe a\xF1" "adir al menos dos espacios para crear la agrupaci\xF3n", 1, false},
        {"eliminar sin selección", [&] { d.Lista->clearSelection(); d.Button2->click(); },
         "Debe seleccionar un elemento de la lista", 1, false},
        {"doble clic en E3", [&] { d.Arbol->setCurrentItem(nodo(*d.Arbol, "E3")); d.ArbolDblClick(); }, nullptr, 2, false},
        {"aceptar con dos", [&] { d.Button3->click(); }, nullptr, 2, true},
    };
    for (const Paso& p : pasos) {
        SCOPED_TRACE(p.nombre);
        ui.vaciar();
        p.hacer();
        if (p.mensaje) {
            ASSERT_EQ(ui.numeroMensajes(), 1u);
            EXPECT_EQ(ui.ultimoMensaje().texto, p.mensaje);
            EXPECT_EQ(ui.ultimoMensaje().titulo, "Error");
        } else {
            EXPECT_EQ(ui.numeroMensajes(), 0u);
        }
        EXPECT_EQ(d.Lista->count(), p.miembros);
        EXPECT_EQ(dameCambios().dameCambio("Cambios"), p.cambios ? 1 : 0);
    }
    EXPECT_EQ(d.result(), QDialog::Accepted);
    const std::unique_ptr<UnionResEspacio> g = d.tomarGrupoNuevo();
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->dameNombre(), " ");
    EXPECT_EQ(g->dameNombresMiembros(), (std::vector<std::string>{"E1", "E3"}));
    EXPECT_EQ(g->dameMiembros()[1], dynamic_cast<ResEspacio*>(resultados->dameResultadoEdificio()->buscarPorNombre("E3")));
    EXPECT_NEAR(g->dameSuperficie(), 20, 1e-5);   // two spaces of 10 m² in the file's table
    EXPECT_EQ(g->dameTipoUnion(), 0);
}

// Editing writes into the group itself (its method too); cancelling changes nothing.
TEST_F(DialogosResultados, EditarYCancelar) {
    UnionResEspacio grupo;
    grupo.ponNombre("G");
    ResEdificio& r = *resultados->dameResultadoEdificio();
    grupo.ponMiembros({"E1", "E2"}, {dynamic_cast<ResEspacio*>(r.buscarPorNombre("E1")),
                                     dynamic_cast<ResEspacio*>(r.buscarPorNombre("E2"))});
    {
        TforVentanaUnionResEspacio d(modelo, r);
        d.editar(grupo);
        EXPECT_EQ(d.Lista->count(), 2);
        d.edtNombre->setText("Otro");
        d.Button4->click();
        EXPECT_EQ(d.result(), QDialog::Rejected);
    }
    EXPECT_EQ(grupo.dameNombre(), "G");
    EXPECT_EQ(dameCambios().dameCambio("Cambios"), 0);
    TforVentanaUnionResEspacio d(modelo, r);
    d.editar(grupo);
    d.Lista->setCurrentRow(0);
    d.Button2->click();
    d.Arbol->setCurrentItem(nodo(*d.Arbol, "E5"));
    d.Button1->click();
    d.rg->boton(1)->click();
    d.Button3->click();
    EXPECT_EQ(d.tomarGrupoNuevo(), nullptr);
    EXPECT_EQ(grupo.dameNombresMiembros(), (std::vector<std::string>{"E2", "E5"}));
    EXPECT_EQ(grupo.dameTipoUnion(), 1);
    EXPECT_EQ(dameCambios().dameCambio("Cambios"), 1);
}

// A space name on two floors (P01_E02 on P01 and on P02): a group holds one member per
// name, the first floor's space of that name, the one the dialog's adding finds. So it
// keeps its 70 m² after a new calculation, and once a member is removed its area and
// components are those of the members left, as its names say.
TEST_F(DialogosResultados, AgrupacionConUnNombreEnDosPlantas) {
    const std::vector<PlantaFichero> plantas = {
        {"P01", {{"P01_E01", 30, {"P01_E01_PE001", "P01_E01_PE003"}}, {"P01_E02", 20, {"P01_E02_PE001"}}}},
        {"P02", {{"P01_E02", 20, {"P02A_PE001"}}, {"P02_E09", 20, {"P02B_PE001"}}}}};
    escribirEn("res/Demanda.res", resultadosDePlantas(plantas));
    Contenedor edificio{"Edificio"};
    for (const auto& [nombre, espacios] : plantas) {
        auto planta = std::make_unique<Contenedor>(nombre);
        for (const EspacioFichero& e : espacios) planta->anadirHijo(std::make_unique<Contenedor>(e.nombre));
        edificio.anadirHijo(std::move(planta));
    }
    auto calcular = [&] {
        auto r = std::make_unique<Resultados>(*directorios);
        EXPECT_TRUE(r->cargarFicheroRes("Demanda", ""));
        return r;
    };
    auto espacioDe = [](QTreeWidget& arbol, const char* planta, const char* espacio) -> QTreeWidgetItem* {
        for (QTreeWidgetItem* p : arbol.findItems(planta, Qt::MatchExactly))
            for (int i = 0; i < p->childCount(); ++i)
                if (p->child(i)->text(0) == espacio) return p->child(i);
        return nullptr;
    };
    struct Esperado {
        std::vector<std::string> nombres, plantas, componentes;
        float area;
    };
    auto comprobar = [](const UnionResEspacio& g, const Esperado& e) {
        EXPECT_EQ(g.dameNombresMiembros(), e.nombres);
        std::vector<std::string> plantasMiembros, componentes;
        for (const ResEspacio* m : g.dameMiembros()) plantasMiembros.push_back(m->damePadre()->dameNombre());
        for (const FilaBalance& f : g.listarComponentes()) componentes.push_back(f.nombre);
        EXPECT_EQ(plantasMiembros, e.plantas);
        EXPECT_EQ(componentes, e.componentes);
        EXPECT_NEAR(g.dameSuperficie(), e.area, 1e-4);
    };

    std::unique_ptr<Resultados> primeros = calcular();
    TforVentanaUnionResEspacio crear(edificio, *primeros->dameResultadoEdificio());
    crear.edtNombre->setText("G3");
    const std::pair<const char*, const char*> anadidos[] = {
        {"P01", "P01_E02"}, {"P01", "P01_E01"}, {"P02", "P01_E02"}, {"P02", "P02_E09"}};
    for (const auto& [planta, espacio] : anadidos) {
        crear.Arbol->setCurrentItem(espacioDe(*crear.Arbol, planta, espacio));
        crear.Button1->click();
    }
    EXPECT_EQ(ui.ultimoMensaje().texto, "El espacio seleccionado ya pertenece a la agrupaci\xF3n");
    crear.Button3->click();
    std::unique_ptr<UnionResEspacio> grupo = crear.tomarGrupoNuevo();
    ASSERT_NE(grupo, nullptr);
    const Esperado tres = {{"P01_E02", "P01_E01", "P02_E09"},
                           {"P01", "P01", "P02"},
                           {"P01_E02_PE001", "P01_E01_PE001", "P01_E01_PE003", "P02B_PE001"},
                           70};
    {
        SCOPED_TRACE("creada");
        comprobar(*grupo, tres);
    }

    // "Calcular" again: the group is found again from its names in the new results.
    std::unique_ptr<Resultados> segundos = calcular();
    grupo->reconstruirMiembros(*segundos->dameResultadoEdificio());
    {
        SCOPED_TRACE("tras calcular otra vez");
        comprobar(*grupo, tres);
    }

    // P01_E01 removed in the dialog.
    TforVentanaUnionResEspacio editar(edificio, *segundos->dameResultadoEdificio());
    editar.editar(*grupo);
    ASSERT_EQ(editar.Lista->count(), 3);
    editar.Lista->setCurrentRow(1);
    editar.Button2->click();
    editar.Button3->click();
    EXPECT_EQ(editar.result(), QDialog::Accepted);
    SCOPED_TRACE("sin P01_E01");
    comprobar(*grupo, {{"P01_E02", "P02_E09"}, {"P01", "P02"}, {"P01_E02_PE001", "P02B_PE001"}, 40});
}

// Six spaces are taken, the seventh brings its message and is not added; a chosen space
// clicked again leaves; floors and the building are ignored; closing forgets the choice.
TEST_F(DialogosResultados, CompararSeisEspacios) {
    TforVentanaComparar v;
    v.asignarArbol(resultados->dameArbol(), *resultados);
    auto clic = [&](const char* texto) { v.ArbolClick(nodo(*v.Arbol, texto)); };
    clic("Edificio");
    clic("P");
    EXPECT_TRUE(v.dameSeleccion().empty());
    for (const char* e : {"E1", "E2", "E3", "E4", "E5", "E6"})
        clic(e);
    EXPECT_EQ(v.dameSeleccion().size(), 6u);
    EXPECT_EQ(ui.numeroMensajes(), 0u);
    clic("E7");
    EXPECT_EQ(v.dameSeleccion().size(), 6u);
    ASSERT_EQ(ui.numeroMensajes(), 1u);
    EXPECT_EQ(ui.ultimoMensaje().texto, "No puede a\xF1" "adir m\xE1s de 6 espacios");
    EXPECT_EQ(ui.ultimoMensaje().titulo, "Error");
    clic("E3");
    EXPECT_EQ(v.dameSeleccion().size(), 5u);
    clic("E7");
    EXPECT_EQ(v.dameSeleccion().back(), dynamic_cast<ResEspacio*>(resultados->dameResultadoEdificio()->buscarPorNombre("E7")));
    v.show();
    v.close();
    EXPECT_TRUE(v.dameSeleccion().empty());
}

// Two spaces picked in the two trees, their monthly heating in one chart; floors and the
// building change nothing; a missing space puts no series; a new opening forgets both.
TEST_F(DialogosResultados, CompararDosEspacios) {
    TforVentanaCompararEspacios v(modelo);
    v.asignarArbol(resultados->dameArbol(), *resultados);
    v.Arbol1Click(nodo(*v.Arbol1, "P"));
    EXPECT_EQ(v.dameEspacio1(), nullptr);
    EXPECT_EQ(v.Edit1->text(), "");
    v.Arbol1Click(nodo(*v.Arbol1, "E2"));
    EXPECT_EQ(v.Edit1->text(), "E2");
    v.rbCal->click();
    ASSERT_EQ(v.ChartRef->dameGrafico().dameSeries().size(), 1u);
    v.Arbol2Click(nodo(*v.Arbol2, "E5"));
    v.rbCal->click();
    const auto& series = v.ChartRef->dameGrafico().dameSeries();
    ASSERT_EQ(series.size(), 2u);
    EXPECT_EQ(series[1].nombre, "E5");
    EXPECT_EQ(series[0].valores[0], -1);
    v.asignarArbol(resultados->dameArbol(), *resultados);
    EXPECT_EQ(v.dameEspacio1(), nullptr);
    EXPECT_EQ(v.dameEspacio2(), nullptr);
    EXPECT_EQ(v.Edit2->text(), "");
}

// Pictures in the panes A and B: the node on show carries its pane's mark, which leaves
// the node that had it; the root empties the active pane without taking a mark.
TEST_F(DialogosResultados, ListaDeImagenes) {
    ListaImagenes lista;
    TforVentanaVisualizarFotos v(lista);
    for (int i = 0; i < 3; ++i) {
        QImage imagen(20, 10, QImage::Format_RGB32);
        imagen.fill(QColor(80 * i, 0, 0));
        v.anadirImagen(imagen, "Imagen " + std::to_string(i));
    }
    // A picture put aside by a chart straight into the list.
    lista.anadirImagen(QImage(5, 5, QImage::Format_RGB32), "D. Ref. E1");
    v.sincronizar();
    ASSERT_EQ(v.raiz->childCount(), 4);
    EXPECT_EQ(v.raiz->child(3)->text(0), "D. Ref. E1");
    auto marcas = [&] {
        std::vector<int> m;
        for (int i = 0; i < v.raiz->childCount(); ++i)
            m.push_back(dameIconoNodo(*v.raiz->child(i)));
        return m;
    };
    v.ArbolClick(v.raiz->child(1));
    EXPECT_EQ(marcas(), (std::vector<int>{-1, 1, -1, -1}));
    EXPECT_EQ(v.tituloA, "Imagen 1");
    EXPECT_EQ(v.Imagen1->pixmap(Qt::ReturnByValue).toImage().pixelColor(5, 5), QColor(80, 0, 0));
    v.btnB->click();
    v.ArbolClick(v.raiz->child(2));
    EXPECT_EQ(marcas(), (std::vector<int>{-1, 1, 2, -1}));
    v.ArbolClick(v.raiz->child(1));
    EXPECT_EQ(marcas(), (std::vector<int>{-1, 2, -1, -1}));
    v.btnA->click();
    v.ArbolClick(v.raiz);
    EXPECT_TRUE(v.Imagen1->pixmap(Qt::ReturnByValue).isNull());
    EXPECT_EQ(dameIconoNodo(*v.raiz), 0);
    EXPECT_EQ(marcas(), (std::vector<int>{-1, 2, -1, -1}));
}
