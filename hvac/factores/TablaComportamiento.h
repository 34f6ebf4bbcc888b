#pragma once

#include <string>

#include <pugixml.hpp>

#include "FactCorreccion.h"

// A behaviour table: the values of one dependent variable tabulated over one, two or
// three independent variables, each with its name and range. Values are held as the
// "%g" texts of their validated single-precision values; the table's shape is only the
// lengths of its lists. TablasTip1, TablasTip2 and TablasTip3 are its three sizes.
class TablaComportamiento : public FactCorreccion {
public:
    // What tells the three sizes apart.
    struct Forma {
        unsigned char codigo;
        int variables;
        float minimoVI, maximoVI;   // range of the independent values
        float minimoVD, maximoVD;   // range of the dependent values
        const char* nombreCopia;    // creation name of a plain copy
    };

    TablaComportamiento(const std::string& nombre, const Forma& forma);

    // Appends a value to independent variable `variable` (from 1) or to the dependent values.
    void anadirValorVI(const std::string& texto, int variable = 1);
    void anadirValorVD(const std::string& texto);
    const std::string& dameValorVI(int i, int variable) const { return valoresVI[variable - 1].at(i); }
    const std::string& dameValorVD(int i) const { return valoresVD.at(i); }
    int dameNumeroValoresVI(int variable) const { return static_cast<int>(valoresVI[variable - 1].size()); }
    int dameNumeroValoresVD() const { return static_cast<int>(valoresVD.size()); }
    // Empties the value lists; names and ranges stay.
    void borrarValores();
    // Reads the values, variables and "Modificado" of a "TablaComportamiento_Niveles"
    // element into this table; a missing child keeps what the table holds.
    void leerXML(pugi::xml_node elemento);

    void dameTexto(const std::string& propiedad, std::string& valor) override;
    void dameBooleano(const std::string& propiedad, unsigned char& valor) override;
    void dameEstado(const std::string& propiedad, Estado& valor) override;
    void ponTexto(const std::string& propiedad, const std::string& valor) override;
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

protected:
    // The grid of values of the report section.
    virtual void escribirPDFValores(DocumentoPDFZenda& documento) = 0;
    // The dependent value at a position of the layout ("" beyond the list).
    std::string valorVD(std::size_t posicion) const;

    const Forma& forma_;
    ListaTextos valoresVI[3];
    ListaTextos valoresVD;
    float minVI[3] = {0, 0, 0};
    float maxVI[3] = {0, 0, 0};
    std::string nombreVI[3] = {"Sin definir", "Sin definir", "Sin definir"};
    unsigned char modificado = 0;
    Estado estado = clGreen;

private:
    std::string anadirValor(const std::string& texto, float minimo, float maximo);
    // The variable (from 1) a property name ends in, when it is one of this size's.
    int variableDe(const std::string& propiedad, const char* corto, const char* largo) const;
    std::string copiarEn(unsigned char tipoLista, ObjetoBase* origen, unsigned char nombreUnico);
    void escribirPDFPropiedades(DocumentoPDFZenda& documento);
};
