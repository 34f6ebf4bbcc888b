#pragma once

#include <vector>

class Coordenadas;
class ObjetoBase;
class Resultados;
struct NodoResultados;

// What the floor animation window takes from a floor node of the demand results tree:
// the model floor, and each of its spaces with its results. The 3D scene decides which of
// them it draws (by the model object that owns each drawing).
struct PlantaVideo {
    struct Espacio {
        ObjetoBase* modelo = nullptr;      // not owned
        ObjetoBase* resultado = nullptr;   // not owned; null when the results lack the space
    };
    ObjetoBase* modelo = nullptr;          // not owned
    std::vector<Espacio> espacios;
};

// The frame of the floors loaded so far: it only widens, from one floor to the next.
struct MarcoVideo {
    float xMaximo = 0, xMinimo = 2000, yMaximo = 0, yMinimo = 2000;
    int alto = 20;   // integer part of yMaximo - yMinimo once a floor widened it

    void ampliar(const Coordenadas& contorno);
};

// The floor of a floor node (level 1 with a text) found by name in the building model,
// its contour widening `marco`; spaces the model floor lacks are passed over. False, with
// nothing changed, for another node or a floor the model lacks.
bool cargarPlantaVideo(ObjetoBase& edificioModelo, const Resultados& resultados, const NodoResultados& nodo,
                       MarcoVideo& marco, PlantaVideo& planta);
