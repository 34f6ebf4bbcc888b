#pragma once

#include "common/Contenedor.h"

class InformeLibreria;
template <class T>
class TablaPropiedades;

// A case record of the opening library: a name and up to three named cases, "Ninguno"
// or empty for none. CASE-TYPE record.
class Caso : public Contenedor {
public:
    static constexpr unsigned char codigo = 28;

    explicit Caso(const std::string& nombre);
    ~Caso() override;

    // "Nombre", "CASO1", "CASO2", "CASO3".
    void dameTexto(const std::string& propiedad, std::string& valor) override;
    // "NumeroDeCasos": the cases that are neither "Ninguno" nor empty.
    void dameEntero(const std::string& propiedad, int& valor) override;
    void ponTexto(const std::string& propiedad, const std::string& valor) override;
    void leer(LeerBDL* lector) override;
    void escribir(FILE* f) override;
    // One borderless row of the project report: name, case 1 and case 2.
    void escribirInforme(InformeLibreria& informe);

private:
    // The name and the cases, answered by name and read and written as record lines.
    static const TablaPropiedades<Caso>& propiedades();

    Estado estadoNombre = clGreen;
    std::string caso1 = "Ninguno";
    Estado estadoCaso1 = clGreen;
    std::string caso2 = "Ninguno";
    Estado estadoCaso2 = clGreen;
    std::string caso3 = "Ninguno";
    Estado estadoCaso3 = clGreen;
};
