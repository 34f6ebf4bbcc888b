// Random sequences of the plan editor's commands, and of the road between it and the 3D
// editor, in the main window on a real display (Xvfb): floors made (with and without an
// outline, copied from the floor below, or cancelled), spaces drawn by rectangle and by
// vertices, vertices deleted down to none, floors and spaces deleted, walls made, a 3D
// tool begun and left on while the plan editor works, multipliers changed, the space menu's
// "Definici\xF3n suelo", "Definici\xF3n techo" and "Contorno" items, saving and reopening,
// from the example, the house in Burgos, a podium with two towers, a shop under a smaller
// flat, a floor whose middle room is unheated and enclosed by heated ones, and a mezzanine
// under a storey. After every step every floor and space of the model is in the
// project as "Guardar" writes it and reads back with the same outline, but a space a 3D
// tool is drawing, or a floor with fewer than three vertices; the file read back and written again
// keeps its floor, space and polygon records; every side of every space that holds a
// surface is held once, by the kind what stands across calls for; no two spaces of a floor
// lie over one another; the slabs are those the derivation makes afresh from the geometry
// read back; no partition names a space that is gone.
//
// ZENDA_SECUENCIA_SEMILLAS ("7" or "1-10") and ZENDA_SECUENCIA_PASOS choose the run; a
// failure names its seed and step, and the run of that seed alone repeats it.
#include "zendamain/qt/tests3d/ModeloValido.h"
#include "zendamain/qt/tests3d/SemillasAlAzar.h"
#include "zendamain/qt/tests3d/VentanaConEditor.h"

#include "app/EscritorProyecto.h"
#include "app/LectorProyecto.h"
#include "editor2d/TforVentanaPoligono.h"
#include "model/ElementosSinTerminar.h"
#include "model/RequisitosMinimos.h"
#include "zendamain/qt/TforVentanaOpciones.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <cstdlib>
#include <deque>
#include <map>
#include <random>

namespace {

using namespace prueba;

// A floor or a space as the file must keep it: its floor (empty for a floor) and outline.
struct Elemento {
    std::string planta;
    std::vector<std::pair<float, float>> contorno;
};

std::vector<std::pair<float, float>> contornoDe(ObjetoBase& o) {
    std::vector<std::pair<float, float>> v;
    if (Poligono* p = dameBdPoligonos()->buscarPoligono(o.damePoligono()))
        for (int i = 0; i < p->dameNumeroVertices(); ++i) v.emplace_back(p->dameX(i), p->dameY(i));
    return v;
}

// Every floor and space of the building but what no file can hold yet (sinTerminar).
std::map<std::string, Elemento> elementosDelModelo() {
    std::map<std::string, Elemento> r;
    Edificio* edificio = Edificio::dameInstanciaExistente();
    for (int i = 0; edificio && i < edificio->dameNumeroHijos(); ++i) {
        auto* planta = dynamic_cast<Planta*>(edificio->dameHijo(i));
        if (!planta || sinTerminar(*planta)) continue;
        r["planta " + planta->dameNombre()] = {"", contornoDe(*planta)};
        for (int j = 0; j < planta->dameNumeroHijos(); ++j) {
            auto* espacio = dynamic_cast<Espacio*>(planta->dameHijo(j));
            if (espacio && !sinTerminar(*espacio))
                r["espacio " + espacio->dameNombre()] = {planta->dameNombre(), contornoDe(*espacio)};
        }
    }
    return r;
}

std::string texto(const std::map<std::string, Elemento>::value_type& e) {
    std::string t = e.first + (e.second.planta.empty() ? "" : " de " + e.second.planta) + ":";
    for (auto [x, y] : e.second.contorno) t += " (" + std::to_string(x) + ", " + std::to_string(y) + ")";
    return t;
}

bool iguales(const Elemento& a, const Elemento& b) {
    if (a.planta != b.planta || a.contorno.size() != b.contorno.size()) return false;
    for (std::size_t i = 0; i < a.contorno.size(); ++i)
        if (std::abs(a.contorno[i].first - b.contorno[i].first) > 1e-4f ||
            std::abs(a.contorno[i].second - b.contorno[i].second) > 1e-4f)
            return false;
    return true;
}

class SecuenciasPlano : public VentanaConEditor {
protected:
    void SetUp() override {
        VentanaConEditor::SetUp();
        if (HasFatalFailure()) return;
        guardado = base + "/Datos/SecuenciaPlano.CTE";
        ventana->ponElegirFichero([this](bool guardar) { return guardar ? guardado : copia; });
        // What the 3D editor asks, answered by the sequence's dice.
        editor->ponDialogoPlanta([this](Planta& p) { return rellenarPlanta(p); });
        editor->ponPedirNombre([](std::string&) { return false; });
    }

    int dado(int caras) { return caras <= 1 ? 0 : static_cast<int>(azar() % static_cast<unsigned>(caras)); }
    double real(double a, double b) { return a + (b - a) * (azar() % 100000) / 100000.0; }

    // The new floor's dialog: cancelled one time in four; else a floor above one of the
    // floors (or none), copying nothing, its outline or its spaces.
    bool rellenarPlanta(Planta& p) {
        if (dado(4) == 0) return false;
        ListaTextos plantas;
        Edificio::dameInstanciaExistente()->listarNombres(plantas);
        plantas.erase(std::remove(plantas.begin(), plantas.end(), p.dameNombre()), plantas.end());
        const int i = dado(static_cast<int>(plantas.size()) + 1);
        p.ponTexto("PlantaAnterior", i == 0 ? std::string("Ninguna") : plantas[i - 1]);
        p.ponTexto("Z", std::to_string(2.7 * dado(4)));
        p.ponTexto("AlturaEspacios", "2.7");
        const int aceptar = i == 0 ? 0 : dado(3);
        // Equal to the floor below: its outline, or its spaces too ("Aceptar Espacios
        // Anteriores"), laid on its top.
        if (aceptar > 0) p.ponPlantaIgual(plantas[i - 1]);
        if (aceptar == 2)
            if (auto* abajo = dynamic_cast<Planta*>(Edificio::dameInstanciaExistente()->buscarPorNombre(plantas[i - 1])))
                p.ponTexto("Z", std::to_string(abajo->dameZ() + 2.7));
        p.ponEntero("AceptarCosas", aceptar);
        return true;
    }

    // A floor's multiplier changed in its properties dialog.
    std::string multiplicadorAlAzar() {
        ListaTextos plantas;
        Edificio::dameInstanciaExistente()->listarNombres(plantas);
        if (plantas.empty()) return "multiplicador sin plantas";
        auto* p = dynamic_cast<Planta*>(
            Edificio::dameInstanciaExistente()->buscarPorNombre(plantas[dado(static_cast<int>(plantas.size()))]));
        if (!p) return "multiplicador sin planta";
        const std::string valor = std::to_string(1 + dado(3));
        ejecutar([&] { cambiarMultiplicador(*p, valor); });
        return "multiplicador de " + p->dameNombre() + " a " + valor;
    }

    // "Opciones", then its "Siguiente": the plan editor shown, its dialogs the dice's.
    TforVentanaPoligono* abrirPlano() {
        ventana->dameBoton("btnOpciones")->trigger();
        auto* siguiente = ventana->dameVentanaOpciones().findChild<QPushButton*>("btnSiguiente");
        if (!siguiente) return nullptr;
        QTest::mouseClick(siguiente, Qt::LeftButton);
        QTest::qWait(20);
        for (QMdiSubWindow* s : ventana->dameAreaMDI().subWindowList())
            if (auto* p = dynamic_cast<TforVentanaPoligono*>(s->widget()); p && !s->isHidden()) {
                p->ponDialogoPlanta([this](Planta& planta) { return rellenarPlanta(planta); });
                p->ponDialogoNombre([](std::string&) {});
                return p;
            }
        return nullptr;
    }

    // Every modal dialog a step opens is cancelled ("Cancelar", else rejected).
    static void cerrarDialogos() {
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
    static void ejecutar(const std::function<void()>& paso) {
        QTimer cerrador;
        cerrador.setInterval(0);
        QObject::connect(&cerrador, &QTimer::timeout, [] { cerrarDialogos(); });
        cerrador.start();
        paso();
        cerrador.stop();
        while (QWidget* p = QApplication::activePopupWidget()) p->close();
    }

    QPoint pixel(double x, double y) {
        const PlanoPantalla& p = plano->dameEditor().pantalla;
        return {p.pasarAPantalla("X", x), p.pasarAPantalla("Y", y)};
    }
    void pulsar(const char* boton) {
        ejecutar([&] { QTest::mouseClick(qobject_cast<QToolButton*>(plano->control(boton)), Qt::LeftButton); });
    }
    bool abajo(const char* boton) { return qobject_cast<QToolButton*>(plano->control(boton))->isChecked(); }
    void clic(double x, double y) {
        const QPoint p = pixel(x, y);
        ejecutar([&] {
            raton(plano->dameImagen(), QEvent::MouseButtonPress, p, Qt::LeftButton, Qt::LeftButton);
            raton(plano->dameImagen(), QEvent::MouseButtonRelease, p, Qt::LeftButton, Qt::NoButton);
        });
    }
    void arrastre(double x0, double y0, double x1, double y1) {
        const QPoint a = pixel(x0, y0), b = pixel(x1, y1);
        ejecutar([&] {
            QWidget* imagen = plano->dameImagen();
            raton(imagen, QEvent::MouseButtonPress, a, Qt::LeftButton, Qt::LeftButton);
            raton(imagen, QEvent::MouseMove, (a + b) / 2, Qt::NoButton, Qt::LeftButton);
            raton(imagen, QEvent::MouseMove, b, Qt::NoButton, Qt::LeftButton);
            raton(imagen, QEvent::MouseButtonRelease, b, Qt::LeftButton, Qt::NoButton);
        });
    }
    // A tool of the plan editor's polygon group down (it may be down already).
    void herramienta(const char* boton) {
        if (!abajo(boton)) pulsar(boton);
    }
    std::string elegirEnLista(const char* lista) {
        auto* c = qobject_cast<QComboBox*>(plano->control(lista));
        if (c->count() == 0) return "lista vacia";
        const int i = dado(c->count());
        ejecutar([&] { c->setCurrentIndex(i); });
        return "'" + desdeUnicode(c->currentText()) + "'";
    }
    void respuestas() {
        guion.vaciar();
        for (int i = 0; i < 6; ++i) {
            guion.encolarRespuesta(dado(4) != 0);
            guion.encolarRespuestaConCancelar(static_cast<PuertoUI::Respuesta>(dado(3)));
        }
    }

    // A step of the 3D editor: a floor or space tool begun, picked on, or ended; then back
    // to the plan editor with the tool as it was left.
    std::string pasoEn3D() {
        abrir3D();
        std::string hecho = "3D:";
        const int tipo = dado(6);
        if (tipo < 2) {
            ejecutar([&] { editor->dameAccion("btnCrearPlanta")->trigger(); });
            hecho += " Crear Planta";
        } else if (tipo < 4) {
            ejecutar([&] { editor->dameAccion("btnCrearEspacio")->trigger(); });
            hecho += " Crear Espacio";
        } else if (tipo == 4) {
            ejecutar([&] { editor->dameAccion("btnCrearMuros")->trigger(); });
            hecho += " Crear Muros";
        }
        const EstadoEditor& e = editor->dameEstado();
        if (e.modoCrearPlanta || e.modoCrearEspacio) {
            const int picados = dado(4);
            for (int i = 0; i < picados; ++i) {
                const int x = 1000 * dado(11), y = 1000 * dado(7);
                ejecutar([&] { editor->VentanaVisualizacionMouseDown(BotonRaton::izquierdo, x, y, false); });
            }
            hecho += " " + std::to_string(picados) + " picados";
        }
        hecho += e.modoCrearPlanta ? " (planta en curso " + e.plantaActual + ")"
                                   : e.modoCrearEspacio ? " (espacio en curso " + e.espacioActual + ")" : "";
        plano = abrirPlano();
        return hecho;
    }

    // An item of the space menu's "Definici\xF3n suelo", "Definici\xF3n techo" or "Contorno" on
    // a space of the floor shown.
    std::string definicionAlAzar() {
        static const char* const items[] = {"mnuContactoTerreno", "mnuOtroEspacio", "mnuExterior",
                                            "OtroEspacio1",       "ContactoconTerreno1", "mnuTechoConvencional",
                                            "Exterior1",          "Medianero1",          "ContactoconTerreno2"};
        const std::string espacio = elegirEnLista("cbEspacio");
        const char* item = items[dado(static_cast<int>(std::size(items)))];
        QAction* accion = plano->accion(item);
        if (!accion) return std::string("sin ") + item;
        ejecutar([&] { accion->trigger(); });
        return std::string("Definicion ") + item + " en " + espacio;
    }

    // One random step; what it did.
    std::string paso() {
        respuestas();
        if (dado(10) == 0) return definicionAlAzar();
        const int tipo = dado(100);
        if (tipo < 10) {
            pulsar("btnCrearPlanta");
            return "Planta: " + plano->dameEditor().plantaActual;
        }
        if (tipo < 22) {
            pulsar("btnCrearEspacio");
            const std::string espacio = plano->dameEditor().espacioActual;
            herramienta("btnRectangulo");
            const double x = real(-2, 10), y = real(-2, 6);
            arrastre(x, y, x + real(0.5, 6), y + real(0.5, 5));
            if (abajo("btnCrearEspacio")) pulsar("btnCrearEspacio");
            return "Espacio por rectangulo: " + espacio;
        }
        if (tipo < 32) {
            pulsar("btnCrearEspacio");
            const std::string espacio = plano->dameEditor().espacioActual;
            herramienta("btnPoliLinea");
            const int n = 1 + dado(5);
            for (int i = 0; i < n; ++i) clic(real(-2, 12), real(-2, 8));
            if (abajo("btnCrearEspacio")) pulsar("btnCrearEspacio");
            return "Espacio por " + std::to_string(n) + " vertices: " + espacio;
        }
        if (tipo < 40) {
            herramienta("btnPoliLinea");
            const int n = 1 + dado(3);
            for (int i = 0; i < n; ++i) clic(real(-2, 12), real(-2, 8));
            return "Poli " + std::to_string(n) + " vertices en '" + plano->dameEditor().espacioActual + "'";
        }
        if (tipo < 54) {
            Poligono* p = plano->dameEditor().poligonoActual;
            const int n = p ? p->dameNumeroVertices() : 0;
            if (n == 0) return "Borrar sin vertices";
            herramienta("btnBorra");
            const int borrar = 1 + dado(n);
            for (int i = 0; i < borrar; ++i) {
                p = plano->dameEditor().poligonoActual;
                if (!p || p->dameNumeroVertices() == 0) break;
                const int k = dado(p->dameNumeroVertices());
                guion.encolarRespuesta(true);
                clic(p->dameX(k), p->dameY(k));
            }
            p = plano->dameEditor().poligonoActual;
            return "Borrar " + std::to_string(borrar) + " de " + std::to_string(n) + ": quedan " +
                   std::to_string(p ? p->dameNumeroVertices() : 0);
        }
        if (tipo < 58) return "planta " + elegirEnLista("cbListaPlantas");
        if (tipo < 60) {
            // A vertex of the outline under edit dragged somewhere near.
            Poligono* p = plano->dameEditor().poligonoActual;
            if (!p || p->dameNumeroVertices() == 0) return "Mover sin vertices";
            herramienta("btnDesplaza");
            const int k = dado(p->dameNumeroVertices());
            double x = 0, y = 0;
            plano->dameEditor().rejilla.colocacion.aPlano(p->dameX(k), p->dameY(k), x, y);
            const double dx = real(-1.5, 1.5), dy = real(-1.5, 1.5);
            arrastre(x, y, x + dx, y + dy);
            return "Mover vertice " + std::to_string(k + 1) + " de '" + plano->dameEditor().espacioActual + "'";
        }
        if (tipo < 62) {
            // A coordinate of a vertex typed into the grid.
            auto* rejilla = qobject_cast<QTableWidget*>(plano->control("SG_Capas"));
            Poligono* p = plano->dameEditor().poligonoActual;
            if (!rejilla || !p || p->dameNumeroVertices() == 0) return "Rejilla sin vertices";
            const int fila = 1 + dado(p->dameNumeroVertices()), columna = 1 + dado(2);
            char texto[32];
            std::snprintf(texto, sizeof texto, "%.2f", real(-2, columna == 1 ? 12 : 8));
            // A cell the grid does not show cannot be typed into (and would not take an item).
            if (fila >= rejilla->rowCount() || columna >= rejilla->columnCount()) return "Rejilla sin esa fila";
            ejecutar([&] {
                QTableWidgetItem* celda = rejilla->item(fila, columna);
                if (!celda) rejilla->setItem(fila, columna, celda = new QTableWidgetItem);
                celda->setText(texto);
            });
            return "Rejilla fila " + std::to_string(fila) + " columna " + std::to_string(columna) + " = " + texto +
                   " en '" + plano->dameEditor().espacioActual + "'";
        }
        if (tipo < 70) return "espacio " + elegirEnLista("cbEspacio");
        if (tipo < 74) {
            const std::string planta = plano->dameEditor().plantaActual;
            ejecutar([&] { plano->accion("btnEliminarPlanta1")->trigger(); });
            return "Eliminar Planta " + planta;
        }
        if (tipo < 78) {
            const std::string espacio = plano->dameEditor().espacioActual;
            ejecutar([&] { plano->accion("btnEliminarEspacio2")->trigger(); });
            return "Eliminar Espacio " + espacio;
        }
        if (tipo < 81) {
            pulsar("btnCrearMuros");
            return "Muros";
        }
        if (tipo < 91) return pasoEn3D();
        if (tipo < 94) {
            ejecutar([&] { ventana->guardarComo(); });
            return "Guardar";
        }
        if (tipo < 96) return multiplicadorAlAzar();
        ejecutar([&] {
            ventana->guardarComo();
            guion.vaciar();
            guion.encolarRespuestaConCancelar(PuertoUI::Respuesta::no);
            ventana->ponElegirFichero([this](bool) { return guardado; });
            ventana->abrirProyecto(guardado);
            ventana->ponElegirFichero([this](bool guardar) { return guardar ? guardado : copia; });
        });
        plano = abrirPlano();
        return "Guardar y abrir";
    }

    // What a step must leave: every floor and space but the one being drawn in the project
    // as "Guardar" writes it, read back with the same outline, on the same floor; the file
    // read back and written again keeps its records.
    std::string comprobar() {
        std::string faltas;
        if (!plano) return "sin editor de plano\n";
        for (const auto& m : guion.dameMensajes())
            for (const char* mal : {"corrupto", "No se encuentra el poligono"})
                if (m.texto.find(mal) != std::string::npos) faltas += "mensaje: " + m.texto + "\n";
        for (const std::string& f : faltasDeForjados()) faltas += f + "\n";
        for (const std::string& f : faltasDeVecinos()) faltas += f + "\n";
        for (const std::string& f : faltasDeSolapes()) faltas += f + "\n";
        const std::map<std::string, Elemento> antes = elementosDelModelo();
        const std::string primero = base + "/Temporal/ida.CTE", segundo = base + "/Temporal/vuelta.CTE";
        marcarComprobacionRequisitos(Edificio::dameInstanciaExistente());
        if (!EscritorProyecto(ventana->dameProyecto(), *carpetas).escribirProyecto(primero, 0))
            return faltas + "no se guarda\n";
        std::map<std::string, Elemento> leidos;
        {
            auto caso = nuevoCaso();
            guion.vaciar();
            LectorProyecto lector(*proyecto, *carpetas);
            if (!lector.leerProyecto(primero)) return faltas + "no se lee lo guardado\n" + textosMensajes();
            for (const auto& m : guion.dameMensajes()) faltas += "al leer: " + m.texto + "\n";
            leidos = elementosDelModelo();
            marcarComprobacionRequisitos(Edificio::dameInstanciaExistente());
            if (!EscritorProyecto(*proyecto, *carpetas).escribirProyecto(segundo, 0))
                return faltas + "no se guarda lo leido\n";
            // The slabs are what the derivation makes afresh from the geometry read back.
            if (const std::string d = diferenciasConLaDerivacion(); !d.empty())
                faltas += "los forjados no son los que da la geometria:\n" + d;
        }
        for (const auto& e : antes) {
            const auto l = leidos.find(e.first);
            if (l == leidos.end()) faltas += "no se guarda " + texto(e) + "\n";
            else if (!iguales(e.second, l->second)) faltas += "se lee distinto " + texto(e) + "\n  como " + texto(*l) + "\n";
        }
        for (const auto& l : leidos)
            if (!antes.count(l.first)) faltas += "aparece " + texto(l) + "\n";
        // Floors, spaces and outlines; derived slab figures are another matter.
        const auto propios = [](std::vector<std::string> r) {
            r.erase(std::remove_if(r.begin(), r.end(),
                                   [](const std::string& x) {
                                       return x.find("= FLOOR") == std::string::npos && x.find("= SPACE") == std::string::npos &&
                                              x.find("= POLYGON") == std::string::npos;
                                   }),
                    r.end());
            return r;
        };
        std::vector<std::string> a = propios(registros(leer(primero))), b = propios(registros(leer(segundo)));
        for (const std::string& x : a)
            if (!std::binary_search(b.begin(), b.end(), x)) faltas += "guardado, leido y guardado otra vez pierde:\n" + x;
        for (const std::string& x : b)
            if (!std::binary_search(a.begin(), a.end(), x)) faltas += "guardado, leido y guardado otra vez gana:\n" + x;
        return faltas;
    }

    // Each floor with what it is laid on, its level and multiplier, and its spaces' outlines.
    static std::string plantasYEspacios() {
        std::string r;
        Edificio* edificio = Edificio::dameInstanciaExistente();
        for (int i = 0; edificio && i < edificio->dameNumeroHijos(); ++i) {
            auto* planta = dynamic_cast<Planta*>(edificio->dameHijo(i));
            if (!planta) continue;
            r += "  " + planta->dameNombre() + " sobre '" + textoDe(planta, "PlantaAnterior") + "' z " +
                 std::to_string(planta->dameZ()) + " x" + textoDe(planta, "Multiplicador") + "\n";
            for (int j = 0; j < planta->dameNumeroHijos(); ++j)
                if (auto* e = dynamic_cast<Espacio*>(planta->dameHijo(j)))
                    r += "    " + texto({e->dameNombre(), {"", contornoDe(*e)}}) + " altura " + textoDe(e, "Altura") + "\n";
        }
        return r;
    }

    void recorrer(unsigned semilla, int pasos) {
        azar.seed(semilla);
        std::deque<std::string> hechos;
        for (int n = 0; n < pasos; ++n) {
            hechos.push_back(std::to_string(n) + ": " + paso());
            if (hechos.size() > 25) hechos.pop_front();
            const std::string faltas = comprobar();
            if (faltas.empty()) continue;
            std::string historia;
            for (const std::string& h : hechos) historia += "  " + h + "\n";
            historia += "plantas:\n" + plantasYEspacios();
            FAIL() << "semilla " << semilla << ", paso " << n << " de " << pasos
                   << " (ZENDA_SECUENCIA_SEMILLAS=" << semilla << " ZENDA_SECUENCIA_PASOS=" << n + 1
                   << " repite el fallo)\n"
                   << faltas << "ultimos pasos:\n"
                   << historia;
        }
    }

    std::mt19937 azar;
    std::string guardado;
    TforVentanaPoligono* plano = nullptr;
};

TEST_F(SecuenciasPlano, ComandosAlAzar) {
    const int pasos = entornoEntero("ZENDA_SECUENCIA_PASOS", 20);
    for (unsigned semilla : semillas({1, 2, 3, 4, 5, 6})) {
        SCOPED_TRACE(semilla);
        // Each seed starts from one of the buildings in turn.
        const std::string partida = edificioDePartida(static_cast<int>(semilla) - 1);
        guion.encolarRespuestaConCancelar(PuertoUI::Respuesta::no);
        ventana->ponElegirFichero([this, partida](bool guardar) { return guardar ? guardado : partida; });
        ASSERT_TRUE(ventana->abrirProyecto(partida)) << textosMensajes();
        plano = abrirPlano();
        ASSERT_NE(plano, nullptr);
        recorrer(semilla, pasos);
        if (HasFailure()) return;
    }
    ventana->grab().save(QString::fromStdString(base + "/secuencia_plano_final.png"));
}

}  // namespace
