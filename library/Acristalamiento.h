#pragma once

#include "EntradaLibreria.h"
#include "common/PropiedadesEnTabla.h"
#include "bdLibreria.h"


// A glazing: solar factor g and thermal conductance of the glass of an opening.
// GLASS-TYPE record; records and XML carry the shading coefficient g / 0.85.
class Acristalamiento : public PropiedadesEnTabla<Acristalamiento, EntradaLibreria> {
public:
    static constexpr unsigned char codigo = 10;
    static constexpr float factorCoeficiente = 0.85f;

    explicit Acristalamiento(const std::string& nombre);

    void ponTexto(const std::string& propiedad, const std::string& valor) override;
    void ponReal(const std::string& propiedad, float valor) override;
    void ponBooleano(const std::string& propiedad, unsigned char valor) override;

    void leer(LeerBDL* lector) override;
    // Short form with a glass code: values from the glass-code library of the LIB folder.
    void leerFormatoCorto(LeerBDL* lector) override;
    void escribir(FILE* f) override;
    void escribirProyecto(FILE* f, unsigned char opcion = 0) override;
    void escribirVastron(FILE* f) override;
    void escribirXML(DocumentoXML& documento, pugi::xml_node padreXML) override;
    void copiar(ObjetoBase* origen) override;
    void dameFilasInforme(ListaTextos& filas) override;

    // Films f1, f2, f3 ("0.00" texts) and centre-of-glass U: the glass conductance left
    // when the outside (f1 + f2) and inside (f3) films are taken out of U.
    void ponValores(const ListaTextos& peliculas, float uCentro);

private:
    // Texts and reals answered by name, with their states, ranges and form decimals.
    static const TablaPropiedades<Acristalamiento>& propiedades();
    friend class PropiedadesEnTabla<Acristalamiento, EntradaLibreria>;

    float factorSolar = -1;          // g; -1 not given
    Estado estadoFactorSolar = clGreen;
    float conductancia = 5.6f;       // W/m2K
    Estado estadoConductancia = clGreen;
    std::string tipoVidrio;
    Estado estadoTipo = clGreen;
    float codigoVidrio = -1;
    Estado estadoCodigoVidrio = clGreen;
    unsigned char puedeCambiar = 1;
};

// The glazings lists: "ListaAcrEstandar", "ListaAcrUsuario", "ListaPrograma".
// Removing a glazing hands it back to the caller instead of deleting it.
class bdAcristalamientos : public bdLibreria {
public:
    bdAcristalamientos(const std::string& nombre, unsigned char tipoLista);
    void leer(LeerBDL* lector) override;
    void escribir(FILE* f) override;
    void escribirProyecto(FILE* f, unsigned char opcion = 0) override;
    void escribirVastron(FILE* f) override;
    std::unique_ptr<ObjetoBase> eliminarHijo(ObjetoBase* entrada) override;
    void vaciar() override;

protected:
    void liberarSingleton() override;
};

bdAcristalamientos* dameBdAcristalamientos(unsigned char tipoLista);
bdAcristalamientos* dameBdAcristalamientos(const std::string& nombre, unsigned char tipoLista);
