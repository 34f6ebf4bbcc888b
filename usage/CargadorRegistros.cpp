#include "CargadorRegistros.h"

#include <set>

#include "common/Contenedor.h"
#include "common/ErrorLectura.h"
#include "common/FicheroLog.h"
#include "common/LeerBDL.h"

int CargadorRegistros::cargar(Contenedor* lista, LeerBDL* lector, const std::string& clave,
                              unsigned char codigo, const Lectura& leer, const std::string& omitir) {
    if (!lista || !lector || !lector->tieneTexto()) return 0;
    const int n = lector->contarRegistros(clave);
    lector->rebobinar();
    std::set<std::string> vistos;
    int cargados = 0;
    for (int i = 0; i < n; ++i) {
        std::string nombre;
        if (!lector->leerSiguienteNombre(clave, nombre)) break;
        if (!omitir.empty() && nombre == omitir) continue;
        if (!vistos.insert(nombre).second) {
            anotarRepetido(codigo, nombre);
            lista->anotarOmitido();
            continue;
        }
        bool yaEsta = false;
        for (int k = 0; k < lista->dameNumeroHijos() && !yaEsta; ++k)
            yaEsta = lista->dameHijo(k)->tieneNombre(nombre);
        if (yaEsta) continue;
        bool encontrado = true;
        LeerBDL registro(*lector, clave, "\"" + nombre + "\"", encontrado);
        if (!encontrado || !registro.tieneTexto()) {
            anotarNoCargado(codigo, nombre);
            lista->anotarOmitido();
            continue;
        }
        const std::string creado = lista->crearHijo(nombre, codigo, 0);
        ObjetoBase* entrada = nullptr;
        for (int k = 0; k < lista->dameNumeroHijos(); ++k)
            if (lista->dameHijo(k)->tieneNombre(creado)) entrada = lista->dameHijo(k);
        if (!entrada || creado != nombre) {
            if (entrada) lista->Contenedor::eliminarHijo(entrada);
            anotarNoCargado(codigo, nombre);
            lista->anotarOmitido();
            continue;
        }
        try {
            leer(entrada, &registro);
            ++cargados;
        } catch (const ErrorLectura& e) {
            lista->Contenedor::eliminarHijo(entrada);
            anotarMalDefinido(codigo, nombre, e.what());
            lista->anotarOmitido();
        }
    }
    return cargados;
}

void CargadorRegistros::anotarRepetido(int tipo, const std::string& nombre) {
    dameFicheroLog()->anadirErrorLog(tipo, nombre + " est\xE1 repetido; no se ha cargado.");
}

void CargadorRegistros::anotarNoCargado(int tipo, const std::string& nombre) {
    dameFicheroLog()->anadirErrorLog(tipo, nombre + " no se ha podido cargar.");
}

void CargadorRegistros::anotarMalDefinido(int tipo, const std::string& nombre,
                                          const std::string& motivo) {
    dameFicheroLog()->anadirErrorLog(tipo, nombre + " est\xE1 mal definido (" +
                                               motivo + "); no se ha cargado.");
}
