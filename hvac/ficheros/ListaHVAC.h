#pragma once

#include <string>

#include "library/ListasPorTipo.h"
#include "library/bdLibreria.h"

// Base of the six HVAC library lists: one list object per kind the class has, made
// empty on first request and deleted by its release. T names its lists by kind
// (T::nombreDeLista gives null for a kind the class does not have).
template <class T>
class ListaHVAC : public bdLibreria {
public:
    using bdLibreria::bdLibreria;

    static T* dameInstancia(unsigned char tipoLista) {
        const char* nombreLista = T::nombreDeLista(tipoLista);
        if (!nombreLista) return nullptr;
        return ListasPorTipo<T>::delProceso().dameOCrear(tipoLista, nombreLista, tipoLista);
    }

protected:
    void liberarSingleton() override { ListasPorTipo<T>::delProceso().liberar(static_cast<T*>(this)); }
};
