#pragma once

#include <cstdio>
#include <string>

#include "common/ObjetoBase.h"

template <class T>
class TablaPropiedades;

// A named breakdown of an internal gain into latent, sensible, convective and radiant
// parts: W per person for occupancy ("Ocupación"), percent for equipment ("Equipo").
// Conditions copy a chosen description's parts into their gains.
class DescripcionCondicion : public ObjetoBase {
public:
    static constexpr unsigned char codigo = 38;

    explicit DescripcionCondicion(const std::string& nombre);

    void dameTexto(const std::string& propiedad, std::string& valor) override;
    void dameReal(const std::string& propiedad, float& valor) override;
    void dameBooleano(const std::string& propiedad, unsigned char& valor) override;
    void ponTexto(const std::string& propiedad, const std::string& valor) override;
    void ponBooleano(const std::string& propiedad, unsigned char valor) override;
    // The body of a DESCRIPTION-CONDICTION record.
    void leer(LeerBDL* lector) override;
    // The DESCRIPTION-CONDICTION record.
    void escribir(FILE* f) override;
    void copiar(ObjetoBase* origen) override;

private:
    // The type and the fractions by name, with their ranges and record lines.
    static const TablaPropiedades<DescripcionCondicion>& propiedades();

    std::string tipo_;
    float latente_ = 0;
    float sensible_ = 0;
    float convectivo_ = 0;
    float radiante_ = 0;
    bool modificado_ = false;
};
