#pragma once

#include <cstdio>
#include <string>

#include "library/bdLibreria.h"

class CondicionOperacion;

// The operating conditions of one list kind: the standard conditions of the conditions
// library file (kind 0) and the project's (kind 3). Reads both records of each
// condition, writes only the conditions the spaces noted, and lists them by display
// name and type of space.
class bdCondicionOperacion : public bdLibreria {
public:
    bdCondicionOperacion(const std::string& nombre, unsigned char tipoLista);

    // Kinds 0 and 3; null for any other.
    static bdCondicionOperacion* dameInstancia(unsigned char tipoLista);

    // Every SPACE-CONDITIONS record of a library text, then the SYSTEM-CONDITIONS record
    // of each. A name already in the list is not read again; a repeated record or one
    // that cannot be cut out is noted in the validation log and skipped.
    void leer(LeerBDL* lector) override;
    bool estaCargada() const { return cargada_; }
    // The condition `nombreCondicion` of a project text, whose records may carry the
    // endings "_SPC" and "_AC" / "_NOAC". Nothing when the list holds it already.
    void leerCondicionProyecto(LeerBDL* lector, const std::string& nombreCondicion);

    void anotarUsada(const std::string& nombreCondicion);   // case aside
    void olvidarUsadas() { usadas_.clear(); }
    const ListaTextos& dameUsadas() const { return usadas_; }
    // The noted conditions, in the order noted.
    void escribirProyecto(FILE* f, unsigned char opcion = 0) override;
    // The conditions of `nombres` that the list holds, in that order.
    void escribirCondiciones(FILE* f, unsigned char opcion, const ListaTextos& nombres);

    void listarNombresVisibles(ListaTextos& lista);
    void listarPorTipoEspacio(ListaTextos& lista, const std::string& tipoEspacio, bool visible);
    // Copies under their own names the conditions of `otra` this list lacks (case aside).
    void copiarFaltantes(bdCondicionOperacion* otra);
    void completarDesde(bdLibreria* otra) override;

    bool validarNombre(const std::string& texto) override;
    int listarNombres(ListaTextos& lista) override;
    // Takes the condition out of the list and hands it back.
    std::unique_ptr<ObjetoBase> eliminarHijo(ObjetoBase* entrada) override;
    void vaciar() override;
    void liberar() override;

    CondicionOperacion* buscarCondicion(const std::string& nombreCondicion) const;

protected:
    void liberarSingleton() override;

private:
    ListaTextos usadas_;
    bool cargada_ = false;
};
