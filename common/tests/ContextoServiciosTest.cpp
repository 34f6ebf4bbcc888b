// The common services read their state from the process context in force: a nested
// context starts from their defaults, and the outer one finds its own again afterwards.
#include "common/Cambios.h"
#include "common/CodigoUnico.h"
#include "common/ConfiguracionRegional.h"
#include "common/Contenedor.h"
#include "common/Coordenadas.h"
#include "common/Error.h"
#include "common/FabricaObjetos.h"
#include "common/Idioma.h"
#include "common/PuertoEscena.h"
#include "common/Version.h"
#include "platform/ContextoProceso.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

// Each service is paired with a way to change its state and a way to see that change, and one test
// runs every pair through an outer and a nested context. The other test compares object addresses
// across the same nesting. This scene does nothing, because only its address matters.
class EscenaMuda : public PuertoEscena {
public:
    void anadirPoligono(const std::vector<PuntoEscena>&, int, unsigned char, const std::string&,
                        const std::string&, const std::string&, const std::string&, ObjetoBase*) override {}
    void actualizarPoligono(const std::vector<PuntoEscena>&, int, unsigned char, const std::string&,
                            const std::string&, const std::string&) override {}
    void eliminarPoligono(int) override {}
    void resaltarPoligono(int) override {}
};

// At namespace scope it outlives every context that is handed its address.
EscenaMuda escena;

// The mark must differ from the service's default, or the nested context would seem to have
// inherited it.
struct Servicio {
    const char* nombre;
    std::function<void()> marcar;         // changes the service's state
    std::function<bool()> marcado;        // whether the change is seen
};

// The lambdas look the service up when called, so the same pair acts on whichever context is in
// force. The check for "codigo unico" itself takes a code: after two calls the third must exceed
// 2, while the first one in a new context must not.
const Servicio servicios[] = {
    {"edicion", [] { dameVersion().ponCodigoVersion(3); }, [] { return dameVersion().dameCodigoVersion() == 3; }},
    {"cambios", [] { dameCambios().ponBooleano("Cambios", 1); },
     [] { return dameCambios().dameCambio("Cambios") == 1; }},
    {"idioma", [] { dameIdioma()->ponCodigoIdioma(1); }, [] { return dameIdioma()->dameCodigoIdioma() == 1; }},
    {"catalogo", [] { ponCatalogoError(Error::Catalogo::motor); },
     [] { return dameError()->dameCatalogo() == Error::Catalogo::motor; }},
    {"fabrica", [] { dameFabricaObjetos().registrarClase<ObjetoBase>(62); },
     [] { return dameFabricaObjetos().crear(62, "x") != nullptr; }},
    {"escena", [] { ponPuertoEscena(&escena); }, [] { return &damePuertoEscena() == &escena; }},
    {"codigo unico", [] { dameCodigoUnico(), dameCodigoUnico(); }, [] { return dameCodigoUnico() > 2; }},
    {"separador", [] { ConfiguracionRegional::ponSeparadorDecimal(','); },
     [] { return ConfiguracionRegional::dameSeparadorDecimal() == ','; }},
    {"nombres", [] { Contenedor::ponEstiloNombres(EstiloNombres::prefijoYContador); },
     [] { return Contenedor::dameEstiloNombres() == EstiloNombres::prefijoYContador; }},
    {"radio", [] { Coordenadas::ponFuenteRadioSeleccion([] { return 2.0f; }); },
     [] { return Coordenadas::dameRadioSeleccion() == 2.0f; }},
};

}  // namespace

TEST(ContextoServicios, CadaContextoConSuEstado) {
    for (const Servicio& s : servicios) {
        SCOPED_TRACE(s.nombre);
        // A new outer context for each row keeps one service's mark from reaching the next.
        ContextoProceso fuera;
        s.marcar();
        EXPECT_TRUE(s.marcado());
        {
            // In force until the closing brace, whose destruction of it hands control back to the
            // outer context before the last check.
            ContextoProceso dentro;
            EXPECT_FALSE(s.marcado());
        }
        EXPECT_TRUE(s.marcado());
    }
}

// The objects behind the accessors are those of the context in force, the same on every
// call within it.
TEST(ContextoServicios, UnObjetoPorContexto) {
    ContextoProceso fuera;
    Version* version = &dameVersion();
    Cambios* cambios = &dameCambios();
    Error* error = dameError();
    {
        ContextoProceso dentro;
        // Both contexts are alive here, so different addresses do mean different objects; after
        // destruction an address could be reused.
        EXPECT_NE(&dameVersion(), version);
        EXPECT_NE(&dameCambios(), cambios);
        EXPECT_NE(dameError(), error);
        EXPECT_EQ(dameError(), dameError());
    }
    EXPECT_EQ(&dameVersion(), version);
    EXPECT_EQ(&dameCambios(), cambios);
    EXPECT_EQ(dameError(), error);
}
