// leerproyecto: reads a project file with the keyword reader and prints what it holds,
// floors, spaces, walls and windows nested as the project reader finds them, then the
// number of records of each type. Exit codes: 0 read, 1 records that cannot be cut,
// 2 wrong arguments, 3 file that cannot be read or is no project file.
#include "FicheroProyecto.h"

#include "common/LeerBDL.h"
#include "platform/Consola.h"
#include "platform/ContextoProceso.h"
#include "platform/LocaleC.h"
#include "platform/Texto1252.h"

#include <algorithm>
#include <cstdio>
#include <optional>
#include <string>

namespace {

const char* const kMuros[] = {"EXTERIOR-WALL", "TROMBE-WALL", "INTERIOR-WALL", "UNDERGROUND-WALL", "ROOF"};

const char* const kTipos[] = {"RUN-PERIOD-PD", "BUILD-PARAMETERS", "POLYGON", "FLOOR", "SPACE",
                              "EXTERIOR-WALL", "TROMBE-WALL", "INTERIOR-WALL", "UNDERGROUND-WALL",
                              "ROOF", "WINDOW", "CONSTRUCTION", "DAY-SCHEDULE-PD",
                              "WEEK-SCHEDULE-PD", "SCHEDULE-PD", "FIXED-SHADE", "BUILDING-SHADE",
                              "AUX-LINE", "THERMAL-BRIDGE"};

class Recorrido {
public:
    explicit Recorrido(LeerBDL& l) : l_(l) {}

    void linea(int nivel, const std::string& tipo, const std::string& nombre) {
        bool encontrado = true;
        const LeerBDL registro(l_, tipo, "\"" + nombre + "\"", encontrado);
        std::printf("%*s%s \"%s\"%s\n", 2 * nivel, "", tipo.c_str(), utf8DesdeWin1252(nombre).c_str(),
                    encontrado ? "" : " no se ha podido cargar.");
        if (!encontrado) ++fallos_;
    }

    // The `cuenta` headers of a type from `inicio`, each handed to `hijo`.
    template <class F>
    void hijos(std::size_t inicio, std::size_t fin, const std::string& tipo, F hijo) {
        const int cuenta = l_.contarRegistrosHasta(inicio, fin, tipo);
        l_.ponPosicion(inicio);
        for (int i = 0; i < cuenta; ++i) {
            std::string nombre;
            if (!l_.leerSiguienteNombre(tipo, nombre)) break;
            const std::size_t seguir = l_.damePosicion();
            hijo(nombre);
            l_.ponPosicion(seguir);
        }
    }

    void plantas() {
        hijos(0, LeerBDL::npos, "FLOOR", [&](const std::string& planta) {
            linea(0, "FLOOR", planta);
            std::size_t ini, fin;
            if (!l_.delimitarRegistro("FLOOR", planta, ini, fin)) return;
            hijos(ini, fin, "SPACE", [&](const std::string& espacio) { this->espacio(espacio); });
        });
    }

    void espacio(const std::string& nombre) {
        linea(1, "SPACE", nombre);
        std::size_t ini, fin;
        if (!l_.delimitarRegistro("SPACE", nombre, ini, fin)) return;
        for (const std::string muro : kMuros) {
            hijos(ini, fin, muro, [&](const std::string& m) {
                linea(2, muro, m);
                std::size_t mi, mf;
                if (muro == "UNDERGROUND-WALL" || !l_.delimitarMuro(muro, m, mi, mf)) return;
                // Windows end at the next wall or at the end of the space, the nearer one.
                const std::size_t hasta = std::min(mf, fin);
                hijos(mi, hasta, "WINDOW", [&](const std::string& v) { linea(3, "WINDOW", v); });
            });
        }
    }

    int fallos() const { return fallos_; }

private:
    LeerBDL& l_;
    int fallos_ = 0;
};

}  // namespace

constexpr const char* kUso =
    "Uso: leerproyecto <proyecto.CTE>\n"
    "Escribe lo que tiene un fichero de proyecto: plantas, espacios, muros y ventanas como los\n"
    "encuentra el lector de proyectos, y cu\xC3\xA1ntos registros hay de cada tipo.\n"
    "Salida: 0 le\xC3\xAD" "do, 1 registros que no se pueden leer, 2 argumentos err\xC3\xB3neos, 3 fichero que\n"
    "no se puede leer o que no es un fichero de proyecto.\n";

int main(int argc, char** argv) {
    ContextoProceso contexto;   // owns what the run makes for the whole process
    forzarLocaleNumericoC();
    if (pideAyuda(argc, argv)) {
        escribirUso(stdout, kUso);
        return 0;
    }
    if (argc != 2) {
        escribirUso(stderr, kUso);
        return 2;
    }
    const std::string fichero = argv[1];
    std::optional<LeerBDL> leido;
    const std::string problema = problemaFicheroProyecto(fichero, leido);
    if (!problema.empty()) {
        escribirConsola(stderr, problema + "\n");
        return 3;
    }
    LeerBDL& l = *leido;
    std::printf("Proyecto %s\n", fichero.c_str());
    l.rebobinar();
    for (const std::size_t linea : l.dameLineasRotas())
        escribirConsola(stderr, "L\xEDnea " + std::to_string(l.numeroLinea(linea)) + ": comillas sin cerrar.\n");
    Recorrido recorrido(l);
    std::string edificio;
    if (l.leerSiguienteNombre("BUILD-PARAMETERS", edificio)) recorrido.linea(0, "BUILD-PARAMETERS", edificio);
    recorrido.plantas();

    std::printf("Registros por tipo:\n");
    for (const char* tipo : kTipos) {
        const int n = l.contarRegistros(tipo);
        if (n > 0) std::printf("  %-18s %d\n", tipo, n);
    }
    return recorrido.fallos() == 0 ? 0 : 1;
}
