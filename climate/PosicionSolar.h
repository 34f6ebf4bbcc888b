#pragma once

#include <string>
#include <vector>

#include "common/ObjetoBase.h"

template <class T>
class TablaPropiedades;

// Position of the sun for a latitude, a date and a solar hour, computed once at
// construction: sunrise and sunset, direction cosines, azimuth, altitude and zenith,
// and the same angles relative to a surface. The extended-precision sibling of possol.
// A latitude beyond +-90 degrees (the -1000 of "no locality") computes nothing: the
// sun neither rises nor sets and every hour is night.
class PosicionSolar : public ObjetoBase {
public:
    PosicionSolar(float latitud, int mes, int dia, float hora);
    ~PosicionSolar() override = default;

    void dameTexto(const std::string& propiedad, std::string& valor) override;
    void dameReal(const std::string& propiedad, float& valor) override;
    void dameEntero(const std::string& propiedad, int& valor) override;
    void dameBooleano(const std::string& propiedad, unsigned char& valor) override;
    void dameEstado(const std::string& propiedad, Estado& estado) override;
    void ponTexto(const std::string& propiedad, const std::string& valor) override;

    float dameSalida() const { return salida; }      // solar hours; -1 when it does not rise
    float damePuesta() const { return puesta; }      // 25 when it does not set
    long double dameDeclinacion() const { return declinacion; }
    bool dameEsDeDia() const { return esDeDia != 0; }
    float dameAcimutSol() const { return acimutSol; }    // 0 towards the equator, + west
    float dameAlturaSol() const { return alturaSol; }
    float dameCenitSol() const { return cenitSol; }
    float dameAcimutRelativo() const { return acimutRelativo; }
    float dameAlturaRelativa() const { return alturaRelativa; }
    float dameCenitRelativo() const { return cenitRelativo; }
    // Direction cosines: towards the equator, towards the west, vertical.
    void dameCosenos(float& ecuador, float& oeste, float& vertical) const {
        ecuador = cosenos[0];
        oeste = cosenos[1];
        vertical = cosenos[2];
    }

    // Angles of a direction given by its equator-ward, westward and vertical components:
    // azimuth (two-argument, 0 towards the equator), altitude and zenith, degrees.
    static void calcularAngulos(float a, float b, float c, float& acimut, float& altura,
                                float& cenit);

private:
    // The inputs answered and typed by name, with their states and ranges.
    static const TablaPropiedades<PosicionSolar>& propiedades();
    void calcularHorasSol();
    void calcularCosenos();
    void calcularPosicion();
    void calcularRelativa(float a, float b);
    void girarVector();

    float latitud;
    int mes;
    int dia;
    float hora;              // solar hour
    float acimut = 0;
    float altura = 0;
    std::vector<float> horizonteX, horizonteY;   // no writer in the system; kept empty
    int tamanoHorizonte = 0;
    float inclinacion = 90;
    float orientacion = 0;
    float albedo = 0.2f;
    Estado estadoLatitud = clGreen, estadoMes = clGreen, estadoDia = clGreen, estadoHora = clGreen;
    Estado estadoAcimut = clGreen, estadoAltura = clGreen, estadoEsDeDia = clGreen;
    Estado estadoInclinacion = clGreen, estadoOrientacion = clGreen, estadoAlbedo = clGreen;
    long double declinacion = 0;   // degrees
    long double gradosARadianes;
    long double pi;
    unsigned char esDeDia = 0;
    float salida = 0, puesta = 0;
    float cosenos[3] = {0, 0, 0};
    float acimutSol = 0, alturaSol = 0, cenitSol = 0;
    float anguloA = 0, anguloB = 0;
    float matriz[9] = {};
    float vectorSuperficie[3] = {0, 0, 0};
    float acimutRelativo = 0, alturaRelativa = 0, cenitRelativo = 0;
};
