#pragma once

// A project text read into the model, and the model written back, as the model tests, the
// benchmark and the fuzz target do it: polygons, the building record, then floors and the
// spaces each one holds. No test framework here, so programs other than the tests share it.

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "model/Edificio.h"
#include "model/Espacio.h"
#include "model/ListasCondiciones.h"
#include "model/Planta.h"
#include "model/Poligono.h"
#include "model/bdPoligonos.h"
#include "common/Contenedor.h"
#include "common/LeerBDL.h"

namespace prueba {

// Condition and schedule lists with nothing in them.
class ListasVacias : public ListasCondiciones {
public:
    ListasVacias() : condiciones("Condiciones"), horarios("Horarios") {}
    Contenedor* dameCondiciones(int) override { return &condiciones; }
    Contenedor* dameHorariosAnuales(int) override { return &horarios; }
    void anotarUsada(const std::string&) override {}
    Contenedor condiciones, horarios;
};

// Answers the floors whose extent could not be found (their spaces are not read).
inline std::vector<std::string> cargarProyecto(Edificio* edificio, const std::string& texto) {
    std::vector<std::string> sinExtension;
    LeerBDL todo = LeerBDL::desdeTexto(texto);
    todo.rebobinar();
    std::string n;
    while (todo.leerSiguienteNombre("POLYGON", n)) {
        LeerBDL r(todo, "POLYGON", "\"" + n + "\"");
        auto p = std::make_unique<Poligono>(n);
        p->leer(&r);
        dameBdPoligonos()->anadirHijo(std::move(p));
    }
    todo.rebobinar();
    if (todo.leerSiguienteNombre("BUILD-PARAMETERS", n)) {
        LeerBDL r(todo, "BUILD-PARAMETERS", "\"" + n + "\"");
        edificio->leer(&r);
    }
    todo.rebobinar();
    std::vector<std::string> plantas;
    while (todo.leerSiguienteNombre("FLOOR", n)) plantas.push_back(n);
    for (const std::string& np : plantas) {
        LeerBDL r(todo, "FLOOR", "\"" + np + "\"");
        auto p = std::make_unique<Planta>(np);
        Planta* pl = p.get();
        edificio->anadirHijo(std::move(p));
        pl->leer(&r);
        std::size_t ini, fin;
        if (!todo.delimitarRegistro("FLOOR", "\"" + np + "\"", ini, fin)) {
            sinExtension.push_back(np);
            continue;
        }
        LeerBDL tramo = LeerBDL::desdeTexto(todo.dameTexto().substr(ini, fin == LeerBDL::npos ? std::string::npos : fin - ini));
        std::string ne;
        tramo.rebobinar();
        std::vector<std::string> espacios;
        while (tramo.leerSiguienteNombre("SPACE", ne)) espacios.push_back(ne);
        for (const std::string& e : espacios) {
            LeerBDL re(tramo, "SPACE", "\"" + e + "\"");
            auto es = std::make_unique<Espacio>(e);
            Espacio* esp = es.get();
            pl->anadirHijo(std::move(es));
            esp->leer(&re);
        }
        pl->recalcularGeometria();
    }
    return sinExtension;
}

// The model written as a project: polygons, building, floors with their spaces.
inline void escribirProyecto(Edificio* edificio, FILE* f) {
    dameBdPoligonos()->escribir(f);
    edificio->escribir(f);
    for (int i = 0; i < edificio->dameNumeroHijos(); ++i) {
        ObjetoBase* p = edificio->dameHijo(i);
        p->escribir(f);
        for (int j = 0; j < p->dameNumeroHijos(); ++j) p->dameHijo(j)->escribir(f);
    }
}

}  // namespace prueba
