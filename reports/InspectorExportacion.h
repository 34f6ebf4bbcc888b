#pragma once

#include "common/ObjetoBase.h"

#include <string>

class Contenedor;

// What an export to the large-building edition reads of the project.
struct ProyectoExportacion {
    Contenedor* materiales = nullptr;
    Contenedor* cerramientos = nullptr;
    Contenedor* acristalamientos = nullptr;
    Contenedor* poligonos = nullptr;
    Contenedor* sombras = nullptr;
    Contenedor* sombrasEdificio = nullptr;
    Contenedor* edificio = nullptr;   // floors, their spaces, and the spaces' elements
};

// Check of a project before its export to the large-building edition: names too long,
// closures with too many layers, polygons with too many vertices, floors and spaces whose
// outline cannot be calculated, interior walls without a neighbour, windows of zero size,
// all frame or overlapping another of their wall (elements that stop the export), and shades given by free vertices
// (notices: they are left out of the export).
class inspectorExportacion {
public:
    static constexpr std::size_t maxNombre = 33;   // characters a name may have
    static constexpr int maxMateriales = 9;
    static constexpr int maxVertices = 30;

    void comprobarExportacion(const ProyectoExportacion& proyecto);

    const ListaTextos& dameElementos() const { return elementos_; }
    const ListaTextos& dameMensajes() const { return mensajes_; }

    // The error lines of a validation log ("ZudiVur.log"), in file order or sorted;
    // empty when the file cannot be read or lists no error.
    static ListaTextos leerErroresLog(const std::string& ruta, bool ordenado);

private:
    void nombresLargos(Contenedor* lista, const char* sufijo);
    void comprobarEspacio(Contenedor& espacio);
    void contornoExportable(ObjetoBase& elemento);

    ListaTextos elementos_;
    ListaTextos mensajes_;
};
