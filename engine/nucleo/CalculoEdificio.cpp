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

// Steps 2 to 22 of a run whose folders are known.
void ejecutarCalculo(TPrincipal& forma, const FicherosMotor& ficheros, Directorios* directorios,
                     SalidasCalculo& salidas) {
    // 2. The four inputs.
    std::string faltan;
    if (comprobarFicheros(*directorios, ficheros, faltan)) throw FinCalculo(3, faltan);

    // 3. The run context and its log.
    Global2 global(rutaErrorLog());

    // 5. Full paths, each of which must open.
    std::string rutaDescripcion = directorios->dameRutaDAT(ficheros.descripcion);
    std::string rutaClima = directorios->dameRutaMET(ficheros.clima);
    std::string rutaLimites = directorios->dameRutaLIB(ficheros.limites);
    std::string rutaDefectos = directorios->dameRutaLIB(ficheros.defectos);
    std::string rutaCatalogo = directorios->dameRutaLIB("BDCatalogo.bdc");
    for (const std::string* ruta : {&rutaDescripcion, &rutaClima, &rutaLimites, &rutaDefectos, &rutaCatalogo})
        global.comprobar(sePuedeLeer(*ruta), "El fichero " + *ruta + " no existe");

    // 6-8. Description with the catalogue, defaults, run settings.
    std::unique_ptr<LeerBDL> lector;
    try {
        lector = LectorMotor::leerDosFicheros(rutaDescripcion, rutaCatalogo);
    } catch (const FinCalculo& e) {
        global.comprobar(false, e.what());
    }
    // The zone hour files of the description's spaces, before anything can fail on them.
    salidas.ponNumZonas(lector->contarRegistros("SPACE"));
    std::unique_ptr<ValoresPorDefecto> defectos;
    try {
        defectos = std::make_unique<ValoresPorDefecto>(rutaDefectos);
    } catch (const FinCalculo& e) {
        global.comprobar(false, e.what());
    }
    global.leerParametros(*lector, directorios->dameRutaTMP(ficheros.descripcion), *defectos);

    // The packed weather year must be whole before anything is built on it.
    if (FicheroClimaEmpaquetado::esNombreEmpaquetado(rutaClima)) {
        try {
            FicheroClimaEmpaquetado::leer(rutaClima);
        } catch (const ErrorFicheroClima& e) {
            global.comprobar(false, e.what());
        }
    }

    // 12. Calculation method and program mode.
    std::string metodo = "INDIRECTO", modo = "DEMANDA";
    lector->leerTexto("CALCULATION-METHOD", metodo);
    lector->leerTexto("PROGRAM", modo);
    global.comprobar(metodo.size() <= 51, "CALCULATION-METHOD demasiado largo");
    global.comprobar(modo.size() <= 51, "PROGRAM demasiado largo");
    global.ponModoPrograma(modo);

    ContextoCalculo contexto{forma,       *directorios, global,      *lector,      *defectos, ficheros,
                             rutaDescripcion, rutaClima, rutaLimites, rutaDefectos, metodo,    modo,
                             &salidas};

    std::unique_ptr<EtapaEdificio> etapa = EtapaEdificio::crear();
    global.comprobar(etapa != nullptr,
                     mensajeMotor(4) + " Este motor no incluye el c\xE1lculo del edificio.");

    // 9-11, 13. Result writer, excitation, schedules, pollutant conditions.
    etapa->prepararEntrada(contexto);

    // 14. Hourly load files of a peak-load run.
    bool punta = modo == "PUNTA";
    if (punta)
        global.abrirFicherosCargas(directorios->dameRutaTMP("cargas.TC"), directorios->dameRutaTMP("cargas.TV"));

    // 15. Title.
    forma.ponTitulo(tituloCalculo(modo, global.dameTipoEdificio()));

    // 16-19. Building, load arrays, requirements and run.
    int zonas = etapa->construirEdificio(contexto);
    salidas.ponNumZonas(zonas);
    if (punta) global.reservarCargas(zonas);
    etapa->calcular(contexto);

    // 20-21. Load files, post-processing.
    if (punta) global.escribirCargas(zonas);
    const bool postprocesado = (metodo == "INDIRECTO" || metodo == "indirecto") && !punta;
    if (postprocesado) etapa->postprocesar(contexto);

    // 22. Free in order; a run is complete when every result file is on disk, and only
    // then the run context writes its verdict.
    etapa.reset();
    salidas.comprobarEscritas(global, metodo != "DIRECTO", punta, postprocesado);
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
