#include "BuildingShade.h"

#include "bdBuildingShades.h"
#include "common/LeerBDL.h"
#include "platform/PuertoUI.h"

BuildingShade::BuildingShade(const std::string& nombre) : ElementoSombra(nombre, codigo) {}

Contenedor* BuildingShade::dameLista() { return dameBdBuildingShades(); }

void BuildingShade::leer(LeerBDL* lector) {
    leerCampos(lector);
    if (!esPoligonal()) {
        calcularCoordenadas();
        return;
    }
    const int n = lector ? lector->contarVertices() : 0;
    std::vector<std::array<float, 3>> puntos;
    if (n > 0) lector->leerVertices3D(n, puntos);
    vertices.redimensionar(n);
    for (int i = 0; i < n && i < static_cast<int>(puntos.size()); ++i)
        vertices.ponPunto(i, puntos[i][0], puntos[i][1], puntos[i][2]);
    actualizarEscena();
}

void BuildingShade::escribir(FILE* f) {
    const double areaVertices = vertices.dameNumeroPuntos() >= 3 ? vertices.calcularArea() : 0.0;
    if ((altura == 0 || anchura == 0) && areaVertices == 0) return;
    std::fprintf(f, "\"%s\" = BUILDING-SHADE\n", nombre.c_str());
    escribirOptica(f);
    if (esPoligonal()) {
        for (int i = 0; i < vertices.dameNumeroPuntos(); ++i)
            std::fprintf(f, "      V%-2d      =( %.7g, %.7g, %.7g )\n", i + 1, vertices.dameX(i), vertices.dameY(i),
                         vertices.dameZ(i));
    } else {
        escribirRectangulo(f);
    }
    std::fprintf(f, "           ..\n");
}

void BuildingShade::escribirVastronEdificio(FILE* f) {
    if (esPoligonal()) return;
    escribirFixedShade(f, nombre, x, y, z, altura, anchura, azimuth, inclinacion);
}

void BuildingShade::calcularCoordenadas() {
    if (esPoligonal()) return;
    calcularEsquinas(x, y, z, anchura, altura, inclinacion, azimuth, vertices);
    mostrarEnEscena(vertices, "La planta", "La planta", "El espacio", nombre);
}

void BuildingShade::actualizarEscena() { mostrarEnEscena(vertices, "NULLL", "NULL", nombre, nombre); }

void BuildingShade::copiarVertices(const Coordenadas& puntos) {
    vertices = puntos;
    actualizarEscena();
}

void BuildingShade::ponerVertices(const std::vector<std::array<float, 3>>& puntos) {
    if (puntos.size() <= 2) {
        damePuertoUI().mostrar("No se puede crear un Elemento de Sombra con menos de 3 v\xE9rtices",
                               "Informaci\xF3n", PuertoUI::Icono::informacion);
        return;
    }
    vertices.redimensionar(static_cast<int>(puntos.size()));
    for (std::size_t i = 0; i < puntos.size(); ++i)
        vertices.ponPunto(static_cast<int>(i), puntos[i][0], puntos[i][1], puntos[i][2]);
    actualizarEscena();
}

void BuildingShade::trasDialogo(const std::string& textoX) {
    if (textoX.empty()) estadoX = clGreen;
    if (!esPoligonal()) calcularCoordenadas();
}
