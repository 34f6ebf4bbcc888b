#pragma once

#include "ListaHVAC.h"

// The systems lists: 0 standard (never filled), 2 user (default systems), 3 project,
// 4 reference.
class bdSistemaBase : public ListaHVAC<bdSistemaBase> {
public:
    using ListaHVAC::ListaHVAC;

    static const char* nombreDeLista(unsigned char tipoLista);
};
