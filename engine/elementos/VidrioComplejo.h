#pragma once

#include "Vidrio.h"

#include <memory>
#include <string>
#include <vector>

class LeerBDL;

namespace holva {

class Global2;

// A multi-layer glazing described pane by pane in the glazing library: angular optics
// of every pane, and a steady network of the faces of all panes with conduction
// through the panes, films across the gaps and linearised long-wave exchange.
// Faces: pane i has node 2i towards outside and 2i + 1 towards the room.
class VidrioComplejo : public Vidrio {
public:
    // The entry `codigo` (type GLASS-TYPE-CODE) of the library file `rutaLibreria`. A
    // missing file, a missing or malformed entry and an over-long entry end the run (exit 3).
    static std::unique_ptr<VidrioComplejo> leer(const std::string& rutaLibreria, const std::string& codigo,
                                                Global2& global);
    // From the entry's text; `codigo` names it in messages.
    VidrioComplejo(const LeerBDL& entrada, const std::string& codigo, Global2& global);

    float dameAbsortanciaNormal() const override { return absortanciaNormal_[0]; }
    float dameTransmitanciaDirecta() const override { return transmitanciaDirecta_; }
    // Diffuse light goes through at the hemispherical transmittance.
    float dameTransmitanciaDifusa() const override { return transmitanciaHemisferica_; }
    float dameU() override { return uCentro_; }
    // Its transmittances are its own, not a reference pane's: no shading coefficient
    // scales them (0 would let no sun in).
    float dameFactorTransmitido() const override { return 1.0f; }
    void ponCoeficientesPelicula(float hoc, float hor, float hic, float hir) override;
    void calcularTemperaturas(float angulo, float directa, float difusa, float tExterior, float tRadianteExterior,
                              float cara1, float tInterior, float tRadianteInterior, float& t0,
                              float& t1) override;

    int dameNumeroCapas() const { return n_; }
    const std::vector<float>& dameTemperaturasNodos() const { return temperaturas_; }   // C
    float dameGananciaTotal() const { return gananciaTotal_; }                           // W/m2
    float dameOndaLargaInterior() const { return ondaLargaInterior_; }                   // W/m2
    float dameOndaLargaExterior() const { return ondaLargaExterior_; }                   // W/m2
    float dameConveccionInterior() const { return conveccionInterior_; }                 // W/m2
    float dameSolarTransmitido() const { return solarTransmitido_; }                     // W/m2

private:
    using MatrizD = std::vector<std::vector<double>>;
    void leerEntrada(const LeerBDL& entrada, const std::string& codigo);
    void montarSistema(float coseno, float directa, float difusa, float tExterior, float tRadianteExterior,
                       float cara1, float tInterior, float tRadianteInterior);
    long caraEnfrente(size_t k) const;
    void invertirIntercambio();
    void montarOndaLarga(float tExterior, float tRadianteExterior, float tInterior, float tRadianteInterior);
    void montarPaneles(float coseno, float directa, float difusa, float cara1);
    void montarPeliculas(float tExterior, float tInterior);
    void guardarResultados(float tInterior);

    Global2& global_;
    float uCentro_ = 0.0f;                      // W/m2K
    int n_ = 0;                                 // panes
    float ondaLargaExterior_ = 0.0f;
    std::vector<float> conductividad_;          // W/mK
    std::vector<float> espesor_;                // m
    std::vector<float> h_;                      // W/m2K, one film per face
    std::vector<float> transmitanciaIR_;        // per face (diagonal)
    std::vector<float> emisividad_;             // per face
    std::vector<float> absortanciaHora_;        // per face: beam absorptance of the pane on its outer face
    std::vector<float> temperaturas_;           // per face, C after a calculation
    float gananciaTotal_ = 0.0f;
    float ondaLargaInterior_ = 0.0f;
    float conveccionInterior_ = 0.0f;
    float solarTransmitido_ = 0.0f, solarDirectoTransmitido_ = 0.0f, solarDifusoTransmitido_ = 0.0f;
    // Work storage of the network, sized once.
    MatrizD sistema_, p_, g_;   // system (inverted in place), P, long-wave conductances G
    std::vector<double> fuenteOndaLarga_, segundoMiembro_, t_;
    float transmitanciaDirecta_ = 0.0f;
};

}  // namespace holva
