#include "AparienciaEscena.h"

#include <cmath>

namespace codigoEscena {
bool esPuente(int codigo) { return codigo >= primerPuente && codigo <= ultimoPuente; }
bool esSombreador(int codigo) { return codigo == sombra || codigo == obstaculoLejano || codigo == sombraPoligonal; }
bool esCerramiento(int codigo) { return codigo == paredExterior || codigo == paredInterior || codigo == paredTerreno; }
}  // namespace codigoEscena

namespace {

struct FilaColor {
    int codigo;
    ColorRGB cara;
};

constexpr FilaColor kColores[] = {
    {1, {0.09, 0.02, 0.7}},       {2, {0.678, 0.976, 0.356}},  {3, {0.5, 0.5, 0.5}},
    {4, {0.05, 0.674, 1.0}},      {5, {0.5, 0.5, 0}},          {6, {0.996, 0.828, 0.773}},
    {7, {0.142, 0.169, 0.043}},   {39, {0.142, 0.169, 0.043}}, {61, {0.142, 0.169, 0.043}},
    {8, {0.8, 0.4, 0.4}},         {40, {0.8, 0.4, 0.4}},       {41, {0, 1, 0}},
    {42, {0.01, 0.674, 0.21}},    {43, {0.2561, 0.345, 0.821}}, {44, {0.81, 0.274, 0.521}},
    {45, {1.0, 1.0, 0.221}},      {46, {0.988, 0.355, 0.207}}, {47, {0.273, 0.5, 0.031}},
    {48, {0.55, 0.761, 0.957}},   {49, {0.953, 0.593, 0.933}}, {50, {0.644, 0.535, 0.019}},
    {51, {0.035, 0.425, 0.449}},  {52, {0.984, 0.601, 0.257}}, {53, {0.66, 0, 0.738}},
    {54, {0.98, 0.699, 0.3}},     {55, {0.8, 0.8, 0.8}},
};

constexpr ColorRGB kRojo{1, 0, 0};
constexpr ColorRGB kVerdeOscuroInicial{0.042, 0.169, 0.143};
constexpr ColorRGB kVerdeOscuroRestaurado{0.042, 0.069, 0.043};
constexpr ColorRGB kContornoDispositivo{0.042, 0.069, 0.043};

}  // namespace

bool colorCara(int codigo, ColorRGB& color) {
    for (const FilaColor& f : kColores)
        if (f.codigo == codigo) {
            color = f.cara;
            return true;
        }
    return false;
}

ColorRGB colorContornoInicial(int codigo) {
    using namespace codigoEscena;
    if (esSombreador(codigo) || codigo == cubierta || codigo == comoCubierta || codigo == paredTrombe)
        return kVerdeOscuroInicial;
    if (codigo == dispositivoVentana) return kContornoDispositivo;
    return kRojo;
}

bool colorContornoRestaurado(int codigo, ColorRGB& color) {
    using namespace codigoEscena;
    if (!esSombreador(codigo) && codigo != paredTrombe && codigo != dispositivoVentana) return false;
    color = kVerdeOscuroRestaurado;
    return true;
}

bool restauraColorCara(int codigo) {
    using namespace codigoEscena;
    return (codigo >= planta && codigo <= cubierta) || codigo == obstaculoLejano || codigo == comoCubierta ||
           codigo == paredTrombe || codigo == dispositivoVentana || codigo == grisClaro || codigo == sombraPoligonal;
}

int situacionRespectoPlanta(float z0, const std::vector<PuntoEscena>& vertices) {
    int fuera = 0;
    for (const PuntoEscena& p : vertices)
        if (std::fabs(std::trunc(double(p.z) - z0)) > 0.01) ++fuera;
    if (fuera == static_cast<int>(vertices.size())) return 2;
    return fuera == 0 ? 1 : 0;
}

double desplazamientoZ(int codigo, int claseNivel, bool importado) {
    using namespace codigoEscena;
    if (codigo == planta) return -0.004;
    if (codigo == espacio) return 0.004;
    if (!esCerramiento(codigo)) return 0;
    switch (claseNivel) {
    case 1: return importado ? 0.005 : 0.006;
    case 2: return importado ? -0.003 : -0.006;
    default: return 0.001;
    }
}
