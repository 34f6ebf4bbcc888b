#pragma once

#include "common/PropiedadesEnTabla.h"
#include "common/Contenedor.h"

class InformeLibreria;

// An opening record of the opening library: a glass record and a frame record by name,
// the frame's share of the opening and a cost. TYPE-GAP record.
class TipoHueco : public PropiedadesEnTabla<TipoHueco, Contenedor> {
public:
    static constexpr unsigned char codigo = 27;

    explicit TipoHueco(const std::string& nombre);
    ~TipoHueco() override;

    // "Nombre", "Vidrio", "Marco", "Porcentaje" and "CosteTH".
    void ponTexto(const std::string& propiedad, const std::string& valor) override;
    void leer(LeerBDL* lector) override;
    void escribir(FILE* f) override;
    // Its block of the project report, with the blocks of its frame and glass records
    // when the standard lists of those records hold them.
    void escribirInforme(InformeLibreria& informe);

private:
    // Names and reals answered by name, with their states and ranges.
    static const TablaPropiedades<TipoHueco>& propiedades();
    friend class PropiedadesEnTabla<TipoHueco, Contenedor>;

    Estado estadoNombre = clGreen;
    std::string vidrio = "Otro";
    Estado estadoVidrio = clGreen;
    Estado estadoMarco = clGreen;
    Estado estadoPorcentaje = clGreen;
    float porcentaje = 3;   // % of the opening taken by the frame
    std::string marco = "Otro";
    float coste = 10;
    Estado estadoCoste = clGreen;
};
