#pragma once

#include "common/Contenedor.h"

class InformeLibreria;
template <class T>
class TablaPropiedades;

// An opening record of the opening library: a glass record and a frame record by name,
// the frame's share of the opening and a cost. TYPE-GAP record.
class TipoHueco : public Contenedor {
public:
    static constexpr unsigned char codigo = 27;

    explicit TipoHueco(const std::string& nombre);
    ~TipoHueco() override;

    // "Nombre", "Vidrio", "Marco", "Porcentaje" and "CosteTH".
    void dameTexto(const std::string& propiedad, std::string& valor) override;
    void dameReal(const std::string& propiedad, float& valor) override;
    void dameEstado(const std::string& propiedad, Estado& estado) override;
    void ponTexto(const std::string& propiedad, const std::string& valor) override;
    void leer(LeerBDL* lector) override;
    void escribir(FILE* f) override;
    // Its block of the project report, with the blocks of its frame and glass records
    // when the standard lists of those records hold them.
    void escribirInforme(InformeLibreria& informe);

private:
    // Names and reals answered by name, with their states and ranges.
    static const TablaPropiedades<TipoHueco>& propiedades();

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
