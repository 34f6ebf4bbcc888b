// Slabs laid by the plan editor while the 3D editor is still drawing a space, in the main
// window on a real display (Xvfb): the space being drawn is not part of the building yet,
// so no piece of the slab above names it; the spaces below that are get theirs.
#include "zendamain/qt/tests3d/ModeloValido.h"
#include "zendamain/qt/tests3d/VentanaConEditor.h"

#include "editor2d/TforVentanaPoligono.h"
#include "editor3d/nucleo/EstadoEditor.h"

#include <QMdiArea>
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

}  // namespace
