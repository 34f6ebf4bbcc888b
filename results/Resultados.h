#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "ArbolResultados.h"
#include "FicheroCargas.h"

class Contenedor;
class Directorios;
class ObjetoBase;
class ResEdificio;
class UnionResEspacio;

// The demand results of the demand and peak-loads edition: the results file read into
// result objects (building, floors, spaces) and the tree the user browses; after the
// peak-load runs, the hourly load files of every space, its peak search and the window
// results. The hourly files stay open until the results are deleted, because the space
// results read design days from them whenever a month is chosen.
class Resultados {
public:
    explicit Resultados(const Directorios& directorios);
    ~Resultados();

    // Reads RES/<nombre>.res into a new tree. False, after message 7, when it cannot be
    // read whole; no result object or node is left then.
    bool cargarFicheroRes(const std::string& nombre, const std::string& proyecto);

    // Calculation cases of the peak-load run (1..3), before the hourly load: cases 1 to
    // `numCasos`, or the cases that ran (level 3 may run without level 2).
    void ponNumCasos(int numCasos);
    void ponCasos(const std::vector<int>& casos) { casos_ = casos; }
    // Opens the hourly files of the cases, gives every space found in the model its
    // files, area and peaks, and reads the window files V001.txt … of the TMP folder in
    // the order of the model's floors, spaces, surfaces and windows. A floor or space the
    // model lacks is passed over. An hourly file that does not hold the spaces of the
    // results file in today's layout is refused with a message naming it; its spaces get
    // no peaks.
    void cargarResultadosHorarios(Contenedor& edificioModelo);
    // The peak-load run was made and its hourly files read: the spaces hold peaks.
    bool hayPuntas() const { return puntas_; }

    // The result object of a node, by its level; nullptr when there is none.
    ObjetoBase* buscarObjetoNodo(const NodoResultados* nodo) const;

    // What selecting a node shows: its form and the object or group that fills it.
    struct Seleccion {
        FormularioResultado formulario = FormularioResultado::ninguno;
        ObjetoBase* objeto = nullptr;
        UnionResEspacio* grupo = nullptr;
    };
    Seleccion mostrarNodo(const NodoResultados* nodo) const;

    // A group under "Agrupaciones" (the main window keeps the groups).
    NodoResultados* anadirAgrupacion(UnionResEspacio* grupo);
    // The group's node takes the group's name again; false when no node carries it.
    bool renombrarAgrupacion(const UnionResEspacio* grupo);
    // Takes the group's node off "Agrupaciones"; false when no node carries it.
    bool eliminarAgrupacion(const UnionResEspacio* grupo);

    ResEdificio* dameResultadoEdificio() const { return resultadoEdificio_.get(); }
    const ArbolResultados& dameArbol() const { return arbol_; }
    int dameNumPlantas() const { return numPlantas_; }
    const FicheroCargas& dameFicheroCargas(int caso, bool constante) const;

private:
    void leerFichero(std::FILE* f);
    void ponSuperficiesEspacios(ResEdificio& edificio, const NodoResultados& raiz) const;

    const Directorios& directorios_;
    std::unique_ptr<ResEdificio> resultadoEdificio_;
    std::vector<int> casos_ = {1};
    // TV1, TC1, TV2, TC2, TV3, TC3.
    std::array<FicheroCargas, 6> ficherosCargas_;
    ArbolResultados arbol_;
    int numPlantas_ = 0;
    int numEspacios_ = 0;   // spaces of the results file, each a block of the hourly files
    bool puntas_ = false;
};

// Creates a result child through the results factory; nullptr when the name was refused.
ObjetoBase* crearHijoResultado(Contenedor& padre, const std::string& nombre, unsigned char codigo);

// Registers the result classes of the results factory (codes 1, 2, 4, 56, 57).
void registrarClasesResultados();
