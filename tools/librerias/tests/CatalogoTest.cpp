// The construction catalogues, glass codes and thermal-bridge libraries the programs
// install, loaded with the programs' own loaders.
#include <cmath>
#include <cstdio>
#include <map>

#include "EntornoLibrerias.h"
#include "library/InformeLibreria.h"

namespace {

class CatalogoTest : public EntornoLibrerias {};

// Records the rows an opening type hands to the report.
class InformeFilas : public InformeLibreria {
public:
    std::map<std::string, std::string> valores;
    void escribirSeccionMateriales() override {}
    void escribirSeccionComposicion() override {}
    void escribirSeccionAcristalamientos() override {}
    void escribirSeccionMarcos() override {}
    void escribirFilasMateriales(const ListaTextos&) override {}
    void escribirFilasAcristalamientos(const ListaTextos&) override {}
    void escribirFilasMarcos(const ListaTextos&) override {}
    void escribirFilasComposicion(const ListaTextos&, const ListaTextos&, const ListaTextos&) override {}
    void escribirFilaTabla(const ListaTextos& t, const ListaTextos&, const ListaTextos&) override {
        if (t.size() == 2) valores[t[0]] = t[1];
    }
    void trazarSeparador() override {}
    void bajarLinea() override {}
    void escribirTextoSangrado(const std::string&, const std::string&, double) override {}
    void escribirFilaSinBorde(const ListaTextos&, const std::vector<double>&) override {}
};

float real(ObjetoBase* o, const std::string& propiedad) {
    float v = -12345;
    o->dameReal(propiedad, v);
    return v;
}

std::string texto(ObjetoBase* o, const std::string& propiedad) {
    std::string v;
    o->dameTexto(propiedad, v);
    return v;
}

struct Catalogo {
    const char* fichero;
    int materiales, cerramientos, acristalamientos, marcos, huecos;   // at least
};
const Catalogo catalogos[] = {
    {"BDCATALOGO.BDC", 60, 20, 10, 7, 15},
    {"Nerola.BDC", 70, 25, 10, 7, 15},
};

}  // namespace

// Every list of each catalogue loads whole: nothing rejected, repeated or reported,
// every closure's layers and every opening type's glazing and frame already there.
TEST_F(CatalogoTest, CadaCatalogoCargaEntero) {
    for (const Catalogo& c : catalogos) {
        SCOPED_TRACE(c.fichero);
        const auto caso = nuevoCaso();
        LeerBDL lector(lib(c.fichero));
        ASSERT_TRUE(lector.tieneTexto());
        GestorBD gestor("Catalogo", 2);

        gestor.dameMateriales()->leer(&lector);
        const std::set<std::string> materiales = nombres(gestor.dameMateriales());
        EXPECT_EQ(static_cast<int>(materiales.size()), lector.contarRegistros("MATERIAL"));
        EXPECT_GE(static_cast<int>(materiales.size()), c.materiales);
        for (const std::string& n : materiales) {
            SCOPED_TRACE(n);
            ObjetoBase* m = gestor.dameMateriales()->buscarEntrada(n);
            EXPECT_TRUE(m->esLibreria());
            if (texto(m, "Tipologia") == "PROPIEDADES") {
                EXPECT_GT(real(m, "Conductividad"), 0.0f);
                EXPECT_LE(real(m, "Conductividad"), 500.0f);
                EXPECT_GT(real(m, "Densidad"), 0.0f);
                EXPECT_GT(real(m, "Calor especifico"), 0.0f);
                EXPECT_GE(real(m, "Vapor P"), 1.0f);
            } else {
                EXPECT_EQ(texto(m, "Tipologia"), "RESISTENCIA");
                EXPECT_GT(real(m, "Resistencia"), 0.0f);
            }
        }

        gestor.dameCerramientos()->leer(&lector);
        const std::set<std::string> cerramientos = nombres(gestor.dameCerramientos());
        EXPECT_EQ(static_cast<int>(cerramientos.size()), lector.contarRegistros("LAYERS"));
        EXPECT_GE(static_cast<int>(cerramientos.size()), c.cerramientos);
        // A closure naming a missing material would have created it.
        EXPECT_EQ(nombres(gestor.dameMateriales()), materiales);
        for (const std::string& n : cerramientos) {
            SCOPED_TRACE(n);
            ObjetoBase* l = gestor.dameCerramientos()->buscarEntrada(n);
            ListaTextos capas, espesores;
            l->dameLista("Materiales", capas);
            l->dameLista("Espesores", espesores);
            ASSERT_FALSE(capas.empty());
            ASSERT_EQ(capas.size(), espesores.size());
            for (std::size_t i = 0; i < capas.size(); ++i) {
                EXPECT_EQ(materiales.count(capas[i]), 1u) << capas[i];
                EXPECT_GT(std::atof(espesores[i].c_str()), 0.0) << capas[i];
            }
        }

        gestor.dameMarcos()->leer(&lector);
        gestor.dameAcristalamientos()->leer(&lector);
        const std::set<std::string> marcos = nombres(gestor.dameMarcos());
        const std::set<std::string> vidrios = nombres(gestor.dameAcristalamientos());
        EXPECT_EQ(static_cast<int>(marcos.size()), lector.contarRegistros("NAME-FRAME"));
        EXPECT_EQ(static_cast<int>(vidrios.size()), lector.contarRegistros("GLASS-TYPE"));
        EXPECT_GE(static_cast<int>(marcos.size()), c.marcos);
        EXPECT_GE(static_cast<int>(vidrios.size()), c.acristalamientos);
        for (const std::string& n : vidrios) {
            SCOPED_TRACE(n);
            ObjetoBase* v = gestor.dameAcristalamientos()->buscarEntrada(n);
            EXPECT_GT(real(v, "Factor solar"), 0.0f);
            EXPECT_LE(real(v, "Factor solar"), 1.0f);
            EXPECT_GT(real(v, "Conductancia"), 0.0f);
            EXPECT_LE(real(v, "Conductancia"), 7.14f);
        }

        gestor.dameHuecos()->leer(&lector);
        const std::set<std::string> huecos = nombres(gestor.dameHuecos());
        EXPECT_EQ(static_cast<int>(huecos.size()), lector.contarRegistros("GAP"));
        EXPECT_GE(static_cast<int>(huecos.size()), c.huecos);
        // An opening type naming a missing glazing or frame would have created it.
        EXPECT_EQ(nombres(gestor.dameMarcos()), marcos);
        EXPECT_EQ(nombres(gestor.dameAcristalamientos()), vidrios);
        for (const std::string& n : huecos) {
            SCOPED_TRACE(n);
            ObjetoBase* h = gestor.dameHuecos()->buscarEntrada(n);
            EXPECT_EQ(vidrios.count(texto(h, "Acristalamiento")), 1u);
            EXPECT_EQ(marcos.count(texto(h, "Marco")), 1u);
            const float p = real(h, "Porcentaje");
            EXPECT_GT(p, 0.0f);
            EXPECT_LE(p, 100.0f);
        }
        EXPECT_EQ(informeLimpio(ui), "");
    }
}

// Vastron takes names of at most 32 characters: every closure and glazing of each
// catalogue fits, and every material is exported under a name of its own that fits (two
// materials under one name would give it one material's layers twice).
TEST_F(CatalogoTest, NombresParaVastron) {
    for (const Catalogo& c : catalogos) {
        SCOPED_TRACE(c.fichero);
        const auto caso = nuevoCaso();
        GestorBD gestor("Catalogo", 2);
        ASSERT_TRUE(gestor.cargar(lib(c.fichero)));
        for (Contenedor* lista : {static_cast<Contenedor*>(gestor.dameCerramientos()),
                                  static_cast<Contenedor*>(gestor.dameAcristalamientos())})
            for (const std::string& n : nombres(lista)) EXPECT_LE(n.size(), 32u) << n;
        std::map<std::string, std::string> exportados;
        for (const std::string& n : nombres(gestor.dameMateriales())) {
            const std::string v = texto(gestor.dameMateriales()->buscarEntrada(n), "Vastron");
            EXPECT_FALSE(v.empty()) << n;
            EXPECT_LE(v.size(), 32u) << n;
            const auto [otro, nuevo] = exportados.emplace(v, n);
            EXPECT_TRUE(nuevo) << v << ": " << otro->second << " y " << n;
        }
    }
}

// The catalogue reaches a project the way the programs load it: from the LIB folder of
// config.ini, chosen by the country variant.
TEST_F(CatalogoTest, ElProyectoSeCompletaDesdeElCatalogo) {
    struct Caso {
        signed char idioma;
        std::string material;
        float conductividad;
    };
    const Caso casos[] = {
        {0, "Tabic\xF3n de LH doble", 0.432f},
        {1, "Tabic\xF3n de LH doble", 0.432f},
        {2, "Pino insigne", 0.104f},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.material);
        const auto caso = nuevoCaso();
        dameIdioma()->ponCodigoIdioma(c.idioma);
        GestorBD gestor("Programa", 3);
        const std::string proyecto =
            "\"P\" = LAYERS\n MATERIAL = (\"" + c.material + "\")\n THICKNESS = ( 0.07 )\n..\n"
            "\"V\" = GAP\n GLASS-TYPE = \"Doble 4-12-4\"\n NAME-FRAME = \"PVC tres c\xE1maras\"\n"
            " PORCENTAGE = 25\n..\n";
        LeerBDL lector = LeerBDL::desdeTexto(proyecto);
        gestor.leer(&lector);
        ObjetoBase* m = gestor.dameMateriales()->buscarEntrada(c.material);
        ASSERT_NE(m, nullptr);
        EXPECT_FLOAT_EQ(real(m, "Conductividad"), c.conductividad);
        ObjetoBase* v = gestor.dameAcristalamientos()->buscarEntrada("Doble 4-12-4");
        ASSERT_NE(v, nullptr);
        EXPECT_NEAR(real(v, "Conductancia"), 2.8f, 1e-5);
        EXPECT_NEAR(real(v, "Factor solar"), 0.75f, 1e-5);
        ObjetoBase* f = gestor.dameMarcos()->buscarEntrada("PVC tres c\xE1maras");
        ASSERT_NE(f, nullptr);
        EXPECT_NEAR(real(f, "frameConduct"), 1.8f, 1e-5);
        EXPECT_EQ(informeLimpio(ui), "");
    }
}

// U of a handful of closures: the composition rows against the sum of d/lambda, the
// air-layer resistances and 0.17 for the two surfaces, worked by hand.
TEST_F(CatalogoTest, TransmitanciaDeCerramientos) {
    struct Caso {
        std::string nombre;
        double u;
    };
    const Caso casos[] = {
        {"Tabique LH doble enlucido", 1 / (0.17 + 0.015 / 0.57 + 0.07 / 0.432 + 0.015 / 0.57)},
        {"Fachada LP sin aislamiento",
         1 / (0.17 + 0.015 / 1.3 + 0.115 / 0.567 + 0.18 + 0.04 / 0.445 + 0.015 / 0.57)},
        {"Fachada LP con MW 5 cm y LHD",
         1 / (0.17 + 0.115 / 0.567 + 0.015 / 1.3 + 0.05 / 0.04 + 0.07 / 0.432 + 0.015 / 0.57)},
        {"Cubierta transitable XPS 6 cm",
         1 / (0.17 + 0.02 / 1.3 + 0.03 / 1.3 + 0.06 / 0.034 + 0.004 / 0.23 + 0.10 / 0.89 +
              0.25 / 1.471 + 0.015 / 0.57)},
        {"Muro s\xF3tano HA sin aislamiento", 1 / (0.17 + 0.30 / 2.3 + 0.015 / 1.3)},
        {"Muro de HA con XPS 5 cm y PYL",
         1 / (0.17 + 0.25 / 2.3 + 0.05 / 0.034 + 0.17 + 0.015 / 0.25)},
    };
    LeerBDL lector(lib("BDCATALOGO.BDC"));
    GestorBD gestor("Catalogo", 2);
    gestor.leer(&lector);
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        auto* l = dynamic_cast<Layers*>(gestor.dameCerramientos()->buscarEntrada(c.nombre));
        ASSERT_NE(l, nullptr);
        l->ponBooleano("Utilizado", 1);
        ListaTextos filas, materiales, espesores;
        l->dameFilasComposicion(filas, materiales, espesores);
        ASSERT_EQ(filas.size(), 3u);
        char esperado[16];
        std::snprintf(esperado, sizeof esperado, "%.2f", c.u);
        EXPECT_NEAR(std::atof(filas[1].c_str()), c.u, 0.0051);
        EXPECT_EQ(filas[1], esperado);
    }
    EXPECT_EQ(informeLimpio(ui), "");
}

// U and solar factor of opening types: frame share P, glazing Ug and g, frame Uf and
// absorptivity a: U = (1-P) Ug + P Uf, F = (1-P) g + P 0.04 Uf a.
TEST_F(CatalogoTest, TransmitanciaDeHuecos) {
    struct Caso {
        std::string nombre;
        const char* u;
        const char* f;
    };
    const Caso casos[] = {
        // 0.8 x 5.7 + 0.2 x 5.7; 0.8 x 0.85 + 0.2 x 0.04 x 5.7 x 0.6
        {"Met\xE1lico + Vidrio simple 4 mm", "5.70", "0.71"},
        // 0.8 x 2.8 + 0.2 x 4.0; 0.8 x 0.75 + 0.2 x 0.04 x 4.0 x 0.6
        {"RPT 4-12 + Doble 4-12-4", "3.04", "0.62"},
        // 0.75 x 1.6 + 0.25 x 2.2; 0.75 x 0.65 + 0.25 x 0.04 x 2.2 x 0.3
        {"PVC 2 c\xE1maras + Doble bajo emisivo 4-16-4", "1.75", "0.49"},
        // the whole opening is the door leaf
        {"Puerta de madera maciza", "2.20", "0.05"},
    };
    LeerBDL lector(lib("BDCATALOGO.BDC"));
    GestorBD gestor("Catalogo", 2);
    gestor.leer(&lector);
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        auto* h = dynamic_cast<Hueco*>(gestor.dameHuecos()->buscarEntrada(c.nombre));
        ASSERT_NE(h, nullptr);
        h->ponBooleano("Utilizado", 1);
        InformeFilas informe;
        h->escribirInforme(informe);
        EXPECT_EQ(informe.valores["U (W/m\xB2K)"], c.u);
        EXPECT_EQ(informe.valores["Factor solar"], c.f);
    }
}

// Each glass code of the index finds its entry in the glass library, and what it gives
// agrees with the catalogue glazing of the same name: g, and the glass conductance left
// when the films are taken out of the centre-of-glass U.
TEST_F(CatalogoTest, CodigosDeVidrio) {
    LeerBDL indice(lib("VELMLib.dat"), true);
    ASSERT_TRUE(indice.tieneTexto());
    const int n = indice.contarEntradasLibreria("GLASS-TYPE-CODE");
    LeerBDL catalogo(lib("BDCATALOGO.BDC"));
    GestorBD gestor("Catalogo", 2);
    gestor.leer(&catalogo);
    EXPECT_EQ(n, catalogo.contarRegistros("GLASS-TYPE"));
    indice.rebobinar();
    std::set<std::string> codigos;
    for (int i = 0; i < n; ++i) {
        std::string codigo, grupo, siguiente;
        ASSERT_TRUE(indice.leerEntradaLibreria("GLASS-TYPE-CODE", codigo, grupo, siguiente));
        SCOPED_TRACE(codigo + " " + siguiente);
        EXPECT_TRUE(codigos.insert(codigo).second) << "repetido";
        const std::string nombre = siguiente.substr(1, siguiente.size() - 2);
        ObjetoBase* v = gestor.dameAcristalamientos()->buscarEntrada(nombre);
        ASSERT_NE(v, nullptr);
        EXPECT_EQ(texto(v, "Grupo"), grupo);

        Acristalamiento vidrio("G");
        LeerBDL corto =
            LeerBDL::desdeTexto("\"G\" = GLASS-TYPE\n TYPE = GLASS-TYPE-CODE\n GLASS-TYPE-CODE = " + codigo +
                                "\n..\n");
        vidrio.leerFormatoCorto(&corto);
        EXPECT_NEAR(real(&vidrio, "Factor solar"), real(v, "Factor solar"), 1e-4);
        const double u = real(v, "Conductancia");
        EXPECT_NEAR(real(&vidrio, "Conductancia"), 1 / (1 / u - 1 / 25.0 - 1 / 7.7), 1e-3 * (1 / (1 / u - 0.17)));
    }
    EXPECT_EQ(informeLimpio(ui), "");
}

// The standard thermal-bridge library: every record loads, every zone has one entry of
// each kind, and every default bridge the defaults file names is in it.
TEST_F(CatalogoTest, PuentesTermicos) {
    LeerBDL lector(lib("Puentes.inp"));
    ASSERT_TRUE(lector.tieneTexto());
    bdPuentesTermicos* puentes = dameBdPuentesTermicos(0);
    puentes->leer(&lector);
    const std::set<std::string> todos = nombres(puentes);
    EXPECT_EQ(static_cast<int>(todos.size()), lector.contarRegistros("BRIDGE"));
    std::map<std::string, int> porZona;
    for (const std::string& n : todos) {
        SCOPED_TRACE(n);
        ObjetoBase* p = puentes->buscarEntrada(n);
        EXPECT_TRUE(p->esLibreria());
        EXPECT_GE(real(p, "Fi"), -1.0f);
        EXPECT_LE(real(p, "Fi"), 1.0f);
        EXPECT_GT(real(p, "Efe"), 0.0f);
        EXPECT_LE(real(p, "Efe"), 1.0f);
        ++porZona[texto(p, "Zona")];
    }
    for (const char* z : {"A3", "A4", "B3", "B4", "C1", "C2", "C3", "C4", "D1", "D2", "D3", "E1"})
        EXPECT_EQ(porZona[z], 9) << z;

    // The defaults file is the engine's; its THERMAL-BRIDGE records name library bridges.
    LeerBDL defectos(lib("defectos.inp"));
    if (defectos.tieneTexto()) {
        const int n = defectos.contarRegistros("THERMAL-BRIDGE");
        EXPECT_EQ(n, 9);
        defectos.rebobinar();
        for (int i = 0; i < n; ++i) {
            std::string nombre;
            ASSERT_TRUE(defectos.leerSiguienteNombre("THERMAL-BRIDGE", nombre));
            LeerBDL registro(defectos, "THERMAL-BRIDGE", "\"" + nombre + "\"");
            std::string puente;
            ASSERT_EQ(registro.leerTexto("BRIDGE-NAME ", puente), 0) << nombre;
            if (puente.size() > 1 && puente.front() == '"') puente = puente.substr(1, puente.size() - 2);
            EXPECT_EQ(todos.count(puente), 1u) << puente;
        }
    }
    EXPECT_EQ(informeLimpio(ui), "");
}

// TPUENTES.DAT read as the 3D editor reads it: header, N, header, M, header, N
// "name*description" lines, one line, M lines. N fits the scene codes 42 to 53.
TEST_F(CatalogoTest, TiposDePuentesDelEditor) {
    FILE* f = std::fopen(lib("TPUENTES.DAT").c_str(), "r");
    ASSERT_NE(f, nullptr);
    char linea[256];
    auto siguiente = [&]() -> std::string {
        if (!std::fgets(linea, sizeof linea, f)) return "\x01";
        std::string s = linea;
        while (!s.empty() && (s.back() == '\n' || s.back() == '\r')) s.pop_back();
        return s;
    };
    siguiente();
    const int n = std::atoi(siguiente().c_str());
    siguiente();
    const int m = std::atoi(siguiente().c_str());
    siguiente();
    const char* tipos[] = {"FRENTE_FORJADO", "UNION_CUBIERTA", "ESQUINA_CONVEXA_FORJADO",
                           "ESQUINA_CONCAVA_CERRAMIENTO", "ESQUINA_CONVEXA_CERRAMIENTO", "PILAR",
                           "HUECO_VENTANA", "UNION_VERTICAL_ENT_EXT", "UNION_SOLERA_PAREDEXT"};
    ASSERT_EQ(n, 9);
    ASSERT_LE(n, 12);
    for (int i = 0; i < n; ++i) {
        const std::string s = siguiente();
        const std::size_t estrella = s.find('*');
        ASSERT_NE(estrella, std::string::npos) << s;
        EXPECT_EQ(s.substr(0, estrella), tipos[i]);
        EXPECT_LT(s.size() - estrella - 1, 70u);
        EXPECT_GT(s.size() - estrella - 1, 0u);
    }
    siguiente();
    for (int i = 0; i < m; ++i) {
        const std::string s = siguiente();
        EXPECT_NE(s, "\x01") << "faltan l\xEDneas";
        EXPECT_LT(s.size(), 70u);
    }
    EXPECT_EQ(siguiente(), "\x01");
    std::fclose(f);
}
