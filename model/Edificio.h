#pragma once

#include <cstdio>
#include <functional>
#include <string>

#include "NivelEdificio.h"
#include "common/PropiedadesEnTabla.h"

class Ciudad;
class Planta;
template <class T>
class TablaPropiedades;

// The building: root of the model tree (its children are the floors) and holder of the
// building-wide data — locality and climatic zone, orientation and plan rotation,
// reference point, type, condition, humidity class, air changes, perimeter insulation.
// One per process. It reads its BUILD-PARAMETERS record and writes it in three forms.
class Edificio : public PropiedadesEnTabla<Edificio, NivelEdificio> {
public:
    static Edificio* dameInstancia(const std::string& nombre = "Edificio");
    static void liberarInstancia();
    // The building if one exists, without creating it.
    static Edificio* dameInstanciaExistente();

    explicit Edificio(const std::string& nombre);
    ~Edificio() override;

    void dameTexto(const std::string& propiedad, std::string& valor) override;
    double dameAreaHabitable() override;
    // The habitable area of every copy of each floor and space (the floor's "Multiplicador",
    // the space's "Repetidor"), as the demand results and the systems count their zones.
    double dameAreaHabitableMultiplicada();
    void listarHijosConValor(ListaTextos& lista, const std::string& propiedad,
                             const std::string& valor) override;
    void ponTexto(const std::string& propiedad, const std::string& valor) override;
    void ponReal(const std::string& propiedad, float valor) override;
    void ponEntero(const std::string& propiedad, int valor) override;
    void ponBooleano(const std::string& propiedad, unsigned char valor) override;
    void listarEspacios(ListaTextos& lista) override;
    void mostrarEnFormulario() override {}
    void leerDeFormulario() override {}
    void leer(LeerBDL* lector) override;
    void escribir(FILE* f) override;
    void escribirVastronEdificio(FILE* f) override;
    std::unique_ptr<ObjetoBase> eliminarHijo(ObjetoBase* hijo) override;
    void ponCondicionHijos(const std::string& condicion) override;

    void comprobar();
    void escribirParametrosEdificio(FILE* f, int horas);
    void vaciar();
    void dameTextoDeHijo(const std::string& nombreHijo, const std::string& propiedad,
                         std::string& valor);
    float dameAzimutEdificio() const { return rotacion_; }
    int contarUsosPoligono(const std::string& nombrePoligono);
    // Calls `anotar` once for each polygon use by a floor, space or enclosure.
    void recorrerPoligonos(const std::function<void(const std::string&)>& anotar);
    void escribirZonasVastron(FILE* f);
    ObjetoBase* buscarEspacio(const std::string& nombreEspacio);

    // The localities the building selects from: the process-wide list unless another
    // was given (tests, programs with a list of their own). Not owned.
    Ciudad* dameCiudad();
    void ponCiudad(Ciudad* ciudad) { ciudad_ = ciudad; }

private:
    // Per square metre of the floors' area; none without floor area.
    void sumarIluminacion(ParIluminacion dame, float& valor, float& referencia) override;
    friend class PropiedadesEnTabla<Edificio, NivelEdificio>;
    // Texts, numbers and reals answered by name, with their states and ranges.
    static const TablaPropiedades<Edificio>& propiedades();
    void seleccionarLocalidad();
    void escribirCabecera(FILE* f);
    void escribirReferencias(FILE* f);
    // Type of building, air changes and the perimeter insulation when there is one.
    void escribirTipoYAislamiento(FILE* f);
    void copiarDefectos(FILE* f);

    std::string condicion_;
    Estado estadoCondicion_ = clGreen;
    std::string tipoOperacion_ = "Ninguno";
    Estado estadoTipoOperacion_ = clGreen;
    std::string tipoEdificio_ = "Unifamiliar";
    Ciudad* ciudad_ = nullptr;   // not owned
    Estado estadoNombre_ = clGreen;
    std::string localidad_ = "Ninguna";
    Estado estadoLocalidad_ = clGreen;
    std::string zona_ = "-- Todas --";
    Estado estadoZona_ = clGreen;
    float latitud_ = 0;          // degrees
    Estado estadoLatitud_ = clGreen;
    float altitud_ = 0;          // m
    Estado estadoAltitud_ = clGreen;
    float rotacion_ = 0;         // degrees, the whole plan
    Estado estadoRotacion_ = clGreen;
    float xRef_ = 0, yRef_ = 0;  // m
    Estado estadoXRef_ = clGreen, estadoYRef_ = clGreen;
    int dia_ = 1, mes_ = 1;
    Estado estadoDia_ = clGreen, estadoMes_ = clGreen;
    int claseHigrometria_ = 3;
    float angulo_ = 0;           // degrees, orientation
    Estado estadoAngulo_ = clGreen;
    float renovaciones_ = 1.0f;  // 1/h
    Estado estadoRenovaciones_ = clGreen;
    unsigned char aislamientoPerimetral_ = 0;
    float anchoAislamiento_ = 0, resistenciaAislamiento_ = 0;
    Estado estadoAnchoAislamiento_ = clGreen, estadoResistenciaAislamiento_ = clGreen;
    std::string pararCalculos_ = "YES";
};
