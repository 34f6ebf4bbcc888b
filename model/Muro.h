#pragma once

#include <array>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "common/Contenedor.h"
#include "common/Coordenadas.h"
#include "common/Vector3.h"
#include "common/PropiedadesEnTabla.h"

class Poligono;
template <class T>
class TablaPropiedades;

// A planar surface bounding a space: the common part of exterior, ground-contact,
// interior, Trombe and roof elements. It is placed from its record fields relative to its
// space (LOCATION, own polygon, X, Y, Z, AZIMUTH, TILT, HEIGHT, WIDTH) into the absolute
// vertex list `coordenadas`, or derives those fields back from free 3D vertices. Its
// children are its windows. Records: the common body of every wall kind and its
// construction record; the subclasses write the header and their own keywords.
class Muro : public PropiedadesEnTabla<Muro, Contenedor> {
public:
    static constexpr float kNoDado = -1e10f;     // a value not given, in placement
    static constexpr int kMaxVertices3D = 100;

    explicit Muro(const std::string& nombre);
    ~Muro() override;

    // Named properties of every surface.
    void ponTexto(const std::string& propiedad, const std::string& valor) override;
    void ponBooleano(const std::string& propiedad, unsigned char valor) override;
    void mostrarEnFormulario() override {}
    void leerDeFormulario() override {}

    // Common body of a record (the reader is positioned on the surface's record).
    void leer(LeerBDL* lector) override;
    // Common body, construction record and construction check.
    void escribir(FILE* f) override;
    void escribirVastronEdificio(FILE* f) override;
    void borrarActor3D() override;
    void copiar(ObjetoBase* origen) override;
    bool esDelEdificio() override;
    void dameFilasInforme(ListaTextos&) override {}
    void marcarUtilizados() override;
    int dameActor() override { return codigoUnico; }

    // Mirrored copy of a bottom surface's own polygon for the sibling export.
    virtual void crearPoligonoInvertido();
    // One geometry state word by name ("colorX", "colorY", "colorZ", "colorInclinación",
    // "colorAzimuth", "colorPolígono").
    virtual void ponEstado(const std::string& propiedad, Estado estado);

    // What the placement of a surface takes from its space, floor and building: the same
    // for every surface of a space, so a reader takes it once per space.
    struct MarcoColocacion {
        std::string origenEspacio;   // the space's "Origen", "V0" when it has none
        std::string poligonoPlanta, poligonoEspacio;
        float zPlanta = 0, zEspacio = 0, alturaEspacio = 0;
        float azimutEspacio = kNoDado, xEspacio = kNoDado, yEspacio = kNoDado;
        float azimutPlanta = 0, xPlanta = 0, yPlanta = 0;
        float giroEdificio = 0, xRef = 0, yRef = 0;   // the building's plan rotation and reference
    };
    // The frame of the surfaces of `espacio` (a space of a floor, or of no floor).
    static MarcoColocacion leerMarcoColocacion(ObjetoBase* espacio);

    // Placement.
    void calcularCoordenadas();
    // The same with the frame of this surface's space already read.
    void calcularCoordenadas(const MarcoColocacion& marco);
    void actualizarGeometria();
    // Free vertices (at most 100; more are refused with std::invalid_argument).
    void ponVertices3D(const Coordenadas& puntos);
    void calcularPoligonoLocal();
    // The surface placed by its space's outline from now on: its free vertices and their
    // local polygon go, as a surface read without them.
    void olvidarVertices3D();
    void calcularOrientacion();
    void ponGenerador(ObjetoBase* planta, const std::string& espacio) {
        plantaGeneradora = planta;
        espacioGenerador = espacio;
    }

    // Queries.
    Coordenadas& dameCoordenadas() { return coordenadas; }
    int dameNumeroVertices() const { return coordenadas.dameNumeroPuntos(); }
    void dameVertice(int i, float& x, float& y, float& z) const { coordenadas.damePunto(i, x, y, z); }
    const std::string& damePoligonoPropio() const { return poligonoPropio; }
    bool estaEnSuelo();
    bool estaEnTecho();
    bool esAdyacente(Muro* otro);
    float calcularPerimetroExpuesto();
    void ponArea(float a) { area = a; }
    void ponPerimetro(float p) { perimetro = p; }
    const std::string& damePoligonoLocal() const { return poligonoLocal; }
    const std::string& damePoligonoInvertido() const { return poligonoInvertido; }
    const std::vector<std::array<float, 3>>& dameVertices3D() const { return vertices3D; }
    Vector3* dameNormal() const { return normal.get(); }

    void copiarDatosMuro(ObjetoBase* origen) { Muro::copiar(origen); }
    void comprobarConstruccion();

protected:
    // The owning space, its floor, and the building (the floor's owner, else the
    // building source installed for the envelope).
    ObjetoBase* dameEspacio() const { return padre; }
    ObjetoBase* damePlanta() const { return padre ? padre->damePadre() : nullptr; }
    ObjetoBase* dameEdificio() const;

    void escribirCuerpo(FILE* f);
    void escribirCuerpoVastron(FILE* f);
    // LOCATION as written: TOP, BOTTOM, or the "SPACE" form of an edge reference.
    std::string origenEscrito() const;
    static std::string traducirOrigenLeido(const std::string& leido);
    // Net area: the outline's area minus the "Area" of every child.
    double dameAreaNeta();
    void leerCuerpoComun(LeerBDL* lector, bool cubierta);

    // Report rows every kind starts with: name, construction, the owning space's name.
    void filasInformeComunes(ListaTextos& filas);
    // Report row of the kinds facing the outside air (exterior and Trombe walls): the
    // common rows, absorptance, net area, orientation; and that table's columns.
    void filasInformeExterior(ListaTextos& filas, float absortividad);
    static void formatoTablaExterior(ListaTextos& formatos, ListaTextos& anchos);
    static void titulosTablaExterior(ListaTextos& titulos);

    float inclinacion = 90;
    Estado estadoInclinacion = clGreen;
    float cotaBase = 0;
    float baseX = 0, baseY = 0;
    float direccionX = 1, direccionY = 0, longitudDireccion = 1;
    std::string ladoReferencia;
    std::string origenEspacio;
    std::string poligonoPlanta, poligonoEspacio;
    std::vector<std::array<float, 3>> vertices3D;
    float inclinacionRadianes = 0;
    float azimutNormal = 0;
    std::string poligonoLocal;
    ObjetoBase* plantaGeneradora = nullptr;   // not owned
    std::string espacioGenerador;
    unsigned char poligonoLocalCalculado = 0;
    unsigned char orientacionCalculada = 0;
    Coordenadas coordenadas;
    float area = -1;        // m2, ground-slab group
    float perimetro = -1;   // m, exposed perimeter of the group
    unsigned char comprobarRequisitos = 1;
    Estado estadoNombre = clGreen;
    std::string construccion = "Ninguno";
    Estado estadoConstruccion = clGreen;
    float altura = 0;
    Estado estadoAltura = clGreen;
    std::string origen = "Ninguno";
    Estado estadoOrigen = clGreen;
    std::string poligonoPropio = "Ninguno";
    Estado estadoPoligono = clGreen;
    float x = 0, y = 0, z = 0;
    Estado estadoX = clGreen, estadoY = clGreen, estadoZ = clGreen;
    float azimut = 0;
    Estado estadoAzimut = clGreen;
    float anguloRadianes = 0;
    Estado estadoAnguloRadianes = clGreen;
    float anchura = 0;
    Estado estadoAnchura = clGreen;
    unsigned char actorPendiente = 1;
    std::string roofPond;
    Estado estadoRoofPond = clGreen;
    std::string pdec = "Ninguno";
    std::string airRadiator = "Ninguno";
    unsigned char modificado = 0;
    std::unique_ptr<Vector3> normal;
    std::string poligonoInvertido;

private:
    friend class PropiedadesEnTabla<Muro, Contenedor>;
    // Texts and reals answered by name, with their states and ranges.
    static const TablaPropiedades<Muro>& propiedades();

    struct Plano2D {
        float x, y;
    };
    // The edge of a polygon named by a reference ("V0", "V3", "ESPCO-V12", "PLNTA-V4"):
    // false when the reference or its number is not valid for the polygon.
    static bool resolverArista(Poligono* p, const std::string& referencia, float& ax, float& ay,
                               float& bx, float& by);
    // Turn-and-shift of a point list by a polygon edge; false when the polygon is missing.
    bool transformar(std::vector<Plano2D>& puntos, const std::string& nombrePoligono,
                     const std::string& referencia, float angulo, float bx, float by);
    // Space, floor and building steps.
    bool cadenaComun(std::vector<Plano2D>& puntos, const MarcoColocacion& marco);
    // Where a surface stands, as calcularCoordenadas reads it.
    struct Colocacion {
        float h = 0, W = 0, D = 0, X = 0, Y = 0;   // height, width, azimuth, base point
        double B = 0;                              // tilt, radians
        bool zDado = false, porArista = false, propio = false;
        float xRef = 0, yRef = 0;                  // the building's reference point
    };
    Colocacion leerColocacion(const MarcoColocacion& marco);
    bool coordenadasPoligono(const Colocacion& colocacion, const MarcoColocacion& marco);
    bool coordenadasRectangulo(Colocacion& colocacion, const MarcoColocacion& marco);
    bool seguirArista(Colocacion& colocacion);
    static bool fueraDeRango(const std::vector<Plano2D>& puntos, const std::vector<float>& cotas);
    void registrarEnEscena();
};

