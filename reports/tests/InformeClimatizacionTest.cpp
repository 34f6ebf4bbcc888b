// The HVAC chapters of the energy-rating report over stand-in lists: which headings are
// written, which elements write their blocks, and in which order.
#include "reports/InformeClimatizacion.h"
#include "reports/tests/ClimatizacionPrueba.h"
#include "platform/PuertoUIGuion.h"
#include "reports/DocumentoPDFZenda.h"
#include "reports/PDFGrabado.h"

#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <functional>

using namespace prueba;

namespace {

struct Climatizacion : ::testing::Test {
    PDFGrabado pdf;
    PuertoUIGuion guion;
    CarpetasInforme carpetas{ZENDA_TEST_TMP "/doc", ZENDA_TEST_TMP "/sinlogos", ZENDA_TEST_TMP "/tmp"};
    void SetUp() override {
        for (const auto& c : {carpetas.doc, carpetas.lib, carpetas.tmp})
            std::filesystem::create_directories(c);
        ponPuertoUI(&guion);
    }
    void TearDown() override { ponPuertoUI(nullptr); }

    // What the three chapters write, as the texts of the body shown in order (without
    // the heading numbers, the page bands of a page break left out).
    std::vector<std::string> escribir(ListasClimatizacion* listas) {
        DocumentoPDFZenda doc(pdf, carpetas, 4, false);
        EXPECT_TRUE(doc.abrir("Casa"));
        doc.nuevaPagina();
        pdf.vaciar();
        InformeClimatizacion informe(listas);
        informe.escribirSistemas(doc);
        informe.escribirEquipamiento(doc);
        informe.escribirJustificacion(doc);
        std::vector<std::string> v;
        for (const auto& t : pdf.dameTextos()) {
            if (t.y > 842 - 4 * MaquetaPDF::cm || t.y < 2.7f * MaquetaPDF::cm)
                continue;
            const bool numerado = !t.texto.empty() && std::isdigit(static_cast<unsigned char>(t.texto[0]));
            v.push_back(numerado ? t.texto.substr(t.texto.find(' ') + 1) : t.texto);
        }
        return v;
    }
};

}  // namespace

// Every list with elements: systems all, equipment, units and factors only those in use;
// under the justification the constant-efficiency equipment in use between its two
// notes, and the solar-contribution table with the hot-water rows of every system.
TEST_F(Climatizacion, CapitulosEnSuOrden) {
    ListasPrueba l;
    anadirElemento(l.sistemas, "S1", 80, false);
    anadirElemento(l.sistemas, "S2", 82, true);
    anadirElemento(l.equipos, "Caldera", 67, true);
    anadirElemento(l.equipos, "Bomba", 72, true);
    anadirElemento(l.equipos, "Enfriadora", 72, false);
    anadirElemento(l.unidades, "Fancoil", 84, true);
    anadirElemento(l.unidades, "Radiador", 85, false);
    anadirElemento(l.factores, "Curva", 62, true, true);
    anadirElemento(l.factores, "Tabla", 64, false, true);
    const std::vector<std::string> esperado = {
        "Sistemas", "S1", "S2",
        "Equipos", "Caldera", "Bomba",
        "Unidades terminales", "Fancoil",
        "Factores de correcci\xF3n", "Curva",
        "Justificaci\xF3n",
        "Equipos rendimiento constante",
        "En el edificio se utilizan los sistemas de rendimiento constante:", "resumen Bomba",
        "cuyos rendimientos deben ser justificados en el proyecto.",
        "Contribuci\xF3n solar", "Nombre", "Contribuci\xF3n Solar Minima",
        "Contribuci\xF3n Solar Minima HE-4", "acs S1", "acs S2"};
    EXPECT_EQ(escribir(&l), esperado);
}

// What each list leaves out when it has nothing to show.
TEST_F(Climatizacion, SeccionesQueFaltan) {
    struct Caso {
        const char* nombre;
        std::function<void(ListasPrueba&)> llenar;
        std::vector<std::string> esperado;
    };
    const Caso casos[] = {
        {"listas vacias", [](ListasPrueba&) {}, {"Justificaci\xF3n"}},
        // A list with elements has its heading even when none is in use.
        {"nada en uso",
         [](ListasPrueba& l) {
             anadirElemento(l.equipos, "Enfriadora", 72, false);
             anadirElemento(l.unidades, "Radiador", 85, false);
         },
         {"Equipos", "Unidades terminales", "Justificaci\xF3n"}},
        // Factors in use but unchanged from the library: no heading at all.
        {"factores sin cambios", [](ListasPrueba& l) { anadirElemento(l.factores, "Curva", 62, true, false); },
         {"Justificaci\xF3n"}},
        // A modified factor not in use brings the heading but no block.
        {"factor cambiado sin uso", [](ListasPrueba& l) { anadirElemento(l.factores, "Curva", 62, false, true); },
         {"Factores de correcci\xF3n", "Justificaci\xF3n"}},
        // Equipment in use of another kind gives no constant-efficiency summary.
        {"sin rendimiento constante", [](ListasPrueba& l) { anadirElemento(l.equipos, "Caldera", 67, true); },
         {"Equipos", "Caldera", "Justificaci\xF3n"}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        ListasPrueba l;
        c.llenar(l);
        EXPECT_EQ(escribir(&l), c.esperado);
    }
    EXPECT_EQ(escribir(nullptr), std::vector<std::string>{"Justificaci\xF3n"});
}
