// calificar as a process on a copy of the staged tree: the bundled edition-4 dwelling
// runs the engine, the reference and the systems simulation and shows its rating; a
// systems simulation that is missing, aborts or crashes is reported and no rating shown.
#include "EjecucionPrueba.h"
#include "common/prueba/ArbolEjecucion.h"
#include "reports/tests/SalidaOrden.h"

#include "platform/FicheroTexto.h"

#include <sys/stat.h>

#include <cmath>
#include <iostream>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

namespace fs = std::filesystem;

// The staged programs, settings and data in a fresh folder named after the test, the
// example project in its Datos folder; answers the folder.
std::string copiarArbol() {
    const fs::path base = fs::path(ZENDA_TEST_TMP) / ::testing::UnitTest::GetInstance()->current_test_info()->name();
    const fs::path stage = fs::path(ZENDA_CALIFICAR).parent_path();
    prueba::prepararArbolEjecucion(base, stage, {"HOLVA", "PanoxW", "VELTA", "calificar"});
    for (const char* f : {"Vivienda.CTE", "Vivienda.xml"})
        fs::copy_file(fs::path(ZENDA_EJEMPLO_CALIFICACION) / f, base / "Datos" / f);
    return base.string();
}

prueba::Salida calificar(const std::string& base) {
    return prueba::ejecutar(base + "/Datos/Vivienda.CTE", base + "/calificar");
}

// The number after `etiqueta` in the text (NAN when absent).
double numeroTras(const std::string& texto, const std::string& etiqueta) {
    const std::size_t p = texto.find(etiqueta);
    return p == std::string::npos ? NAN : std::strtod(texto.c_str() + p + etiqueta.size(), nullptr);
}

}  // namespace

TEST(Calificar, EjemploCalificado) {
    const std::string base = copiarArbol();
    const prueba::Salida s = calificar(base);
    ASSERT_EQ(s.codigo, 0) << s.salida << s.errores;
    prueba::comprobarLetras(s.salida, 'E');
    for (const char* fila : {"|Consumo Energia Final Total|", "|Consumo Energia Primaria Total|", "|Emisiones de CO2 Total|",
                             "|Demanda en Calefacci\xC3\xB3n|"})
        EXPECT_NE(s.salida.find(fila), std::string::npos) << fila;
    // The heat the systems served is the engine's heating demand of the building (50 m²).
    const std::string informe = leerFicheroBytes(base + "/Resultados/ViviendaObj.res");
    const double servida = numeroTras(informe, "\"Global Demanda\" = INFORME\n   CAL = ");
    const double demanda = numeroTras(s.salida, "|Demanda en Calefacci\xC3\xB3n| ");
    EXPECT_NEAR(servida / 50.0, demanda, 0.05 * demanda) << informe << s.salida;
    EXPECT_TRUE(fs::exists(base + "/Datos/Vivienda_DS.XML"));
    // The energy-rating report, its path printed last.
    const std::string pdf = base + "/Documentos/ViviendaCAL.pdf";
    EXPECT_NE(s.salida.find(pdf + "\n"), std::string::npos) << s.salida;
    EXPECT_EQ(leerFicheroBytes(pdf).rfind("%PDF", 0), 0u);
    // The example's own systems cover their load: the report lists none of them under
    // default systems and load not covered.
    const std::string texto = salidaDe("pdftotext -enc UTF-8 '" + pdf + "' -");
    ASSERT_NE(texto.find("Calificaci\xC3\xB3n Energ\xC3\xA9tica"), std::string::npos) << texto;
    const std::size_t seccion = texto.find("Sistemas por defecto y carga no cubierta");
    if (seccion != std::string::npos) {
        const std::string lista = texto.substr(seccion, texto.find("\f", seccion) - seccion);
        for (const char* propio : {"S_Salon", "S_ACS"}) EXPECT_EQ(lista.find(propio), std::string::npos) << lista;
    }
}

// A failed systems simulation stops the rating: nothing is rated and no report is kept.
TEST(Calificar, SimulacionDeSistemasFallida) {
    struct Caso { const char* nombre; const char* programa; };
    const Caso casos[] = {
        {"sin programa", nullptr},
        {"abortada", "#!/bin/sh\nprintf '### Proceso de simulaci\\363n abortado ###\\n' > VELTA.log\nexit 0\n"},
        {"caida", "#!/bin/sh\n: > VELTA.log\nkill -SEGV $$\n"},
    };
    const std::string base = copiarArbol();
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        fs::remove(base + "/VELTA");
        if (c.programa) {
            guardarFicheroSeguro(base + "/VELTA", c.programa);
            chmod((base + "/VELTA").c_str(), 0755);
        }
        const prueba::Salida s = calificar(base);
        EXPECT_EQ(s.codigo, 1) << s.salida;
        EXPECT_NE(s.salida.find("No se ha calculado la calificaci\xC3\xB3n"), std::string::npos) << s.salida;
        EXPECT_EQ(s.salida.find("Calificaci\xC3\xB3n: "), std::string::npos);
        EXPECT_FALSE(fs::exists(base + "/Resultados/ViviendaObj.res"));
    }
}

// A dwelling without a hot-water or mixed system is refused before any program runs.
TEST(Calificar, ViviendaSinSistemaACS) {
    const std::string base = copiarArbol();
    std::string sistemas = leerFicheroBytes(base + "/Datos/Vivienda.xml");
    const std::size_t inicio = sistemas.find("   <SIS_ACS"), fin = sistemas.find("</SIS_ACS>");
    ASSERT_NE(inicio, std::string::npos);
    sistemas.erase(inicio, fin + std::string("</SIS_ACS>\n").size() - inicio);
    guardarFicheroSeguro(base + "/Datos/Vivienda.xml", sistemas);
    const prueba::Salida s = calificar(base);
    EXPECT_EQ(s.codigo, 1);
    EXPECT_NE(s.errores.find("El edificio debe contener al menos un sistema ACS o Mixto"), std::string::npos) << s.errores;
    EXPECT_FALSE(fs::exists(base + "/Temporal/newBDL.log"));
    EXPECT_FALSE(fs::exists(base + "/Datos/Vivienda_DS.XML"));
}

// The same dwelling as a tertiary building: the object alone, then, after its systems
// simulation, the reference building with its reference systems and its own simulation;
// the rating compares the two reports and adds lighting.
TEST(Calificar, TerciarioConReferencia) {
    const std::string base = copiarArbol();
    std::string proyecto = leerFicheroBytes(base + "/Datos/Vivienda.CTE");
    const std::string tipo = "TYPE-BUILD         = Unifamiliar";
    const std::size_t p = proyecto.find(tipo);
    ASSERT_NE(p, std::string::npos);
    proyecto.replace(p, tipo.size(), "TYPE-BUILD         = Terciario");
    guardarFicheroSeguro(base + "/Datos/Vivienda.CTE", proyecto);
    const prueba::Salida s = calificar(base);
    ASSERT_EQ(s.codigo, 0) << s.salida << s.errores;
    EXPECT_TRUE(fs::exists(base + "/Resultados/ViviendaObj.res"));
    EXPECT_TRUE(fs::exists(base + "/Resultados/ViviendaRef.res"));
    EXPECT_TRUE(fs::exists(base + "/Datos/Vivienda_DS_REF.XML"));
    const std::string referencia = leerFicheroBytes(base + "/Datos/Vivienda_DS_REF.XML");
    EXPECT_NE(referencia.find("S_Unizona_C_REF"), std::string::npos);
    EXPECT_NE(leerFicheroBytes(base + "/VELTA.log").find("ViviendaRef.res"), std::string::npos);
    EXPECT_NE(s.salida.find("|Consumo Energia Final en Iluminaci\xC3\xB3n|"), std::string::npos) << s.salida;
    EXPECT_NE(s.salida.find("Calificaci\xC3\xB3n: "), std::string::npos);
}

namespace {

// The example's systems file with `buscado` replaced by `puesto` (which must be there).
void cambiarSistemas(const std::string& base, const std::string& buscado, const std::string& puesto) {
    std::string sistemas = leerFicheroBytes(base + "/Datos/Vivienda.xml");
    const std::size_t p = sistemas.find(buscado);
    ASSERT_NE(p, std::string::npos) << buscado;
    sistemas.replace(p, buscado.size(), puesto);
    guardarFicheroSeguro(base + "/Datos/Vivienda.xml", sistemas);
}

// The output's lines that begin with `inicio`.
std::string lineas(const std::string& salida, const std::string& inicio) {
    std::string r;
    std::size_t p = 0;
    while ((p = salida.find(inicio, p)) != std::string::npos) {
        const std::size_t fin = salida.find('\n', p);
        r += salida.substr(p, fin - p) + "\n";
        p = fin;
    }
    return r;
}

}  // namespace

// Nonsense equipment, in the project's systems file or in the systems simulation's input, or
// an energy type the input lacks, ends the rating: the reason, with the equipment and the
// value, is printed; exit 1; nothing rated, no report.
TEST(Calificar, EquiposSinSentido) {
    struct Caso { const char* nombre; const char* buscado; const char* puesto; const char* mensaje; };
    const Caso casos[] = {
        {"rendimiento 0", "<renNom>0.92</renNom>", "<renNom>0</renNom>", "El equipo 'Caldera' tiene rendimiento nominal = 0"},
        {"potencia 0", "<conCalNom>1.4</conCalNom>", "<conCalNom>0</conCalNom>", "El equipo 'Split' tiene consumo de calefacci\xC3\xB3n nominal = 0"},
        {"coeficiente nan", "<coeficientes>1.14;-0.02</coeficientes>", "<coeficientes>nan;-0.02</coeficientes>",
         "El equipo 'Split': su factor de correcci\xC3\xB3n 'Split_conCal_T' (correcci\xC3\xB3n del consumo de calefacci\xC3\xB3n por temperatura) vale -"},
        {"coeficiente infinito", "<coeficientes>1.14;-0.02</coeficientes>", "<coeficientes>inf;-0.02</coeficientes>",
         "El equipo 'Split': su factor de correcci\xC3\xB3n 'Split_conCal_T' (correcci\xC3\xB3n del consumo de calefacci\xC3\xB3n por temperatura) vale -"},
        {"energia desconocida", "\"GasNatural\"", "\"Hidrogeno\"", "VELTA: Tipo de energ\xC3\xAD" "a desconocido: 'Hidrogeno'"},
        // Refused when the project's systems file is read, before any program runs.
        {"rendimiento negativo", "<renNom>0.92</renNom>", "<renNom>-0.92</renNom>",
         "El equipo 'Caldera' tiene rendimiento nominal = -0.92 en el fichero de sistemas"},
        {"capacidad no numerica", "<capNom>24.00</capNom>", "<capNom>abc</capNom>",
         "El equipo 'Caldera' tiene capacidad nominal = abc en el fichero de sistemas"},
        {"potencia negativa", "<conCalNom>1.4</conCalNom>", "<conCalNom>-1.4</conCalNom>",
         "El equipo 'Split' tiene consumo de calefacci\xC3\xB3n nominal = -1.4 en el fichero de sistemas"},
    };
    const std::string base = copiarArbol();
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        fs::copy_file(fs::path(ZENDA_EJEMPLO_CALIFICACION) / "Vivienda.xml", base + "/Datos/Vivienda.xml",
                      fs::copy_options::overwrite_existing);
        cambiarSistemas(base, c.buscado, c.puesto);
        fs::remove(base + "/Documentos/ViviendaCAL.pdf");
        const prueba::Salida s = calificar(base);
        EXPECT_EQ(s.codigo, 1) << s.salida;
        EXPECT_NE(s.salida.find("No se ha calculado la calificaci\xC3\xB3n"), std::string::npos) << s.salida;
        EXPECT_NE((s.salida + s.errores).find(c.mensaje), std::string::npos) << s.salida << s.errores;
        EXPECT_EQ(s.salida.find("Calificaci\xC3\xB3n: "), std::string::npos);
        EXPECT_FALSE(fs::exists(base + "/Resultados/ViviendaObj.res"));
        EXPECT_FALSE(fs::exists(base + "/Documentos/ViviendaCAL.pdf"));
    }
}

// The example's only floor repeated three times, and its hot water with it: every figure
// per m² and every letter as the example's.
TEST(Calificar, PlantaMultiplicada) {
    const std::string base = copiarArbol();
    const prueba::Salida una = calificar(base);
    ASSERT_EQ(una.codigo, 0) << una.salida << una.errores;
    std::string proyecto = leerFicheroBytes(base + "/Datos/Vivienda.CTE");
    const std::string planta = "      MULTIPLIER    = 1\n";
    const std::size_t p = proyecto.find(planta);
    ASSERT_NE(p, std::string::npos);
    proyecto.replace(p, planta.size(), "      MULTIPLIER    = 3\n");
    guardarFicheroSeguro(base + "/Datos/Vivienda.CTE", proyecto);
    cambiarSistemas(base, "<multiplicador>4</multiplicador>", "<multiplicador>12</multiplicador>");
    const prueba::Salida tres = calificar(base);
    ASSERT_EQ(tres.codigo, 0) << tres.salida << tres.errores;
    for (const char* inicio : {"Calefacci\xC3\xB3n: ", "Refrigeraci\xC3\xB3n: ", "ACS: ", "Calificaci\xC3\xB3n: ", "|"}) {
        SCOPED_TRACE(inicio);
        EXPECT_EQ(lineas(tres.salida, inicio), lineas(una.salida, inicio));
    }
}

// The commonest dwelling: a gas boiler with radiators for both rooms and the hot water, no
// air conditioning. The cooling goes to the default systems and is rated, and said.
TEST(Calificar, CalderaYRadiadores) {
    const std::string base = copiarArbol();
    std::string sistemas = leerFicheroBytes(base + "/Datos/Vivienda.xml");
    const std::size_t inicio = sistemas.find("   <SIS_UNIZONA"), fin = sistemas.find(" </Contenedor>\n </Edificio>");
    ASSERT_NE(inicio, std::string::npos);
    ASSERT_NE(fin, std::string::npos);
    sistemas.replace(inicio, fin - inicio, R"(   <SIS_MIXTO nombre="Caldera">
    <Equipos><Equipo>Caldera</Equipo></Equipos>
    <EquipoAcumulador>ninguno</EquipoAcumulador>
    <porcentajeES>60</porcentajeES>
    <contribucionSolarMinima>60</contribucionSolarMinima>
    <multiplicador>1</multiplicador>
    <UnidadesTerminales><Terminal>Radiador1</Terminal><Terminal>Radiador2</Terminal></UnidadesTerminales>
    <Zonas><Zona>P01_E01</Zona><Zona>P01_E02</Zona></Zonas>
    <DemandasACS><DemandaACS>Vivienda</DemandaACS></DemandasACS>
   </SIS_MIXTO>
 )");
    const std::string terminales = "<Contenedor nombre=\"UnidadesTerminales\" />";
    const std::size_t t = sistemas.find(terminales);
    ASSERT_NE(t, std::string::npos);
    sistemas.replace(t, terminales.size(), R"(<Contenedor nombre="UnidadesTerminales">
   <UT_AguaCaliente nombre="Radiador1"><zona>P01_E01</zona></UT_AguaCaliente>
   <UT_AguaCaliente nombre="Radiador2"><zona>P01_E02</zona></UT_AguaCaliente>
  </Contenedor>)");
    guardarFicheroSeguro(base + "/Datos/Vivienda.xml", sistemas);
    const prueba::Salida s = calificar(base);
    ASSERT_EQ(s.codigo, 0) << s.salida << s.errores;
    std::printf("%s", s.salida.c_str());
    const double refrigeracion = numeroTras(s.salida, "|Emisiones de CO2 en Refrigeraci\xC3\xB3n| ");
    EXPECT_GT(refrigeracion, 1.0) << s.salida;
    EXPECT_EQ(s.salida.find("Refrigeraci\xC3\xB3n: A"), std::string::npos) << s.salida;
    EXPECT_NE(s.salida.find("refrigeraci\xC3\xB3n"), std::string::npos) << s.salida;
}

// A house whose envelope fails the minimum requirements, with a gas boiler for its hot
// water: the rating goes on past them, as this edition does, and the label comes with the
// failures, grouped by requirement.
TEST(Calificar, RequisitosMinimosIncumplidos) {
    const fs::path base = fs::path(ZENDA_TEST_TMP) / "RequisitosMinimosIncumplidos";
    prueba::prepararArbolEjecucion(base, fs::path(ZENDA_CALIFICAR).parent_path(), {"HOLVA", "PanoxW", "VELTA", "calificar"});
    fs::copy_file(ZENDA_CASA_BURGOS, base / "Datos/CasaBurgos.CTE");
    guardarFicheroSeguro((base / "Datos/CasaBurgos.xml").string(), R"(<Definicion_Sistema><Edificio nombre="CasaBurgos">
<Contenedor nombre="Equipos"><EQ_Caldera nombre="Caldera"><capNom>24</capNom><renNom>0.92</renNom>
<tipoEnergia>"GasNatural"</tipoEnergia></EQ_Caldera></Contenedor>
<Contenedor nombre="DemandasACS"><DemandaACS nombre="Casa"><conACSDiario>0.9</conACSDiario>
<multiplicador>96</multiplicador><TUso>60</TUso><TRed>10.7</TRed></DemandaACS></Contenedor>
<Contenedor nombre="Sistemas"><SIS_ACS nombre="ACS"><Equipos><Equipo>Caldera</Equipo></Equipos>
<EquipoAcumulador>ninguno</EquipoAcumulador><DemandasACS><DemandaACS>Casa</DemandaACS></DemandasACS></SIS_ACS>
</Contenedor></Edificio></Definicion_Sistema>
)");
    const prueba::Salida s = prueba::ejecutar((base / "Datos/CasaBurgos.CTE").string(), (base / "calificar").string());
    EXPECT_EQ(s.codigo, 0) << s.salida << s.errores;
    const std::size_t etiqueta = s.salida.find("Calificaci\xC3\xB3n: ");
    ASSERT_NE(etiqueta, std::string::npos) << s.salida;
    for (const char* linea : {"El edificio no cumple los requisitos m\xC3\xADnimos:\n", "\"CONDENSACIONES INTERSTICIALES\"\n",
                              "\"Planta_101_E01_PE001\"\n", "\"Planta_101_E01_Med001\": U = 1.02W/m2K Ulimite = 0.74W/m2K\n"})
        EXPECT_NE(s.salida.find(linea, etiqueta), std::string::npos) << linea << "\n" << s.salida;
    EXPECT_EQ(s.salida.find("No se ha calculado la calificaci\xC3\xB3n"), std::string::npos) << s.salida;
}

namespace {

// The figure after "clave = " in the USO-SISTEMA record of `sistema` for `servicio` of a
// systems report (NAN when absent).
double usoSistema(const std::string& informe, const std::string& sistema, const std::string& servicio,
                  const std::string& clave) {
    for (std::size_t p = informe.find("= USO-SISTEMA"); p != std::string::npos;
         p = informe.find("= USO-SISTEMA", p + 1)) {
        const std::string registro = informe.substr(p, informe.find("..", p) - p);
        if (registro.find("SISTEMA = \"" + sistema + "\"") == std::string::npos) continue;
        if (registro.find("SERVICIO = " + servicio + "\n") == std::string::npos) continue;
        return numeroTras(registro, clave + " = ");
    }
    return NAN;
}

// The load the default systems served for `servicio` in a systems report.
double servidaPorDefecto(const std::string& informe, const std::string& servicio) {
    double total = 0;
    for (std::size_t p = informe.find("= USO-SISTEMA"); p != std::string::npos;
         p = informe.find("= USO-SISTEMA", p + 1)) {
        const std::string registro = informe.substr(p, informe.find("..", p) - p);
        if (registro.find("DEFECTO = 1\n") != std::string::npos &&
            registro.find("SERVICIO = " + servicio + "\n") != std::string::npos)
            total += numeroTras(registro, "SERVIDA = ");
    }
    return total;
}

}  // namespace

// A small office (96 m², open office and meeting room) in Córdoba, whose project names the
// locality in the older plain spelling "Cordoba", air-conditioned by the standard library's
// multi-split: its outdoor unit with the library's eight correction factors and three wall
// units; hot water from the library's boiler. It opens, finds its locality and weather, and
// is rated. The multi-split serves both services with no default system, and over the year
// it does what its rating and its curves make of it: a seasonal COP and EER within the
// span of its corrected efficiencies (rated 3.6 and 3.2).
TEST(Calificar, OficinaConMultisplitDeLaBiblioteca) {
    const fs::path base = fs::path(ZENDA_TEST_TMP) / "OficinaConMultisplitDeLaBiblioteca";
    prueba::prepararArbolEjecucion(base, fs::path(ZENDA_CALIFICAR).parent_path(), {"HOLVA", "PanoxW", "VELTA", "calificar"});
    for (const char* f : {"Oficina.CTE", "Oficina.xml"})
        fs::copy_file(fs::path(ZENDA_OFICINA) / f, base / "Datos" / f);
    const prueba::Salida s = prueba::ejecutar((base / "Datos/Oficina.CTE").string(), (base / "calificar").string());
    ASSERT_EQ(s.codigo, 0) << s.salida << s.errores;
    std::cout << s.salida;
    prueba::comprobarLetras(s.salida, 'G');
    const std::string informe = leerFicheroBytes((base / "Resultados/OficinaObj.res").string());
    struct Caso { const char* servicio; double minimo, maximo; };
    // Heating: COP 3.6 × (0.52 … 1.41); cooling: EER 3.2 × (0.79 … 1.29), both divided by
    // the part-load input of at most 1.29.
    const Caso casos[] = {{"CAL", 3.6 * 0.52 / 1.29, 3.6 * 1.41}, {"REF", 3.2 * 0.79 / 1.29, 3.2 * 1.29}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.servicio);
        const double servida = usoSistema(informe, "S_Multisplit", c.servicio, "SERVIDA");
        const double final = usoSistema(informe, "S_Multisplit", c.servicio, "FINAL");
        const double noCubierta = usoSistema(informe, "S_Multisplit", c.servicio, "NO-CUBIERTA");
        ASSERT_GT(servida, 0) << informe;
        EXPECT_GT(servida / final, c.minimo);
        EXPECT_LT(servida / final, c.maximo);
        EXPECT_LT(noCubierta, 0.05 * servida);
        EXPECT_LT(servidaPorDefecto(informe, c.servicio), 0.05 * servida);
    }
}
