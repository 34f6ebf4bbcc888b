#include "ImportacionResultados.h"

#include "EjecucionPrograma.h"
#include "Inspector.h"
#include "Proyecto.h"

#include "common/Cambios.h"
#include "common/Directorios.h"
#include "common/Idioma.h"
#include "common/Version.h"
#include "model/Edificio.h"
#include "platform/Rutas.h"
#include "results/ResultadosZenda.h"
#include "results/VistaRequerimientos.h"

CargaResultadosZenda::CargaResultadosZenda(const Directorios& carpetas) : carpetas_(carpetas) {}

CargaResultadosZenda::~CargaResultadosZenda() = default;

void CargaResultadosZenda::mostrarAvisos(const std::string& proyecto, bool ocultar) {
    ListaTextos elementos, requerimientos;
    VistaRequerimientos(carpetas_, proyecto).leerLog(elementos, requerimientos);
    if (!elementos.empty()) resultados_->mostrarAvisos(elementos, requerimientos);
    else if (ocultar) resultados_->ocultarAvisos();
}

bool CargaResultadosZenda::terminar(bool cargado) {
    if (!cargado) resultados_.reset();
    return cargado;
}

bool CargaResultadosZenda::cargar(const std::vector<std::string>& nombres, const std::string& proyecto) {
    const bool chile = nombres.size() == 3;
    resultados_ = std::make_unique<ResultadosZenda>(carpetas_, chile);
    const bool cargado = chile ? resultados_->cargarChile(nombres[0], nombres[1], nombres[2], proyecto)
                               : resultados_->cargar(nombres.at(0), nombres.at(1), proyecto);
    if (cargado && !chile) mostrarAvisos(proyecto, true);
    return terminar(cargado);
}

bool CargaResultadosZenda::cargarObjeto(const std::string& nombre, const std::string& proyecto) {
    resultados_ = std::make_unique<ResultadosZenda>(carpetas_, false);
    const bool cargado = resultados_->cargarObjeto(nombre, proyecto);
    if (cargado) mostrarAvisos(proyecto, false);
    return terminar(cargado);
}

bool CargaResultadosZenda::cargarReferencia(const std::string& nombre, const std::string& proyecto) {
    if (!resultados_) return false;
    const bool cargado = resultados_->cargarReferencia(nombre, proyecto);
    if (cargado) mostrarAvisos(proyecto, false);
    return terminar(cargado);
}

ImportacionResultados::ImportacionResultados(Proyecto& proyecto, const Directorios& carpetas,
                                             CargaCumplimiento* carga)
    : proyecto_(proyecto), carpetas_(carpetas), carga_(carga) {}

ImportacionResultados::~ImportacionResultados() = default;

std::vector<std::string> ImportacionResultados::nombresResultados() const {
    const NombresProyecto& n = proyecto_.dameNombres();
    if (dameIdioma()->dameCodigoIdioma() == 2) return {n.dameNombreObjeto(), n.dameNombrePeor(), n.dameNombreMejor()};
    return {n.dameNombreObjeto(), n.dameNombreReferencia()};
}

bool ImportacionResultados::existeResultado(const std::string& nombre) const {
    return existeFichero(resolverRuta(carpetas_.dameRutaRES(""), nombre + ".res"));
}

bool ImportacionResultados::codigosCoinciden(const std::vector<std::string>& nombres) const {
    const std::string entrada = resolverRuta(carpetas_.dameRutaDAT(""), "newbdl.inp");
    for (const std::string& nombre : nombres) {
        inspectorResultados codigo;
        codigo.calcularCodigo(carpetas_.dameRutaRES(""), nombre, entrada, true);
        if (!codigo.leerFicheroCodigo() || !codigo.comprobarCodigo()) return false;
    }
    return true;
}

bool ImportacionResultados::aceptar(bool aceptados) {
    cargados_ = aceptados;
    if (cargados_) dameCambios().ponBooleano("Calculado", 1);
    return cargados_;
}

bool ImportacionResultados::importarResultados() {
    const std::vector<std::string> nombres = nombresResultados();
    bool cargado = true;
    for (const std::string& n : nombres) cargado = cargado && existeResultado(n);
    const std::string& proyecto = proyecto_.dameNombres().dameNombreProyecto();
    if (!cargado || (carga_ && !carga_->cargar(nombres, proyecto))) return aceptar(false);
    const unsigned char edicion = dameVersion().dameCodigoVersion();
    if (edicion != 0 && edicion != 4) return cargados_;
    return aceptar(edicion == 4 || codigosCoinciden(nombres));
}

bool ImportacionResultados::importarResultadosObjeto() {
    const std::string& objeto = proyecto_.dameNombres().dameNombreObjeto();
    return aceptar(existeResultado(objeto) &&
                   (!carga_ || carga_->cargarObjeto(objeto, proyecto_.dameNombres().dameNombreProyecto())));
}

bool ImportacionResultados::importarResultadosReferencia() {
    const std::string& referencia = proyecto_.dameNombres().dameNombreReferencia();
    return aceptar(existeResultado(referencia) &&
                   (!carga_ || carga_->cargarReferencia(referencia, proyecto_.dameNombres().dameNombreProyecto())));
}

bool ImportacionResultados::importarCalificacion(const DatosCalificacion& datos) {
    DatosCalificacion conTipo = datos;
    Edificio::dameInstancia("Edificio")->dameTexto("Tipo edificio", conTipo.tipoEdificio);
    calificacion_ = std::make_unique<VistaResultadosZVR>(carpetas_);
    calificacion_->ponDatos(conTipo);
    const std::string& proyecto = proyecto_.dameNombres().dameNombreProyecto();
    cargados_ = conTipo.tipoEdificio != "Terciario" ? calificacion_->cargarResidencial(proyecto)
                                                    : calificacion_->cargarTerciario(proyecto);
    dameCambios().ponBooleano("Calculado Vastron", cargados_ ? 1 : 0);
    return cargados_;
}
