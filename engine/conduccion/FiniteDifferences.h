#pragma once

#include <string>
#include <vector>

namespace holva {

class Global2;

// One-dimensional nodal model of a layered slab, solved exactly over each time step by
// modal decomposition (face temperatures varying linearly over the step). The face
// fluxes at a step's end are linear in that step's face temperatures:
//   q0 = X T0 + Zc T1 + h0,   q1 = Y T1 + Zc T0 + h1,
// q0, q1 the heat delivered through face 0 and face 1 to their surroundings (W/m2),
// h0, h1 the history terms of the stored state. The same model serves for the
// diffusion of a pollutant (diffusivity, sorption capacity and a unit factor in place
// of conductivity, density and specific heat).
class FiniteDifferences {
public:
    // Layer data from face 0 to face 1. A layer whose properties break the model
    // (a non-positive conductivity or heat capacity) is a fatal check of the run.
    FiniteDifferences(Global2& global, const std::string& tipoModelo, const std::string& modoPropiedades,
                      int numCapas, const float* conductividad, const float* densidad, const float* calorEspecifico,
                      const float* espesor, float valorInicial, float intervalo);

    // Nodes of a layer for its Fourier number k / (rho c) x dt / e^2.
    static int nodosPorFourier(float fourier);

    void avanzar(float t0, float t1);
    // Every node and face back to one temperature (a fresh start of the same model).
    void reiniciar(float valor);
    float dameCoefCara0() const { return float(coefX); }
    float dameCoefCara1() const { return float(coefY); }
    float dameCoefCruzado() const { return float(coefZc); }
    float dameCoefCruzado2() const { return float(coefZc2); }   // face-0 flux per face-1 temperature
    float dameTerminoCara0() const { return float(historia0); }
    float dameTerminoCara1() const { return float(historia1); }
    int dameNumNodos() const { return numNodos; }
    void dameTemperaturasNodos(float* salida) const;
    void damePosicionesNodos(float* salida) const;
    void dameValoresPropios(float* salida, int& cuenta) const;
    const std::vector<double>& dameValoresPropios() const { return valoresPropios; }   // ascending
    void simular(float* q0, float* q1, const float* t0, const float* t1, int pasos);
    void simular(double* q0, double* q1, const double* t0, const double* t1, int pasos);

private:
    using Matriz = std::vector<double>;   // n x n, row-major
    double& en(Matriz& m, int i, int j) const { return m[size_t(i) * size_t(numNodos) + size_t(j)]; }
    double en(const Matriz& m, int i, int j) const { return m[size_t(i) * size_t(numNodos) + size_t(j)]; }
    void dividirEnNodos(int numCapas, const float* conductividad, const float* densidad, const float* calor,
                        const float* espesor);
    void construirModelo(Global2& global);
    void calcularHistoria();
    void avanzarPaso(double t0, double t1);
    template <typename T>
    void simularSerie(T* q0, T* q1, const T* t0, const T* t1, int pasos);

    int numNodos = 0;
    double intervalo;
    std::vector<double> conductividadNodo, capacidadNodo, espesorNodo;   // k, rho c, dx
    std::vector<double> estado;                                          // node temperatures
    std::vector<double> siguiente;                                       // next step's, its room kept
    double contorno[4] = {0, 0, 0, 0};     // previous (T0, T1), current (T0, T1)
    double acoplamiento[2] = {0, 0};       // B0 = G0 / C0, B1 = Gn / C(n-1)
    double conductanciaContorno[2] = {0, 0};
    Matriz phi;                            // state over one step
    std::vector<double> gamma0[2], gamma1[2];   // inputs at the step's start and end: columns of nodes 0 and n-1
    std::vector<double> valoresPropios;    // ascending
    double coefX = 0, coefY = 0, coefZc = 0, coefZc2 = 0;
    double historia0 = 0, historia1 = 0;
};

}  // namespace holva
