#pragma once

#include <array>
#include <cstdio>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "common/Contenedor.h"
#include "common/Coordenadas.h"

class InformeLibreria;
class MarcoEspacio;
class Muro;
class ParedInterior;
class Planta;
class Poligono;
class PoliLinea;
class PuertoLienzo;
template <class T>
class TablaPropiedades;
enum class ResultadoUnion : int;

// A space of a floor: one thermal zone with its plan outline (a polygon of the global
// list, by name), height, kind, operating condition, humidity, lighting and air changes.
// Its children are its surfaces (walls, floors, ceilings, roofs). It places itself in the
// building's frame, reads and writes its SPACE record and validates itself.
class Espacio : public Contenedor {
public:
    static constexpr float kNoDado = -1e10f;   // X, Y or AZIMUTH not given

    explicit Espacio(const std::string& nombre);
    ~Espacio() override;

    // The range a typed number of the property must fall in ("Repetidor", "Humedad" ...);
    // false for a property without one.
    static bool dameRango(const std::string& propiedad, float& minimo, float& maximo);

    void dameTexto(const std::string& propiedad, std::string& valor) override;
    void dameReal(const std::string& propiedad, float& valor) override;
    void dameEntero(const std::string& propiedad, int& valor) override;
    void dameBooleano(const std::string& propiedad, unsigned char& valor) override;
    void dameEstado(const std::string& propiedad, Estado& estado) override;
    void dameLista(const std::string& propiedad, ListaTextos& lista) override;
    double dameArea() override;
    void dameEmisionesIluminacion(float& emisiones, float& emisionesReferencia) override;
    void dameConsumoIluminacion(float& consumo, float& consumoReferencia) override;
    void ponTexto(const std::string& propiedad, const std::string& valor) override;
    void ponEntero(const std::string& propiedad, int valor) override;
    void ponBooleano(const std::string& propiedad, unsigned char valor) override;
    void leer(LeerBDL* lector) override;
    void escribir(FILE* f) override;
    void escribirCondicionCTE(FILE* f, unsigned char edicion) override;
    void escribirVastronEdificio(FILE* f) override;
    void borrarActor3D() override;
    std::string damePoligono() override { return nombrePoligono_; }
    std::unique_ptr<ObjetoBase> eliminarHijo(ObjetoBase* hijo) override;
    // eliminarHijo with the polygon's users counted by `usosPoligono`.
    std::unique_ptr<ObjetoBase> eliminarHijo(ObjetoBase* hijo,
                                             const std::function<int(const std::string&)>& usosPoligono);
    void copiar(ObjetoBase* origen) override;
    bool esDelEdificio() override { return true; }
    void dameFilasInforme(ListaTextos& filas) override;
    void marcarUtilizados() override;

    // Placement (absolute contour in the building's frame).
    void calcularPosicion();
    void recalcularGeometria();
    // Floor vertex a space is referred to by its "Origen" (PLNTA-Vk, and FLOOR-SPACE or
    // PLNTA-SPACE for vertex 1); -1 for a space drawn in building coordinates.
    static int verticeDeOrigen(const std::string& origen);
    // Points turned by angle a (degrees; outside +-1e8 the angle between C->D and A->B)
    // and shifted by b, c (kNoDado: A's coordinates). Input and output may be one list.
    static void transformarReferencia(float ax, float ay, float bx, float by, float cx, float cy,
                                      float dx, float dy, float a, float b, float c,
                                      const Coordenadas& entrada, Coordenadas& salida);
    // The floor edge starting at the vertex named by `vertice` ("V3", "PLNTA-V12", "V0").
    // False when the outline is missing (the user was told).
    static bool segmentoPlanta(const std::string& nombrePoligono, const std::string& vertice,
                               float& ax, float& ay, float& bx, float& by);

    // Conditions, export records and lighting.
    void reemplazarCondicionObsoleta();
    void anotarAreaCondicion();
    void actualizarCaudalCondicion();
    void escribirZona(FILE* f);
    bool escribirSistemaBorrar(FILE* f);
    int contarUsosPoligono(const std::string& nombrePoligono);
    // The polygon an enclosure uses (a wall's is its "Poligono" property).
    static std::string poligonoDeCerramiento(ObjetoBase* cerramiento);
    // Calls `anotar` once for each polygon use: the space's outline, then each enclosure's.
    void recorrerPoligonos(const std::function<void(const std::string&)>& anotar);
    void validar();
    // The space's row of the report's lighting table: name, power, VEEI-OBJ, VEEI-REF.
    void escribirIluminacionPDF(InformeLibreria& informe);

    // Marks and ventilation given by the project systems.
    void marcarCalefaccion() { calefactado_ = 1; }
    void marcarRefrigeracion() { refrigerado_ = 1; }
    void desmarcarCalefaccion() { calefactado_ = 0; }
    void desmarcarRefrigeracion() { refrigerado_ = 0; }
    bool tieneCalefaccion() const { return calefactado_ != 0; }
    bool tieneRefrigeracion() const { return refrigerado_ != 0; }
    void sumarCaudalVentilacion(float caudal);
    float dameCaudalVentilacion() const { return caudalVentilacion_; }
    void anularCaudalVentilacion() { caudalVentilacion_ = 0; }

    // Surfaces: every one removed, each first taken out of the 3D scene.
    void eliminarCerramientos();
    // The 3D representation of the space itself (spheres, outline) belongs to the 3D
    // editor; nothing is drawn by the model.
    void quitarActores3D() {}

    void dameVertice(int indice, float& x, float& y, float& z) const;
    int dameNumeroVertices() const { return contorno_.dameNumeroPuntos(); }
    float dameZ() const { return z_; }
    Coordenadas& dameContorno() { return contorno_; }
    Poligono* damePoligonoPlanta() const { return poligono_; }
    void listarDatosInforme(ListaTextos& lista);

    // ---- Surfaces of the space: creation, generation, split, join, neighbours ----
    // (bodies in EspacioSuperficies.cpp, EspacioGeneracion.cpp, EspacioDivision.cpp,
    // EspacioUnion.cpp and EspacioVecinos.cpp)
    ObjetoBase* crearSuperficie(const std::string& clase, int opcion) override;
    ObjetoBase* crearSuelo();
    ObjetoBase* crearSueloExterior();
    ObjetoBase* crearSueloInterior();
    ObjetoBase* crearTechoInterior();
    ObjetoBase* dameSuelo();
    ObjetoBase* dameTecho();
    ObjetoBase* dameMuroLado();
    int dameLadoActual() const { return ladoActual_; }
    void generarMuros();
    void generarMurosYParticiones(bool particiones);
    void emparejarParticionesVerticales(const ListaTextos& vecinos);
    // Before this space leaves its floor: each other space of the floor closes the edges it
    // shared with it with an outside wall (as "Crear Muros" leaves an edge with nothing
    // behind it), on the partitions that named it and on the edges whose partition this
    // space held. Each new wall takes the construction of the partition that stood there;
    // a message names those left without one.
    void soltarVecinos();
    void eliminarVertice(float x, float y, float tolerancia);
    void renumerarMuros(int vertice);
    // The new space, or null when the line was refused (the user was told).
    Espacio* dividir(PoliLinea& linea);
    ResultadoUnion unir(Espacio* otro);
    void eliminarCerramiento(ObjetoBase* superficie);
    void insertarVerticeEnVecinos(float x, float y);
    void actualizarVecinos();
    void crearParticionesEnVecinos();
    // The floor's plan with this space filled red.
    void dibujarEnPlanta(PuertoLienzo& lienzo);
    // ---- end of the surfaces block ----

private:
    // Splitting along a cut line (EspacioDivision.cpp).
    struct Corte;
    struct Reparto {            // the extended contour of a general cut
        bool eA = false, eB = false;   // ends A and B inside an edge
        int ia = 0, ib = 0, C = 0;     // A and B in the extended contour, and its size
    };
    bool situarCorte(PoliLinea& linea, Corte& corte);
    bool finalLibreEnContorno(PoliLinea& linea, Corte& corte);
    bool extremosEnContorno(Corte& corte);
    bool muescaAdmisible(const Corte& corte);
    bool piezasConArea(const Corte& corte) const;
    Espacio* crearEspacioCorte(Corte& corte);
    void dividirMismoLado(Corte& corte, Espacio& nuevo);
    void superficiesMismoLado(Corte& corte, Espacio& nuevo, const ListaTextos& superficies);
    void dividirGeneral(Corte& corte, Espacio& nuevo);
    struct Piezas;
    Reparto trazarPiezas(const Corte& corte, Piezas& piezas) const;
    Reparto repartirContornos(Corte& corte);
    void repartirSuperficie(const Corte& corte, const Reparto& reparto, Espacio& nuevo, ObjetoBase* superficie);
    void pasarAlNuevo(const Corte& corte, const Reparto& reparto, Espacio& nuevo, ObjetoBase* muro, int lado);

    // Steps of crearParticionesEnVecinos: the neighbour's mirror of a partition, from its
    // vertices or from the edge it stands on.
    void espejarPorVertices(Muro& particion, Espacio& vecino, ParedInterior& espejo, bool invertir);
    bool espejarPorArista(Muro& particion, Espacio& vecino, ParedInterior& espejo);

    // Step of soltarVecinos, on each neighbour of the space leaving: the walls it made that
    // got no construction.
    ListaTextos cerrarLadosCon(Espacio& quitado);

    // Joining (EspacioUnion.cpp).
    int unirContornos(Espacio& otro, const MarcoEspacio& marco, Poligono& poligono, int eA, int fA, int sB, int lB);

    // Texts, numbers and reals answered by name, with their states and ranges.
    static const TablaPropiedades<Espacio>& propiedades();
    // X, Y and the azimuth read as not given (kNoDado) until placed; false for other names.
    bool dameColocacion(const std::string& propiedad, float& valor) const;
    // The three exclusive ways of giving the humidity (hygrometry class, vapour rate,
    // relative humidity, in that order), each with its flag and its state.
    struct OpcionHumedad {
        const char* nombre;
        unsigned char Espacio::*usa;
        Estado Espacio::*estado;
    };
    static const std::array<OpcionHumedad, 3>& opcionesHumedad();
    static const OpcionHumedad* opcionHumedad(const std::string& propiedad);   // null: another name
    Planta* dameplanta() const;
    bool resolverCondicion(std::string& condicion);
    // Steps of calcularPosicion: the floor edge a referred space is placed on (false, the
    // user told, when the floor outline or the vertex is missing), the outline turned and
    // shifted by the space, its floor and the building, and the outline in the scene.
    bool aristaDeReferencia(Planta* planta, int vertice, float& ax, float& ay, float& bx, float& by);
    void colocarContorno(Poligono& poligono, Planta* planta, bool referido, float ax, float ay, float bx, float by);
    void registrarEnEscena(Planta* planta);
    void escribirProyecto(FILE* f, int edicion, bool condicionCTE);
    void escribirLineasCondicion(FILE* f, int edicion, bool condicionCTE);
    void escribirLocalizacion(FILE* f);
    void aplicarRenovacionesEdificio();
    bool humedadHeredada() const;
    void heredarClase();
    bool condicionCoincidente(ObjetoBase*& condicion);
    float horasIluminacion(ObjetoBase* condicion);

    std::string nombrePoligono_ = "Ninguno";
    Estado estadoPoligono_ = clGreen;
    Poligono* poligono_ = nullptr;     // found by the last placement; not owned
    int multiplicado_ = 0;
    Coordenadas contorno_;
    unsigned char calefactado_ = 0, refrigerado_ = 0;
    float caudalVentilacion_ = 0;
    Estado estadoNombre_ = clGreen;
    float altura_ = 0;                 // m
    Estado estadoAltura_ = clGreen;
    std::string tipoEspacio_ = "Acondicionado";
    int repetidor_ = 1;
    Estado estadoRepetidor_ = clGreen;
    float plantaPesada_ = 0;
    Estado estadoPlantaPesada_ = clGreen;
    std::string origen_ = "Ninguno";
    int pilares_ = 0;
    float x_ = 0, y_ = 0, z_ = 0;      // m
    Estado estadoX_ = clGreen, estadoY_ = clGreen, estadoZ_ = clGreen;
    float azimut_ = 0;                 // degrees
    Estado estadoAzimut_ = clGreen;
    std::string pdec_ = "Ninguno";
    Estado estadoPdec_ = clGreen;
    float area_ = 0;                   // m2, given as data
    Estado estadoArea_ = clGreen;
    float volumen_ = 0;                // m3, given as data
    Estado estadoVolumen_ = clGreen;
    unsigned char poligono3DPendiente_ = 1;
    float potenciaIluminacion_ = 4.4f; // W/m2
    Estado estadoPotencia_ = clGreen;
    float veeiObjeto_ = 7.0f;
    Estado estadoVeeiObjeto_ = clGreen;
    float veeiReferencia_ = 10.0f;
    Estado estadoVeeiReferencia_ = clGreen;
    float renovaciones_ = 1.0f;        // 1/h
    Estado estadoRenovaciones_ = clGreen;
    std::string condicion_ = "Ninguno";
    Estado estadoCondicion_ = clGreen;
    std::string condicionSistema_;
    std::string condicionEspacio_;
    int ladoActual_ = 0;
    std::string radiacionInterior_ = "FIXED";
    Estado estadoRadiacion_ = clGreen;
    unsigned char usaClase_ = 1;
    int claseHigrometria_ = 3;
    Estado estadoClase_ = clGreen;
    unsigned char usaRitmo_ = 0;
    float ritmoHigrometria_ = 10.0f;
    float tasaHigrometria_ = 2.0f;
    Estado estadoRitmo_ = clGreen;
    unsigned char usaHumedad_ = 0;
    int humedadRelativa_ = 65;         // %
    Estado estadoHumedad_ = clGreen;
};
