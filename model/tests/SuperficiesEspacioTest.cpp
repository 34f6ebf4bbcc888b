// Creating, retyping and generating a space's walls, floors and ceilings.
#include "EntornoSuperficies.h"
#include "common/FicheroLog.h"
#include "common/Version.h"
#include "model/ConstruccionesPorDefecto.h"

#include <functional>

namespace prueba {
namespace {

class SuperficiesEspacioTest : public EntornoSuperficies {};

const std::string kC = "Construcci\xF3n";

// Each kind word: the class made, its name prefix, placement and default construction.
TEST_F(SuperficiesEspacioTest, CrearSuperficiePorClase) {
    struct Caso {
        const char* clase;
        int tipo;
        const char* prefijo;
        const char* origen;
        const char* construccion;
    };
    const Caso casos[] = {
        {"Suelo", 6, "Sala_FTER", "SUELO", "C_SOLERA"},
        {"SueloExterior", 3, "Sala__FE", "SUELO", "C_FEXT"},
        {"SueloInterior", 5, "Sala_FI", "SUELO", "C_FORJADO"},
        {"TechoInterior", 5, "Sala_FI", "TECHO", "C_FORJADO"},
        {"TechoExterior", 3, "Sala_FE", "TECHO", "C_CUBIERTA"},
        {"TechoTerreno", 6, "Sala_FTER", "TECHO", "C_SOLERA"},
        {"ParedExterior", 3, "Sala_PE", "ESPCO-V3", "C_FACHADA"},
        {"ParedTrombe", 41, "Sala_MT", "ESPCO-V3", "C_FACHADA"},
        {"ContactoTerreno", 6, "Sala_PCT", "ESPCO-V3", "C_TERRENO"},
        {"ParedInterior", 5, "Sala_Med", "ESPCO-V3", "C_TABIQUE"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.clase);
        const auto caso = nuevoCaso();
        Planta* p = nuevaPlanta("P1", {{0, 0}, {10, 0}, {10, 10}, {0, 10}});
        Espacio* e = nuevoEspacio(p, "Sala", {{0, 0}, {4, 0}, {4, 4}, {0, 4}});
        e->ponEntero("Contorno", 2);
        ObjetoBase* s = e->crearSuperficie(c.clase, 0);
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(s->dameTipo(), c.tipo);
        EXPECT_EQ(s->dameNombre().rfind(c.prefijo, 0), 0u) << s->dameNombre();
        EXPECT_EQ(s->dameNombre().size(), std::string(c.prefijo).size() + 3) << s->dameNombre();
        EXPECT_EQ(txt(s, "Origen"), c.origen);
        EXPECT_EQ(txt(s, kC), c.construccion);
        // Asked again: the same surface.
        EXPECT_EQ(e->crearSuperficie(c.clase, 0), s);
    }
}

// An element with no construction is listed before a calculation by its own kind: a roof,
// a slab or a ground floor as the windows name it (the options' defaults box, "Cambiar a..."),
// hand-drawn pieces and singular roofs by where they lie; walls by their type code.
TEST_F(SuperficiesEspacioTest, SinConstruccionSeNombraPorSuClase) {
    struct Caso {
        const char* nombre;
        std::function<ObjetoBase*(Espacio&)> crear;
        const char* clase;   // the row's caption
    };
    const auto aMano = [](int tipo, float z) {
        return [tipo, z](Espacio& e) -> ObjetoBase* {
            auto* m = dynamic_cast<Muro*>(e.buscarPorNombre(e.crearHijoNombreUnico("Sala_F", tipo)));
            Coordenadas puntos;
            puntos.reservar(4);
            const float v[4][2] = {{0, 0}, {4, 0}, {4, 4}, {0, 4}};
            for (int i = 0; i < 4; ++i) puntos.ponPunto(i, v[i][0], v[i][1], z);
            m->ponTexto("Origen", "Ninguno");
            m->ponVertices3D(puntos);
            m->calcularCoordenadas();
            return m;
        };
    };
    const auto clase = [](const char* palabra) {
        return [palabra](Espacio& e) { return e.crearSuperficie(palabra, 0); };
    };
    const Caso casos[] = {
        {"suelo al terreno", clase("Suelo"), "Suelo en contacto con el terreno: "},
        {"suelo al exterior", clase("SueloExterior"), "Forjado en contacto con el aire exterior: "},
        {"suelo interior", clase("SueloInterior"), "Partici\xF3n interior horizontal: "},
        {"techo interior", clase("TechoInterior"), "Partici\xF3n interior horizontal: "},
        {"techo al exterior", clase("TechoExterior"), "Cubierta: "},
        {"techo al terreno", clase("TechoTerreno"), "Cerramiento en Contacto con el Terreno: "},
        {"techo dibujado a mano", aMano(3, 3), "Cubierta: "},
        {"suelo dibujado a mano", aMano(3, 0), "Forjado en contacto con el aire exterior: "},
        {"cubierta singular", aMano(8, 3), "Cubierta: "},
        {"muro exterior", clase("ParedExterior"), "MURO EXTERIOR: "},
        {"muro al terreno", clase("ContactoTerreno"), "MURO CONT TER: "},
        {"particion", clase("ParedInterior"), "MURO INTERIOR: "},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        const auto caso = nuevoCaso();
        Planta* p = nuevaPlanta("P1", {{0, 0}, {10, 0}, {10, 10}, {0, 10}});
        Espacio* e = nuevoEspacio(p, "Sala", {{0, 0}, {4, 0}, {4, 4}, {0, 4}});
        e->ponEntero("Contorno", 2);
        auto* m = dynamic_cast<Muro*>(c.crear(*e));
        ASSERT_NE(m, nullptr);
        m->ponTexto(kC, "Ninguno");
        dameFicheroLog()->inicializar();
        m->comprobarConstruccion();
        EXPECT_EQ(dameFicheroLog()->dameMensajes(),
                  std::vector<std::string>{c.clase + m->dameNombre() + " Seleccione una composici\xF3n de cerramiento\n"});
        if (m->dameTipo() != 8) {
            EXPECT_FALSE(dameFicheroLog()->esCorrecto());
        }
    }
}

// The defaults a new floor's walls and slabs would take and the options lack, by the
// captions of their boxes: the roofs' always; the walls' unless the road copies them with
// their constructions; on a floor below the slab between them, and the exposed floor unless
// the floor takes that floor's outline; on the ground the ground floor; below it the walls
// against it.
TEST_F(SuperficiesEspacioTest, ConstruccionesPorDefectoQueFaltanAUnaPlanta) {
    struct Caso {
        const char* nombre;
        const char* anterior;   // the floor below, "" none
        float z;                // m
        int cosas;              // "AceptarCosas" of the floor dialog
        const char* igual;      // "PlantaIgual"
        bool murosCopiados;
        int edicion;
        std::vector<std::string> faltan;
    };
    const std::string fachada = "Fachada", horizontal = "Partici\xF3n interior horizontal",
                      singulares = "Elementos singulares", terreno = "Muro en contacto con el terreno",
                      vertical = "Partici\xF3n interior vertical", exterior = "Forjado en contacto con el aire exterior",
                      solera = "Suelo en contacto con el terreno";
    const Caso casos[] = {
        {"sobre otra planta, dibujada", "P0", 3, 0, "", false, 0, {fachada, horizontal, singulares, vertical, exterior}},
        {"sobre otra planta, con su contorno", "P0", 3, 1, "P0", false, 0, {fachada, horizontal, singulares, vertical}},
        {"con el contorno de otra", "P0", 3, 1, "P2", false, 0, {fachada, horizontal, singulares, vertical, exterior}},
        {"copiada con sus muros", "P0", 3, 2, "P0", true, 0, {horizontal, singulares}},
        {"copiada, muros hechos de nuevo", "P0", 3, 2, "P0", false, 0, {fachada, horizontal, singulares, vertical}},
        {"sobre el terreno", "", 0, 0, "", false, 0, {fachada, singulares, vertical, solera}},
        {"anterior que no existe", "P9", 0, 0, "", false, 0, {fachada, singulares, vertical, solera}},
        {"bajo el terreno", "", -3, 0, "", false, 0, {fachada, singulares, terreno, vertical, solera}},
        {"bajo el terreno, copiada con sus muros", "", -3, 2, "", true, 0, {singulares, solera}},
        {"construcciones de referencia", "", -3, 0, "", false, 7, {}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        const auto caso = nuevoCaso();
        dameVersion().ponCodigoVersion(static_cast<unsigned char>(c.edicion));
        Defectos* d = Defectos::dameInstancia();
        for (std::string* v : {&d->PEConstruccionV, &d->PEConstruccionH, &d->CUConstruccion, &d->TEConstruccion,
                               &d->ParticionesInterioresConstruccion, &d->ForjadosExteriores, &d->ForjadosTerreno})
            *v = "";
        d->MedianerasConstruccion = "";   // a floor makes no party wall
        nuevaPlanta("P0", {{0, 0}, {10, 0}, {10, 10}, {0, 10}});
        Planta* p = nuevaPlanta("P1", {{0, 0}, {10, 0}, {10, 10}, {0, 10}}, c.z, c.anterior);
        p->ponEntero("AceptarCosas", c.cosas);
        p->ponPlantaIgual(c.igual);
        EXPECT_EQ(construccionesPorDefectoQueFaltan(*p, c.murosCopiados), c.faltan);
        const std::string aviso = avisoConstruccionesPorDefecto(*p, c.murosCopiados);
        EXPECT_EQ(aviso.empty(), c.faltan.empty()) << aviso;
        for (const std::string& f : c.faltan) EXPECT_NE(aviso.find("\"" + f + "\""), std::string::npos) << aviso;
        // Chosen, the roofs' leaves the list; "Ninguno" is no choice.
        d->PEConstruccionV = "Ninguno";
        d->CUConstruccion = "C_CUBIERTA";
        std::vector<std::string> quedan = c.faltan;
        quedan.erase(std::remove(quedan.begin(), quedan.end(), singulares), quedan.end());
        EXPECT_EQ(construccionesPorDefectoQueFaltan(*p, c.murosCopiados), quedan);
    }
}

TEST_F(SuperficiesEspacioTest, LadosYBusquedas) {
    Planta* p = nuevaPlanta("P1", {{0, 0}, {10, 0}, {10, 10}, {0, 10}});
    Espacio* e = nuevoEspacio(p, "Sala", {{0, 0}, {4, 0}, {4, 4}, {0, 4}});
    e->ponEntero("Contorno", 0);
    ObjetoBase* a = e->crearSuperficie("ParedExterior", 3);
    e->ponEntero("Contorno", 1);
    ObjetoBase* b = e->crearSuperficie("ParedExterior", 3);
    EXPECT_NE(a, b);
    EXPECT_EQ(txt(b, "Origen"), "ESPCO-V2");
    e->ponEntero("Contorno", 9);
    EXPECT_EQ(txt(e->crearSuperficie("ParedInterior", 5), "Origen"), "ESPCO-V10");
    // "Pared" never creates; a wrong word gives nothing.
    e->ponEntero("Contorno", 5);
    EXPECT_EQ(e->crearSuperficie("Pared", 0), nullptr);
    EXPECT_EQ(e->crearSuperficie("Ventana", 0), nullptr);
    e->ponEntero("Contorno", 1);
    EXPECT_EQ(e->crearSuperficie("Pared", 0), b);
    // A ground slab marked "Suelo" by an editor is accepted, but dameSuelo looks for "SUELO".
    ObjetoBase* losa = e->crearSuperficie("Suelo", 6);
    losa->ponTexto("Origen", "Suelo");
    EXPECT_EQ(e->crearSuperficie("Suelo", 6), losa);
    EXPECT_EQ(e->dameSuelo(), nullptr);
    // An exterior floor beside the ground slab is a second floor.
    ObjetoBase* fe = e->crearSuperficie("SueloExterior", 3);
    EXPECT_NE(fe, losa);
    EXPECT_EQ(e->dameSuelo(), fe);
}

TEST_F(SuperficiesEspacioTest, TechoCambiaDeClase) {
    Planta* p = nuevaPlanta("P1", {{0, 0}, {10, 0}, {10, 10}, {0, 10}});
    Espacio* e = nuevoEspacio(p, "Sala", {{0, 0}, {4, 0}, {4, 4}, {0, 4}});
    ObjetoBase* viejo = e->crearSuperficie("TechoInterior", 5);
    viejo->ponTexto(kC, "C_ESPECIAL");
    ObjetoBase* nuevo = e->crearSuperficie("Techo", 3);
    ASSERT_NE(nuevo, nullptr);
    EXPECT_EQ(nuevo->dameTipo(), 3);
    EXPECT_EQ(nuevo->dameNombre().rfind("_TechoSala", 0), 0u) << nuevo->dameNombre();
    EXPECT_EQ(txt(nuevo, kC), "C_ESPECIAL");
    EXPECT_EQ(txt(nuevo, "Origen"), "TECHO");
    EXPECT_EQ(e->dameNumeroHijos(), 1);
    EXPECT_EQ(e->dameTecho(), nuevo);
    // Same type with "TOP": the same object, back to "TECHO".
    nuevo->ponTexto("Origen", "TOP");
    EXPECT_EQ(e->crearSuperficie("Techo", 3), nuevo);
    EXPECT_EQ(txt(nuevo, "Origen"), "TECHO");
}

TEST_F(SuperficiesEspacioTest, Edicion7UsaConstruccionesDeReferencia) {
    dameVersion().ponCodigoVersion(7);
    Planta* p = nuevaPlanta("P1", {{0, 0}, {10, 0}, {10, 10}, {0, 10}});
    Espacio* e = nuevoEspacio(p, "Sala", {{0, 0}, {4, 0}, {4, 4}, {0, 4}});
    EXPECT_EQ(txt(e->crearSuperficie("SueloInterior", 5), kC), "LAY_referencia_Forjado");
    EXPECT_EQ(txt(e->crearSuperficie("ParedInterior", 5), kC), "LAY_referencia_CMedianera");
}

// A corner space: exterior walls on the outline edges, partitions on the others.
TEST_F(SuperficiesEspacioTest, MurosDeUnEspacioEnEsquina) {
    Planta* p = nuevaPlanta("P1", {{0, 0}, {10, 0}, {10, 10}, {0, 10}});
    Espacio* e = nuevoEspacio(p, "Sala", {{0, 0}, {4, 0}, {4, 4}, {0, 4}});
    e->generarMuros();
    EXPECT_EQ(resumen(e), (std::vector<std::string>{"3:ESPCO-V1", "3:ESPCO-V4"}));
    e->generarMurosYParticiones(true);
    EXPECT_EQ(resumen(e), (std::vector<std::string>{"3:ESPCO-V1", "3:ESPCO-V4", "5:ESPCO-V2:Ninguno",
                                                    "5:ESPCO-V3:Ninguno"}));
    // The wall on edge 1 stands on (0,0)-(4,0) and is 3 m high.
    ObjetoBase* w = conOrigen(e, "ESPCO-V1")[0];
    EXPECT_NEAR(areaPlanta(w), 0, 1e-6);
    auto* m = dynamic_cast<Muro*>(w);
    ASSERT_EQ(m->dameNumeroVertices(), 4);
    float x, y, z;
    m->dameVertice(1, x, y, z);
    EXPECT_NEAR(std::hypot(x, y), 4, 1e-4);
    m->dameVertice(2, x, y, z);
    EXPECT_NEAR(z, 3, 1e-4);
}

// Recomputing a space carries a change of its own data to the vertices of its walls.
TEST_F(SuperficiesEspacioTest, RecalcularGeometriaActualizaLosMuros) {
    Planta* p = nuevaPlanta("P1", {{0, 0}, {10, 0}, {10, 10}, {0, 10}});
    Espacio* e = nuevoEspacio(p, "Sala", {{0, 0}, {4, 0}, {4, 4}, {0, 4}});
    e->generarMuros();
    auto* m = dynamic_cast<Muro*>(conOrigen(e, "ESPCO-V1")[0]);
    ASSERT_NE(m, nullptr);
    e->ponTexto("Altura", "5");
    e->recalcularGeometria();
    float x, y, z;
    m->dameVertice(2, x, y, z);
    EXPECT_NEAR(z, 5, 1e-4);
}

// Removing every surface also removes their windows and leaves the space empty.
TEST_F(SuperficiesEspacioTest, EliminarCerramientosVaciaElEspacio) {
    Planta* p = nuevaPlanta("P1", {{0, 0}, {10, 0}, {10, 10}, {0, 10}});
    Espacio* e = nuevoEspacio(p, "Sala", {{0, 0}, {4, 0}, {4, 4}, {0, 4}});
    e->generarMurosYParticiones(true);
    ASSERT_GT(e->dameNumeroHijos(), 0);
    e->eliminarCerramientos();
    EXPECT_EQ(e->dameNumeroHijos(), 0);
}

// Partly buried and buried spaces.
TEST_F(SuperficiesEspacioTest, MurosEnterrados) {
    struct Caso {
        float zPlanta;
        std::vector<std::string> esperado;
    };
    const Caso casos[] = {
        {-1.5f, {"3:ESPCO-V1", "3:ESPCO-V2", "3:ESPCO-V3", "3:ESPCO-V4", "6:ESPCO-V1", "6:ESPCO-V2",
                 "6:ESPCO-V3", "6:ESPCO-V4"}},
        {-3.0f, {"6:ESPCO-V1", "6:ESPCO-V2", "6:ESPCO-V3", "6:ESPCO-V4"}},
        {0.0f, {"3:ESPCO-V1", "3:ESPCO-V2", "3:ESPCO-V3", "3:ESPCO-V4"}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.zPlanta);
        Planta* p = nuevaPlanta("S" + std::to_string(int(c.zPlanta * 10)), {{0, 0}, {5, 0}, {5, 5}, {0, 5}},
                                c.zPlanta);
        Espacio* e = nuevoEspacio(p, p->dameNombre() + "E", {{0, 0}, {5, 0}, {5, 5}, {0, 5}});
        e->generarMuros();
        EXPECT_EQ(resumen(e), c.esperado);
        if (c.zPlanta == -1.5f) {
            ObjetoBase* ext = conOrigen(e, "ESPCO-V2", 3)[0];
            ObjetoBase* ter = conOrigen(e, "ESPCO-V2", 6)[0];
            EXPECT_FLOAT_EQ(realDe(ext, "Altura"), 1.5f);
            EXPECT_FLOAT_EQ(realDe(ext, "Z"), 1.5f);
            EXPECT_FLOAT_EQ(realDe(ter, "Altura"), 1.5f);
            // The exterior part stands from ground level up, the ground part below it.
            auto* me = dynamic_cast<Muro*>(ext);
            auto* mt = dynamic_cast<Muro*>(ter);
            EXPECT_NEAR(me->dameCoordenadas().dameCotaMedia(), 0.75, 1e-4);
            EXPECT_NEAR(mt->dameCoordenadas().dameCotaMedia(), -0.75, 1e-4);
        }
    }
}

}  // namespace
}  // namespace prueba
