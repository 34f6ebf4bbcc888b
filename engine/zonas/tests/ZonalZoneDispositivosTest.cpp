// Direct-method zones whose method uses a device carried by one of their walls: the
// air radiator, the downdraught tower and a roof pond on the roof.
#include "PruebasDirecto.h"

#include "engine/elementos/Muro1D.h"
#include "engine/zonas/DispositivosMuro.h"

#include <cmath>

using namespace holva;
using namespace holva::pruebas;

namespace {

constexpr int horas = 48;

// A box whose first wall carries the devices of `registro`.
struct CajaConDispositivos {
    explicit CajaConDispositivos(const std::string& registro, float to = 20.0f)
        : dispositivos(horas), d(horas, "", to), lector(std::string(ZENDA_TEST_DATA) + "/murosDispositivos.inp"),
          fabrica(dispositivos.dispositivos, {"Z1"}) {
        d.elementos.dispositivos = &fabrica;
        elementos = d.caja(10.0f, 1.0f);
        muro = std::make_unique<Muro1D>(d.elementos, lector, registro, std::array<float, 2>{10.0f, 10.0f},
                                        std::array<int, 2>{6, codigoZona(0)}, false);
        elementos.push_back(muro.get());
    }
    // The zone's air after `pasos` hourly steps with its faces starting at the defaults'.
    float simular(int metodo, int pasos = horas) {
        d.sistemas.metodoZona = metodo;
        zona = d.zona(elementos);
        zona->setInitialSurfaceTemperatures(d.defectos.tIniDiferenciasFinitas);
        IntercambioZonas x(1, d.defectos.tIniDiferenciasFinitas);
        for (int s = 0; s < pasos; ++s) {
            zona->timeStep(s, x);
            x.actualizar(0, *zona);
        }
        return zona->airTemperature();
    }
    EntornoPruebas dispositivos;
    Directo d;
    LeerBDL lector;
    DispositivosMuro fabrica;
    std::vector<Elemento*> elementos;
    std::unique_ptr<Muro1D> muro;
    std::unique_ptr<ZonalZone> zona;
};

}  // namespace

// With the fan off, at night the radiator's air (cooled below the outdoor air by the
// cold sky) replaces the infiltration: the zone ends cooler than the same zone without it.
TEST(ZonalZoneDispositivos, RadiadorDeAireEnfria) {
    CajaConDispositivos sin("FachadaDispositivos");
    sin.d.sistemas.ventilador.assign(horas, 0.0f);
    const float tSin = sin.simular(metodoFullyMixed, 8);
    CajaConDispositivos con("FachadaDispositivos");
    con.d.sistemas.ventilador.assign(horas, 0.0f);
    const float tCon = con.simular(metodoFullyMixedAirRadiator, 8);
    ASSERT_TRUE(std::isfinite(tCon));
    EXPECT_LT(tCon, tSin);
    EXPECT_GT(tCon, 0.0f);
}

// Every device method steps to finite air states; the tower's methods trace one line
// per pass to the file the run hands them.
TEST(ZonalZoneDispositivos, MetodosConDispositivo) {
    const std::string carpeta = carpetaLimpia("zonal_pdec");
    for (int metodo : {int(metodoFullyMixedPdec), int(metodoSistemaIdealPdec), int(metodoFullyMixedAirRadiator),
                       int(metodoSistemaIdealAirRadiator), int(metodoFullyMixedFreeCooling)}) {
        SCOPED_TRACE(metodo);
        CajaConDispositivos c("FachadaDispositivos", 32.0f);
        c.d.consigna.assign(horas, 24.0f);
        std::FILE* f = std::fopen((carpeta + "/PDEC" + std::to_string(metodo) + ".txt").c_str(), "w");
        c.d.sistemas.metodoZona = metodo;
        const float t = c.simular(metodo, 1);
        c.zona->setPdecFile(f);
        IntercambioZonas x(1, 22.0f);
        for (int s = 1; s < 24; ++s) c.zona->timeStep(s, x);
        std::fclose(f);
        EXPECT_TRUE(std::isfinite(t));
        EXPECT_TRUE(std::isfinite(c.zona->airTemperature()));
        EXPECT_GT(c.zona->humidityRatio(), 0.0f);
        const size_t lineasTorre = lineas(carpeta + "/PDEC" + std::to_string(metodo) + ".txt").size();
        if (metodo == metodoFullyMixedPdec || metodo == metodoSistemaIdealPdec)
            EXPECT_EQ(lineasTorre, 23u * 4u);
        else
            EXPECT_EQ(lineasTorre, 0u);
    }
}

// A roof pond in place of the roof's outer face: its water stays between 10 and 50 C
// and it evaporates, never condenses into the zone's count.
TEST(ZonalZoneDispositivos, EstanqueDeCubierta) {
    CajaConDispositivos c("CubiertaSola", 30.0f);
    ASSERT_TRUE(c.muro->tieneEstanque);
    c.simular(metodoSistemaIdeal, 24);
    EXPECT_GE(c.zona->pondTemperature(), 10.0f);
    EXPECT_LE(c.zona->pondTemperature(), 50.0f);
    EXPECT_TRUE(std::isfinite(c.zona->pondEvaporation()));
    EXPECT_TRUE(std::isfinite(c.zona->airTemperature()));
}

// The ventilated methods with the fan running (0.01 kg/s m2 supplied, 0.003 of it outdoor
// air), pinned to their outcome after a day: the air's temperature and humidity, the
// sensible load and the outdoor air the mix took. The humidity moved when the zone's air
// mass became its own volume at the outdoor air's density.
TEST(ZonalZoneDispositivos, VentilacionConVentiladorEnMarcha) {
    struct Caso {
        const char* nombre;
        int metodo;
        float to, consigna;
        float recuperacion;   // efficiency, above 25 C outside
        bool entalpia;
        float t, w, carga, caudalExterior;
    };
    const Caso casos[] = {
        {"mezcla, invierno", metodoFullyMixed, 5.0f, 20.0f, 0.0f, false,
         23.3316326f, 0.0144744283f, 1722.62427f, 0.0300000012f},
        {"mezcla, verano", metodoFullyMixed, 32.0f, 24.0f, 0.0f, false,
         18.6531506f, 0.0134879351f, -1670.16968f, 0.0300000012f},
        {"mezcla, verano con recuperador", metodoFullyMixed, 32.0f, 24.0f, 0.6f, false,
         18.6531506f, 0.0134879351f, -1553.90601f, 0.0300000012f},
        {"free cooling, fresco", metodoFullyMixedFreeCooling, 15.0f, 24.0f, 0.0f, false,
         19.5051785f, 0.014241172f, 0.000192564694f, 0.0398182794f},
        {"free cooling por entalpia", metodoFullyMixedFreeCooling, 15.0f, 24.0f, 0.0f, true,
         19.5051785f, 0.014241172f, -81.5182419f, 0.0300000012f},
        {"free cooling, templado", metodoFullyMixedFreeCooling, 22.0f, 21.0f, 0.0f, false,
         26.4200439f, 0.0153590776f, 980.280945f, 0.0300000012f},
        {"free cooling, calor", metodoFullyMixedFreeCooling, 32.0f, 24.0f, 0.0f, false,
         18.6531506f, 0.0134879351f, -1670.16968f, 0.0300000012f},
        {"torre", metodoFullyMixedPdec, 32.0f, 24.0f, 0.0f, false,
         20.9356213f, 0.00500673382f, -1507.57617f, 0.0300000049f},
        {"radiador de aire", metodoFullyMixedAirRadiator, 32.0f, 24.0f, 0.0f, false,
         18.6532421f, 0.013487963f, -1670.17639f, 0.0300000012f},
        {"ideal con radiador de aire", metodoSistemaIdealAirRadiator, 5.0f, 20.0f, 0.0f, false,
         20.0f, 0.00500000035f, 982.641357f, 0.0300000012f},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        CajaConDispositivos caja("FachadaDispositivos", c.to);
        caja.d.consigna.assign(horas, c.consigna);
        caja.d.operacionales.equipos.assign(horas, 20.0f);
        CondicionesSistemas& s = caja.d.sistemas;
        s.caudalImpulsionArea = 0.01f;
        s.caudalAireExterior = 0.003f;
        s.rangoEstrangulamiento = 2.0f;
        s.temperaturaRecuperacion = 25.0f;
        s.eficienciaRecuperacion = c.recuperacion;
        s.controlEntalpia = c.entalpia;
        const float t = caja.simular(c.metodo, 24);
        const ResumenPaso& r = caja.d.comun.resumen;
        EXPECT_NEAR(t, c.t, 1e-4f);
        EXPECT_NEAR(caja.zona->humidityRatio(), c.w, 1e-7f);
        EXPECT_NEAR(r.cargaSensible, c.carga, 1e-3f + 1e-5f * std::fabs(c.carga));
        EXPECT_NEAR(r.caudalAireExterior, c.caudalExterior, 1e-7f);
    }
}
