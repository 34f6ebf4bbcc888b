// A floor deleted leaves nothing behind, in the main window on a real display (Xvfb): its
// auxiliary lines and dividing polylines leave the 3D scene at once, whether the floor goes
// by the floor list, by the element menu or by the plan editor (then seen on "3D"), and a
// line deleted in the plan editor leaves the scene on "3D"; the plan editor's "Eliminar
// Planta" takes its spaces' polygons with it.
#include "zendamain/qt/TforVentanaOpciones.h"
#include "zendamain/qt/TforVentanaPrincipal.h"
#include "zendamain/qt/tests3d/VentanaConEditor.h"
#include "common/prueba/Ficheros.h"
#include "editor2d/TforVentanaPoligono.h"
#include "editor3d/LineasEditor3D.h"
#include "editor3d/TFormVisualizacion3D.h"
#include "editor3d/poligono.h"
#include "model/Linea.h"
#include "model/PoliLinea.h"
#include "model/bdLineas.h"
#include "model/bdPoliLineas.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTest>
#include <QVTKOpenGLNativeWidget.h>

#include <vtkActorCollection.h>
#include <vtkRenderer.h>
#include <vtkSmartPointer.h>

#include <string>
#include <vector>

namespace {

using namespace prueba;

class PlantaEliminada : public VentanaConEditor {
protected:
    // On P01 of the example, south of the building: a 2D auxiliary line and a dividing
    // polyline of three points, drawn by the 3D editor's own steps; their actors kept.
    void dibujarLineas() {
        abrir3D();
        ASSERT_EQ(editor->dameEstado().plantaActual, "P01");
        LineasEditor3D& lineas = editor->dameLineas();
        lineas.primerPunto({2, -3}, false);
        lineas.segundoPunto({8, -3}, false);
        for (PuntoPlano p : {PuntoPlano{2, -6}, PuntoPlano{5, -7}, PuntoPlano{8, -6}}) lineas.puntoDivision(p);
        actores.clear();
        linea.clear();
        for (int i = 0; i < dameBdLineas()->dameNumeroHijos(); ++i)
            if (auto* l = dynamic_cast<Linea*>(dameBdLineas()->dameHijo(i)); l && l->propietarioPlanta == "P01") {
                linea = l->dameNombre();
                const ActoresLinea* a = lineas.dameActores(linea);
                ASSERT_TRUE(a && a->dameActorLinea());
                actores.push_back(a->dameActorLinea());
            }
        for (int i = 0; i < dameBdPoliLineas()->dameNumeroHijos(); ++i)
            if (auto* l = dynamic_cast<PoliLinea*>(dameBdPoliLineas()->dameHijo(i)); l && l->plantaPropietaria == "P01") {
                ASSERT_NE(lineas.dameActorPoliLinea(l->dameNombre()), nullptr);
                actores.push_back(lineas.dameActorPoliLinea(l->dameNombre()));
            }
        ASSERT_FALSE(linea.empty());
        ASSERT_EQ(actores.size(), 2u) << "one line and one polyline";
        for (const auto& a : actores) ASSERT_TRUE(enEscena(a));
    }
    bool enEscena(vtkActor* actor) const {
        return editor->dameVista().dameRenderer()->GetActors()->IsItemPresent(actor) != 0;
    }
    // The example, as shipped, read again.
    void reabrir() {
        fs::copy_file(ZENDA_EJEMPLO, copia, fs::copy_options::overwrite_existing);
        guion.encolarRespuestaConCancelar(PuertoUI::Respuesta::no);
        ASSERT_TRUE(ventana->abrirProyecto(copia)) << textosMensajes();
        guion.vaciar();
    }

    std::string linea;
    std::vector<vtkSmartPointer<vtkActor>> actores;   // the line's tube, then the polyline's
};

TEST_F(PlantaEliminada, SusLineasDejanLaEscena) {
    enum class Como { listaDePlantas, menuDelElemento, plano, lineaEnElPlano };
    struct Caso {
        const char* nombre;
        Como como;
    };
    const Caso casos[] = {
        {"Supr en la lista de plantas", Como::listaDePlantas},
        {"Eliminar en el men\xFA del elemento", Como::menuDelElemento},
        {"Eliminar Planta en el editor de planos, luego 3D", Como::plano},
        {"Eliminar la l\xEDnea en el editor de planos, luego 3D", Como::lineaEnElPlano},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        reabrir();
        if (HasFatalFailure()) return;
        dibujarLineas();
        if (HasFatalFailure()) return;
        const QString captura = QString(ZENDA_TEST_TMP) + "/planta_eliminada_" + QString::number(int(c.como));
        mirarEnPlanta(5, -2, 1.0);
        editor->dameVista().dameVistaVTK()->grabFramebuffer().save(captura + "_antes.png");
        // The deletion's question is answered "S\xED" (deleting a line asks none).
        if (c.como != Como::lineaEnElPlano) guion.encolarRespuesta(true);
        switch (c.como) {
            case Como::listaDePlantas: ASSERT_TRUE(editor->eliminarPlantaActual()) << textosMensajes(); break;
            case Como::menuDelElemento: {
                poligono* planta = nullptr;
                for (const auto& p : editor->dameEscena().dameNodos())
                    if (p->tipo == 1 && p->nombrePlanta == "P01") planta = p.get();
                ASSERT_NE(planta, nullptr);
                ASSERT_TRUE(editor->EliminarElemento(*planta)) << textosMensajes();
                break;
            }
            case Como::plano:
            case Como::lineaEnElPlano: {
                TforVentanaPoligono* plano = abrirPlano();
                ASSERT_NE(plano, nullptr);
                EditorPlano& e = plano->dameEditor();
                ASSERT_EQ(e.plantaActual, "P01");
                if (c.como == Como::plano) {
                    ASSERT_TRUE(e.eliminarPlanta()) << textosMensajes();
                } else {
                    e.lineaSeleccionada = dynamic_cast<Linea*>(dameBdLineas()->buscarPorNombre(linea));
                    ASSERT_TRUE(e.eliminarLinea());
                }
                abrir3D();
                break;
            }
        }
        mirarEnPlanta(5, -2, 1.0);
        editor->dameVista().dameVistaVTK()->grabFramebuffer().save(captura + "_despues.png");
        EXPECT_EQ(dameBdLineas()->buscarPorNombre(linea), nullptr);
        EXPECT_FALSE(enEscena(actores[0])) << "the line's tube";
        EXPECT_EQ(editor->dameLineas().dameActores(linea), nullptr);
        // The line alone went: its floor's polyline stays drawn.
        EXPECT_EQ(enEscena(actores[1]), c.como == Como::lineaEnElPlano) << "the polyline's tube";
    }
}

// The plan editor's "Eliminar Planta" of P01: no POLYGON of its spaces is left in the list
// or in the saved file, nor its outline.
TEST_F(PlantaEliminada, EnElPlanoSinPoligonosDeSusEspacios) {
    TforVentanaPoligono* plano = abrirPlano();
    ASSERT_NE(plano, nullptr);
    EditorPlano& e = plano->dameEditor();
    ASSERT_EQ(e.plantaActual, "P01");
    for (const char* p : {"P01_E01", "P01_E02", "P01_Contorno"})
        ASSERT_NE(dameBdPoligonos()->buscarPoligono(p), nullptr) << p;
    guion.encolarRespuesta(true);
    ASSERT_TRUE(e.eliminarPlanta()) << textosMensajes();
    for (const char* p : {"P01_E01", "P01_E02", "P01_Contorno"}) EXPECT_EQ(dameBdPoligonos()->buscarPoligono(p), nullptr) << p;
    ASSERT_TRUE(ventana->guardarComo()) << textosMensajes();
    const std::string texto = leer(copia);
    for (const std::string p : {"P01_E01", "P01_E02", "P01_Contorno"})
        EXPECT_EQ(texto.find("\"" + p + "\" = POLYGON"), std::string::npos) << p;
    EXPECT_EQ(texto.find("= FLOOR"), std::string::npos);
}

}  // namespace
