// The thermal-bridge page: the types offered per kind by zone and group, choosing a type,
// applying the page and flagging the kinds that differ from their library type.

#include "EntornoDialogos.h"

#include "editor2d/nucleo/VistaPuentesTermicos.h"
#include "library/PuenteTermico.h"
#include "model/PuentesTermicos.h"

using prueba::EjemploDialogos;
using prueba::FormularioMemoria;

namespace {

// Exercises the thermal-bridge page over an in-memory form, with the climatic zone taken from the
// shared building object. A test sets the zone first, then builds the view, gives it the form and
// calls "mostrar", which fills the lists. Choices and typed values stay in the form until
// "aceptar" copies them to the model; it returns true when it refuses. "marcarModificados" then
// compares the model with the library, so it has to follow "aceptar". The helper here reads a text
// field and gives an empty string if the read writes nothing.
std::string texto(ObjetoBase& o, const std::string& clave) {
    std::string t;
    o.dameTexto(clave, t);
    return t;
}

}  // namespace

TEST(VistaPuentesTermicos, TiposDeLaZonaYDelGrupo) {
    EjemploDialogos ejemplo;
    Edificio::dameInstanciaExistente()->ponTexto("Zona", "D3");
    PuentesTermicos puentes("Puentes");
    VistaPuentesTermicos vista(puentes);
    FormularioMemoria f;
    vista.ponFormulario(&f);
    vista.mostrar();
    EXPECT_EQ(vista.dameZona(), "D3");
    EXPECT_EQ(ejemplo.guion.numeroMensajes(), 0u);
    bdPuentesTermicos* libreria = dameBdPuentesTermicos(0);
    ASSERT_NE(libreria, nullptr);
    for (int t = 0; t < VistaPuentesTermicos::numeroTipos; ++t) {
        SCOPED_TRACE(t);
        for (const auto& nombre : vista.listarTipos(t)) {
            ObjetoBase* tipo = libreria->buscarPorNombre(nombre);
            ASSERT_NE(tipo, nullptr);
            const std::string zona = texto(*tipo, "Zona");
            // Needed before the search below: an empty string is found in every string, so a type
            // without a zone would pass it.
            EXPECT_FALSE(zona.empty());
            // The type's zone has to be contained in "D3", so "D3" or a plain "D" would match,
            // while "E1" gives npos and fails.
            EXPECT_NE(std::string("D3").find(zona), std::string::npos) << nombre;
        }
    }
    // Without this, empty lists would let the loop above pass with nothing checked.
    EXPECT_FALSE(vista.listarTipos(0).empty());
    EXPECT_EQ(f.controles["cbPuenteFor"].elementos, vista.listarTipos(0));
}

TEST(VistaPuentesTermicos, SinZonaAvisaYNoOfreceTipos) {
    EjemploDialogos ejemplo;
    Edificio::dameInstanciaExistente()->ponTexto("Zona", "Ninguna");
    PuentesTermicos puentes("Puentes");
    VistaPuentesTermicos vista(puentes);
    FormularioMemoria f;
    vista.ponFormulario(&f);
    vista.mostrar();
    ASSERT_EQ(ejemplo.guion.numeroMensajes(), 1u);
    // The accented letter is one Latin-1 byte, as in the message itself. The escape ends at the
    // "n", which is not a hexadecimal digit.
    EXPECT_EQ(ejemplo.guion.ultimoMensaje().titulo, "Informaci\xF3n");
    EXPECT_TRUE(f.controles["cbPuenteFor"].elementos.empty());
}

TEST(VistaPuentesTermicos, ElegirAceptarYMarcarModificados) {
    EjemploDialogos ejemplo;
    Edificio::dameInstanciaExistente()->ponTexto("Zona", "D3");
    PuentesTermicos puentes("Puentes");
    VistaPuentesTermicos vista(puentes);
    FormularioMemoria f;
    vista.ponFormulario(&f);
    vista.mostrar();
    const ListaTextos tipos = vista.listarTipos(0);
    ASSERT_FALSE(tipos.empty());
    f.elegir("cbPuenteFor", tipos.back());
    // Choosing in the form does not reach the view by itself; this call copies the type's "Fi"
    // into the box.
    vista.elegirPuente(0);
    ObjetoBase* tipo = dameBdPuentesTermicos(0)->buscarPorNombre(tipos.back());
    EXPECT_EQ(f.dameTexto("edTransFor"), texto(*tipo, "Fi"));
    EXPECT_EQ(texto(puentes, "For puente") == tipos.back(), false);   // the model waits for "Aceptar"
    EXPECT_FALSE(vista.aceptar());
    EXPECT_EQ(texto(puentes, "For puente"), tipos.back());
    EXPECT_EQ(texto(puentes, "For trans"), texto(*tipo, "Fi"));

    vista.marcarModificados();
    // Set to 1 so that the 0 expected below must come from the read.
    unsigned char modificado = 1;
    puentes.dameBooleano("Forjado", modificado);
    EXPECT_EQ(modificado, 0);
    // A value other than the library's for the chosen type. It has to go through "aceptar" before
    // the kind can be flagged.
    f.teclear("edTransFor", "0.987");
    EXPECT_FALSE(vista.aceptar());
    vista.marcarModificados();
    puentes.dameBooleano("Forjado", modificado);
    EXPECT_EQ(modificado, 1);

    f.teclear("edEfeFor", "3");   // above the factor's range
    EXPECT_TRUE(vista.aceptar());
    EXPECT_EQ(ejemplo.guion.ultimoMensaje().titulo, "Error");
}

// A new climatic zone asks before it replaces values typed on the page; the page shown
// afterwards assigns nothing again.
TEST(VistaPuentesTermicos, CambioDeZonaPreguntaAntesDeSustituirLoEscrito) {
    // "respuesta" is the answer queued for the question, and "conservado" tells whether the typed
    // value survives: answering no keeps 0.33, answering yes replaces it. With nothing typed, no
    // question is expected and the value is replaced.
    struct Caso { const char* nombre; const char* escrito; bool respuesta; bool pregunta; bool conservado; };
    const Caso casos[] = {
        {"escrito y conservado", "0.33", false, true, true},
        {"escrito y sustituido", "0.33", true, true, false},
        {"nada escrito", nullptr, false, false, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        EjemploDialogos ejemplo;
        // A second object assigned for E1 directly supplies the expected values, so none are
        // written into the test.
        PuentesTermicos deE1("E1");
        deE1.asignarPorZona("E1");
        const std::string forjadoE1 = texto(deE1, "For trans");
        Edificio::dameInstanciaExistente()->ponTexto("Zona", "D3");
        PuentesTermicos puentes("Puentes");
        VistaPuentesTermicos vista(puentes);
        FormularioMemoria f;
        vista.ponFormulario(&f);
        vista.mostrar();
        // If both zones gave the same value, a kept one and a replaced one could not be told
        // apart.
        ASSERT_NE(texto(puentes, "For trans"), forjadoE1);
        // Written after "mostrar", once the values for D3 are in the model; this is what makes the
        // page count as changed by hand.
        if (c.escrito) puentes.ponTexto("For trans", c.escrito);
        ejemplo.guion.vaciar();
        // An answer is queued even for the row that expects no question; the message count is what
        // shows whether it was asked.
        ejemplo.guion.encolarRespuesta(c.respuesta);
        Edificio::dameInstanciaExistente()->ponTexto("Zona", "E1");
        vista.cambiarZona("E1");
        EXPECT_EQ(ejemplo.guion.numeroMensajes(), c.pregunta ? 1u : 0u);
        if (c.pregunta) {
            EXPECT_EQ(ejemplo.guion.ultimoMensaje().titulo, "Confirmaci\xF3n");
        }
        // "escrito" is null in the last row, but there "conservado" is false, so the null pointer
        // is not turned into a string.
        EXPECT_EQ(texto(puentes, "For trans"), c.conservado ? c.escrito : forjadoE1);
        // This field was not typed over, so it takes the E1 value in every row, even when the user
        // keeps 0.33.
        EXPECT_EQ(texto(puentes, "CPil trans"), texto(deE1, "CPil trans"));
        vista.mostrar();
        EXPECT_EQ(texto(puentes, "For trans"), c.conservado ? c.escrito : forjadoE1);
        EXPECT_EQ(f.controles["edTransFor"].texto, texto(puentes, "For trans"));
    }
}
