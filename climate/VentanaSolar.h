#pragma once

#include "ObstaculosVentana.h"
#include "PoligonoSombra.h"
#include "TrayectoriasSolares.h"

#include <array>
#include <string>
#include <vector>

// A point of the stereographic chart (chart units; the disk has radius `radioCarta`).
struct PuntoCarta {
    double u = 0, v = 0;
};

// One step of the animation over the sun paths: the sun in the window frame and the
// shaded fraction of the glass for that hour.
struct PasoAnimacion {
    int serie = 0;             // 0 21 Dec., 1 21 Sep./Mar., 2 21 Jun.
    int hora = 0;              // clock hour 0..23
    bool delante = false;      // the sun lights the front of the window (a marker is drawn)
    std::array<float, 3> luz{};   // unit light direction in the window frame
    float fraccion = 1.0f;     // shaded fraction of the glass
};

// The headless model of the window solar view: one window with its overhang, fins and
// setback in the window frame (cm; x along the width, y into the room, z up; the outer
// wall face at y = 0 and the glass at y = SETBACK), its 36-point model, the stereographic
// chart of what the glass sees and the shading of the glass by its own devices.
class VentanaSolar {
public:
    enum Parametro {
        ANCHO, ALTO, ALERO_A, ALERO_B, ALERO_D, ALERO_ANGULO, ALERO_W,
        ALETA_IZQ_A, ALETA_IZQ_B, ALETA_IZQ_D, ALETA_IZQ_H,
        ALETA_DER_A, ALETA_DER_B, ALETA_DER_D, ALETA_DER_H, RETRANQUEO, NUM_PARAMETROS
    };
    // Float offsets of the quadrilaterals in `tablaGeometria`.
    enum Cara { VIDRIO = 0, ALERO = 12, ALETA_IZQ = 24, ALETA_DER = 36, HUECO = 48,
                JAMBA_IZQ = 60, DINTEL = 72, JAMBA_DER = 84, ALFEIZAR = 96 };

    VentanaSolar();

    // The 16 parameters already in cm (angle in radians) and the outward normal of the
    // window in the sun frame. Clears the flag of each missing device.
    void cargarVentana(const float* parametros, const std::array<float, 3>& normal);
    // The same from a window file (`VENTANA.DAT`: normal, then the parameters in metres).
    // A missing or short file throws ErrorLectura and leaves the window as it was.
    void leerVentana(const std::string& ruta);
    // Points P0..P35, margins, `tablaGeometria`.
    void construirModelo();
    void situarObservador();

    PuntoCarta proyectarEstereografica(const std::array<double, 3>& punto, int modo) const;
    // 20 points from a towards b at equal angular steps seen from the observer.
    std::vector<std::array<float, 3>> dividirArista(const std::array<float, 3>& a,
                                                    const std::array<float, 3>& b) const;
    // 80 chart points of the quadrilateral of `tablaGeometria` at float `indice`.
    std::vector<PuntoCarta> proyectarContorno(int indice) const;
    std::vector<PuntoCarta> proyectarSuelo() const;
    std::vector<PuntoCarta> proyectarCielo() const;
    // The chart outline of an obstacle (points in m in the window-rectangle frame): its
    // four edges split linearly, points behind the glass on the rim. Empty when it is not
    // drawn: not exactly four points, or none in front of the glass.
    std::vector<PuntoCarta> proyectarObstaculo(const ObstaculoVentana& obstaculo) const;
    // The horizontal plane through the top (window tilted up) or bottom (tilted down) edge
    // of the wall patch, as four corners; none for a vertical window.
    std::vector<std::array<float, 3>> horizonte() const;
    // Tilt (negative for a window facing down) and azimuth (degrees) that place the marker
    // of the building's Y axis; both 0 for a window facing straight up or down.
    std::array<double, 2> orientacionIndicadorY() const;

    // Where the sun of direction `luz` (light travelling, window frame) is drawn.
    PuntoCarta proyectarSol(const std::array<float, 3>& luz) const;

    // The light direction in the window frame of a sun vector; false when the sun is
    // down or does not light the front of the window.
    bool direccionLuz(const VectorSol& sol, std::array<float, 3>& luz) const;
    // Shaded fraction of the glass (0..1) for a unit light direction in the window frame.
    float calcularFraccionSombra(const std::array<float, 3>& luz);
    // The step of the sun vector at `posicion` of the paths (0..23 December, 24..47
    // September/March, 48.. June); a sun in front leaves its shadows in the model.
    PasoAnimacion pasoAnimacion(const VectorSol& sol, int posicion);
    // One step per sun vector, as the animation walks them.
    std::vector<PasoAnimacion> recorrerTrayectorias(const std::vector<VectorSol>& soles);

    const float* dameParametros() const { return parametros_.data(); }
    const std::array<float, 3>& dameNormal() const { return normal_; }
    const std::array<std::array<float, 3>, 36>& damePuntos() const { return puntos_; }
    const float* dameTablaGeometria() const { return tablaGeometria_.data(); }
    const std::array<double, 3>& dameObservador() const { return observador_; }
    const PoligonoSombra& dameSombra(int i) const { return sombras_[size_t(i)]; }
    // Whether shadow i (9..18) was cast completely for the last sun.
    bool hayProyeccion(int i) const { return proyectada_[size_t(i)]; }
    double dameMargen() const { return margen_; }
    double dameCotaSuperior() const { return cotaSuperior_; }
    double dameCotaSuelo() const { return cotaSuelo_; }

    bool hayAlero = true, hayAletaIzquierda = true, hayAletaDerecha = true, hayRetranqueo = true;
    double radioCarta = 1000;

private:
    void cargarPoligonosSombra();
    // Casts the corners of polygon `desde` along `luz` onto the plane of `sobre` into `en`.
    void proyectarSombra(int desde, int sobre, int en, const std::array<float, 3>& luz);
    bool estaEnSombra(const Point3& p) const;
    std::vector<PuntoCarta> proyectarTramos(const std::array<std::array<float, 3>, 4>& esquinas) const;

    std::array<float, NUM_PARAMETROS> parametros_{};
    std::array<float, 3> normal_{0, 1, 0};
    std::array<std::array<float, 3>, 36> puntos_{};
    std::array<float, 108> tablaGeometria_{};
    std::array<double, 3> observador_{0, 0, 0};
    double margen_ = 0, cotaSuperior_ = 0, cotaSuelo_ = 0;   // m, zt, zg of the wall patch
    std::array<PoligonoSombra, 19> sombras_;
    std::array<bool, 19> proyectada_{};
};
