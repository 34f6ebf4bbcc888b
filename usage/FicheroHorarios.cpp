#include "FicheroHorarios.h"

#include <cstdio>
#include <cstdlib>
#include <set>

#include "common/Contenedor.h"
#include "common/Error.h"
#include "common/ErrorLectura.h"
#include "common/FicheroLog.h"
#include "common/GuardadoLista.h"
#include "common/Util.h"
#include "platform/ErrorFichero.h"
#include "platform/MotivoFichero.h"
#include "platform/FicheroTexto.h"

namespace {

void anotar(int tipo, const std::string& ruta, const std::string& texto) {
    std::string r = ruta;
    dameFicheroLog()->anadirErrorLog(tipo, Util::dameNombreFichero(r) + ": " + texto);
}

}  // namespace

bool FicheroHorarios::cargar(Contenedor* lista, const std::string& ruta, int tipoLog,
                             const std::function<ObjetoBase*()>& crear, ListaTextos& leidos) {
    std::string texto;
    try {
        texto = leerFicheroTexto(ruta);
    } catch (const ErrorFichero&) {
        return false;
    }
    std::vector<std::string> lineas;
    std::size_t p = 0;
    while (p < texto.size()) {
        std::size_t f = texto.find('\n', p);
        if (f == std::string::npos) f = texto.size();
        lineas.push_back(texto.substr(p, f - p));
        p = f + 1;
    }
    if (lineas.empty()) return true;
    char* fin = nullptr;
    const long cuenta = std::strtol(lineas[0].c_str(), &fin, 10);
    if (fin == lineas[0].c_str() || cuenta < 0) {
        anotar(tipoLog, ruta, "la primera l\xEDnea no da el n\xFAmero de horarios; no se ha cargado.");
        return true;
    }
    std::set<std::string> vistos;
    long leidas = 0;
    for (std::size_t i = 1; i < lineas.size() && leidas < cuenta; ++i) {
        std::string& linea = lineas[i];
        if (linea.find_first_not_of(" \t\r") == std::string::npos) continue;
        ++leidas;
        ObjetoBase* entrada = crear();
        if (!entrada) return true;
        std::FILE* f = fmemopen(linea.data(), linea.size(), "r");
        if (!f) {
            lista->Contenedor::eliminarHijo(entrada);
            anotar(tipoLog, ruta, "l\xEDnea " + std::to_string(i + 1) + " no se ha cargado.");
            lista->anotarOmitido();
            continue;
        }
        try {
            entrada->leerFicheroTexto(f);
            std::fclose(f);
        } catch (const ErrorLectura& e) {
            std::fclose(f);
            lista->Contenedor::eliminarHijo(entrada);
            anotar(tipoLog, ruta, "l\xEDnea " + std::to_string(i + 1) + " no se ha cargado (" +
                                      e.what() + ").");
            lista->anotarOmitido();
            continue;
        }
        const std::string nombre = entrada->dameNombre();
        if (!vistos.insert(nombre).second) {
            lista->Contenedor::eliminarHijo(entrada);
            anotar(tipoLog, ruta, nombre + " est\xE1 repetido; no se ha cargado.");
            lista->anotarOmitido();
            continue;
        }
        leidos.push_back(nombre);
        for (int k = 0; k < lista->dameNumeroHijos(); ++k) {
            ObjetoBase* otro = lista->dameHijo(k);
            if (otro != entrada && otro->tieneNombre(nombre)) {
                // Loaded before: the entry in memory stays.
                lista->Contenedor::eliminarHijo(entrada);
                break;
            }
        }
    }
    if (leidas < cuenta)
        anotar(tipoLog, ruta, "el fichero termina tras " + std::to_string(leidas) + " de " +
                                  std::to_string(cuenta) + " horarios.");
    return true;
}

bool FicheroHorarios::guardar(Contenedor* lista, const std::string& ruta,
                              const std::string& nombreFichero) {
    try {
        guardarLista(ruta, {lista}, [lista](std::FILE* f) {
            std::fprintf(f, "%d\n", lista->dameNumeroHijos());
            for (int k = 0; k < lista->dameNumeroHijos(); ++k)
                lista->dameHijo(k)->escribirFicheroTexto(f);
        });
    } catch (const ErrorFichero& e) {
        dameError()->mostrar(0, rutaConMotivo(e));
        return false;
    }
    return true;
}
