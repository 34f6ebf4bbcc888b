#pragma once

#include <cstdio>
#include <memory>
#include <string>

#include "ArbolResultados.h"
#include "BloquesResultados.h"
#include "common/Contenedor.h"

class CaleRefri;
class Directorios;

// A floor of the compliance results: it only groups the space results.
class ResPlantaZenda : public Contenedor {
public:
    explicit ResPlantaZenda(const std::string& nombre);
};

// A space of the compliance results: its balance by concepts and components from the
// object file; reference, worst and best files are read past.
class ResEspacioZenda : public Contenedor {
public:
    explicit ResEspacioZenda(const std::string& nombre);

    void leerResultadosObjeto(std::FILE* f) override;
    void leerResultadosReferencia(std::FILE* f) override;
    void leerResultadosPeor(std::FILE* f) override;
    void leerResultadosMejor(std::FILE* f) override;

    const BalanceEspacio& dameBalance() const { return balance_; }
    int dameNumComponentesReferencia() const { return numComponentesReferencia_; }

    // The tab-separated text of the space's balance.
    void exportarTexto(std::FILE* f) const;
    // Writes it as DOC/<space>.txt and answers the path; empty, after a message, when
    // the space's name cannot be a file name or the file cannot be written.
    std::string exportarTexto(const Directorios& directorios) const;

private:
    BalanceEspacio balance_;
    int numComponentesReferencia_ = 0;
};

// The loader of the compliance results: the object and reference result files (the
// object, worst and best files in the Chile variant) read into one tree of building,
// floor and space results, mirrored in the nodes of the compliance results tree.
class ResultadosZenda {
public:
    // `chile`: the building result of the Chile variant (country code 2).
    ResultadosZenda(const Directorios& directorios, bool chile);
    ~ResultadosZenda();

    bool cargar(const std::string& objeto, const std::string& referencia, const std::string& raiz);
    bool cargarChile(const std::string& objeto, const std::string& peor, const std::string& mejor,
                     const std::string& raiz);
    // A new tree from RES/<objeto>.res. A file that cannot be read whole leaves an empty
    // building result after message 7 and answers false.
    bool cargarObjeto(const std::string& objeto, const std::string& raiz);
    // Values of another file added to the tree; floors and spaces matched by name, an
    // unknown space's block read past.
    bool cargarReferencia(const std::string& referencia, const std::string& raiz);
    bool cargarPeor(const std::string& peor, const std::string& raiz);
    bool cargarMejor(const std::string& mejor, const std::string& raiz);

    ObjetoBase* buscarObjetoNodo(const NodoResultados* nodo) const;
    Contenedor* dameResultadoEdificio() const { return edificio_.get(); }
    const ArbolResultados& dameArbol() const { return arbol_; }

    // Forwards to the building result.
    int dameDemandasEspacio(const std::string& espacio, float& calefaccion, float& refrigeracion) const;
    void dameReal(const std::string& clave, float& valor) const;
    void obtenerTablaEspacios(std::vector<ListaTextos>& columnas) const;
    bool verificarCumplimiento(ListaTextos& lista) const;
    void mostrarAvisos(const ListaTextos& mensajes, const ListaTextos& grupos) const;
    void ocultarAvisos() const;

private:
    enum class Lectura { referencia, peor, mejor };
    bool cargarOtro(const std::string& nombre, Lectura lectura);
    void leerObjeto(std::FILE* f, const std::string& raiz);
    void leerOtro(std::FILE* f, Lectura lectura);
    std::unique_ptr<Contenedor> crearEdificio(const std::string& nombre) const;

    const Directorios& directorios_;
    bool chile_;
    std::unique_ptr<Contenedor> edificio_;
    ArbolResultados arbol_;
};
