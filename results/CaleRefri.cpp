#include "CaleRefri.h"

#include "common/LeerBDL.h"
#include "common/Util.h"

namespace {

std::vector<std::string> textos(const LeerBDL& lector, const std::string& clave) {
    std::vector<std::string> lista;
    lector.leerListaTextos(clave, lista);
    for (std::string& t : lista) Util::quitarComillas(t);
    return lista;
}

// One value per system; values beyond the systems are not kept.
std::vector<float> reales(const LeerBDL& lector, const std::string& clave, std::size_t n) {
    std::vector<float> lista;
    lector.leerListaReales(clave, lista);
    lista.resize(n, 1.0f);
    return lista;
}

}  // namespace

CaleRefri::CaleRefri(const std::string& rutaDefectos) {
    LeerBDL lector(rutaDefectos);
    if (!lector.tieneTexto()) return;
    sistemasCal_ = textos(lector, "SISTEMAS-CALEFACCION");
    rendimientosCal_ = reales(lector, "RENDIMIENTOS-CALEFACCION", sistemasCal_.size());
    combustiblesCal_ = textos(lector, "COMBUSTIBLE-CALEFACCION");
    poderesCalorificos_ = reales(lector, "PODER-CALORIFICO", sistemasCal_.size());
    sistemasRef_ = textos(lector, "SISTEMAS-REFRIGERACION");
    rendimientosRef_ = reales(lector, "RENDIMIENTOS-REFRIGERACION", sistemasRef_.size());
    combustiblesRef_ = textos(lector, "COMBUSTIBLE-REFRIGERACION");
}

float CaleRefri::dameRealDeSistema(const std::string& clave, const std::string& sistema) const {
    auto buscar = [&sistema](const std::vector<std::string>& sistemas, const std::vector<float>& valores) {
        for (std::size_t i = 0; i < sistemas.size(); ++i)
            if (sistemas[i] == sistema) return valores[i];
        return 1.0f;
    };
    if (clave == "Poder calor\xED" "fico") return buscar(sistemasCal_, poderesCalorificos_);
    if (clave == "RendimientoC") return buscar(sistemasCal_, rendimientosCal_);
    if (clave == "RendimientoR") return buscar(sistemasRef_, rendimientosRef_);
    return 1.0f;
}
