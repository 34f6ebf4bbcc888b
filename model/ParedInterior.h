#pragma once

#include "MuroConPropiedades.h"

// A partition between two spaces, a party wall or an adiabatic surface: interior walls,
// floors and ceilings, with the kind of partition and the neighbouring space.
// INTERIOR-WALL record.
class ParedInterior : public MuroConPropiedades<ParedInterior> {
public:
    static constexpr unsigned char codigo = 5;

    explicit ParedInterior(const std::string& nombre);

    void leer(LeerBDL* lector) override;
    void escribir(FILE* f) override;
    void escribirVastronEdificio(FILE* f) override;
    void copiar(ObjetoBase* origen) override;
    void dameFilasInforme(ListaTextos& filas) override;

    // Set by the 3D form's check before a file is written.
    void ponComprobarRequisitos(bool valor) { comprobarRequisitos = valor ? 1 : 0; }
    bool dameComprobarRequisitos() const { return comprobarRequisitos != 0; }
    // No neighbour, as a record without NEXT-TO reads.
    void olvidarVecino() {
        vecino = "Ninguno";
        estadoVecino = clGreen;
    }

private:
    friend class MuroConPropiedades<ParedInterior>;
    friend class PropiedadesEnTabla<ParedInterior, Muro>;
    static const TablaPropiedades<ParedInterior>& propiedades();

    std::string tipoParamento = "ESTANDAR";
    Estado estadoTipoParamento = clGreen;
    std::string vecino = "Ninguno";
    Estado estadoVecino = clGreen;
};
