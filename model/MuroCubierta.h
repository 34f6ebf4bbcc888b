#pragma once

#include "Muro.h"

// A roof or singular exterior element: a surface whose outline is a free 3D polygon,
// with windows like an exterior wall. ROOF record in the project file and the engine
// input; EXTERIOR-WALL through the generic writers. A non-planar element can be split
// into triangular elements of its space. (Its actors in the singular-elements viewer
// belong to the viewer.)
class MuroCubierta : public Muro {
public:
    static constexpr unsigned char codigo = 8;

    explicit MuroCubierta(const std::string& nombre);

    void dameTexto(const std::string& propiedad, std::string& valor) override;
    void dameLista(const std::string& propiedad, ListaTextos& lista) override;
    void ponTexto(const std::string& propiedad, const std::string& valor) override;
    void leer(LeerBDL* lector) override;
    void leerFormatoCorto(LeerBDL*) override {}
    void guardarLibreria() override {}
    void escribir(FILE* f) override;
    void escribirVastronEdificio(FILE* f) override;

    // The ROOF record.
    void escribirComoCubierta(FILE* f);
    // Splits the element into triangles: it keeps the first, its space gets the others.
    // Outlines of 3 to 50 vertices that the triangulator can cut; otherwise the user is
    // told and nothing changes. Answers whether it was split.
    bool triangular();
    // With the automatic triangulation option, a finished element of 4 to 50 vertices is cut.
    bool seCortaAlTerminar() const;
    // That cut, as the element is finished: false when its outline had to be cut and could
    // not be (the user is told); true otherwise, cut or not.
    bool cortarAlTerminar();
    void borrarPoligonoLocal();
    // The local polygon and the orientation are derived from the free vertices again at
    // their next calculation (a finished or read roof keeps them fixed until then).
    void liberarGeometria() { poligonoLocalCalculado = orientacionCalculada = 0; }
};
