// The DXF reader of plan underlays: extents, vertex lists, layers, the segment capacity and
// broken drawings, on small drawings written for these tests.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>

#include "common/prueba/DatosPrueba.h"
#include "common/prueba/EntornoCarpeta.h"
#include "common/prueba/Ficheros.h"
#include "editor3d/nucleo/LeerDXF.h"

namespace {

constexpr float kTol = 1e-4f;
const std::string kCapacidad =
    "Se ha superado el n\xFAmero de elementos visualizables en planos DXF. Reduzca el n\xFAmero de capas que "
    "desea visualizar";

struct P {
    float x, y;
};

class LeerDXFTest : public prueba::EntornoCarpeta {
protected:
    void llenarCarpeta() override {
        std::filesystem::create_directories(raiz + "Planos");
        prueba::escribirBytes(raiz + "config.ini", "PLA = Planos/\nTMP = ./\n");
    }

    // Writes a drawing into the test's folder and answers its path.
    std::string dibujo(const std::string& nombre, const std::string& texto) {
        prueba::escribirBytes(raiz + nombre, texto);
        return raiz + nombre;
    }

    static void esperarPunto(const DibujoDXF& d, int i, P p) {
        SCOPED_TRACE("punto " + std::to_string(i));
        ASSERT_LT(static_cast<std::size_t>(i), d.puntos.size());
        EXPECT_NEAR(d.puntos[i][0], p.x, kTol);
        EXPECT_NEAR(d.puntos[i][1], p.y, kTol);
        EXPECT_FLOAT_EQ(d.puntos[i][2], 0.00005f);
    }

    std::size_t errores() const {
        std::size_t n = 0;
        for (const auto& m : ui.dameMensajes()) n += m.titulo == "Error";
        return n;
    }
};

// Groups of a drawing made from (code, value) pairs.
std::string grupos(std::initializer_list<std::pair<const char*, const char*>> pares) {
    std::string s;
    for (const auto& [c, v] : pares) s += std::string(c) + "\n" + v + "\n";
    return s;
}

const std::string kCabecera = grupos({{"0", "SECTION"}, {"2", "HEADER"}, {"9", "$EXTMAX"}, {"10", "1"}, {"20", "1"},
                                      {"0", "ENDSEC"}, {"0", "SECTION"}, {"2", "ENTITIES"}});
const std::string kFin = grupos({{"0", "ENDSEC"}, {"0", "EOF"}});

std::string linea(const char* capa, int x1, int y1, int x2, int y2) {
    return "0\nLINE\n8\n" + std::string(capa) + "\n10\n" + std::to_string(x1) + "\n20\n" + std::to_string(y1) +
           "\n11\n" + std::to_string(x2) + "\n21\n" + std::to_string(y2) + "\n";
}

}  // namespace

// Every entity kind of plano.dxf, with all its layers shown: each vertex list against
// the values worked out by hand (metres from the lower-left corner (100, 50)).
TEST_F(LeerDXFTest, VerticesDeCadaEntidad) {
    LeerDXF lector;
    const auto d = lector.leerFichero(prueba::datos("plano.dxf"), 1.0f, {});
    ASSERT_TRUE(d);
    EXPECT_EQ(errores(), 0u);
    EXPECT_EQ(lector.capas, (std::vector<std::string>{"MUROS", "Puertas", "COTAS", "Capa1"}));
    ASSERT_EQ(d->puntos.size(), 239u);
    ASSERT_EQ(d->segmentos.size(), 231u);

    struct Caso {
        const char* entidad;
        int primerPunto, primerSegmento;
        std::vector<P> puntos;
        std::vector<std::array<int, 2>> segmentos;   // point numbers
    };
    const Caso casos[] = {
        {"LINE", 0, 0, {{0, 0}, {10, 0}}, {{0, 1}}},
        {"LWPOLYLINE cerrada", 2, 1, {{0, 0}, {10, 0}, {10, 8}, {0, 8}}, {{2, 3}, {3, 4}, {4, 5}, {5, 2}}},
        {"LWPOLYLINE abierta", 6, 5, {{2, 2}, {4, 2}, {4, 4}}, {{6, 7}, {7, 8}}},
        {"LWPOLYLINE banderas 129", 9, 7, {{1, 1}, {2, 1}, {2, 2}, {1, 2}}, {{9, 10}, {10, 11}, {11, 12}}},
        {"POLYLINE cerrada", 13, 10, {{1, 3}, {3, 3}, {3, 5}}, {{13, 14}, {14, 15}, {15, 13}}},
        {"LINE en \"Capa 1\"", 235, 229, {{0, 0}, {1, 0}}, {{235, 236}}},
        {"LINE en \"muros\"", 237, 230, {{0, 7}, {1, 7}}, {{237, 238}}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.entidad);
        for (std::size_t i = 0; i < c.puntos.size(); ++i) esperarPunto(*d, c.primerPunto + int(i), c.puntos[i]);
        for (std::size_t i = 0; i < c.segmentos.size(); ++i) EXPECT_EQ(d->segmentos[c.primerSegmento + i], c.segmentos[i]);
    }
}

// Circles and arcs: 73 points and 72 chained segments on the circle; an arc from 350° to
// 10° sweeps the 20° across 0°, and equal angles make a full circle.
TEST_F(LeerDXFTest, CirculosYArcos) {
    LeerDXF lector;
    const auto d = lector.leerFichero(prueba::datos("plano.dxf"), 1.0f, {});
    ASSERT_TRUE(d);
    const float g = 3.14159265f / 180;
    struct Caso {
        const char* entidad;
        int primerPunto, primerSegmento;
        P centro;
        float radio, inicio, barrido;   // degrees
    };
    const Caso casos[] = {
        {"CIRCLE", 16, 13, {5, 4}, 1, 0, 360},
        {"ARC 350-10", 89, 85, {8, 4}, 2, 350, 20},
        {"ARC 90-90", 162, 157, {5, 4}, 3, 90, 360},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.entidad);
        for (int k = 0; k <= 72; ++k) {
            const float a = (c.inicio + c.barrido * k / 72) * g;
            esperarPunto(*d, c.primerPunto + k, {c.centro.x + c.radio * std::cos(a), c.centro.y + c.radio * std::sin(a)});
            if (k == 0) continue;
            EXPECT_EQ(d->segmentos[c.primerSegmento + k - 1], (std::array<int, 2>{c.primerPunto + k - 1, c.primerPunto + k}));
        }
    }
    // The short way across 0°: every point of the 350°-10° arc lies right of the centre.
    for (int k = 89; k <= 161; ++k) EXPECT_GT(d->puntos[k][0], 8 + 2 * std::cos(10 * g) - kTol);
}

// The extent is the entities' (blocks left out), whatever the header says, in metres.
TEST_F(LeerDXFTest, ExtensionEnMetros) {
    struct Caso {
        float unidad;
        P min, max, lineaFin;
    };
    const Caso casos[] = {
        {1.0f, {100, 50}, {110, 58}, {10, 0}},
        {0.001f, {0.1f, 0.05f}, {0.11f, 0.058f}, {0.01f, 0}},
        {2.5f, {250, 125}, {275, 145}, {25, 0}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.unidad);
        LeerDXF lector;
        const auto d = lector.leerFichero(prueba::datos("plano.dxf"), c.unidad, {});
        ASSERT_TRUE(d);
        EXPECT_NEAR(lector.extMin[0], c.min.x, kTol * c.unidad * 10);
        EXPECT_NEAR(lector.extMin[1], c.min.y, kTol * c.unidad * 10);
        EXPECT_NEAR(lector.extMax[0], c.max.x, kTol * c.unidad * 10);
        EXPECT_NEAR(lector.extMax[1], c.max.y, kTol * c.unidad * 10);
        EXPECT_NEAR(d->puntos[1][0], c.lineaFin.x, kTol);
    }
}

// The layer chooser unticks layers: their entities are not drawn, the extent stays.
TEST_F(LeerDXFTest, FiltroDeCapas) {
    struct Caso {
        std::vector<std::string> quitar;
        std::size_t puntos, segmentos;
    };
    const Caso casos[] = {
        {{}, 239, 231},
        {{"COTAS", "Capa1"}, 239 - 146 - 2, 231 - 144 - 1},
        {{"MUROS"}, 239 - 2 - 4 - 4 - 3 - 2, 231 - 1 - 4 - 3 - 3 - 1},
        {{"MUROS", "Puertas", "COTAS", "Capa1"}, 0, 0},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(::testing::PrintToString(c.quitar));
        LeerDXF lector;
        std::vector<std::string> ofrecidas;
        const auto d = lector.leerFichero(prueba::datos("plano.dxf"), 1.0f, [&](std::vector<std::string>& capas) {
            ofrecidas = capas;
            for (const std::string& q : c.quitar) std::erase(capas, q);
        });
        ASSERT_TRUE(d);
        EXPECT_EQ(ofrecidas.size(), 4u);
        EXPECT_EQ(d->puntos.size(), c.puntos);
        EXPECT_EQ(d->segmentos.size(), c.segmentos);
        EXPECT_NEAR(lector.extMax[0], 110, kTol);
    }
}

// An entity's layer is found in the kept list whatever its case; a layer not kept, or one
// only its prefix names, draws nothing.
TEST_F(LeerDXFTest, CapaSinDistinguirMayusculas) {
    struct Caso { const char* capaEntidad; std::size_t segmentos; };
    const Caso casos[] = {{"MUROS", 1}, {"muros", 1}, {"MuRoS", 1}, {"MURO", 0}, {"MUROS2", 0}, {"OTRA", 0}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.capaEntidad);
        const std::string texto = std::string("0\nSECTION\n2\nENTITIES\n0\nLINE\n8\n") + c.capaEntidad +
                                  "\n10\n0\n20\n0\n11\n1\n21\n1\n0\nENDSEC\n0\nEOF\n";
        LeerDXF lector;
        const auto d = lector.leerFichero(dibujo("capas.dxf", texto), 1.0f, [](auto& capas) { capas = {"Muros"}; });
        ASSERT_TRUE(d);
        EXPECT_EQ(d->segmentos.size(), c.segmentos);
    }
}

// 13,888 circles and 64 lines make exactly the capacity; one line more stops the
// reading with the message and gives no drawing.
TEST_F(LeerDXFTest, CapacidadDeUnMillon) {
    std::string entidades;
    for (int i = 0; i < 13888; ++i) entidades += "0\nCIRCLE\n8\nA\n10\n" + std::to_string(i % 100) + "\n20\n0\n40\n1\n";
    for (int i = 0; i < 64; ++i) entidades += linea("A", 0, 0, 1, 1);
    const std::string justo = dibujo("justo.dxf", kCabecera + entidades + kFin);
    const std::string pasado = dibujo("pasado.dxf", kCabecera + entidades + linea("A", 0, 0, 2, 2) + kFin);
    const auto todas = [](std::vector<std::string>& capas) { capas = {"A"}; };
    {
        LeerDXF lector;
        const auto d = lector.leerFichero(justo, 1.0f, todas);
        ASSERT_TRUE(d);
        EXPECT_EQ(d->segmentos.size(), LeerDXF::capacidadMaxima);
        EXPECT_EQ(ui.numeroMensajes(), 0u);
    }
    LeerDXF lector;
    EXPECT_FALSE(lector.leerFichero(pasado, 1.0f, todas));
    ASSERT_EQ(ui.numeroMensajes(), 1u);
    EXPECT_EQ(ui.ultimoMensaje().texto, kCapacidad);
    EXPECT_EQ(ui.ultimoMensaje().titulo, "Error");
}

// A broken drawing gives one clear message and no drawing; groups of codes the reader
// does not use are skipped.
TEST_F(LeerDXFTest, DibujosRotos) {
    const std::string bueno = kCabecera + linea("A", 0, 0, 4, 3) + kFin;
    struct Caso {
        const char* nombre;
        std::string texto;
        const char* motivo;   // "" for a drawing that reads
    };
    const Caso casos[] = {
        {"sin EOF", kCabecera + linea("A", 0, 0, 4, 3), "incompleto"},
        {"cortado en un grupo", bueno.substr(0, bueno.find("11\n")) + "11\n", "incompleto"},
        {"cortado en la cabecera", bueno.substr(0, 20), "incompleto"},
        {"vac\xEDo", "", "incompleto"},
        {"c\xF3" "digo no num\xE9rico", kCabecera + "0\nLINE\nxx\n1\n" + kFin, "digo de grupo"},
        {"c\xF3" "digo negativo", kCabecera + "0\nLINE\n-5\n1\n" + kFin, "digo de grupo"},
        {"n\xFAmero roto", kCabecera + "0\nLINE\n8\nA\n10\n1.2.3\n" + kFin, "n\xFAmero no v\xE1lido"},
        {"n\xFAmero infinito", kCabecera + "0\nLINE\n8\nA\n10\n1e99\n" + kFin, "n\xFAmero no v\xE1lido"},
        {"l\xEDnea larga", kCabecera + "0\nLINE\n999\n" + std::string(600, 'x') + "\n" + kFin, "larga"},
        {"capa con comillas", grupos({{"0", "SECTION"}, {"2", "TABLES"}, {"0", "LAYER"}, {"2", "A\"B"}, {"0", "ENDSEC"}}) + kFin,
         "nombre de capa"},
        {"grupos desconocidos", kCabecera + "0\nLINE\n5\nFF\n100\nAcDbLine\n1071\n7\n8\nA\n10\n0\n20\n0\n11\n4\n21\n3\n" + kFin, ""},
        {"decimales con coma", kCabecera + "0\nLINE\n8\nA\n10\n0,5\n20\n0\n11\n4\n21\n3\n" + kFin, ""},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        ui.vaciar();
        LeerDXF lector;
        const auto d = lector.leerFichero(dibujo("roto.dxf", c.texto), 1.0f, [](auto& capas) { capas = {"A"}; });
        if (*c.motivo == '\0') {
            ASSERT_TRUE(d);
            EXPECT_EQ(d->segmentos.size(), 1u);
            EXPECT_EQ(ui.numeroMensajes(), 0u);
            continue;
        }
        EXPECT_FALSE(d);
        ASSERT_EQ(ui.numeroMensajes(), 1u);
        EXPECT_NE(ui.ultimoMensaje().texto.find("El fichero DXF no se puede leer: " + raiz + "roto.dxf"), std::string::npos);
        EXPECT_NE(ui.ultimoMensaje().texto.find(c.motivo), std::string::npos) << ui.ultimoMensaje().texto;
    }
}

// Codes with leading blanks and names with blanks inside read without them; without
// $EXTMAX the extent stays 0 while the drawing is still made.
TEST_F(LeerDXFTest, BlancosYCabeceraSinExtension) {
    const std::string texto = "  0\nSECTION\n  2\nENTITIES\n  0\nLINE\n  8\nMis muros\n 10\n 1\n 20\n2\n 11\n3\n 21\n4\n" + kFin;
    LeerDXF lector;
    const auto d = lector.leerFichero(dibujo("blancos.dxf", texto), 1.0f, [](auto& capas) { capas = {"MISMUROS"}; });
    ASSERT_TRUE(d);
    ASSERT_EQ(d->segmentos.size(), 1u);
    esperarPunto(*d, 1, {2, 2});
    EXPECT_EQ(lector.extMin, (std::array<float, 2>{0, 0}));
    EXPECT_EQ(lector.extMax, (std::array<float, 2>{0, 0}));
}

TEST_F(LeerDXFTest, FicheroQueNoExiste) {
    LeerDXF lector;
    EXPECT_FALSE(lector.leerFichero(raiz + "no.dxf", 1.0f, {}));
    ASSERT_EQ(ui.numeroMensajes(), 1u);
    EXPECT_EQ(ui.ultimoMensaje().texto, "No se puede abrir el fichero: " + raiz + "no.dxf");
    EXPECT_EQ(ui.ultimoMensaje().titulo, "Error");
}

// A PLANE record's drawing: a bare name of the plans folder or a full path (a file beside
// the project), read with the record's layers and without the file's layer table; any
// other relative path is refused.
TEST_F(LeerDXFTest, DibujoDeUnPlano) {
    std::filesystem::copy_file(prueba::datos("plano.dxf"), raiz + "Planos/plano.dxf");
    std::string nombre = "plano.dxf";
    LeerDXF lector;
    const auto d = lector.leerFicheroPlano(nombre, 1.0f, {"puertas"}, false);
    ASSERT_TRUE(d);
    EXPECT_EQ(nombre, raiz + "Planos/plano.dxf");
    EXPECT_EQ(lector.capas, (std::vector<std::string>{"puertas"}));
    EXPECT_EQ(d->segmentos.size(), 2u + 72u);
    EXPECT_NEAR(lector.extMax[1], 58, kTol);

    std::filesystem::create_directories(raiz + "proyecto");
    std::filesystem::copy_file(prueba::datos("plano.dxf"), raiz + "proyecto/planta.dxf");
    std::string completo = raiz + "proyecto/planta.dxf";
    ASSERT_TRUE(LeerDXF().leerFicheroPlano(completo, 1.0f, {"puertas"}, false));
    EXPECT_EQ(completo, raiz + "proyecto/planta.dxf");

    for (const std::string malo : {"../plano.dxf", "sub/plano.dxf", "sub\\plano.dxf", ".."}) {
        SCOPED_TRACE(malo);
        ui.vaciar();
        std::string n = malo;
        EXPECT_FALSE(LeerDXF().leerFicheroPlano(n, 1.0f, {"MUROS"}, false));
        EXPECT_EQ(ui.ultimoMensaje().texto, "El fichero del plano debe estar en la carpeta de planos: " + malo);
    }
    for (float unidad : {0.0f, -1.0f, std::nanf("")}) {
        ui.vaciar();
        std::string n = "plano.dxf";
        EXPECT_FALSE(LeerDXF().leerFicheroPlano(n, unidad, {"MUROS"}, false));
        EXPECT_EQ(ui.ultimoMensaje().texto, "La unidad del dibujo DXF no es v\xE1lida");
    }
}

// A missing drawing: the user may look for it; the file picked is copied into the plans
// folder and the record keeps its bare name. No, or a cancelled search, gives nothing.
TEST_F(LeerDXFTest, BuscarDibujoQueFalta) {
    std::filesystem::create_directories(raiz + "otra");
    std::filesystem::copy_file(prueba::datos("plano.dxf"), raiz + "otra/nuevo.dxf");
    struct Caso {
        bool respuesta;
        std::string elegido, nombreFinal;
    };
    const Caso casos[] = {
        {true, raiz + "otra/nuevo.dxf", "nuevo.dxf"},
        {true, "", raiz + "Planos/falta.dxf"},
        {false, raiz + "otra/nuevo.dxf", raiz + "Planos/falta.dxf"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.elegido + (c.respuesta ? " s\xED" : " no"));
        ui.vaciar();
        std::filesystem::remove(raiz + "Planos/nuevo.dxf");
        ui.encolarRespuesta(c.respuesta);
        std::string nombre = "falta.dxf";
        const auto d = LeerDXF().leerFicheroPlano(nombre, 1.0f, {"MUROS"}, false, [&] { return c.elegido; });
        EXPECT_EQ(ui.dameMensajes().at(0).texto, "No se puede abrir el fichero: " + raiz + "Planos/falta.dxf \xBF" "Desea buscarlo?");
        EXPECT_EQ(nombre, c.nombreFinal);
        EXPECT_EQ(d.has_value(), c.nombreFinal == "nuevo.dxf");
        EXPECT_EQ(std::filesystem::exists(raiz + "Planos/nuevo.dxf"), c.nombreFinal == "nuevo.dxf");
    }
}

// The 2D editor's variant only tells whether the drawing can be read.
TEST_F(LeerDXFTest, VarianteDelEditor2D) {
    EXPECT_TRUE(LeerDXF().dibujarEnBitmap(prueba::datos("plano.dxf")));
    ui.encolarRespuesta(false);
    EXPECT_FALSE(LeerDXF().dibujarEnBitmap(raiz + "no.dxf"));
    EXPECT_FALSE(LeerDXF().dibujarEnBitmap(dibujo("roto.dxf", kCabecera)));
    EXPECT_EQ(ui.numeroMensajes(), 2u);
}
