// Random sequences of the 3D editor's commands over a small two-storey building, in the
// main window on a real display (Xvfb): tools switched, picks and drags on vertex
// spheres, walls, floors and the sky, the menus of the view and of the building tree
// (whose "Editar" is cancelled), "Fin", "Nuevo Elemento", the floor list, saving and
// reopening; and the roads that make pieces by hand: the slab tool's kinds ("Techo >
// Exterior" among them) over a space or on picked vertices, a singular element over the
// tops of several rooms, "Cambiar a..." to every kind, a floor laid on another with its
// spaces and a floor deleted. From the example with a floor over it, the house in Burgos, a
// podium with two towers, a shop under a smaller flat, a floor whose middle room is unheated
// and enclosed by heated ones, and a mezzanine under a storey. After every step the model is
// checked (ModeloValido.h: every part of every side of every space held once, by the kind
// what stands across calls for; no two spaces of a floor over one another; no partition
// naming a space that is gone), the tree's nodes must find live elements, the
// project saved, read back and saved again keeps its records, and its slabs are those the
// derivation makes afresh from the geometry read back. Deleting a floor or a ceiling by hand is left out: the hole it opens is the user's.
//
// ZENDA_SECUENCIA_SEMILLAS ("7" or "1-10") and ZENDA_SECUENCIA_PASOS choose the run; a
// failure names its seed and step, and the run of that seed alone repeats it.
#include "zendamain/qt/tests3d/ModeloValido.h"
#include "zendamain/qt/tests3d/SemillasAlAzar.h"
#include "zendamain/qt/tests3d/VentanaConEditor.h"

#include "app/EscritorProyecto.h"
#include "app/LectorProyecto.h"
#include "editor2d/TforVentanaEditarPlanta.h"
#include "editor3d/LineasEditor3D.h"
#include "editor3d/TforVentanaArbol.h"
#include "model/EnvolventeHorizontal.h"
#include "model/RequisitosMinimos.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDialog>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

#include <vtkCamera.h>
#include <vtkRenderWindow.h>
#include <vtkRenderer.h>

#include <algorithm>
#include <cstdlib>
#include <deque>
#include <functional>
#include <random>
#include <regex>
#include <sstream>

namespace {

using namespace prueba;

// An obstacle drawn with the shade tool is saved as a BUILDING-SHADE and read back as a
// building shade, whose writer puts the same lines in another order and indentation: such
// records are compared by their lines, trimmed and sorted.
std::vector<std::string> comoSeLeen(std::vector<std::string> registros) {
    for (std::string& r : registros) {
        if (r.find("= BUILDING-SHADE") == std::string::npos) continue;
        std::vector<std::string> lineas;
        std::istringstream texto(r);
        for (std::string l; std::getline(texto, l);) {
            const std::size_t i = l.find_first_not_of(' ');
            lineas.push_back(i == std::string::npos ? std::string() : l.substr(i));
        }
        std::sort(lineas.begin(), lineas.end());
        r.clear();
        for (const std::string& l : lineas) r += l + "\n";
    }
    std::sort(registros.begin(), registros.end());
    return registros;
}

std::string diferencia(const std::vector<std::string>& a, const std::vector<std::string>& b) {
    std::string r;
    for (const std::string& x : a)
        if (!std::binary_search(b.begin(), b.end(), x)) r += "- " + x;
    for (const std::string& x : b)
        if (!std::binary_search(a.begin(), a.end(), x)) r += "+ " + x;
    return r;
}

class SecuenciasEditor3D : public VentanaConEditor {
protected:
    void SetUp() override {
        VentanaConEditor::SetUp();
        if (HasFatalFailure()) return;
        // The example with a second floor over it, saved and opened as the start.
        plantaEncima();
        if (HasFatalFailure()) return;
        inicial = base + "/Datos/DosPlantas.CTE";
        guardado = base + "/Datos/Secuencia.CTE";
        ventana->ponElegirFichero([this](bool guardar) { return guardar ? guardado : inicial; });
        guardado = inicial;
        ASSERT_TRUE(ventana->guardarComo()) << textosMensajes();
        guardado = base + "/Datos/Secuencia.CTE";
        guion.encolarRespuestaConCancelar(PuertoUI::Respuesta::no);
        ASSERT_TRUE(ventana->abrirProyecto(inicial)) << textosMensajes();
        abrir3D();
        // What the editor asks the user, answered by the sequence's own dice.
        editor->ponDialogoPlanta([this](Planta& p) {
            if (!ponerPlanta && dado(3) != 0) return false;
            p.ponTexto("AlturaEspacios", "2.7");
            p.ponTexto("AlturaPlanta", "3");
            // One time in two laid on an earlier floor, equal to it: its outline, or its
            // spaces too ("Aceptar Espacios Anteriores").
            // A floor laid by the step that lays one: always so, with its spaces.
            if (Planta* abajo = plantaAlAzar(&p); abajo && (ponerPlanta || dado(2) == 0)) {
                p.ponTexto("PlantaAnterior", abajo->dameNombre());
                p.ponTexto("Z", std::to_string(cimaDe(*abajo)));
                p.ponPlantaIgual(abajo->dameNombre());
                p.ponEntero("AceptarCosas", ponerPlanta || dado(3) != 0 ? 2 : 1);
            }
            return true;
        });
        editor->dameElementos().ponElegirEspacio([this](const std::vector<std::string>& e) {
            return e.empty() || dado(6) == 0 ? std::string() : e[dado(static_cast<int>(e.size()))];
        });
        editor->dameLineas().ponPedirCotas([this](float& a, float& b) {
            a = static_cast<float>(dado(7));
            b = static_cast<float>(dado(7));
            return dado(5) != 0;
        });
        editor->ponPedirNombre([](std::string&) { return false; });
        editor->dameAccion("btnHacha")->setVisible(true);
    }

    int dado(int caras) { return caras <= 1 ? 0 : static_cast<int>(azar() % static_cast<unsigned>(caras)); }
    double real(double a, double b) { return a + (b - a) * (azar() % 100000) / 100000.0; }

    QWidget* vistaVTK() { return editor->dameVista().dameVistaVTK(); }

    // A floor of the building but `otra`; null when there is none.
    Planta* plantaAlAzar(const Planta* otra = nullptr) {
        std::vector<Planta*> plantas;
        Edificio* edificio = Edificio::dameInstanciaExistente();
        for (int i = 0; edificio && i < edificio->dameNumeroHijos(); ++i)
            if (auto* p = dynamic_cast<Planta*>(edificio->dameHijo(i)); p && p != otra) plantas.push_back(p);
        return plantas.empty() ? nullptr : plantas[dado(static_cast<int>(plantas.size()))];
    }
    // The level of the top of a floor's storeys.
    static double cimaDe(Planta& p) {
        float altura = 0;
        int multiplicador = 1;
        p.dameReal("AlturaEspacios", altura);
        p.dameEntero("Multiplicador", multiplicador);
        return p.dameZ() + double(altura) * multiplicador;
    }
    // A floor's multiplier changed in its properties dialog ("Propiedades de la Planta"),
    // opened by the editor's "Editar" on the floor, which then brings its tree up to date.
    std::string multiplicadorAlAzar() {
        Planta* p = plantaAlAzar();
        if (!p) return "multiplicador sin plantas";
        const std::string valor = std::to_string(1 + dado(3));
        poligono* nodo = nullptr;
        for (const auto& n : editor->dameEscena().dameNodos())
            if (n->propietario == p && n->tipo == 1) nodo = n.get();
        if (!nodo) return "multiplicador de " + p->dameNombre() + " sin nodo";
        QTimer::singleShot(0, [valor] {
            auto* d = qobject_cast<TforVentanaEditarPlanta*>(QApplication::activeModalWidget());
            if (!d) return;
            d->findChild<QLineEdit*>("edMultiFlor")->setText(QString::fromStdString(valor));
            QTest::mouseClick(d->findChild<QPushButton*>("btnAceptar"), Qt::LeftButton);
        });
        editor->EditarElemento(*nodo);
        cerrarDialogos();
        return "multiplicador de " + p->dameNombre() + " a " + valor;
    }

    // Every modal dialog a step opens is cancelled ("Cancelar", else rejected).
    void cerrarDialogos() {
        for (int vuelta = 0; vuelta < 5; ++vuelta) {
            auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (!d) return;
            QAbstractButton* cancelar = nullptr;
            for (QAbstractButton* b : d->findChildren<QAbstractButton*>())
                if (b->isVisible() && b->text().remove('&') == "Cancelar") cancelar = b;
            if (cancelar) cancelar->click();
            else d->reject();
        }
    }
    void ejecutar(const std::function<void()>& paso) {
        QTimer cerrador;
        cerrador.setInterval(0);
        QObject::connect(&cerrador, &QTimer::timeout, [this] { cerrarDialogos(); });
        cerrador.start();
        paso();
        cerrador.stop();
        cerrarMenus();
    }
    static void cerrarMenus() {
        while (QWidget* p = QApplication::activePopupWidget()) p->close();
    }

    // A random leaf of `menu` (its submenus opened on the way), triggered; its caption.
    std::string hojaAlAzar(QMenu* menu) {
        std::vector<std::pair<QAction*, std::vector<QMenu*>>> hojas;
        const std::function<void(QMenu*, std::vector<QMenu*>)> recorrer = [&](QMenu* m, std::vector<QMenu*> camino) {
            camino.push_back(m);
            for (QAction* a : m->actions()) {
                if (a->isSeparator() || !a->isEnabled() || !a->isVisible()) continue;
                if (a->menu()) recorrer(a->menu(), camino);
                else if (!borraUnForjado(a, m)) hojas.emplace_back(a, camino);
            }
        };
        recorrer(menu, {});
        menu->hide();
        if (hojas.empty()) return "(menu vacio)";
        auto& [accion, camino] = hojas[dado(static_cast<int>(hojas.size()))];
        std::string texto;
        for (QMenu* m : camino) {
            if (m != menu) texto += desdeUnicode(m->title()) + " > ";
            emit m->aboutToShow();
        }
        texto += desdeUnicode(accion->text());
        // Deleting, saving or reopening the project are their own steps.
        QPointer<QAction> viva(accion);
        ejecutar([&] {
            if (viva) viva->trigger();
        });
        return texto;
    }

    // Whether `accion` of the element menu `menu` deletes a floor or a ceiling by hand: left
    // out, as a hole the user opens is no road of the slabs (it is named at "Calcular").
    static bool borraUnForjado(QAction* accion, QMenu* menu) {
        if (accion->text() != "Eliminar") return false;
        Edificio* edificio = Edificio::dameInstanciaExistente();
        ObjetoBase* e = edificio ? edificio->buscarPorNombre(desdeUnicode(menu->title())) : nullptr;
        return e && dynamic_cast<Muro*>(e) && EnvolventeHorizontal::esHorizontal(e);
    }

    // The world points a step aims at.
    std::vector<std::array<double, 3>> esferasVisibles() {
        std::vector<std::array<double, 3>> r;
        const auto anadir = [&](const Esfera& e) {
            if (!e.enRenderer(editor->dameVista().dameRenderer()) || !e.actor->GetVisibility()) return;
            const double* c = e.fuente->GetCenter();
            r.push_back({c[0], c[1], c[2]});
        };
        Planta* planta = plantaActual();
        for (int i = 0; planta && i < planta->dameNumeroHijos(); ++i)
            if (const PantallaEspacio* p = editor->dameElementos().damePantalla(planta->dameHijo(i)->dameNombre()))
                for (const Esfera& e : p->dameEsferas()) anadir(e);
        for (const Esfera& e : editor->dameElementos().dameEsferasAuxiliares().dameVertices()) anadir(e);
        for (const Esfera& e : editor->dameElementos().dameEsferasAuxiliares().dameCruces()) anadir(e);
        for (const Esfera* e : editor->dameLineas().dameExtremosVisibles()) anadir(*e);
        return r;
    }
    Planta* plantaActual() {
        Edificio* edificio = Edificio::dameInstanciaExistente();
        return edificio ? dynamic_cast<Planta*>(edificio->buscarPorNombre(editor->dameEstado().plantaActual)) : nullptr;
    }
    std::array<double, 3> puntoAlAzar(std::string& que) {
        const int tipo = dado(10);
        if (tipo < 4) {
            const auto esferas = esferasVisibles();
            if (!esferas.empty()) {
                que = "esfera";
                return esferas[dado(static_cast<int>(esferas.size()))];
            }
        }
        const auto& nodos = editor->dameEscena().dameNodos();
        if (tipo < 8 && !nodos.empty()) {
            const poligono& n = **std::next(nodos.begin(), dado(static_cast<int>(nodos.size())));
            const std::vector<Point3> puntos = n.damePuntos();
            if (!puntos.empty()) {
                // A point inside the node's outline: a random mix of its vertices.
                std::array<double, 3> p = {0, 0, 0};
                double suma = 0;
                for (const Point3& q : puntos) {
                    const double w = 0.05 + real(0, 1);
                    p[0] += w * q.x;
                    p[1] += w * q.y;
                    p[2] += w * q.z;
                    suma += w;
                }
                for (double& c : p) c /= suma;
                que = "nodo " + n.nombreElemento + " (" + std::to_string(n.tipo) + ")";
                return p;
            }
        }
        if (tipo == 8) {
            que = "cielo";
            return {real(-20, 30), real(-20, 30), 80};
        }
        que = "plano";
        return {real(-5, 15), real(-5, 10), editor->dameEstado().cotaActual};
    }
    QPoint pixel(const std::array<double, 3>& p) {
        QPoint q = pixelDe(p[0], p[1], p[2]);
        const QSize s = vistaVTK()->size();
        return {std::clamp(q.x(), 1, s.width() - 2), std::clamp(q.y(), 1, s.height() - 2)};
    }

    void vista() {
        switch (dado(4)) {
            case 0: editor->dameAccion("PVPlanta")->trigger(); break;
            case 1: oblicua({-1, 11, -1, 6, 0, 6}); break;
            case 2: editor->dameEscena().vistaAlzadoMenosY(); break;
            default: oblicua({-1, 11, -1, 6, 0, 6}, 60); break;
        }
        editor->dameVista().dameRenderer()->ResetCameraClippingRange();
        editor->dameVista().dameVentanaRender()->Render();
    }

    TforVentanaArbol& arbol() { return editor->dameVentanaArbol(); }
    QTreeWidgetItem* nodoAlAzar() {
        std::vector<QTreeWidgetItem*> nodos;
        for (QTreeWidgetItemIterator i(&arbol().dameArbol()); *i; ++i) nodos.push_back(*i);
        return nodos.empty() ? nullptr : nodos[dado(static_cast<int>(nodos.size()))];
    }

    // The spaces of the floor shown.
    std::vector<Espacio*> espaciosActuales() {
        std::vector<Espacio*> r;
        Planta* planta = plantaActual();
        for (int i = 0; planta && i < planta->dameNumeroHijos(); ++i)
            if (auto* e = dynamic_cast<Espacio*>(planta->dameHijo(i)); e && e->dameContorno().damePuntos().size() >= 3)
                r.push_back(e);
        return r;
    }
    // A point inside a space's outline (a random mix of its vertices) at level z.
    std::array<double, 3> puntoEn(Espacio& e, double z) {
        std::array<double, 3> p = {0, 0, z};
        double suma = 0;
        for (const Point3& q : e.dameContorno().damePuntos()) {
            const double w = 0.05 + real(0, 1);
            p[0] += w * q.x;
            p[1] += w * q.y;
            suma += w;
        }
        p[0] /= suma;
        p[1] /= suma;
        return p;
    }
    void clicEn(const std::array<double, 3>& p) {
        const QPoint q = pixel(p);
        ejecutar([&] { QTest::mouseClick(vistaVTK(), Qt::LeftButton, Qt::NoModifier, q); });
    }
    void enPlanta() {
        editor->dameAccion("PVPlanta")->trigger();
        editor->dameVista().dameRenderer()->ResetCameraClippingRange();
        editor->dameVista().dameVentanaRender()->Render();
    }

    // The slab tool: a kind of its "Suelo" or "Techo" menu, then over a space of the floor
    // shown ("Igual al Espacio") or on picked vertices ("Manual"), and "Fin".
    std::string forjadoAMano() {
        enPlanta();
        if (!editor->dameEstado().modoForjado) ejecutar([&] { editor->dameAccion("btnForjados")->trigger(); });
        if (!editor->dameEstado().modoForjado) return "forjado a mano sin herramienta";
        QMenu* menu = editor->dameMenu("PopupForjados");
        QMenu* lado = menu->findChild<QMenu*>(dado(2) == 0 ? "btnTecho" : "btnSuelo");
        if (!lado || lado->actions().isEmpty()) return "forjado a mano sin menu";
        QAction* clase = lado->actions()[dado(static_cast<int>(lado->actions().size()))];
        std::string hecho = "forjado a mano " + lado->objectName().toStdString() + " > " + desdeUnicode(clase->text());
        emit lado->aboutToShow();
        ejecutar([&] { clase->trigger(); });
        if (dado(2) == 0) {
            ejecutar([&] { menu->findChild<QAction*>("btnForjadoAutomatico")->trigger(); });
            const std::vector<Espacio*> espacios = espaciosActuales();
            if (!espacios.empty()) {
                Espacio* e = espacios[dado(static_cast<int>(espacios.size()))];
                clicEn(puntoEn(*e, plantaActual()->dameZ()));
                hecho += " igual a " + e->dameNombre();
            }
        } else {
            ejecutar([&] { menu->findChild<QAction*>("btnForjadoManual")->trigger(); });
            const int n = 3 + dado(3);
            for (int i = 0; i < n; ++i) {
                std::vector<std::array<double, 3>> vertices;
                for (const Esfera& e : editor->dameElementos().dameEsferasAuxiliares().dameVertices())
                    if (e.actor->GetVisibility()) {
                        const double* c = e.fuente->GetCenter();
                        vertices.push_back({c[0], c[1], c[2]});
                    }
                if (vertices.empty()) break;
                clicEn(vertices[dado(static_cast<int>(vertices.size()))]);
            }
            hecho += " manual de " + std::to_string(n) + " vertices";
        }
        if (editor->dameEstado().modoForjado) ejecutar([&] { menu->actions().last()->trigger(); });
        return hecho;
    }

    // The singular-element tool: picks on the top spheres of rooms of the floor shown (two
    // or more of them as the dice fall), "Nuevo Elemento", and "Fin".
    std::string elementoSobreVariosEspacios() {
        const std::vector<Espacio*> espacios = espaciosActuales();
        if (espacios.size() < 2) return "elemento singular sin dos espacios";
        enPlanta();
        if (!editor->dameEstado().modoCerramientoSingular)
            ejecutar([&] { editor->dameAccion("btnCrearCubiertas")->trigger(); });
        if (!editor->dameEstado().modoCerramientoSingular) return "elemento singular sin herramienta";
        std::string hecho = "elemento singular sobre";
        const int n = 3 + dado(3);
        for (int i = 0; i < n; ++i) {
            Espacio* e = espacios[dado(static_cast<int>(espacios.size()))];
            const PantallaEspacio* p = editor->dameElementos().damePantalla(e->dameNombre());
            if (!p || p->dameEsferas().size() < 2) continue;
            const auto& esferas = p->dameEsferas();
            const std::size_t mitad = esferas.size() / 2;
            const double* c = esferas[mitad + dado(static_cast<int>(esferas.size() - mitad))].fuente->GetCenter();
            clicEn({c[0], c[1], c[2]});
            hecho += " " + e->dameNombre();
        }
        QMenu* derecho = editor->dameMenu("PopupDerecho");
        editor->PopupDerechoPopup();
        ejecutar([&] { derecho->findChild<QAction*>("btnNuevoElemento")->trigger(); });
        if (editor->dameEstado().modoCerramientoSingular) ejecutar([&] { derecho->findChild<QAction*>("btnFin")->trigger(); });
        return hecho;
    }

    // "Cambiar a..." to a kind of its menu on a surface of a space (a ceiling or a floor two
    // times in three), from the building tree's menu of its node.
    std::string cambiarAAlAzar() {
        std::vector<Muro*> horizontales, verticales;
        Edificio* edificio = Edificio::dameInstanciaExistente();
        for (int i = 0; edificio && i < edificio->dameNumeroHijos(); ++i)
            for (int j = 0; j < edificio->dameHijo(i)->dameNumeroHijos(); ++j) {
                ObjetoBase* espacio = edificio->dameHijo(i)->dameHijo(j);
                for (int k = 0; k < espacio->dameNumeroHijos(); ++k)
                    if (auto* m = dynamic_cast<Muro*>(espacio->dameHijo(k)))
                        (EnvolventeHorizontal::esHorizontal(m) ? horizontales : verticales).push_back(m);
            }
        std::vector<Muro*>& muros = horizontales.empty() || (!verticales.empty() && dado(3) == 0) ? verticales : horizontales;
        if (muros.empty()) return "cambiar a sin superficies";
        const std::string nombre = muros[dado(static_cast<int>(muros.size()))]->dameNombre();
        if (!arbol().isVisible()) ejecutar([&] { editor->dameAccion("btnArbol")->trigger(); });
        QTreeWidgetItem* nodo = VentanaConEditor::buscar(arbol().dameArbol(), nombre);
        QMenu* menu = nodo ? arbol().PopupMenu2Popup(nodo) : nullptr;
        if (!menu || menu->actions().isEmpty() || !menu->actions().front()->menu())
            return "cambiar a de " + nombre + " sin menu";
        std::vector<QAction*> destinos;
        for (QAction* a : menu->actions().front()->menu()->actions())
            if (a->menu() && a->text() == "Cambiar a...")
                for (QAction* b : a->menu()->actions())
                    if (b->isEnabled() && !b->isSeparator()) destinos.push_back(b);
        menu->hide();
        if (destinos.empty()) return "cambiar a de " + nombre + " sin destinos";
        QPointer<QAction> destino(destinos[dado(static_cast<int>(destinos.size()))]);
        const std::string texto = desdeUnicode(destino->text());
        ejecutar([&] {
            if (destino) destino->trigger();
        });
        return "cambiar a de " + nombre + " a " + texto;
    }

    // A floor laid on another through "Crear Planta", equal to it with its spaces.
    std::string plantaPuesta() {
        ponerPlanta = true;
        ejecutar([&] { editor->dameAccion("btnCrearPlanta")->trigger(); });
        ponerPlanta = false;
        return "planta puesta sobre otra con sus espacios: " + editor->dameEstado().plantaActual;
    }
    // "Eliminar" of the tree's menu of a floor, the question answered yes; never the last.
    std::string plantaBorrada() {
        Edificio* edificio = Edificio::dameInstanciaExistente();
        if (!edificio || edificio->dameNumeroHijos() < 2) return "borrar planta sin dos plantas";
        Planta* p = plantaAlAzar();
        if (!p) return "borrar planta sin plantas";
        const std::string nombre = p->dameNombre();
        if (!arbol().isVisible()) ejecutar([&] { editor->dameAccion("btnArbol")->trigger(); });
        QTreeWidgetItem* nodo = VentanaConEditor::buscar(arbol().dameArbol(), nombre);
        QMenu* menu = nodo ? arbol().PopupMenu2Popup(nodo) : nullptr;
        if (!menu || menu->actions().isEmpty() || !menu->actions().front()->menu()) return "borrar " + nombre + " sin menu";
        QPointer<QAction> eliminar;
        for (QAction* a : menu->actions().front()->menu()->actions())
            if (a->text() == "Eliminar") eliminar = a;
        menu->hide();
        if (!eliminar) return "borrar " + nombre + " sin Eliminar";
        guion.vaciar();
        guion.encolarRespuesta(true);
        ejecutar([&] {
            if (eliminar) eliminar->trigger();
        });
        return "planta borrada " + nombre;
    }

    // A road that makes pieces by hand.
    std::string pasoAMano() {
        switch (dado(6)) {
            case 0:
            case 1: return forjadoAMano();
            case 2: return elementoSobreVariosEspacios();
            case 3: return cambiarAAlAzar();
            case 4: return plantaPuesta();
            default: return plantaBorrada();
        }
    }

    // One random step; what it did.
    std::string paso() {
        guion.vaciar();
        for (int i = 0; i < 4; ++i) {
            guion.encolarRespuesta(dado(2) == 0);
            guion.encolarRespuestaConCancelar(static_cast<PuertoUI::Respuesta>(dado(3)));
        }
        static const char* const herramientas[] = {
            "btnCrearPlanta", "btnCrearEspacio", "btnCrearMuros", "btnCrearCubiertas", "btnForjados", "btnCrearVentana",
            "btnSombra", "btnLinea", "btnLineaCumbre", "btnHacha", "ToolButton8", "btnPoliLinea", "btnBorrar",
            "btnInsertarVertice", "btnRegla", "btnMover"};
        if (dado(8) == 0) return pasoAMano();
        const int tipo = dado(100);
        std::string que;
        if (tipo < 14) {
            const char* h = herramientas[dado(static_cast<int>(std::size(herramientas)))];
            ejecutar([&] { editor->dameAccion(h)->trigger(); });
            return std::string("boton ") + h;
        }
        if (tipo < 44) {
            const QPoint p = pixel(puntoAlAzar(que));
            ejecutar([&] { QTest::mouseClick(vistaVTK(), Qt::LeftButton, Qt::NoModifier, p); });
            return "clic en " + que;
        }
        if (tipo < 52) {
            std::string otro;
            const QPoint a = pixel(puntoAlAzar(que)), b = pixel(puntoAlAzar(otro));
            ejecutar([&] {
                QTest::mousePress(vistaVTK(), Qt::LeftButton, Qt::NoModifier, a);
                QTest::mouseMove(vistaVTK(), (a + b) / 2);
                QTest::mouseRelease(vistaVTK(), Qt::LeftButton, Qt::NoModifier, b);
            });
            return "arrastre de " + que + " a " + otro;
        }
        if (tipo < 66) {
            const QPoint p = pixel(puntoAlAzar(que));
            QTest::mouseClick(vistaVTK(), Qt::RightButton, Qt::NoModifier, p);
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (!menu) {
                cerrarMenus();
                return "derecho en " + que + " sin menu";
            }
            return "derecho en " + que + ": " + hojaAlAzar(menu);
        }
        if (tipo < 72) {
            const char* menu = editor->dameEstado().modoForjado ? "PopupForjados" : "PopupDerecho";
            QMenu* m = editor->dameMenu(menu);
            if (std::string(menu) == "PopupDerecho") editor->PopupDerechoPopup();
            return std::string(menu) + ": " + hojaAlAzar(m);
        }
        if (tipo < 74) {
            vista();
            return "vista";
        }
        if (tipo < 76) return multiplicadorAlAzar();
        if (tipo < 79) {
            QComboBox& lista = editor->dameListaPlantas();
            if (lista.count() == 0) return "lista de plantas vacia";
            const int i = dado(lista.count());
            ejecutar([&] { lista.setCurrentIndex(i); });
            return "planta " + desdeUnicode(lista.currentText());
        }
        if (tipo < 82) {
            ejecutar([&] { editor->dameAccion("btnArbol")->trigger(); });
            return std::string("arbol ") + (arbol().isVisible() ? "mostrado" : "oculto");
        }
        if (tipo < 92) {
            if (!arbol().isVisible()) return "arbol oculto";
            QTreeWidget& tv = arbol().dameArbol();
            QTreeWidgetItem* nodo = nodoAlAzar();
            if (!nodo) return "arbol vacio";
            const std::string texto = desdeUnicode(nodo->text(0));
            tv.scrollToItem(nodo);
            const QPoint centro = tv.visualItemRect(nodo).center();
            if (dado(3) == 0) {
                ejecutar([&] { QTest::mouseClick(tv.viewport(), Qt::LeftButton, {}, centro); });
                return "arbol clic en " + texto;
            }
            QContextMenuEvent derecho(QContextMenuEvent::Mouse, centro, tv.viewport()->mapToGlobal(centro));
            ejecutar([&] { QApplication::sendEvent(tv.viewport(), &derecho); });
            auto* menu = arbol().findChild<QMenu*>("PopupMenu2");
            if (!menu || menu->isEmpty()) return "arbol derecho en " + texto + " sin menu";
            return "arbol derecho en " + texto + ": " + hojaAlAzar(menu);
        }
        if (tipo < 96) {
            ejecutar([&] { ventana->guardarComo(); });
            return "guardar";
        }
        if (tipo < 98) {
            const std::string fichero = dado(2) == 0 ? guardado : inicial;
            ejecutar([&] {
                ventana->guardarComo();
                guion.vaciar();
                guion.encolarRespuestaConCancelar(PuertoUI::Respuesta::no);
                ventana->abrirProyecto(fichero);
            });
            abrir3D();
            return "guardar y abrir " + fichero.substr(fichero.rfind('/') + 1);
        }
        ejecutar([&] {
            guion.vaciar();
            guion.encolarRespuesta(true);   // close the project
            guion.encolarRespuesta(false);  // unsaved
            ventana->dameBoton("btnNuevo")->trigger();
            QApplication::processEvents();
            guion.encolarRespuestaConCancelar(PuertoUI::Respuesta::no);
            ventana->abrirProyecto(inicial);
        });
        abrir3D();
        return "nuevo y abrir";
    }

    // The checks after a step: the model, the tree, the messages, and the project saved,
    // read back in a process context of its own and saved again.
    std::string comprobar() {
        std::string faltas;
        for (const std::string& f : faltasDelModelo(*editor)) faltas += f + "\n";
        for (const std::string& f : faltasDeForjados()) faltas += f + "\n";
        for (const std::string& f : faltasDeVecinos()) faltas += f + "\n";
        for (const std::string& f : faltasDeSolapes()) faltas += f + "\n";
        if (arbol().isVisible())
            for (const std::string& f : faltasDelArbol(arbol())) faltas += f + "\n";
        for (const auto& m : guion.dameMensajes())
            for (const char* mal : {"corrupto", "no ha sido definido", "No se encuentra el poligono"})
                if (m.texto.find(mal) != std::string::npos) faltas += "mensaje: " + m.texto + "\n";
        const std::string primero = base + "/Temporal/ida.CTE", segundo = base + "/Temporal/vuelta.CTE";
        // As "Guardar" writes it: the minimum-requirements marks first.
        marcarComprobacionRequisitos(Edificio::dameInstanciaExistente());
        if (!EscritorProyecto(ventana->dameProyecto(), *carpetas).escribirProyecto(primero, 0))
            return faltas + "no se guarda\n";
        {
            auto caso = nuevoCaso();
            guion.vaciar();
            LectorProyecto lector(*proyecto, *carpetas);
            if (!lector.leerProyecto(primero)) return faltas + "no se lee lo guardado\n" + textosMensajes();
            for (const auto& m : guion.dameMensajes()) faltas += "al leer: " + m.texto + "\n";
            marcarComprobacionRequisitos(Edificio::dameInstanciaExistente());
            if (!EscritorProyecto(*proyecto, *carpetas).escribirProyecto(segundo, 0))
                return faltas + "no se guarda lo leido\n";
            // The slabs are what the derivation makes afresh from the geometry read back.
            if (const std::string d = diferenciasConLaDerivacion(); !d.empty())
                faltas += "los forjados no son los que da la geometria:\n" + d;
        }
        const std::string cambios = diferencia(comoSeLeen(registros(leer(primero))), comoSeLeen(registros(leer(segundo))));
        if (!cambios.empty()) faltas += "guardado, leido y guardado otra vez difiere:\n" + cambios;
        return faltas;
    }

    void recorrer(unsigned semilla, int pasos) {
        azar.seed(semilla);
        std::deque<std::string> hechos;
        for (int n = 0; n < pasos; ++n) {
            std::string hecho = paso();
            hechos.push_back(std::to_string(n) + ": " + hecho);
            if (hechos.size() > 25) hechos.pop_front();
            const std::string faltas = comprobar();
            if (faltas.empty()) continue;
            std::string historia;
            for (const std::string& h : hechos) historia += "  " + h + "\n";
            FAIL() << "semilla " << semilla << ", paso " << n << " de " << pasos
                   << " (ZENDA_SECUENCIA_SEMILLAS=" << semilla << " ZENDA_SECUENCIA_PASOS=" << n + 1
                   << " repite el fallo)\n"
                   << faltas << "ultimos pasos:\n"
                   << historia;
        }
    }

    std::mt19937 azar;
    std::string inicial, guardado;
    bool ponerPlanta = false;   // the floor dialog lays the floor on another, with its spaces
};

TEST_F(SecuenciasEditor3D, ComandosAlAzar) {
    const int pasos = entornoEntero("ZENDA_SECUENCIA_PASOS", 25);
    const std::string dosPlantas = inicial;
    for (unsigned semilla : semillas({1, 2, 3, 4, 5, 6})) {
        SCOPED_TRACE(semilla);
        // Each seed starts from one of the buildings in turn: the example with a floor over
        // it, the house in Burgos, a podium with two towers, a shop under a smaller flat, the
        // enclosed unheated room, the mezzanine under a storey.
        const int k = static_cast<int>(semilla - 1) % 6;
        inicial = k == 0 ? dosPlantas : edificioDePartida(k);
        guion.encolarRespuestaConCancelar(PuertoUI::Respuesta::no);
        ASSERT_TRUE(ventana->abrirProyecto(inicial)) << textosMensajes();
        abrir3D();
        recorrer(semilla, pasos);
        if (HasFailure()) return;
    }
    editor->dameVista().dameVistaVTK()->grab().save(QString::fromStdString(base + "/secuencia_final.png"));
}

}  // namespace
