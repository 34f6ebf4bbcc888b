// Reading the standard systems library and the project systems file into their lists.
#include "hvac/tests/EntornoVista.h"

#include "hvac/factores/Curva.h"
#include "hvac/equipos/EQ_RendimientoCte.h"
#include "hvac/sistemas/SIS_Acs.h"
#include "hvac/sistemas/SIS_EDUnizona.h"
#include "hvac/factores/TablasTip1.h"
#include "hvac/factores/TablasTip2.h"
#include "hvac/ficheros/bdEquipos.h"
#include "hvac/ficheros/bdSistemaBase.h"
#include "hvac/ficheros/bdTablas.h"
#include "hvac/ficheros/bdUnidadesTerminales.h"
#include "hvac/ficheros/bddemandaACS.h"
#include "hvac/ficheros/vistaGeneral.h"

namespace {

class CargaSistemas : public EntornoVista {
protected:
    // The names come in list order, so comparing the result checks the count and the order as well
    // as the names.
    static std::vector<std::string> nombres(bdLibreria* lista) {
        std::vector<std::string> v;
        for (int i = 0; i < lista->dameNumeroHijos(); ++i) v.push_back(lista->dameHijo(i)->dameNombre());
        return v;
    }
    static std::vector<int> tipos(bdLibreria* lista) {
        std::vector<int> v;
        for (int i = 0; i < lista->dameNumeroHijos(); ++i) v.push_back(lista->dameHijo(i)->dameTipo());
        return v;
    }
    // Starts at -1 so that a property dameReal leaves unset is not mistaken for a real 0.
    static float real(ObjetoBase* o, const std::string& propiedad) {
        float v = -1;
        o->dameReal(propiedad, v);
        return v;
    }
    static std::string texto(ObjetoBase* o, const std::string& propiedad) {
        std::string t;
        o->dameTexto(propiedad, t);
        return t;
    }
    // Puts the test library where the loader looks for it. It has to run before
    // cargarBDTablasyEquipos, since a later call does not read the file again.
    void instalarBiblioteca() {
        prueba::escribirBytes(raiz + "lib/BDTablasyEquipos.xml", prueba::leerBytes(prueba::datos("biblioteca.xml")));
    }
};

using V = std::vector<std::string>;

}  // namespace

TEST_F(CargaSistemas, BibliotecaEstandar) {
    instalarBiblioteca();
    vistaGeneral::cargarBDTablasyEquipos();

    // The curve of two variables stays a curve; the table of four is skipped.
    bdTablas* factores = bdTablas::dameInstancia(0);
    EXPECT_EQ(nombres(factores), (V{"Curva dos", "Tabla uno"}));
    // Types are compared besides names because the two classes share one list: a curve loaded as a
    // table of two variables would keep its name and pass the check above.
    EXPECT_EQ(tipos(factores), (std::vector<int>{Curva::codigo, TablasTip1::forma.codigo}));
    auto* curva = dynamic_cast<Curva*>(factores->dameHijo(0));
    ASSERT_NE(curva, nullptr);
    EXPECT_EQ(curva->dameNumeroVariables(), 2);
    EXPECT_EQ(texto(curva, "tipoObjeto"), "EQ_Caldera");
    // The table holds the file's texts under other names: cargarElemento puts tipoPropiedad into
    // "SubTipo" and tipoObjeto into "TipoTabla".
    EXPECT_EQ(texto(factores->dameHijo(1), "SubTipo"), "capTotRefFCP");
    EXPECT_EQ(texto(factores->dameHijo(1), "TipoTabla"), "EQ_ED_AireAire_BDC");

    // A comment and an unknown tag between equipment shift nothing.
    bdEquipos* equipos = bdEquipos::dameInstancia(0);
    EXPECT_EQ(nombres(equipos), (V{"Caldera A", "Constante", "Split"}));
    // The codes follow the order of the names above, so 72 belongs to "Constante". An element
    // shifted by the unknown tag would show up as a wrong pair.
    EXPECT_EQ(tipos(equipos), (std::vector<int>{68, 72, 69}));
    EXPECT_EQ(enVELTA(equipos->dameHijo(1), "renCal"), "0.95");

    EXPECT_EQ(nombres(bdUnidadesTerminales::dameInstancia(0)), (V{"Radiador", "Interior"}));

    // Two demands of one name; the mains temperature only where the file gives one.
    bddemandaACS* demandas = bddemandaACS::dameInstancia(0);
    // The repeated name is expected: the unique name given at creation is replaced by the one in
    // the file.
    EXPECT_EQ(nombres(demandas), (V{"Vivienda", "Vivienda"}));
    EXPECT_FLOAT_EQ(real(demandas->dameHijo(0), "multiplicador"), 4);
    // The loader sets "TredLibre" and the value is read back here as "Tred"; 12 lies within the 0
    // to 30 that is kept.
    EXPECT_FLOAT_EQ(real(demandas->dameHijo(1), "Tred"), 12);

    // The one-value price wins over the mainland one, for both regions.
    bdTipoEnergia* energias = bdTipoEnergia::dameInstancia(0);
    EXPECT_EQ(nombres(energias), (V{"Gas Natural", "Electricidad"}));
    EXPECT_EQ(enVELTA(energias->dameHijo(0), "precioEnergia", 1), "0.060");
    EXPECT_EQ(enVELTA(energias->dameHijo(0), "precioEnergia", 0), "0.060");
    // Here the two regions differ, 3.011 for 0 and 2.368 for 1, which covers the factors given
    // separately, unlike the price above.
    EXPECT_EQ(enVELTA(energias->dameHijo(1), "conversionEnergiaPrimaria", 0), "3.011");
    EXPECT_EQ(enVELTA(energias->dameHijo(1), "conversionEnergiaPrimaria", 1), "2.368");

    // Nothing comes from a container of another name, and no systems from the library.
    EXPECT_EQ(bdSistemaBase::dameInstancia(0)->dameNumeroHijos(), 0);
    // Reports each message as a failure of its own instead of comparing a count, so the test
    // output carries the text of what went wrong.
    for (const auto& m : ui.dameMensajes()) ADD_FAILURE() << m.texto;
}

// Loaded once per process: a second call loads nothing, even from a changed file.
TEST_F(CargaSistemas, BibliotecaUnaVez) {
    instalarBiblioteca();
    vistaGeneral::cargarBDTablasyEquipos();
    // The replacement is well formed and holds a single boiler, "Otra". Reading it would therefore
    // change the list, and the check below would notice.
    prueba::escribirBytes(raiz + "lib/BDTablasyEquipos.xml",
                          "<L><S><Contenedor nombre=\"Equipos\"><EQ_Caldera nombre=\"Otra\"/></Contenedor></S></L>");
    vistaGeneral::cargarBDTablasyEquipos();
    EXPECT_EQ(nombres(bdEquipos::dameInstancia(0)), (V{"Caldera A", "Constante", "Split"}));
}

// Missing file: nothing, silently. Broken file: told, nothing loaded, nothing kept half.
TEST_F(CargaSistemas, BibliotecaAusenteORota) {
    vistaGeneral::cargarBDTablasyEquipos();
    EXPECT_EQ(bdTablas::dameInstancia(0)->dameNumeroHijos(), 0);
    EXPECT_EQ(mensajes(), 0u);
    // The text stops inside a tag, so parsing fails. pugixml keeps the part of the tree it built
    // before an error, which is why the empty list has to be checked too.
    prueba::escribirBytes(raiz + "lib/BDTablasyEquipos.xml", "<L><S><Contenedor nombre=\"Equipos\"><EQ_Caldera");
    // This second call does read the file: a call that found no file does not use up the single
    // load.
    vistaGeneral::cargarBDTablasyEquipos();
    EXPECT_EQ(bdEquipos::dameInstancia(0)->dameNumeroHijos(), 0);
    // ASSERT rather than EXPECT, because the next line indexes the first message and must not run
    // when there is none.
    ASSERT_EQ(mensajes(), 1u);
    EXPECT_EQ(ui.dameMensajes()[0].titulo, "Error");
}

TEST_F(CargaSistemas, ProyectoIdaYVuelta) {
    edificio();
    bdTablas* factores = bdTablas::dameInstancia(3);
    // crearHijo answers a key that buscarEntrada turns into the child, the same chain the loaders
    // use with crearHijoNombreUnico.
    auto* tabla = dynamic_cast<TablasTip2*>(factores->buscarEntrada(factores->crearHijo("T2", TablasTip2::forma.codigo, 0)));
    ASSERT_NE(tabla, nullptr);
    for (const char* v : {"0.5", "1"}) {
        tabla->anadirValorVI(v, 1);
        tabla->anadirValorVI(v, 2);
        tabla->anadirValorVD(v);
    }
    bdEquipos* equipos = bdEquipos::dameInstancia(3);
    equipos->crearHijo("Caldera", 68, 0);
    bddemandaACS* demandas = bddemandaACS::dameInstancia(3);
    // 14 lies between 0 and 30, so it is kept as typed and can be recognised after the reload;
    // outside that range the locality's mean would take its place.
    demandas->buscarEntrada(demandas->crearHijo("D1", 87, 0))->ponTexto("TredLibre", "14");
    bdSistemaBase* sistemas = bdSistemaBase::dameInstancia(3);
    auto* acs = dynamic_cast<SIS_Acs*>(sistemas->buscarEntrada(sistemas->crearHijo("ACS", SIS_Acs::codigo, 0)));
    // The system refers to its boiler and its demand by name, so these texts must match the
    // children created above in the lists of kind 3.
    acs->anadirEquipo("Caldera");
    acs->anadirDemandaACS("D1");
    // A system in the user list, not the project's. It shows below that freeing the project
    // empties list 2 as well, and that "Defecto" does not come back among the project systems.
    bdSistemaBase::dameInstancia(2)->crearHijo("Defecto", SIS_EDUnizona::codigo, 0);

    const std::string fichero = raiz + "Casa.xml";
    vistaGeneral::escribirSistemasProyecto(fichero, "Casa");
    // Kept in memory because the same file is written again at the end and compared with this
    // text.
    const std::string escrito = prueba::leerBytes(fichero);
    EXPECT_NE(escrito.find("<Edificio nombre=\"Casa\">"), std::string::npos);

    // Freed lists: the user systems go too, and the file brings the project's back.
    vistaGeneral::liberarListasProyecto();
    EXPECT_EQ(bdSistemaBase::dameInstancia(2)->dameNumeroHijos(), 0);
    EXPECT_EQ(bdEquipos::dameInstancia(3)->dameNumeroHijos(), 0);
    vistaGeneral::cargarSistemasProyecto(fichero);
    EXPECT_EQ(nombres(bdTablas::dameInstancia(3)), (V{"T2"}));
    EXPECT_EQ(nombres(bdEquipos::dameInstancia(3)), (V{"Caldera"}));
    EXPECT_EQ(nombres(bdSistemaBase::dameInstancia(3)), (V{"ACS"}));
    EXPECT_FLOAT_EQ(real(bddemandaACS::dameInstancia(3)->dameHijo(0), "Tred"), 14);

    // Written again, the same bytes.
    vistaGeneral::escribirSistemasProyecto(fichero, "Casa");
    // Comparing bytes covers what the name checks above do not look at, such as the values of the
    // table or the links of the system.
    EXPECT_EQ(prueba::leerBytes(fichero), escrito);
}

// What a user typed is what the systems file holds (0.80 is written 0.8, not
// 0.800000011920929), and every container keeps its items in the order of its list: the
// file saved, read back and saved again is the same text, and the lists their order.
TEST_F(CargaSistemas, LoTecleadoYSuOrdenSeGuardanIgual) {
    edificio();
    // The values are pairs of property and text, set through ponTexto just as typed; an empty list
    // leaves the element with its defaults.
    struct Elemento { bdLibreria* lista; const char* nombre; int tipo; std::vector<std::pair<const char*, const char*>> valores; };
    // The entries run against any natural sorting: "Curva B" before "Curva A", "Caldera 2" before
    // "Caldera 1", type 69 before 68. A writer or reader that sorted by name or grouped by type
    // would change the order.
    const std::vector<Elemento> elementos = {
        {bdTablas::dameInstancia(3), "Curva B", Curva::codigo, {{"tipoObjeto", "EQ_Caldera"}}},
        {bdTablas::dameInstancia(3), "Curva A", Curva::codigo, {{"tipoObjeto", "EQ_Caldera"}}},
        {bdEquipos::dameInstancia(3), "Split", 69, {{"conCalNom", "0.80"}, {"capCalNom", "4"}}},
        {bdEquipos::dameInstancia(3), "Caldera 2", 68, {{"capNom", "18.4"}}},
        {bdEquipos::dameInstancia(3), "Caldera 1", 68, {}},
        {bdEquipos::dameInstancia(3), "Electrico", 73, {{"conNom", "0.66"}}},
        {bdUnidadesTerminales::dameInstancia(3), "Radiador 2", 84, {{"capNom", "0.8"}}},
        {bdUnidadesTerminales::dameInstancia(3), "Radiador 1", 84, {}},
        {bddemandaACS::dameInstancia(3), "Piso 2", 87, {{"conACSDiario", "0.66"}, {"TredLibre", "18.4"}}},
        {bddemandaACS::dameInstancia(3), "Piso 1", 87, {{"TredLibre", "10.7"}}},
    };
    for (const Elemento& e : elementos) {
        ObjetoBase* o = e.lista->buscarEntrada(e.lista->crearHijo(e.nombre, static_cast<unsigned char>(e.tipo), 0));
        ASSERT_NE(o, nullptr) << e.nombre;
        for (const auto& [propiedad, valor] : e.valores) o->ponTexto(propiedad, valor);
        // Only the curves take this branch; for the other classes the cast gives null.
        if (auto* curva = dynamic_cast<Curva*>(o)) {
            curva->anadirCoeficiente("0.95");
            curva->anadirExponente("0");
        }
    }
    const std::string fichero = raiz + "Orden.xml";
    vistaGeneral::escribirSistemasProyecto(fichero, "Orden");
    const std::string primero = prueba::leerBytes(fichero);
    // "0.80" is typed and 0.8 expected, so the trailing zero goes. The typed "TredLibre" values,
    // 18.4 and 10.7, are looked for under the tag "TRed".
    for (const char* escrito : {"<conCalNom>0.8</conCalNom>", "<conNom>0.66</conNom>", "<conACSDiario>0.66</conACSDiario>",
                                "<TRed>18.4</TRed>", "<TRed>10.7</TRed>", "<capNom>0.8</capNom>"})
        EXPECT_NE(primero.find(escrito), std::string::npos) << escrito << "\n" << primero;
    // A float printed with the digits of a double betrays itself by a run of zeros or nines: 0.8
    // becomes 0.800000011920929 and 18.4 becomes 18.3999996. No value typed above contains such a
    // run, so finding one means a number was widened.
    EXPECT_EQ(primero.find("0000"), std::string::npos) << primero;
    EXPECT_EQ(primero.find("9999"), std::string::npos) << primero;

    // Taken from the lists before they are freed, as the reference for both rounds.
    const std::vector<V> orden = {nombres(bdTablas::dameInstancia(3)), nombres(bdEquipos::dameInstancia(3)),
                                  nombres(bdUnidadesTerminales::dameInstancia(3)), nombres(bddemandaACS::dameInstancia(3))};
    // The second round starts from a file written out of reloaded lists. Both are compared with
    // the first text, so a change that appears only after a reload is caught as well.
    for (int vuelta = 1; vuelta <= 2; ++vuelta) {
        SCOPED_TRACE(vuelta);
        // Freeing has to come first: with factors already in the list, reading the project adds
        // nothing, and the comparison would look at the old objects.
        vistaGeneral::liberarListasProyecto();
        vistaGeneral::cargarSistemasProyecto(fichero);
        EXPECT_EQ((std::vector<V>{nombres(bdTablas::dameInstancia(3)), nombres(bdEquipos::dameInstancia(3)),
                                  nombres(bdUnidadesTerminales::dameInstancia(3)), nombres(bddemandaACS::dameInstancia(3))}),
                  orden);
        vistaGeneral::escribirSistemasProyecto(fichero, "Orden");
        EXPECT_EQ(prueba::leerBytes(fichero), primero);
    }
    EXPECT_EQ(mensajes(), 0u);
}

// Containers in any order, "TiposEnergia" ignored, the count compared as text.
TEST_F(CargaSistemas, ProyectoContenedoresYCuentas) {
    const std::string fichero = raiz + "Otro.xml";
    prueba::escribirBytes(fichero, R"(<Definicion_Sistema><Edificio nombre="Otro">
<Contenedor nombre="Equipos"><EQ_Caldera nombre="C1"/></Contenedor>
<Contenedor nombre="TiposEnergia"><TipoEnergia nombre="X"/></Contenedor>
<Contenedor nombre="FactoresDeCorreccion">
 <TablaComportamiento_Niveles nombre="dos punto cero"><numeroVariablesIndependientes>2.0</numeroVariablesIndependientes></TablaComportamiento_Niveles>
 <TablaComportamiento_Niveles nombre="blanco dos"><numeroVariablesIndependientes> 2</numeroVariablesIndependientes></TablaComportamiento_Niveles>
 <TablaComportamiento_Niveles nombre="dos"><numeroVariablesIndependientes>2</numeroVariablesIndependientes></TablaComportamiento_Niveles>
 <CurvaComportamiento nombre="curva"><numeroVariablesIndependientes>2.0</numeroVariablesIndependientes></CurvaComportamiento>
</Contenedor></Edificio></Definicion_Sistema>)");
    vistaGeneral::cargarSistemasProyecto(fichero);
    // The project file asks for the exact count. "2.0" and " 2" both give 2 through atoi but
    // differ from the text "2", so those two tables are left out. The curve also says "2.0" and
    // stays, since that test applies to tables alone.
    EXPECT_EQ(nombres(bdTablas::dameInstancia(3)), (V{"dos", "curva"}));
    EXPECT_EQ(nombres(bdEquipos::dameInstancia(3)), (V{"C1"}));
    // The file does hold an energy type, "X", so an empty list means its container was passed
    // over.
    EXPECT_EQ(bdTipoEnergia::dameInstancia(3)->dameNumeroHijos(), 0);
    // Factors already there: a second reading adds nothing.
    vistaGeneral::cargarSistemasProyecto(fichero);
    // The equipment is counted although the factors are what stops the second reading: loading
    // again would create another boiler, as the loader adds a child for each element it reads.
    EXPECT_EQ(bdEquipos::dameInstancia(3)->dameNumeroHijos(), 1);
}

TEST_F(CargaSistemas, ProyectoRoto) {
    const std::string fichero = raiz + "Roto.xml";
    // Three elements are opened and none is closed, so the parser reports an error and the list
    // must stay empty.
    prueba::escribirBytes(fichero, "<Definicion_Sistema><Edificio><Contenedor nombre=\"Equipos\">");
    vistaGeneral::cargarSistemasProyecto(fichero);
    EXPECT_EQ(bdEquipos::dameInstancia(3)->dameNumeroHijos(), 0);
    EXPECT_EQ(mensajes(), 1u);
    vistaGeneral::cargarSistemasProyecto(raiz + "NoEsta.xml");
    // The count is still the 1 of the broken file: a project file that does not exist adds no
    // message.
    EXPECT_EQ(mensajes(), 1u);
}

// A number of the project file that is no number in its range is kept as rejected, with
// the element, the property and the text read, until a value is set in its place; the
// numbers of a valid file are taken as they are.
TEST_F(CargaSistemas, ProyectoValoresRechazados) {
    // A null mensaje marks a case whose values are all accepted; its propiedad is then empty and
    // not used.
    struct Caso { const char* nombre; const char* elemento; const char* propiedad; const char* mensaje; };
    // The limits belong to the range, so an efficiency of 0 is accepted while -0.9 is not.
    // Accented letters are single bytes written as hex escapes. Such an escape takes in every hex
    // digit after it, so "\xFA" can be followed directly by "m", but before a letter from a to f
    // the literal would have to be split.
    const Caso casos[] = {
        {"valido", "<EQ_Caldera nombre=\"C\"><capNom>24</capNom><renNom>0.92</renNom></EQ_Caldera>", "", nullptr},
        {"rendimiento 0", "<EQ_Caldera nombre=\"C\"><renNom>0</renNom></EQ_Caldera>", "", nullptr},
        {"rendimiento negativo", "<EQ_Caldera nombre=\"C\"><renNom>-0.9</renNom></EQ_Caldera>", "renNom",
         "El equipo 'C' tiene rendimiento nominal = -0.9 en el fichero de sistemas: debe ser un n\xFAmero entre 0 y 1"},
        {"capacidad no numerica", "<EQ_Caldera nombre=\"C\"><capNom>abc</capNom></EQ_Caldera>", "capNom",
         "El equipo 'C' tiene capacidad nominal = abc en el fichero de sistemas: debe ser un n\xFAmero mayor o igual que 0"},
        {"rendimiento constante negativo", "<EQ_RendimientoCte nombre=\"C\"><daCal>True</daCal><renCal>-2</renCal></EQ_RendimientoCte>", "renCal",
         "El equipo 'C' tiene rendimiento de calefacci\xF3n = -2 en el fichero de sistemas: debe ser un n\xFAmero entre 0 y 10"},
        {"potencia negativa", "<EQ_CalefaccionElectrica nombre=\"C\"><conNom>-1</conNom></EQ_CalefaccionElectrica>", "conNom",
         "El equipo 'C' tiene consumo nominal = -1 en el fichero de sistemas: debe ser un n\xFAmero mayor o igual que 0"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        // Every case names its equipment "C", so the one from the case before must go, or the
        // search below could find it instead.
        vistaGeneral::liberarListasProyecto();
        const std::string fichero = raiz + "Rechazo.xml";
        prueba::escribirBytes(fichero, std::string("<Definicion_Sistema><Edificio nombre=\"Rechazo\"><Contenedor nombre=\"Equipos\">") +
                                           c.elemento + "</Contenedor></Edificio></Definicion_Sistema>");
        vistaGeneral::cargarSistemasProyecto(fichero);
        auto* equipo = dynamic_cast<ElementoHVAC*>(bdEquipos::dameInstancia(3)->buscarEntrada("C"));
        ASSERT_NE(equipo, nullptr);
        const V rechazados = equipo->dameValoresRechazados();
        // The choice is made before a text is built, because constructing a std::string from a
        // null pointer is undefined. One bad value must give exactly one message.
        EXPECT_EQ(rechazados, c.mensaje ? V{c.mensaje} : V{});
        // The check over the systems as a whole must agree with the single element: true only in
        // the cases without a rejected value.
        EXPECT_EQ(vistaGeneral::comprobarValoresSistemas(), c.mensaje == nullptr);
        // The accepted cases end here, as they have no property to correct.
        if (!c.mensaje) continue;
        // A text its setter refuses again does not pass for a correction.
        equipo->ponTexto(c.propiedad, "no");
        // The message still quotes the text read from the file, for example -0.9, and not the "no"
        // just tried.
        EXPECT_EQ(equipo->dameValoresRechazados(), V{c.mensaje});
        // The user puts a number in its place: nothing is rejected any more.
        equipo->ponTexto(c.propiedad, "0.5");
        // 0.5 fits each range used in the cases, 0 to 1, 0 to 10 and 0 or more, so one value
        // serves as the correction for them all.
        EXPECT_TRUE(equipo->dameValoresRechazados().empty());
    }
}
