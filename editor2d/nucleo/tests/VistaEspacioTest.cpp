// The space dialog over the example: kinds and conditions by edition and building type,
// what "Aceptar" writes, refusals, and "Cancelar" writing nothing.

#include "EntornoDialogos.h"

#include "common/Cambios.h"
#include "common/Version.h"
#include "editor2d/nucleo/VistaEspacio.h"
#include "model/Espacio.h"

using prueba::EjemploDialogos;
using prueba::FormularioMemoria;

TEST(VistaEspacio, TiposYCondicionesPorEdicionYTipoDeEdificio) {
    struct Caso {
        unsigned char edicion;
        const char* tipoEdificio;
        ListaTextos tipos;
        bool soloResidencial;   // conditioned spaces offer "Residencial" only
        bool iluminacion;
    };
    const Caso casos[] = {
        {0, "Residencial", {"Acondicionado", "No habitable"}, true, false},
        {0, "Terciario", {"Acondicionado", "No acondicionado", "No habitable"}, false, true},
        {1, "Residencial", {"Acondicionado", "No acondicionado", "No habitable"}, false, false},
        {5, "Residencial", {"Acondicionado", "No habitable"}, false, false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::to_string(c.edicion) + " " + c.tipoEdificio);
        EjemploDialogos ejemplo;
        dameVersion().ponCodigoVersion(c.edicion);
        Edificio::dameInstanciaExistente()->ponTexto("Tipo edificio", c.tipoEdificio);
        auto* espacio = ejemplo.buscar<Espacio>("P01_E01");
        ASSERT_NE(espacio, nullptr);
        FormularioMemoria f;
        VistaEspacio vista(*espacio, f);
        f.elegir("CB_TipoEspacio", "Acondicionado");
        vista.mostrar();
        EXPECT_EQ(f.controles["CB_TipoEspacio"].elementos, c.tipos);
        const ListaTextos condiciones = vista.listarCondiciones("Acondicionado");
        if (c.soloResidencial) {
            EXPECT_EQ(condiciones, ListaTextos{"Residencial"});
        }
        if (c.edicion == 5) {
            EXPECT_TRUE(condiciones.empty());
        }
        EXPECT_EQ(f.controles["tsIluminarias"].visible, c.iluminacion && f.dameTexto("CB_TipoEspacio") != "No habitable");
        EXPECT_EQ(f.controles["gbRenovaciones"].visible, c.edicion != 1);
    }
}

TEST(VistaEspacio, RegimenDeHumedadMuestraSusControles) {
    struct Caso {
        const char* boton;
        bool clase, ritmo, humedad;
    };
    const Caso casos[] = {{"rbClaseHigro", true, false, false},
                          {"rbRitmo", false, true, false},
                          {"rbHumedad", false, false, true}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.boton);
        EjemploDialogos ejemplo;
        auto* espacio = ejemplo.buscar<Espacio>("P01_E01");
        FormularioMemoria f;
        VistaEspacio vista(*espacio, f);
        vista.mostrar();
        for (const char* b : {"rbClaseHigro", "rbRitmo", "rbHumedad"}) f.marcar(b, std::string(b) == c.boton);
        vista.prepararFormulario();
        EXPECT_EQ(f.controles["gbClase"].visible, c.clase);
        EXPECT_EQ(f.controles["edRitmo"].visible, c.ritmo);
        EXPECT_EQ(f.controles["edHumedad"].visible, c.humedad);
    }
}

TEST(VistaEspacio, AceptarRechazarYCancelar) {
    struct Caso {
        const char* nombre;
        const char* repetidor;
        const char* humedad;
        bool aceptar;
        bool rechazado;
        const char* mensaje;
    };
    const Caso casos[] = {
        {"aceptado", "3", "55", true, false, ""},
        {"multiplicador fuera de rango", "0", "55", true, true, ""},
        {"humedad por encima del maximo", "2", "150", true, true, ""},
        {"cancelado", "3", "55", false, false, ""},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        EjemploDialogos ejemplo;
        auto* espacio = ejemplo.buscar<Espacio>("P01_E01");
        ASSERT_NE(espacio, nullptr);
        const std::string proyecto = ejemplo.ficheroProyecto();
        dameCambios().limpiar();
        FormularioMemoria f;
        VistaEspacio vista(*espacio, f);
        vista.mostrar();
        EXPECT_EQ(f.dameTexto("edAltura").size() - f.dameTexto("edAltura").find('.'), 4u);   // "0.000"
        f.teclear("edRepetidor", c.repetidor);
        for (const char* b : {"rbClaseHigro", "rbRitmo", "rbHumedad"}) f.marcar(b, std::string(b) == "rbHumedad");
        f.teclear("edHumedad", c.humedad);
        f.marcar("rbPrefijada", false);
        f.marcar("rbCalculada", true);
        c.aceptar ? vista.pulsarAceptar() : vista.pulsarCancelar();
        EXPECT_EQ(f.cierres, c.rechazado ? 0 : 1);
        if (!c.aceptar) {
            EXPECT_EQ(ejemplo.ficheroProyecto(), proyecto);
            continue;
        }
        EXPECT_EQ(dameCambios().dameCambio("Cambios"), c.rechazado ? 0 : 1);
        EXPECT_EQ(f.dameTexto("edRepetidor"), c.repetidor);   // the form stays as typed
        std::string radiacion;
        espacio->dameTexto("Radiaci\xF3n", radiacion);
        EXPECT_EQ(radiacion, "CALCULATED");
        if (!c.rechazado) {
            int repetidor = 0;
            espacio->dameEntero("Repetidor", repetidor);
            EXPECT_EQ(repetidor, 3);
            const std::string escrito = ejemplo.ficheroProyecto();
            EXPECT_NE(escrito, proyecto);
        }
        if (std::string(c.humedad) == "150") {
            ASSERT_GE(ejemplo.guion.numeroMensajes(), 1u);
            EXPECT_EQ(ejemplo.guion.ultimoMensaje().titulo, "Error");
        }
    }
}
