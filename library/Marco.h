#pragma once

#include "EntradaLibreria.h"
#include "common/PropiedadesEnTabla.h"
#include "bdLibreria.h"


// A window frame type: profile width, thermal conductance and solar absorptivity of its
// outer surface. NAME-FRAME record. Frames are looked up by name only.
class Marco : public PropiedadesEnTabla<Marco, EntradaLibreria> {
public:
    static constexpr unsigned char codigo = 11;

    explicit Marco(const std::string& nombre);

    void ponTexto(const std::string& propiedad, const std::string& valor) override;
    void ponReal(const std::string& propiedad, float valor) override;
    void ponBooleano(const std::string& propiedad, unsigned char valor) override;

    void leer(LeerBDL* lector) override;
    void escribir(FILE* f) override;
    void escribirProyecto(FILE* f, unsigned char opcion = 0) override;
    // Only the width and conductance lines: the window's export record embeds them.
    void escribirVastron(FILE* f) override;
    void escribirXML(DocumentoXML& documento, pugi::xml_node padreXML) override;
    void copiar(ObjetoBase* origen) override;
    void dameFilasInforme(ListaTextos& filas) override;

private:
    // Texts and reals answered by name, with their states, ranges and form decimals.
    static const TablaPropiedades<Marco>& propiedades();
    friend class PropiedadesEnTabla<Marco, EntradaLibreria>;

    Estado estadoAncho = clGreen;
    Estado estadoConductancia = clGreen;
    Estado estadoAbsortividad = clGreen;
    float ancho = 0.1f;           // m
    float conductancia = 5.6f;    // W/m2K
    float absortividad = 0.9f;
    std::string nombreCompletoMarco;
};

// The frames lists: "ListaMarEstandar", "ListaMarUsuario", "ListaPrograma".
class bdMarcos : public bdLibreria {
public:
    bdMarcos(const std::string& nombre, unsigned char tipoLista);
    void leer(LeerBDL* lector) override;
    void escribir(FILE* f) override;
    void escribirProyecto(FILE* f, unsigned char opcion = 0) override;

protected:
    void liberarSingleton() override;
};

bdMarcos* dameBdMarcos(unsigned char tipoLista);
bdMarcos* dameBdMarcos(const std::string& nombre, unsigned char tipoLista);
