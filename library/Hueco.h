#pragma once

#include "common/PropiedadesEnTabla.h"
#include "bdLibreria.h"
#include "common/ObjetoBase.h"

class bdAcristalamientos;
class bdMarcos;
class InformeLibreria;

// An opening type: a named glazing and a named frame, the share of the opening taken
// by the frame, the air permeability and a door flag. GAP record; it gives the opening's
// U value and solar factor for the verification report.
class Hueco : public PropiedadesEnTabla<Hueco, ObjetoBase> {
public:
    static constexpr unsigned char codigo = 16;

    explicit Hueco(const std::string& nombre);

    void ponTexto(const std::string& propiedad, const std::string& valor) override;
    void ponBooleano(const std::string& propiedad, unsigned char valor) override;

    void leer(LeerBDL* lector) override;
    void escribir(FILE* f) override;
    void escribirProyecto(FILE* f, unsigned char opcion = 0) override;
    void escribirVastron(FILE* f) override;
    void escribirXML(DocumentoXML& documento, pugi::xml_node padreXML) override;
    void copiar(ObjetoBase* origen) override;
    void dameFilasInforme(ListaTextos& filas) override;
    void dameFilasInformeMarco(ListaTextos& filas) override;
    void dameFilasInformeAcristalamiento(ListaTextos& filas) override;
    void ponBdHueco(Contenedor* marcos, Contenedor* acristalamientos) override;
    bool usaElemento(const std::string& nombreEntrada) override;

    // Logs a missing frame or glazing in ZudiVur.log ("HUECO: ").
    void comprobarHueco();
    // U = (1 - P/100) Ug + P/100 Uf; F = (1 - P/100) g + P/100 * 0.04 * Uf * af, with the
    // glazing and frame of the lists of this opening type's kind (0 when missing).
    void calcularUyFactorSolar(float& u, float& factor);
    // The opening's block of the verification report (used opening types only).
    void escribirInforme(InformeLibreria& informe);

private:
    // Texts and reals answered by name, with their states, ranges and record keywords.
    static const TablaPropiedades<Hueco>& propiedades();
    friend class PropiedadesEnTabla<Hueco, ObjetoBase>;
    unsigned char tipoListaPropia() const;

    bdAcristalamientos* bdAcr = nullptr;   // not owned
    bdMarcos* bdMar = nullptr;             // not owned
    Estado estadoNombre = clGreen;
    std::string grupoAcristalamiento = "Ninguno";
    Estado estadoGrupoAcristalamiento = clGreen;
    std::string acristalamiento = "Ninguno";
    Estado estadoAcristalamiento = clGreen;
    float factorSolar = 0.85f;
    Estado estadoFactorSolar = clGreen;
    float conductanciaA = 5.6f;     // W/m2K
    Estado estadoConductanciaA = clGreen;
    std::string grupoMarco = "Ninguno";
    Estado estadoGrupoMarco = clGreen;
    std::string marco = "Ninguno";
    Estado estadoMarco = clGreen;
    float conductanciaM = 0.6f;     // W/m2K
    Estado estadoConductanciaM = clGreen;
    float absortividad = 0.9f;
    Estado estadoAbsortividad = clGreen;
    float porcentaje = 10;          // % of the opening taken by the frame
    Estado estadoPorcentaje = clGreen;
    float permeabilidad = 50;       // m3/hm2 at 100 Pa
    Estado estadoPermeabilidad = clGreen;
    unsigned char esPuerta = 0;
};

// The opening-types lists: "ListaAcrEstandar", "ListaAcrUsuario", "ListaPrograma".
// A project list completes its glazings and frames from the standard catalogue.
class bdHuecos : public bdLibreria {
public:
    bdHuecos(const std::string& nombre, unsigned char tipoLista);
    bdHuecos(const std::string& nombre, bdAcristalamientos* acristalamientos, bdMarcos* marcos,
             unsigned char tipoLista);

    void dameTexto(const std::string& propiedad, std::string& valor) override;
    void leer(LeerBDL* lector) override;
    void escribir(FILE* f) override;
    void escribirProyecto(FILE* f, unsigned char opcion = 0) override;

    // Loads the catalogue's frames and glazings into the standard lists.
    void cargarCatalogo();
    // Releases the standard frames and glazings lists.
    void liberarCatalogo();

protected:
    void prepararEntrada(ObjetoBase* entrada) override;
    void liberarSingleton() override;

private:
    bdAcristalamientos* acristalamientos_ = nullptr;
    bdAcristalamientos* acristalamientosEstandar_ = nullptr;
    bdMarcos* marcos_ = nullptr;
    bdMarcos* marcosEstandar_ = nullptr;
};

bdHuecos* dameBdHuecos(unsigned char tipoLista);
bdHuecos* dameBdHuecos(const std::string& nombre, bdAcristalamientos* acristalamientos,
                       bdMarcos* marcos, unsigned char tipoLista);
