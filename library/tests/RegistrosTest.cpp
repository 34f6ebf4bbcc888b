// Records of each family pinned byte for byte (one golden file per family) and the XML
// elements of the library export, saved and read back.
#include "EntornoLibreria.h"

#include "library/Caso.h"
#include "library/MarcoK.h"
#include "library/TipoHueco.h"
#include "library/Vidrio.h"
#include "common/DocumentoXML.h"

namespace {

// Pins how the library entries are stored, as record text and as XML. A Familia row carries its
// input records and the XML expected from them; cargar turns the records into entries of a local
// list, which one test writes with escribir and the other with escribirXML. The first compares the
// bytes with a golden file and repeats the trip on its own output. The second saves the document,
// opens it again and flattens it with aplanar into one comparable line. Both release the shared
// construction lists before going on to the next family.
struct Familia {
    const char* nombre;    // golden file "familias/<nombre>.golden"
    const char* clave;     // record keyword
    // Handed to crearHijo to choose what is created. The keyword is not enough for that:
    // GLASS-TYPE appears in two rows, with the codes of Acristalamiento and Vidrio.
    unsigned char codigo;
    // The records with few keywords are there for the defaults: "Pilar" gives just FI, and the
    // expected XML shows 0.4 for efe and _ for the group.
    const char* registros;
    const char* xml;       // expected element tree; null: the family has no XML
};

// Numbers in the expected XML follow the element's own format. Many are floats shown with 15
// significant digits, so 0.6 reads 0.600000023841858, while GAP uses two decimals and layer
// thicknesses four. A literal such as "F\xE1" "bricas" is split because b is a hexadecimal digit
// and would otherwise be taken into the escape.
const Familia familias[] = {
    {"material", "MATERIAL", Material::codigo,
     "\"Ladrillo\" = MATERIAL\n TYPE = PROPERTIES\n THICKNESS = 0.24\n CONDUCTIVITY = 0.6\n"
     " DENSITY = 1800\n SPECIFIC-HEAT = 1000\n VAPOUR-DIFFUSIVITY-FACTOR = 10\n"
     " NAME = \"Ladrillo macizo\"\n GROUP = \"F\xE1" "bricas\"\n IMAGE = \"lm.bmp\"\n UTIL = YES\n ..\n"
     "\"Camara\" = MATERIAL\n TYPE = RESISTANCE\n RESISTANCE = 0.18\n VAPOUR-RESISTIVITY = 1\n"
     " NAME = \"C\xE1mara de aire\"\n IMAGE = \"\"\n NAME_VASTRON = \"CAM\"\n ..\n"
     "\"Catalogo\" = MATERIAL\n TYPE = RESISTANCE\n RESISTANCE = 0.1\n IMAGE = \"cat.bmp\"\n LIBRARY = YES\n ..\n",
     "Material[name=Ladrillo]{typeProperties{conductivity=0.600000023841858 thickness=0.239999994635582 "
     "density=1800 specific-heat=1000 vapour-diffusivity-factor=10} library=NO group=F\xE1" "bricas "
     "image=lm.bmp nameVastron}"
     "Material[name=Camara]{typeResistance{resistance=0.180000007152557 vapour-resistivity=1} "
     "library=NO group=Otro image nameVastron=CAM}"
     "Material[name=Catalogo]{typeResistance{resistance=0.100000001490116 vapour-resistivity=1} "
     "library=YES group=Otro image=cat.bmp nameVastron}"},
    {"cerramiento", "LAYERS", Layers::codigo,
     "\"Muro\" = LAYERS\n GROUP = \"Fachadas\"\n MATERIAL = (\"Ladrillo\",\"Camara\",\"Yeso\")\n"
     " THICKNESS = ( 0.24, 0.0, 0.015)\n UTIL = YES\n ..\n"
     "\"Vacio\" = LAYERS\n GROUP = \"Fachadas\"\n ..\n",
     "Layer[name=Muro]{Material{name=Ladrillo thickness=0.2400} Material{name=Camara thickness=0.0000} "
     "Material{name=Yeso thickness=0.0150} library=NO util=YES group=Fachadas nameVastron}"
     "Layer[name=Vacio]{library=NO util=NO group=Fachadas nameVastron}"},
    {"acristalamiento", "GLASS-TYPE", Acristalamiento::codigo,
     "\"Doble\" = GLASS-TYPE\n GROUP = \"Dobles\"\n TYPE = SHADING-COEF\n SHADING-COEF = 0.7\n"
     " GLASS-CONDUCTANCE = 3.3\n NAME_VASTRON = \"DOBLE\"\n UTIL = YES\n CHANGE = NO\n ..\n"
     "\"Simple\" = GLASS-TYPE\n GLASS-CONDUCTANCE = 5.7\n ..\n"
     "\"Catalogo\" = GLASS-TYPE\n SHADING-COEF = 0.8\n LIBRARY = YES\n ..\n",
     "GLASS-TYPE[name=Doble]{type=SHADING-COEF shadingCoef=0.699999988079071 "
     "glassConductance=3.29999995231628 library=NO group=Dobles nameVastron=DOBLE image[name=picture.jpg]}"
     "GLASS-TYPE[name=Simple]{type=SHADING-COEF shadingCoef=-1 glassConductance=5.69999980926514 "
     "library=NO group=Otro nameVastron image[name=picture.jpg]}"
     "GLASS-TYPE[name=Catalogo]{type=SHADING-COEF shadingCoef=0.800000011920929 "
     "glassConductance=5.59999990463257 library=YES group=Otro nameVastron image[name=picture.jpg]}"},
    {"marco", "NAME-FRAME", Marco::codigo,
     " \"Aluminio\" = NAME-FRAME\n GROUP = \"Met\xE1licos\"\n FRAME-WIDTH = 0.08\n FRAME-CONDUCT = 5.7\n"
     " FRAME-ABS = 0.6\n NAME_VASTRON = \"ALU\"\n UTIL = YES\n..\n"
     " \"Madera\" = NAME-FRAME\n FRAME-CONDUCT = 2.2\n..\n"
     " \"Catalogo\" = NAME-FRAME\n LIBRARY = YES\n..\n",
     "Name-Frame[name=Aluminio]{group=Met\xE1licos frameWidth=0.0799999982118607 "
     "frameConduct=5.69999980926514 frameAns=0.600000023841858 library=NO group=Met\xE1licos "
     "nameVastron=ALU image[name=picture.jpg]}"
     "Name-Frame[name=Madera]{group=Otro frameWidth=0.100000001490116 frameConduct=2.20000004768372 "
     "frameAns=0.899999976158142 library=NO group=Otro nameVastron image[name=picture.jpg]}"
     "Name-Frame[name=Catalogo]{group=Otro frameWidth=0.100000001490116 frameConduct=5.59999990463257 "
     "frameAns=0.899999976158142 library=YES group=Otro nameVastron image[name=picture.jpg]}"},
    {"hueco", "GAP", Hueco::codigo,
     "\"Ventana\" = GAP\n GROUP = \"Ventanas\"\n GROUP-GLASS = \"Dobles\"\n GLASS-TYPE = \"Doble\"\n"
     " SHADING-COEF = 0.6\n GLASS-CONDUCTANCE = 3.3\n GROUP-FRAME = \"Met\xE1licos\"\n"
     " NAME-FRAME = \"Aluminio\"\n FRAME-CONDUCT = 5.7\n FRAME-ABS = 0.6\n PORCENTAGE = 12.5\n"
     " INF-COEF = 27\n NAME_VASTRON = \"V\"\n UTIL = YES\n ISDOOR = NO\n ..\n"
     "\"Puerta\" = GAP\n GLASS-TYPE = \"Ninguno\"\n NAME-FRAME = \"Madera\"\n PORCENTAGE = 100\n"
     " LIBRARY = YES\n ISDOOR = YES\n ..\n",
     "Gap[name=Ventana]{groupGlass=Dobles glassType=Doble shadingCoef=0.60 glassConductance=3.30 "
     "groupFrame=Met\xE1licos nameFrame=Aluminio frameConduct=5.70 frameAbs=0.60 porcentage=12.50 "
     "infCoef=27.00 library=NO util=YES group=Ventanas nameVastron=V image[name=picture.jpg]}"
     "Gap[name=Puerta]{groupGlass=Ninguno glassType=Ninguno shadingCoef=0.85 glassConductance=5.60 "
     "groupFrame=Ninguno nameFrame=Madera frameConduct=0.60 frameAbs=0.90 porcentage=100.00 "
     "infCoef=50.00 library=YES util=NO group=Otro nameVastron image[name=picture.jpg]}"},
    {"puente", "BRIDGE", PuenteTermico::codigo,
     "\"Frente\" = BRIDGE\n FRSI = 0.72\n FI = 0.55\n NAME = \"Frente de forjado\"\n"
     " GROUP = \"Forjados\"\n ZONE = \"D3\"\n IMAGE = \"frente.jpg\"\n LIBRARY = YES\n ..\n"
     "\"Pilar\" = BRIDGE\n FI = -0.05\n ..\n",
     "BRIDGE[name=Frente]{efe=0.720000028610229 fi=0.550000011920929 zone=D3 group=Forjados "
     "image=frente.jpg library=YES}"
     "BRIDGE[name=Pilar]{efe=0.400000005960464 fi=-0.0500000007450581 zone group=_ image library=NO}"},
    {"tipohueco", "TYPE-GAP", TipoHueco::codigo,
     "\"TH1\" = TYPE-GAP\n GLASS-TYPE = \"V1\"\n NAME-FRAME = \"MK\"\n PORCENTAGE = 25\n"
     " COSTETH = 120.5\n ..\n\"TH2\" = TYPE-GAP\n ..\n",
     nullptr},
    {"caso", "CASE-TYPE", Caso::codigo,
     "\"C1\" = CASE-TYPE\n CASE-1 = \"Invierno\"\n CASE-2 = \"Verano\"\n CASE-3 = \"\"\n ..\n"
     "\"C2\" = CASE-TYPE\n ..\n",
     nullptr},
    {"marcok", "FRAMEK", MarcoK::codigo,
     "   \"MK\" = FRAMEK\n FRAME-WIDTH = 0.06\n FRAME-CONDUCT = 3.1\n FRAME-ABS = 0.5\n"
     " INF-COEF = 9\n ..\n   \"MK0\" = FRAMEK\n ..\n",
     nullptr},
    {"vidrio", "GLASS-TYPE", Vidrio::codigo,
     "   \"V1\" = GLASS-TYPE\n TYPE = SHADING-COEF\n SHADING-COEF = 0.6\n GLASS-CONDUCTANCE = 2.85\n"
     " LIBRARY = NO\n ..\n   \"V0\" = GLASS-TYPE\n ..\n",
     nullptr},
};

// Every record of the family's text read into a fresh entry of a user list.
void cargar(bdLibreria& lista, const Familia& f) {
    LeerBDL texto = LeerBDL::desdeTexto(f.registros);
    const int n = texto.contarRegistros(f.clave);
    // The count and the walk through the names use the same reader, so it goes back to the start
    // in between.
    texto.rebobinar();
    for (int i = 0; i < n; ++i) {
        const std::string nombre = texto.dameSiguienteNombre(f.clave);
        // crearHijo returns the name it gave the entry. It must be the one asked for, because the
        // entry is looked up by that name below. ASSERT_EQ requires this function to return void.
        ASSERT_EQ(lista.crearHijo(nombre, f.codigo, 0), nombre);
        // A second reader holding just this record, found by its keyword and its name in quotes,
        // so the entry cannot read on into the next record.
        LeerBDL registro(texto, f.clave, "\"" + nombre + "\"");
        ASSERT_TRUE(registro.tieneTexto());
        lista.buscarEntrada(nombre)->leer(&registro);
    }
}

// An element as "tag[attributes]{children}" or "tag=text", Windows-1252 bytes.
std::string aplanar(const DocumentoXML& d, pugi::xml_node n) {
    // Works from the outside in: tag, then attributes in brackets, then either the child elements,
    // flattened by the same function, or the text. A layer's material becomes
    // Material{name=Ladrillo thickness=0.2400}.
    std::string t = d.dameEtiqueta(n);
    std::string atributos;
    for (pugi::xml_attribute a : n.attributes())
        atributos += (atributos.empty() ? "" : " ") + std::string(a.name()) + "=" +
                     d.dameAtributo(n, a.name());
    if (!atributos.empty()) t += "[" + atributos + "]";
    std::string hijos;
    bool elementos = false;
    for (pugi::xml_node h : n.children())
        if (h.type() == pugi::node_element) {
            hijos += (elementos ? " " : "") + aplanar(d, h);
            elementos = true;
        }
    // An element with child elements shows those and not its own text. One with neither children
    // nor text is reduced to its tag, like nameVastron in many of the expected trees.
    if (elementos) return t + "{" + hijos + "}";
    const std::string texto = d.dameTexto(n);
    return texto.empty() ? t : t + "=" + texto;
}

}  // namespace

class RegistrosTest : public EntornoLibreria {};

// Each family's records pinned byte for byte; library entries of the families that skip
// them write nothing.
TEST_F(RegistrosTest, GoldenPorFamilia) {
    for (const Familia& f : familias) {
        SCOPED_TRACE(f.nombre);
        bdLibreria lista("Prueba", 2);
        cargar(lista, f);
        // The entries are written one by one, so the text holds the records alone, without
        // anything the list itself might add.
        const std::string texto = escrito([&](FILE* fichero) {
            for (int i = 0; i < lista.dameNumeroHijos(); ++i) lista.dameHijo(i)->escribir(fichero);
        });
        const std::string golden = dato(std::string("familias/") + f.nombre + ".golden");
        EXPECT_EQ(texto, leer(golden));
        // Written, read back and written again: the same bytes.
        bdLibreria otra("Otra", 2);
        // A copy of the row with its records replaced, since the table is constant. It points into
        // texto, which must stay alive and unchanged until cargar has finished with it.
        Familia segunda = f;
        segunda.registros = texto.c_str();
        cargar(otra, segunda);
        // Compared with the first output and not with the source records, whose spacing and
        // missing keywords differ from what is written.
        EXPECT_EQ(escrito([&](FILE* fichero) {
                      for (int i = 0; i < otra.dameNumeroHijos(); ++i) otra.dameHijo(i)->escribir(fichero);
                  }),
                  texto);
        lista.vaciar();
        otra.vaciar();
        // The construction lists are shared and outlive the iteration; once released, the next
        // family gets fresh empty ones.
        liberarListasConstruccion();
    }
}

// The library export of every family, saved to a file and read back.
TEST_F(RegistrosTest, XMLPorFamilia) {
    for (const Familia& f : familias) {
        // The last four families in the table have no expected tree and are left to the record
        // test.
        if (!f.xml) continue;
        SCOPED_TRACE(f.nombre);
        bdLibreria lista("Prueba", 2);
        cargar(lista, f);
        DocumentoXML documento;
        pugi::xml_node raizXML = documento.anadirNodoRaiz("Libreria");
        lista.escribirXML(documento, raizXML);
        const std::string ruta = raiz + f.nombre + ".xml";
        documento.guardar(ruta);
        // A separate document is opened from the file, so the comparison covers saving and parsing
        // and not just the tree in memory.
        DocumentoXML leido;
        leido.abrir(ruta);
        std::string arbol;
        // The loop ends at the first empty node, which pugixml converts to false. The expected
        // text begins with the entries and not with Libreria, so the nodes obtained here are the
        // entries under that root, joined without a separator.
        for (int i = 0; leido.dameNodoRaiz(i); ++i) arbol += aplanar(leido, leido.dameNodoRaiz(i));
        // Entries with LIBRARY = YES are part of the export, as the Catalogo elements show, even
        // in families that leave them out of their records.
        EXPECT_EQ(arbol, f.xml);
        lista.vaciar();
        liberarListasConstruccion();
    }
}
