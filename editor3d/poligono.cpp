#include "poligono.h"

#include "editor3d/nucleo/SombrasEdificio.h"

#include <cmath>

poligono::poligono(int tipo_, int numero, int indice_, const std::string& planta, const std::string& espacio,
                   const std::string& elemento, ObjetoBase* propietario_)
    : nombrePlanta(planta), nombreEspacio(espacio), nombreElemento(elemento), tipo(tipo_), indice(indice_),
      numeroObjeto(numero), propietario(propietario_) {}

void poligono::ponerPuntos(const std::vector<PuntoEscena>& nuevos) {
    puntos_.clear();
    puntos_.reserve(nuevos.size());
    for (const PuntoEscena& p : nuevos) puntos_.emplace_back(p.x, p.y, p.z);
}

Vector3 poligono::calcularNormal() const { return ::calcularNormal(puntos_); }

void poligono::crearEsferas(double radio, const std::string& espacioActual) {
    esferas_.assign(puntos_.size(), MarcaVertice{});
    for (std::size_t i = 0; i < puntos_.size(); ++i) {
        MarcaVertice& e = esferas_[i];
        e.centro = puntos_[i];
        if (tipo == codigoEscena::planta) {
            e.radio = radio;
            e.color = {1, 0, 0};
        } else if (tipo == codigoEscena::espacio) {
            e.radio = 1.02 * radio;
            const bool actual = nombreEspacio == espacioActual;
            e.color = {0, actual ? 1.0 : 0.0, actual ? 0.0 : 1.0};
        }
    }
}

double poligono::dameLongitud() const {
    if (puntos_.size() < 2) return 0;
    const Point3& a = puntos_[0];
    const Point3& b = puntos_[1];
    return std::hypot(b.x - a.x, b.y - a.y, b.z - a.z);
}
