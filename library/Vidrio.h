#pragma once

#include "common/Contenedor.h"

class InformeLibreria;
template <class T>
class TablaPropiedades;

// A glass record of the opening library: solar factor and conductance. GLASS-TYPE
// record whose SHADING-COEF is the solar factor itself (no shading-coefficient
// conversion, unlike the glazings).
class Vidrio : public Contenedor {
public:
    static constexpr unsigned char codigo = 29;

    explicit Vidrio(const std::string& nombre);
    ~Vidrio() override;

    // "Nombre", "FACTORSOLAR" and "U" ("0.00").
    void dameTexto(const std::string& propiedad, std::string& valor) override;
    void leer(LeerBDL* lector) override;
    void escribir(FILE* f) override;
    // Two indented lines of the project report.
    void escribirInforme(InformeLibreria& informe);

private:
    // The name and the two reals as texts of two decimals.
    static const TablaPropiedades<Vidrio>& propiedades();

    float factorSolar = 0;
    Estado estadoFactorSolar = clGreen;
    float conductancia = 0;   // W/m2K
    Estado estadoConductancia = clGreen;
};

// The glass records the opening records' report looks up: "ListaMarEstandar" (kind 0)
// and "ListaMarUsuario" (kind 2), the names of the frames lists.
class bdVidrios : public Contenedor {
public:
    explicit bdVidrios(const std::string& nombre);
    ~bdVidrios() override;
};

// The list of the kind, created on first use; null for kinds other than 0 and 2.
bdVidrios* dameBdVidrios(unsigned char tipoLista);
