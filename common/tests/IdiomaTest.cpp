// The interface language: captions of the dialogs by key and code.
#include "common/Idioma.h"

#include <gtest/gtest.h>

namespace {

// Lets one table test every caption lookup of Idioma: each enumerator picks a lookup method, and
// traducir forwards the key to it. The captions depend on the language code held by the Idioma
// object, so each row sets the code before it looks up its key.
enum Operacion { poligono, botones, datos, cerramiento, terreno, exterior, interior, trombe };

// A new enumerator needs its own case here; without one its rows would get an empty string, which
// some rows expect as a correct result.
std::string traducir(const Idioma& i, Operacion op, const std::string& clave) {
    switch (op) {
    case poligono: return i.traducirVentanaPoligono(clave);
    case botones: return i.traducirBotones(clave);
    case datos: return i.traducirDatosGenerales(clave);
    case cerramiento: return i.traducirCerramiento(clave);
    case terreno: return i.traducirParedTerreno(clave);
    case exterior: return i.traducirParedExterior(clave);
    case interior: return i.traducirParedInterior(clave);
    case trombe: return i.traducirParedTrombe(clave);
    }
    return {};
}

}  // namespace

TEST(Idioma, SeCreaEnEspanolYSeLibera) {
    // Another test in the same process may have left a language set, so the shared object is
    // dropped before its initial code is checked.
    liberarIdioma();
    EXPECT_EQ(dameIdioma()->dameCodigoIdioma(), 0);
    dameIdioma()->ponCodigoIdioma(1);
    EXPECT_EQ(dameIdioma(), dameIdioma());
    EXPECT_EQ(dameIdioma()->dameCodigoIdioma(), 1);
    // Releasing forgets the code: the next dameIdioma() builds a new object that starts again at
    // 0.
    liberarIdioma();
    EXPECT_EQ(dameIdioma()->dameCodigoIdioma(), 0);
    liberarIdioma();
}

TEST(Idioma, Traducciones) {
    struct Caso {
        signed char codigo;
        Operacion op;
        const char* clave;
        const char* texto;
    };
    // The same key can differ by window and language: "Alto" is "Height" for an exterior wall in
    // English, and "Tipo" is empty for cerramiento in language 2. Keys are case-sensitive, so
    // "abrir" finds nothing. Unknown keys and unknown languages (3, -1) both give an empty string.
    const Caso casos[] = {
        {0, poligono, "Abrir", "Abrir..."},
        {1, poligono, "Abrir", "Open"},
        {2, poligono, "Tama\xF1o", "Tam cuadr\xED" "cula(m)"},
        {1, poligono, "Tama\xF1o", "Cell size(m)"},
        {1, poligono, "Pdec", ""},
        {0, poligono, "Pdec", "Pdec"},
        {0, poligono, "abrir", ""},
        {1, poligono, "Zuzozov", "Zuzozov/PDEC"},
        {1, botones, "Aceptar", "OK"},
        {2, botones, "Cancelar", "Cancelar"},
        {1, datos, "D\xED" "a", "Day"},
        {0, datos, "Altura", "Altura de los espacios"},
        {0, cerramiento, "Cerramiento", "Comp. Cerramiento"},
        {2, cerramiento, "Tipo", ""},
        {2, cerramiento, "Alto", "Alto"},
        {2, exterior, "Alto", "Alto"},
        {1, exterior, "Alto", "Height"},
        {2, exterior, "Huecos", "Vanos"},
        {2, exterior, "A\xF1" "adir", "A\xF1" "adir vano"},
        {0, exterior, "Tipo", "Tipo"},
        {1, terreno, "Profundidad", "Depth"},
        {1, terreno, "Nombre", "Underground floor"},
        {0, interior, "Ancho", "Ancho"},
        {0, trombe, "Nombre", "Pared trombe "},
        {1, trombe, "Nombre", "Trombe wall"},
        {0, exterior, "Inexistente", ""},
        {3, exterior, "Alto", ""},
        {-1, poligono, "Abrir", ""},
    };
    // A local object, so the shared language stays untouched and needs no release.
    Idioma idioma;
    for (const auto& c : casos) {
        SCOPED_TRACE(std::to_string(c.codigo) + " " + c.clave);
        idioma.ponCodigoIdioma(c.codigo);
        EXPECT_EQ(traducir(idioma, c.op, c.clave), c.texto);
    }
}
