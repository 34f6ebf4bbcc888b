#include "InformesProyecto.h"

#include "DocumentoPDF.h"
#include "DocumentoPDFZenda.h"
#include "InformeClimatizacion.h"
#include "app/Proyecto.h"
#include "climate/Ciudad.h"
#include "climate/Descripcion.h"
#include "climate/ObjetoCiudad.h"
#include "common/Directorios.h"
#include "common/Idioma.h"
#include "library/GestorBD.h"
#include "library/Hueco.h"
#include "library/Layers.h"
#include "library/Material.h"
#include "library/bdLibreria.h"
#include "model/Edificio.h"
#include "model/Espacio.h"
#include "model/Muro.h"
#include "model/Planta.h"
#include "model/PuentesTermicos.h"
#include "model/Ventana.h"
#include "platform/FicheroTexto.h"
#include "results/ResEdificioZenda.h"
#include "results/ResultadosZenda.h"
#include "results/UsoSistema.h"
#include "results/VistaRequerimientos.h"
#include "results/VistaResultadosZVR.h"
#include "common/LeerBDL.h"
#include "usage/CondicionOperacion.h"
#include "usage/HorarioAnual.h"
#include "usage/bdCondicionOperacion.h"
#include "usage/bdHorariosAnuales.h"

#include <cstdio>
#include <cstdlib>
#include <functional>

namespace {

// Every space of the building, floor by floor in the building's order.
void paraCadaEspacio(const std::function<void(Espacio&)>& hacer) {
    Edificio* edificio = Edificio::dameInstanciaExistente();
    if (!edificio)
        return;
    for (int p = 0; p < edificio->dameNumeroHijos(); ++p)
        if (auto* planta = dynamic_cast<Planta*>(edificio->dameHijo(p)))
            for (int e = 0; e < planta->dameNumeroHijos(); ++e)
                if (auto* espacio = dynamic_cast<Espacio*>(planta->dameHijo(e)))
                    hacer(*espacio);
}

// Every surface of a kind, floors, spaces and surfaces in order.
void paraCadaSuperficie(unsigned char tipo, const std::function<void(ObjetoBase&)>& hacer) {
    paraCadaEspacio([&](Espacio& espacio) {
        for (int i = 0; i < espacio.dameNumeroHijos(); ++i)
            if (ObjetoBase* s = espacio.dameHijo(i); s && s->dameTipo() == tipo)
                hacer(*s);
    });
}

void paraCadaVentana(const std::function<void(Ventana&)>& hacer) {
    paraCadaEspacio([&](Espacio& espacio) {
        for (int i = 0; i < espacio.dameNumeroHijos(); ++i)
            if (auto* muro = dynamic_cast<Contenedor*>(espacio.dameHijo(i)))
                for (int j = 0; j < muro->dameNumeroHijos(); ++j)
                    if (auto* v = dynamic_cast<Ventana*>(muro->dameHijo(j)))
                        hacer(*v);
    });
}

// The spaces' section of either report document and a row per space.
template <class Documento>
void seccionEspacios(Documento& doc) {
    doc.escribirSeccionEspacios();
    paraCadaEspacio([&](Espacio& e) {
        ListaTextos fila;
        e.dameFilasInforme(fila);
        doc.escribirFilasEspacios(fila);
    });
}

// Entries of a project library list in order.
void paraCadaEntrada(bdLibreria* lista, const std::function<void(ObjetoBase&)>& hacer) {
    if (!lista)
        return;
    ListaTextos nombres;
    lista->listarNombres(nombres);
    for (const auto& n : nombres)
        if (ObjetoBase* o = lista->buscarEntrada(n))
            hacer(*o);
}

// Exterior, ground and interior walls: each table's heading, then a row per wall.
void seccionCerramientos(DocumentoPDF& doc) {
    struct Cerramientos {
        unsigned char tipo;
        void (DocumentoPDF::*seccion)();
        void (DocumentoPDF::*filas)(const ListaTextos&);
    };
    const Cerramientos tablas[] = {
        {3, &DocumentoPDF::escribirSeccionCerramientosExteriores,
         &DocumentoPDF::escribirFilasCerramientosExteriores},
        {6, &DocumentoPDF::escribirSeccionCerramientosTerreno,
         &DocumentoPDF::escribirFilasCerramientosTerreno},
        {5, &DocumentoPDF::escribirSeccionCerramientosInteriores,
         &DocumentoPDF::escribirFilasCerramientosInteriores},
    };
    for (const auto& t : tablas) {
        (doc.*t.seccion)();
        paraCadaSuperficie(t.tipo, [&](ObjetoBase& s) {
            ListaTextos fila;
            s.dameFilasInforme(fila);
            (doc.*t.filas)(fila);
        });
    }
}

// A row per window, under a heading written only when there is one.
void seccionHuecos(DocumentoPDF& doc) {
    bool huecos = false;
    paraCadaVentana([&](Ventana& v) {
        if (!huecos)
            doc.escribirSeccionHuecos();
        huecos = true;
        ListaTextos fila;
        v.dameFilasInforme(fila);
        doc.escribirFilasHuecos(fila);
    });
}

// A row per window with some overhang or fin, under a heading written only when there is one.
void seccionObstaculos(DocumentoPDF& doc) {
    bool obstaculos = false;
    paraCadaVentana([&](Ventana& v) {
        ListaTextos fila;
        v.dameFilasObstaculos(fila);
        bool alguno = false;
        for (std::size_t i = 1; i < fila.size() && i < 5; ++i)
            alguno = alguno || std::atof(fila[i].c_str()) > 0;
        if (!alguno)
            return;
        if (!obstaculos)
            doc.escribirSeccionObstaculos();
        obstaculos = true;
        doc.escribirFilasObstaculos(fila);
    });
}

// The windows' louvres; the heading comes with the first window that has some.
void seccionLamas(DocumentoPDF& doc) {
    bool lamas = false;
    paraCadaVentana([&](Ventana& v) {
        ListaTextos fila;
        v.dameFilasLamas(fila);
        if (!lamas && !fila.empty()) {
            doc.escribirSeccionLamas();
            lamas = true;
        }
        doc.escribirFilasLamas(fila);
    });
}

// The library's window types: a glazings table, then a frames table.
void seccionTiposHueco(DocumentoPDF& doc, bdHuecos* tipos) {
    doc.escribirSeccionAcristalamientos();
    paraCadaEntrada(tipos, [&](ObjetoBase& h) {
        ListaTextos fila;
        h.dameFilasInformeAcristalamiento(fila);
        doc.escribirFilasAcristalamientos(fila);
    });
    doc.escribirSeccionMarcos();
    paraCadaEntrada(tipos, [&](ObjetoBase& h) {
        ListaTextos fila;
        h.dameFilasInformeMarco(fila);
        doc.escribirFilasMarcos(fila);
    });
}

std::string fijo2(float v) {
    char texto[48];
    std::snprintf(texto, sizeof texto, "%.2f", v);
    return texto;
}

// Row label and the thermal-bridge keys of its linear transmittance and temperature factor.
struct FilaPuente {
    const char* etiqueta;
    const char* transmitancia;
    const char* factor;
};
constexpr FilaPuente filasPuentes[] = {
    {"Encuentro forjado-fachada", "For trans", "For efe"},
    {"Encuentro suelo exterior-fachada", "EsqEnt trans", "EsqEnt efe"},
    {"Encuentro cubierta-fachada", "EsqSal trans", "EsqSal efe"},
    {"Esquina saliente", "CEsqSal trans", "CEsqSal efe"},
    {"Hueco ventana", "CHue trans", "CHue efe"},
    {"Esquina entrante", "CEsqEnt trans", "CEsqEnt efe"},
    {"Pilar", "CPil trans", "CPil efe"},
    {"Uni\xF3n solera pared exterior", "UniSol trans", "UniSol efe"},
};

}  // namespace

InformesProyecto::InformesProyecto(Proyecto& proyecto, const Directorios& carpetas,
                                   GraficosInforme& graficos)
    : proyecto_(proyecto), carpetas_(carpetas), graficos_(graficos) {}

InformesProyecto::Cumplimiento InformesProyecto::leerCumplimientoLog(const std::string& ruta,
                                                                     ListaTextos& elementos,
                                                                     ListaTextos& valores) {
    std::string texto;
    try {
        texto = leerFicheroTexto(ruta);
    } catch (const std::exception&) {
        return Cumplimiento::sinVerificar;
    }
    std::size_t p = 0;
    while (p < texto.size()) {
        const std::size_t fin = texto.find('\n', p);
        // Lines keep their line end: only a last line without one can be a verdict.
        const std::string linea = texto.substr(p, fin == std::string::npos ? std::string::npos
                                                                            : fin + 1 - p);
        p = fin == std::string::npos ? texto.size() : fin + 1;
        if (linea == "CUMPLE")
            return Cumplimiento::cumple;
        if (linea == "NO CUMPLE")
            return Cumplimiento::noCumple;
        std::string campo = linea;
        if (!campo.empty() && campo.back() == '\n')
            campo.pop_back();
        const std::size_t coma = campo.find(',');
        elementos.push_back(campo.substr(0, coma));
        if (coma == std::string::npos) {
            valores.emplace_back();
            return Cumplimiento::noCumple;
        }
        std::size_t v = coma + 1;
        while (v < campo.size() && (campo[v] == ' ' || campo[v] == '\t'))
            ++v;
        const std::size_t otra = campo.find(',', v);
        valores.push_back(campo.substr(v, otra == std::string::npos ? std::string::npos : otra - v));
    }
    return Cumplimiento::noCumple;
}

bool InformesProyecto::cargarAvisos(ResultadosZenda& resultados) {
    ListaTextos elementos, valores;
    const std::string log = carpetas_.dameRutaTMP(proyecto_.dameNombres().dameNombreProyecto() + ".log");
    if (leerCumplimientoLog(log, elementos, valores) == Cumplimiento::sinVerificar)
        return false;
    if (elementos.empty())
        resultados.ocultarAvisos();
    else
        resultados.mostrarAvisos(elementos, valores);
    return true;
}

ListaTextos InformesProyecto::datosInforme() const {
    std::string tipo, localidad, zona, meteo;
    Edificio* e = Edificio::dameInstanciaExistente();
    if (e) {
        e->dameTexto("Tipo edificio", tipo);
        e->dameTexto("Localidad", localidad);
        e->dameTexto("Zona", zona);
        e->dameTexto("Meteorologico", meteo);
    }
    ListaTextos datos;
    proyecto_.dameDescripcion().listarDatosInforme(datos, tipo);
    // The calculation takes its weather and zone from the building, whatever the
    // description says: the report states what was used.
    if (!localidad.empty())
        datos[1] = localidad;
    // A zone other than the locality's own is allowed (altitude corrections) and said.
    const ObjetoCiudad* ciudad = Ciudad::dameInstancia()->buscarLocalidad(localidad);
    if (ciudad) {
        datos[1] = ciudad->localidad;
        if (!ciudad->zona.empty() && ciudad->zona != zona)
            zona += ", la de " + ciudad->localidad + " es " + ciudad->zona;
    }
    datos.push_back(zona + (meteo.empty() ? "" : " (" + meteo + ")"));
    return datos;
}

std::vector<MotivosRequisito> InformesProyecto::motivosIncumplimiento() const {
    ListaTextos elementos, grupos;
    leerCumplimientoLog(carpetas_.dameRutaTMP(proyecto_.dameNombres().dameNombreProyecto() + ".log"), elementos,
                        grupos);
    return agruparMotivos(elementos, grupos);
}

void InformesProyecto::escribirPortadaYDatos(DocumentoPDFZenda& doc, const ListaTextos& datos) {
    doc.escribirPortada(datos);
    doc.nuevaPagina();
    doc.escribirDatosGenerales(datos);
}

void InformesProyecto::escribirEspacios(DocumentoPDFZenda& doc) { seccionEspacios(doc); }

void InformesProyecto::escribirLibreria(DocumentoPDFZenda& doc) {
    // Writing the project marks the materials of every closure in its library; the report
    // and its checklist list only what the building's elements use.
    proyecto_.marcarUtilizados();
    GestorBD& libreria = proyecto_.dameLibreria();
    doc.escribirTitulo("Cerramientos opacos", 1);
    libreria.escribirMaterialesPDF(doc);
    libreria.escribirCerramientosPDF(doc);
    doc.escribirTitulo("Cerramientos semitransparentes", 1);
    libreria.escribirAcristalamientosPDF(doc);
    libreria.escribirMarcosPDF(doc);
    doc.escribirTitulo("Huecos", 2);
    libreria.escribirHuecosPDF(doc);
}

void InformesProyecto::escribirPuentesTermicos(DocumentoPDFZenda& doc) {
    doc.escribirTitulo("Puentes Termicos", 1);
    doc.escribirNotaPuentesTermicos();
    const ListaTextos anchos = {"0.5", "0.25", "0.25"};
    auto cabecera = [&] { doc.escribirFilaTabla({"", "Y W/(mK)", "FRSI"}, anchos, {"Black", "Black", "Black"}); };
    // The header row never stands alone at the foot of a page, and is repeated on the next.
    doc.yActual -= doc.altoLinea;
    doc.comprobarSaltoPagina();
    cabecera();
    PuentesTermicos& puentes = proyecto_.damePuentes();
    for (const auto& f : filasPuentes) {
        float y = 0, frsi = 0;
        puentes.dameReal(f.transmitancia, y);
        puentes.dameReal(f.factor, frsi);
        if (doc.comprobarSaltoPagina())
            cabecera();
        doc.escribirFilaTabla({f.etiqueta, fijo2(y), fijo2(frsi)}, anchos,
                              {"Black-Izq", "Normal-dch", "Normal-dch"});
    }
}

ListaTextos InformesProyecto::puentesJustificar() const {
    ListaTextos nombres;
    for (const auto& f : filasPuentes)
        nombres.push_back(f.etiqueta);
    return nombres;
}

void InformesProyecto::escribirTablaHumedad(DocumentoPDFZenda& doc) {
    bool primero = true;
    paraCadaEspacio([&](Espacio& e) {
        unsigned char usaClase = 0;
        e.dameBooleano("Clase higrometr\xED" "a", usaClase);
        if (usaClase)
            return;
        if (primero) {
            doc.escribirNotaHumedad();
            doc.escribirSeccionHumedad();
            primero = false;
        }
        ListaTextos fila;
        e.listarDatosInforme(fila);
        doc.escribirFilasHumedad(fila);
    });
}

bool InformesProyecto::escribirInformeVerificacion(DocumentoPDFZenda& doc,
                                                   ResultadosZenda& resultados) {
    const std::string proyecto = proyecto_.dameNombres().dameNombreProyecto();
    if (!doc.abrir(proyecto))
        return false;
    const ListaTextos datos = datosInforme();
    const std::string grafico = carpetas_.dameRutaTMP("graficoEdi.jpg");
    graficos_.guardarGraficoEdificio(resultados, grafico);
    escribirPortadaYDatos(doc, datos);
    ListaTextos valores;
    const bool cumple = resultados.verificarCumplimiento(valores);
    doc.escribirVerificacion(cumple, valores);
    if (!cumple)
        doc.escribirMotivosVerificacion(motivosIncumplimiento());
    // The note qualifies the verdict: it stays with it, before the chart, which may need
    // the next page.
    doc.escribirNotaParticiones();
    graficos_.guardarGraficoEdificio(resultados, grafico);
    doc.insertarImagen(grafico, 0.5f);
    doc.terminarPagina();
    doc.nuevaPagina();
    doc.leerLogRequerimientos(proyecto);
    escribirDescripcion(doc);
    doc.terminarPagina();
    doc.nuevaPagina();
    doc.escribirSeccionResultados();
    doc.escribirSeccionResultadosEspacios();
    std::vector<ListaTextos> columnas(7);
    resultados.obtenerTablaEspacios(columnas);
    doc.escribirFilasResultadosEspacios(columnas);
    doc.escribirListaComprobacion(puentesJustificar());
    escribirTablaHumedad(doc);
    doc.terminarPagina();
    return doc.cerrar();
}

void InformesProyecto::escribirDescripcion(DocumentoPDFZenda& doc) {
    escribirEspacios(doc);
    escribirLibreria(doc);
    escribirPuentesTermicos(doc);
}

bool InformesProyecto::escribirInformeRequisitos(DocumentoPDFZenda& doc) {
    const std::vector<MotivosRequisito> motivos = motivosIncumplimiento();
    const std::string proyecto = proyecto_.dameNombres().dameNombreProyecto();
    if (motivos.empty() || !doc.abrir(proyecto))
        return false;
    escribirPortadaYDatos(doc, datosInforme());
    doc.escribirVerificacion(false, {"-", "-", "-", "-"});
    doc.escribirMotivosVerificacion(motivos);
    doc.escribirNotaParticiones();
    doc.terminarPagina();
    doc.nuevaPagina();
    doc.leerLogRequerimientos(proyecto);
    escribirDescripcion(doc);
    doc.escribirListaComprobacion(puentesJustificar());
    escribirTablaHumedad(doc);
    doc.terminarPagina();
    return doc.cerrar();
}

void InformesProyecto::escribirIluminacion(DocumentoPDFZenda& doc) {
    doc.escribirTitulo("Iluminacion", 0);
    doc.escribirFilaTabla({"Nombre", "Pot. Iluminaci\xF3n", "VEEIObj", "VEEIRef"},
                          {"0.5", "0.26", "0.12", "0.12"}, {"Black", "Black", "Black", "Black"});
    paraCadaEspacio([&](Espacio& e) { e.escribirIluminacionPDF(doc); });
}

// What the systems simulation of the object gave to default systems and what was beyond a
// system's capacity, as its report says; a system that covered its load is not listed.
void InformesProyecto::escribirUsosSistemas(DocumentoPDFZenda& doc) {
    LeerBDL informe(carpetas_.dameRutaRES(proyecto_.dameNombres().dameNombreProyecto() + "Obj.res"));
    if (!informe.tieneTexto()) return;
    bool titulo = false;
    for (const UsoSistema& u : UsoSistema::leer(informe)) {
        if (!u.esPorDefectoONoCubierta()) continue;
        if (!titulo) doc.escribirTitulo("Sistemas por defecto y carga no cubierta", 1);
        titulo = true;
        doc.escribirParrafoSinBorde(u.aviso());
    }
}

namespace {

// A rating issued for a building that fails a minimum requirement says so under its label
// and lists them as the verification report does.
void escribirRequisitosIncumplidos(DocumentoPDFZenda& doc, const Directorios& carpetas, const std::string& proyecto) {
    VistaRequerimientos requisitos(carpetas, proyecto);
    requisitos.actualizarFormulario();
    if (requisitos.dameEstado() != EstadoRequerimientos::noCumple) return;
    doc.escribirTitulo("Requisitos m\xEDnimos", 1);
    doc.escribirParrafoSinBorde(VistaResultadosZVR::avisoRequisitos);
    // The rating report may end with the list: no page is begun after it.
    doc.leerLogRequerimientos(proyecto, false);
}

}  // namespace

bool InformesProyecto::escribirInformeCalificacion(DocumentoPDFZenda& doc,
                                                   const std::string& etiqueta,
                                                   ListasClimatizacion* sistemas) {
    if (!doc.abrir(proyecto_.dameNombres().dameNombreProyecto() + "CAL"))
        return false;
    escribirPortadaYDatos(doc, datosInforme());
    doc.terminarPagina();
    doc.nuevaPagina();
    escribirEspacios(doc);
    escribirLibreria(doc);
    doc.terminarPagina();
    doc.nuevaPagina();
    InformeClimatizacion climatizacion(sistemas);
    climatizacion.escribirSistemas(doc);
    std::string tipo;
    if (Edificio* e = Edificio::dameInstanciaExistente())
        e->dameTexto("Tipo edificio", tipo);
    if (tipo == "Terciario")
        escribirIluminacion(doc);
    climatizacion.escribirEquipamiento(doc);
    climatizacion.escribirJustificacion(doc);
    doc.terminarPagina();
    doc.nuevaPagina();
    doc.escribirTitulo("Resultados", 0);
    doc.insertarImagen(etiqueta, 0.5f);
    escribirRequisitosIncumplidos(doc, carpetas_, proyecto_.dameNombres().dameNombreProyecto());
    escribirUsosSistemas(doc);
    doc.terminarPagina();
    return doc.cerrar();
}

void InformesProyecto::escribirDatosGenerales(DocumentoPDF& doc) {
    ListaTextos filas;
    proyecto_.dameDescripcion().dameFilasInforme(filas);
    doc.escribirDatosGenerales(filas, dameIdioma()->dameCodigoIdioma() == 2);
}

void InformesProyecto::escribirSeccionGeometria(DocumentoPDF& doc) {
    seccionEspacios(doc);
    seccionCerramientos(doc);
    seccionHuecos(doc);
    seccionObstaculos(doc);
    seccionLamas(doc);
    seccionTiposHueco(doc, proyecto_.dameLibreria().dameHuecos());
}

void InformesProyecto::escribirSeccionConstrucciones(DocumentoPDF& doc) {
    proyecto_.marcarUtilizados();   // only what the building's elements use
    GestorBD& libreria = proyecto_.dameLibreria();
    doc.escribirSeccionComposicion();
    paraCadaEntrada(libreria.dameCerramientos(), [&](ObjetoBase& c) {
        auto* capas = dynamic_cast<Layers*>(&c);
        if (!capas || !c.estaUtilizado())
            return;
        ListaTextos cerramiento, materiales, espesores;
        capas->dameFilasComposicion(cerramiento, materiales, espesores);
        doc.escribirFilasComposicion(cerramiento, materiales, espesores);
    });
    doc.escribirSeccionMateriales();
    paraCadaEntrada(libreria.dameMateriales(), [&](ObjetoBase& m) {
        if (!m.estaUtilizado())
            return;
        ListaTextos fila;
        m.dameFilasInforme(fila);
        doc.escribirFilasMateriales(fila);
    });
    // Each of the two chapters on pages of its own; a project without conditions or
    // schedules gets no empty page for them.
    bool condiciones = false;
    paraCadaEntrada(bdCondicionOperacion::dameInstancia(3), [&](ObjetoBase& o) {
        if (auto* c = dynamic_cast<CondicionOperacion*>(&o)) {
            if (!condiciones) {
                doc.terminarPagina();
                doc.nuevaPagina();
                doc.escribirTitulo("Condiciones Operacionales", 1);
            }
            condiciones = true;
            c->escribirInforme(doc);
        }
    });
    doc.ponAltoLinea(0.43 * InformeUso::puntosPorCm);
    bool horarios = false;
    paraCadaEntrada(bdHorariosAnuales::dameInstancia(3), [&](ObjetoBase& o) {
        if (auto* h = dynamic_cast<HorarioAnual*>(&o)) {
            doc.terminarPagina();
            doc.nuevaPagina();
            if (!horarios)
                doc.escribirTitulo("Horarios ", 1);
            horarios = true;
            h->escribirInforme(doc);
        }
    });
    doc.ponAltoLinea(0.6 * InformeUso::puntosPorCm);
}
