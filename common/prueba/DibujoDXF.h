#pragma once

#include <array>
#include <string>
#include <vector>

namespace prueba {

// The text of a small ASCII DXF drawing written by a test: its $EXTMAX, one layer and
// its lines (x0, y0, x1, y1 in drawing units).
inline std::string dibujoDXF(const std::string& capa, const std::vector<std::array<double, 4>>& lineas,
                             std::array<double, 2> extMax) {
    auto grupo = [](int codigo, double valor) { return std::to_string(codigo) + "\n" + std::to_string(valor) + "\n"; };
    auto texto = [](int codigo, const std::string& valor) { return std::to_string(codigo) + "\n" + valor + "\n"; };
    std::string s = texto(0, "SECTION") + texto(2, "HEADER") + texto(9, "$EXTMAX") + grupo(10, extMax[0]) +
                    grupo(20, extMax[1]) + texto(0, "ENDSEC");
    s += texto(0, "SECTION") + texto(2, "TABLES") + texto(0, "LAYER") + texto(2, capa) + texto(0, "ENDSEC");
    s += texto(0, "SECTION") + texto(2, "ENTITIES");
    for (const auto& l : lineas)
        s += texto(0, "LINE") + texto(8, capa) + grupo(10, l[0]) + grupo(20, l[1]) + grupo(11, l[2]) + grupo(21, l[3]);
    return s + texto(0, "ENDSEC") + texto(0, "EOF");
}

}  // namespace prueba
