#pragma once

#include "platform/PuertoUI.h"

#include <string>

class Idioma;

// The message catalogue: user messages by number in Spanish and English with their
// caption and icon, shown through the UI port in the interface language. It also
// composes the messages about model objects and shows the engine's Error.log.
class Error {
public:
    // Which table a program carries. The interactive program, the library manager and
    // the code library share `programa`; the engine has its own numbering (`motor`,
    // Spanish only) and shows nothing: it only formats, and notes calculation errors.
    enum class Catalogo { programa, motor };

    // A catalogue message ready to show. `existe` is false for a code the language's
    // table lacks (its text and caption are then empty).
    struct Mensaje {
        bool existe = false;
        std::string texto;
        std::string titulo;
        PuertoUI::Icono icono = PuertoUI::Icono::informacion;
    };

    explicit Error(Idioma* idioma, Catalogo catalogo = Catalogo::programa);

    Catalogo dameCatalogo() const { return catalogo_; }

    // Message `codigo` formatted with `texto` in place of its %s, in the language of
    // the catalogue's tables: 0 and 2 Spanish, 1 English. Any other language gives no
    // message. The engine's catalogue is Spanish whatever the language.
    Mensaje formatear(int codigo, const std::string& texto = "") const;
    Mensaje formatearEspanol(int codigo, const std::string& texto = "") const;
    Mensaje formatearIngles(int codigo, const std::string& texto = "") const;

    // Shows message `codigo` in the current language; nothing for an unknown language.
    // A code the table lacks shows an empty box.
    void mostrar(int codigo, const std::string& texto = "");
    void mostrarEspanol(int codigo, const std::string& texto = "");
    void mostrarIngles(int codigo, const std::string& texto = "");

    // A box with the given text and caption, OK button.
    void mostrarMensaje(const std::string& texto, const std::string& titulo);
    // A yes/no question with the given text and caption; true for yes.
    bool preguntar(const std::string& texto, const std::string& titulo);

    // "En el <kind 1> - <name 1> se hace referencia a un <kind 2> - <name 2> ..." box.
    void mostrarReferenciaInexistente(int tipo1, int tipo2, const std::string& nombre1,
                                      const std::string& nombre2);
    // "El nombre <name> está siendo utilizado por otro/a <kind>." box.
    void mostrarNombreEnUso(int tipo, const std::string& nombre);
    // "En el <kind> - <name> : <text>" box (Spanish words in both languages).
    void mostrarErrorObjeto(int tipo, const std::string& nombre, const std::string& texto);

    // Name of an object kind by type code, ending in a blank; empty when unknown.
    std::string dameNombreTipo(int tipo) const;
    static std::string dameNombreTipoEspanol(int tipo);
    static std::string dameNombreTipoIngles(int tipo);

    // Shows the engine's Error.log from the TMP folder after a failed run; a missing,
    // empty or blank-led file shows message 52.
    void mostrarErrorCalculo();

    // Engine catalogue: set once message 35 ("Error en cálculo") was formatted.
    bool hayErrorCalculo() const { return errorCalculo_; }

private:
    int dameCodigoIdioma() const;
    void presentar(const Mensaje& m);

    Idioma* idioma_;
    Catalogo catalogo_;
    bool errorCalculo_ = false;
};

// The catalogue of the process context, created on the first call with the catalogue chosen
// by ponCatalogoError (the program's by default).
Error* dameError();
void liberarError();

// Chooses the table of the catalogue created by the next dameError (the engine calls
// it at start-up); frees the current catalogue.
void ponCatalogoError(Error::Catalogo catalogo);
