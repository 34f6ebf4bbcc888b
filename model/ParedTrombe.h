#pragma once

#include "MuroConPropiedades.h"

// A Trombe wall: an exterior surface with its absorptance, air-flow rate, glazing and
// the arrangement of its air flow. TROMBE-WALL record; a plain exterior wall in the
// sibling export.
class ParedTrombe : public MuroConPropiedades<ParedTrombe> {
public:
    static constexpr unsigned char codigo = 41;

    explicit ParedTrombe(const std::string& nombre);

    void leer(LeerBDL* lector) override;
    void escribir(FILE* f) override;
    void escribirVastron(FILE* f) override;
    void escribirVastronEdificio(FILE* f) override;
    void copiar(ObjetoBase* origen) override;
    void dameFilasInforme(ListaTextos& filas) override;
    void dameFormatoTablaPDF(ListaTextos& formatos, ListaTextos& anchos) override;
    void dameTitulosTablaPDF(ListaTextos& titulos) override;

    // Tells the user when the glazing or the arrangement is missing.
    void comprobarReferencias();

private:
    friend class MuroConPropiedades<ParedTrombe>;
    friend class PropiedadesEnTabla<ParedTrombe, Muro>;
    static const TablaPropiedades<ParedTrombe>& propiedades();

    float caudalAire = 2.0f;
    Estado estadoCaudalAire = clGreen;
    std::string acristalamiento = "Ninguno";
    Estado estadoAcristalamiento = clGreen;
    std::string tipoTrombe = "DENTRO-DENTRO";
    Estado estadoTipoTrombe = clGreen;
    float absortividad = 0.7f;
    Estado estadoAbsortividad = clGreen;
};
