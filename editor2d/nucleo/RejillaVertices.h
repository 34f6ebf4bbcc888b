#pragma once

#include <string>
#include <vector>

#include "editor2d/nucleo/ColocacionEspacio.h"

class Poligono;

// The vertex grid of the plan editor: the working copy of the polygon under edit. Row 0
// is the header, rows 1..n the vertices ("V<i>", X, Y as "0.000" texts), row n + 1 the
// empty entry row. Cells keep whatever text was typed; numbers are read when used. The
// cells hold plan coordinates: a placed space's polygon is shown and stored through its
// placement.
class RejillaVertices {
public:
    RejillaVertices();

    int dameNumeroVertices() const { return numeroVertices_; }
    int dameNumeroFilas() const { return static_cast<int>(celdas_.size()); }
    const std::string& dameCelda(int fila, int columna) const;
    void ponCelda(int fila, int columna, const std::string& texto);
    void ponCabecera(const std::string& vertices) { cabecera_ = vertices; escribirCabecera(); }

    // n vertex rows, all emptied and relabelled.
    void reiniciar(int numeroVertices);
    // How the polygon under edit lies on the plan (the identity for a floor).
    ColocacionEspacio colocacion;

    // The polygon's vertices, or nothing without a polygon.
    void mostrarVertices(const Poligono* poligono);
    // The counted rows into the polygon (its vertex count follows); false without one.
    bool actualizarPoligono(Poligono* poligono) const;

    // Both X and Y cells hold text.
    bool filaLlena(int fila) const;
    // The last row when filled, else the one above it when filled, else two above.
    int ultimaFilaLlena() const;
    // Rows 1..last filled must hold numbers: the first bad cell (row, column), or {0, 0}.
    std::pair<int, int> primeraCeldaMala() const;
    // The X or Y text of a row as a number; false when it is none.
    bool leerCoordenada(int fila, int columna, double& valor) const;

    // The four corners of a rectangle from press P to release Q, counter-clockwise in plan.
    void rectangulo(double px, double py, double qx, double qy, bool pulsacionDerechaOAbajo);
    // The polyline's new vertex: into the first empty row, or a new row.
    void anadirVertice(double x, double y);
    // Row nearest to a plan point (a later row wins a tie) and its squared distance;
    // 0 when no row has numbers.
    int verticeMasCercano(double x, double y, double& distancia2) const;
    void moverVertice(int fila, double x, double y);
    // The following rows move up one; the grid loses its last row.
    void borrarVertice(int fila);
    // Entering the empty entry row below a filled row opens it as a vertex row.
    bool abrirFilaEntrada(int fila);

private:
    void escribirCabecera();
    void etiquetar(int fila);

    std::vector<std::vector<std::string>> celdas_;
    std::string cabecera_ = "V\xE9rtices";
    int numeroVertices_ = 0;
};

// Plan metres in the grid's "0.000" form.
std::string textoCoordenada(double valor);
