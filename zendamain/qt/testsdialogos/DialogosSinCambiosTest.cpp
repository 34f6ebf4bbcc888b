// Every dialog that edits the project, opened as the user opens it on values stored to the
// last digit: "Aceptar" with nothing typed, and a value typed then "Cancelar", Escape or the
// close box, leave what is written of the project and its library byte for byte; every
// number box takes the bounds its refusal prints.
#include "editor2d/nucleo/tests/EntornoDialogos.h"
#include "common/prueba/Ficheros.h"
#include "common/qt/prueba/DialogoModal.h"
#include "editor3d/tests/AplicacionVTK.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

#include <algorithm>
#include <functional>
#include <memory>
#include <regex>
#include <string>
#include <vector>

#include "app/EspacioTrabajo.h"
#include "climate/Defectos.h"
#include "common/CampoNumero.h"
#include "common/LeerBDL.h"
#include "common/Version.h"
#include "editor2d/DialogosElementos.h"
#include "editor3d/DialogosPlano.h"
#include "editor2d/nucleo/VistaPared.h"
#include "editor2d/nucleo/VistaPuentesTermicos.h"
#include "library/GestorBD.h"
#include "model/BuildingShade.h"
#include "model/DatosGenerales.h"
#include "model/Edificio.h"
#include "model/Planta.h"
#include "model/ParedTrombe.h"
#include "library/Hueco.h"
#include "model/Muro.h"
#include "model/Ventana.h"
#include "model/bdBuildingShades.h"
#include "platform/FicheroTexto.h"
#include "platform/qt/TextoQt.h"
#include "usage/CondicionOperacion.h"
#include "usage/bdCondicionOperacion.h"
#include "usage/qt/TforDescripcionCondicion.h"
#include "usage/qt/TforVentanaAsignarPropiedades.h"
#include "zendamain/qt/EdicionElementos3D.h"
#include "zendamain/qt/TforVentanaOpciones.h"

using namespace prueba;

namespace {

// The example with values no box shows in full: sizes to the millimetre, a condition's
// area per person of 11.66667 m², shades, a Trombe wall and the options' defaults.
class EjemploPreciso : public EjemploDialogos {
public:
    EjemploPreciso() {
        const auto poner = [this](const char* nombre, std::initializer_list<std::pair<const char*, const char*>> v) {
            ObjetoBase* o = buscarEn(Edificio::dameInstanciaExistente(), nombre);
            ASSERT_NE(o, nullptr) << nombre;
            for (const auto& [clave, valor] : v) o->ponTexto(clave, valor);
        };
        poner("P01", {{"Z", "1.505"}, {"AlturaEspacios", "2.555"}});
        poner("P01_E01_PE001_V", {{"X", "1.505"}, {"Retranqueo", "0.1"}, {"Anchura", "2.405"}});
        poner("P01_E01_Solera", {{"Profundidad", "1.505"}});
        // The floor's surfaces stand at its new level and height, as every editor that sets
        // them leaves them: what is written of a surface follows where it stands.
        auto* p01 = dynamic_cast<Planta*>(buscarEn(Edificio::dameInstanciaExistente(), "P01"));
        EXPECT_NE(p01, nullptr);
        if (p01) p01->recalcularGeometria();
        Edificio::dameInstanciaExistente()->ponTexto("Building", "32.55814");
        // Stopping on failed minimum requirements: the box the demand and rating editions hide.
        Edificio::dameInstanciaExistente()->ponTexto("Parar c\xE1lculos", "YES");
        LeerBDL todo = LeerBDL::desdeTexto(
            "\"SOMBRA_R\" = BUILDING-SHADE\n X = 1.505\n Y = 11.66667\n Z = 0.1\n HEIGHT = 3.255814\n WIDTH = 4.005\n"
            " TILT = 32.55814\n AZIMUTH = 11.66667\n ..\n");
        LeerBDL registro(todo, "BUILDING-SHADE", "\"SOMBRA_R\"");
        auto sombra = std::make_unique<BuildingShade>("SOMBRA_R");
        sombra->leer(&registro);
        dameBdBuildingShades()->anadirHijo(std::move(sombra));
        trombe.ponTexto("Caudal aire", "32.55814");
        trombe.ponTexto("Acristalamiento", "Doble 4-12-4");
        trombe.ponTexto("Construcci\xF3n", "Muro de ladrillo");
        datos.ponTexto("Altura espacios", "2.555");
        Defectos& d = *Defectos::dameInstancia();
        d.Radio = 0.125f;
        d.VX = 1.505f;
        d.VRetranqueo = 0.105f;
        d.LAMAS_WIDTH = 0.0333f;
        proyecto->dameEspacioTrabajo().ponAncho(11.666667f);
        if (auto* condicion = bdCondicionOperacion::dameInstancia(3)) {
            condicion->crearHijo("Oficina", CondicionOperacion::codigo, 0);
            if (ObjetoBase* c = condicion->buscarCondicion("Oficina")) {
                c->ponTexto("Valor Ocupaci\xF3n", "11.66667");
                c->ponTexto("Valor Iluminaci\xF3n", "3.255814");
                c->ponTexto("Valor Equipo", "1.505");
            }
        }
        guion.vaciar();
    }

    // What is written of the project and its library, and of the dialogs' own elements.
    std::string escrito() {
        return ficheroProyecto() + textoEscrito([this](FILE* f) {
                   Defectos::dameInstancia()->escribir(f);
                   proyecto->dameEspacioTrabajo().escribir(f);
                   proyecto->dameLibreria().escribir(f);
               }) +
               registro(trombe) + registro(datos) + QString::number(cotaPlano, 'g', 9).toStdString();
    }

    float cotaPlano = 1.23456f;   // the plan underlay's level
    ParedTrombe trombe{"TROMBE1"};
    DatosGenerales datos{"Datos"};
};

// The texts of the messages told since the last `vaciar`, one a line.
std::string mensajes(const PuertoUIGuion& guion) {
    std::string t;
    for (const auto& m : guion.dameMensajes()) t += m.texto + "\n";
    return t;
}

// A number box the user can type into: shown (or, with `pestanas`, on a page of tabs not
// in front), enabled, not read-only, not the edit of a list or a spin box.
std::vector<QLineEdit*> cajasDe(QWidget& dialogo, bool pestanas) {
    std::vector<QLineEdit*> cajas;
    for (QLineEdit* e : dialogo.findChildren<QLineEdit*>()) {
        if (e->isReadOnly() || !e->isEnabled() || qobject_cast<QComboBox*>(e->parentWidget()) ||
            qobject_cast<QAbstractSpinBox*>(e->parentWidget()))
            continue;
        bool alAlcance = e->isVisible();
        if (pestanas) {
            alAlcance = true;
            for (QWidget* p = e; p && p != &dialogo; p = p->parentWidget())
                if (p->isHidden() && !qobject_cast<QStackedWidget*>(p->parentWidget())) alAlcance = false;
        }
        if (alAlcance) cajas.push_back(e);
    }
    return cajas;
}

void teclear(QLineEdit* e, const QString& texto) {
    e->selectAll();
    QTest::keyClick(e, Qt::Key_Backspace);
    QTest::keyClicks(e, texto);
}

// The button of that name, or else of that caption.
void pulsar(QWidget& dialogo, const char* boton) {
    auto* b = dialogo.findChild<QPushButton*>(boton);
    const std::string nombre = boton;
    const QString caption = QString::fromLatin1(nombre.rfind("btn", 0) == 0 ? boton + 3 : boton);
    for (QPushButton* otro : dialogo.findChildren<QPushButton*>())
        if (!b && otro->text().remove(QLatin1Char('&')) == caption) b = otro;
    ASSERT_NE(b, nullptr) << boton;
    QTest::mouseClick(b, Qt::LeftButton);
}

enum class Cierre { cancelar, escape, aspa };
const char* nombreCierre(Cierre c) { return c == Cierre::cancelar ? "Cancelar" : c == Cierre::escape ? "Escape" : "aspa"; }

void cerrar(QWidget& dialogo, Cierre c, const char* cancelar) {
    switch (c) {
    case Cierre::cancelar: pulsar(dialogo, cancelar); break;
    case Cierre::escape: QTest::keyClick(&dialogo, Qt::Key_Escape); break;
    case Cierre::aspa: dialogo.close(); break;
    }
}

using Accion = std::function<void(QWidget&)>;

// One dialog: how the user opens it on the example (doing `accion` while it is open), and
// how it is left without storing.
struct Dialogo {
    std::string nombre;
    std::function<void(EjemploPreciso&, const Accion&)> abrir;
    std::vector<Cierre> cierres{Cierre::cancelar, Cierre::escape, Cierre::aspa};
    const char* aceptar = "btnAceptar";
    const char* cancelar = "btnCancelar";
    // "Aceptar" untouched stores nothing new (a breakdown saved makes its description).
    bool aceptarSinCambios = true;
    bool pestanas = false;   // its boxes lie on tabs, all reachable
    // Boxes whose empty text is a value: a building shade's X emptied makes it a polygon.
    std::vector<std::string> vaciables = {};
};

// An element of the building opened as the 3D editor and the tree open it.
Dialogo elemento(const char* nombre) {
    return {nombre, [nombre](EjemploPreciso& e, const Accion& accion) {
                ObjetoBase* o = EjemploDialogos::buscarEn(Edificio::dameInstanciaExistente(), nombre);
                if (!o) o = EjemploDialogos::buscarEn(dameBdBuildingShades(), nombre);
                ASSERT_NE(o, nullptr) << nombre;
                EXPECT_TRUE(enDialogoModal([o] { EXPECT_TRUE(editarElementoDelEdificio(*o, nullptr)); }, accion));
            }};
}

// The conditions window shown on the project's condition "Oficina"; false when it is not
// in its tree.
bool mostrarOficina(TforVentanaAsignarPropiedades& v) {
    v.resize(1000, 700);
    v.cargarArbolGeometria();
    v.show();
    const auto nodos = v.tvGeometria->findItems("Oficina", Qt::MatchExactly | Qt::MatchRecursive);
    EXPECT_FALSE(nodos.isEmpty());
    if (nodos.isEmpty()) return false;
    v.tvGeometria->setCurrentItem(nodos.first());
    QApplication::processEvents();
    return true;
}

std::vector<Dialogo> dialogos() {
    std::vector<Dialogo> d;
    for (const char* n : {"P01", "P01_E01", "P01_E01_PE001", "P01_E01_PE001_V", "P01_E01_Techo", "P01_E01_PE002",
                          "P01_E01_Solera", "SOMBRA_R"})
        d.push_back(elemento(n));
    d.back().vaciables = {"edX"};
    d.push_back({"Pared trombe", [](EjemploPreciso& e, const Accion& accion) {
                     EXPECT_TRUE(enDialogoModal([&e] { editarParedTrombe(e.trombe); }, accion));
                 }});
    d.push_back({"Datos generales", [](EjemploPreciso& e, const Accion& accion) {
                     std::string localidad;
                     Edificio::dameInstanciaExistente()->dameTexto("Localidad", localidad);
                     EXPECT_TRUE(enDialogoModal([&] { editarDatosGenerales(e.datos, localidad); }, accion));
                 }});
    d.push_back({"Cota del plano", [](EjemploPreciso& e, const Accion& accion) {
                     EXPECT_TRUE(enDialogoModal(
                         [&e] {
                             TforVentanaCotaPlano cota(nullptr, e.cotaPlano);
                             cota.exec();
                         },
                         accion));
                 }});
    // The options window is no dialog: it has no "Cancelar", and what is not accepted is
    // forgotten when it is shown again.
    d.push_back({"Opciones",
                 [](EjemploPreciso& e, const Accion& accion) {
                     VistaPuentesTermicos puentes(e.proyecto->damePuentes());
                     TforVentanaOpciones v(*e.proyecto, *dameDirectorios());
                     v.ponVistaPuentes(&puentes);
                     v.resize(900, 700);
                     v.cargar();
                     v.show();
                     accion(v);
                 },
                 {Cierre::aspa},
                 "btnAceptar",
                 "",
                 true,
                 true});
    // In the demand and rating editions, whose options hide "Continuar c\xE1lculos" ticked.
    for (const unsigned char edicion : {1, 4})
        d.push_back({"Opciones, edici\xF3n " + std::to_string(edicion),
                     [edicion](EjemploPreciso& e, const Accion& accion) {
                         struct Edicion {
                             explicit Edicion(unsigned char n) { dameVersion().ponCodigoVersion(n); }
                             ~Edicion() { dameVersion().ponCodigoVersion(0); }
                         } enCurso(edicion);
                         VistaPuentesTermicos puentes(e.proyecto->damePuentes());
                         TforVentanaOpciones v(*e.proyecto, *dameDirectorios());
                         v.ponVistaPuentes(&puentes);
                         v.resize(900, 700);
                         v.cargar();
                         v.show();
                         accion(v);
                     },
                     {Cierre::aspa},
                     "btnAceptar",
                     "",
                     true,
                     true});
    d.push_back({"Opciones, Siguiente",
                 [](EjemploPreciso& e, const Accion& accion) {
                     VistaPuentesTermicos puentes(e.proyecto->damePuentes());
                     TforVentanaOpciones v(*e.proyecto, *dameDirectorios());
                     v.ponVistaPuentes(&puentes);
                     v.cargar();
                     v.show();
                     accion(v);
                 },
                 {},
                 "btnSiguiente",
                 "",
                 true,
                 true});
    // The conditions window on the project's condition "Oficina".
    d.push_back({"Condiciones",
                 [](EjemploPreciso& e, const Accion& accion) {
                     TforVentanaAsignarPropiedades v;
                     if (mostrarOficina(v)) accion(v);
                 },
                 {Cierre::aspa}});
    // The same with the other unit of a pair chosen, whose box then starts empty.
    using Radio = QRadioButton* TforVentanaAsignarPropiedades::*;
    const std::pair<const char*, std::pair<Radio, Radio>> pares[] = {
        {"Ocupaci\xF3n", {&TforVentanaAsignarPropiedades::rbPersonas, &TforVentanaAsignarPropiedades::rbAreaPersonas}},
        {"Iluminaci\xF3n", {&TforVentanaAsignarPropiedades::rbKWIlu, &TforVentanaAsignarPropiedades::rbWAreaIlu}},
        {"Equipos", {&TforVentanaAsignarPropiedades::rbKWEqu, &TforVentanaAsignarPropiedades::rbWAreaEqu}},
        {"Infiltraci\xF3n", {&TforVentanaAsignarPropiedades::rbCaudal, &TforVentanaAsignarPropiedades::rbRenovaciones}}};
    for (const auto& [par, radios] : pares)
        d.push_back({std::string("Condiciones, otra unidad de ") + par,
                     [radios = radios](EjemploPreciso& e, const Accion& accion) {
                         TforVentanaAsignarPropiedades v;
                         if (!mostrarOficina(v)) return;
                         QRadioButton* otra = (v.*radios.first)->isChecked() ? v.*radios.second : v.*radios.first;
                         QTest::mouseClick(otra, Qt::LeftButton, {}, QPoint(4, otra->height() / 2));
                         EXPECT_TRUE(otra->isChecked());
                         accion(v);
                     },
                     {Cierre::aspa},
                     "btnAceptar",
                     "",
                     false});
    // Its breakdowns of the occupancy and of the equipment.
    for (const char* boton : {"btnDescripcionO", "btnDescripcionE"})
        d.push_back({boton,
                     [boton](EjemploPreciso& e, const Accion& accion) {
                         TforVentanaAsignarPropiedades v;
                         if (!mostrarOficina(v)) return;
                         QPushButton* b = boton == std::string("btnDescripcionO") ? v.btnDescripcionO : v.btnDescripcionE;
                         EXPECT_TRUE(enDialogoModal([b] { QTest::mouseClick(b, Qt::LeftButton); }, accion));
                         // What the breakdown left is stored only by the window's "Aceptar".
                         QTest::mouseClick(v.btnAceptar, Qt::LeftButton);
                     },
                     {Cierre::cancelar, Cierre::escape, Cierre::aspa},
                     "Guardar",
                     "Cancelar",
                     false});
    return d;
}

}  // namespace

// (a) "Aceptar" with nothing typed stores nothing new.
TEST(DialogosSinCambios, AceptarSinTeclearNoCambiaNada) {
    asegurarAplicacionVTK();
    for (const Dialogo& dialogo : dialogos()) {
        if (!dialogo.aceptarSinCambios) continue;
        SCOPED_TRACE(dialogo.nombre);
        EjemploPreciso ejemplo;
        ASSERT_TRUE(ejemplo.leido);
        const std::string antes = ejemplo.escrito();
        ejemplo.guion.vaciar();
        bool visto = false;
        dialogo.abrir(ejemplo, [&](QWidget& d) {
            visto = true;
            d.grab().save(QString(ZENDA_TEST_TMP) + "/sin_cambios_" + aUnicode(dialogo.nombre) + ".png");
            pulsar(d, dialogo.aceptar);
            if (qobject_cast<QDialog*>(&d)) {
                EXPECT_FALSE(d.isVisible()) << "the dialog stayed open";
            }
        });
        EXPECT_TRUE(visto);
        EXPECT_EQ(mensajes(ejemplo.guion), "");
        EXPECT_EQ(diferencia(antes, ejemplo.escrito()), "");
    }
}

// (b) A value typed in every box, then the dialog left without "Aceptar": nothing stored.
TEST(DialogosSinCambios, TecleadoYCanceladoNoCambiaNada) {
    asegurarAplicacionVTK();
    for (const Dialogo& dialogo : dialogos())
        for (Cierre cierre : dialogo.cierres) {
            SCOPED_TRACE(dialogo.nombre + ", " + nombreCierre(cierre));
            EjemploPreciso ejemplo;
            const std::string antes = ejemplo.escrito();
            dialogo.abrir(ejemplo, [&](QWidget& d) {
                for (QLineEdit* caja : cajasDe(d, dialogo.pestanas)) teclear(caja, QStringLiteral("7"));
                cerrar(d, cierre, dialogo.cancelar);
                if (qobject_cast<QDialog*>(&d)) {
                EXPECT_FALSE(d.isVisible()) << "the dialog stayed open";
            }
            });
            EXPECT_EQ(diferencia(antes, ejemplo.escrito()), "");
        }
}

// (c) Each number box takes both bounds its refusal prints.
TEST(DialogosSinCambios, CadaCajaAceptaLosLimitesQueImprime) {
    asegurarAplicacionVTK();
    const std::regex fuera("([^\n]*?): [^ \n]+ est\xE1 fuera del intervalo de ([^ \n]+) a ([^ \n]+)");
    for (const Dialogo& dialogo : dialogos()) {
        // A breakdown's "Guardar" writes the descriptions' library: its boxes have no range.
        if (!dialogo.aceptarSinCambios) continue;
        std::size_t numero = 0;
        {
            EjemploPreciso ejemplo;
            dialogo.abrir(ejemplo, [&](QWidget& d) { numero = cajasDe(d, dialogo.pestanas).size(); });
        }
        for (std::size_t i = 0; i < numero; ++i) {
            std::string caja, campo, limites[2];
            for (const char* fueraDeRango : {"1e9", "-1e9"}) {
                EjemploPreciso ejemplo;
                dialogo.abrir(ejemplo, [&](QWidget& d) {
                    const auto cajas = cajasDe(d, dialogo.pestanas);
                    if (i >= cajas.size()) return;
                    caja = cajas[i]->objectName().toStdString();
                    teclear(cajas[i], QString::fromLatin1(fueraDeRango));
                    pulsar(d, dialogo.aceptar);
                });
                std::smatch m;
                const std::string texto = mensajes(ejemplo.guion);
                if (std::regex_search(texto, m, fuera)) {
                    campo = m[1];
                    limites[0] = m[2];
                    limites[1] = m[3];
                    break;
                }
            }
            if (campo.empty()) continue;   // a box of any number
            for (const std::string& limite : limites) {
                SCOPED_TRACE(dialogo.nombre + ", " + caja + " = " + limite);
                EjemploPreciso ejemplo;
                dialogo.abrir(ejemplo, [&](QWidget& d) {
                    const auto cajas = cajasDe(d, dialogo.pestanas);
                    ASSERT_LT(i, cajas.size());
                    teclear(cajas[i], aUnicode(limite));
                    pulsar(d, dialogo.aceptar);
                });
                EXPECT_EQ(mensajes(ejemplo.guion).find(campo + ": "), std::string::npos) << mensajes(ejemplo.guion);
            }
        }
    }
}

// The buttons that read a box: the dialog's "Aceptar", or for the boxes of a wall's
// opening grid "Cambiar" (on its first row) and "A\xF1adir".
std::vector<const char*> puertasDe(QWidget& d, QLineEdit& caja, const Dialogo& dialogo) {
    auto* rejilla = d.findChild<QTableWidget*>("sgHuecos");
    for (const char* c : VistaPared::controlesHuecos)
        if (rejilla && caja.objectName() == QLatin1String(c)) {
            rejilla->setCurrentCell(0, 2);
            return {"btnCambiar", "btnAnadir"};
        }
    return {dialogo.aceptar};
}

// (d) Each number box (one that opens holding a number, or empty) emptied, then the button
// that reads it: refused with the message that names its field, as a word typed there is;
// the dialog stays open and nothing is stored.
TEST(DialogosSinCambios, CajaVaciadaSeRechazaNombrandola) {
    asegurarAplicacionVTK();
    const std::regex noNumero("([^\n]+): \"([^\"\n]*)\" no es un n\xFAmero\n");
    int probadas = 0;
    for (const Dialogo& dialogo : dialogos()) {
        std::vector<bool> numeros;
        {
            EjemploPreciso ejemplo;
            dialogo.abrir(ejemplo, [&](QWidget& d) {
                double v = 0;
                for (QLineEdit* e : cajasDe(d, dialogo.pestanas))
                    numeros.push_back(e->text().trimmed().isEmpty() ||
                                      CampoNumero::leerNumero(desdeUnicode(e->text()), v));
            });
        }
        for (std::size_t i = 0; i < numeros.size(); ++i) {
            if (!numeros[i]) continue;
            for (std::size_t p = 0;; ++p) {
                std::string caja, puerta, campo;
                bool otraPuerta = false;
                for (const char* texto : {"abc", ""}) {
                    EjemploPreciso ejemplo;
                    const std::string antes = ejemplo.escrito();
                    std::string alAbrir, despues;
                    bool abierto = true;
                    dialogo.abrir(ejemplo, [&](QWidget& d) {
                        const auto cajas = cajasDe(d, dialogo.pestanas);
                        ASSERT_LT(i, cajas.size());
                        // Only this box is wrong: another that opens empty gets a number.
                        for (std::size_t k = 0; k < cajas.size(); ++k)
                            if (k != i && numeros[k] && cajas[k]->text().trimmed().isEmpty())
                                teclear(cajas[k], QStringLiteral("1"));
                        alAbrir = ejemplo.escrito();
                        caja = cajas[i]->objectName().isEmpty() ? "#" + std::to_string(i)
                                                                : cajas[i]->objectName().toStdString();
                        const auto puertas = puertasDe(d, *cajas[i], dialogo);
                        puerta = puertas.at(p);
                        otraPuerta = p + 1 < puertas.size();
                        const bool abiertaVacia = cajas[i]->text().isEmpty();
                        teclear(cajas[i], QString::fromLatin1(texto));
                        pulsar(d, puerta.c_str());
                        abierto = d.isVisible();
                        despues = ejemplo.escrito();
                        // The first number box, and one that opens empty (a pair's other side),
                        // refused: as the user sees them.
                        const bool primera = std::find(numeros.begin(), numeros.end(), true) - numeros.begin() ==
                                             static_cast<std::ptrdiff_t>(i);
                        if (!*texto && (abiertaVacia || primera))
                            d.grab().save(QString(ZENDA_TEST_TMP) + "/vacia_" + aUnicode(dialogo.nombre) + "_" +
                                          QString::number(i) + ".png");
                    });
                    const bool vacia = *texto == '\0';
                    if (vacia && std::find(dialogo.vaciables.begin(), dialogo.vaciables.end(), caja) !=
                                     dialogo.vaciables.end())
                        break;
                    SCOPED_TRACE(dialogo.nombre + ", " + caja + " = \"" + texto + "\", " + puerta);
                    ++probadas;
                    std::smatch m;
                    const std::string mensaje = mensajes(ejemplo.guion);
                    EXPECT_TRUE(std::regex_match(mensaje, m, noNumero)) << mensaje;
                    if (!m.empty()) {
                        EXPECT_EQ(m[2].str(), texto);
                        if (vacia) {
                            EXPECT_EQ(m[1].str(), campo);
                        } else {
                            campo = m[1];
                        }
                    }
                    EXPECT_TRUE(abierto);
                    EXPECT_EQ(diferencia(alAbrir, despues), "");
                    EXPECT_EQ(diferencia(antes, ejemplo.escrito()), "");
                }
                if (!otraPuerta) break;
            }
        }
    }
    RecordProperty("cajas_y_textos_probados", probadas);
    EXPECT_GE(probadas, 80);
}

// (e) An opening of the wall's grid changed twice in a row ("Cambiar", another box typed,
// "Cambiar"), then "Aceptar": each box typed stores what was typed, every other keeps the
// opening's value to the last digit; the row shows the values rounded.
TEST(DialogosSinCambios, DosCambiosSeguidosGuardanLoNoTecleado) {
    asegurarAplicacionVTK();
    const char* const cajas[] = {"edX", "edY", "edAlto", "edAncho", "edRetran"};
    const char* const propiedades[] = {"X", "Y", "Altura", "Anchura", "Retranqueo"};
    const float guardados[] = {1.505f, 0.9f, 1.2f, 2.405f, 0.1f};
    const char* const tecleados[] = {"1.40", "0.80", "1.10", "2.30", "0.05"};
    const std::regex redondeado("-?[0-9]+\\.[0-9]{2}");
    for (int i = 0; i < 5; ++i)
        for (int j = 0; j < 5; ++j) {
            if (i == j) continue;
            SCOPED_TRACE(std::string(cajas[i]) + ", then " + cajas[j]);
            EjemploPreciso ejemplo;
            Ventana* ventana = ejemplo.buscar<Ventana>("P01_E01_PE001_V");
            ASSERT_NE(ventana, nullptr);
            for (int k = 0; k < 5; ++k) {
                float v = 0;
                ventana->dameReal(propiedades[k], v);
                ASSERT_FLOAT_EQ(v, guardados[k]) << propiedades[k];
            }
            elemento("P01_E01_PE001").abrir(ejemplo, [&](QWidget& d) {
                auto* rejilla = d.findChild<QTableWidget*>("sgHuecos");
                ASSERT_NE(rejilla, nullptr);
                rejilla->setCurrentCell(0, 2);
                for (int k : {i, j}) {
                    teclear(d.findChild<QLineEdit*>(cajas[k]), QString::fromLatin1(tecleados[k]));
                    pulsar(d, "btnCambiar");
                }
                for (int c = 2; c < 7; ++c) {
                    const std::string celda = rejilla->item(0, c) ? rejilla->item(0, c)->text().toStdString() : "";
                    EXPECT_TRUE(std::regex_match(celda, redondeado)) << c << ": " << celda;
                }
                if (i == 1 && j == 3) d.grab().save(QString(ZENDA_TEST_TMP) + "/hueco_dos_cambios.png");
                pulsar(d, "btnAceptar");
            });
            EXPECT_EQ(mensajes(ejemplo.guion), "");
            for (int k = 0; k < 5; ++k) {
                float v = 0;
                ventana->dameReal(propiedades[k], v);
                EXPECT_FLOAT_EQ(v, k == i || k == j ? std::stof(tecleados[k]) : guardados[k]) << propiedades[k];
            }
        }
}

// (f) An opening added through the grid of a wall (or a roof, where it has one) starts of
// the window type the options hold, as one drawn in the editors does.
TEST(DialogosSinCambios, HuecoNuevoDelTipoDeLasOpciones) {
    asegurarAplicacionVTK();
    int rejillas = 0;
    for (const char* nombre : {"P01_E01_PE001", "P01_E01_PE003", "P01_E02_PE002", "P01_E01_Techo"}) {
        SCOPED_TRACE(nombre);
        EjemploPreciso ejemplo;
        ListaTextos tipos;
        ASSERT_NE(dameBdHuecos(3), nullptr);
        dameBdHuecos(3)->crearHijo("Ventana de las opciones", Hueco::codigo, 0);
        dameBdHuecos(3)->listarNombres(tipos);
        ASSERT_GE(tipos.size(), 2u);
        ASSERT_EQ(tipos.back(), "Ventana de las opciones");
        struct Restaurar {
            std::string tipo = Defectos::dameInstancia()->VTipo;
            ~Restaurar() { Defectos::dameInstancia()->VTipo = tipo; }
        } restaurar;
        Defectos::dameInstancia()->VTipo = tipos.back();
        Muro* muro = ejemplo.buscar<Muro>(nombre);
        ASSERT_NE(muro, nullptr);
        const int antes = muro->dameNumeroHijos();
        bool conRejilla = false;
        elemento(nombre).abrir(ejemplo, [&](QWidget& d) {
            auto* lista = d.findChild<QComboBox*>("cbHuecos");
            if (!lista || !lista->isVisible()) return;
            conRejilla = true;
            EXPECT_EQ(desdeUnicode(lista->currentText()), tipos.back());
            if (std::string(nombre) == "P01_E01_PE001") {
                for (const auto& [caja, texto] : {std::pair{"edX", "0.20"}, {"edY", "0.90"}, {"edAlto", "1.00"},
                                                  {"edAncho", "0.50"}, {"edRetran", "0.00"}})
                    teclear(d.findChild<QLineEdit*>(caja), QString::fromLatin1(texto));
                pulsar(d, "btnAnadir");
                d.grab().save(QString(ZENDA_TEST_TMP) + "/hueco_nuevo_tipo_opciones.png");
                pulsar(d, "btnAceptar");
            }
        });
        if (!conRejilla) continue;
        ++rejillas;
        if (std::string(nombre) != "P01_E01_PE001") continue;
        EXPECT_EQ(mensajes(ejemplo.guion), "");
        ASSERT_EQ(muro->dameNumeroHijos(), antes + 1);
        std::string tipo;
        muro->dameHijo(antes)->dameTexto("Hueco", tipo);
        EXPECT_EQ(tipo, tipos.back());
    }
    EXPECT_GE(rejillas, 3);
}
