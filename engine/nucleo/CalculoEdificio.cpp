#include "engine/nucleo/CalculoEdificio.h"

#include "engine/nucleo/ContextoCalculo.h"
#include "engine/nucleo/EtapaEdificio.h"
#include "engine/nucleo/FicheroClimaEmpaquetado.h"
#include "engine/nucleo/FinCalculo.h"
#include "engine/nucleo/Global2.h"
#include "engine/nucleo/LectorMotor.h"
#include "engine/nucleo/SalidasCalculo.h"
#include "engine/nucleo/TPrincipal.h"
#include "engine/nucleo/ValoresPorDefecto.h"

#include "common/Directorios.h"
#include "common/Error.h"
#include "common/ErrorLectura.h"
#include "common/LeerBDL.h"
#include "platform/ErrorFichero.h"
#include "platform/Rutas.h"

#include <filesystem>
#include <fstream>
#include <muParser.h>
#include <ostream>
#include <sys/stat.h>

namespace holva {

namespace {

bool existeFichero(const std::string& ruta) {
    struct stat st;
    return stat(ruta.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

// A catalogue message of the engine, without its final line break.
std::string mensajeMotor(int codigo, const std::string& texto = "") {
    std::string m = dameError()->formatear(codigo, texto).texto;
    while (!m.empty() && (m.back() == '\n' || m.back() == ' ')) m.pop_back();
    return m;
}

std::string tituloCalculo(const std::string& modo, const std::string& tipoEdificio) {
    if (modo == "PUNTA") return "Calculando Punta...";
    if (modo == "DEMANDA") return "Calculando Demanda...";
    if (tipoEdificio == "OBJETO") return "Calculando la Demanda del Edificio Objeto...";
    if (tipoEdificio == "REFERENCIA") return "Calculando la Demanda del Edificio de Referencia...";
    return "";
}

// TMP's Error.log; the program's folder when TMP is not configured or does not exist.
std::string rutaErrorLog() {
    try {
        const std::string ruta = dameDirectorios()->dameRutaTMP("Error.log");
        std::error_code ec;
        if (std::filesystem::is_directory(std::filesystem::path(ruta).parent_path(), ec)) return ruta;
    } catch (const std::exception&) {
    }
    return dameCarpetaPrograma() + "Error.log";
}

void escribirErrorLog(const std::string& mensaje, std::ostream& errores) {
    errores << mensaje << std::endl;
    std::ofstream log(rutaErrorLog(), std::ios::binary | std::ios::trunc);
    log << mensaje;
}

}  // namespace

bool sePuedeLeer(const std::string& ruta) {
    // Only regular files: opening a pipe would wait for a writer.
    std::error_code ec;
    if (!std::filesystem::is_regular_file(ruta, ec)) return false;
    std::ifstream f(ruta, std::ios::binary);
    return f.is_open();
}

bool comprobarFicheros(const Directorios& directorios, const FicherosMotor& ficheros, std::string& mensaje) {
    mensaje.clear();
    const std::pair<std::string, std::string> entradas[] = {
        {ficheros.descripcion, directorios.dameRutaDAT(ficheros.descripcion)},
        {ficheros.clima, directorios.dameRutaMET(ficheros.clima)},
        {ficheros.limites, directorios.dameRutaLIB(ficheros.limites)},
        {ficheros.defectos, directorios.dameRutaLIB(ficheros.defectos)},
    };
    bool falta = false;
    for (const auto& [nombre, ruta] : entradas) {
        if (!nombre.empty() && existeFichero(ruta)) continue;
        if (falta) mensaje += " ";
        mensaje += mensajeMotor(34, nombre);
        falta = true;
    }
    return falta;
}

namespace {

// Full paths of the four inputs and the catalogue.
struct RutasCalculo {
    std::string descripcion, clima, limites, defectos, catalogo;
};

// 5. Full paths, each of which must open.
RutasCalculo rutasCalculo(const Directorios& directorios, const FicherosMotor& ficheros, Global2& global) {
    RutasCalculo r{directorios.dameRutaDAT(ficheros.descripcion), directorios.dameRutaMET(ficheros.clima),
                   directorios.dameRutaLIB(ficheros.limites), directorios.dameRutaLIB(ficheros.defectos),
                   directorios.dameRutaLIB("BDCatalogo.bdc")};
    for (const std::string* ruta : {&r.descripcion, &r.clima, &r.limites, &r.defectos, &r.catalogo})
        global.comprobar(sePuedeLeer(*ruta), "El fichero " + *ruta + " no existe");
    return r;
}

std::unique_ptr<LeerBDL> leerDescripcion(const RutasCalculo& rutas, Global2& global) {
    std::unique_ptr<LeerBDL> lector;
    try {
        lector = LectorMotor::leerDosFicheros(rutas.descripcion, rutas.catalogo);
    } catch (const FinCalculo& e) {
        global.comprobar(false, e.what());
    }
    return lector;
}

std::unique_ptr<ValoresPorDefecto> leerDefectos(const std::string& ruta, Global2& global) {
    std::unique_ptr<ValoresPorDefecto> defectos;
    try {
        defectos = std::make_unique<ValoresPorDefecto>(ruta);
    } catch (const FinCalculo& e) {
        global.comprobar(false, e.what());
    }
    return defectos;
}

// The packed weather year must be whole before anything is built on it; the year read
// here is the one the run's later readings are given.
void comprobarClimaEmpaquetado(const std::string& rutaClima, Global2& global) {
    if (FicheroClimaEmpaquetado::esNombreEmpaquetado(rutaClima)) global.leerFicheroClima(rutaClima);
}

// 12. Calculation method and program mode.
void leerMetodoYModo(const LeerBDL& lector, Global2& global, std::string& metodo, std::string& modo) {
    metodo = "INDIRECTO", modo = "DEMANDA";
    lector.leerTexto("CALCULATION-METHOD", metodo);
    lector.leerTexto("PROGRAM", modo);
    global.comprobar(metodo.size() <= 51, "CALCULATION-METHOD demasiado largo");
    global.comprobar(modo.size() <= 51, "PROGRAM demasiado largo");
    global.ponModoPrograma(modo);
}

// Steps 14 to 21 over the building stage; true when the results were post-processed.
bool calcularConEtapa(EtapaEdificio& etapa, ContextoCalculo& contexto, SalidasCalculo& salidas) {
    Global2& global = contexto.global;
    const std::string& modo = contexto.modo;
    // 14. Hourly load files of a peak-load run.
    bool punta = modo == "PUNTA";
    if (punta)
        global.abrirFicherosCargas(contexto.directorios.dameRutaTMP("cargas.TC"),
                                   contexto.directorios.dameRutaTMP("cargas.TV"));

    // 15. Title.
    contexto.forma.ponTitulo(tituloCalculo(modo, global.dameTipoEdificio()));

    // 16-19. Building, load arrays, requirements and run.
    int zonas = etapa.construirEdificio(contexto);
    salidas.ponNumZonas(zonas);
    if (punta) global.reservarCargas(zonas);
    etapa.calcular(contexto);

    // 20-21. Load files, post-processing.
    if (punta) global.escribirCargas(zonas);
    const bool postprocesado = (contexto.metodo == "INDIRECTO" || contexto.metodo == "indirecto") && !punta;
    if (postprocesado) etapa.postprocesar(contexto);
    return postprocesado;
}

// Steps 2 to 22 of a run whose folders are known.
void ejecutarCalculo(TPrincipal& forma, const FicherosMotor& ficheros, Directorios* directorios,
                     SalidasCalculo& salidas) {
    // 2. The four inputs.
    std::string faltan;
    if (comprobarFicheros(*directorios, ficheros, faltan)) throw FinCalculo(3, faltan);

    // 3. The run context and its log.
    Global2 global(rutaErrorLog());
    const RutasCalculo rutas = rutasCalculo(*directorios, ficheros, global);

    // 6-8. Description with the catalogue, defaults, run settings.
    std::unique_ptr<LeerBDL> lector = leerDescripcion(rutas, global);
    // The zone hour files of the description's spaces, before anything can fail on them.
    salidas.ponNumZonas(lector->contarRegistros("SPACE"));
    std::unique_ptr<ValoresPorDefecto> defectos = leerDefectos(rutas.defectos, global);
    global.leerParametros(*lector, directorios->dameRutaTMP(ficheros.descripcion), *defectos);
    comprobarClimaEmpaquetado(rutas.clima, global);
    std::string metodo, modo;
    leerMetodoYModo(*lector, global, metodo, modo);

    ContextoCalculo contexto{forma,       *directorios,   global,       *lector,       *defectos, ficheros,
                             rutas.descripcion, rutas.clima, rutas.limites, rutas.defectos, metodo,    modo,
                             &salidas};

    std::unique_ptr<EtapaEdificio> etapa = EtapaEdificio::crear();
    global.comprobar(etapa != nullptr,
                     mensajeMotor(4) + " Este motor no incluye el c\xE1lculo del edificio.");

    // 9-11, 13. Result writer, excitation, schedules, pollutant conditions.
    etapa->prepararEntrada(contexto);
    const bool postprocesado = calcularConEtapa(*etapa, contexto, salidas);

    // 22. Free in order; a run is complete when every result file is on disk, and only
    // then the run context writes its verdict.
    etapa.reset();
    salidas.comprobarEscritas(global, metodo != "DIRECTO", modo == "PUNTA", postprocesado);
    defectos.reset();
    global.finalizar();
}

}  // namespace

void calcularEdificio(TPrincipal& forma, const FicherosMotor& ficheros) {
    // 1. Folders.
    Directorios* directorios = nullptr;
    try {
        directorios = dameDirectorios();
    } catch (const ErrorConfiguracion& e) {
        throw FinCalculo(3, mensajeMotor(4) + " " + e.what() + " (" + e.dameFichero() + ")");
    }
    // Results of an earlier run go first; whatever a failed run wrote goes too.
    SalidasCalculo salidas(*directorios, ficheros);
    salidas.borrar();
    try {
        ejecutarCalculo(forma, ficheros, directorios, salidas);
    } catch (...) {
        salidas.borrar();
        throw;
    }
}

int ejecutarHolva(const std::vector<std::string>& palabras, std::ostream& salida, std::ostream& errores,
                  int intervaloMs) {
    ponOpcionesDirectorios(OpcionesDirectorios::motor());
    ponCatalogoError(Error::Catalogo::motor);
    int codigo = 0;
    try {
        FicherosMotor ficheros;
        std::string problema = ficheros.leer(palabras);
        if (!problema.empty()) throw FinCalculo(3, problema);
        TPrincipal forma(salida, intervaloMs);
        forma.ponFicheros(ficheros);
        forma.ejecutar([&] { calcularEdificio(forma, ficheros); });
    } catch (const FinCalculo& e) {
        codigo = e.dameCodigo();
        if (!e.estaRegistrado()) escribirErrorLog(e.what(), errores);
        else errores << e.what() << std::endl;
    } catch (const mu::Parser::exception_type& e) {
        codigo = 3;
        escribirErrorLog("Error en una funci\xF3n de usuario: " + e.GetMsg(), errores);
    } catch (const std::bad_alloc&) {
        codigo = 3;
        escribirErrorLog("Sin Memoria", errores);
    } catch (const std::exception& e) {
        codigo = 3;
        escribirErrorLog(e.what(), errores);
    } catch (...) {
        codigo = 3;
        escribirErrorLog("Error", errores);
    }
    liberarDirectorios();
    liberarError();
    return codigo;
}

}  // namespace holva
