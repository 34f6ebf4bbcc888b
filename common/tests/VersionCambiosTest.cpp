// Edition byte, change flags with their project-file lines, unique numbers, scene port.

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "common/Cambios.h"
#include "common/CodigoUnico.h"
#include "common/LeerBDL.h"
#include "common/PuertoEscena.h"
#include "common/Version.h"

namespace {

// Cambios writes to a C stream, so the text goes through a temporary file, which the system
// deletes on fclose.
std::string escribirCambios(Cambios& c) {
    std::FILE* f = std::tmpfile();
    c.escribir(f);
    // A stream open for both uses must be repositioned between writing and reading; this also
    // takes it back to the start.
    std::rewind(f);
    std::string s;
    // `ch` is an int so that EOF stays distinct from the byte 0xFF.
    for (int ch; (ch = std::fgetc(f)) != EOF;) s += static_cast<char>(ch);
    std::fclose(f);
    return s;
}

}  // namespace

TEST(Version, EdicionesSeleccionadasExplicitamente) {
    // Dropping the shared object first makes the starting code 0 whatever an earlier test
    // selected.
    liberarVersion();
    EXPECT_EQ(dameVersion().dameCodigoVersion(), 0);
    // Entering and leaving the energy-rating edition, and editions nothing else stores.
    for (unsigned char codigo : {4, 0, 1, 3, 6, 7}) {
        // Cast to int so that the trace shows a number instead of a control character.
        SCOPED_TRACE(int(codigo));
        dameVersion().ponCodigoVersion(codigo);
        EXPECT_EQ(dameVersion().dameCodigoVersion(), codigo);
    }
    liberarVersion();
    EXPECT_EQ(dameVersion().dameCodigoVersion(), 0);
}

TEST(Cambios, Indicadores) {
    // The last four fields are the whole expected state after the step, not just the flag that was
    // set. Setting a change flag to 1 clears the calculated flag of its own pair; setting a
    // calculated flag, or clearing a change, touches nothing else.
    struct Paso {
        const char* flag;
        unsigned char valor;
        unsigned char cambios, calculado, cambiosV, calculadoV;
    };
    // Each row applies one setting after the previous ones, starting from all flags set.
    const Paso pasos[] = {
        {"Cambios", 0, 0, 1, 1, 1},          // clearing a change leaves "Calculado"
        {"Calculado", 1, 0, 1, 1, 1},
        {"Cambios", 1, 1, 0, 1, 1},          // a change makes the results out of date
        {"Calculado", 1, 1, 1, 1, 1},        // and "Calculado" leaves "Cambios"
        {"Cambios Vastron", 1, 1, 1, 1, 0},  // only its own calculated flag
        {"Calculado Vastron", 1, 1, 1, 1, 1},
        {"cambios", 0, 1, 1, 1, 1},          // unknown names: nothing
        {"Otro", 0, 1, 1, 1, 1},
    };
    Cambios c;
    // Each calculated flag comes after its change flag, because raising the change would clear it
    // again.
    for (const char* f : {"Cambios", "Calculado", "Cambios Vastron", "Calculado Vastron"})
        c.ponBooleano(f, 1);
    c.ponBooleano("Calculado", 1);
    c.ponBooleano("Calculado Vastron", 1);
    for (const auto& p : pasos) {
        SCOPED_TRACE(std::string(p.flag) + " = " + std::to_string(p.valor));
        c.ponBooleano(p.flag, p.valor);
        EXPECT_EQ(c.dameCambio("Cambios"), p.cambios);
        EXPECT_EQ(c.dameCambio("Calculado"), p.calculado);
        EXPECT_EQ(c.dameCambio("Cambios Vastron"), p.cambiosV);
        EXPECT_EQ(c.dameCambio("Calculado Vastron"), p.calculadoV);
    }
    // "Calculado" is 1 at this point, so the 0 shows that names are case-sensitive and that an
    // unknown one reads as 0.
    EXPECT_EQ(c.dameCambio("calculado"), 0);
    c.limpiar();
    for (const char* f : {"Cambios", "Calculado", "Cambios Vastron", "Calculado Vastron"})
        EXPECT_EQ(c.dameCambio(f), 0) << f;
}

TEST(Cambios, Escritura) {
    // Each line follows its own pair: NO appears where the calculated flag is still set after the
    // settings below, SI where it is not. With both flags of a pair at 0 the line is therefore SI,
    // even though no change was marked.
    struct Caso {
        unsigned char cambios, calculado, cambiosV, calculadoV;
        const char* texto;
    };
    const Caso casos[] = {
        {0, 0, 0, 0, "$\nCAMBIO = SI\nCAMBIO-VASTRON = SI\n"},
        {0, 1, 0, 0, "$\nCAMBIO = NO\nCAMBIO-VASTRON = SI\n"},
        {1, 1, 0, 1, "$\nCAMBIO = SI\nCAMBIO-VASTRON = NO\n"},
        {0, 1, 0, 1, "$\nCAMBIO = NO\nCAMBIO-VASTRON = NO\n"},
    };
    for (const auto& k : casos) {
        SCOPED_TRACE(k.texto);
        Cambios c;
        // The calculated flag goes first, so that a change set after it can clear it. In the third
        // row Calculado = 1 and then Cambios = 1 leave the results out of date, hence "CAMBIO =
        // SI".
        c.ponBooleano("Calculado", k.calculado);
        c.ponBooleano("Cambios", k.cambios);
        c.ponBooleano("Calculado Vastron", k.calculadoV);
        c.ponBooleano("Cambios Vastron", k.cambiosV);
        EXPECT_EQ(escribirCambios(c), k.texto);
    }
}

TEST(Cambios, LecturaYVueltaAlFichero) {
    // SI reads as change 1 and calculated 0, NO as the reverse. When only CAMBIO is present its
    // answer serves both pairs: "CAMBIO = SI" alone gives 1, 0, 1, 0.
    struct Caso {
        const char* texto;
        unsigned char cambios, calculado, cambiosV, calculadoV;
    };
    const Caso casos[] = {
        {"CAMBIO = SI\n", 1, 0, 1, 0},  // the missing Vastron line keeps the first text
        {"$\nCAMBIO = NO\nCAMBIO-VASTRON = SI\n", 0, 1, 1, 0},
        {"CAMBIO = SI\nCAMBIO-VASTRON = NO\n", 1, 0, 0, 1},
        {"TITULO = \"x\"\n", 0, 1, 0, 1},  // neither line: nothing to recalculate
        {"", 0, 1, 0, 1},
    };
    for (const auto& k : casos) {
        SCOPED_TRACE(k.texto);
        LeerBDL lector = LeerBDL::desdeTexto(k.texto);
        Cambios c;
        c.leer(&lector);
        EXPECT_EQ(c.dameCambio("Cambios"), k.cambios);
        EXPECT_EQ(c.dameCambio("Calculado"), k.calculado);
        EXPECT_EQ(c.dameCambio("Cambios Vastron"), k.cambiosV);
        EXPECT_EQ(c.dameCambio("Calculado Vastron"), k.calculadoV);
        // What is written reads back to the same flags.
        LeerBDL vuelta = LeerBDL::desdeTexto(escribirCambios(c));
        Cambios d;
        d.leer(&vuelta);
        // The comparison is between written texts. For the empty input, `c` writes both lines as
        // NO, so the second reading finds lines that the first one lacked and must still reach the
        // same flags.
        EXPECT_EQ(escribirCambios(d), escribirCambios(c));
    }
}

TEST(Cambios, Singleton) {
    // Starts from a fresh object, whatever flags earlier tests left in the shared one.
    liberarCambios();
    Cambios& c = dameCambios();
    EXPECT_EQ(c.dameNombre(), "Cambios");
    c.ponBooleano("Cambios", 1);
    EXPECT_EQ(dameCambios().dameCambio("Cambios"), 1);
    // The flag set above does not outlive the release: the next dameCambios answers with cleared
    // flags. `c` refers to the released object and is not used after this.
    liberarCambios();
    EXPECT_EQ(dameCambios().dameCambio("Cambios"), 0);
    liberarCambios();
}

TEST(CodigoUnico, CreceDeUnoEnUno) {
    // The counter is shared by the whole process and other tests take numbers from it, so only the
    // steps from the first value are checked, not the value itself.
    int a = dameCodigoUnico();
    EXPECT_GE(a, 1);
    EXPECT_EQ(dameCodigoUnico(), a + 1);
    EXPECT_EQ(dameCodigoUnico(), a + 2);
}

namespace {

// Notes each call as a short text, a sign for the operation and the polygon's number, so that a
// test can compare both the calls and their order. Adding also notes the vertex count: "+7/3" is
// polygon 7 with three points.
class EscenaQueAnota : public PuertoEscena {
public:
    void anadirPoligono(const std::vector<PuntoEscena>& c, int n, unsigned char, const std::string&,
                        const std::string&, const std::string&, const std::string&,
                        ObjetoBase*) override {
        anotado.push_back("+" + std::to_string(n) + "/" + std::to_string(c.size()));
    }
    void actualizarPoligono(const std::vector<PuntoEscena>&, int n, unsigned char,
                            const std::string&, const std::string&, const std::string&) override {
        anotado.push_back("~" + std::to_string(n));
    }
    void eliminarPoligono(int n) override { anotado.push_back("-" + std::to_string(n)); }
    void resaltarPoligono(int n) override { anotado.push_back("*" + std::to_string(n)); }
    std::vector<std::string> anotado;
};

// A drawable object as the model classes hold their drawing.
class Dibujable : public ObjetoBase {
public:
    // The number is taken once, at construction, so that drawing and erasing name the same
    // polygon.
    explicit Dibujable(const std::string& n) : ObjetoBase(n) { codigoUnico = dameCodigoUnico(); }
    void dibujar() {
        damePuertoEscena().anadirPoligono({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}}, codigoUnico, 1, nombre,
                                          nombre, nombre, "NULL", this);
    }
    void borrarActor3D() override { damePuertoEscena().eliminarPoligono(codigoUnico); }
};

}  // namespace

// The object is drawn before, during and after the installation of the noting scene; only the pair
// of calls made in between may be recorded.
TEST(PuertoEscena, NuloPorDefectoEInstalable) {
    Dibujable d("P1");
    d.dibujar();  // the null scene takes it silently
    d.borrarActor3D();
    EscenaQueAnota escena;
    // The scene is installed by address, so it has to be taken out before `escena` goes out of
    // scope.
    ponPuertoEscena(&escena);
    d.dibujar();
    d.borrarActor3D();
    // A null pointer brings the silent null scene back, and the drawing that follows must not
    // reach `escena`.
    ponPuertoEscena(nullptr);
    d.dibujar();
    const std::string n = std::to_string(d.dameActor());
    EXPECT_EQ(escena.anotado, (std::vector<std::string>{"+" + n + "/3", "-" + n}));
}
