#pragma once

#include "MuroConPropiedades.h"

// A wall, floor or roof in contact with the outside air: the surface with its solar
// absorptance, and the windows opened in it as children. EXTERIOR-WALL record.
class ParedExterior : public MuroConPropiedades<ParedExterior> {
public:
    static constexpr unsigned char codigo = 3;

    explicit ParedExterior(const std::string& nombre);

    void dameLista(const std::string& propiedad, ListaTextos& lista) override;
    // Only "Modificado" (value != 0) has an effect.
    void ponReal(const std::string& propiedad, float valor) override;
    void leer(LeerBDL* lector) override;
    void escribir(FILE* f) override;
    void escribirVastronEdificio(FILE* f) override;
    void copiar(ObjetoBase* origen) override;
    void dameFilasInforme(ListaTextos& filas) override;
    void dameFormatoTablaPDF(ListaTextos& formatos, ListaTextos& anchos) override;
    void dameTitulosTablaPDF(ListaTextos& titulos) override;

private:
    friend class MuroConPropiedades<ParedExterior>;
    friend class PropiedadesEnTabla<ParedExterior, Muro>;
    static const TablaPropiedades<ParedExterior>& propiedades();

    std::string tipoParamento;
    float absortividad = 0.6f;
    Estado estadoTipoParamento = clGreen;
    Estado estadoAbsortividad = clGreen;
};
