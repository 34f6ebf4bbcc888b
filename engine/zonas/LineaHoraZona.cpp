#include "engine/zonas/LineaHoraZona.h"

#include <charconv>

namespace holva {

HoraZona LineaHoraZona::componer(int hora, int ventilador, bool sistema, std::span<const float, 10> componentes,
                                 float roCp, float caudal, float fraccion) {
    HoraZona leida;
    leida.hora = hora;
    leida.sistema = sistema ? 1 : 0;
    char* p = texto_.data();
    char* const fin = p + texto_.size();
    *p++ = '\n';
    p = std::to_chars(p, fin, hora).ptr;
    *p++ = ' ';
    p = std::to_chars(p, fin, ventilador).ptr;
    *p++ = ' ';
    *p++ = sistema ? '1' : '0';
    for (size_t k = 0; k < componentes.size(); ++k) p = escribirFijoLeido(p, componentes[k], leida.flujos[k]);
    for (float v : {roCp, caudal, fraccion}) p = escribirFijo(p, v);
    longitud_ = size_t(p - texto_.data());
    return leida;
}

HoraZona LineaHoraZona::leida(int hora, bool sistema, std::span<const float, 10> componentes) {
    HoraZona h;
    h.hora = hora;
    h.sistema = sistema ? 1 : 0;
    for (size_t k = 0; k < componentes.size(); ++k) h.flujos[k] = leidoFijo(componentes[k]);
    return h;
}

}  // namespace holva
