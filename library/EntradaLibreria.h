#pragma once

#include <string>

#include "common/ObjetoBase.h"

// An entry of a library list whose name the user types in its form: the name is checked
// and its state word kept for the form.
class EntradaLibreria : public ObjetoBase {
public:
    using ObjetoBase::ObjetoBase;

protected:
    // A typed name: an invalid one is refused (clRed) and answers false; a valid one is
    // accepted (clBlack), though the list's own name is not taken.
    bool ponNombreTecleado(const std::string& texto);

    Estado estadoNombre = clGreen;
};
