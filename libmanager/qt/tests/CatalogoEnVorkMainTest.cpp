// The installed construction catalogues through the library window, as a user library of
// the same entries: every material and closure accepted as shown, every closure laid
// again layer by layer with the thickness box left as each material shows it, the library
// saved and read back, and its closures exported for the sibling program. Each entry
// keeps its thicknesses and its vapour resistance; the export rounds a thickness to its
// three decimals and never to 0.
#include "libmanager/tests/EntornoGestor.h"
#include "libmanager/qt/tests/VentanasPrueba.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <charconv>
#include <cmath>
#include <map>
#include <memory>
#include <regex>
#include <set>

#include "common/LeerBDL.h"
#include "common/prueba/Ficheros.h"
#include "libmanager/qt/TforGestorBD.h"
#include "libmanager/qt/TforPrincipal.h"
#include "platform/qt/TextoQt.h"

namespace {

// What a record of a library file holds, read with the keyword reader itself: a material's
// kind, thickness (m) and vapour diffusion factor, a closure's layers.
struct MaterialLeido {
    bool propiedades = true;
    float espesor = 0, mu = 1;
};
struct CerramientoLeido {
    std::string grupo;
    ListaTextos capas;
    std::vector<float> espesores;
};

LeerBDL registro(const LeerBDL& fichero, const std::string& tipo, const std::string& nombre) {
    bool encontrado = true;
    LeerBDL r(fichero, tipo, "\"" + nombre + "\"", encontrado);
    EXPECT_TRUE(encontrado) << tipo << " " << nombre;
    return r;
}

MaterialLeido leerMaterial(const LeerBDL& fichero, const std::string& nombre) {
    const LeerBDL r = registro(fichero, "MATERIAL", nombre);
    MaterialLeido m;
    std::string tipo;
    r.leerTexto("TYPE ", tipo);
    m.propiedades = tipo == "PROPERTIES";
    r.leerReal("THICKNESS ", m.espesor);
    r.leerReal("VAPOUR-DIFFUSIVITY-FACTOR ", m.mu);
    return m;
}

std::vector<float> espesoresDe(const LeerBDL& fichero, const std::string& nombre) {
    std::vector<float> e;
    registro(fichero, "LAYERS", nombre).leerListaReales("THICKNESS ", e);
    return e;
}

// Vapour resistance of the layers laid by their properties: the sum of mu times thickness
// (m of equivalent air).
double resistenciaVapor(const ListaTextos& capas, const std::vector<float>& espesores,
                        const std::map<std::string, MaterialLeido>& mats) {
    double sd = 0;
    for (std::size_t i = 0; i < capas.size() && i < espesores.size(); ++i) {
        const MaterialLeido& m = mats.at(capas[i]);
        if (m.propiedades) sd += static_cast<double>(m.mu) * espesores[i];
    }
    return sd;
}

// The catalogue's entries as a user library: the same records, none of them the program's.
std::string comoLibreriaDeUsuario(const std::string& catalogo) {
    const std::string texto = std::regex_replace(prueba::leerBytes(catalogo), std::regex("LIBRARY( *)=( *)YES"),
                                                 "LIBRARY$1=$2NO");
    return std::regex_replace(texto, std::regex("TEMPLARY = STANDARD"), "TEMPLARY = USER");
}

// The shortest text that reads back as the thickness, as a user types it.
QString tecleado(float espesor) {
    char t[32];
    const auto r = std::to_chars(t, t + sizeof t, espesor, std::chars_format::fixed);
    return QString::fromLatin1(t, static_cast<int>(r.ptr - t));
}

void pulsar(QWidget& w, const char* boton) {
    QTest::mouseClick(hijo<QPushButton>(w, boton), Qt::LeftButton);
    QApplication::processEvents();
}

}  // namespace

class CatalogoEnVorkMain : public EntornoGestor {
protected:
    void SetUp() override {
        aplicacion();
        EntornoGestor::SetUp();
    }
    std::string mensajes() const {
        std::string t;
        for (const auto& m : ui.dameMensajes()) t += m.texto + "\n";
        return t;
    }
};

// Both catalogues; each entry a row. The closures laid again are named "Copia <n>" after
// their row. Pictured: the two closures with the thinnest layers laid again, the vapour
// barrier and a material whose name is longer than its box, each after its "Aceptar".
TEST_F(CatalogoEnVorkMain, CadaEntradaVuelveComoSeGuardo) {
    const std::set<std::string> retratados = {"Fachada LP con MW 8 cm BV y PYL", "Techumbre zinc lana vidrio 10 cm",
                                              "Barrera de vapor de polietileno", "PUR Espuma de poliuretano proyectada 0.028"};
    int cerramientosProbados = 0, comoSeMuestra = 0;
    for (const std::string catalogo : {"BDCATALOGO.BDC", "Nerola.BDC"}) {
        SCOPED_TRACE(catalogo);
        const std::string usuario = raiz + "usuario_" + catalogo;
        prueba::escribirBytes(usuario, comoLibreriaDeUsuario(std::string(ZENDA_STAGE) + "/Librerias/" + catalogo));

        // The catalogue as written: its materials and closures, in its own order.
        const LeerBDL instalado(std::string(ZENDA_STAGE) + "/Librerias/" + catalogo);
        ASSERT_TRUE(instalado.tieneTexto());
        std::map<std::string, MaterialLeido> mats;
        std::vector<std::pair<std::string, std::string>> ordenMateriales;   // name, group
        std::vector<std::pair<std::string, CerramientoLeido>> cers;
        std::vector<QStringList> otrasRutas;   // glazings, frames, opening types
        {
            GestorBD g("CATALOGO", 2);
            ASSERT_TRUE(g.cargar(std::string(ZENDA_STAGE) + "/Librerias/" + catalogo));
            for (int i = 0; i < g.dameMateriales()->dameNumeroHijos(); ++i) {
                ObjetoBase* m = g.dameMateriales()->dameHijo(i);
                mats[m->dameNombre()] = leerMaterial(instalado, m->dameNombre());
                ordenMateriales.emplace_back(m->dameNombre(), m->dameGrupo());
            }
            for (int i = 0; i < g.dameCerramientos()->dameNumeroHijos(); ++i) {
                ObjetoBase* c = g.dameCerramientos()->dameHijo(i);
                CerramientoLeido k{c->dameGrupo(), {}, espesoresDe(instalado, c->dameNombre())};
                c->dameLista("Materiales", k.capas);
                ASSERT_EQ(k.capas.size(), k.espesores.size()) << c->dameNombre();
                cers.emplace_back(c->dameNombre(), k);
            }
            const std::pair<bdLibreria*, QString> familias[] = {
                {g.dameAcristalamientos(), "Vidrios"}, {g.dameMarcos(), "Marcos"}, {g.dameHuecos(), "Huecos y lucernarios"}};
            for (const auto& [lista, familia] : familias)
                for (int i = 0; i < lista->dameNumeroHijos(); ++i)
                    otrasRutas.push_back({"Semitransparentes", familia, aUnicode(lista->dameHijo(i)->dameGrupo()),
                                          aUnicode(lista->dameHijo(i)->dameNombre())});
        }
        ASSERT_GT(mats.size(), 50u);
        ASSERT_GT(cers.size(), 20u);

        auto principal = std::make_unique<TforPrincipal>();
        principal->resize(1200, 800);
        principal->show();
        TforGestorBD* v = principal->abrir(usuario);
        ASSERT_NE(v, nullptr);
        const std::string antes = raiz + "antes_" + catalogo;
        ASSERT_TRUE(principal->guardarActual(antes));
        ui.vaciar();

        // Accepted as shown: the library saved afterwards is the same, byte for byte.
        for (const auto& [nombre, grupo] : ordenMateriales) {
            SCOPED_TRACE(nombre);
            ASSERT_TRUE(v->seleccionarRuta({"Opacos", materiales, aUnicode(grupo), aUnicode(nombre)}));
            pulsar(*v, "btnAceptarMat");
            if (retratados.count(nombre))
                principal->grab().save(QString(ZENDA_TEST_TMP) + "/" + QString::fromStdString(catalogo) + "_" +
                                       aUnicode(nombre).left(12) + ".png");
            EXPECT_EQ(mensajes(), "");
            ui.vaciar();
        }
        std::map<std::string, QString> uMostrada;
        for (const auto& [nombre, c] : cers) {
            SCOPED_TRACE(nombre);
            ASSERT_TRUE(v->seleccionarRuta({"Opacos", cerramientos, aUnicode(c.grupo), aUnicode(nombre)}));
            uMostrada[nombre] = v->dameU()->text();
            pulsar(*v, "btnAceptarCer");
            EXPECT_EQ(mensajes(), "");
            ui.vaciar();
        }
        for (const QStringList& ruta : otrasRutas) {
            SCOPED_TRACE(ruta.join('/').toStdString());
            ASSERT_TRUE(v->seleccionarRuta(ruta));
            pulsar(*v, "btnAceptarProp");
            EXPECT_EQ(mensajes(), "");
            ui.vaciar();
        }
        const std::string aceptado = raiz + "aceptado_" + catalogo;
        ASSERT_TRUE(principal->guardarActual(aceptado));
        EXPECT_EQ(prueba::diferencia(prueba::leerBytes(antes), prueba::leerBytes(aceptado)), "");

        // Laid again: each layer's material chosen in the lists; the thickness box left as
        // the material shows it when the layer has the material's own thickness, typed
        // otherwise or when the box is empty (the material was already the one chosen); a
        // resistance layer takes none.
        auto* grupoMaterial = hijo<QComboBox>(*v, "cbGrupoMaterial");
        auto* material = hijo<QComboBox>(*v, "losMateriales");
        auto* espesor = hijo<QLineEdit>(*v, "Edit1");
        for (std::size_t k = 0; k < cers.size(); ++k) {
            const auto& [nombre, c] = cers[k];
            SCOPED_TRACE("laid again: " + nombre);
            ASSERT_TRUE(v->seleccionarRuta({"Opacos", cerramientos, aUnicode(c.grupo)}));
            v->ejecutarMenu("Crear Cerramiento");
            for (std::size_t i = 0; i < c.capas.size(); ++i) {
                SCOPED_TRACE(c.capas[i]);
                ObjetoBase* m = v->dameControlador().dameGestor().buscar(13, c.capas[i]);
                ASSERT_NE(m, nullptr);
                grupoMaterial->setCurrentText(aUnicode(m->dameGrupo()));
                material->setCurrentText(aUnicode(c.capas[i]));
                ASSERT_EQ(material->currentText(), aUnicode(c.capas[i]));
                const MaterialLeido& datos = mats.at(c.capas[i]);
                if (datos.propiedades && (c.espesores[i] != datos.espesor || espesor->text().isEmpty())) {
                    espesor->clear();
                    QTest::keyClicks(espesor, tecleado(c.espesores[i]));
                } else if (datos.propiedades) {
                    ++comoSeMuestra;
                }
                pulsar(*v, "btnNuevoMaterial");
            }
            auto* nombreCer = hijo<QLineEdit>(*v, "edNombreCer");
            nombreCer->clear();
            QTest::keyClicks(nombreCer, QString("Copia %1").arg(k));
            EXPECT_EQ(v->dameU()->text(), uMostrada[nombre]);
            pulsar(*v, "btnAceptarCer");
            EXPECT_EQ(mensajes(), "");
            ui.vaciar();
            if (retratados.count(nombre))
                principal->grab().save(QString(ZENDA_TEST_TMP) + "/" + QString::fromStdString(catalogo) + "_copia_" +
                                       QString::number(k) + ".png");
            ++cerramientosProbados;
        }
        const std::string guardado = raiz + "guardado_" + catalogo;
        ASSERT_TRUE(principal->guardarActual(guardado));
        principal.reset();

        // Read back: the same thicknesses and vapour resistances.
        const LeerBDL leido(guardado);
        ASSERT_TRUE(leido.tieneTexto());
        for (const auto& [nombre, m] : mats) {
            SCOPED_TRACE(nombre);
            const MaterialLeido vuelta = leerMaterial(leido, nombre);
            EXPECT_EQ(vuelta.propiedades, m.propiedades);
            if (m.propiedades) {
                EXPECT_FLOAT_EQ(vuelta.espesor, m.espesor);
            }
            EXPECT_FLOAT_EQ(vuelta.mu, m.mu);
        }
        for (std::size_t k = 0; k < cers.size(); ++k) {
            const auto& [nombre, c] = cers[k];
            SCOPED_TRACE(nombre);
            const double sd = resistenciaVapor(c.capas, c.espesores, mats);
            const std::vector<float> igual = espesoresDe(leido, nombre);
            ASSERT_EQ(igual.size(), c.espesores.size());
            for (std::size_t i = 0; i < igual.size(); ++i) EXPECT_NEAR(igual[i], c.espesores[i], 1e-6) << i;
            const std::string copia = "Copia " + std::to_string(k);
            const std::vector<float> otra = espesoresDe(leido, copia);
            ASSERT_EQ(otra.size(), c.espesores.size());
            // A resistance layer laid by hand is held with 0.05 m: it has no thickness of its own.
            for (std::size_t i = 0; i < otra.size(); ++i)
                EXPECT_NEAR(otra[i], mats.at(c.capas[i]).propiedades ? c.espesores[i] : 0.05f, 1e-6) << i;
            EXPECT_NEAR(resistenciaVapor(c.capas, igual, mats), sd, 1e-6 * sd);
            EXPECT_NEAR(resistenciaVapor(c.capas, otra, mats), sd, 1e-6 * sd);
        }

        // Exported for the sibling program, every entry in use.
        const std::string exportado = raiz + "exportado_" + catalogo + ".inp";
        {
            GestorBD g("GUARDADO", 2);
            ASSERT_TRUE(g.cargar(guardado));
            for (int i = 0; i < g.dameMateriales()->dameNumeroHijos(); ++i)
                g.dameMateriales()->dameHijo(i)->ponBooleano("Utilizado", 1);
            for (int i = 0; i < g.dameCerramientos()->dameNumeroHijos(); ++i)
                g.dameCerramientos()->dameHijo(i)->ponBooleano("Utilizado", 1);
            prueba::escribirBytes(exportado, prueba::escrito([&](FILE* f) { g.escribirVastron(f); }));
        }
        const LeerBDL vastron(exportado);
        for (const auto& [nombre, m] : mats) {
            if (!m.propiedades) continue;
            SCOPED_TRACE("exported: " + nombre);
            std::string corto;
            registro(leido, "MATERIAL", nombre).leerTexto("NAME_VASTRON", corto);
            EXPECT_FLOAT_EQ(leerMaterial(vastron, corto.substr(1, corto.size() - 2)).espesor, m.espesor);
        }
        for (std::size_t k = 0; k < cers.size(); ++k) {
            const auto& [nombre, c] = cers[k];
            for (const std::string& exportada : {nombre, "Copia " + std::to_string(k)}) {
                SCOPED_TRACE("exported: " + exportada);
                const std::vector<float> e = espesoresDe(vastron, exportada);
                const std::vector<float> guardados = espesoresDe(leido, exportada);
                ASSERT_EQ(e.size(), guardados.size());
                for (std::size_t i = 0; i < e.size(); ++i) {
                    SCOPED_TRACE(c.capas[i]);
                    EXPECT_GT(e[i], 0.0f);
                    EXPECT_LE(std::fabs(e[i] - guardados[i]), 0.0005f + 1e-7f);
                }
            }
        }
    }
    EXPECT_GT(cerramientosProbados, 50);
    EXPECT_GT(comoSeMuestra, 50);   // layers laid with the box as the material shows it
}
