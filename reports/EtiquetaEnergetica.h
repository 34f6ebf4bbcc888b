#pragma once

#include <array>
#include <string>

// Geometry of the energy-rating label: the seven letter arrows A ... G with their
// colours, and the indicator arrows that point at a total rating. Pixels, y down.
class EtiquetaEnergetica {
public:
    enum class Tipo { vivienda, terciario };
    struct Color { int rojo, verde, azul; };
    struct Punto { double x, y; };
    using Poligono = std::array<Punto, 6>;

    // Of "A" ... "G"; black for any other text.
    static Color colorLetra(const std::string& letra);
    // 0 for "A" ... 6 for "G"; -1 for any other text.
    static int indiceLetra(const std::string& letra);

    static int arribaFlecha(int k) { return 90 + 35 * k; }
    static int largoFlecha(int k) { return 100 + 20 * k; }
    static Poligono flechaLetra(int k);

    // Where an indicator stands for a letter and an index (clamped to 0 ... 2): the
    // connector starts at `xLetra` (the letter's arrow tip plus 5) and the arrow's
    // middle is at `y`.
    struct Indicador {
        double xLetra;
        double y;
        Color color;
    };
    static Indicador posicionIndicador(Tipo tipo, const std::string& letra, double indice);
    static Poligono flechaIndicador(double x, double y);

    // The picture's columns and rows: d (width of a figure column), x2 (left edge of the
    // reference column) and f (height of one row of the lower table).
    struct Disposicion { int d, x2, f; };
    static Disposicion disponer(int ancho, int alto);
};

// The figures the label shows, per square metre of habitable area. Letters are "A" ...
// "G" ("-" for a cooling figure without a rating).
struct DatosEtiqueta {
    struct Edificio {
        double demandaCalefaccion = 0, demandaRefrigeracion = 0;
        std::string letraDemandaCalefaccion, letraDemandaRefrigeracion;
        double emisionesCalefaccion = 0, emisionesRefrigeracion = 0, emisionesACS = 0;
        std::string letraEmisionesCalefaccion, letraEmisionesRefrigeracion, letraEmisionesACS;
        double emisionesTotales = 0;
        double indice = 0;
        std::string letra;
    };
    EtiquetaEnergetica::Tipo tipo = EtiquetaEnergetica::Tipo::vivienda;
    Edificio objeto;
    Edificio referencia;                  // dwellings only
    std::array<double, 4> limites{};      // L1 ... L4 of the legend, dwellings only
    std::string letraIluminacion;         // tertiary only
    double emisionesIluminacion = 0;      // tertiary only
};
