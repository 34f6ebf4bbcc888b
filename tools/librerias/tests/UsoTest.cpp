// The standard schedules, operating conditions and internal-gain descriptions the
// programs install, loaded with the programs' own loaders.
#ifdef ZENDA_CON_USO

#include <cstdio>
#include <map>

#include "usage/CargaHorarios.h"
#include "usage/CondicionOperacion.h"
#include "EntornoLibrerias.h"
#include "usage/HorarioAnual.h"
#include "usage/RegistroClasesUso.h"
#include "usage/bdCondicionOperacion.h"
#include "usage/bdDescripcionCondicion.h"
#include "usage/bdHorariosAnuales.h"
#include "usage/bdHorariosDiarios.h"
#include "usage/bdHorariosSemanales.h"

namespace {

class UsoTest : public EntornoLibrerias {
protected:
    void prepararContexto() override {
        EntornoLibrerias::prepararContexto();
        registrarClasesUso();
    }
    // Week, day and annual schedules of the file into the standard lists, as the main
    // window reads them at start-up, then the conditions.
    void cargar(LeerBDL& lector) {
        cargarHorarios(lector, 0);
        bdCondicionOperacion::dameInstancia(0)->leer(&lector);
    }
};

std::string texto(ObjetoBase* o, const std::string& p) {
    std::string v;
    o->dameTexto(p, v);
    return v;
}

float real(ObjetoBase* o, const std::string& p) {
    float v = -12345;
    o->dameReal(p, v);
    return v;
}

// Value of an annual schedule on day d (0 = 1 January) at hour h.
float valor(bdHorariosAnuales* lista, const std::string& nombre, int d, int h) {
    auto* a = dynamic_cast<HorarioAnual*>(lista->buscarEntrada(nombre));
    if (!a) return -9999;
    return a->dameValoresHueco(a->dameMapa()[d])[h];
}

struct Fichero {
    const char* nombre;
    const char* residencial;   // prefix of the residential schedules
    int enero, julio;          // cooling set point at 20 h: summer 25, otherwise off (40)
};
const Fichero ficheros[] = {
    {"COF.LIB", "Res", 40, 25},
    {"CONDCL.LIB", "ResCL", 25, 40},
};

}  // namespace

// Every schedule and condition of both files loads; each condition's schedules are
// there with the right group, and the names other parts of the program rely on exist.
TEST_F(UsoTest, HorariosYCondicionesCarganEnteros) {
    for (const Fichero& c : ficheros) {
        SCOPED_TRACE(c.nombre);
        const auto caso = nuevoCaso();
        LeerBDL lector(lib(c.nombre));
        ASSERT_TRUE(lector.tieneTexto());
        cargar(lector);
        bdHorariosAnuales* anuales = bdHorariosAnuales::dameInstancia(0);
        const std::set<std::string> horarios = nombres(anuales);
        EXPECT_EQ(static_cast<int>(horarios.size()), lector.contarRegistros("SCHEDULE-PD"));
        EXPECT_GE(horarios.size(), 25u);
        for (const std::string& n : horarios) {
            SCOPED_TRACE(n);
            auto* a = dynamic_cast<HorarioAnual*>(anuales->buscarEntrada(n));
            ASSERT_NE(a, nullptr);
            for (int d = 0; d < HorarioAnual::numeroDias; ++d) {
                const int s = a->dameMapa()[d];
                ASSERT_GE(s, 0);
                ASSERT_LT(s, HorarioAnual::numeroHuecos);
                ASSERT_NE(a->dameNombreHueco(s), " ") << "d\xED" "a " << d;
            }
        }

        bdCondicionOperacion* condiciones = bdCondicionOperacion::dameInstancia(0);
        EXPECT_TRUE(condiciones->estaCargada());
        const std::set<std::string> todas = nombres(condiciones);
        EXPECT_EQ(static_cast<int>(todas.size()), lector.contarRegistros("SPACE-CONDITIONS"));
        EXPECT_EQ(static_cast<int>(todas.size()), lector.contarRegistros("SYSTEM-CONDITIONS"));
        ListaTextos visibles;
        condiciones->listarNombresVisibles(visibles);
        for (const char* n : {"Residencial", "Nivel de estanqueidad 1", "Intensidad Alta - 12h",
                              "Baja carga interna", "Intensidad Baja - 8h", "Intensidad Media - 24h"})
            EXPECT_NE(std::find(visibles.begin(), visibles.end(), n), visibles.end()) << n;

        const std::pair<const char*, const char*> usos[] = {
            {"Horario Ocupaci\xF3n", "Internas"},       {"Horario Iluminaci\xF3n", "Internas"},
            {"Horario Equipo", "Internas"},             {"Horario Infiltraci\xF3n", "Ventilaci\xF3n"},
            {"Horario m\xEDnimo", "Temperaturas"},      {"Horario m\xE1ximo", "Temperaturas"},
            {"Horario funcionamiento", "Equipos"},
        };
        for (const std::string& n : todas) {
            SCOPED_TRACE(n);
            ObjetoBase* co = condiciones->buscarEntrada(n);
            for (const auto& [propiedad, grupo] : usos) {
                const std::string h = texto(co, propiedad);
                ObjetoBase* a = anuales->buscarEntrada(h);
                ASSERT_NE(a, nullptr) << propiedad << " = " << h;
                EXPECT_EQ(texto(a, "Grupo"), grupo) << h;
            }
            const std::string tipo = texto(co, "Tipo espacio");
            EXPECT_TRUE(tipo == "Acondicionado" || tipo == "No habitable") << tipo;
        }

        // The defaults file's not-habitable names are conditions of the library.
        LeerBDL defectos(lib("defectos.inp"));
        std::vector<std::string> noHabitables;
        if (defectos.leerListaTextos("NO-HABITABLES ", noHabitables) > 0)
            for (std::string n : noHabitables) {
                if (n.size() > 1 && n.front() == '"') n = n.substr(1, n.size() - 2);
                EXPECT_NE(std::find(visibles.begin(), visibles.end(), n), visibles.end()) << n;
            }

        // Writing them for the engine runs their validation: nothing is missing.
        const std::string salida = raiz + "condiciones.inp";
        FILE* f = std::fopen(salida.c_str(), "wb");
        condiciones->escribir(f);
        anuales->escribirProyecto(f, 0);
        std::fclose(f);
        EXPECT_EQ(informeLimpio(ui), "");

        // Seasons: heating 17/20 in winter; cooling at 20 h only in summer.
        const std::string p = c.residencial;
        // 15 January and 15 July: winter and summer, the other way round in Chile.
        const int invierno = p == "ResCL" ? 195 : 14;
        const int verano = p == "ResCL" ? 14 : 195;
        EXPECT_FLOAT_EQ(valor(anuales, p + "_Consigna_Baja", invierno, 3), 17.0f);
        EXPECT_FLOAT_EQ(valor(anuales, p + "_Consigna_Baja", invierno, 12), 20.0f);
        EXPECT_FLOAT_EQ(valor(anuales, p + "_Consigna_Baja", verano, 12), 10.0f);
        EXPECT_FLOAT_EQ(valor(anuales, p + "_Consigna_Alta", 14, 20), static_cast<float>(c.enero));
        EXPECT_FLOAT_EQ(valor(anuales, p + "_Consigna_Alta", 195, 20), static_cast<float>(c.julio));
        // Weekday and weekend occupancy (1 January is the first day of a week).
        EXPECT_FLOAT_EQ(valor(anuales, p + "_Ocupacion", 7, 10), 25.0f);
        EXPECT_FLOAT_EQ(valor(anuales, p + "_Ocupacion", 12, 10), 100.0f);
        // Summer night ventilation of 4 air changes on a base of 1.
        EXPECT_FLOAT_EQ(valor(anuales, p + "_Ventilacion", verano, 3), 400.0f);
        EXPECT_FLOAT_EQ(valor(anuales, p + "_Ventilacion", verano, 12), 100.0f);
    }
}

// The loads of the profiles per square metre, worked back from what the conditions hold:
// occupancy sensible = (convective + radiant) / area per person, latent likewise.
TEST_F(UsoTest, CargasPorSuperficie) {
    struct Caso {
        std::string condicion;
        double sensible, latente, equipos, renovaciones;
    };
    const Caso casos[] = {
        {"Residencial", 2.15, 1.36, 4.4, 1.0},
        {"Intensidad Baja - 8h", 2.0, 1.26, 1.5, 1.0},
        {"Intensidad Media - 12h", 6.0, 3.79, 4.5, 1.0},
        {"Intensidad Alta - 12h", 10.0, 6.31, 7.5, 1.0},
        {"Nivel de estanqueidad 1", 0, 0, 0, 0.0},
        {"Nivel de estanqueidad 3", 0, 0, 0, 1.0},
        {"Nivel de estanqueidad 5", 0, 0, 0, 10.0},
    };
    LeerBDL lector(lib("COF.LIB"));
    cargar(lector);
    bdCondicionOperacion* condiciones = bdCondicionOperacion::dameInstancia(0);
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.condicion);
        ObjetoBase* co = condiciones->buscarEntrada(c.condicion);
        ASSERT_NE(co, nullptr);
        unsigned char persona = 1;
        co->dameBooleano("Persona", persona);
        EXPECT_EQ(persona, 0);   // area per person
        const double area = real(co, "Valor Ocupaci\xF3n");
        const double sensible = real(co, "Convectivo Ocupaci\xF3n") + real(co, "Radiante Ocupaci\xF3n");
        EXPECT_NEAR(sensible / area, c.sensible, 1e-4);
        EXPECT_NEAR(real(co, "Latente Ocupaci\xF3n") / area, c.latente, 1e-4);
        EXPECT_NEAR(real(co, "Valor Equipo"), c.equipos, 1e-5);
        EXPECT_NEAR(real(co, "Renovaci\xF3n"), c.renovaciones, 1e-5);
    }
}

// Internal-gain descriptions: every record loads, sensible = convective + radiant, and
// equipment shares add up to 100 %.
TEST_F(UsoTest, FuentesInternas) {
    bdDescripcionCondicion* d = bdDescripcionCondicion::dameInstancia();
    d->cargarFueInt();
    LeerBDL lector(lib("FueInt.lib"));
    ListaTextos todas, equipos, ocupacion;
    d->listarNombres(todas);
    d->listarNombresPorClave(equipos, "Equipo");
    d->listarNombresPorClave(ocupacion, "Ocupaci\xF3n");
    EXPECT_EQ(static_cast<int>(todas.size()), lector.contarRegistros("DESCRIPTION-CONDICTION"));
    EXPECT_EQ(todas.size(), equipos.size() + ocupacion.size());
    EXPECT_GE(ocupacion.size(), 5u);
    EXPECT_GE(equipos.size(), 3u);
    for (const std::string& n : todas) {
        SCOPED_TRACE(n);
        ObjetoBase* o = d->buscarPorNombre(n);
        ASSERT_NE(o, nullptr);
        const float lat = real(o, "Fracci\xF3n latente"), sen = real(o, "Fracci\xF3n sensible"),
                    con = real(o, "Fracci\xF3n convectivo"), rad = real(o, "Fracci\xF3n radiante");
        EXPECT_NEAR(sen, con + rad, 1e-4);
        EXPECT_GT(sen, 0.0f);
        if (std::find(equipos.begin(), equipos.end(), n) != equipos.end()) {
            EXPECT_NEAR(lat + sen, 100.0f, 1e-4);
        }
    }
    EXPECT_EQ(informeLimpio(ui), "");
}

// The user schedule files start empty and load without a message.
TEST_F(UsoTest, FicherosDeUsuarioVacios) {
    bdHorariosDiarios* diarios = bdHorariosDiarios::dameInstanciaUsuario();
    bdHorariosAnuales* anuales = bdHorariosAnuales::dameInstanciaUsuario();
    diarios->cargarUsuario();
    anuales->cargarUsuario();
    EXPECT_TRUE(nombres(diarios).empty());
    EXPECT_TRUE(nombres(anuales).empty());
    EXPECT_TRUE(diarios->dameNombresLeidos().empty());
    EXPECT_TRUE(anuales->dameNombresLeidos().empty());
    EXPECT_EQ(informeLimpio(ui), "");
}

#endif
