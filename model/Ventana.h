#pragma once

#include <cstdio>
#include <string>

#include "common/Contenedor.h"
#include "common/Coordenadas.h"
#include "common/PropiedadesEnTabla.h"

class Linea;
class Muro;
struct ObstaculosEdificio;
template <class T>
class TablaPropiedades;

// An opening (window or glazed door) of an exterior wall or a roof: a rectangle in the
// wall's plane, its opening type (GAP), seasonal correction factors, an overhang, two
// fins and optional louvres. It places itself and its devices in 3D from the wall's
// outline and writes the WINDOW record of the project file, the engine input and the
// sibling export.
class Ventana : public PropiedadesEnTabla<Ventana, Contenedor> {
public:
    static constexpr unsigned char codigo = 4;
    static constexpr Estado clPurple = 0x800080;   // copied from another window

    explicit Ventana(const std::string& nombre);
    Ventana(const std::string& nombre, unsigned char nuevaEnDialogo);
    ~Ventana() override;

    void dameReal(const std::string& propiedad, float& valor) override;
    void ponTexto(const std::string& propiedad, const std::string& valor) override;
    void leer(LeerBDL* lector) override;
    // Engine input form: a louvred window's setback is written as 0.
    void escribir(FILE* f) override;
    // Project file form: the same record keeping every window's setback.
    void escribirProyecto(FILE* f, unsigned char opcion = 0) override;
    void escribirVastronEdificio(FILE* f) override;
    void borrarActor3D() override;
    void copiar(ObjetoBase* origen) override;
    bool esDelEdificio() override { return true; }
    void dameFilasInforme(ListaTextos& filas) override;
    void marcarUtilizados() override;
    int dameActor() override { return codigoUnico; }

    // Geometry and scene (the rectangle and its devices).
    void calcularCoordenadas();
    void abrirVisualizacionSolar();
    // Frame width of a uniform frame taking P % of an H x W rectangle.
    static float calcularAnchoMarco(float alto, float ancho, float porcentaje);

    void comprobarDefinicion();
    bool esHuecoDefinido();
    bool nombreLibre(const std::string&) { return true; }
    void dameFilasObstaculos(ListaTextos& filas);
    void dameFilasLamas(ListaTextos& filas);
    void guardarValores();
    void restaurarValores();
    // The dialog's slat angle: kAnguloLamaDialogo degrees either way, else 45 after the
    // range message.
    void ponAnguloLamaDialogo(const std::string& texto);
    static constexpr float kAnguloLamaDialogo = 180;
    // Slat transmissivity and reflectivity that add up to 1 or more are both marked
    // clRed; the values stay.
    void comprobarLamas();

    // The plan line of the opening (LINEW). The line knows the windows that name it and
    // clears their link when it is deleted, so a window never holds a deleted line.
    Linea* dameLineaAuxiliar() const { return lineaAuxiliar; }
    void ponLineaAuxiliar(Linea* linea);
    void olvidarLinea(const Linea* linea) {
        if (lineaAuxiliar == linea) lineaAuxiliar = nullptr;
    }

    Coordenadas& dameCoordenadas() { return coordenadas; }
    Coordenadas& dameVoladizo() { return coordenadasVoladizo; }
    Coordenadas& dameAletaDerecha() { return coordenadasAletaDerecha; }
    Coordenadas& dameAletaIzquierda() { return coordenadasAletaIzquierda; }
    int dameCodigoVoladizo() const { return codigoVoladizo; }
    int dameCodigoAletaDerecha() const { return codigoAletaDerecha; }
    int dameCodigoAletaIzquierda() const { return codigoAletaIzquierda; }

    // The opening type named by GAP in the project list, or null.
    ObjetoBase* dameHueco() const;

    unsigned char nuevaEnDialogo = 0;
    unsigned char editadaEnDialogo = 0;

private:
    friend class PropiedadesEnTabla<Ventana, Contenedor>;
    // Named properties: texts and reals with their states, record keywords and ranges.
    static const TablaPropiedades<Ventana>& propiedades();
    void escribirRegistro(FILE* f, bool proyecto);
    // The overhang and fin lines every WINDOW record ends with.
    void escribirSalientes(FILE* f, const char* sangria) const;
    // Steps of calcularCoordenadas: the overhang and fins on the window's corners (false
    // when a horizontal window has an overhang), and the window with its devices in the scene.
    bool colocarSalientes(const Point3 (&esquinas)[4]);
    bool colocarVoladizo(const Point3& esquina, const Vector3& ah, const Vector3& bh, const Vector3& normal);
    void registrarEnEscena(const Muro& muro);

    Linea* lineaAuxiliar = nullptr;   // not owned
    std::string tipoLama = "Ninguno";
    float retranqueo = 0;
    Estado estadoRetranqueo = clGreen;
    float longLD = 0, longLA = 0, longLB = 0, longLH = 0;
    Estado estadoLD = clGreen, estadoLA = clGreen, estadoLB = clGreen, estadoLH = clGreen;
    float longOD = 0, longOA = 0, longOB = 0, longOW = 0;
    Estado estadoOD = clGreen, estadoOA = clGreen, estadoOB = clGreen, estadoOW = clGreen;
    float longRD = 0;
    Estado estadoNombre = clGreen;
    float x = 0, y = 0;
    Estado estadoX = clGreen, estadoY = clGreen;
    float altura = 0, anchura = 0;
    Estado estadoAltura = clGreen, estadoAnchura = clGreen;
    std::string persiana = "Ninguno";
    Estado estadoPersiana = clGreen;
    float transmisividad = 1, transmisividadInvierno = 1, transmisividadVerano = 1;
    Estado estadoTransmisividad = clGreen, estadoTransmisividadInvierno = clGreen,
           estadoTransmisividadVerano = clGreen;
    float conductancia = 1, conductanciaInvierno = 1, conductanciaVerano = 1;
    Estado estadoConductancia = clGreen, estadoConductanciaInvierno = clGreen,
           estadoConductanciaVerano = clGreen;
    std::string hueco = "Otro";
    Estado estadoHueco = clGreen;
    float longRA = 0, longRB = 0, longRH = 0;
    Estado estadoRD = clGreen, estadoRA = clGreen, estadoRB = clGreen, estadoRH = clGreen;
    float angulo = 0;
    Estado estadoAngulo = clGreen;
    float anchoLama = 0, distanciaLama = 0, anguloLama = 0, transmisividadLama = 0, reflectividadLama = 0;
    Estado estadoTipoLama = clGreen, estadoAnchoLama = clGreen, estadoDistanciaLama = clGreen,
           estadoAnguloLama = clGreen, estadoTransmisividadLama = clGreen,
           estadoReflectividadLama = clGreen;
    unsigned char pendienteEscena = 1;
    int codigoVoladizo = 0, codigoAletaDerecha = 0, codigoAletaIzquierda = 0;
    unsigned char pendienteVoladizo = 1, pendienteAletaDerecha = 1, pendienteAletaIzquierda = 1;
    Coordenadas coordenadas, coordenadasVoladizo, coordenadasAletaDerecha, coordenadasAletaIzquierda;

    struct Copia {
        float x, y, retranqueo, altura, anchura;
        Estado ex, ey, eRetranqueo, eAltura, eAnchura;
        std::string persiana;
        Estado ePersiana;
        float coef[6];
        Estado eCoef[6];
        std::string hueco;
        Estado eHueco;
        float disp[12];
        Estado eDisp[12];
        float angulo;
        Estado eAngulo;
    };
    Copia copia{};
};

// Getter and setter of the windows' solar view (the climate side installs the form). It
// receives the window's rectangle and the scene's shades in building coordinates.
using VisorSolar = void (*)(Ventana& ventana, const std::string& localidad, const float valores[17],
                            const ObstaculosEdificio& obstaculos);
void ponVisorSolar(VisorSolar visor);
