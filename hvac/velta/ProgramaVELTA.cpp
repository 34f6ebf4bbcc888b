/*
 * Runs one systems simulation: ejecutar checks the arguments, ejecutarOrdenes reads the input and
 * obeys its commands one by one, and textoInforme turns the simulated balances into the report.
 * Zones must be loaded before simulating, and a simulation made before a report is written; a
 * command out of that order aborts the run. Failures travel as exceptions up to ejecutar, which
 * turns them into exit code 1. The log grows in memory and is written once, at the end.
 */
#include "ProgramaVELTA.h"


#include <cstdio>
#include <fstream>
#include <memory>
#include <optional>

namespace {

std::string enCarpeta(const std::string& carpeta, const std::string& nombre) {
    // An empty folder leaves the name as it is, and an existing separator is not doubled: "out/"
    // and "a.txt" give "out/a.txt".
    if (carpeta.empty() || carpeta.back() == '/' || carpeta.back() == '\\') return carpeta + nombre;
    return carpeta + "/" + nombre;
}

std::string registro(const std::string& nombre, const double valores[4]) {
    static const char* const claves[4] = {"CAL", "REF", "ACS", "TOT"};
    std::string r = "\"" + nombre + "\" = INFORME\n";
    for (int i = 0; i < 4; ++i) {
        char linea[64];
        std::snprintf(linea, sizeof linea, "   %s = %.3f\n", claves[i], valores[i]);
        r += linea;
    }
    return r + "   ..\n";
}

void escribirFichero(const std::string& ruta, const std::string& texto) {
    std::ofstream f(ruta, std::ios::binary | std::ios::trunc);
    f << texto;
    // The flush pushes the buffered text out now, so a failed open or a full disk is noticed here;
    // the destructor would drop the error silently.
    if (!f.flush()) throw DescripcionSistemas::Error("No se puede escribir " + ruta);
}

}  // namespace

ProgramaVELTA::ProgramaVELTA(std::string carpetaLog, LectorClima clima)
    : carpetaLog_(std::move(carpetaLog)), clima_(std::move(clima)) {}

std::string ProgramaVELTA::textoInforme(const SimulacionSistemas& s) {
    using S = SimulacionSistemas;
    // Same order as the CAL, REF and ACS keys in registro, which pairs keys and values by
    // position.
    const S::Balance b[3] = {s.dameBalance(S::calefaccion), s.dameBalance(S::refrigeracion), s.dameBalance(S::acs)};
    const S::Balance t = s.dameTotal();
    const double demanda[4] = {b[0].demanda, b[1].demanda, b[2].demanda, t.demanda};
    const double final[4] = {b[0].final, b[1].final, b[2].final, t.final};
    const double primaria[4] = {b[0].primaria, b[1].primaria, b[2].primaria, t.primaria};
    const double co2[4] = {b[0].co2, b[1].co2, b[2].co2, t.co2};
    std::string texto = registro("Global Demanda", demanda) + registro("Global Energ\xED" "a Final", final) +
                        registro("Global Energ\xED" "a Primaria", primaria) + registro("Global Emisiones CO2", co2);
    for (std::size_t i = 0; i < s.dameUsos().size(); ++i) texto += s.dameUsos()[i].registro(int(i) + 1);
    return texto;
}

void ProgramaVELTA::ejecutarOrdenes(const std::string& entrada, std::string& log) {
    const DescripcionSistemas d = DescripcionSistemas::leer(entrada);
    std::optional<ZonasCarga> zonas;
    std::unique_ptr<SimulacionSistemas> simulacion;
    for (const auto& orden : d.ordenes) {
        // Logged before the command runs, so after a failure the last "Orden" line names the
        // command that failed.
        log += "Orden: " + orden.verbo + "(" + orden.argumento + ")\n";
        if (orden.verbo == "cargarZonasZenda") {
            zonas = ZonasCarga::leer(enCarpeta(d.pathZenda, orden.argumento));
            log += "Zonas cargadas: " + std::to_string(zonas->zonas.size()) + "\n";
        } else if (orden.verbo == "simular") {
            if (!zonas) throw DescripcionSistemas::Error("Simulaci\xF3n sin zonas cargadas");
            // A later "simular" reads the weather file again and replaces the earlier result;
            // loading other zones alone leaves that result as it was.
            simulacion = std::make_unique<SimulacionSistemas>(d, clima_(enCarpeta(d.pathMeteo, d.ficheroMeteo)));
            simulacion->simular(*zonas);
            for (const std::string& a : simulacion->dameAvisos()) log += "Aviso: " + a + "\n";
        } else if (orden.verbo == "escribirInforme") {
            if (!simulacion) throw DescripcionSistemas::Error("Informe sin simulaci\xF3n");
            escribirFichero(enCarpeta(d.pathSalida, orden.argumento), textoInforme(*simulacion));
        } else {
            throw DescripcionSistemas::Error("Orden desconocida: " + orden.verbo);
        }
    }
}

int ProgramaVELTA::ejecutar(const std::vector<std::string>& argumentos) {
    std::string log = "VELTA: simulaci\xF3n de sistemas\n";
    int codigo = 0;
    if (argumentos.size() != 1) {
        log += std::string(lineaAbortado) + "\nUso: VELTA <fichero de entrada>\n";
        codigo = 2;
    } else {
        try {
            log += "Entrada: " + argumentos[0] + "\n";
            // The log goes by reference, so the lines added before an exception are still there
            // when the abort line is appended.
            ejecutarOrdenes(argumentos[0], log);
            log += "Simulaci\xF3n terminada\n";
        } catch (const std::exception& e) {
            log += std::string(lineaAbortado) + "\n" + e.what() + "\n";
            codigo = 1;
        }
    }
    std::ofstream(enCarpeta(carpetaLog_, "VELTA.log"), std::ios::binary | std::ios::trunc) << log;
    return codigo;
}
