// The catalogue messages the library manager shows, in Spanish, byte for byte.
#include "EntornoGestor.h"

#include "common/Error.h"

class CatalogoVorkTest : public EntornoGestor {};

TEST_F(CatalogoVorkTest, MensajesDelGestor) {
    struct Caso { int codigo; const char* argumento; const char* texto; const char* titulo; PuertoUI::Icono icono; };
    using I = PuertoUI::Icono;
    // Accented letters are single Latin-1 bytes. A \x escape swallows each hex digit that follows,
    // so the literal is closed after \xED and reopened for the "a"; written together, \xEDa would
    // be one value too big for a char.
    const Caso casos[] = {
        {0, "x.bdc", "No se puede abrir el fichero: x.bdc.\n", "Informaci\xF3n", I::informacion},
        {1, "x.bdc", "El fichero x.bdc est\xE1 corrupto.\n", "Error", I::error},
        {2, "x", "La librer\xED" "a est\xE1 corrupta.\nDebe ponerse en contacto con su administrador.\n", "Error",
         I::error},
        {57, "", "El elemento  no puede ser eliminado.\n Puede que este siendo utilizado por otro elemento.\n",
         "Informaci\xF3n", I::informacion},
        {58, "", "No se puede cambiar el nombre. \nEst\xE1 siendo utilizado en el edificio.  \n", "Informaci\xF3n",
         I::informacion},
        {60, "", "El fichero de configuraci\xF3n no existe, el programa no se puede ejecutar.\n", "Error", I::error},
        {62, "Nerola", "La librer\xED" "a Nerola es est\xE1ndar.\n", "Informaci\xF3n", I::informacion},
    };
    for (const auto& c : casos) {
        // Puts the code in the failure message, since every case runs through the same EXPECT
        // lines.
        SCOPED_TRACE(c.codigo);
        // The argument fills a gap in some texts: 62 names Nerola, 57 with an empty argument keeps
        // the two spaces around the gap, and 2 does not show its "x".
        const Error::Mensaje m = dameError()->formatearEspanol(c.codigo, c.argumento);
        EXPECT_TRUE(m.existe);
        EXPECT_EQ(m.texto, c.texto);
        EXPECT_EQ(m.titulo, c.titulo);
        EXPECT_EQ(m.icono, c.icono);
    }
    EXPECT_EQ(dameError()->dameNombreTipo(8), "");
    // The trailing space is part of the expected name.
    EXPECT_EQ(dameError()->dameNombreTipo(2), "Espacio ");
}
