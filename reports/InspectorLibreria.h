#pragma once

#include "app/Inspector.h"

#include <string>
#include <vector>

// Integrity check of the installed data files: each file of the shipped table must
// still have the code it had when shipped. The first file that differs, or cannot be
// read, is named in a message and the check fails.
class inspectorLibreria : public inspector {
public:
    inspectorLibreria(std::string carpetaLIB, std::string carpetaMET);

    // Fills the four lists from the shipped table.
    void cargarTablaFicheros();
    bool comprobarFicheros();

    const std::vector<std::string>& dameFicherosLIB() const { return ficherosLIB_; }
    const std::vector<std::string>& dameFicherosMET() const { return ficherosMET_; }

private:
    bool comprobar(const std::string& carpeta, const std::vector<std::string>& nombres,
                   const std::vector<std::string>& codigos);

    std::string carpetaLIB_;
    std::string carpetaMET_;
    std::vector<std::string> ficherosLIB_;
    std::vector<std::string> ficherosMET_;
    std::vector<std::string> codigosLIB_;
    std::vector<std::string> codigosMET_;
};
