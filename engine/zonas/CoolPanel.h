#pragma once

#include "engine/elementos/Elemento.h"
#include "engine/zonas/AirRadiator.h"
#include "engine/zonas/ComunDispositivos.h"
#include "engine/zonas/Pdec.h"
#include "engine/zonas/WaterRadiator.h"

#include <memory>
#include <string>
#include <vector>

class LeerBDL;

namespace holva {

// Radiant cooling (or heating) panel: a slab with water ducts, described by a
// three-node transfer-function matrix (face 0, face 1, water). Each step the water node
// is eliminated through the ducts' water-side conductance, so the zone sees two surface
// fluxes linear in the two surface temperatures; the panel then gives the outlet water.
// Only the direct method drives it.
class CoolPanel : public ElementoND {
public:
    // Reads the COOL-PANEL record `nombre` of `origen`, its transfer function and its
    // devices. Missing records and keywords, a matrix other than 3 x 3, RP-NEXT-TO
    // naming no zone of `nombresZonas` and a WATER-FLOW of 0 are input errors naming
    // the panel (exit 3).
    CoolPanel(const EntornoElementos& entorno, const EntornoDispositivos& dispositivos, const LeerBDL& origen,
              const std::string& nombre, float area0, float area1, int codigo0, int codigo1,
              const std::vector<std::string>& nombresZonas);

    float dameCoeficienteNodos(int i, int j) const override;
    float dameTerminoIndependiente(int i) const override;
    void avanzarPasoNodos(int paso, float t0, float t1) override;
    void calcularHistoriaNodos(int paso) override;
    float dameCaudalAgua() const override { return caudalAgua; }
    float dameTemperaturaSalidaAgua() const override;
    int dameCircuito() const override { return circuito; }
    void ponTemperaturaEntradaAgua(float t) override { temperaturaAgua = t; }

    // Stored node temperature and flux at a position (step s at s - 1, step 0 at 0).
    float dameTemperaturaNodo(int nodo, int posicion) const;
    float dameFlujoNodo(int nodo, int posicion) const;
    double dameConductanciaAgua() const { return conductanciaAgua; }   // W/K
    float dameTemperaturaEntradaAgua() const { return temperaturaAgua; }
    WaterRadiator* dameRadiadorAgua() const { return radiadorAguaPropio_.get(); }

private:
    void leerFuncionTransferencia(const LeerBDL& origen, const LeerBDL& panel);
    std::vector<float> leerSerie(const LeerBDL& origen, const std::string& serie, const char* mensaje) const;
    void leerCircuito(const LeerBDL& origen, const LeerBDL& panel, const std::vector<std::string>& nombresZonas);
    void leerDispositivos(const LeerBDL& origen, const LeerBDL& panel);
    void fallo(bool condicion, const std::string& texto) const;
    double divisorAgua() const;   // d = G - C22
    float coeficiente(int i, int j) const { return coeficienteNodo[size_t(i)][size_t(j)]; }
    int posicion(int paso) const { return paso > 0 ? paso - 1 : 0; }
    float pasado(const std::vector<float>& serie, int posicion) const { return serie[size_t(std::max(posicion, 0))]; }

    const EntornoDispositivos& dispositivos_;
    float coefPelicula = 0.0f;         // W/m2K
    float coefPeliculaActual = 0.0f;   // W/m2K
    float temperaturaAgua = 0.0f;      // inlet, C
    float caudalAgua = 0.0f;           // kg/s
    float diametro = 0.0f;             // m
    float longitud = 0.0f;             // m
    float numConductos = 0.0f;
    double conductanciaAgua = 0.0;     // G, W/K
    std::string metodoPanel = "TRANSFER_FUNCTION";
    std::vector<float> programa;
    int pasoActual = 0;
    int circuito = -1;
    int dimension = 0;
    std::vector<std::vector<std::vector<float>>> numeradores;   // [a][b][k], area-scaled
    std::vector<std::vector<float>> denominadores;
    std::vector<float> temperaturaSalida;   // per step
    std::unique_ptr<Pdec> pdecPropio_;
    std::unique_ptr<AirRadiator> radiadorAirePropio_;
    std::unique_ptr<WaterRadiator> radiadorAguaPropio_;
    TrazaAlterna traza_;
};

}  // namespace holva
