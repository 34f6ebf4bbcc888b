#pragma once

#include <string>
#include <vector>

class ObjetoBase;

// One point of a contour drawn in the scene, in metres.
struct PuntoEscena {
    float x = 0;
    float y = 0;
    float z = 0;
};

// One polygon of the scene: its kind (the owner's type code) and its points.
struct PoligonoEscena {
    int tipo = 0;
    std::vector<PuntoEscena> puntos;
};

// The building scene as the model sees it: one scene polygon per drawable object, keyed
// by the object's unique number. The 3D editor implements it; headless programs and the
// library manager use the null scene, which draws nothing.
class PuertoEscena {
public:
    virtual ~PuertoEscena() = default;

    // Adds the object's polygon and its drawing. The owner text is "NULL" for floors
    // and spaces; `propietario` is not owned.
    virtual void anadirPoligono(const std::vector<PuntoEscena>& contorno, int codigoUnico,
                                unsigned char tipo, const std::string& nombre1,
                                const std::string& nombre2, const std::string& nombre3,
                                const std::string& textoPropietario,
                                ObjetoBase* propietario) = 0;
    // Replaces the points of the polygon of that number (of those names when the number
    // is 0); nothing when there is none.
    virtual void actualizarPoligono(const std::vector<PuntoEscena>& contorno, int codigoUnico,
                                    unsigned char tipo, const std::string& nombre1,
                                    const std::string& nombre2, const std::string& nombre3) = 0;
    // Removes the polygon of that number and its drawing; nothing when there is none.
    virtual void eliminarPoligono(int codigoUnico) = 0;
    // Highlights the polygon of that number, restoring the one highlighted before.
    virtual void resaltarPoligono(int codigoUnico) = 0;
    // Every polygon of the scene, in list order; none in a scene that keeps none.
    virtual std::vector<PoligonoEscena> damePoligonos() const { return {}; }
};

// The scene in force in the process context: the null scene until a program installs another.
PuertoEscena& damePuertoEscena();

// Installs `escena` (not owned; it must outlive its use). nullptr restores the null scene.
void ponPuertoEscena(PuertoEscena* escena);
