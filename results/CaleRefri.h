#pragma once

#include <string>
#include <vector>

// The heating and cooling systems of the Chile variant with their efficiencies, fuels
// and calorific values, read from the defaults file (Defectos.inp). A system that is not
// in the table has efficiency and calorific value 1.0.
class CaleRefri {
public:
    CaleRefri() = default;
    // Reads the table; a missing or unreadable file leaves it empty.
    explicit CaleRefri(const std::string& rutaDefectos);

    // "Poder calorífico" and "RendimientoC" of a heating system, "RendimientoR" of a
    // cooling system; 1.0 for an unknown name or key.
    float dameRealDeSistema(const std::string& clave, const std::string& sistema) const;

    const std::vector<std::string>& dameSistemasCalefaccion() const { return sistemasCal_; }
    const std::vector<std::string>& dameSistemasRefrigeracion() const { return sistemasRef_; }
    const std::vector<std::string>& dameCombustiblesCalefaccion() const { return combustiblesCal_; }
    const std::vector<std::string>& dameCombustiblesRefrigeracion() const { return combustiblesRef_; }

private:
    std::vector<std::string> sistemasCal_, combustiblesCal_, sistemasRef_, combustiblesRef_;
    std::vector<float> rendimientosCal_, poderesCalorificos_, rendimientosRef_;
};
