#pragma once

#include <cstdio>
#include <string>

#include "common/Contenedor.h"

class Poligono;

// The global list of plan polygons, which floors, spaces and surfaces refer to by name:
// kind 2 holds the project's polygons ("ListaPoligonos"), kind 3 those the program
// generates while it writes the engine input ("ListaPrograma").
class bdPoligonos : public Contenedor {
public:
    bdPoligonos(const std::string& nombre, unsigned char tipo);

    void dameTexto(const std::string& propiedad, std::string& valor) override;
    // Section banner, then every polygon's POLYGON record.
    void escribir(FILE* f) override;

    // Removes and deletes the children named in the global list of this kind.
    void vaciar();
    // vaciar, then deletes the global list of this kind; the getter makes a fresh one.
    void liberar();

    // The polygon of that name, or null.
    Poligono* buscarPoligono(const std::string& nombrePoligono);
    // Deletes the polygon of that name, if any, when `usos` (its users, the one leaving
    // included) is at most one.
    void eliminarSiLibre(const std::string& nombrePoligono, int usos);
};

// The project's list (kind 2), created on first call.
bdPoligonos* dameBdPoligonos();
// Kind 2 or 3, created on first call; null for any other kind.
bdPoligonos* dameBdPoligonosDeTipo(unsigned char tipo);
