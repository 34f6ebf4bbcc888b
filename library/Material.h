#pragma once

#include "EntradaLibreria.h"
#include "common/PropiedadesEnTabla.h"
#include "bdLibreria.h"


// A construction material: described by its physical properties (its resistance follows
// from the thickness it is laid with) or known only by its thermal resistance.
// MATERIAL record of library files and project library sections.
class Material : public PropiedadesEnTabla<Material, EntradaLibreria> {
public:
    static constexpr unsigned char codigo = 13;

    explicit Material(const std::string& nombre);

    void dameTexto(const std::string& propiedad, std::string& valor) override;
    void dameReal(const std::string& propiedad, float& valor) override;
    void dameEstado(const std::string& propiedad, Estado& estado) override;
    void ponTexto(const std::string& propiedad, const std::string& valor) override;
    void ponReal(const std::string& propiedad, float valor) override;
    void ponBooleano(const std::string& propiedad, unsigned char valor) override;

    void leer(LeerBDL* lector) override;
    void leerFormatoCorto(LeerBDL* lector) override;
    void escribir(FILE* f) override;
    void escribirProyecto(FILE* f, unsigned char opcion = 0) override;
    void escribirVastron(FILE* f) override;
    void escribirXML(DocumentoXML& documento, pugi::xml_node padreXML) override;
    void copiar(ObjetoBase* origen) override;
    void dameFilasInforme(ListaTextos& filas) override;

private:
    // Texts and reals answered by name, with their states, ranges, form decimals and the
    // keywords of the full record form.
    static const TablaPropiedades<Material>& propiedades();
    friend class PropiedadesEnTabla<Material, EntradaLibreria>;
    static const TablaPropiedades<Material>& formatoCorto();
    void leerTipoYNombres(LeerBDL* lector, const std::string& claveTipo);
    void escribirValores(FILE* f, bool proyecto) const;

    std::string tipologia = "PROPIEDADES";
    Estado estadoTipologia = clGreen;
    float espesor = 0.1f;            // m
    Estado estadoEspesor = clGreen;
    float calorEspecifico = 800;     // J/kgK
    Estado estadoCalorEspecifico = clGreen;
    float conductividad = 0.6f;      // W/mK
    Estado estadoConductividad = clGreen;
    float densidad = 1500;           // kg/m3
    Estado estadoDensidad = clGreen;
    float factorVapor = 1;
    Estado estadoFactorVapor = clGreen;
    float resistividadVapor = 1;
    Estado estadoResistividadVapor = clGreen;
    float resistencia = 0.2f;        // m2K/W
    Estado estadoResistencia = clGreen;
    float espesorMinimo = 0.001f;    // m
    Estado estadoEspesorMinimo = clGreen;
    float espesorMaximo = 2.0f;      // m
    Estado estadoEspesorMaximo = clGreen;
    std::string imagen;
    Estado estadoImagen = clGreen;
    unsigned char cambioEspesor = 1;
};

// The materials lists: "estandar", "usuario", "programa" (kinds 0, 2, 3).
class bdMateriales : public bdLibreria {
public:
    bdMateriales(const std::string& nombre, unsigned char tipoLista);
    void leer(LeerBDL* lector) override;
    void escribir(FILE* f) override;
    void escribirVastron(FILE* f) override;

protected:
    void liberarSingleton() override;
};

bdMateriales* dameBdMateriales(unsigned char tipoLista);
bdMateriales* dameBdMateriales(const std::string& nombre, unsigned char tipoLista);
