#include "ResultadosZenda.h"

#include "LecturaResultados.h"
#include "ResEdificioChileZenda.h"
#include "ResEdificioZenda.h"
#include "Resultados.h"
#include "common/Directorios.h"
#include "common/Error.h"
#include "platform/ErrorFichero.h"
#include "platform/FicheroTexto.h"

namespace {

constexpr int kImagenEdificio = 6, kImagenPlanta = 0, kImagenEspacio = 1;

// A space name is used as a file name only when it names no other folder.
bool esNombreFichero(const std::string& nombre) {
    return !nombre.empty() && nombre.find_first_of("/\\") == std::string::npos && nombre != "." &&
           nombre != "..";
}

}  // namespace

ResPlantaZenda::ResPlantaZenda(const std::string& nombre) : Contenedor(nombre) { tipo = 1; }

ResEspacioZenda::ResEspacioZenda(const std::string& nombre) : Contenedor(nombre) { tipo = 2; }

void ResEspacioZenda::leerResultadosObjeto(std::FILE* f) { leerBalanceEspacio(f, balance_); }
void ResEspacioZenda::leerResultadosReferencia(std::FILE* f) { numComponentesReferencia_ = saltarBalanceEspacio(f); }
void ResEspacioZenda::leerResultadosPeor(std::FILE* f) { leerResultadosReferencia(f); }
void ResEspacioZenda::leerResultadosMejor(std::FILE* f) { leerResultadosReferencia(f); }

void ResEspacioZenda::exportarTexto(std::FILE* f) const {
    auto escribirFila = [f](const char* nombre, const FilaBalance& fila) {
        const auto& v = fila.valores;
        std::fprintf(f, "\n%s\t%f\t%f\t%f\t%f\t%f\t%f", nombre, v[0], v[1], v[2], v[3], v[4], v[5]);
    };
    auto cabecera = [f]() {
        std::fprintf(f, "\n\t\tCalefaccion \t\t\t Refrigeracion");
        std::fprintf(f, "\nNombre\tGanancia\tPerdidas\tNeto\tGanancia\tPerdidas\tNeto");
    };
    std::fprintf(f, "Nombre del espacio: %s", nombre.c_str());
    std::fprintf(f, "\nConceptos");
    cabecera();
    for (int i = 0; i < 8; ++i) escribirFila(balance_.conceptos[i].nombre.c_str(), balance_.conceptos[i]);
    escribirFila("Total", balance_.conceptos[8]);
    std::fprintf(f, "\n\nComponentes");
    cabecera();
    for (const FilaBalance& c : balance_.componentes) escribirFila(c.nombre.c_str(), c);
}

std::string ResEspacioZenda::exportarTexto(const Directorios& directorios) const {
    if (!esNombreFichero(nombre)) {
        dameError()->mostrarMensaje("El nombre del espacio " + nombre + " no sirve como nombre de fichero",
                                    "Error");
        return {};
    }
    const std::string ruta = directorios.dameRutaDOC(nombre + ".txt");
    try {
        guardarFicheroSeguro(ruta, [this](std::FILE* f) { exportarTexto(f); });
    } catch (const ErrorFichero&) {
        dameError()->mostrar(0, ruta);
        return {};
    }
    return ruta;
}

ResultadosZenda::ResultadosZenda(const Directorios& directorios, bool chile)
    : directorios_(directorios), chile_(chile), edificio_(crearEdificio("Hola")) {}

ResultadosZenda::~ResultadosZenda() = default;

std::unique_ptr<Contenedor> ResultadosZenda::crearEdificio(const std::string& nombre) const {
    if (chile_) return std::make_unique<ResEdificioChileZenda>(nombre);
    return std::make_unique<ResEdificioZenda>(nombre);
}

bool ResultadosZenda::cargar(const std::string& objeto, const std::string& referencia,
                             const std::string& raiz) {
    if (raiz.empty()) return false;
    ocultarAvisos();
    return cargarObjeto(objeto, raiz) && cargarReferencia(referencia, raiz);
}

bool ResultadosZenda::cargarChile(const std::string& objeto, const std::string& peor,
                                  const std::string& mejor, const std::string& raiz) {
    return cargarObjeto(objeto, raiz) && cargarPeor(peor, raiz) && cargarMejor(mejor, raiz);
}

bool ResultadosZenda::cargarObjeto(const std::string& objeto, const std::string& raiz) {
    if (raiz.empty()) return false;
    // The building's result takes the project's name: the result file's ("<project>O") is
    // no name the user gave.
    edificio_ = crearEdificio(raiz);
    FicheroResultados fichero;
    if (fichero.abrir(directorios_.dameRutaRES(objeto + ".res"))) {
        try {
            leerObjeto(fichero.dameFichero(), raiz);
            return true;
        } catch (const ErrorResultados&) {
            edificio_ = crearEdificio(raiz);
            if (!arbol_.dameRaices().empty()) arbol_.eliminarUltimaRaiz();
        }
    }
    dameError()->mostrar(7, "");
    return false;
}

void ResultadosZenda::leerObjeto(std::FILE* f, const std::string& raiz) {
    NodoResultados* nodoRaiz = arbol_.anadirRaiz(raiz, kImagenEdificio, FormularioResultado::edificio);
    saltarLineas(f, 1);
    const int numPlantas = leerCuenta(f);
    for (int p = 0; p < numPlantas; ++p) {
        const std::string nombrePlanta = leerNombrePlanta(f);
        auto* planta = dynamic_cast<Contenedor*>(crearHijoResultado(*edificio_, nombrePlanta, 56));
        NodoResultados* nodoPlanta = nodoRaiz->anadirHijo(nombrePlanta, kImagenPlanta, FormularioResultado::blanco);
        const int numEspacios = leerNumeroZonas(f);
        for (int e = 0; e < numEspacios; ++e) {
            const std::string nombreEspacio = leerNombreZona(f);
            ObjetoBase* espacio = planta ? crearHijoResultado(*planta, nombreEspacio, 57) : nullptr;
            if (!espacio) throw ErrorResultados("Nombre de espacio no v\xE1lido: " + nombreEspacio);
            nodoPlanta->anadirHijo(nombreEspacio, kImagenEspacio, FormularioResultado::espacio);
            static_cast<Contenedor*>(espacio)->leerResultadosObjeto(f);
            saltarLineas(f, 1);
        }
    }
    edificio_->leerResultadosObjeto(f);
    saltarLineas(f, 1);
}

bool ResultadosZenda::cargarReferencia(const std::string& referencia, const std::string&) {
    return cargarOtro(referencia, Lectura::referencia);
}
bool ResultadosZenda::cargarPeor(const std::string& peor, const std::string&) {
    return cargarOtro(peor, Lectura::peor);
}
bool ResultadosZenda::cargarMejor(const std::string& mejor, const std::string&) {
    return cargarOtro(mejor, Lectura::mejor);
}

bool ResultadosZenda::cargarOtro(const std::string& nombre, Lectura lectura) {
    FicheroResultados fichero;
    if (fichero.abrir(directorios_.dameRutaRES(nombre + ".res"))) {
        try {
            leerOtro(fichero.dameFichero(), lectura);
            return true;
        } catch (const ErrorResultados&) {
        }
    }
    dameError()->mostrar(7, "");
    return false;
}

void ResultadosZenda::leerOtro(std::FILE* f, Lectura lectura) {
    auto leer = [lectura, f](Contenedor& c) {
        switch (lectura) {
            case Lectura::referencia: c.leerResultadosReferencia(f); break;
            case Lectura::peor: c.leerResultadosPeor(f); break;
            case Lectura::mejor: c.leerResultadosMejor(f); break;
        }
    };
    saltarLineas(f, 1);
    const int numPlantas = leerCuenta(f);
    for (int p = 0; p < numPlantas; ++p) {
        const std::string nombrePlanta = leerNombrePlanta(f);
        ObjetoBase* planta = edificio_->buscarPorNombre(nombrePlanta);
        const int numEspacios = leerNumeroZonas(f);
        for (int e = 0; e < numEspacios; ++e) {
            const std::string nombreEspacio = leerNombreZona(f);
            auto* espacio = dynamic_cast<ResEspacioZenda*>(planta ? planta->buscarPorNombre(nombreEspacio) : nullptr);
            // A space the object tree lacks is read past.
            if (espacio)
                leer(*espacio);
            else
                saltarBalanceEspacio(f);
            saltarLineas(f, 1);
        }
    }
    leer(*edificio_);
    saltarLineas(f, 1);
}

ObjetoBase* ResultadosZenda::buscarObjetoNodo(const NodoResultados* nodo) const {
    if (!nodo) return nullptr;
    switch (nodo->nivel()) {
        case 0: return edificio_.get();
        case 1: return edificio_->buscarPorNombre(nodo->texto);
        default: {
            ObjetoBase* planta = edificio_->buscarPorNombre(nodo->padre->texto);
            return planta ? planta->buscarPorNombre(nodo->texto) : nullptr;
        }
    }
}

int ResultadosZenda::dameDemandasEspacio(const std::string& espacio, float& cal, float& ref) const {
    auto* e = dynamic_cast<ResEdificioZenda*>(edificio_.get());
    return e ? e->dameDemandasEspacio(espacio, cal, ref) : 0;
}

void ResultadosZenda::dameReal(const std::string& clave, float& valor) const { edificio_->dameReal(clave, valor); }

void ResultadosZenda::obtenerTablaEspacios(std::vector<ListaTextos>& columnas) const {
    edificio_->rellenarTablaInforme(columnas);
}

bool ResultadosZenda::verificarCumplimiento(ListaTextos& lista) const {
    return edificio_->verificarCumplimiento(lista);
}

void ResultadosZenda::mostrarAvisos(const ListaTextos& mensajes, const ListaTextos& grupos) const {
    std::vector<ListaTextos> listas{mensajes, grupos};
    edificio_->mostrarAvisos(listas);
}

void ResultadosZenda::ocultarAvisos() const { edificio_->ocultarAvisos(); }
