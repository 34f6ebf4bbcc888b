// Slabs laid by the plan editor while the 3D editor is still drawing a space, in the main
// window on a real display (Xvfb): the space being drawn is not part of the building yet,
// so no piece of the slab above names it; the spaces below that are get theirs. Once its
// tool finishes it, it takes part: its slabs and those across are laid at once.
#include "zendamain/qt/tests3d/ModeloValido.h"
#include "zendamain/qt/tests3d/VentanaConEditor.h"

#include "editor2d/TforVentanaPoligono.h"
#include "editor3d/nucleo/EstadoEditor.h"

#include <QAction>
#include <QMdiArea>
#include <QMenu>
#include <QMdiSubWindow>
#include <QToolButton>

namespace {

using namespace prueba;

class ForjadosEspacioEnCurso : public VentanaConEditor {
protected:
    // The pieces of the spaces of `planta` that name `vecino`.
    static int piezasQueNombran(const std::string& planta, const std::string& vecino) {
        int n = 0;
        auto* p = Edificio::dameInstanciaExistente()->buscarPorNombre(planta);
        for (int i = 0; p && i < p->dameNumeroHijos(); ++i)
            for (int j = 0; j < p->dameHijo(i)->dameNumeroHijos(); ++j)
                if (textoDe(p->dameHijo(i)->dameHijo(j), "Vecino") == vecino) ++n;
        return n;
    }
};

TEST_F(ForjadosEspacioEnCurso, MurosEnElPlanoNoLoCubren) {
    struct Caso {
        const char* nombre;
        std::vector<std::pair<int, int>> picados;   // mm, on P01, over P01_E01
    };
    const Caso casos[] = {
        {"tres vertices", {{4000, 1000}, {8000, 1000}, {8000, 4000}}},
        {"cuatro vertices", {{4000, 1000}, {8000, 1000}, {8000, 4000}, {4000, 4000}}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        guion.encolarRespuestaConCancelar(PuertoUI::Respuesta::no);
        ASSERT_TRUE(ventana->abrirProyecto(copia)) << textosMensajes();
        editor = &ventana->dameVisualizacion3D();
        plantaEncima();
        if (HasFatalFailure()) return;
        // A space on P01 being drawn in the 3D editor, over P01_E01.
        abrir3D();
        ASSERT_EQ(editor->dameEstado().plantaActual, "P01");
        editor->dameAccion("btnCrearEspacio")->trigger();
        for (auto [x, y] : c.picados) editor->VentanaVisualizacionMouseDown(BotonRaton::izquierdo, x, y, false);
        ASSERT_TRUE(editor->dameEstado().modoCrearEspacio);
        const std::string enCurso = editor->dameEstado().espacioActual;
        ASSERT_FALSE(enCurso.empty());

        // "Muros" of the plan editor on P02, the floor laid on P01.
        TforVentanaPoligono* plano = abrirPlano();
        ASSERT_NE(plano, nullptr);
        auto* lista = qobject_cast<QComboBox*>(plano->control("cbListaPlantas"));
        lista->setCurrentIndex(lista->findText("P02"));
        ASSERT_EQ(plano->dameEditor().plantaActual, "P02");
        guion.vaciar();
        for (int i = 0; i < 4; ++i) guion.encolarRespuesta(true);
        QTest::mouseClick(qobject_cast<QToolButton*>(plano->control("btnCrearMuros")), Qt::LeftButton);
        EXPECT_EQ(piezasQueNombran("P02", enCurso), 0);
        EXPECT_GT(piezasQueNombran("P02", "P01_E01"), 0) << textosMensajes();
        for (const std::string& f : faltasDeForjados()) ADD_FAILURE() << f;
        // Finished, the space lies over P01_E01: refused naming it, the building as it was.
        abrir3D();
        guion.vaciar();
        editor->dameAccion("btnCrearEspacio")->trigger();
        EXPECT_EQ(Edificio::dameInstanciaExistente()->buscarEspacio(enCurso), nullptr);
        EXPECT_NE(textosMensajes().find("se solapa con el espacio P01_E01"), std::string::npos) << textosMensajes();
        for (const std::string& f : faltasDeForjados()) ADD_FAILURE() << f;
    }
}

// A space drawn in the 3D editor on P02 over part of P01_E01, finished by its button or by
// "Nuevo Elemento": it holds its floor and ceiling, and the envelope is the one the
// derivation makes from the geometry (P01_E01's roof under it gave way to the slab).
TEST_F(ForjadosEspacioEnCurso, TerminadoEnElEditor3DTieneSusForjados) {
    for (const bool nuevoElemento : {false, true}) {
        SCOPED_TRACE(nuevoElemento ? "Nuevo Elemento" : "Crear Espacio");
        guion.encolarRespuestaConCancelar(PuertoUI::Respuesta::no);
        ASSERT_TRUE(ventana->abrirProyecto(copia)) << textosMensajes();
        editor = &ventana->dameVisualizacion3D();
        plantaEncima();
        if (HasFatalFailure()) return;
        abrir3D();
        editor->cbListaPlantasChange("P02");
        ASSERT_EQ(editor->dameEstado().plantaActual, "P02");
        editor->dameAccion("btnCrearEspacio")->trigger();
        const std::string nuevo = editor->dameEstado().espacioActual;
        for (auto [x, y] : {std::pair{0, 1000}, {2000, 1000}, {2000, 4000}, {0, 4000}})
            editor->VentanaVisualizacionMouseDown(BotonRaton::izquierdo, x, y, false);
        guion.vaciar();
        if (nuevoElemento) {
            QAction* item = nullptr;
            for (QAction* a : editor->dameMenu("PopupDerecho")->actions())
                if (a->text() == "Nuevo Elemento") item = a;
            ASSERT_NE(item, nullptr);
            item->trigger();
        } else {
            editor->dameAccion("btnCrearEspacio")->trigger();
        }
        auto* espacio = Edificio::dameInstanciaExistente()->buscarEspacio(nuevo);
        ASSERT_NE(espacio, nullptr) << textosMensajes();
        EXPECT_GT(espacio->dameNumeroHijos(), 0);
        for (const std::string& f : faltasDeForjados()) ADD_FAILURE() << f;
        EXPECT_EQ(diferenciasConLaDerivacion(), "");
    }
}

}  // namespace
