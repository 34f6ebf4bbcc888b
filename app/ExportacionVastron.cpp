#include "ExportacionVastron.h"

#include "EscritorProyecto.h"
#include "Proyecto.h"

#include "climate/Descripcion.h"
#include "common/Directorios.h"
#include "common/Error.h"
#include "common/Util.h"
#include "common/Version.h"
#include "library/GestorBD.h"
#include "model/Edificio.h"
#include "model/ElementosSinTerminar.h"
#include "model/Muro.h"
#include "model/bdBuildingShades.h"
#include "model/bdPoligonos.h"
#include "model/bdSombras.h"
#include "platform/ErrorFichero.h"
#include "platform/MotivoFichero.h"
#include "platform/FicheroTexto.h"
#include "platform/PuertoLista.h"
#include "platform/Rutas.h"

#include <filesystem>

namespace {

const char kReglaLarga[] = "$ ------------------------------------------------------------------";
const char kReglaCorta[] = "$ -----------------------------------";
const char kReglaContador[] = "$ ---------------------------------------------------------";

const char kNoCompatibles[] = "No se puede exportar. Los siguientes elementos no son compatibles con Vastron QZT";

// Longest export name the sibling program takes.
constexpr std::size_t kNombreMaximo = 98;

void escribirHijos(std::FILE* f, ObjetoBase* lista) {
    for (int i = 0; i < lista->dameNumeroHijos(); ++i) lista->dameHijo(i)->escribirVastronEdificio(f);
}

void cabeceraSombras(std::FILE* f, const char* titulo) { std::fprintf(f, "%s\n%s\n%s\n$\n", kReglaCorta, titulo, kReglaCorta); }

// Every floor, space and surface of the building, in order, but for what is still being
// drawn.
template <class F>
void recorrerSuperficies(Edificio* edificio, F f) {
    for (int i = 0; i < edificio->dameNumeroHijos(); ++i) {
        ObjetoBase* planta = edificio->dameHijo(i);
        if (sinTerminar(*planta)) continue;
        for (int j = 0; j < planta->dameNumeroHijos(); ++j) {
            ObjetoBase* espacio = planta->dameHijo(j);
            if (sinTerminar(*espacio)) continue;
            for (int k = 0; k < espacio->dameNumeroHijos(); ++k)
                if (!sinTerminar(*espacio->dameHijo(k))) f(espacio->dameHijo(k));
        }
    }
}

}  // namespace

ExportacionVastron::ExportacionVastron(Proyecto& proyecto, const Directorios& carpetas)
    : proyecto_(proyecto), carpetas_(carpetas) {}

void ExportacionVastron::escribirContadores(std::FILE* f) {
    std::fprintf(f, "%s\n$              Electric Meters\n%s\n\n", kReglaContador, kReglaContador);
    std::fputs("\"Electricidad\" = ELEC-METER\n   TYPE             = UTILITY\n   ..\n\n\n", f);
    std::fprintf(f, "%s\n$              Fuel Meters\n%s\n\n", kReglaContador, kReglaContador);
    const char* const combustibles[] = {"Gas Natural", "Gas\xF3leo", "Fuel-oil", "Carb\xF3n", "GLP", "Biomasa"};
    for (int i = 0; i < 6; ++i) {
        std::fprintf(f, "\"%s\" = FUEL-METER\n   TYPE             = NATURAL-GAS\n   C-C-COEF-CO2     = %d\n"
                        "   C-C-COSTE        = 0.06\n   ..\n",
                     combustibles[i], i + 2);
        if (i == 5) std::fputs("\n\n", f);
    }
    std::fprintf(f, "%s\n$              Master Meters\n%s\n\n", kReglaContador, kReglaContador);
    std::fputs("\"Contador Central\" = MASTER-METERS\n   MSTR-ELEC-METER  = \"Electricidad\"\n"
               "   MSTR-FUEL-METER  = \"Gas Natural\"\n   ..\n\n",
               f);
}

void ExportacionVastron::escribirEntrada(std::FILE* f, unsigned char edicion) {
    std::fprintf(f, "INPUT BDL INPUT-UNITS=METRIC OUTPUT-UNITS=METRIC ..\n%s\n$ Fichero de entrada de Vastron Generado por ZENDA\n"
                    "%s\n$\n%s\n$          Datos Generales\n%s\n$\n",
                 kReglaLarga, kReglaLarga, kReglaCorta, kReglaCorta);
    Edificio* edificio = Edificio::dameInstancia("Edificio");
    proyecto_.dameDescripcion().escribirVastron(f);
    edificio->escribirVastronEdificio(f);
    std::fprintf(f, "\n$\n%s\n$      Datos de Base de Datos\n%s\n$", kReglaCorta, kReglaCorta);
    proyecto_.dameLibreria().escribirVastron(f);
    std::fprintf(f, "\n%s\n$             POLIGONOS\n%s\n$\n", kReglaCorta, kReglaCorta);
    bdPoligonos* poligonos = dameBdPoligonos();
    for (int i = 0; i < poligonos->dameNumeroHijos(); ++i) poligonos->dameHijo(i)->escribir(f);
    cabeceraSombras(f, "$         Sombras exteriores");
    escribirHijos(f, dameBdSombras());
    cabeceraSombras(f, "$         Sombras Del Edificio");
    escribirHijos(f, dameBdBuildingShades());

    recorrerSuperficies(edificio, [](ObjetoBase* s) {
        if (auto* muro = dynamic_cast<Muro*>(s)) muro->crearPoligonoInvertido();
    });
    bdPoligonos* invertidos = dameBdPoligonosDeTipo(3);
    for (int i = 0; i < invertidos->dameNumeroHijos(); ++i) invertidos->dameHijo(i)->escribir(f);
    invertidos->liberar();

    if (edicion == 0) std::fprintf(f, "%s\n$ DATOS GEOM\xC9TRICOS \n%s\n", kReglaLarga, kReglaLarga);
    for (int i = 0; i < edificio->dameNumeroHijos(); ++i) {
        ObjetoBase* planta = edificio->dameHijo(i);
        if (sinTerminar(*planta)) continue;
        planta->escribirVastronEdificio(f);
        for (int j = 0; j < planta->dameNumeroHijos(); ++j) {
            ObjetoBase* espacio = planta->dameHijo(j);
            if (sinTerminar(*espacio)) continue;
            espacio->escribirVastronEdificio(f);
            for (int k = 0; k < espacio->dameNumeroHijos(); ++k) {
                ObjetoBase* superficie = espacio->dameHijo(k);
                if (sinTerminar(*superficie)) continue;
                superficie->escribirVastronEdificio(f);
                escribirHijos(f, superficie);
            }
        }
    }
    escribirContadores(f);
    edificio->escribirZonasVastron(f);
    std::fprintf(f, "\n%s\n$ Final del fichero \n%s", kReglaLarga, kReglaLarga);
    std::fprintf(f, "\n%s\n$      Fin del Fichero de Datos\n%s\nEND ..\n\nCOMPUTE ..\n\nSTOP ..\n", kReglaCorta,
                 kReglaCorta);
}

bool ExportacionVastron::exportarProyectoZenda() {
    const std::string carpeta = Util::dameDirectorio(proyecto_.dameFichero());
    EscritorProyecto escritor(proyecto_, carpetas_);
    return escritor.escribirProyecto(unirRuta(carpeta, proyecto_.dameNombres().dameNombreProyecto() + "ZENDA.cte"), 0);
}

bool ExportacionVastron::comprobarCompatibilidad() const {
    if (!revision_.comprobar) return true;
    ListaTextos elementos, avisos;
    revision_.comprobar(elementos, avisos);
    ListaTextos lineas = elementos;
    lineas.insert(lineas.end(), avisos.begin(), avisos.end());
    mostrarLista(kNoCompatibles, lineas);
    return elementos.empty();
}

void ExportacionVastron::mostrarErroresLog() const {
    if (revision_.erroresLog) mostrarLista(kNoCompatibles, revision_.erroresLog());
}

bool ExportacionVastron::exportarVastron(const std::string& carpeta) {
    return comprobarCompatibilidad() && escribirExportacion(carpeta);
}

bool ExportacionVastron::escribirExportacion(const std::string& carpeta) {
    std::string nombre = carpeta;
    while (!nombre.empty() && (nombre.back() == '/' || nombre.back() == '\\')) nombre.pop_back();
    nombre = nombre.substr(nombre.find_last_of("/\\") + 1);
    if (nombre.empty() || nombre.size() > kNombreMaximo) {
        dameError()->mostrarMensaje("El nombre del proyecto a exportar debe tener entre 1 y 98 caracteres", "Error");
        return false;
    }
    std::error_code e;
    std::filesystem::create_directories(carpeta, e);
    std::string plantilla;
    try {
        plantilla = leerFicheroTexto(resolverRuta(carpetas_.dameRutaLIB(""), "PD2.PD2"));
    } catch (const ErrorFichero&) {
        dameError()->mostrarMensaje("No se encuentra el archivo de librer\xED" "a pd2.pd2", "Error");
        return false;
    }
    // The first line is replaced; a last line without its line end is not copied.
    std::string pd2 = "Proj   \"" + nombre + "\"\n";
    const std::size_t primera = plantilla.find('\n');
    const std::size_t ultima = plantilla.rfind('\n');
    if (primera != std::string::npos && ultima > primera) pd2 += plantilla.substr(primera + 1, ultima - primera);
    try {
        guardarFicheroSeguro(unirRuta(carpeta, nombre + ".PD2"), pd2);
        const unsigned char edicion = dameVersion().dameCodigoVersion();
        guardarFicheroSeguro(unirRuta(carpeta, nombre + ".INP"), [&](std::FILE* f) { escribirEntrada(f, edicion); });
    } catch (const ErrorFichero& e) {
        dameError()->mostrarMensaje("No se puede crear el archivo a exportar " + rutaConMotivo(e), "Error");
        return false;
    }
    mostrarErroresLog();
    return true;
}
