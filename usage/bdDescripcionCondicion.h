#pragma once

#include <cstdio>
#include <string>

#include "common/Contenedor.h"

class DescripcionCondicion;

// The one library of internal-gain descriptions ("ListaUsuario"), kept in FueInt.lib of
// the LIB folder and also written into the project file and the engine inputs.
class bdDescripcionCondicion : public Contenedor {
public:
    explicit bdDescripcionCondicion(const std::string& nombre);

    static bdDescripcionCondicion* dameInstancia();
    static void liberarInstancia();

    // FueInt.lib when it exists. Names already in the library are not read again; a
    // repeated or unreadable record is noted in the validation log and skipped.
    void cargarFueInt();
    // The DESCRIPTION-CONDICTION records of a project text replace the descriptions of
    // the same names.
    void leer(LeerBDL* lector) override;
    // Rewrites FueInt.lib through the safe save ("$" line, then every record); loads the
    // file first when this library has not, so that no description of it is lost. A
    // file that cannot be written shows message 0 and answers false.
    bool guardarFueInt();
    void guardarLibreria() override { guardarFueInt(); }
    void escribir(FILE* f) override;
    // Takes the description out and hands it back.
    std::unique_ptr<ObjetoBase> eliminarHijo(ObjetoBase* entrada) override;
    int listarNombres(ListaTextos& lista) override;
    // Names of the descriptions of that type, in list order.
    void listarNombresPorClave(ListaTextos& lista, const std::string& clave) override;
    void vaciar() { vaciarHijos(); }

    DescripcionCondicion* buscarDescripcion(const std::string& nombreDescripcion) const;

    static constexpr const char* fichero = "FueInt.lib";

private:
    bool cargada_ = false;
};
