// The HVAC sections of a project drawn into a real PDF file (libharu), for a person to
// look at: systems, equipment, terminal units, modified factors and solar contribution.
#include "hvac/tests/EntornoHVAC.h"

#include "hvac/factores/Curva.h"
#include "hvac/equipos/EQ_Acumulador_AC.h"
#include "hvac/equipos/EQ_Caldera.h"
#include "hvac/sistemas/SIS_Acs.h"
#include "hvac/sistemas/SIS_Multizona_CD.h"
#include "hvac/equipos/UT_ImpulsionAire.h"
#include "hvac/ficheros/bdEquipos.h"
#include "hvac/ficheros/bdSistemaBase.h"
#include "hvac/ficheros/bdTablas.h"
#include "hvac/ficheros/bdUnidadesTerminales.h"
#include "hvac/ficheros/bddemandaACS.h"
#include "hvac/equipos/demandaACS.h"
#include "reports/PDFHaru.h"

#include <filesystem>

TEST_F(EntornoHVAC, InformeEnUnPDFReal) {
    // Stands before the demand is created, because the constructor of demandaACS reads area,
    // building type and mean water temperature through dameEntornoACS.
    EntornoACSPrueba entorno;
    bdEquipos* equipos = bdEquipos::dameInstancia(3);
    equipos->crearHijo("Caldera", EQ_Caldera::codigo, 0);
    // The boiler refers to its factor by name; the curve called CapT is created just below.
    equipos->buscarEntrada("Caldera")->ponTexto("cap_T", "CapT");
    equipos->crearHijo("Deposito", EQ_Acumulador_AC::codigo, 0);
    bdTablas* tablas = bdTablas::dameInstancia(3);
    auto* curva = dynamic_cast<Curva*>(tablas->buscarEntrada(tablas->crearHijo("CapT", Curva::codigo, 0)));
    for (const char* c : {"1.02", "-0.0015"}) curva->anadirCoeficiente(c);
    for (const char* e : {"0", "1"}) curva->anadirExponente(e);
    curva->anadirNombreVariable("Timp");
    curva->anadirMaximoVariable("90");
    curva->anadirMinimoVariable("30");
    // The report has a section for modified factors, so the curve is marked as one.
    curva->ponBooleano("Modificado", 1);
    bdUnidadesTerminales* unidades = bdUnidadesTerminales::dameInstancia(3);
    unidades->crearHijo("Rejilla", UT_ImpulsionAire::codigo, 0);
    bddemandaACS::dameInstancia(3)->crearHijo("Vivienda", demandaACS::codigo, 0);
    bdSistemaBase* sistemas = bdSistemaBase::dameInstancia(3);
    auto* acs = dynamic_cast<SIS_Acs*>(sistemas->buscarEntrada(sistemas->crearHijo("ACS", SIS_Acs::codigo, 0)));
    // The system holds names too: boiler, demand and tank have all been created above under these
    // names.
    acs->anadirEquipo("Caldera");
    acs->anadirDemandaACS("Vivienda");
    acs->ponTexto("EquipoAcumulador", "Deposito");
    acs->ponTexto("porcentajeES", "");
    auto* cd = dynamic_cast<SIS_Multizona_CD*>(sistemas->buscarEntrada(sistemas->crearHijo("Conductos", SIS_Multizona_CD::codigo, 0)));
    cd->anadirUnidadTerminal("Rejilla");
    cd->ponTexto("vVentilacion", "120");

    const std::string carpeta = std::string(ZENDA_TEST_TMP) + "/informe";
    CarpetasInforme carpetas{carpeta, carpeta + "/lib", carpeta + "/tmp"};
    // The three folders are made before the document is opened in them; create_directories accepts
    // those that already exist.
    for (const auto& c : {carpetas.doc, carpetas.lib, carpetas.tmp}) std::filesystem::create_directories(c);
    PDFHaru pdf;
    {
        DocumentoPDFZenda documento(pdf, carpetas, 4, false);
        // An assertion, since drawing into a document that did not open would tell nothing.
        ASSERT_TRUE(documento.abrir("climatizacion"));
        documento.nuevaPagina();
        sistemas->escribirPDFZenda(documento);
        equipos->escribirPDFZenda(documento);
        unidades->escribirPDFZenda(documento);
        tablas->escribirPDFZenda(documento);
        // The solar contribution is drawn by the systems list as well, under a title of its own
        // after the four lists.
        documento.escribirTitulo("Justificaci\xF3n", 0);
        sistemas->escribirPDFContribucionSolar(documento);
        // Closed before the checks below, which look at the finished file on disk.
        documento.cerrar();
    }
    EXPECT_EQ(pdf.dameErrores(), 0);
    // file_size throws if the file does not exist. The size shows only that something was written;
    // the layout is left to the eye.
    EXPECT_GT(std::filesystem::file_size(carpeta + "/climatizacion.pdf"), 1000u);
    EXPECT_EQ(mensajes(), 0u);
}
