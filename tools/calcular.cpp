// calcular: runs the regulation-check calculation of a project as "Calcular" does (the
// engine on the building, the reference generator, the engine on the reference), and
// prints how each run ended, the building's and the reference's demands and whether the
// results were accepted. Runs from the staged tree (config.ini and the programs beside
// it). Exit codes: 0 calculated and accepted, 1 not calculated, 2 requirements not met,
// 3 project that cannot be read, 4 wrong arguments.
#include "app/CalculoCumplimiento.h"
#include "app/ImportacionResultados.h"
#include "app/LectorProyecto.h"
#include "app/Proyecto.h"
#include "common/Directorios.h"
#include "common/ErrorLectura.h"
#include "library/RegistroLibreria.h"
#include "model/RegistroModelo.h"
#include "platform/FicheroTexto.h"
#include "platform/LocaleC.h"
#include "platform/Rutas.h"
#include "platform/Texto1252.h"
#include "usage/RegistroClasesUso.h"
#include "writer.h"

#include <cstdio>
#include <sstream>
#include <string>

namespace {

// Annual heating and cooling of a result file's building block (kWh/m2); false when the
// file or its line is missing.
bool leerDemandas(const std::string& ruta, double& calefaccion, double& refrigeracion) {
    std::string texto;
    try {
        texto = leerFicheroTexto(ruta);
    } catch (const std::exception&) {
        return false;
    }
    const std::string clave = "Calefacci\xF3n, Refrigeraci\xF3n anual";
    const std::size_t p = texto.find(clave);
    if (p == std::string::npos) return false;
    const std::size_t linea = texto.find('\n', p);
    return linea != std::string::npos &&
           std::sscanf(texto.c_str() + linea + 1, "%lf, %lf", &calefaccion, &refrigeracion) == 2;
}

void mostrarDemandas(const char* que, const std::string& ruta) {
    double cal = 0, ref = 0;
    if (leerDemandas(ruta, cal, ref))
        std::printf("Demanda %s: calefacci\xC3\xB3n %.2f kWh/m2, refrigeraci\xC3\xB3n %.2f kWh/m2\n", que, cal, ref);
    else
        std::printf("Demanda %s: sin resultados\n", que);
}

}  // namespace

int main(int argc, char** argv) {
    forzarLocaleNumericoC();
    if (argc != 2) {
        std::fprintf(stderr, "Uso: calcular <proyecto.CTE>\n");
        return 4;
    }
    registrarClasesModelo();
    registrarLibreriaConstruccion();
    registrarClasesUso();
    Directorios* carpetas = nullptr;
    try {
        carpetas = dameDirectorios();
    } catch (const ErrorConfiguracion& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 3;
    }
    Proyecto proyecto;
    LectorProyecto lector(proyecto, *carpetas);
    if (!lector.leerProyecto(argv[1])) {
        std::fprintf(stderr, "El proyecto %s no se ha le\xC3\xAD" "do entero.\n", argv[1]);
        return 3;
    }
    CalculoCumplimiento calculo(proyecto, *carpetas, [](const std::string& l, const std::string& f, int clase) {
        return verificarCodigoMeteo(l.c_str(), f.c_str(), static_cast<unsigned char>(clase)) == 1;
    });
    const CalculoCumplimiento::Final final = calculo.calcular();
    for (const Ejecucion& e : calculo.dameEjecuciones()) {
        std::string linea = e.programa;
        for (const std::string& a : e.argumentos) linea += " " + a;
        std::printf("%s: %s (c\xC3\xB3" "digo %d)\n", utf8DesdeWin1252(linea).c_str(),
                    e.codigo == 0 ? "bien" : "fallo", e.codigo);
    }
    const NombresProyecto& n = proyecto.dameNombres();
    mostrarDemandas("del edificio", resolverRuta(carpetas->dameRutaRES(""), n.dameNombreObjeto() + ".res"));
    mostrarDemandas("de la referencia", resolverRuta(carpetas->dameRutaRES(""), n.dameNombreReferencia() + ".res"));
    if (final == CalculoCumplimiento::Final::requisitos) {
        std::printf("No se cumplen los requisitos m\xC3\xADnimos (registro en %s.log)\n", n.dameNombreProyecto().c_str());
        return 2;
    }
    if (final != CalculoCumplimiento::Final::calculado) {
        std::printf("No se ha calculado\n");
        return 1;
    }
    ImportacionResultados importacion(proyecto, *carpetas, nullptr);
    const bool aceptados = importacion.importarResultados();
    std::printf("Resultados %s\n", aceptados ? "aceptados" : "rechazados");
    return aceptados ? 0 : 1;
}
