// The systems-simulation run: success needs an exit code of 0, a log without failure
// markers and the report, all of this run; the input path is one argument.
#include "hvac/tests/EntornoVista.h"

#include "hvac/ficheros/vistaGeneral.h"

#include <sys/stat.h>

namespace {

class EjecucionVELTA : public EntornoVista {
protected:
    EjecucionVELTA() { edificio(); }

    // A stand-in VELTA: checks it got exactly one argument naming an existing file, runs
    // `cuerpo` in the EXE folder and exits with `codigo`.
    void programa(const std::string& cuerpo, int codigo = 0) {
        const std::string ruta = raiz + "exe/VELTA";
        prueba::escribirBytes(ruta, "#!/bin/sh\n[ $# -eq 1 ] && [ -f \"$1\" ] || exit 9\n" + cuerpo + "\nexit " +
                                        std::to_string(codigo) + "\n");
        chmod(ruta.c_str(), 0755);
    }
    std::string informe() const { return "touch \"" + raiz + "res/Mi CasaObj.res\""; }
    bool ejecutar() {
        DocumentoXML documento;
        return vistaGeneral::escribirXMLSistemas("Mi Casa", documento, *Edificio::dameInstancia());
    }
};

}  // namespace

TEST_F(EjecucionVELTA, Veredictos) {
    struct Caso { const char* nombre; std::string cuerpo; int codigo; bool conInforme; bool exito; };
    const Caso casos[] = {
        {"log limpio", "printf 'Simulacion terminada\\n' > VELTA.log", 0, true, true},
        {"log vacio", ": > VELTA.log", 0, true, true},
        {"java. en una palabra", "printf 'xjava.lang\\n' > VELTA.log", 0, true, false},
        {"Java. con mayuscula", "printf 'Java.lang\\n' > VELTA.log", 0, true, true},
        {"abortado", "printf '### Proceso de simulaci\\363n abortado ###\\n' > VELTA.log", 0, true, false},
        {"abortado sin acento", "printf '### Proceso de simulacion abortado ###\\n' > VELTA.log", 0, true, true},
        {"codigo distinto de 0", ": > VELTA.log", 1, true, false},
        {"sin log", "", 0, true, false},
        {"sin informe", ": > VELTA.log", 0, false, false},
        {"caida", ": > VELTA.log; kill -SEGV $$", 0, true, false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        // A log and a report of an earlier run never pass for this run's.
        prueba::escribirBytes(raiz + "exe/VELTA.log", "");
        prueba::escribirBytes(raiz + "res/Mi CasaObj.res", "");
        programa(c.cuerpo + (c.conInforme ? "\n" + informe() : std::string()), c.codigo);
        EXPECT_EQ(ejecutar(), c.exito);
    }
}

TEST_F(EjecucionVELTA, ProgramaAusente) {
    prueba::escribirBytes(raiz + "exe/VELTA.log", "");
    EXPECT_FALSE(ejecutar());
    EXPECT_TRUE(std::filesystem::exists(raiz + "dat/Mi Casa_DS.XML"));
}

TEST_F(EjecucionVELTA, LogSinAbrir) {
    EXPECT_FALSE(vistaGeneral::comprobarLogSimulacion());
    prueba::escribirBytes(raiz + "exe/VELTA.log", "todo bien");
    EXPECT_TRUE(vistaGeneral::comprobarLogSimulacion());
}
