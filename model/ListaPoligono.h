#pragma once

#include <cstdio>
#include <memory>
#include <string>

#include "common/Contenedor.h"

class Planta;
class Poligono;

// One floor drawing of the plan editor: the polygons drawn on it, a private floor with
// the drawing's level data, and the current polygon, which most operations act on.
class ListaPoligono : public Contenedor {
public:
    explicit ListaPoligono(const std::string& nombre);
    ~ListaPoligono() override;

    void dameTexto(const std::string& propiedad, std::string& valor) override;
    void dameReal(const std::string& propiedad, float& valor) override;
    void dameVertices(const std::string& propiedad, std::vector<ParCoordenadas>& vertices) override;
    void dameEntero(const std::string& propiedad, int& valor) override;
    void dameLista(const std::string& propiedad, ListaTextos& lista) override;
    void ponTexto(const std::string& propiedad, const std::string& valor) override;
    void ponEntero(const std::string& propiedad, int valor) override;
    void ponVertice(const std::string& propiedad, int indice, float valor) override;
    void listarEspacios(ListaTextos& lista) override;
    void recibirObjeto(ObjetoBase* objeto) override;
    void leerDeFormulario() override {}
    void leer(LeerBDL* lector) override;
    void escribir(FILE* f) override;
    // 0 valid, 1 the current polygon crosses itself, 2 one polygon overlaps another.
    int tieneErrores() override;
    int calcularArea(float& area) override;
    void copiarHijosDe(Contenedor* otro) override;
    ObjetoBase* dameActual() override;
    std::string crearPoligonoNuevo() override;
    std::string crearEspacioNuevo(const std::string& prefijo) override;

    void vaciar();
    void eliminarActual();
    Planta* damePlanta() const { return planta_.get(); }

private:
    // A polygon named from the prefix becomes current, with its space on the floor.
    std::string crearPoligonoConEspacio(const std::string& prefijo);

    std::unique_ptr<Planta> planta_;
    Poligono* actual_ = nullptr;   // one of the children, or null
};
