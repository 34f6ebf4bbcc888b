#include "SistemasDeEspacios.h"

#include "Espacio.h"
#include "Planta.h"

#include "common/Util.h"

#include <algorithm>
#include <map>
#include <utility>

namespace {

ConsultaSistemasEspacio& consulta() {
    static ConsultaSistemasEspacio c;
    return c;
}

}  // namespace

void ponConsultaSistemasEspacio(ConsultaSistemasEspacio c) { consulta() = std::move(c); }

std::vector<std::string> espaciosDelElemento(ObjetoBase& elemento) {
    if (dynamic_cast<Espacio*>(&elemento)) return {elemento.dameNombre()};
    std::vector<std::string> espacios;
    if (dynamic_cast<Planta*>(&elemento))
        for (int i = 0; i < elemento.dameNumeroHijos(); ++i)
            if (auto* e = dynamic_cast<Espacio*>(elemento.dameHijo(i))) espacios.push_back(e->dameNombre());
    return espacios;
}

std::string avisoSistemasDeEspacios(const std::vector<std::string>& espacios) {
    if (!consulta()) return "";
    // Each system once, with the spaces of the deletion it serves, in the order found.
    std::vector<std::pair<std::string, std::vector<std::string>>> sistemas;
    for (const std::string& espacio : espacios)
        for (const std::string& s : consulta()(espacio)) {
            auto i = std::find_if(sistemas.begin(), sistemas.end(), [&](const auto& p) { return p.first == s; });
            if (i == sistemas.end()) i = sistemas.insert(sistemas.end(), {s, {}});
            if (std::find(i->second.begin(), i->second.end(), espacio) == i->second.end()) i->second.push_back(espacio);
        }
    std::string aviso;
    for (const auto& [sistema, servidos] : sistemas)
        aviso += "\nEl sistema '" + sistema + "' da servicio a " + Util::enumerar(servidos) +
                 ": al guardar, el fichero de sistemas dejar\xE1 de nombrar" + (servidos.size() == 1 ? "lo." : "los.");
    return aviso;
}
