// A box whose walls hold a window, outside held at 0 C without sun, the room at 20 C: the
// zone's breakdown (what its hour file holds) books the window's U A dT over the hours in the
// window column, the walls' in theirs, the roof's and floor's in theirs: each component
// its own flow.
#include "ConstruccionPrueba.h"

#include "engine/zonas/Zona.h"

#include <algorithm>

using namespace holva;

TEST(DesgloseVentana, ColumnaDeVentanaEsUAporSalto) {
    std::string caja = conVentanaSur(leerFicheroTexto(std::string(ZENDA_TEST_DATA) + "/caja.inp"));
    caja = cambiar(caja, "FLOOR-WEIGHT = 0", "FLOOR-WEIGHT = 300");
    ValoresPorDefecto defectos = defectosInstalados();
    std::fill(defectos.ttl.begin(), defectos.ttl.end(), 0.0f);
    ConstruccionPrueba p(caja, "INDIRECTO", climaDiario("constante", 0.0), defectos);
    p.edificio->simular(nullptr, "");
    const Zona& z = *p.edificio->dameZona(0);
    const float he = defectos.hcExt + defectos.hrExt, hi = defectos.hcInt + defectos.hrInt;
    double ua[5] = {};   // by the zone's categories: walls, interior, roofs, floors, windows
    for (int k = 0; k < z.dameNumElementos(); ++k) {
        float u = 0;
        z.dameElementos()[size_t(k)]->dameUAConSuperficies(u, he, hi);
        ua[std::min(z.tipoElemento(k), 4)] += u;
    }
    const int n = p.global->dameNumHoras();
    double columnas[10] = {}, carga = 0;
    for (int h = 0; h < n; ++h) {
        const DesgloseCarga d = z.ajustarDesglose(h);
        for (int k = 0; k < 10; ++k) columnas[k] += d.c[size_t(k)] * z.dameArea();
        carga += z.dameCargaSistema(h);
    }
    ASSERT_GT(ua[4], 8.0);   // 2.88 m2 at 2.8 W/m2K
    for (int k : {0, 2, 3, 4}) {
        SCOPED_TRACE(k);
        const double esperada = -ua[k] * 20.0 * n;
        EXPECT_NEAR(columnas[k], esperada, 0.005 * std::fabs(esperada));
    }
    EXPECT_NEAR(columnas[8], 0.0, 1e-3 * std::fabs(carga));
}
