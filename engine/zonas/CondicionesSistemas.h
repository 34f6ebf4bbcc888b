#pragma once

#include <string>
#include <vector>

class LeerBDL;

namespace holva {

class Global2;

class ListaSchedule;

// How a zone's air is conditioned, from one SYSTEM-CONDITIONS record: zone method, set
// points, capacities, fan, season and outdoor air, one value per simulated hour. The
// fields are read directly by the zones.
class CondicionesSistemas {
public:
    static constexpr const char* nombrePorDefecto = "NO-ACONDICIONADO-POR-DEFECTO";

    // Zone method codes, in the order of their keyword values.
    static int codigoMetodo(const std::string& valor);   // -1 when unknown

    // The built-in conditions of an unconditioned space.
    explicit CondicionesSistemas(int numHoras);
    // From the record's reader; `descripcion` is the whole description (for the season
    // temperatures and the internal-temperature schedules); the run context receives the
    // season. An unknown zone method is a fatal check naming the record.
    CondicionesSistemas(const LeerBDL& registro, const std::string& nombre, const LeerBDL& descripcion,
                        const ListaSchedule& horarios, Global2& global);
    CondicionesSistemas(const CondicionesSistemas&) = delete;
    CondicionesSistemas& operator=(const CondicionesSistemas&) = delete;

    std::string nombre;
    const std::vector<float>* consignaRefrigeracion = nullptr;
    const std::vector<float>* consignaCalefaccion = nullptr;
    bool calefaccionPropia = false, refrigeracionPropia = false;   // set points held by the object
    std::vector<float> capacidadCalefaccion, capacidadRefrigeracion;
    std::vector<float> cero;
    float caudalImpulsionArea = 0.0f, caudalAireExterior = 0.0f;
    float temperaturaRecuperacion = 0.0f, potenciaRecuperacion = 0.0f, eficienciaRecuperacion = 0.0f;
    std::vector<float> ventilador;
    const std::vector<float>* disponibilidadCalefaccion = nullptr;
    const std::vector<float>* disponibilidadRefrigeracion = nullptr;
    std::vector<float> estacion;
    float rangoEstrangulamiento = 0.0f;
    int metodoZona = 5;
    bool controlEntalpia = false;

private:
    std::vector<float> consignaCalefaccionPropia_, consignaRefrigeracionPropia_;
};

}  // namespace holva
