#include "ParedContactoTerreno.h"

#include "TextoNumero.h"
#include "platform/LineaTexto.h"
#include "platform/NumeroC.h"
#include <algorithm>
#include <cmath>

#include "common/LeerBDL.h"

ParedContactoTerreno::ParedContactoTerreno(const std::string& nombre) : MuroConPropiedades(nombre) {
    tipo = codigo;
}

const TablaPropiedades<ParedContactoTerreno>& ParedContactoTerreno::propiedades() {
    using P = ParedContactoTerreno;
    using T = TablaPropiedades<P>;
    static const T tabla(
        {T::real("Profundidad", &P::profundidad, &P::estadoProfundidad, -100, 100, 0).conDecimales(1)},
        {textoFijo, nullptr, nullptr});
    return tabla;
}

float ParedContactoTerreno::dameProfundidad() const {
    if (coordenadas.dameNumeroPuntos() == 0) return profundidad;
    float m = 1000;
    for (const Point3& q : coordenadas.damePuntos()) m = std::min(m, q.z);
    // To a tenth of a millimetre, as the top is: a slab placed through a space's frame (the
    // piece of a split room) comes back a float's rounding off its level. A slab at -0 is 0.
    return std::round(m * 1e4f) / 1e4f + 0.0f;
}

float ParedContactoTerreno::dameCotaTerreno() {
    const Vector3* n = coordenadas.dameNumeroPuntos() >= 3 ? coordenadas.calcularNormal() : nullptr;
    if (!n || std::fabs(n->z) > 0.7f) return dameProfundidad();
    float m = -1000;
    for (const Point3& q : coordenadas.damePuntos()) m = std::max(m, q.z);
    return std::round(m * 1e4f) / 1e4f + 0.0f;   // the top is the floor's level plus a height
}

void ParedContactoTerreno::dameTexto(const std::string& p, std::string& v) {
    if (p == "Profundidad") {
        // Formatted by the table from the depth the element has; the stored one, which stands
        // for an element without vertices, is left as it was: showing a depth stores nothing.
        const float guardada = profundidad;
        profundidad = dameProfundidad();
        MuroConPropiedades::dameTexto(p, v);
        profundidad = guardada;
        return;
    }
    MuroConPropiedades::dameTexto(p, v);
}

void ParedContactoTerreno::dameReal(const std::string& p, float& v) {
    if (p == "Profundidad") v = dameProfundidad();
    else MuroConPropiedades::dameReal(p, v);
}

void ParedContactoTerreno::ponReal(const std::string& p, float v) { ponBooleano(p, v != 0); }

void ParedContactoTerreno::leer(LeerBDL* lector) {
    estadoNombre = clBlue;
    leerReal(lector, "Z-GROUND", profundidad, estadoProfundidad);
    leerCuerpoComun(lector, false);
}

void ParedContactoTerreno::escribir(FILE* f) {
    std::fprintf(f, "            \"%s\" = UNDERGROUND-WALL\n", nombre.c_str());
    escribirLinea(f, {"                  Z-GROUND      = ", NumeroC::g(dameCotaTerreno()).vista()});
    std::fprintf(f, "   COMPROBAR-REQUISITOS-MINIMOS = YES\n");
    Muro::escribir(f);
}

void ParedContactoTerreno::escribirVastronEdificio(FILE* f) {
    std::fprintf(f, "            \"%s\" = UNDERGROUND-WALL\n", nombre.c_str());
    escribirCuerpoVastron(f);
}

void ParedContactoTerreno::copiar(ObjetoBase* o) {
    if (o) o->dameReal("Profundidad", profundidad);
    Muro::copiar(o);
}

void ParedContactoTerreno::dameFilasInforme(ListaTextos& filas) {
    filasInformeComunes(filas);
    filas.push_back(textoFijo(coordenadas.dameNumeroPuntos() >= 3 ? coordenadas.calcularArea() : 0.0, 2));
}
