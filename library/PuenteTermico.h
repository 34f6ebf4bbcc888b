#pragma once

#include "common/PropiedadesEnTabla.h"
#include "bdLibreria.h"
#include "common/ObjetoBase.h"


// A thermal-bridge type: a junction detail with its linear transmittance (FI), inner
// surface temperature factor (FRSI), climatic zone, group and picture. BRIDGE record.
class PuenteTermico : public PropiedadesEnTabla<PuenteTermico, ObjetoBase> {
public:
    static constexpr unsigned char codigo = 60;

    explicit PuenteTermico(const std::string& nombre);

    void dameTexto(const std::string& propiedad, std::string& valor) override;
    void dameEstado(const std::string& propiedad, Estado& estado) override;
    void ponTexto(const std::string& propiedad, const std::string& valor) override;
    void ponReal(const std::string& propiedad, float valor) override;

    void leer(LeerBDL* lector) override;
    void escribir(FILE* f) override;
    void escribirProyecto(FILE* f, unsigned char opcion = 0) override;
    void escribirVastronEdificio(FILE* f) override;
    void escribirXML(DocumentoXML& documento, pugi::xml_node padreXML) override;
    void copiar(ObjetoBase* origen) override;
    void dameFilasInforme(ListaTextos& filas) override;

private:
    // Texts and reals answered by name, with their states, ranges and form decimals.
    static const TablaPropiedades<PuenteTermico>& propiedades();
    friend class PropiedadesEnTabla<PuenteTermico, ObjetoBase>;
    // The reals the program sets, with the limits and fallbacks of the program's values.
    static const TablaPropiedades<PuenteTermico>& limitesDelPrograma();

    Estado estadoNombre = clGreen;
    float fi = 0.4f;     // W/mK
    Estado estadoFi = clGreen;
    float frsi = 0.4f;
    Estado estadoFrsi = clGreen;
    std::string zona;
    Estado estadoZona = clGreen;
    std::string imagen;
    Estado estadoImagen = clGreen;
};

// The thermal-bridge lists: "estandar", "usuario", "programa".
class bdPuentesTermicos : public bdLibreria {
public:
    bdPuentesTermicos(const std::string& nombre, unsigned char tipoLista);
    void leer(LeerBDL* lector) override;
    void escribir(FILE* f) override;

protected:
    void liberarSingleton() override;
};

bdPuentesTermicos* dameBdPuentesTermicos(unsigned char tipoLista);
bdPuentesTermicos* dameBdPuentesTermicos(const std::string& nombre, unsigned char tipoLista);
