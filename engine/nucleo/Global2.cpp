#include "engine/nucleo/Global2.h"

#include "engine/nucleo/FinCalculo.h"

#include <exception>
#include <new>

namespace holva {

Global2::Global2() = default;

Global2::Global2(const std::string& rutaLog) : registro_(rutaLog), tolerancia_(0.01f), stefanBoltzmann_(5.67e-8f) {}

Global2::~Global2() {
    // A run that ended through a fatal check, or whose stack is unwinding, writes no verdict.
    if (esNombrado() && !registro_.estaTerminado() && std::uncaught_exceptions() == 0) {
        try {
            finalizar();
        } catch (...) {
        }
    }
}

void Global2::leerParametros(const LeerBDL& lector, const std::string& ruta, const ValoresPorDefecto& defectos) {
    // The run log is opened for every building type, so a failed reference run also
    // leaves its reason.
    registro_.abrir(ruta);
    ajustes_.leer(lector, defectos, registro_);
}

void Global2::limitar(float& valor, float minimo, float maximo) {
    if (valor < minimo) valor = minimo;
    if (valor > maximo) valor = maximo;
}

float Global2::maximo(int n, const float* valores) {
    float m = -1e20f;
    for (int i = 0; i < n; ++i)
        if (valores[i] > m) m = valores[i];
    return m;
}

// --- weather year -----------------------------------------------------------------

AnoClimatico Global2::leerFicheroClima(const std::string& ruta) {
    try {
        return AnoClimatico::leer(ruta);
    } catch (const FinCalculo& e) {
        comprobar(false, e.what());
    }
    return {};
}

// --- hourly load files ------------------------------------------------------------

void Global2::abrirFicherosCargas(const std::string& rutaTC, const std::string& rutaTV) {
    comprobar(cargas_.abrir(rutaTC, rutaTV),
              "No se pueden crear los ficheros de cargas " + rutaTC + " y " + rutaTV);
}

void Global2::reservarCargas(int numZonas) {
    try {
        cargas_.reservar(numZonas, ajustes_.dameNumHoras());
    } catch (const std::bad_alloc&) {
        comprobar(false, "Sin Memoria");
    }
}

void Global2::escribirCargas(int) {
    comprobar(cargas_.escribir(), "No se pueden escribir los ficheros de cargas");
}

// --- linear algebra ---------------------------------------------------------------

namespace {

// A zero pivot is recorded in the run log like every other fatal check.
template <class F>
void conRegistro(RegistroCalculo& registro, F operacion) {
    try {
        operacion();
    } catch (const FinCalculo& e) {
        registro.comprobar(false, e.what());
    }
}

}  // namespace

void Global2::invertirMatriz(MatrizF& a) { conRegistro(registro_, [&] { AlgebraDensa::invertirMatriz(a); }); }
void Global2::invertirMatrizDoble(MatrizD& a) { conRegistro(registro_, [&] { AlgebraDensa::invertirMatrizDoble(a); }); }
void Global2::resolverSistema(MatrizF& a, std::vector<float>& b) {
    conRegistro(registro_, [&] { AlgebraDensa::resolverSistema(a, b); });
}

// --- user functions ---------------------------------------------------------------

void Global2::crearFunciones(const std::vector<std::string>& nombres, const std::vector<std::string>& expresiones,
                             const std::vector<std::vector<std::string>>& variables) {
    try {
        funciones_.crear(nombres, expresiones, variables);
    } catch (const FinCalculo& e) {
        comprobar(false, e.what());
    }
}

float Global2::evaluarFuncion(int indice, const double* valores) {
    try {
        return funciones_.evaluar(indice, valores);
    } catch (const FinCalculo& e) {
        comprobar(false, e.what());
    }
    return 0.0f;
}

}  // namespace holva
