/*
 * Reads, writes and edits a building shade that is either a polygon of 3D vertices or a rectangle.
 * The state of X decides the form: reading and writing ask esPoligonal to choose between the
 * vertices and the base class's rectangle. The vertices are kept in `puntos`, and the methods here
 * that replace them refresh the scene afterwards.
 */
#include "BuildingShade.h"

#include <cstdio>

#include "bdBuildingShades.h"
#include "common/LeerBDL.h"
#include "platform/PuertoUI.h"

BuildingShade::BuildingShade(const std::string& nombre) : ElementoSombra(nombre, codigo) {}

Contenedor* BuildingShade::dameLista() { return dameBdBuildingShades(); }

void BuildingShade::leer(LeerBDL* lector) {
    // The base reads first because esPoligonal depends on `estadoX`, which belongs to it; the
    // vertices are read only for the polygon form.
    ElementoSombra::leer(lector);
    if (!esPoligonal()) return;
    const int n = lector ? lector->contarVertices() : 0;
    std::vector<std::array<float, 3>> leidos;
    if (n > 0) lector->leerVertices3D(n, leidos);
    puntos.redimensionar(n);
    // Bounded by both counts, so a reader that delivers fewer vertices than it counted is not read
    // past its end.
    for (int i = 0; i < n && i < static_cast<int>(leidos.size()); ++i)
        puntos.ponPunto(i, leidos[i][0], leidos[i][1], leidos[i][2]);
    actualizarEscena();
}

void BuildingShade::escribir(FILE* f) {
    const double areaVertices = puntos.dameNumeroPuntos() >= 3 ? puntos.calcularArea() : 0.0;
    // A shade with no extent is left out of the file: one 3 wide and 0 high, without three
    // vertices, writes nothing.
    if ((altura == 0 || anchura == 0) && areaVertices == 0) return;
    std::fprintf(f, "\"%s\" = BUILDING-SHADE\n", nombre.c_str());
    escribirOptica(f);
    if (esPoligonal()) {
        // Vertices are numbered from 1 in the record, so point 0 is written as V1.
        for (int i = 0; i < puntos.dameNumeroPuntos(); ++i)
            std::fprintf(f, "      V%-2d      =( %.7g, %.7g, %.7g )\n", i + 1, puntos.dameX(i), puntos.dameY(i),
                         puntos.dameZ(i));
    } else {
        escribirRectangulo(f);
    }
    std::fprintf(f, "           ..\n");
}

void BuildingShade::actualizarEscena() { mostrarEnEscena(puntos, "NULLL", "NULL", nombre, nombre); }

void BuildingShade::copiarVertices(const Coordenadas& vertices) {
    puntos = vertices;
    actualizarEscena();
}

void BuildingShade::ponerVertices(const std::vector<std::array<float, 3>>& vertices) {
    if (vertices.size() <= 2) {
        damePuertoUI().mostrar("No se puede crear un Elemento de Sombra con menos de 3 v\xE9rtices",
                               "Informaci\xF3n", PuertoUI::Icono::informacion);
        return;
    }
    // The size is set first because ponPunto then fills the points by index.
    puntos.redimensionar(static_cast<int>(vertices.size()));
    for (std::size_t i = 0; i < vertices.size(); ++i)
        puntos.ponPunto(static_cast<int>(i), vertices[i][0], vertices[i][1], vertices[i][2]);
    actualizarEscena();
}

void BuildingShade::trasDialogo(const std::string& textoX) {
    // Set before the base call, so that the base already finds the shade in its polygon form.
    if (textoX.empty()) estadoX = clGreen;
    ElementoSombra::trasDialogo(textoX);
}
