#pragma once

#include "ExtensionEscena.h"

#include <array>

// Camera set-ups of the building scene: the plan view and the four elevations, centred on
// the extent (its centre truncated to whole metres), and the factors by which the
// interactor style turns and dollies the camera.
enum class VistaCamara { planta, alzadoY, alzadoMenosY, alzadoX, alzadoMenosX };

struct PosicionCamara {
    Point3 foco;
    Point3 posicion;
    Point3 arriba;   // view up
    bool planta = false;   // perspective, view angle 45 degrees (the elevations keep both)
};

constexpr double kAnguloVista = 45;    // degrees
constexpr double kZoomVista = 1.4;

PosicionCamara posicionCamara(VistaCamara vista, const ExtensionEscena& e);

// Degrees of azimuth (or elevation) for a drag of `pixeles` across a window `tamano`
// pixels wide (or high): pixeles × (−20 / tamano) × factor.
double anguloRotacion(double pixeles, double tamano, double factor);
// Dolly factor for an upward motion of dy pixels with the renderer's centre at cy:
// 1.1 ^ (factor × dy / cy).
double factorAcercamiento(double dy, double cy, double factor);
// Roll in degrees when the pointer moves from (x0, y0) to (x, y) about the centre (cx, cy).
double anguloGiro(double x, double y, double x0, double y0, double cx, double cy);

// The free view turns like a turntable about the vertical through the focal point: the
// camera keeps its distance, its azimuth turns by `dAzimut` degrees and its elevation by
// `dElevacion`, kept between the horizon and straight overhead, and the view up stays in
// the vertical plane of the line of sight, so the building never turns over. Straight
// overhead the azimuth is read from the view up (the plan view looks north).
constexpr double kElevacionMinima = 0;    // degrees
constexpr double kElevacionMaxima = 90;   // degrees
struct Orbita {
    std::array<double, 3> posicion, arriba;
    double elevacion = 0;   // degrees, after the turn
};
Orbita girarEnTorno(const double foco[3], const double posicion[3], const double arriba[3], double dAzimut,
                    double dElevacion);

// A camera whose line of sight (its direction of projection, a unit vector) is within
// this of the downward vertical looks straight down, as the plan view does: walls are
// seen edge on, as lines that the floors stacked under one another share.
constexpr double kInclinacionDesdeArriba = 5;   // degrees
bool miraDesdeArriba(const double direccion[3]);

// A press that moves no farther than this before its release is a click, not a drag.
constexpr int kPixelesClic = 4;
bool esArrastre(int dx, int dy);
