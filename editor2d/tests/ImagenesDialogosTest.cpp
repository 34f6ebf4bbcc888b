// The pictures the element dialogs and the options show: every file they look up is in
// the staged data and reads as a picture, each dialog shows its own, and a picture that
// cannot be read leaves an empty frame without a message.

#include "EntornoFormularios.h"

#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QRadioButton>
#include <QTabWidget>

#include <fstream>
#include <regex>
#include <set>

#include "editor2d/TforVentanasParedes.h"
#include "editor2d/TforVentanaVentana.h"
#include "editor2d/nucleo/VistasParedes.h"
#include "editor2d/nucleo/VistaVentana.h"
#include "model/ParedContactoTerreno.h"
#include "model/ParedTrombe.h"
#include "model/Ventana.h"
#include "platform/Rutas.h"

using namespace prueba;

namespace {

bool esImagen(const std::string& ruta) { return !QImage(QString::fromStdString(ruta)).isNull(); }

bool conImagen(FormularioQt& forma, const char* control) {
    auto* l = qobject_cast<QLabel*>(forma.control(control));
    return l && !l->pixmap(Qt::ReturnByValue).isNull();
}

qint64 claveImagen(FormularioQt& forma, const char* control) {
    auto* l = qobject_cast<QLabel*>(forma.control(control));
    return l ? l->pixmap(Qt::ReturnByValue).cacheKey() : 0;
}

}  // namespace

// Every picture the dialogs, the options and the start-up look up, found (whatever its
// case) in the staged folders and readable.
TEST(ImagenesDialogos, TodasLasQueSeBuscanEstanEnLosDatos) {
    const std::string lib = std::string(ZENDA_STAGE) + "/Librerias";
    const std::string img = std::string(ZENDA_STAGE) + "/Imagenes";
    const std::pair<const std::string*, const char*> buscadas[] = {
        {&lib, "Horizontal.jpg"}, {&lib, "Vertical.jpg"},   // louvres: opening dialog, options
        {&lib, "solEnt1.jpg"},    {&lib, "solEntIngles.jpg"},   // ground contact
        {&lib, "den-den.jpg"},    {&lib, "den-fue.jpg"},  {&lib, "fue-den.jpg"}, {&lib, "fue-fue.jpg"},   // Trombe
        {&lib, "VLogo.BMP"},      {&lib, "VChile.BMP"},   {&lib, "logoV.bmp"},   // start-up logos
        {&img, "Puentes/Forjado.jpg"}, {&img, "Puentes/forjado.jpg"}, {&img, "Puentes/EsqSal.jpg"},
        {&img, "Puentes/EsqEnt.jpg"},  {&img, "Puentes/CEsqSal.jpg"}, {&img, "Puentes/CEsqEnt.jpg"},
        {&img, "Puentes/CHueco.jpg"},  {&img, "Puentes/CPilar.jpg"},  {&img, "Puentes/UniVer.jpg"},
        {&img, "Puentes/UniSol.jpg"},  {&img, "Ladrillo.bmp"},   // a material without a picture
    };
    for (const auto& [carpeta, nombre] : buscadas) {
        SCOPED_TRACE(nombre);
        EXPECT_TRUE(esImagen(resolverRuta(*carpeta, nombre)));
    }
    // Each thermal-bridge type of the library names a picture that is there.
    std::ifstream puentes(resolverRuta(lib, "Puentes.inp"), std::ios::binary);
    const std::regex linea("^ *IMAGE *= *\"([^\"]*)\"");
    std::set<std::string> nombradas;
    for (std::string l; std::getline(puentes, l);) {
        std::smatch m;
        if (std::regex_search(l, m, linea)) nombradas.insert(m[1]);
    }
    EXPECT_EQ(nombradas.size(), 9u);
    for (const std::string& nombre : nombradas) {
        SCOPED_TRACE(nombre);
        EXPECT_TRUE(esImagen(resolverRuta(img, "Puentes/" + nombre)));
    }
}

TEST(ImagenesDialogos, HuecoConSusLetrasYLasLamas) {
    asegurarAplicacionVTK();
    EjemploDialogos ejemplo;
    auto* ventana = ejemplo.buscar<Ventana>("P01_E01_PE001_V");
    ASSERT_NE(ventana, nullptr);
    DialogoAbierto<TforVentanaVentana, VistaVentana, Ventana> d(*ventana);
    auto* paginas = d.forma.findChild<QTabWidget*>();
    paginas->setCurrentIndex(1);
    EXPECT_TRUE(conImagen(d.forma, "Image1"));
    EXPECT_TRUE(d.forma.control("Image1")->isVisible());
    guardarCaptura(d.forma, "hueco_letras");
    paginas->setCurrentIndex(2);
    struct Caso {
        const char* boton;
        bool imagen;
    };
    const Caso casos[] = {{"rbHorizontal", true}, {"rbNinguno", false}, {"rbVertical", true}};
    qint64 anterior = 0;
    for (const auto& c : casos) {
        SCOPED_TRACE(c.boton);
        qobject_cast<QRadioButton*>(d.forma.control(c.boton))->click();
        EXPECT_EQ(conImagen(d.forma, "imagen"), c.imagen);
        if (c.imagen) {
            EXPECT_NE(claveImagen(d.forma, "imagen"), anterior);   // each position its own picture
            anterior = claveImagen(d.forma, "imagen");
        }
        if (std::string(c.boton) == "rbVertical") guardarCaptura(d.forma, "hueco_lamas");
    }
    // A picture that cannot be read: an empty frame and no message.
    ejemplo.guion.vaciar();
    d.forma.ponImagen("imagen", std::string(ZENDA_TEST_TMP) + "/no_existe.jpg");
    EXPECT_FALSE(conImagen(d.forma, "imagen"));
    EXPECT_EQ(ejemplo.guion.numeroMensajes(), 0u);
}

TEST(ImagenesDialogos, ContactoTerrenoYTrombe) {
    asegurarAplicacionVTK();
    EjemploDialogos ejemplo;
    auto* terreno = ejemplo.buscar<ParedContactoTerreno>("P01_E01_Solera");
    ASSERT_NE(terreno, nullptr);
    {
        DialogoAbierto<TforVentanaParedContactoTerreno, VistaParedContactoTerreno, ParedContactoTerreno> d(*terreno);
        EXPECT_TRUE(conImagen(d.forma, "imgTipo"));
        guardarCaptura(d.forma, "imagen_contacto_terreno");
    }
    {
        TforVentanaParedTrombe propia;   // the form's own picture, before any type
        EXPECT_TRUE(conImagen(propia, "imgTipo"));
    }
    ParedTrombe pared("TROMBE1");
    DialogoAbierto<TforVentanaParedTrombe, VistaParedTrombe, ParedTrombe> d(pared);
    auto* tipo = qobject_cast<QComboBox*>(d.forma.control("cbTipo"));
    ASSERT_GE(tipo->count(), 4);
    std::set<qint64> vistas;
    for (int i = 0; i < tipo->count(); ++i) {
        SCOPED_TRACE(tipo->itemText(i).toStdString());
        tipo->setCurrentIndex(i);
        emit tipo->activated(i);
        EXPECT_TRUE(conImagen(d.forma, "imgTipo"));
        vistas.insert(claveImagen(d.forma, "imgTipo"));
        if (i == 3) guardarCaptura(d.forma, "imagen_trombe");
    }
    EXPECT_EQ(vistas.size(), 4u);   // each air path its own picture
    EXPECT_EQ(ejemplo.guion.numeroMensajes(), 0u);
}
