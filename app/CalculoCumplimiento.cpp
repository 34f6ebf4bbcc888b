/*
 * Runs the calculation as a chain of external programs that hand files to each other through the
 * DAT, RES and TMP folders. calcular() sets the earlier results aside and picks the path by
 * edition; the inputs are then written, the weather data read into clima_, the engine run on the
 * object, and a generator turns the object's data into references that the engine runs in turn.
 * clima_ must be filled before a program runs, and requisitos_ carries an exit 2 up to calcular().
 * Engine outputs have fixed names, so each is copied to a project name before a later run replaces
 * it.
 */
#include "CalculoCumplimiento.h"

#include "EscritorProyecto.h"
#include "Inspector.h"
#include "Proyecto.h"
#include "ResultadosApartados.h"

#include "climate/Ciudad.h"
#include "common/Cambios.h"
#include "common/Directorios.h"
#include "common/Error.h"
#include "common/FicheroLog.h"
#include "common/Idioma.h"
#include "common/Version.h"
#include "model/PlantasMultiplicadas.h"
#include "model/RequisitosMinimos.h"
#include "model/Edificio.h"
#include "platform/Rutas.h"

#include "platform/PuertoLista.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

namespace {

// This language code also goes to the weather check as its kind; codes 0 and 1 both go there as 0.
constexpr int kChile = 2;

int idioma() { return dameIdioma()->dameCodigoIdioma(); }

// The engine names its results after its input, in lower case: "newBDL.ref" gives
// "newbdl.res".
std::string nombreResultado(const std::string& entrada) {
    // The extension is dropped, so "newBDL.inp" and "newBDL.ref" both give "newbdl.res": the
    // reference run writes over the object's results. A name without a dot is kept whole.
    std::string r = entrada.substr(0, entrada.rfind('.'));
    for (char& c : r) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return r + ".res";
}

}  // namespace

void avisarLimitesOcultos() {
    // With no building loaded there is nothing to tell, and none is created just to ask.
    if (Edificio* edificio = Edificio::dameInstanciaExistente()) avisarLimitesOcultosPorMultiplicador(*edificio);
}

void mostrarMalDefinidos() {
    std::vector<std::string> elementos;
    // One element a line: the log's messages end with their own line ends.
    for (std::string m : dameFicheroLog()->dameMensajes()) {
        while (!m.empty() && (m.back() == '\n' || m.back() == '\r')) m.pop_back();
        // A message made only of line ends is empty by now and gets no line in the list.
        if (!m.empty()) elementos.push_back(m);
    }
    std::sort(elementos.begin(), elementos.end());
    mostrarLista("Los siguientes elementos est\xE1n mal definidos", elementos);
}

namespace {

// The object run's failure log kept as TMP/<project>.log, read by the requirements window,
// the rating and the reports.
void copiarLogRequisitos(const Directorios& carpetas, const Proyecto& proyecto) {
    // The log's name is looked up in the folder because the engine chooses its spelling; the copy
    // takes the project's name, so a later run does not overwrite it.
    copiarFichero(resolverRuta(carpetas.dameRutaTMP(""), "newbdl.log"),
                  carpetas.dameRutaTMP(proyecto.dameNombres().dameNombreProyecto() + ".log"));
}

// Exit 2 of the object run: its log and the input it stopped on kept.
void guardarRequisitosIncumplidos(const Directorios& carpetas, const Proyecto& proyecto) {
    copiarLogRequisitos(carpetas, proyecto);
    copiarFichero(resolverRuta(carpetas.dameRutaDAT(""), "newbdl.inp"),
                  carpetas.dameRutaTMP(proyecto.dameNombres().dameNombreProyecto() + ".inp"));
}

}  // namespace

std::string rutaCerrojoCalculo(const Directorios& carpetas) { return carpetas.dameRutaTMP("Calculo.lck"); }

bool requisitosVigentes(const Proyecto& proyecto, const Directorios& carpetas) {
    const std::string parada = carpetas.dameRutaTMP(proyecto.dameNombres().dameNombreProyecto() + ".inp");
    // This file exists only after a stop on the requirements: calcular() sets an old one aside,
    // and a run that finishes writes none.
    if (!existeFichero(parada)) return false;
    const std::string seccion = inspector::codigoSeccionDatos(parada);
    // An empty code never counts as a match; otherwise two files that both give no code would pass
    // as the same project.
    return !seccion.empty() &&
           seccion == inspector::codigoSeccionDatos(resolverRuta(carpetas.dameRutaDAT(""), "newbdl.inp"));
}

CalculoCumplimiento::CalculoCumplimiento(Proyecto& proyecto, const Directorios& carpetas,
                                         VerificarMeteo verificarMeteo)
    : proyecto_(proyecto), carpetas_(carpetas), verificarMeteo_(std::move(verificarMeteo)), ejecucion_(carpetas) {}

std::string CalculoCumplimiento::tablaLimites() const {
    return idioma() == kChile ? "Tablas(Chile1).dat" : "Tablas(VELM).dat";
}

CalculoCumplimiento::Final CalculoCumplimiento::calcular() {
    const NombresProyecto& n = proyecto_.dameNombres();
    // Nothing of an earlier calculation may pass for this one's results, yet they are still
    // valid until this one ends: set aside meanwhile, back when it fails or is cancelled.
    std::vector<ResultadosApartados::Fichero> resultados;
    // "newbdl" is in the list because ejecutarMotor() takes an existing result file as proof of
    // success: an old newbdl.res would make an exit 0 without output look good.
    for (const std::string& r : {n.dameNombreObjeto(), n.dameNombreReferencia(), n.dameNombrePeor(),
                                 n.dameNombreMejor(), std::string("newbdl"), n.dameNombreProyecto() + "Obj",
                                 n.dameNombreProyecto() + "Ref"})
        for (const char* extension : {".res", ".cl"}) resultados.push_back({carpetas_.dameRutaRES(""), r + extension});
    for (const char* extension : {".log", ".inp"})
        resultados.push_back({carpetas_.dameRutaTMP(""), n.dameNombreProyecto() + extension});
    ResultadosApartados anteriores(carpetas_.dameRutaTMP("ResultadosAnteriores"), resultados);
    anteriores.apartar();
    const Final final = calcularSinAnteriores();
    // Only `fallo` brings the old files back. A stop on the requirements is an answer about the
    // present project, so the old results go and the new log and input stay.
    if (final == Final::fallo) anteriores.restaurar();
    else anteriores.descartar();
    return final;
}

CalculoCumplimiento::Final CalculoCumplimiento::calcularSinAnteriores() {
    proyecto_.marcarUtilizados();
    // Reset for each run, or a stop in an earlier calculation would make a plain failure of this
    // one end as `requisitos`.
    requisitos_ = false;
    const unsigned char edicion = dameVersion().dameCodigoVersion();
    if (edicion == 4) {
        // An empty callback ends as `fallo`. requisitos_ can become true in here only when the
        // callback runs the object calculation on this same instance.
        if (calculoCalificacion_ && calculoCalificacion_()) return Final::calculado;
        return requisitos_ ? Final::requisitos : Final::fallo;
    }
    if (edicion != 0) return Final::fallo;
    if (idioma() != kChile && verificarInstalacion_ && !verificarInstalacion_()) return Final::fallo;
    if (!calcularCumplimiento()) return requisitos_ ? Final::requisitos : Final::fallo;
    dameCambios().ponBooleano("Calculado", 1);
    return Final::calculado;
}

bool CalculoCumplimiento::prepararEntradas(bool objetoSolo) {
    marcarComprobacionRequisitos(Edificio::dameInstanciaExistente());
    EscritorProyecto escritor(proyecto_, carpetas_);
    const unsigned char edicion = dameVersion().dameCodigoVersion();
    if (!escritor.escribirProyecto(carpetas_.dameRutaDAT("NewBDL.inp"), edicion)) return false;
    // For the object alone both inputs are written before the log is looked at; the full check
    // writes the reference input only once the log is found correct.
    if (objetoSolo && !escritor.escribirEntradaReferencia(carpetas_.dameRutaDAT("NewBDL.inp2"), edicion))
        return false;
    if (!dameFicheroLog()->esCorrecto()) {
        // The rating shows the list itself when it ends, with the reasons it adds.
        if (objetoSolo) dameError()->mostrar(10, proyecto_.dameNombres().dameNombreProyecto());
        else if (edicion != 4) mostrarMalDefinidos();
        return false;
    }
    avisarLimitesOcultos();
    return objetoSolo || escritor.escribirEntradaReferencia(carpetas_.dameRutaDAT("NewBDL.inp2"), edicion);
}

bool CalculoCumplimiento::comprobarClima(bool siempreVerificar) {
    if (!clima_.leer(carpetas_)) return false;
    // The Chile variant checks its weather file only in the object run of the rating;
    // English takes the Spanish path.
    const int clase = idioma() == kChile ? kChile : 0;
    // In Chile the full check passes false and skips this test, while calcularObjeto() passes true
    // and has it made with kind 2. verificarMeteo_ is called without a test for empty, so the
    // constructor must be given a real function.
    if ((siempreVerificar || clase == 0) && !verificarMeteo_(clima_.localidad, clima_.meteo, clase)) {
        dameError()->mostrar(55, clima_.localidad);
        return false;
    }
    if (!ejecucion_.existe("HOLVA")) {
        dameError()->mostrar(54, "C\xC1LCULO");
        return false;
    }
    return true;
}

int CalculoCumplimiento::ejecutarMotor(const std::string& entrada, const std::string& tabla) {
    // The engine spells its outputs after its input; they are found whatever their case.
    const std::string carpetaRES = carpetas_.dameRutaRES("");
    // For example, "peor.ref" is expected to leave "peor.res".
    const std::string resultado = nombreResultado(entrada);
    std::vector<std::string> salidas = {resolverRuta(carpetaRES, resultado)};
    // The comparison is exact: only the object's input adds the element table and the log to the
    // outputs, while "newBDL.ref" names its results alone.
    if (entrada == "newBDL.inp") {
        salidas.push_back(resolverRuta(carpetaRES, "NewBDL.tbl"));
        salidas.push_back(resolverRuta(carpetas_.dameRutaTMP(""), "newbdl.log"));
    }
    // The result's path is resolved again after the run, because the file may not have been there,
    // or not under that spelling, when `salidas` was built.
    const int codigo = ejecucion_.ejecutar("HOLVA", {entrada, clima_.meteo, clima_.zona, "rr", tabla}, salidas);
    // Exit 0 without results is no success.
    return codigo == 0 && !existeFichero(resolverRuta(carpetaRES, resultado)) ? 3 : codigo;
}

bool CalculoCumplimiento::ejecutarGenerador(const std::string& programa, const std::string& salida,
                                            const std::string& entrada, const std::string& tabla) {
    const std::string carpetaDAT = carpetas_.dameRutaDAT("");
    // NewBDLO.tbl is the object's element table, so copiarTablaElementos() has to come before a
    // generator run.
    const int codigo = ejecucion_.ejecutar(programa, {entrada, "NewBDLO.tbl", salida, clima_.zona, tabla},
                                           {resolverRuta(carpetaDAT, salida)});
    return codigo == 0 && existeFichero(resolverRuta(carpetaDAT, salida));
}

bool CalculoCumplimiento::copiarRES(const std::string& origen, const std::string& destino) {
    // Only the source is looked up by any spelling; the destination is written exactly as given.
    const std::string desde = resolverRuta(carpetas_.dameRutaRES(""), origen);
    if (copiarFichero(desde, carpetas_.dameRutaRES(destino))) return true;
    dameError()->mostrar(0, desde);
    return false;
}

void CalculoCumplimiento::escribirCodigoResultados(const std::string& nombre) {
    inspectorResultados codigo;
    // The code is worked out from the results together with the DAT input they came from, so that
    // input must still be the one this run wrote.
    codigo.calcularCodigo(carpetas_.dameRutaRES(""), nombre,
                          resolverRuta(carpetas_.dameRutaDAT(""), "newbdl.inp"), true);
    codigo.escribirFicheroCodigo();
}

bool CalculoCumplimiento::calcularCumplimiento() {
    if (!prepararEntradas(false) || !comprobarClima(false)) return false;
    const NombresProyecto& n = proyecto_.dameNombres();
    const int codigo = ejecutarMotor("newBDL.inp", tablaLimites());
    if (codigo == 2) {
        guardarRequisitosIncumplidos(carpetas_, proyecto_);
        requisitos_ = true;
        return false;
    }
    // Code 3 here also stands for an exit 0 that left no result file.
    if (codigo == 3) ejecucion_.mostrarErrorCalculo();
    if (codigo != 0) return false;
    // This copy has to precede the references: outside Chile the next engine run writes newbdl.res
    // again, and the object's figures would be lost.
    if (!copiarRES("newbdl.res", n.dameNombreObjeto() + ".res")) return false;
    escribirCodigoResultados(n.dameNombreObjeto());
    bool referencia;
    if (idioma() == kChile) {
        referencia = calcularReferenciasChile();
        // The Chile results are checked by the codes of the results they keep.
        if (referencia) {
            escribirCodigoResultados(n.dameNombrePeor());
            escribirCodigoResultados(n.dameNombreMejor());
        }
    } else {
        // The object's summary is put by under its own name before calcularReferencia() starts the
        // engine again.
        if (dameVersion().dameCodigoVersion() == 4)
            copiarFichero(carpetas_.dameRutaTMP("ResumenRCC.bin"), carpetas_.dameRutaTMP("ResumenRCC_O.bin"));
        referencia = calcularReferencia();
        escribirCodigoResultados(n.dameNombreReferencia());
    }
    if (!referencia) return false;
    copiarLogRequisitos(carpetas_, proyecto_);
    return true;
}

bool CalculoCumplimiento::calcularObjeto() {
    if (!prepararEntradas(true) || !comprobarClima(true)) return false;
    // Stopped on the minimum requirements, the object run keeps its failures as the full
    // check does; finished, its failures (if any) go with the rating.
    const int codigo = ejecutarMotor("newBDL.inp", tablaLimites());
    // Exit 2 is taken before the general failure, so the user gets no calculation error for a
    // building that merely misses the requirements.
    if (codigo == 2) {
        guardarRequisitosIncumplidos(carpetas_, proyecto_);
        requisitos_ = true;
        return false;
    }
    if (codigo != 0) {
        ejecucion_.mostrarErrorCalculo();
        return false;
    }
    copiarLogRequisitos(carpetas_, proyecto_);
    copiarFichero(carpetas_.dameRutaTMP("ResumenRCC.bin"), carpetas_.dameRutaTMP("ResumenRCC_O.bin"));
    return copiarRES("newbdl.res", proyecto_.dameNombres().dameNombreObjeto() + ".res");
}

// Must be called while NewBDL.tbl is still the one from the object run, before a reference goes
// through the engine.
bool CalculoCumplimiento::copiarTablaElementos() { return copiarRES("NewBDL.tbl", "NewBDLO.tbl"); }

bool CalculoCumplimiento::calcularReferencia() {
    if (!copiarTablaElementos()) return false;
    if (!ejecucion_.existe("PanoxW")) {
        dameError()->mostrar(54, "C\xC1LCULO");
        return false;
    }
    // The engine starts only if the generator succeeded, and a failure of either leads to the same
    // message. The generator's newBDL.REF is the file the engine is given as newBDL.ref.
    if (!ejecutarGenerador("PanoxW", "newBDL.REF", "newBDL.inp2", "Tablas(VELM).dat") ||
        ejecutarMotor("newBDL.ref", "Tablas(VELM).dat") != 0) {
        ejecucion_.mostrarErrorCalculo();
        return false;
    }
    return copiarRES("newbdl.res", proyecto_.dameNombres().dameNombreReferencia() + ".res");
}

bool CalculoCumplimiento::calcularReferenciasChile() {
    if (!copiarTablaElementos()) return false;
    // The zone of the chosen locality, not the building's.
    Ciudad* ciudad = Ciudad::dameInstancia();
    ciudad->ponTexto("Ciudad", clima_.localidad);
    // This replaces the zone read by comprobarClima(), and both the generators and the engine
    // receive it from here on. The city has to be selected first, since the zone is read from the
    // current one.
    ciudad->dameTexto("Zona", clima_.zona);
    if (!comprobarNombreSeguro(clima_.zona)) return false;
    // Both generators are looked for before either runs, so a missing one is not discovered after
    // the worst reference has been calculated.
    for (const char* programa : {"PanoxW", "Talvisk"}) {
        if (!ejecucion_.existe(programa)) {
            dameError()->mostrar(54, "C\xC1LCULO");
            return false;
        }
    }
    const NombresProyecto& n = proyecto_.dameNombres();
    if (!ejecutarGenerador("Talvisk", "Peor.REF", "newBDL.inp", "Tablas(Chile1).dat") ||
        ejecutarMotor("peor.ref", "Tablas(Chile1).dat") != 0) {
        ejecucion_.mostrarErrorCalculo();
        return false;
    }
    // The worst reference's table is saved now because the best reference's table is later taken
    // from the same NewBDL.tbl.
    if (!copiarRES("NewBDL.tbl", "Peor.tbl") || !copiarRES("peor.res", n.dameNombrePeor() + ".res")) return false;
    // The best reference the engine reads is the one the generator writes last.
    ejecutarGenerador("Talvisk", "Mejor.REF", "newBDL.inp", "Tablas(Chile1).dat");
    if (!ejecutarGenerador("PanoxW", "Mejor.REF", "newBDL.inp2", "Tablas(Chile1).dat") ||
        ejecutarMotor("mejor.ref", "Tablas(Chile1).dat") != 0)
        return false;
    // True only when both copies succeed; the results are not copied if the table could not be.
    return copiarRES("NewBDL.tbl", "Mejor.tbl") && copiarRES("mejor.res", n.dameNombreMejor() + ".res");
}
