#include "EtiquetaEnergetica.h"

#include <algorithm>

int EtiquetaEnergetica::indiceLetra(const std::string& letra) {
    return letra.size() == 1 && letra[0] >= 'A' && letra[0] <= 'G' ? letra[0] - 'A' : -1;
}

EtiquetaEnergetica::Color EtiquetaEnergetica::colorLetra(const std::string& letra) {
    static constexpr Color colores[] = {{0, 255, 0},   {77, 255, 0}, {178, 255, 0},
                                        {255, 255, 0}, {255, 178, 0}, {255, 77, 0},
                                        {255, 0, 0}};
    const int k = indiceLetra(letra);
    return k < 0 ? Color{0, 0, 0} : colores[k];
}

EtiquetaEnergetica::Poligono EtiquetaEnergetica::flechaLetra(int k) {
    const double t = arribaFlecha(k);
    const double L = largoFlecha(k);
    return {{{10, t}, {10, t + 30}, {L + 10, t + 30}, {L + 30, t + 15}, {L + 10, t}, {10, t}}};
}

EtiquetaEnergetica::Indicador EtiquetaEnergetica::posicionIndicador(Tipo tipo,
                                                                     const std::string& letra,
                                                                     double indice) {
    const double x = std::clamp(indice, 0.0, 2.0);
    const int k = std::max(indiceLetra(letra), 0);
    double y;
    if (tipo == Tipo::vivienda) {
        switch (k) {
        case 0: y = 90 + 200 * x; break;
        case 1: y = 125 + (x - 0.15) * 30 / 0.35; break;
        case 2: y = 160 + (x - 0.5) * 60; break;
        case 3: y = 195 + (x - 1) * 40; break;
        case 4: y = 230 + (x - 1.75) * 120; break;
        default: y = arribaFlecha(k) + 15; break;   // no dwelling band: the arrow's middle
        }
    } else {
        switch (k) {
        case 0: y = 90 + 75 * x; break;
        case 1: y = 125 + (x - 0.4) * 120; break;
        case 2: y = 160 + (x - 0.65) * 30 / 0.35; break;
        case 3: y = 195 + (x - 1) * 100; break;
        case 4: y = 230 + (x - 1.3) * 100; break;
        case 5: y = 265 + (x - 1.6) * 75; break;
        default: y = 300; break;
        }
    }
    return {135.0 + 20 * k, y, colorLetra(letra)};
}

EtiquetaEnergetica::Poligono EtiquetaEnergetica::flechaIndicador(double x, double y) {
    return {{{x, y - 15}, {x + 80, y - 15}, {x + 80, y + 15}, {x, y + 15}, {x - 20, y},
             {x, y - 15}}};
}

EtiquetaEnergetica::Disposicion EtiquetaEnergetica::disponer(int ancho, int alto) {
    const int d = (ancho - 370) / 2;
    return {d, 370 + d, (alto - 350) / 6};
}
