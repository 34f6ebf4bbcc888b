#pragma once

#include <string>
#include <vector>

#include <pugixml.hpp>

#include "FactCorreccion.h"

// A performance curve: a polynomial in n independent variables, m terms each with a
// coefficient and one exponent per variable, and each variable's name and range. Numbers
// are held as the "%g" texts of their validated single-precision values. The outside
// systems simulation evaluates it; here it is held, copied, written and printed.
class Curva : public FactCorreccion {
public:
    static constexpr unsigned char codigo = 62;

    explicit Curva(const std::string& nombre);

    void anadirCoeficiente(const std::string& texto);
    void anadirExponente(const std::string& texto);
    void anadirNombreVariable(const std::string& texto);
    void anadirMaximoVariable(const std::string& texto);
    void anadirMinimoVariable(const std::string& texto);
    int dameNumeroCoeficientes() const { return static_cast<int>(coeficientes.size()); }
    int dameNumeroExponentes() const { return static_cast<int>(exponentes.size()); }
    // Item i of a list; an index outside it throws std::out_of_range.
    const std::string& dameCoeficiente(int i) const { return coeficientes.at(i); }
    const std::string& dameExponente(int i) const { return exponentes.at(i); }
    const std::string& dameNombreVariable(int i) const { return nombresVariables.at(i); }
    const std::string& dameMaximoVariable(int i) const { return maximosVariables.at(i); }
    const std::string& dameMinimoVariable(int i) const { return minimosVariables.at(i); }
    int dameNumeroVariables() const { return numeroVariablesIndependientes; }
    // Empties the coefficients and the exponents.
    void borrarCoeficientes();
    // Empties the three variable lists; n stays.
    void borrarVariables();
    // Reads the variables, coefficients, exponents and "Modificado" of a
    // "CurvaComportamiento" element into this new curve.
    void leerXML(int numeroVariables, pugi::xml_node elemento);

    void dameTexto(const std::string& propiedad, std::string& valor) override;
    void dameBooleano(const std::string& propiedad, unsigned char& valor) override;
    void ponTexto(const std::string& propiedad, const std::string& valor) override;
    void ponReal(const std::string& propiedad, float valor) override;
    void ponBooleano(const std::string& propiedad, unsigned char valor) override;
    void leer(LeerBDL* lector) override;
    void escribir(FILE* f) override;
    void escribirVastron(FILE* f) override;
    void escribirXML(DocumentoXML& documento, pugi::xml_node padreXML) override;
    void escribirXMLElemento(DocumentoXML& documento, pugi::xml_node padreXML) override;
    void escribirPDFZenda(DocumentoPDFZenda& documento) override;
    void copiar(ObjetoBase* origen) override;
    std::string copiarAProyecto(ObjetoBase* origen, unsigned char nombreUnico) override;
    std::string copiarAReferencia(ObjetoBase* origen, unsigned char nombreUnico) override;
    void dameFilasInforme(ListaTextos& filas) override;

    // The exponents of the terms after the first: a term's exponents joined by '/', the
    // terms by ';'. Without variables there are no terms to group.
    std::string textoExponentesVELTA() const;

private:
    std::string anadirNumero(const std::string& texto);
    std::string copiarEn(unsigned char tipoLista, ObjetoBase* origen, unsigned char nombreUnico);
    void escribirPDFVariables(DocumentoPDFZenda& documento);
    void escribirPDFTerminos(DocumentoPDFZenda& documento);

    int numeroVariablesIndependientes = 1;
    ListaTextos nombresVariables;
    ListaTextos maximosVariables;
    ListaTextos minimosVariables;
    ListaTextos coeficientes;
    ListaTextos exponentes;   // n per term, term by term
    unsigned char modificado = 0;
};
