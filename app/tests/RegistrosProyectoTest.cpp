// The work plane, the plan underlays and the space groups of a project file: written,
// read back into the project and written again byte for byte.
#include "EntornoApp.h"
#include "app/EscritorProyecto.h"
#include "app/LectorProyecto.h"
#include "app/Plano.h"

#include "common/LeerBDL.h"
#include "common/prueba/DibujoDXF.h"
#include "editor3d/nucleo/LeerDXF.h"
#include "model/bdPlanos.h"
#include "results/UnionResEspacio.h"

using namespace prueba;

namespace {

// Puts known records into an open project, writes it to a file and reads that file back over the
// same project, then compares the objects and the text. Plans live in the shared base that
// dameBdPlanos() returns, while the work plane and the space groups hang from the project. Each
// test opens the example before adding records, and the edition passed to the writer decides
// whether the groups are written. The last two tests leave the common records aside, for an
// incomplete work plane and for a plan whose project folder moves.
class RegistrosProyectoTest : public EntornoApp {
protected:
    // A plan read from its record text, as the project reader hands it over.
    static Plano* anadirPlano(const std::string& nombre, const std::string& cuerpo) {
        auto plano = std::make_unique<Plano>(nombre);
        // The heading and the closing ".." are added here, so cuerpo holds just the attribute
        // lines and must end in a line break.
        LeerBDL registro = LeerBDL::desdeTexto("\"" + nombre + "\" = PLANE \n" + cuerpo + "      ..\n");
        plano->leer(&registro);
        // The plain pointer is taken before the move empties the unique_ptr. The base owns the
        // plan from then on, so the pointer is good only until a project is read, which replaces
        // the plans.
        Plano* p = plano.get();
        dameBdPlanos()->anadirHijo(std::move(plano));
        return p;
    }

    // Returns the text as written, but leaves the project holding what was read from it, so a
    // second call writes the objects the reader built.
    std::string escribirYLeer(const std::string& nombre, unsigned char edicion) {
        const std::string fichero = ruta("Datos", nombre);
        EscritorProyecto escritor(*proyecto, *carpetas);
        EXPECT_TRUE(escritor.escribirProyecto(fichero, edicion));
        const std::string texto = leer(fichero);
        LectorProyecto lector(*proyecto, *carpetas);
        // A non-fatal check, since the ASSERT macros cannot be used in a function that returns a
        // value.
        EXPECT_TRUE(lector.leerProyecto(fichero)) << textosMensajes();
        return texto;
    }

    void prepararRegistros() {
        EspacioTrabajo& plano = proyecto->dameEspacioTrabajo();
        plano.ponAncho(80.5f);
        plano.ponAlto(42);
        plano.ponZ(-3.25f);
        plano.ponTransmisividad(0.15f);
        plano.ponReflectividad(0.55f);
        // This plan has one control point and the FIRST mark, the next one two points, three
        // layers and no mark, so between them they cover the optional attributes both present and
        // absent.
        anadirPlano("Plano001", "    PLANE_TYPE = BMP\n    FILE = \"planta baja.bmp\"\n    UNIT = 0.031250\n"
                                "    X    = 1.500000\n    Y    = -2.000000\n    Z    = 3.000000\n"
                                "    XC1  = 4.000000\n    YC1  = 5.000000\n    FIRST = TRUE\n");
        anadirPlano("Plano002", "    PLANE_TYPE = DXF\n    FILE = \"alzado.dxf\"\n    UNIT = 0.001000\n"
                                "    X    = 0.000000\n    Y    = 0.000000\n    Z    = 6.000000\n"
                                "    ACADLAYER = (\"MUROS\",\n\"0\",\n\"Cotas y textos\")\n"
                                "    XC1  = 1.000000\n    YC1  = 2.000000\n    XC2  = 7.000000\n    YC2  = 8.000000\n");
        UnionResEspacio& grupo = proyecto->anadirGrupoEspacios("Planta baja");
        // The group is filled by member names alone; the second list stays empty.
        grupo.ponTipoUnion(1);
        grupo.ponMiembros({"P01_E01", "P01_E02"}, {});
    }
};

}  // namespace

// Each record comes back into its object, and a second write gives the same bytes; the
// space groups belong to the demand edition's files only.
TEST_F(RegistrosProyectoTest, EscribirLeerEscribir) {
    struct Caso {
        unsigned char edicion;
        std::size_t grupos;
    };
    // The group is added in both rounds, so the 0 expected for edition 0 shows that it was left
    // out of the file and that reading did not keep the one in memory.
    for (const Caso& c : {Caso{0, 0}, Caso{1, 1}}) {
        SCOPED_TRACE(static_cast<int>(c.edicion));
        const auto caso = nuevoCaso();
        dameVersion().ponCodigoVersion(0);
        abrirEjemplo();
        // Set before writing so that the global version code and the edition given to the writer
        // agree.
        dameVersion().ponCodigoVersion(c.edicion);
        prepararRegistros();
        escribirYLeer("Primero.CTE", c.edicion);

        // Taken after the read, so these values come from the file and not from prepararRegistros.
        const EspacioTrabajo& plano = proyecto->dameEspacioTrabajo();
        EXPECT_FLOAT_EQ(plano.dameAncho(), 80.5f);
        EXPECT_FLOAT_EQ(plano.dameAlto(), 42);
        EXPECT_FLOAT_EQ(plano.dameZ(), -3.25f);
        EXPECT_FLOAT_EQ(plano.dameTransmisividad(), 0.15f);
        EXPECT_FLOAT_EQ(plano.dameReflectividad(), 0.55f);
        // prepararRegistros sets no bulb: this name comes from the plane itself and is written
        // out, unlike the "Diffuse" a record without the attribute gives.
        EXPECT_EQ(plano.dameBulbTra(), "Default.bulb");

        bdPlanos* planos = dameBdPlanos();
        // Still two after reading over a project that already had two: the reader replaces the
        // plans instead of adding to them. Their order in the file is kept, which the indexes
        // below rely on.
        ASSERT_EQ(planos->dameNumeroHijos(), 2);
        auto* bmp = dynamic_cast<Plano*>(planos->dameHijo(0));
        auto* dxf = dynamic_cast<Plano*>(planos->dameHijo(1));
        // Fatal, because both pointers are dereferenced from here on.
        ASSERT_TRUE(bmp && dxf);
        EXPECT_EQ(bmp->dameFichero(), "planta baja.bmp");
        EXPECT_EQ(bmp->dameFormato(), Plano::Formato::bitmap);
        EXPECT_FLOAT_EQ(bmp->dameOrigenY(), -2);
        ASSERT_TRUE(bmp->damePrimerPunto().has_value());
        EXPECT_FALSE(bmp->dameSegundoPunto().has_value());
        // The reference plan is the one whose record carries FIRST = TRUE.
        EXPECT_EQ(planos->damePlanoReferencia(), bmp);
        EXPECT_EQ(dxf->dameFormato(), Plano::Formato::dxf);
        EXPECT_EQ(dxf->dameCapas(), (std::vector<std::string>{"MUROS", "0", "Cotas y textos"}));
        ASSERT_TRUE(dxf->dameSegundoPunto().has_value());
        EXPECT_FLOAT_EQ(dxf->dameSegundoPunto()->y, 8);
        EXPECT_FALSE(dxf->esReferencia());

        ASSERT_EQ(proyecto->dameGruposEspacios().size(), c.grupos);
        if (c.grupos) {
            const UnionResEspacio& g = *proyecto->dameGruposEspacios()[0];
            EXPECT_EQ(g.dameNombre(), "Planta baja");
            EXPECT_EQ(g.dameTipoUnion(), 1);
            EXPECT_EQ(g.dameNombresMiembros(), (std::vector<std::string>{"P01_E01", "P01_E02"}));
        }
        // Once read in its edition, a project writes itself again byte for byte.
        const std::string segundo = escribirYLeer("Segundo.CTE", c.edicion);
        // The comparison starts at the second file, the first one written from objects that were
        // themselves read. The earlier plan pointers must not be used by now, as each call has
        // replaced the plans.
        EXPECT_EQ(escribirYLeer("Tercero.CTE", c.edicion), segundo);
    }
}

// The records as written, line for line.
TEST_F(RegistrosProyectoTest, FormaDeLosRegistros) {
    abrirEjemplo();
    dameVersion().ponCodigoVersion(1);
    prepararRegistros();
    const std::string texto = escribirYLeer("Registros.CTE", 1);
    // Each fragment is searched for on its own, so their order in the file is not checked. Spaces
    // count: work plane numbers are right-aligned in 15 columns after the equals sign, plan
    // numbers carry six decimals, and lists break the line after each comma.
    for (const char* esperado :
         {"$         Espacio de Trabajo\n$ -----------------------------------\n$\n"
          "\"Espacio de Trabajo\" = WORK-SPACE\n"
          "    WIDTH      =           80.5\n    HIGHT      =             42\n    Z          =          -3.25\n"
          "    BULB-TRA   = \"Default.bulb\"\n    BULB-REF   = \"Default.bulb\"\n"
          "    TRAN       =           0.15\n    REFL       =           0.55\n      ..\n",
          "\"Plano001\" = PLANE \n    PLANE_TYPE = BMP\n    FILE = \"planta baja.bmp\"\n    UNIT = 0.031250\n"
          "    X    = 1.500000\n    Y    = -2.000000\n    Z    = 3.000000\n"
          "    XC1  = 4.000000\n    YC1  = 5.000000\n    FIRST = TRUE\n      ..\n",
          "    ACADLAYER = (\"MUROS\",\n\"0\",\n\"Cotas y textos\")\n",
          "$  UNIONES DE ESPACIOS \n$ ------------------------------------------------------------------\n"
          "\"Planta baja\" = SPC-UNION \n    UNION-TYPE = 1\n    MEMBER-SPACES = (\"P01_E01\",\n\"P01_E02\")\n  ..\n"}) {
        SCOPED_TRACE(esperado);
        EXPECT_NE(texto.find(esperado), std::string::npos);
    }
}

// A record without some values: the numbers keep the plane's, the bulb names fall back
// to "Diffuse"; a project without the record keeps the plane of the one before.
TEST_F(RegistrosProyectoTest, EspacioDeTrabajoIncompleto) {
    // A plane outside the project, so what the record does not give can come only from this
    // object: the width of 25 set here and the initial reflectivity of 0.7.
    EspacioTrabajo plano;
    plano.ponAncho(25);
    LeerBDL registro = LeerBDL::desdeTexto("\"Espacio de Trabajo\" = WORK-SPACE\n    HIGHT = 12\n    BULB-TRA = \"Luz\"\n  ..\n");
    plano.leer(registro);
    EXPECT_FLOAT_EQ(plano.dameAncho(), 25);
    EXPECT_FLOAT_EQ(plano.dameAlto(), 12);
    EXPECT_FLOAT_EQ(plano.dameReflectividad(), 0.7f);
    EXPECT_EQ(plano.dameBulbTra(), "Luz");
    EXPECT_EQ(plano.dameBulbRef(), "Diffuse");

    // A width the example does not bring; it would be lost if opening a project reset the plane.
    proyecto->dameEspacioTrabajo().ponAncho(33);
    abrirEjemplo();
    EXPECT_FLOAT_EQ(proyecto->dameEspacioTrabajo().dameAncho(), 33);
}

// A plan's file outside the plans folder is named from the project's folder when saved,
// and nothing is copied: a project moved together with its plan finds it again. An older
// record's absolute path is read as it is.
TEST_F(RegistrosProyectoTest, PlanoJuntoAlProyectoMovido) {
    abrirEjemplo();
    const fs::path obra = fs::path(base) / "obra";
    fs::create_directories(obra / "planos");
    const std::string dibujo = (obra / "planos" / "planta.dxf").string();
    // Two segments on the layer MUROS, the same layer the record names, to be counted again after
    // the move.
    escribir(dibujo, dibujoDXF("MUROS", {{0, 0, 10000, 0}, {10000, 0, 10000, 8000}}, {10000, 8000}));
    Plano* p = anadirPlano("Plano001", "    PLANE_TYPE = DXF\n    FILE = \"" + dibujo + "\"\n    UNIT = 0.001000\n"
                                       "    ACADLAYER = (\"MUROS\")\n");
    // Reading a record alone leaves the absolute path untouched.
    EXPECT_EQ(p->dameFichero(), dibujo);

    EscritorProyecto escritor(*proyecto, *carpetas);
    ASSERT_TRUE(escritor.guardarProyecto((obra / "casa.CTE").string())) << textosMensajes();
    const std::string guardado = leer((obra / "casa.CTE").string());
    // The path is relative to the folder of casa.CTE and uses a forward slash.
    EXPECT_NE(guardado.find("    FILE = \"planos/planta.dxf\"\n"), std::string::npos);
    EXPECT_FALSE(fs::exists(carpetas->dameRutaPLA("planta.dxf")));
    // Only the written record is shortened; the plan in memory keeps its absolute path.
    EXPECT_EQ(p->dameFichero(), dibujo);

    const fs::path movida = fs::path(base) / "obra movida";
    // After the rename the old absolute path no longer exists, so the plan can be found only
    // through the project's new folder.
    fs::rename(obra, movida);
    LectorProyecto lector(*proyecto, *carpetas);
    ASSERT_TRUE(lector.leerProyecto((movida / "casa.CTE").string())) << textosMensajes();
    // The plan added by hand has been replaced by the one read, so p must not be used any more.
    ASSERT_EQ(dameBdPlanos()->dameNumeroHijos(), 1);
    auto* leido = dynamic_cast<Plano*>(dameBdPlanos()->dameHijo(0));
    ASSERT_NE(leido, nullptr);
    // The relative name is joined to the folder of the project file being read, which gives an
    // absolute path again.
    EXPECT_EQ(leido->dameFichero(), (movida / "planos" / "planta.dxf").string());
    // A copy, compared with the plan's own path after the call: equal means the drawing was read
    // from the place the record gives.
    std::string fichero = leido->dameFichero();
    LeerDXF lector2;
    const auto lineas = lector2.leerFicheroPlano(fichero, leido->dameUnidad(), leido->dameCapas(), false);
    ASSERT_TRUE(lineas) << textosMensajes();
    EXPECT_EQ(lineas->segmentos.size(), 2u);
    EXPECT_EQ(fichero, leido->dameFichero());
    // Written again from its new place, the record is the same.
    escritor.guardarProyecto((movida / "casa.CTE").string());
    // The writer made before the move works on the same project, so it now saves the plan that was
    // read back.
    EXPECT_NE(leer((movida / "casa.CTE").string()).find("    FILE = \"planos/planta.dxf\"\n"), std::string::npos);
}
