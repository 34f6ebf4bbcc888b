#pragma once

#include <optional>
#include <string>
#include <vector>

// Limits, default and formula of an edit box of a system's form.
struct ValLimYDef {
    std::string formato = "%s";  // one real conversion ("%.2f") or "%s" for a text box
    float minimo = 0;
    float maximo = 0;
    float defecto = 0;
    std::string formula = "no";  // postfix formula of a computed box

    bool esTexto() const { return formato == "%s"; }
    // A box of whole numbers: its format shows no decimals ("%.0f", "%d").
    bool esEntero() const;
    // The value printed with the display format; empty for a text box.
    std::string formatear(double valor) const;
};

// One control of a system's form as its line of control.txt describes it.
struct DescripcionControl {
    std::string tipo;             // "TLabel", "TEdit", "TBevel", "TImage", "TChequeo", "TRadio",
                                  // "TComboBox", "TGroupBox", "TPageControl", "TTabSheet"
    int tag = 0;
    std::string nombre = "no";    // the system property it shows
    std::string ayuda = "no";     // hint; "no" for none
    std::string alineacion;       // "i" left edge at x, "d" right edge at x, else left 0
    int x = 0;
    int top = 0;
    int ancho = 0;
    int alto = 0;
    std::string texto;            // caption (label, check box, radio, group, tab)
    bool marcado = false;
    std::string condicion = "no"; // enabling condition
    bool soloTerciario = false;   // shown only when the building is not residential
    std::optional<ValLimYDef> limites;  // edit boxes
    std::vector<std::string> items;     // list items of a combo
    int seleccion = 0;                  // item selected, from 1; 0 none
    std::string lista;                  // project list a combo is filled from ("LZonas" ...)
    int cuenta = -1;                    // controls that go into a group box
    int padre = -1;                     // index of the container in the section; -1 the window

    // Left edge for a control `anchoReal` pixels wide.
    int izquierda(int anchoReal) const;
    bool esContenedor() const { return tipo == "TGroupBox" || tipo == "TPageControl" || tipo == "TTabSheet"; }
};

// Reads one section of the control description (control.txt) into the controls of a
// system's form, with the container each control goes into. A broken section is
// refused whole, with the reason in dameError().
class DescripcionFormulario {
public:
    static constexpr std::size_t maxLinea = 299;
    static constexpr std::size_t maxCampos = 20;
    static constexpr std::size_t maxCampo = 69;

    // Reads section `seccion` of the text (the contents of control.txt). False, with the
    // reason, when the section is missing or one of its lines is broken.
    bool leer(const std::string& contenido, const std::string& seccion);
    // Same from the file; a missing file is an error too.
    bool leerFichero(const std::string& ruta, const std::string& seccion);

    const std::vector<DescripcionControl>& dameControles() const { return controles_; }
    const std::string& dameError() const { return error_; }
    // The caption a user reads beside a control: the label just before it in the same
    // container, else its hint, else the property it shows.
    std::string dameTitulo(int indice) const { return dameTitulo(controles_, indice); }
    static std::string dameTitulo(const std::vector<DescripcionControl>& controles, int indice);

    // Fields of a control line: split at commas, blanks and tabs after each comma skipped.
    static std::vector<std::string> separarCampos(const std::string& linea);
    // The text up to its first line end.
    static std::string quitarFinLinea(const std::string& texto);
    // A decimal integer as the line reader reads it: leading blanks, sign, digits; 0 when none.
    static int leerEntero(const std::string& texto);

private:
    struct Lector;
    bool crearControl(const std::vector<std::string>& campos, Lector& lector);
    bool leerLimites(DescripcionControl& c, Lector& lector);
    bool leerItems(DescripcionControl& c, Lector& lector);
    void situarEnPadre(DescripcionControl& c);
    void contarControlGrupo();
    bool fallo(const std::string& texto);

    std::vector<DescripcionControl> controles_;
    std::string error_;
    int padreActual_ = -1;
    int padreAnterior_ = -1;
    int controlPaginasActual_ = -1;
    int restantesGrupo_ = -1;
};
