#pragma once

#include "MuroConPropiedades.h"

// A wall or floor in contact with the ground, with its depth. UNDERGROUND-WALL record.
class ParedContactoTerreno : public MuroConPropiedades<ParedContactoTerreno> {
public:
    static constexpr unsigned char codigo = 6;

    explicit ParedContactoTerreno(const std::string& nombre);

    // The depth Z-GROUND is written and calculated with: the level of the lowest vertex of
    // the outline as placed, so that it follows the geometry whatever a stored file said; the
    // depth read or set stands for an element without vertices.
    float dameProfundidad() const;
    // Z-GROUND as the engine reads it. For a floor or a roof against the ground, its depth. The
    // engine takes a wall's buried height as HEIGHT - Z-GROUND, so a wall gives the level of
    // its top: a basement wall up to the ground's level writes 0 and is buried whole.
    float dameCotaTerreno();

    // "Profundidad", as text and as a real, is that depth.
    void dameTexto(const std::string& propiedad, std::string& valor) override;
    void dameReal(const std::string& propiedad, float& valor) override;
    void ponReal(const std::string& propiedad, float valor) override;
    void leer(LeerBDL* lector) override;
    void escribir(FILE* f) override;
    void escribirVastronEdificio(FILE* f) override;
    void copiar(ObjetoBase* origen) override;
    void dameFilasInforme(ListaTextos& filas) override;

private:
    friend class MuroConPropiedades<ParedContactoTerreno>;
    friend class PropiedadesEnTabla<ParedContactoTerreno, Muro>;
    static const TablaPropiedades<ParedContactoTerreno>& propiedades();

    float profundidad = 0;   // m
    Estado estadoProfundidad = clGreen;
};
