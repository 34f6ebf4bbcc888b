#pragma once

#include <string>
#include <vector>

#include "common/ObjetoBase.h"
#include "common/PuertoLienzo.h"

// A named closed outline in plan: the (x, y) vertices in metres of a floor, a space or a
// surface, kept in the global polygon list and referred to by name. It reads and writes
// its POLYGON record and answers the plan queries of the editors and space operations.
class Poligono : public ObjetoBase {
public:
    explicit Poligono(const std::string& nombre);
    ~Poligono() override;

    int dameNumeroVertices() const { return static_cast<int>(vertices_.size()); }
    // Coordinates of a vertex; an index outside the outline throws std::out_of_range.
    float dameX(int indice) const;
    float dameY(int indice) const;
    // Vertex by index; beyond the outline the user is told and (0, 0) is given.
    void dameVertice(int indice, float& x, float& y) const;

    // 0 outside, 1 inside, 2 on a vertex, 3 on an edge (`arista` then the edge).
    int clasificarPunto(float x, float y, int& arista) const;
    int localizarPunto(float x, float y);
    // 3 when an edge close to the point was selected.
    int seleccionarLadoCercano(float x, float y);
    bool contienePunto(float x, float y, bool estricto) const;
    // Both refuse a point closer than 0.2 m to an existing vertex.
    void anadirVertice(float x, float y);
    void insertarVertice(float x, float y, int lado);
    // Asks for confirmation; the index deleted, or -1.
    int eliminarVertice(float x, float y, float tolerancia);
    // Index of the first vertex within the selection radius, -1 when none.
    int buscarVerticeCercano(float x, float y) const;
    // Index of the first vertex within 0.01 m, -1 when none.
    int buscarVertice(float x, float y) const;
    int buscarLado(float x, float y) const;

    // The outline on a plan canvas, a marker on every vertex: pixel (ox + 10 x / zoom,
    // oy - 10 y / zoom), truncated. The colour chooses the widths and the marker colour.
    void dibujar(PuertoLienzo& lienzo, ColorLienzo color, int origenX, int origenY, float zoom) const;
    // The same dashed, on a white brush, with its own widths.
    void dibujarDiscontinuo(PuertoLienzo& lienzo, ColorLienzo color, int origenX, int origenY,
                            float zoom) const;

    void dameTexto(const std::string& propiedad, std::string& valor) override;
    void dameVertices(const std::string& propiedad, std::vector<ParCoordenadas>& vertices) override;
    void dameEntero(const std::string& propiedad, int& valor) override;
    void dameByte(const std::string& propiedad, unsigned char& valor) override;
    void ponEntero(const std::string& propiedad, int valor) override;
    void ponVertice(const std::string& propiedad, int indice, float valor) override;
    void leer(LeerBDL* lector) override;
    void escribir(FILE* f) override;   // POLYGON record (see poligonoSinTerminar)
    void copiar(ObjetoBase* origen) override;
    int tieneErrores() override;       // 1 when two non-adjacent edges cross
    int calcularArea(float& area) override;

    // "Visible" and "Lineas contorno" flags, one per vertex.
    void dameBanderasVertices(const std::string& propiedad, std::vector<unsigned char>& banderas) const;
    void ponBanderaVertice(const std::string& propiedad, int indice, unsigned char valor);
    // A typed coordinate, range-tested within +-1000000 (default 0).
    void ponCoordenadaTexto(const std::string& propiedad, int indice, const std::string& texto);

private:
    void reservar(int n);   // n vertices at (0, 0), fresh flags
    bool cercaDeVertice(float x, float y) const;
    void insertarEn(int posicion, float x, float y);
    void trazar(PuertoLienzo& lienzo, ColorLienzo color, int origenX, int origenY, float zoom,
                int anchoLado, int anchoMarca, ColorLienzo colorMarca) const;

    std::vector<ParCoordenadas> vertices_;
    std::vector<unsigned char> visibles_;
    int ladoSeleccionado_ = -1;
    std::vector<unsigned char> lineasContorno_;
    unsigned char enfriamiento_ = 3;
};

// Why the floor or space outline named `nombre` in the polygon list cannot be calculated
// (fewer than three vertices, or sides that cross), as the ill-defined list shows it;
// empty when it can be, or when the list holds no such polygon.
std::string faltaContorno(const std::string& nombre);
