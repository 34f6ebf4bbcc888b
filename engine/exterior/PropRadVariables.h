#pragma once

#include "engine/exterior/PropRad.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

class Aleatorio;
class Directorios;

namespace holva {

// A cumulative distribution of directions about a surface's normal: angle (degrees)
// and the probability of the directions up to it, from an angle table file.
struct TablaAngulos {
    std::vector<float> angulos;
    std::vector<float> probabilidades;

    // The file: the row count ("%d"), then that many rows "%f %f". A missing or
    // unreadable file, or one whose rows are missing or out of order, throws FinCalculo
    // (exit 3) naming it.
    static TablaAngulos leer(const std::string& ruta);
};

// The angle tables of a building's surfaces: each file of the LIB folder is read once
// and shared by every surface that names it.
class TablasAngulos {
public:
    explicit TablasAngulos(const Directorios& directorios) : directorios_(directorios) {}

    // The table of a bare file name. A name with a folder separator or ".." throws
    // FinCalculo (exit 3); reading errors as TablaAngulos::leer.
    std::shared_ptr<const TablaAngulos> dame(const std::string& fichero);

private:
    const Directorios& directorios_;
    std::map<std::string, std::shared_ptr<const TablaAngulos>> leidas_;
};

// The radiative properties of a wall, window or other traced surface: nominal solar
// transmittance and reflectance, the angle tables of the directions it sends radiation
// on, random and regular sampling directions, and the traced results.
class PropRadVariables : public PropRad {
public:
    // Table files come from `tablas`; a table is asked for only when its nominal value is
    // above 0. Draws come from `aleatorio`, the run's generator.
    PropRadVariables(int numPuntos, const std::string& ficheroTransmitancia, const std::string& ficheroReflectancia,
                     float transmitancia, float reflectancia, TablasAngulos& tablas, Aleatorio& aleatorio);

    float dameReflectanciaSolar() const override { return reflectancia_; }
    bool dameDireccionDifusa(Vector3& direccion) override;
    void sortearAngulos(float& polar, float& azimut) override;
    void dameAngulosMuestra(int k, int& puntos, float& polar, float& azimut) const override;
    void dameAngulosMuestraRejilla(int puntos, int k, int n, int m, float& polar, float& azimut) const override;
    void ajustarRejilla(int& puntos, int& n, int& m) const override;
    int sortearReflexion(int tipo, Rayo& rayo) override;
    double dameUmbralAbsorcion() const override { return umbralAbsorcion_; }
    float dameAbsortancia() const override;
    float dameReflectancia() const override { return reflectancia_; }
    float dameReflectanciaAngular(float) const override { return reflectancia_; }
    float dameTransmitanciaAngular(float) const override { return transmitancia_; }
    int dameNumeroPuntos() const override { return numPuntos_; }
    void dameRejilla(int& puntos, int& n, int& m) const override;
    void reservarResultados(int puntos, int n, int m, int cuentaB, int cuentaA) override;
    void guardarResultados(const ResultadosTrazado& resultados) override;
    const ResultadosTrazado* dameResultados() const override { return &resultados_; }

    bool tieneTablaTransmitancia() const { return leidaTransmitancia_; }
    bool tieneTablaReflectancia() const { return leidaReflectancia_; }

private:
    float sortear();   // rand() / 32767
    float polarDeProbabilidad(float c) const;

    bool leidaTransmitancia_ = false;
    bool leidaReflectancia_ = false;
    std::shared_ptr<const TablaAngulos> tablaReflectancia_;    // empty when not read
    std::shared_ptr<const TablaAngulos> tablaTransmitancia_;
    float transmitancia_;
    float reflectancia_;
    double umbralAbsorcion_ = 0.0;
    int numPuntos_;
    int n_ = 0, m_ = 0;
    Aleatorio& aleatorio_;
    ResultadosTrazado resultados_;
};

}  // namespace holva
