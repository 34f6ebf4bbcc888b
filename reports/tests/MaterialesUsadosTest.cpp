// The verification report's construction chapter and checklist over a real project: the
// bundled example with a closure, its two materials, a glazing, a frame and an opening type
// added to its library and used by no element. Written as the calculation leaves the
// project (its input written, which marks the materials of every closure of the library),
// the report lists and asks to accredit only what the building's elements use.
#include "reports/DocumentoPDFZenda.h"
#include "reports/InformesProyecto.h"
#include "reports/PDFGrabado.h"

#include "app/EscritorProyecto.h"
#include "app/tests/EntornoApp.h"
#include "library/GestorBD.h"
#include "library/Material.h"
#include "library/bdLibreria.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace {

struct SinGraficos : GraficosInforme {
    bool guardarGraficoEdificio(const ResultadosZenda&, const std::string&) override { return false; }
};

// The records inserted before `ancla` in the example's text.
struct Insercion {
    const char* ancla;
    const char* registros;
};
const Insercion kSinUsar[] = {
    {"\"Hormigon armado\" = MATERIAL",
     "\"EPS Poliestireno expandido 0.037\" = MATERIAL\n"
     "    TYPE              = PROPERTIES\n"
     "    THICKNESS         =           0.06\n"
     "    CONDUCTIVITY      =          0.037\n"
     "    DENSITY           =             30\n"
     "    SPECIFIC-HEAT     =           1000\n"
     "    VAPOUR-DIFFUSIVITY-FACTOR =             20\n"
     "    NAME          = \"EPS Poliestireno expandido 0.037\"\n"
     "    GROUP         = \"Aislantes\"\n"
     "    IMAGE          = \"\"\n"
     "    LIBRARY       = YES\n"
     "    UTIL          =  YES\n"
     "    ..\n"
     "\"Teja ceramica\" = MATERIAL\n"
     "    TYPE              = PROPERTIES\n"
     "    THICKNESS         =           0.02\n"
     "    CONDUCTIVITY      =            1.3\n"
     "    DENSITY           =           2300\n"
     "    SPECIFIC-HEAT     =            840\n"
     "    VAPOUR-DIFFUSIVITY-FACTOR =             30\n"
     "    NAME          = \"Teja ceramica\"\n"
     "    GROUP         = \"Ceramicos\"\n"
     "    IMAGE          = \"\"\n"
     "    LIBRARY       = YES\n"
     "    UTIL          =  YES\n"
     "    ..\n"},
    {"\"Tabique LH sencillo enlucido\" = LAYERS",
     "\"Cubierta de teja sin usar\" = LAYERS\n"
     "    GROUP        = \"Cubiertas\"\n"
     "    MATERIAL     = (\"Teja ceramica\",\"EPS Poliestireno expandido 0.037\")\n"
     "    THICKNESS = ( 0.020000,           0.06)\n"
     "    LIBRARY       =  NO\n"
     "    UTIL          =  YES\n"
     "..\n"},
    {"\"Doble 4-12-4\" = GLASS-TYPE",
     "\"Simple 6 sin usar\" = GLASS-TYPE\n"
     "     GROUP             = \"Simples\"\n"
     "     TYPE              = SHADING-COEF\n"
     "     SHADING-COEF      =              1\n"
     "     GLASS-CONDUCTANCE =            5.7\n"
     "     LIBRARY       =  NO\n"
     "    UTIL          =  YES\n"
     "    ..\n"},
    {" \"Aluminio con rotura\" = NAME-FRAME",
     " \"Madera sin usar\" = NAME-FRAME\n"
     "      GROUP         = \"Maderas\"\n"
     "      FRAME-WIDTH   =           0.08\n"
     "      FRAME-CONDUCT =            2.2\n"
     "      FRAME-ABS     =            0.6\n"
     "                LIBRARY       = NO\n"
     "    UTIL          =  YES\n"
     "..\n"},
    {"\"Ventana doble\" = GAP",
     "\"Ventana sin usar\" = GAP\n"
     "     GROUP          = \"Ventanas\"\n"
     "     GROUP-GLASS         = \"Simples\"\n"
     "     GLASS-TYPE          = \"Simple 6 sin usar\"\n"
     "     GROUP-FRAME       = \"Maderas\"\n"
     "     NAME-FRAME        = \"Madera sin usar\"\n"
     "     PORCENTAGE        = 20.000000\n"
     "     INF-COEF          = 27.000000\n"
     "     LIBRARY           =  NO\n"
     "     UTIL              =  YES\n"
     "     ISDOOR            =  NO\n"
     "    ..\n"},
};

// What the example's elements use: the walls', roof's, slab's and partition's closures'
// materials, and the windows' glazing and frame.
const std::set<std::string> kMaterialesUsados = {
    "Ladrillo perforado",
    "Lana mineral",
    "XPS Poliestireno extruido 0.034",
    "Mortero de cemento o cal d 1900",
    "Forjado unidireccional entrevigado de hormig\xF3n",
    "Enlucido de yeso d 1150",
    "Baldosa de gres",
    "Tabique de LH sencillo",
};
const std::set<std::string> kNoUsados = {"Hormigon armado", "EPS Poliestireno expandido 0.037", "Teja ceramica",
                                         "Cubierta de teja sin usar", "Simple 6 sin usar", "Madera sin usar"};

class MaterialesUsados : public prueba::EntornoApp {
protected:
    // The example with the unused entries, read.
    void abrirEjemploConLibreriaSinUsar() {
        std::string texto = prueba::leer(ZENDA_EJEMPLO);
        for (const Insercion& i : kSinUsar) {
            const std::size_t p = texto.find(i.ancla);
            ASSERT_NE(p, std::string::npos) << i.ancla;
            texto.insert(p, i.registros);
        }
        const std::string ruta = this->ruta("Datos", "Ejemplo.CTE");
        prueba::escribir(ruta, texto);
        LectorProyecto lector(*proyecto, *carpetas);
        ASSERT_TRUE(lector.leerProyecto(ruta)) << textosMensajes();
        guion.vaciar();
    }

    // The texts of the report between the first text that contains `desde` and the first
    // one after it that contains `hasta` (the end when empty).
    std::vector<std::string> textosEntre(const std::string& desde, const std::string& hasta) const {
        std::vector<std::string> r;
        bool dentro = false;
        for (const auto& t : pdf.dameTextos()) {
            if (!dentro) {
                dentro = t.texto.find(desde) != std::string::npos;
                continue;
            }
            if (!hasta.empty() && t.texto.find(hasta) != std::string::npos) break;
            r.push_back(t.texto);
        }
        return r;
    }

    PDFGrabado pdf;
};

}  // namespace

TEST_F(MaterialesUsados, InformeListaYPideAcreditarSoloLoQueUsaElEdificio) {
    ASSERT_NO_FATAL_FAILURE(abrirEjemploConLibreriaSinUsar());
    // As "Calcular" leaves the project: its input written.
    proyecto->marcarUtilizados();
    EscritorProyecto escritor(*proyecto, *carpetas);
    ASSERT_TRUE(escritor.escribirProyecto(carpetas->dameRutaDAT("NewBDL.inp"), 0)) << textosMensajes();
    // The fixture bites: the input's writer marked the unused closure's materials.
    ObjetoBase* teja = proyecto->dameLibreria().dameMateriales()->buscarEntrada("Teja ceramica");
    ASSERT_NE(teja, nullptr);
    ASSERT_TRUE(teja->estaUtilizado());
    // A requirement failed, so that the report is written from the project alone.
    prueba::escribir(carpetas->dameRutaTMP("Ejemplo.log"),
                     "\"P01_E01_PE001\":U=1.20 > 0.86, \"REQUERIMIENTOS M\xCDNIMOS\"\nNO CUMPLE\n");

    pdf.ponAnchoCaracter(0.01f);   // no cell text shortened
    DocumentoPDFZenda doc(pdf, {base + "/Datos", carpetas->dameRutaLIB(""), carpetas->dameRutaTMP("")}, 0, false);
    SinGraficos graficos;
    InformesProyecto informes(*proyecto, *carpetas, graficos);
    ASSERT_TRUE(informes.escribirInformeRequisitos(doc)) << textosMensajes();

    const std::vector<std::string> materiales = textosEntre("Materiales", "Composici\xF3n de Cerramientos");
    const std::vector<std::string> composicion = textosEntre("Composici\xF3n de Cerramientos", "Cerramientos semitransparentes");
    const std::vector<std::string> vidrios = textosEntre("Vidrios", "Marcos");
    const std::vector<std::string> marcos = textosEntre("Marcos", "Huecos");
    const std::vector<std::string> lista = textosEntre("Lista de comprobaci\xF3n", "");
    ASSERT_FALSE(materiales.empty());
    ASSERT_FALSE(lista.empty());
    auto esta = [](const std::vector<std::string>& textos, const std::string& t) {
        return std::find(textos.begin(), textos.end(), t) != textos.end();
    };
    // Every material the building uses is listed and to be accredited (none is of the
    // program's library), each once in the materials table.
    for (const std::string& m : kMaterialesUsados) {
        SCOPED_TRACE(m);
        EXPECT_EQ(std::count(materiales.begin(), materiales.end(), m), 1);
        EXPECT_TRUE(esta(lista, m));
    }
    for (const std::string& n : kNoUsados) {
        SCOPED_TRACE(n);
        for (const auto* textos : {&materiales, &composicion, &vidrios, &marcos, &lista}) EXPECT_FALSE(esta(*textos, n));
    }
    // The glazing and frame of the windows: listed and in the checklist under their kinds.
    EXPECT_TRUE(esta(vidrios, "Doble 4-12-4"));
    EXPECT_TRUE(esta(marcos, "Aluminio con rotura"));
    for (const char* t : {"Material", "Acristalamiento", "Marco", "Doble 4-12-4", "Aluminio con rotura"}) EXPECT_TRUE(esta(lista, t)) << t;
    // The checklist's materials are exactly the building's: each name of the "Material"
    // group is one of them.
    std::set<std::string> pedidos;
    bool enMateriales = false;
    for (const std::string& t : lista) {
        if (t == "Material") { enMateriales = true; continue; }
        if (t == "Acristalamiento" || t == "Marco" || t == "Puentes t\xE9rmicos") enMateriales = false;
        if (enMateriales) pedidos.insert(t);
    }
    EXPECT_EQ(pedidos, kMaterialesUsados);

    // The report leaves the marks as the building's: the unused closure's materials are not
    // marked for whatever reads them next.
    EXPECT_FALSE(teja->estaUtilizado());
    EXPECT_EQ(guion.numeroMensajes(), 0u) << textosMensajes();
}
