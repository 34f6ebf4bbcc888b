// What each library class answers by property name, and where typed and program-set values
// land: a transcript per class, pinned by a golden file beside the test.
#include "EntornoLibreria.h"

#include <functional>
#include <optional>

#include "common/prueba/LecturaPorNombre.h"
#include "library/Caso.h"
#include "library/TipoHueco.h"
#include "library/Vidrio.h"

namespace {

// The getters' answers for one name; a getter that does not answer shows its sentinel
// ("~", -999, -999, ABCDEF, 77). Then the entry's name and its input-error, library and used
// flags.
std::string respuesta(ObjetoBase& o, const std::string& p) {
    const prueba::Respuestas r = prueba::preguntar(o, p, {"~", -999, -999, 0xABCDEF, 77});
    // snprintf cuts a longer answer at the end of the buffer instead of running past it, and the
    // returned string is a copy, so the local array may go.
    char linea[512];
    // Names are padded to 18 columns to keep the transcript aligned. A name that no getter answers
    // gives the name followed by "~" -999 -999 ABCDEF 77 before the bar.
    std::snprintf(linea, sizeof linea, "  %-18s \"%s\" %g %d %06X %d | \"%s\" error=%d libreria=%d utilizado=%d\n",
                  p.c_str(), r.texto.c_str(), r.real, r.entero, static_cast<unsigned>(r.estado), r.booleano,
                  o.dameNombre().c_str(), o.dameErrorEntrada() ? 1 : 0, o.esLibreria() ? 1 : 0,
                  o.estaUtilizado() ? 1 : 0);
    return linea;
}

// A typed text (ponTexto) or, without one, a value set by the program (ponReal, or
// ponBooleano for a flag).
struct Paso {
    const char* propiedad;
    // Empty text and no text are different steps: {"Factor solar", ""} types an empty string,
    // while {"Factor solar", {}, 0.3f} has no text and goes to ponReal.
    std::optional<std::string> texto;
    float valor = 0;
    // Looked at only when there is no text. It sends valor to ponBooleano, so {"puedeCambiar", {},
    // 0, true} clears a flag and does not store the number 0.
    bool bandera = false;
};

struct Escenario {
    const char* clase;
    // A factory and not an object, so that the transcript starts from a newly constructed entry
    // and shows the constructor's values first.
    std::function<std::unique_ptr<ObjetoBase>()> crear;
    ListaTextos nombres;
    // Applied in order to one and the same object: what a step leaves behind is the starting point
    // of the next, so reordering them can change the golden text.
    std::vector<Paso> pasos;
};

// Asks all the names, applies the steps, and asks all the names again. After a step only the
// property just set is asked, along with the entry's name and flags; an effect on another property
// shows up in the final block.
std::string transcripcion(const Escenario& e) {
    std::unique_ptr<ObjetoBase> o = e.crear();
    std::string t = std::string(e.clase) + "\n";
    for (const std::string& n : e.nombres) t += respuesta(*o, n);
    for (const Paso& p : e.pasos) {
        char orden[256];
        // The text is tested first, so a step with text goes to ponTexto whatever its other fields
        // hold.
        if (p.texto) {
            std::snprintf(orden, sizeof orden, "ponTexto %s <- \"%s\"\n", p.propiedad, p.texto->c_str());
            o->ponTexto(p.propiedad, *p.texto);
        } else if (p.bandera) {
            std::snprintf(orden, sizeof orden, "ponBooleano %s <- %g\n", p.propiedad, p.valor);
            o->ponBooleano(p.propiedad, static_cast<unsigned char>(p.valor));
        } else {
            std::snprintf(orden, sizeof orden, "ponReal %s <- %g\n", p.propiedad, p.valor);
            o->ponReal(p.propiedad, p.valor);
        }
        t += orden + respuesta(*o, p.propiedad);
    }
    t += "final\n";
    for (const std::string& n : e.nombres) t += respuesta(*o, n);
    return t;
}

template <class T>
std::function<std::unique_ptr<ObjetoBase>()> crear(const char* nombre) {
    // The lambda keeps the bare pointer, so the name must outlive it; the string literals passed
    // below do. The unique_ptr to T is converted to one to ObjetoBase by the return type of the
    // std::function.
    return [nombre] { return std::make_unique<T>(nombre); };
}

// A text with quotes inside, typed as a name or a reference, pins how the classes treat the
// character that delimits names in the records.
const std::string comillas = "Con \"comillas\"";

}  // namespace

class PropiedadesTest : public EntornoLibreria {};

TEST_F(PropiedadesTest, RespuestasPorNombre) {
    // Steps on one property are chained on purpose, such as "0.5", "2" and empty text for the
    // solar factor, so the golden file shows what remains after each. "3,1" and "12,5" cover the
    // decimal comma. Desconocida is in every list of names to pin the answer to a name the class
    // does not have.
    const Escenario escenarios[] = {
        {"Acristalamiento", crear<Acristalamiento>("A"),
         {"Nombre", "Factor solar", "Conductancia", "Tipo", "Glass tipo", "Grupo", "Nombre completo", "Vastron",
          "puedeCambiar", "Utilizado", "Desconocida"},
         {{"Factor solar", "0.5"}, {"Factor solar", "2"}, {"Factor solar", ""}, {"Conductancia", "3,1"},
          {"Conductancia", "8"}, {"Glass tipo", "3"}, {"Tipo", "X"}, {"Grupo", "G"}, {"Nombre completo", "NC"},
          {"Vastron", "V"}, {"Nombre", "A2"}, {"Nombre", comillas}, {"Factor solar", {}, 0.3f},
          {"Conductancia", {}, 2.5f}, {"Glass tipo", {}, 7}, {"Tipo", {}, 1}, {"Nombre", {}, 1},
          {"puedeCambiar", {}, 0, true}, {"Utilizado", {}, 1, true}, {"Factor solar", {}, 1, true}}},
        {"Marco", crear<Marco>("M"),
         {"Nombre", "frameWidth", "frameConduct", "frameAbs", "Grupo", "Nombre completo", "Vastron", "Libreria",
          "Utilizado", "Desconocida"},
         {{"frameWidth", "0.08"}, {"frameWidth", "0"}, {"frameConduct", "6"}, {"frameConduct", "7.5"},
          {"frameAbs", "0,4"}, {"frameAbs", ""}, {"Grupo", "G"}, {"Nombre completo", "NC"}, {"Vastron", "V"},
          {"Libreria", "YES"}, {"Libreria", "SI"}, {"Nombre", "M2"}, {"Nombre", comillas},
          {"frameWidth", {}, 3}, {"frameConduct", {}, 1.5f}, {"frameAbs", {}, 0.2f}, {"Grupo", {}, 1},
          {"Utilizado", {}, 1, true}, {"frameAbs", {}, 1, true}}},
        {"PuenteTermico", crear<PuenteTermico>("P"),
         {"Nombre", "Fi", "Efe", "Zona", "Imagen", "Grupo", "Nombre completo", "Vastron", "Desconocida"},
         {{"Fi", "0.7"}, {"Fi", "-1.5"}, {"Efe", "0.2"}, {"Efe", "x"}, {"Zona", "D3"}, {"Zona", ""},
          {"Imagen", "pt.bmp"}, {"Imagen", ""}, {"Grupo", "G"}, {"Nombre completo", "NC"}, {"Vastron", "V"},
          {"Nombre", "P2"}, {"Nombre", comillas}, {"Fi", {}, -1.5f}, {"Fi", {}, 3}, {"Efe", {}, 0.5f},
          {"Efe", {}, 1.2f}, {"Zona", {}, 1}}},
        {"Layers", crear<Layers>("L"),
         {"Nombre", "Numero materiales", "Ifr", "Grupo", "Nombre completo", "Vastron", "Vertical", "Utilizado",
          "Desconocida"},
         {{"Ifr", "0.3"}, {"Grupo", "G"}, {"Grupo", "Grupo defecto"}, {"Nombre completo", "NC"},
          {"Nombre completo", "Nombre defecto"}, {"Vastron", "V"}, {"Numero materiales", "4"}, {"Nombre", "L2"},
          {"Nombre", comillas}, {"Ifr", {}, 2}, {"Vertical", {}, 1, true}, {"Utilizado", {}, 1, true},
          {"Ifr", {}, 1, true}}},
        {"TipoHueco", crear<TipoHueco>("T"),
         {"Nombre", "Vidrio", "Marco", "Porcentaje", "CosteTH", "Grupo", "Desconocida"},
         {{"Vidrio", "V1"}, {"Vidrio", comillas}, {"Marco", "MK"}, {"Marco", comillas}, {"Porcentaje", "12,5"},
          {"Porcentaje", "101"}, {"CosteTH", "250"}, {"CosteTH", ""}, {"Grupo", "G"}, {"Nombre", "T2"},
          {"Nombre", comillas}, {"Porcentaje", {}, 5}}},
        {"Caso", crear<Caso>("C"),
         {"Nombre", "CASO1", "CASO2", "CASO3", "NumeroDeCasos", "Desconocida"},
         {{"CASO1", "Verano"}, {"CASO2", comillas}, {"CASO3", ""}, {"NumeroDeCasos", "3"}, {"Nombre", "C2"},
          {"Nombre", comillas}, {"CASO1", {}, 1}}},
        {"Vidrio", crear<Vidrio>("V"),
         {"Nombre", "FACTORSOLAR", "U", "Desconocida"},
         {{"U", "3"}, {"FACTORSOLAR", {}, 0.5f}, {"Nombre", "V2"}}},
        {"Hueco", crear<Hueco>("H"),
         {"Nombre", "Nombre completo", "Grupo", "Marco", "Porcentaje", "esPuerta", "Utilizado", "Desconocida"},
         {{"Nombre completo", "NC"}, {"Nombre completo", "Nombre defecto"}, {"Nombre", "H2"},
          {"Nombre", comillas}, {"Porcentaje", {}, 20}, {"esPuerta", {}, 1, true}, {"Utilizado", {}, 1, true},
          {"Porcentaje", {}, 1, true}}},
        {"Material", crear<Material>("M"),
         {"Nombre", "Tipologia", "Espesor", "Cambio Espesor", "Utilizado", "Desconocida"},
         {{"Cambio Espesor", {}, 0, true}, {"Utilizado", {}, 1, true}, {"Espesor", {}, 1, true},
          {"Nombre", "M2"}, {"Nombre", comillas}}},
    };
    for (const Escenario& e : escenarios) {
        SCOPED_TRACE(e.clase);
        // The class text is also the name of the golden file, so changing it in the table means
        // renaming the file.
        prueba::compararConReferencia(transcripcion(e), std::string("propiedades/") + e.clase + ".golden");
    }
}
