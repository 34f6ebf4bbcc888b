#pragma once

#include <cstdio>
#include <functional>
#include <string>

#include "NivelEdificio.h"
#include "common/Coordenadas.h"

class Espacio;
class PuertoLienzo;
template <class T>
class TablaPropiedades;

// One floor (storey) of the building: its plan outline (a polygon of the global list,
// by name), level, heights, origin, rotation and multiplier, and its spaces as children.
// It computes its absolute contour, reads and writes its FLOOR record and validates itself.
class Planta : public NivelEdificio {
public:
    explicit Planta(const std::string& nombre);
    ~Planta() override;

    // The floor this one copies ("PlantaIgual", read only by name): set by the floor dialog.
    void ponPlantaIgual(const std::string& nombre) { plantaIgual_ = nombre; }

    // The range a typed number of the property must fall in ("Multiplicador", "Z", the
    // heights ...); false for a property without one.
    static bool dameRango(const std::string& propiedad, float& minimo, float& maximo);

    double dameValorReal(const std::string& propiedad) override;
    void dameTexto(const std::string& propiedad, std::string& valor) override;
    void dameReal(const std::string& propiedad, float& valor) override;
    void dameEntero(const std::string& propiedad, int& valor) override;
    void dameLista(const std::string& propiedad, ListaTextos& lista) override;
    double dameAreaHabitable() override;
    void listarHijosConValor(ListaTextos& lista, const std::string& propiedad,
                             const std::string& valor) override;
    void ponTexto(const std::string& propiedad, const std::string& valor) override;
    void ponEntero(const std::string& propiedad, int valor) override;
    void mostrarEnFormulario() override {}
    void leerDeFormulario() override {}
    void leer(LeerBDL* lector) override;
    void escribir(FILE* f) override;                 // FLOOR record, project and engine
    void escribirVastronEdificio(FILE* f) override;  // FLOOR record of the sibling export
    void borrarActor3D() override;
    std::string damePoligono() override { return nombrePoligono_; }
    void copiar(ObjetoBase* origen) override;
    bool esDelEdificio() override { return true; }
    void ponCondicionHijos(const std::string& condicion) override;

    void comprobarPlanta();
    void calcularContorno();
    void recalcularGeometria();
    Coordenadas& dameContorno() { return contorno_; }
    float dameX() const { return x_; }
    float dameY() const { return y_; }
    float dameZ() const { return z_; }
    float dameAzimut() const { return azimut_; }
    // The space created, covering the whole floor.
    Espacio* crearEspacioUnico();
    void eliminarCerramientosEspacios();
    void eliminarVerticePoligono(float x, float y, float tolerancia);
    // Calls `anotar` once for each polygon use: the floor's outline, then each space's.
    void recorrerPoligonos(const std::function<void(const std::string&)>& anotar);
    // The plan thumbnail on a bitmap (10 pixels a metre, at most 100 pixels high): the
    // floor contour, then every space's. Gives the drawing origin (pixels) and scale the
    // spaces were drawn with; answers the number of spaces.
    int dibujarPlanta(PuertoLienzo& mapa, int& origenX, int& origenY, float& escala);
    bool escribirSistemaVastron(FILE* f);
    void escribirZonasVastron(FILE* f);

    Espacio* dameEspacio(int indice) const;

private:
    // Summed over the habitable spaces.
    void sumarIluminacion(ParIluminacion dame, float& valor, float& referencia) override;
    // Texts and reals answered and typed by name, with their states and ranges.
    static const TablaPropiedades<Planta>& propiedades();
    void ponCondicion(const std::string& condicion);

    std::string plantaSiguiente_;
    std::string plantaAnterior_;
    Estado estadoPlantaAnterior_ = clGreen;
    std::string plantaIgual_;
    int aceptarCosas_ = 0;
    std::string nombrePoligono_ = "Ninguno";
    Estado estadoPoligono_ = clGreen;
    std::string forma_ = "POLYGON";
    Estado estadoForma_ = clGreen;
    float z_ = 0;
    Estado estadoZ_ = clGreen;
    int multiplicador_ = 1;
    Estado estadoMultiplicador_ = clGreen;
    float alturaPlanta_ = 3.0f;        // m, floor to floor
    Estado estadoAlturaPlanta_ = clGreen;
    float alturaEspacios_ = 3.0f;      // m
    Estado estadoAlturaEspacios_ = clGreen;
    float x_ = 0, y_ = 0;              // m
    Estado estadoX_ = clGreen, estadoY_ = clGreen;
    float azimut_ = 0;                 // degrees
    Estado estadoAzimut_ = clGreen;
    unsigned char nuevoEnEscena_ = 1;
    Coordenadas contorno_;
    int numeroEspacio_ = 0;
    std::string condicionOperacion_ = "Ninguno";
    Estado estadoCondicionOperacion_ = clGreen;
};
