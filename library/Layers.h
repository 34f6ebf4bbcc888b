#pragma once

#include "EntradaLibreria.h"
#include "common/PropiedadesEnTabla.h"
#include "bdLibreria.h"

class bdMateriales;

// A closure: an ordered stack of layers, each a material of the library with a
// thickness. LAYERS record; its composition rows carry the thermal transmittance U.
class Layers : public PropiedadesEnTabla<Layers, EntradaLibreria> {
public:
    static constexpr unsigned char codigo = 12;
    static constexpr std::size_t maxCapas = 100;

    explicit Layers(const std::string& nombre);

    void dameTexto(const std::string& propiedad, std::string& valor) override;
    void dameEntero(const std::string& propiedad, int& valor) override;
    void dameLista(const std::string& propiedad, ListaTextos& lista) override;
    void ponTexto(const std::string& propiedad, const std::string& valor) override;
    void ponBooleano(const std::string& propiedad, unsigned char valor) override;
    void ponLista(const std::string& propiedad, const ListaTextos& lista) override;

    void leer(LeerBDL* lector) override;
    void leerFormatoCortoCapas(LeerBDL* lector) override;
    void escribir(FILE* f) override;
    void escribirProyecto(FILE* f, unsigned char opcion = 0) override;
    void escribirVastron(FILE* f) override;
    void escribirXML(DocumentoXML& documento, pugi::xml_node padreXML) override;
    void copiar(ObjetoBase* origen) override;

    void ponBdMateriales(Contenedor* materiales) override;
    bool usaElemento(const std::string& nombreEntrada) override;
    int dameNumeroCapas() override;
    void vaciarCapas();

    // Composition rows of the report (used closures only): name, U "0.00" and a
    // second number always "0.00"; layer materials and thicknesses. A layer whose
    // conductivity is not above 0 gives no U ("--") and is reported in ZudiVur.log.
    void dameFilasComposicion(ListaTextos& filas, ListaTextos& materiales, ListaTextos& espesores);

    // Thermal transmittance of a composition, W/m2K: U = 1 / (sum of d/conductivity and
    // resistances + 0.17). False, `u` untouched, when a layer's material is not in
    // `bdMat`, or its thickness is no number or its conductivity is not above 0.
    static bool calcularU(const ListaTextos& materiales, const ListaTextos& espesores, bdLibreria* bdMat,
                          float& u);

    // Why a record read cannot stay in a list (empty when it can).
    std::string dameMotivoRechazo() const;

private:
    // Texts and reals answered by name, with their states and defaults.
    static const TablaPropiedades<Layers>& propiedades();
    friend class PropiedadesEnTabla<Layers, EntradaLibreria>;

    unsigned char vertical = 0;
    ListaTextos materiales;
    int numeroMateriales = 0;
    Estado estadoNumeroMateriales = clGreen;
    ListaTextos espesores;
    ListaTextos tercera;
    float ifr = 0;
    Estado estadoIfr = clGreen;
    bdMateriales* bdMat = nullptr;   // not owned
    bool listaTruncada = false;      // more layers than a record may hold
};

// The closures lists: "ListaCerEstandar", "ListaCerUsuario", "ListaPrograma".
class bdCerramientos : public bdLibreria {
public:
    bdCerramientos(const std::string& nombre, unsigned char tipoLista);
    bdCerramientos(const std::string& nombre, bdMateriales* materiales, unsigned char tipoLista);

    // Loads the catalogue's MATERIAL records into the standard materials list.
    void cargarCatalogo();
    bdMateriales* dameBdMaterialesLista() const { return materiales_; }

    void leer(LeerBDL* lector) override;
    void escribir(FILE* f) override;
    void escribirVastron(FILE* f) override;

protected:
    void prepararEntrada(ObjetoBase* entrada) override;
    void terminarEntrada(ObjetoBase* entrada) override;
    bool aceptarEntrada(ObjetoBase* entrada, std::string& motivo) override;
    void liberarSingleton() override;

private:
    bdMateriales* materiales_ = nullptr;   // not owned
    bdMateriales* catalogo_ = nullptr;     // while a project list loads
};

bdCerramientos* dameBdCerramientos(unsigned char tipoLista);
bdCerramientos* dameBdCerramientos(const std::string& nombre, unsigned char tipoLista);
