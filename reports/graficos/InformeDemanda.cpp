#include "InformeDemanda.h"

#include "LienzoImagen.h"
#include "ListaImagenes.h"
#include "climate/Defectos.h"
#include "common/Directorios.h"
#include "model/Edificio.h"
#include "model/Espacio.h"
#include "reports/DocumentoPDF.h"
#include "reports/InformesProyecto.h"
#include "results/ResEdificio.h"
#include "results/ResEspacio.h"
#include "results/Resultados.h"
#include "results/UnionResEspacio.h"

namespace {

// The model's space of a floor and space name; nullptr when the building lacks it.
Espacio* espacioModelo(const std::string& planta, const std::string& espacio) {
    Edificio* edificio = Edificio::dameInstanciaExistente();
    auto* p = edificio ? dynamic_cast<Contenedor*>(edificio->buscarPorNombre(planta)) : nullptr;
    return p ? dynamic_cast<Espacio*>(p->buscarPorNombre(espacio)) : nullptr;
}

}  // namespace

OpcionesInformeDemanda OpcionesInformeDemanda::desdeDefectos(const Defectos& d, const ListaImagenes* imagenes) {
    OpcionesInformeDemanda o;
    o.datosGenerales = d.cbDatosGeneralesD;
    o.caracteristicasConstructivas = d.cbCarConst;
    o.resultadosPorEspacio = d.cbResEsp;
    o.resultados.resPorEspacio = d.cbResPorEspD;
    o.resultados.desgloseConceptos = d.cbDesgloseConcept;
    o.resultados.desgloseComponentes = d.cbDesgloseCompo;
    o.resultados.puntasVariable = {d.cbTPCal != 0,     d.cbEvoCalLoc != 0, d.cbEvoCalBat != 0,
                                   d.cbTPRef != 0,     d.cbEvoRefLoc != 0, d.cbEvoRefBat != 0};
    o.resultados.puntasConstante = {d.cbTPCalC != 0,   d.cbEvoCalLocC != 0, d.cbEvoCalBatC != 0,
                                    d.cbTPRefC != 0,   d.cbEvoRefLocC != 0, d.cbEvoRefBatC != 0};
    o.graficosAdicionales = d.cbGraficosAd ? imagenes : nullptr;
    return o;
}

InformeDemanda::InformeDemanda(InformesProyecto& informes, Resultados& resultados,
                               const Directorios& carpetas, OpcionesInformeDemanda opciones)
    : informes_(informes), resultados_(resultados), carpetas_(carpetas), opciones_(opciones) {}

bool InformeDemanda::escribir(const std::string& ruta, const std::string& proyecto) {
    return escribirInforme(ruta, proyecto, {"Informe de Demanda Energ\xE9tica", false, {}});
}

bool InformeDemanda::escribirCargasPunta(const std::string& ruta, const std::string& proyecto,
                                         const std::string& rutaTempera) {
    return escribirInforme(ruta, proyecto, {"Informe de Cargas Punta", true, rutaTempera});
}

bool InformeDemanda::escribirInforme(const std::string& ruta, const std::string& proyecto,
                                     const Clase& clase) {
    DocumentoPDF doc(carpetas_.dameRutaLIB(""));
    if (!doc.abrir(ruta))
        return false;
    doc.escribirPortada({proyecto, clase.subtitulo});
    doc.nuevaPagina();
    if (clase.punta || opciones_.datosGenerales) {
        informes_.escribirDatosGenerales(doc);
        // The description chapter opens a page of its own.
        if (opciones_.caracteristicasConstructivas) {
            doc.terminarPagina();
            doc.nuevaPagina();
        }
    }
    if (opciones_.caracteristicasConstructivas) {
        informes_.escribirSeccionGeometria(doc);
        informes_.escribirSeccionConstrucciones(doc);
    }
    doc.ponAltoLinea(0.6 * InformeUso::puntosPorCm);
    InformeResultados secciones(doc, carpetas_.dameRutaTMP(""), opciones_.resultados);
    if (!clase.punta) {
        doc.terminarPagina();
        doc.nuevaPagina();
        if (ResEdificio* edificio = resultados_.dameResultadoEdificio())
            secciones.escribirPDF(*edificio);
    } else if (opciones_.caracteristicasConstructivas) {
        doc.terminarPagina();
        doc.nuevaPagina();
    }
    if (clase.punta || opciones_.resultadosPorEspacio) {
        escribirEspacios(doc, secciones, clase);
        escribirAgrupaciones(doc, secciones, clase);
    }
    if (opciones_.graficosAdicionales)
        opciones_.graficosAdicionales->escribirPDF(doc, carpetas_.dameRutaTMP(""));
    doc.terminarPagina();
    return doc.cerrar();
}

void InformeDemanda::escribirEspacios(DocumentoPDF& doc, InformeResultados& secciones,
                                      const Clase& clase) {
    doc.escribirTitulo("Resultados por Espacios", 0);
    doc.terminarPagina();
    doc.nuevaPagina();
    const NodoResultados* raiz = resultados_.dameArbol().buscarRaiz("Edificio");
    if (!raiz)
        return;
    bool primero = true;
    for (const auto& planta : raiz->hijos)
        for (const auto& nodo : planta->hijos) {
            auto* espacio = dynamic_cast<ResEspacio*>(resultados_.buscarObjetoNodo(nodo.get()));
            if (!espacio)
                continue;
            if (!primero) {
                doc.terminarPagina();
                doc.nuevaPagina();
            }
            primero = false;
            // A demand run leaves the area to the model, as the hourly loader gives it.
            Espacio* modelo = espacioModelo(planta->texto, nodo->texto);
            if (espacio->dameSuperficie() == 0 && modelo)
                espacio->ponSuperficie(static_cast<float>(modelo->dameArea()));
            doc.escribirTitulo(nodo->texto, 1);
            // The space filled red on its floor's plan.
            if (modelo) {
                LienzoImagen plano;
                modelo->dibujarEnPlanta(plano);
                const std::string ruta = carpetas_.dameRutaTMP("espacio.jpg");
                if (plano.guardarJPEG(ruta))
                    doc.insertarImagen(ruta, 0.5f);
            }
            if (clase.punta)
                secciones.escribirPDFCargasPunta(*espacio, clase.rutaTempera);
            else
                secciones.escribirPDF(*espacio);
        }
}

void InformeDemanda::escribirAgrupaciones(DocumentoPDF& doc, InformeResultados& secciones,
                                          const Clase& clase) {
    const NodoResultados* agrupaciones = resultados_.dameArbol().buscarRaiz("Agrupaciones");
    if (!agrupaciones || agrupaciones->hijos.empty())
        return;
    doc.terminarPagina();
    doc.nuevaPagina();
    doc.escribirTitulo("Resultados Para las Uniones de Espacios", 0);
    doc.terminarPagina();
    doc.nuevaPagina();
    for (const auto& nodo : agrupaciones->hijos)
        if (nodo->grupo) {
            nodo->grupo->sumarSuperficies();
            doc.escribirTitulo(nodo->texto, 1);
            if (clase.punta)
                secciones.escribirPDFCargasPunta(*nodo->grupo);
            else
                secciones.escribirPDF(*nodo->grupo);
        }
}
