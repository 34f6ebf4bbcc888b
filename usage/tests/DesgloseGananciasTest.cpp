// The breakdown of a condition's occupancy and equipment gains through a description of
// the library: the condition's total is the sum of the three parts it takes.
#include "EntornoUso.h"

#include "usage/CondicionOperacion.h"
#include "usage/DescripcionCondicion.h"
#include "usage/DesgloseGanancias.h"

TEST_F(EntornoUso, DesgloseSumaElTotalDeLaCondicion) {
    auto* lista = bdCondicionOperacion::dameInstancia(3);
    lista->crearHijo("Oficina", CondicionOperacion::codigo, 0);
    auto* c = dynamic_cast<CondicionOperacion*>(lista->buscarPorNombre("Oficina"));
    ASSERT_NE(c, nullptr);
    struct Caso { const char* tipo; const char* partes[3]; float esperado; };
    const Caso casos[] = {
        {"Ocupaci\xF3n", {"40", "50.5", "20"}, 110.5f},
        {"Equipo", {"5", "35", "60"}, 100.0f},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.tipo);
        DescripcionCondicion* d = DesgloseGanancias::preparar(*c, k.tipo, "Definido por usuario");
        ASSERT_NE(d, nullptr);
        std::string tipo;
        d->dameTexto("Tipo", tipo);
        EXPECT_EQ(tipo, k.tipo);
        // Unmodified: nothing reaches the condition.
        EXPECT_FALSE(DesgloseGanancias::aplicar(*c, *d, k.tipo));
        const char* fracciones[3] = {"Fracci\xF3n latente", "Fracci\xF3n convectivo", "Fracci\xF3n radiante"};
        for (int i = 0; i < 3; ++i) d->ponTexto(fracciones[i], k.partes[i]);
        d->ponBooleano("Modificado", 1);
        ASSERT_TRUE(DesgloseGanancias::aplicar(*c, *d, k.tipo));
        const std::string t = k.tipo;
        float latente = 0, convectivo = 0, radiante = 0, total = 0;
        c->dameReal("Latente " + t, latente);
        c->dameReal("Convectivo " + t, convectivo);
        c->dameReal("Radiante " + t, radiante);
        c->dameReal("Potencia " + t, total);
        EXPECT_FLOAT_EQ(total, latente + convectivo + radiante);
        EXPECT_FLOAT_EQ(total, k.esperado);
        std::string nombre;
        c->dameTexto("Descripci\xF3n " + t, nombre);
        EXPECT_EQ(nombre, d->dameNombre());
    }
    // The second description created under the taken name got a counter.
    EXPECT_NE(bdDescripcionCondicion::dameInstancia()->buscarDescripcion("Descripci\xF3n"), nullptr);
    EXPECT_TRUE(fs::exists(rutaLIB("FueInt.lib")));
}
