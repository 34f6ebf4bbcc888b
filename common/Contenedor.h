#pragma once

#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "ObjetoBase.h"

// How crearHijoNombreUnico names a new child. The main program numbers the prefix with
// the type code's own counter ("Planta01", "Muro001"); the library manager tries the
// prefix itself first, then the prefix, "_" and one counter shared by the whole program.
enum class EstiloNombres { porTipo, prefijoYContador };

// An object with ordered, owned children: the building and its floors, spaces and
// walls, and every library. It builds new children through the object factory under
// names that are free in its tree, and lists its children's names for forms and reports.
class Contenedor : public ObjetoBase {
public:
    // Counter format of a type code: "00", "000", plain, or no class at all.
    enum class Numeracion { ninguna, dosCifras, tresCifras, plana };

    explicit Contenedor(const std::string& nombre);
    // Deletes the children in order, then resets every name counter of the process.
    ~Contenedor() override;

    void anadirHijo(std::unique_ptr<ObjetoBase> hijo) override;
    // Gives the child back to the caller; nullptr when it is not a child.
    std::unique_ptr<ObjetoBase> eliminarHijo(ObjetoBase* hijo) override;
    // A child put back where it stood (its index among the children, clamped to the end),
    // and a child's index (-1 when it is not one).
    void insertarHijo(std::unique_ptr<ObjetoBase> hijo, int posicion);
    int posicionDe(const ObjetoBase* hijo) const;
    int dameNumeroHijos() const override;
    // An index outside the children throws std::out_of_range.
    ObjetoBase* dameHijo(int indice) const override;
    // Depth-first: this container, then each child's own search, in order. The whole tree
    // is indexed by name at its root, so a search costs the same whatever its size.
    ObjetoBase* buscarPorNombre(const std::string& texto) override;
    ObjetoBase* buscarPorNombreCompleto(const std::string& texto) override;
    // Containers accept any name that can stand in a record.
    bool validarNombre(const std::string& texto) override;

    virtual void copiarHijosDe(Contenedor* otro);
    virtual ObjetoBase* dameActual();
    virtual int listarNombres(ListaTextos& lista);
    virtual void listarNombresPorClave(ListaTextos& lista, const std::string& clave);
    virtual void listarNombresDeGrupo(const std::string& grupoBuscado, ListaTextos& lista);
    virtual void listarNombresConValor(const std::string& propiedad, const std::string& valor,
                                       ListaTextos& lista);
    virtual void listarNombresConValorYGrupo(const std::string& propiedad,
                                             const std::string& valor,
                                             const std::string& grupoBuscado, ListaTextos& lista);
    virtual bool dameValoresPorNombre(const std::string& nombreBuscado, int& valor1, int& valor2);
    virtual int listarGrupos(ListaTextos& lista);
    virtual int listarNombresCompletos(ListaTextos& lista);

    // Factory. Each returns the name given to the new child; a name that cannot stand
    // in a record is refused with a message and gives an empty text.
    virtual std::string crearPoligonoNuevo();
    virtual std::string crearEspacioNuevo(const std::string& nombreEspacio);
    virtual std::string crearHijoNombreUnico(const std::string& prefijo, unsigned char codigo);
    virtual std::string crearVentana(const std::string& nombreVentana, unsigned char opcion,
                                     unsigned char codigo);
    virtual std::string crearHijo(const std::string& nombreHijo, unsigned char codigo,
                                  unsigned char siempreNumerar);
    virtual std::string crearResultado(const std::string& nombreResultado,
                                       const std::string& sinUso, unsigned char codigo);

    // Result objects.
    virtual void leerResultadosObjeto(FILE* f);
    virtual void leerResultadosPeor(FILE* f);
    virtual void leerResultadosMejor(FILE* f);
    virtual void leerResultadosReferencia(FILE* f);
    virtual void rellenarListasChile(std::vector<ListaTextos>& listas);
    virtual void rellenarListasEdificio(std::vector<ListaTextos>& listas);
    virtual void listarDemandasEspacios(std::vector<ListaTextos>& listas);
    virtual void rellenarTablaInforme(std::vector<ListaTextos>& columnas);
    virtual bool verificarCumplimiento(ListaTextos& avisos);
    virtual void mostrarAvisos(std::vector<ListaTextos>& listas);
    virtual void ocultarAvisos();
    virtual void guardarGrafico();

    // Next name candidates; every call advances the counter.
    std::string generarNombreUnico(const std::string& prefijo, unsigned char codigo);
    std::string generarNombreVentana(const std::string& prefijo);
    // Mode 0: every child's "Grupo"; mode 1: names (flag set) or full names without
    // "Hueco sin vidrio" (flag clear).
    void listarGruposONombres(ListaTextos& lista, unsigned char modo, unsigned char marca);

    static Numeracion dameNumeracion(unsigned char codigo);
    // Sets every name counter of the factory table and the window counter to 0.
    // Records of this list's file that were skipped when it was read (broken, repeated):
    // saving the list over that file would lose them.
    void anotarOmitido() { ++omitidos_; }
    int dameOmitidos() const { return omitidos_; }
    void olvidarOmitidos() { omitidos_ = 0; }

    static void reiniciarContadores();
    static void ponEstiloNombres(EstiloNombres estilo);
    static EstiloNombres dameEstiloNombres();

    // `objeto` changes its name from `antes` to `despues`: the index of its tree's root
    // follows (ObjetoBase::cambiarNombre).
    static void renombrarEnIndices(ObjetoBase* objeto, const std::string& antes, const std::string& despues);

protected:
    // Children are added and removed through anadirHijo, eliminarHijo and vaciarHijos only,
    // so that the index stays whole.
    std::vector<std::unique_ptr<ObjetoBase>> hijos;

    // Deletes every child.
    void vaciarHijos();

private:
    int omitidos_ = 0;
    // At the root of a tree (a container without parent): every object below it
    // (children, their children ...) by name. Empty in every other container.
    std::unordered_multimap<std::string, ObjetoBase*> indice_;

    Contenedor* raiz();
    // Every object below this one, depth first.
    void recorrerDebajo(const std::function<void(ObjetoBase*)>& visitar) const;
    // `objeto` and everything below it, into (or out of) the index of the root.
    void indexar(ObjetoBase* objeto, bool anadir);
    ObjetoBase* construir(unsigned char codigo, const std::string& nombreHijo);
};
