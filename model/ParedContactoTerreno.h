#pragma once

#include "MuroConPropiedades.h"

// A wall or floor in contact with the ground, with its depth. UNDERGROUND-WALL record.
class ParedContactoTerreno : public MuroConPropiedades<ParedContactoTerreno> {
public:
    static constexpr unsigned char codigo = 6;

    explicit ParedContactoTerreno(const std::string& nombre);

    // "Profundidad" as text recomputes the depth from the outline.
    void dameTexto(const std::string& propiedad, std::string& valor) override;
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
