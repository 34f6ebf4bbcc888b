// Splitting a room and joining it back leaves the project as it was: every wall, slab and
// floor keeps its kind, neighbour and construction, the pieces a split made are merged
// by the join, the ground slabs keep their group's area and exposed perimeter, and the
// calculation chain gives the same reference demand.
#include "EdificioGenerado.h"
#include "EntornoApp.h"
#include "app/EscritorProyecto.h"
#include "app/LectorProyecto.h"
#include "common/prueba/ArbolEjecucion.h"

#include "climate/Defectos.h"
#include "model/Edificio.h"
#include "model/Espacio.h"
#include "model/Muro.h"
#include "model/Planta.h"
#include "model/PoliLinea.h"
#include "model/ResultadoUnion.h"
#include "model/UtilSuperficies.h"
#include "model/bdPoliLineas.h"
#include "tools/tests/EjecucionPrueba.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <set>
#include <vector>

using namespace prueba;

namespace {

using U = UtilSuperficies;
const std::string kConstruccion = "Construcci\xF3n";

// The generated two-storey row of five 4 x 5 m rooms, the first room's west wall an
// adiabatic party wall: the room P1E0 has the party wall (edge 4), a partition to P1E1
// (edge 2), a window wall (edge 1), a slab below and the room P2E0 above.
std::string casaConMedianera() {
    std::string t = proyectoGenerado(leer(ZENDA_EJEMPLO), 2);
    const std::string viejo = muroGenerado("P1E0_M4", "EXTERIOR-WALL", "Muro de ladrillo", "SPACE-V4");
    const std::size_t p = t.find(viejo);
    if (p == std::string::npos) return t;
    const std::string medianera = "            \"P1E0_M4\" = INTERIOR-WALL\n"
                                  "                  INT-WALL-TYPE = ADIABATIC\n"
                                  "                  CONSTRUCTION  = \"Muro de ladrillo\"\n"
                                  "                  LOCATION      = SPACE-V4\n                      ..\n";
    return t.replace(p, viejo.size(), medianera);
}

std::string redondeado(float v) {
    char t[32];
    std::snprintf(t, sizeof t, "%.2f", std::fabs(v) < 0.005f ? 0.0f : v);
    return t;
}

// Where a surface lies, independent of its name, its edge number and the order of its
// vertices: its points in the building's frame, sorted.
std::string lugar(Muro* m) {
    std::vector<std::string> puntos;
    for (int i = 0; i < m->dameNumeroVertices(); ++i) {
        float x, y, z;
        m->dameVertice(i, x, y, z);
        puntos.push_back("(" + redondeado(x) + " " + redondeado(y) + " " + redondeado(z) + ")");
    }
    std::sort(puntos.begin(), puntos.end());
    std::string r;
    for (const auto& p : puntos) r += p;
    return r;
}

// Every surface and window of the building by what the calculation reads of it: space,
// kind, partition type and neighbour, construction, place; windows by their wall's place,
// position and size.
std::vector<std::string> inventario() {
    std::vector<std::string> r;
    Edificio* edificio = Edificio::dameInstancia("Edificio");
    for (int i = 0; i < edificio->dameNumeroHijos(); ++i) {
        ObjetoBase* planta = edificio->dameHijo(i);
        for (int j = 0; j < planta->dameNumeroHijos(); ++j) {
            auto* espacio = dynamic_cast<Espacio*>(planta->dameHijo(j));
            if (!espacio) continue;
            for (int k = 0; k < espacio->dameNumeroHijos(); ++k) {
                Muro* m = U::comoMuro(espacio->dameHijo(k));
                if (!m) continue;
                std::string d = espacio->dameNombre() + " tipo " + std::to_string(m->dameTipo());
                if (m->dameTipo() == 5) d += " " + U::texto(m, "TipoParamento") + " vecino " + U::texto(m, "Vecino");
                d += " \"" + U::texto(m, kConstruccion) + "\" " + lugar(m);
                r.push_back(d);
                for (int v = 0; v < m->dameNumeroHijos(); ++v) {
                    ObjetoBase* ventana = m->dameHijo(v);
                    r.push_back("  ventana en " + lugar(m) + " X " + redondeado(U::real(ventana, "X")) + " ancho " +
                                redondeado(U::real(ventana, "Anchura")));
                }
            }
        }
    }
    std::sort(r.begin(), r.end());
    return r;
}

class DivisionUnionProyectoTest : public EntornoApp {
protected:
    void abrirCasa() {
        const std::string fichero = ruta("Datos", "Casa.CTE");
        escribir(fichero, casaConMedianera());
        LectorProyecto lector(*proyecto, *carpetas);
        ASSERT_TRUE(lector.leerProyecto(fichero)) << textosMensajes();
        guion.vaciar();
        // The partitions along a cut take the options' construction.
        Defectos::dameInstancia()->ponTexto("ParticionesInterioresConstruccion", "Tabique LH sencillo enlucido");
    }

    static Espacio* espacio(const std::string& nombre) {
        return dynamic_cast<Espacio*>(Edificio::dameInstancia("Edificio")->buscarEspacio(nombre));
    }

    static Espacio* dividir(const std::string& nombre, std::vector<std::pair<float, float>> puntos) {
        Espacio* e = espacio(nombre);
        if (!e) return nullptr;
        const std::string n = dameBdPoliLineas()->crearHijoNombreUnico("PoliLinea", 37);
        auto* l = dynamic_cast<PoliLinea*>(dameBdPoliLineas()->buscarPorNombre(n));
        l->plantaPropietaria = U::plantaDe(*e)->dameNombre();
        for (std::size_t i = 0; i < puntos.size(); ++i)
            l->anadirPunto(puntos[i].first, puntos[i].second, 0, (i == 0 || i + 1 == puntos.size()) ? 1 : 2);
        return e->dividir(*l);
    }

    // The pieces of the room above the split room's floor, with the space below each.
    struct Pieza {
        std::string vecino, lugar;
        double area;
        float cx, cy;   // centre of its points
    };
    static std::vector<Pieza> suelosDe(const std::string& nombre) {
        std::vector<Pieza> r;
        Espacio* e = espacio(nombre);
        for (int i = 0; e && i < e->dameNumeroHijos(); ++i) {
            Muro* m = U::comoMuro(e->dameHijo(i));
            if (!m || !m->estaEnSuelo()) continue;
            float cx = 0, cy = 0;
            for (int k = 0; k < m->dameNumeroVertices(); ++k) {
                float x, y, z;
                m->dameVertice(k, x, y, z);
                cx += x / m->dameNumeroVertices();
                cy += y / m->dameNumeroVertices();
            }
            r.push_back({U::texto(m, "Vecino"), lugar(m), m->dameCoordenadas().calcularArea(), cx, cy});
        }
        return r;
    }

    // AREA and PERIMETRO of each ground slab as the engine input carries them.
    std::vector<std::pair<float, float>> soleras() {
        EscritorProyecto escritor(*proyecto, *carpetas);
        EXPECT_TRUE(escritor.escribirProyecto(carpetas->dameRutaDAT("NewBDL.inp"), 0));
        const std::string entrada = leer(ruta("Datos", "NewBDL.inp"));
        std::vector<std::pair<float, float>> r;
        for (std::size_t p = entrada.find("= UNDERGROUND-WALL"); p != std::string::npos;
             p = entrada.find("= UNDERGROUND-WALL", p + 1)) {
            const std::string registro = entrada.substr(p, entrada.find("..", p) - p);
            auto valor = [&](const char* clave) {
                const std::size_t c = registro.find(clave);
                return c == std::string::npos ? -1.0f
                                              : std::strtof(registro.c_str() + registro.find('=', c) + 1, nullptr);
            };
            r.push_back({valor("AREA"), valor("PERIMETRO")});
        }
        return r;
    }
    // The ground floor's slabs make one group: 100 m2 within the 50 m outline, the 5 m
    // party wall not exposed.
    void esperarSoleras(std::size_t cuantas) {
        const auto s = soleras();
        EXPECT_EQ(s.size(), cuantas);
        for (const auto& [area, perimetro] : s) {
            EXPECT_NEAR(area, 100, 1e-3);
            EXPECT_NEAR(perimetro, 45, 1e-3);
        }
    }
};

}  // namespace

// The room P1E0 cut across its party wall and its partition, the same cut drawn the
// other way, and a cut across its window wall, at the window's side, and its top wall;
// then joined back.
// While split, every piece of a wall keeps its kind, neighbour and construction, the
// room above stands on one floor piece over each piece, and the ground slabs keep their
// group (100 m2, exposed perimeter 45 m: the 50 m outline without the 5 m party wall).
// Joined, the pieces are one wall again: every surface and window is as before.
TEST_F(DivisionUnionProyectoTest, DividirYUnirDejanElProyectoComoEstaba) {
    struct Caso {
        const char* nombre;
        std::vector<std::pair<float, float>> linea;
    };
    const Caso casos[] = {
        {"medianera y tabique", {{0, 2.5f}, {4, 2.5f}}},
        {"al reves", {{4, 2.5f}, {0, 2.5f}}},
        {"fachada junto a la ventana", {{2.5f, 0}, {2.5f, 5}}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        const auto caso = nuevoCaso();
        abrirCasa();
        const auto antes = inventario();
        esperarSoleras(5);

        Espacio* nuevo = dividir("P1E0", c.linea);
        ASSERT_NE(nuevo, nullptr) << textosMensajes();
        const std::string nombreNuevo = nuevo->dameNombre();
        double medianera = 0;
        for (const std::string& e : {std::string("P1E0"), nombreNuevo}) {
            Espacio* espacioDividido = espacio(e);
            for (int i = 0; i < espacioDividido->dameNumeroHijos(); ++i) {
                Muro* m = U::comoMuro(espacioDividido->dameHijo(i));
                if (!m || m->dameTipo() != 5 || !U::esVertical(m)) continue;
                SCOPED_TRACE(e + " " + m->dameNombre());
                const std::string tipo = U::texto(m, "TipoParamento");
                if (tipo == "ADIABATICO") {
                    medianera += U::longitudPlanta(m);
                    EXPECT_EQ(U::texto(m, kConstruccion), "Muro de ladrillo");
                } else {
                    EXPECT_NE(espacio(U::texto(m, "Vecino")), nullptr) << U::texto(m, "Vecino");
                }
            }
        }
        EXPECT_NEAR(medianera, 5, 1e-3);
        const auto piezas = suelosDe("P2E0");
        ASSERT_EQ(piezas.size(), 2u);
        EXPECT_NE(piezas[0].lugar, piezas[1].lugar);
        EXPECT_NEAR(piezas[0].area + piezas[1].area, 20, 1e-3);
        for (const Pieza& p : piezas) {
            SCOPED_TRACE(p.lugar);
            Espacio* debajo = espacio(p.vecino);
            ASSERT_NE(debajo, nullptr) << p.vecino;
            EXPECT_NEAR(p.area, debajo->dameArea(), 1e-3);
            EXPECT_TRUE(debajo->dameContorno().contienePunto(p.cx, p.cy)) << p.vecino;
        }
        esperarSoleras(6);

        ASSERT_EQ(espacio("P1E0")->unir(nuevo), ResultadoUnion::unidos) << textosMensajes();
        EXPECT_EQ(espacio(nombreNuevo), nullptr);
        EXPECT_EQ(inventario(), antes);
        esperarSoleras(5);
    }
}

// The project before the split, split and joined again, each saved and calculated by the
// real programs: joined, every demand is the one before; split, the reference stays
// within what the new partition and the two zones change.
TEST_F(DivisionUnionProyectoTest, DemandaDeReferenciaAlDividirYUnir) {
    abrirCasa();
    std::vector<std::vector<double>> demandas;
    auto calcular = [&](const std::string& nombre) {
        const std::string fichero = ruta("Datos", nombre + ".CTE");
        EscritorProyecto escritor(*proyecto, *carpetas);
        ASSERT_TRUE(escritor.guardarProyecto(fichero)) << textosMensajes();
        const std::string copia = arbolDeCalculo(base + "/" + nombre, ZENDA_STAGE, fichero);
        const Salida s = ejecutar(copia, base + "/" + nombre + "/calcular");
        ASSERT_TRUE(s.codigo == 0 || s.codigo == 2) << s.salida << s.errores;
        demandas.push_back(demandasCalculadas(s.salida));
        ASSERT_EQ(demandas.back().size(), 4u) << s.salida;
    };
    calcular("Antes");
    Espacio* nuevo = dividir("P1E0", {{0, 2.5f}, {4, 2.5f}});
    ASSERT_NE(nuevo, nullptr) << textosMensajes();
    calcular("Dividido");
    ASSERT_EQ(espacio("P1E0")->unir(nuevo), ResultadoUnion::unidos) << textosMensajes();
    calcular("Unido");
    ASSERT_EQ(demandas.size(), 3u);
    // Joined: the same building, the same figures as written (two decimals).
    for (std::size_t i = 0; i < 4; ++i) EXPECT_NEAR(demandas[2][i], demandas[0][i], 0.005) << i;
    // Split: the same envelope and reference constructions; what moves is physical, the
    // new partition's mass and the two halves' separate balances (the south half keeps
    // the window's gains, the north half loses them), well under the 2 % the lost party
    // wall, the torn slab group and the lost neighbours caused.
    for (std::size_t i : {std::size_t{2}, std::size_t{3}})
        EXPECT_NEAR(demandas[1][i], demandas[0][i], 0.015 * std::fabs(demandas[0][i])) << i;
}
