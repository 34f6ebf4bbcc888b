// The demand report of a generated building of ten spaces: the description chapter,
// the building's demand results, each space's monthly section and a group's; and a
// window's design-day section. Read back as text and rendered page by page.
#include "AplicacionPruebas.h"
#include "app/tests/EntornoApp.h"
#include "reports/DocumentoPDF.h"
#include "reports/InformesProyecto.h"
#include "reports/graficos/GraficosInformeQt.h"
#include "reports/graficos/InformeDemanda.h"
#include "reports/graficos/InformeResultados.h"
#include "reports/graficos/ListaImagenes.h"
#include "reports/tests/ClimatizacionPrueba.h"
#include "reports/tests/SalidaOrden.h"
#include "platform/prueba/DiscoLleno.h"
#include "reports/DocumentoPDFZenda.h"
#include "results/ResEdificio.h"
#include "results/ResVentana.h"
#include "results/tests/FicheroVentanaPrueba.h"
#include "results/Resultados.h"
#include "results/UnionResEspacio.h"
#include "results/tests/Entorno.h"

#include <cstdio>
#include <functional>

using namespace prueba;

namespace {

constexpr int numEspacios = 10;

std::string nombreEspacio(int e) {
    char t[16];
    std::snprintf(t, sizeof t, "P01_E%02d", e + 1);
    return t;
}

// The example's library and one floor of ten spaces of 4 x 5 m in a row, each with a
// south wall holding a window, and a roof.
std::string proyectoDiezEspacios() {
    const std::string ejemplo = leer(ZENDA_EJEMPLO);
    std::string t = ejemplo.substr(0, ejemplo.find("\"P01_E01\" = POLYGON"));
    t += "\"Contorno\" = POLYGON\n    V1   =( 0, 0 )\n    V2   =( 40, 0 )\n    V3   =( 40, 5 )\n"
         "    V4   =( 0, 5 )\n    ..\n\"Sala\" = POLYGON\n    V1   =( 0, 0 )\n    V2   =( 4, 0 )\n"
         "    V3   =( 4, 5 )\n    V4   =( 0, 5 )\n    ..\n";
    const std::size_t libreria = ejemplo.find("TEMPLARY");
    t += ejemplo.substr(libreria, ejemplo.find("\"P01\" = FLOOR") - libreria);
    t += "\"P01\" = FLOOR\n      Z             =  0\n      POLYGON       =  \"Contorno\"\n"
         "      FLOOR-HEIGHT  =              3\n      SPACE-HEIGHT  =            2.7\n"
         "      MULTIPLIER    = 1\n      SHAPE         =  POLYGON\n      PREVIOUS      =  \"\"\n      ..\n";
    for (int e = 0; e < numEspacios; ++e) {
        const std::string n = nombreEspacio(e);
        t += "    \"" + n + "\" = SPACE\n            X                 =  " + std::to_string(4 * e) +
             "\n            Y                 =              0\n            HEIGHT            =            2.7\n"
             "            SHAPE             = POLYGON \n            POLYGON           = \"Sala\"\n"
             "            TYPE              = CONDITIONED\n            SPACE-TYPE        = \"Residencial\"\n"
             "            ..\n            \"" + n + "_M\" = EXTERIOR-WALL\n"
             "                  ABSORPTANCE   =            0.6\n"
             "                  CONSTRUCTION  = \"Muro de ladrillo\"\n"
             "                  LOCATION      = SPACE-V1\n                      ..\n"
             "\"" + n + "_V\" = WINDOW\nX              =            1\nY              =            0.9\n"
             "HEIGHT         =            1.2\nWIDTH          =            1.5\nGAP            = \"Ventana doble\"\n..\n"
             "            \"" + n + "_Techo\" = ROOF\n                  CONSTRUCTION  = \"Cubierta plana\"\n"
             "                  TILT          =              0\n                  LOCATION      = TOP\n"
             "                      ..\n";
    }
    return t;
}

// A demand results file of those ten spaces: space e needs (e + 1) times a base profile.
std::string resultadosDiezEspacios() {
    static const double cal[12] = {-9, -7, -5, -3, 0, 0, 0, 0, 0, -2, -4, -7};
    static const double ref[12] = {0, 0, 0, 0, 0.5, 2, 4, 3, 1, 0, 0, 0};
    static const char* conceptos[] = {"Paredes Exteriores", "Cubiertas", "Suelos", "Puentes T\xE9rmicos",
                                      "Solar Ventanas", "Transmisi\xF3n Ventanas", "Fuentes Internas",
                                      "Infiltraci\xF3n"};
    std::string t = "Numero de plantas\n1\nP01\n\nRESULTADOS A NIVEL DE ZONAS\nNumero de zonas\n" +
                    std::to_string(numEspacios) + "\n";
    char linea[256];
    auto mensual = [&](const double* v, double f) {
        std::string s;
        for (int m = 0; m < 12; ++m) {
            std::snprintf(linea, sizeof linea, "%s%f", m ? ", " : "", v[m] * f);
            s += linea;
        }
        return s + "\n";
    };
    for (int e = 0; e < numEspacios; ++e) {
        t += "Zona " + std::to_string(e + 1) + ", \"" + nombreEspacio(e) + "\"\n20.000000\n"
             "Concepto, Cal_positivo, Cal_negativo, Cal_neto, Ref_positivo, Ref_negativo, Ref_neto\n";
        for (int c = 0; c < 8; ++c) {
            std::snprintf(linea, sizeof linea, "%s, %f, %f, %f, %f, %f, %f\n", conceptos[c], 0.5 * (c + 1),
                          -1.5 * (c + 1), -1.0 * (c + 1), 0.8 * (c + 1), -0.2 * (c + 1), 0.6 * (c + 1));
            t += linea;
        }
        t += "TOTAL, 18.000000, -54.000000, -36.000000, 28.800000, -7.200000, 21.600000\n\n"
             "Numero de Componentes\n1\n"
             "Componente, Cal_positivo, Cal_negativo, Cal_neto, Ref_positivo, Ref_negativo, Ref_neto\n" +
             nombreEspacio(e) + "_M, 0.100000, -0.300000, -0.200000, 0.400000, -0.100000, 0.300000\n\n";
    }
    t += "RESULTADOS A NIVEL EDIFICIO\nCalefacci\xF3n, Refrigeraci\xF3n anual\n-203.500000, 57.750000\n"
         "Calefacci\xF3n mensual\n" + mensual(cal, 6) + "Refrigeraci\xF3n mensual\n" + mensual(ref, 6) +
         "\nNumero de zonas\n" + std::to_string(numEspacios) +
         "\nNombre, m2, multiplicador, Calefacci\xF3n, Refrigeraci\xF3n\n";
    for (int e = 0; e < numEspacios; ++e) {
        std::snprintf(linea, sizeof linea, "\"%s\", 20.000000, 1.000000, %f, %f\n", nombreEspacio(e).c_str(),
                      -37.0 * (e + 1), 10.5 * (e + 1));
        t += linea;
    }
    t += "TOTAL, 200.000000, -203.500000, 57.750000\n\nCalefacci\xF3n mensual por zonas\n";
    for (int e = 0; e < numEspacios; ++e) t += mensual(cal, e + 1);
    t += "\nRefrigeraci\xF3n mensual por zonas\n";
    for (int e = 0; e < numEspacios; ++e) t += mensual(ref, e + 1);
    return t;
}

class InformeDemandaDiez : public EntornoApp {
protected:
    void SetUp() override {
        asegurarAplicacion();
        EntornoApp::SetUp();
        registrarClasesResultados();
        const std::string fichero = ruta("Datos", "Diez.CTE");
        escribir(fichero, proyectoDiezEspacios());
        LectorProyecto lector(*proyecto, *carpetas);
        ASSERT_TRUE(lector.leerProyecto(fichero)) << textosMensajes();
        proyecto->marcarUtilizados();
        escribir(ruta("Resultados", "Diez.res"), resultadosDiezEspacios());
    }
};

}  // namespace

// The chapters in order with the generated spaces and their figures: the building's
// monthly table in kWh/m² and MWh (200 m² × 9 × 6 kWh/m² passes 9999 kWh), a space's
// in kWh (20 m² × 9 kWh/m²), and the group's section under its own chapter, with the
// members' areas the model gives.
TEST_F(InformeDemandaDiez, CapitulosYCifras) {
    Resultados resultados(*carpetas);
    ASSERT_TRUE(resultados.cargarFicheroRes("Diez", "Diez"));
    UnionResEspacio grupo;
    grupo.ponNombre("Planta entera");
    ResEdificio& edificio = *resultados.dameResultadoEdificio();
    std::vector<ResEspacio*> miembros;
    std::vector<std::string> nombres;
    for (int e = 0; e < numEspacios; ++e) nombres.push_back(nombreEspacio(e));
    grupo.ponMiembros(nombres, miembros);
    grupo.reconstruirMiembros(edificio);
    resultados.anadirAgrupacion(&grupo);

    GraficosInformeQt graficos;
    InformesProyecto informes(*proyecto, *carpetas, graficos);
    OpcionesInformeDemanda opciones;
    opciones.resultados.desgloseConceptos = true;
    opciones.resultados.resPorEspacio = true;
    // Two pictures put aside in the pictures window close the report.
    ListaImagenes imagenes;
    for (const char* titulo : {"Comparaci\xF3n Demanda Mensual", "Comparaci\xF3n Cargas Horarias"}) {
        QImage grafico(400, 250, QImage::Format_RGB32);
        grafico.fill(Qt::darkCyan);
        imagenes.anadirImagen(grafico, titulo);
    }
    opciones.graficosAdicionales = &imagenes;
    InformeDemanda informe(informes, resultados, *carpetas, opciones);
    const std::string pdf = ruta("Datos", "Demanda.pdf");
    ASSERT_TRUE(informe.escribir(pdf, "Diez"));

    // Each space's plan, drawn with the space filled red.
    EXPECT_TRUE(fs::exists(ruta("Temporal", "espacio.jpg")));
    const std::string texto = salidaDe("pdftotext -enc Latin1 '" + pdf + "' -");
    // The example's description, which the generated project keeps.
    enOrden(texto, {"Informe de Demanda Energ\xE9tica", "1. DATOS GENERALES", "Nombre del Proyecto",
                    "Vivienda de ejemplo", "Localidad", "Madrid", "Direcci\xF3n del Proyecto",
                    "Calle del Ejemplo 1", "Autor del Proyecto", "Equipo Zenda", "Autor de la Calificaci\xF3n",
                    "Zenda", "E-mail de contacto", "zenda@example.org", "Comunidad Aut\xF3noma", "Madrid",
                    "Tel\xE9" "fono de contacto", "910000000",
                    "2. DESCRIPCI\xD3N GEOM\xC9TRICA Y CONSTRUCTIVA",
                    "P01_E01", "P01_E10", "P01_E10_V", "3. Resultados Para el Edificio", "3.1. Demanda Anual",
                    "-203.5", "-40700.0", "3.2. Demanda Mensual", "Calefacci\xF3n (MWh)", "-8.40",
                    "3.3. Demanda Anual por Espacios", "Demanda Anual de Calefacci\xF3n", "P01_E10", "-370.00",
                    "-7400.00", "Demanda Anual de Refrigeraci\xF3n", "P01_E10", "105.00",
                    "4. Resultados por Espacios", "4.1. P01_E01", "Resultados Mensuales", "Calefacci\xF3n (kWh)",
                    "-60.0", "Desglose por Conceptos", "Paredes Exteriores", "4.10. P01_E10",
                    "5. Resultados Para las Uniones de Espacios", "5.1. Planta entera",
                    // The group's January: the area-weighted mean of its members.
                    "Calefacci\xF3n (kWh/m\xB2)", "-49.5", "5.2. Gr\xE1" "ficos Adicionales",
                    "5.2.1. Comparaci\xF3n Demanda Mensual", "Comparaci\xF3n Cargas Horarias"});
    EXPECT_EQ(renderizar(pdf), 0);
}

// A disk that fills while a report is written (a file size limit, as a full disk answers a
// write): the demand report and the energy-rating report each answer false with a message
// naming the file and why, and the report written before stays byte for byte.
TEST_F(InformeDemandaDiez, DiscoLlenoConservaElInformeAnterior) {
    Resultados resultados(*carpetas);
    ASSERT_TRUE(resultados.cargarFicheroRes("Diez", "Diez"));
    GraficosInformeQt graficos;
    InformesProyecto informes(*proyecto, *carpetas, graficos);
    OpcionesInformeDemanda opciones;
    InformeDemanda demanda(informes, resultados, *carpetas, opciones);
    ListasPrueba listas;
    const std::string pdfDemanda = ruta("Datos", "Demanda.pdf");
    const std::string pdfCalificacion = carpetas->dameRutaDOC(proyecto->dameNombres().dameNombreProyecto() + "CAL.pdf");
    struct Caso { const char* nombre; std::string pdf; std::function<bool()> escribir; };
    const Caso casos[] = {
        {"demanda", pdfDemanda, [&] { return demanda.escribir(pdfDemanda, "Diez"); }},
        {"calificacion", pdfCalificacion, [&] {
             DocumentoPDFZenda doc({carpetas->dameRutaDOC(""), carpetas->dameRutaLIB(""), carpetas->dameRutaTMP("")}, 4,
                                   false);
             return informes.escribirInformeCalificacion(doc, ruta("Temporal", "graficoEdi.jpg"), &listas);
         }},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        ASSERT_TRUE(c.escribir()) << textosMensajes();
        const std::string anterior = leer(c.pdf);
        ASSERT_GT(anterior.size(), 2048u);
        guion.vaciar();
        bool escrito = true;
        {
            prueba::DiscoLleno lleno(1024);
            escrito = c.escribir();
        }
        EXPECT_FALSE(escrito);
        bool dicho = false;
        for (const auto& m : guion.dameMensajes())
            dicho = dicho || (m.texto.find(c.pdf + " (el disco est\xE1 lleno") != std::string::npos &&
                              m.texto.find("el documento anterior sigue como estaba") != std::string::npos);
        EXPECT_TRUE(dicho) << textosMensajes();
        EXPECT_EQ(leer(c.pdf), anterior);
    }
}

// A window's design days: its heading, the summer and winter pages with their six
// legend lines and the temperatures page.
TEST_F(InformeDemandaDiez, SeccionDeVentana) {
    const std::string ruta = this->ruta("Temporal", "V001.txt");
    escribir(ruta, ficheroVentanaPunta("P01_E01_V", 1.8, [](int i, int c) { return (i % 24) + c + (i / 24) % 3; }));
    ResVentana ventana("P01_E01_V");
    std::FILE* f = std::fopen(ruta.c_str(), "r");
    ASSERT_NE(f, nullptr);
    EXPECT_FLOAT_EQ(ventana.leerFicheroVentana(f), 1.8f);
    std::fclose(f);
    const std::string pdf = this->ruta("Datos", "Ventana.pdf");
    {
        DocumentoPDF doc(std::string(ZENDA_DATOS) + "/Librerias");
        ASSERT_EQ(doc.abrir(pdf), 1);
        doc.escribirPortada({"Diez", "Informe de Cargas Punta"});
        doc.nuevaPagina();
        InformeResultados secciones(doc, carpetas->dameRutaTMP(""), {});
        secciones.escribirPDF(ventana);
        doc.terminarPagina();
        doc.cerrar();
    }
    for (const char* imagen : {"VHC1V.jpg", "VHC1I.jpg", "VHT1.jpg"})
        EXPECT_TRUE(fs::exists(this->ruta("Temporal", imagen))) << imagen;
    const std::string texto = salidaDe("pdftotext -enc Latin1 '" + pdf + "' -");
    enOrden(texto, {"P01_E01_V", "Demanda Horaria Verano", "Radiaci\xF3n antes de obst\xE1" "culos remotos",
                    "Ganancia marco", "Demanda Horaria Invierno", "Ganancia marco", "Temperaturas"});
    EXPECT_EQ(renderizar(pdf), 0);
}

// The peak-load report of the ten spaces from planted hourly loads: space e needs
// (e + 1) kW of heating at 8 h of a January day; the group of all ten, summing its
// members hour by hour, needs 55 kW then.
TEST_F(InformeDemandaDiez, InformeDeCargasPunta) {
    escribirCargas(ruta("Temporal", "Cargas1.TV"), numEspacios, [](int e, int r, int s, int h) {
        return s == 0 && r == 5 && h == 8 ? -1000.0f * (e + 1) : 0.0f;
    });
    Resultados resultados(*carpetas);
    ASSERT_TRUE(resultados.cargarFicheroRes("Diez", "Diez"));
    resultados.cargarResultadosHorarios(*Edificio::dameInstanciaExistente());
    UnionResEspacio grupo;
    grupo.ponNombre("Planta entera");
    grupo.ponTipoUnion(1);
    std::vector<std::string> nombres;
    for (int e = 0; e < numEspacios; ++e) nombres.push_back(nombreEspacio(e));
    grupo.ponMiembros(nombres, {});
    grupo.reconstruirMiembros(*resultados.dameResultadoEdificio());
    grupo.calcularPuntasDiasTipo();
    resultados.anadirAgrupacion(&grupo);

    GraficosInformeQt graficos;
    InformesProyecto informes(*proyecto, *carpetas, graficos);
    OpcionesInformeDemanda opciones;
    opciones.caracteristicasConstructivas = false;
    opciones.resultados.puntasVariable.tablasCalefaccion = true;
    opciones.resultados.puntasVariable.horariaCalLocal = true;
    InformeDemanda informe(informes, resultados, *carpetas, opciones);
    const std::string pdf = ruta("Datos", "Puntas.pdf");
    ASSERT_TRUE(informe.escribirCargasPunta(pdf, "Diez", ruta("Temporal", "Tempera.e")));
    const std::string texto = salidaDe("pdftotext -enc Latin1 '" + pdf + "' -");
    // The general data come first whatever the options say.
    enOrden(texto, {"Informe de Cargas Punta", "1. DATOS GENERALES", "Vivienda de ejemplo",
                    "2. Resultados por Espacios", "2.1. P01_E01",
                    "Superficie: 20.0 m\xB2", "Carga Punta de Calefacci\xF3n a Temperatura Variable (kW)",
                    "enero, ", "a las 8 horas", "-1.0", "2.10. P01_E10", "-10.0",
                    "3. Resultados Para las Uniones de Espacios", "3.1. Planta entera", "Superficie: 200.0",
                    " kW", "-55.0"});
    EXPECT_EQ(renderizar(pdf), 0);
}
