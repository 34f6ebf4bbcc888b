#pragma once

#include <cstdio>
#include <string>
#include <vector>

#include "common/ObjetoBase.h"
#include "common/PropiedadesEnTabla.h"

class InformeUso;
template <class T>
class TablaPropiedades;

// The operating conditions of a kind of space: occupancy, lighting, equipment,
// furniture, infiltration, solar gain on the floor, set-point and operating schedules,
// peak-load treatment and type of space. Stored as a SPACE-CONDITIONS and a
// SYSTEM-CONDITIONS record; spaces name it, the lists of conditions own it.
class CondicionOperacion : public PropiedadesEnTabla<CondicionOperacion, ObjetoBase> {
public:
    static constexpr unsigned char codigo = 36;

    explicit CondicionOperacion(const std::string& nombre);

    void dameBooleano(const std::string& propiedad, unsigned char& valor) override;
    void ponTexto(const std::string& propiedad, const std::string& valor) override;
    void ponReal(const std::string& propiedad, float valor) override;
    // "Persona", "KW ilu", "KW equ": how the occupancy, lighting and equipment values are
    // given (persons or area per person; kW or W per area), as the conditions window sets them.
    void ponBooleano(const std::string& propiedad, unsigned char valor) override;
    // "Nivel": the weather-percentile level, 1 to 3; any other value is ignored.
    void ponEntero(const std::string& propiedad, int valor) override;
    // Infiltration given by flow per area ("Caudal", INF-FLOW/AREA) or by air changes per
    // hour ("Renovación", AIR-CHANGES/HR); only the chosen one is written.
    void ponInfiltracionPorCaudal(bool porCaudal) { porCaudal_ = porCaudal; }
    bool dameInfiltracionPorCaudal() const { return porCaudal_; }

    void leerCondicionesEspacio(LeerBDL* lector) override;
    void leerCondicionesSistema(LeerBDL* lector) override;
    // Validates, then writes the SPACE-CONDITIONS and SYSTEM-CONDITIONS records; the
    // ponderations only with `opcion` set (the peak-load input).
    void escribirProyecto(FILE* f, unsigned char opcion = 0) override;
    // Both records as escribirProyecto writes them, without the validation.
    void escribirRegistros(FILE* f, unsigned char opcion) const;
    void copiar(ObjetoBase* origen) override;

    // "Ocupación" or "Equipo": the block's power becomes latent + convective + radiant.
    void sumarPotencia(const std::string& bloque);
    // Missing schedules and peak-load type go to the validation log; nothing changes.
    void comprobar();
    // The condition's rows in the description report: a label and a value per line.
    void escribirInforme(InformeUso& informe) const;

    // The range a typed number of the property must fall in; false for a property without one.
    static bool dameRango(const std::string& propiedad, float& minimo, float& maximo);
    // The range and default of a value the conditions window reads back, which bounds the
    // occupancy, lighting and equipment values by the unit chosen (`primero`: persons, kW)
    // rather than by the setter's range; false for any other property.
    static bool dameRangoVentana(const std::string& propiedad, bool primero, float& minimo, float& maximo,
                                 float& defecto);
    // A value typed in the conditions window, in the unit chosen: checked against the window's
    // range (the default stored and the state turned red when refused); any other property
    // goes through ponTexto.
    void ponTextoVentana(const std::string& propiedad, bool primero, const std::string& texto);

    // The choices shown to the user: lighting types, infiltration methods, types of space.
    static const std::vector<std::string>& tiposIluminacion();
    static const std::vector<std::string>& metodosInfiltracion();
    static const std::vector<std::string>& tiposEspacio();

private:
    friend class PropiedadesEnTabla<CondicionOperacion, ObjetoBase>;
    // The names, texts and reals answered by name, with their states and ranges.
    static const TablaPropiedades<CondicionOperacion>& propiedades();
    // The steps of reading the space's record and of writing both records.
    void leerTotalOPorArea(LeerBDL* lector, const char* total, const char* porArea, float& valor,
                           Estado& estado, bool& esTotal);
    float leerOcupacion(LeerBDL* lector);
    void leerIluminacion(LeerBDL* lector);
    void leerEquipo(LeerBDL* lector, float reparto);
    void leerInfiltracion(LeerBDL* lector);
    void leerHorariosSistema(LeerBDL* lector);
    void escribirCondicionesEspacio(FILE* f) const;
    void escribirOcupacion(FILE* f) const;
    void escribirIluminacion(FILE* f) const;
    void escribirEquipo(FILE* f) const;
    void escribirInfiltracion(FILE* f) const;
    void escribirCondicionesSistema(FILE* f, unsigned char opcion) const;

    Estado estadoNombre_ = clGreen;
    std::string nombreEspacio_;
    std::string nombreSistema_;
    std::string nombreV_;

    std::string horarioOcupacion_ = "Ninguno";
    std::string descripcionOcupacion_ = "Definido por usuario";
    float valorOcupacion_ = 1;
    bool persona_ = true;
    float latenteOcupacion_ = 45.42f;   // W per person
    float convectivoOcupacion_ = 40.79f;
    float radianteOcupacion_ = 31;
    float potenciaOcupacion_ = 117.21f;

    std::string horarioIluminacion_ = "Ninguno";
    std::string tipoIluminacion_ = "Fluorescente suspendida";
    float valorIluminacion_ = 0.05f;    // kW, or W/m2
    bool kwIluminacion_ = true;
    float convectivaIluminacion_ = 0.2f;
    float horasIluminacion_ = -1;       // hours a year; outside 0..8760 means not given

    std::string horarioEquipo_ = "Ninguno";
    std::string descripcionEquipo_ = "Definido por usuario";
    float valorEquipo_ = 0.05f;         // kW, or W/m2
    bool kwEquipo_ = true;
    float potenciaEquipo_ = 5;
    float latenteEquipo_ = 10;          // percent
    float convectivoEquipo_ = 30;
    float radianteEquipo_ = 60;

    float mobiliario_ = 0.5f;
    float pesoMobiliario_ = 0;

    std::string horarioInfiltracion_ = "Ninguno";
    float renovacion_ = 0.5f;           // air changes per hour
    float caudal_ = 0;                  // flow per area
    bool porCaudal_ = true;
    std::string metodoInfiltracion_;

    float fraccionSolar_ = 0.6f;
    std::string horarioMaximo_ = "Ninguno";
    std::string horarioMinimo_ = "Ninguno";
    std::string horarioFuncionamiento_ = "Ninguno";
    std::string tipoEspacio_ = "Acondicionado";
    std::string condicionCTE_ = "Residencial";
    std::string cargaPunta_ = "CONDITIONED";
    float temperaturaVerano_ = 30;      // C
    float temperaturaInvierno_ = 10;    // C
    float calefaccion_ = 1;
    float refrigeracion_ = 1;
    int nivel_ = 1;
    float area_ = 0;                    // m2

    Estado estadoHorarioOcupacion_ = clGreen, estadoDescripcionOcupacion_ = clGreen,
           estadoValorOcupacion_ = clGreen, estadoLatenteOcupacion_ = clGreen,
           estadoConvectivoOcupacion_ = clGreen, estadoRadianteOcupacion_ = clGreen,
           estadoPotenciaOcupacion_ = clGreen, estadoHorarioIluminacion_ = clGreen,
           estadoTipoIluminacion_ = clGreen, estadoValorIluminacion_ = clGreen,
           estadoHorarioEquipo_ = clGreen, estadoDescripcionEquipo_ = clGreen,
           estadoValorEquipo_ = clGreen, estadoPotenciaEquipo_ = clGreen,
           estadoLatenteEquipo_ = clGreen, estadoConvectivoEquipo_ = clGreen,
           estadoRadianteEquipo_ = clGreen, estadoPesoMobiliario_ = clGreen,
           estadoHorarioInfiltracion_ = clGreen, estadoRenovacion_ = clGreen,
           estadoCaudal_ = clGreen, estadoMetodoInfiltracion_ = clGreen,
           estadoFraccionSolar_ = clGreen, estadoHorarioMaximo_ = clGreen,
           estadoHorarioMinimo_ = clGreen, estadoHorarioFuncionamiento_ = clGreen,
           estadoTipoEspacio_ = clGreen, estadoCondicionCTE_ = clGreen,
           estadoCargaPunta_ = clGreen, estadoTemperaturaVerano_ = clGreen,
           estadoTemperaturaInvierno_ = clGreen, estadoCalefaccion_ = clGreen,
           estadoRefrigeracion_ = clGreen;
    Estado estadoSinUso_ = clGreen;   // keywords whose property keeps no state word
};
