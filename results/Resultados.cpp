#include "Resultados.h"

#include <algorithm>
#include <cstdio>

#include "LecturaResultados.h"
#include "ResEdificio.h"
#include "ResEspacio.h"
#include "ResVentana.h"
#include "ResultadosZenda.h"
#include "common/Directorios.h"
#include "common/Error.h"
#include "common/FabricaObjetos.h"
#include "common/Version.h"

namespace {

constexpr int kImagenEdificio = 6, kImagenPlanta = 0, kImagenEspacio = 1, kImagenVentana = 2,
              kImagenAgrupaciones = 58;
const char* const kAgrupaciones = "Agrupaciones";

std::string nombreFicheroVentana(int numero) {
    char texto[32];
    std::snprintf(texto, sizeof texto, "V%03d.txt", numero);
    return texto;
}

// A window file read in part: which, why, and which day shows 0 for it; a line.
std::string motivoVentana(const ResVentana& ventana, const std::string& ruta, const std::string& motivo) {
    const bool invierno = ventana.diaLeido(true), verano = ventana.diaLeido(false);
    const std::string ceros = invierno && verano ? ""
                              : invierno         ? " Su d\xED" "a de verano se muestra a cero."
                              : verano           ? " Su d\xED" "a de invierno se muestra a cero."
                                                 : " Sus dos d\xED" "as se muestran a cero.";
    return "No se puede leer del todo el fichero de resultados de la ventana " + ventana.dameNombre() + " (" + ruta +
           "): " + motivo + "." + ceros + "\n";
}

}  // namespace

ObjetoBase* crearHijoResultado(Contenedor& padre, const std::string& nombre, unsigned char codigo) {
    const int antes = padre.dameNumeroHijos();
    padre.crearResultado(nombre, "", codigo);
    return padre.dameNumeroHijos() > antes ? padre.dameHijo(antes) : nullptr;
}

void registrarClasesResultados() {
    FabricaObjetos& fabrica = dameFabricaObjetos();
    fabrica.registrarClaseResultado<ResPlanta>(1);
    fabrica.registrarClaseResultado<ResEspacio>(2);
    fabrica.registrarClaseResultado<ResVentana>(4);
    fabrica.registrarClaseResultado<ResPlantaZenda>(56);
    fabrica.registrarClaseResultado<ResEspacioZenda>(57);
}

Resultados::Resultados(const Directorios& directorios)
    : directorios_(directorios), resultadoEdificio_(std::make_unique<ResEdificio>("Hola")) {}

Resultados::~Resultados() = default;

bool Resultados::cargarFicheroRes(const std::string& nombre, const std::string&) {
    resultadoEdificio_.reset();
    arbol_.vaciar();
    FicheroResultados fichero;
    if (fichero.abrir(directorios_.dameRutaRES(nombre + ".res"))) {
        try {
            leerFichero(fichero.dameFichero());
            arbol_.anadirRaiz(kAgrupaciones, kImagenAgrupaciones, FormularioResultado::blanco);
            return true;
        } catch (const ErrorResultados&) {
            resultadoEdificio_.reset();
            arbol_.vaciar();
        }
    }
    dameError()->mostrar(7, "");
    return false;
}

void Resultados::leerFichero(std::FILE* f) {
    NodoResultados* raiz = arbol_.anadirRaiz("Edificio", kImagenEdificio, FormularioResultado::edificio);
    resultadoEdificio_ = std::make_unique<ResEdificio>(raiz->texto);
    ResEdificio& edificio = *resultadoEdificio_;
    saltarLineas(f, 1);
    numPlantas_ = leerCuenta(f);
    int indiceEspacio = 0;
    for (int p = 0; p < numPlantas_; ++p) {
        const std::string nombrePlanta = leerNombrePlanta(f);
        auto* planta = dynamic_cast<Contenedor*>(crearHijoResultado(edificio, nombrePlanta, 1));
        NodoResultados* nodoPlanta = raiz->anadirHijo(nombrePlanta, kImagenPlanta, FormularioResultado::blanco);
        const int numEspacios = leerNumeroZonas(f);
        for (int e = 0; e < numEspacios; ++e) {
            const std::string nombreEspacio = leerNombreZona(f);
            auto* espacio = planta ? dynamic_cast<ResEspacio*>(crearHijoResultado(*planta, nombreEspacio, 2))
                                   : nullptr;
            if (!espacio) throw ErrorResultados("Nombre de espacio no v\xE1lido: " + nombreEspacio);
            nodoPlanta->anadirHijo(nombreEspacio, kImagenEspacio, FormularioResultado::espacio);
            espacio->ponIndiceEspacio(indiceEspacio++);
            espacio->leerDesglose(f);
            saltarLineas(f, 1);
        }
    }
    numEspacios_ = indiceEspacio;
    edificio.leerBloqueEdificio(f);
    ponSuperficiesEspacios(edificio, *raiz);
    // Monthly lines of the spaces, in tree order: heating, then cooling.
    auto recorrerEspacios = [&](auto&& leer) {
        for (const auto& nodoPlanta : raiz->hijos)
            for (const auto& nodoEspacio : nodoPlanta->hijos)
                if (auto* e = dynamic_cast<ResEspacio*>(buscarObjetoNodo(nodoEspacio.get()))) leer(*e);
    };
    saltarLineas(f, 2);
    recorrerEspacios([&](ResEspacio& e) { e.leerMensualCalefaccion(f, edificio.dameMaxMin()); });
    saltarLineas(f, 1);
    recorrerEspacios([&](ResEspacio& e) { e.leerMensualRefrigeracion(f, edificio.dameMaxMin()); });
}

// Each space's area from the building's table by spaces, so that groups weigh their
// members without the hourly files; the peak-load loader sets the model's area later.
void Resultados::ponSuperficiesEspacios(ResEdificio& edificio, const NodoResultados& raiz) const {
    const auto& filas = edificio.dameBloque().filas;
    for (const auto& nodoPlanta : raiz.hijos)
        for (const auto& nodoEspacio : nodoPlanta->hijos) {
            auto* espacio = dynamic_cast<ResEspacio*>(buscarObjetoNodo(nodoEspacio.get()));
            if (!espacio) continue;
            const auto fila = std::find_if(filas.begin(), filas.end(),
                                           [&](const FilaEspacio& f) { return f.nombre == nodoEspacio->texto; });
            if (fila != filas.end()) espacio->ponSuperficie(fila->area);
        }
}

const FicheroCargas& Resultados::dameFicheroCargas(int caso, bool constante) const {
    const int c = caso == 1 || caso == 2 ? caso : 3;
    return ficherosCargas_[2 * (c - 1) + (constante ? 1 : 0)];
}

void Resultados::ponNumCasos(int numCasos) {
    casos_.clear();
    for (int caso = 1; caso <= numCasos; ++caso) casos_.push_back(caso);
}

void Resultados::cargarResultadosHorarios(Contenedor& edificioModelo) {
    const NodoResultados* raiz = arbol_.buscarRaiz("Edificio");
    if (!resultadoEdificio_ || !raiz) return;
    for (int caso : casos_) {
        if (caso < 1 || caso > 3) continue;
        const std::string base = "Cargas" + std::to_string(caso);
        for (int k = 0; k < 2; ++k) {
            FicheroCargas& fichero = ficherosCargas_[static_cast<std::size_t>(2 * (caso - 1) + k)];
            if (!fichero.abrir(directorios_.dameRutaTMP(base + (k == 0 ? ".TV" : ".TC")), numEspacios_) &&
                !fichero.dameMotivo().empty())
                dameError()->mostrarMensaje(fichero.dameMotivo(), "Error");
        }
    }
    // The spaces' peaks come from case 1's files: a refused file leaves them none.
    puntas_ = ficherosCargas_[0].estaAbierto();
    ResEdificio& edificio = *resultadoEdificio_;
    UnionResEspacio& todos = edificio.dameAgrupacionEdificio();
    int numeroVentana = 1;
    std::string malLeidas;   // one line per window file not read whole
    for (const auto& nodoPlanta : raiz->hijos) {
        auto* planta = dynamic_cast<Contenedor*>(edificio.buscarPorNombre(nodoPlanta->texto));
        auto* plantaModelo = dynamic_cast<Contenedor*>(edificioModelo.buscarPorNombre(nodoPlanta->texto));
        if (!planta || !plantaModelo) continue;
        for (const auto& nodoEspacio : nodoPlanta->hijos) {
            auto* espacio = dynamic_cast<ResEspacio*>(planta->buscarPorNombre(nodoEspacio->texto));
            auto* espacioModelo = dynamic_cast<Contenedor*>(plantaModelo->buscarPorNombre(nodoEspacio->texto));
            if (!espacio || !espacioModelo) continue;
            // Every space of the model takes calculation case 1.
            espacio->ponFicheros(&dameFicheroCargas(1, false), &dameFicheroCargas(1, true));
            espacio->ponSuperficie(static_cast<float>(espacioModelo->dameArea()));
            espacio->calcularPuntasVariable(edificio.dameMaxMin());
            espacio->calcularPuntasConstante(edificio.dameMaxMin());
            todos.anadirMiembro(espacio);
            for (int s = 0; s < espacioModelo->dameNumeroHijos(); ++s) {
                ObjetoBase* superficie = espacioModelo->dameHijo(s);
                for (int v = 0; v < superficie->dameNumeroHijos(); ++v) {
                    ObjetoBase* ventanaModelo = superficie->dameHijo(v);
                    std::string nombreVentana = ventanaModelo->dameNombre();
                    ventanaModelo->dameTexto("Nombre", nombreVentana);
                    auto* ventana = dynamic_cast<ResVentana*>(crearHijoResultado(*espacio, nombreVentana, 4));
                    if (!ventana) continue;
                    nodoEspacio->anadirHijo(nombreVentana, kImagenVentana, FormularioResultado::ventana);
                    FicheroResultados fichero;
                    const std::string ruta = directorios_.dameRutaTMP(nombreFicheroVentana(numeroVentana));
                    if (fichero.abrir(ruta)) {
                        try {
                            ventana->leerFicheroVentana(fichero.dameFichero());
                        } catch (const ErrorResultados& e) {
                            malLeidas += motivoVentana(*ventana, ruta, e.what());
                        }
                    }
                    std::string hueco;
                    ventanaModelo->dameTexto("Hueco", hueco);
                    ventana->ponTipoHueco(hueco);
                    ++numeroVentana;
                }
            }
        }
    }
    todos.sumarSuperficies();
    if (!malLeidas.empty()) dameError()->mostrarMensaje(malLeidas.substr(0, malLeidas.size() - 1), "Error");
}

ObjetoBase* Resultados::buscarObjetoNodo(const NodoResultados* nodo) const {
    if (!nodo || !resultadoEdificio_) return nullptr;
    switch (nodo->nivel()) {
        case 0:
            return nodo->texto == kAgrupaciones ? nullptr : resultadoEdificio_.get();
        case 1:
            return resultadoEdificio_->buscarPorNombre(nodo->texto);
        default: {
            ObjetoBase* padre = buscarObjetoNodo(nodo->padre);
            return padre ? padre->buscarPorNombre(nodo->texto) : nullptr;
        }
    }
}

Resultados::Seleccion Resultados::mostrarNodo(const NodoResultados* nodo) const {
    Seleccion s;
    if (!nodo) return s;
    if (nodo->padre && nodo->padre->texto == kAgrupaciones && !nodo->padre->padre) {
        s.formulario = FormularioResultado::agrupacion;
        s.grupo = nodo->grupo;
        return s;
    }
    if (nodo->texto == kAgrupaciones && !nodo->padre) return s;
    if (dameVersion().dameCodigoVersion() == 1 && nodo->nivel() == 1) {
        s.formulario = FormularioResultado::blanco;
        return s;
    }
    s.formulario = nodo->formulario;
    s.objeto = buscarObjetoNodo(nodo);
    return s;
}

bool Resultados::renombrarAgrupacion(const UnionResEspacio* grupo) {
    NodoResultados* agrupaciones = arbol_.buscarRaiz(kAgrupaciones);
    if (!agrupaciones || !grupo) return false;
    for (const auto& nodo : agrupaciones->hijos)
        if (nodo->grupo == grupo) {
            nodo->texto = grupo->dameNombre();
            return true;
        }
    return false;
}

bool Resultados::eliminarAgrupacion(const UnionResEspacio* grupo) {
    NodoResultados* agrupaciones = arbol_.buscarRaiz(kAgrupaciones);
    if (!agrupaciones || !grupo) return false;
    auto& hijos = agrupaciones->hijos;
    const auto p = std::find_if(hijos.begin(), hijos.end(), [&](const auto& n) { return n->grupo == grupo; });
    if (p == hijos.end()) return false;
    hijos.erase(p);
    return true;
}

NodoResultados* Resultados::anadirAgrupacion(UnionResEspacio* grupo) {
    NodoResultados* agrupaciones = arbol_.buscarRaiz(kAgrupaciones);
    if (!agrupaciones || !grupo) return nullptr;
    NodoResultados* nodo = agrupaciones->anadirHijo(grupo->dameNombre(), kImagenEspacio,
                                                    FormularioResultado::agrupacion);
    nodo->grupo = grupo;
    return nodo;
}
