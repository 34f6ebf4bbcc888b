// The engine places every wall and window where the building model does: the bundled
// example as it is, with its floor moved and turned, and with its spaces referred to a
// floor vertex; with the building oriented, the engine's outline is the model's plan
// turned by that orientation. The model writes the description, the engine reads it.

#include "PruebasEdificio.h"

#include "engine/edificio/DispositivoSombra.h"
#include "engine/edificio/ParametrosEdificio.h"
#include "engine/zonas/RegistrosDescripcion.h"
#include "model/MuroCubierta.h"
#include "model/ParedContactoTerreno.h"
#include "model/ParedExterior.h"
#include "model/ParedInterior.h"
#include "model/Ventana.h"
#include "model/tests/EntornoModelo.h"

#include <functional>
#include <map>

using namespace holva;

namespace {

// Both cargar and coordenadasMotor walk the walls through this list, so a type added here reaches
// the model and the engine together. It also needs a branch in nuevoMuro, or it will be built as a
// ParedExterior.
const char* const tiposMuro[] = {"EXTERIOR-WALL", "ROOF", "INTERIOR-WALL", "UNDERGROUND-WALL"};

// The last return serves EXTERIOR-WALL and any text that matches none of the other types, so an
// unknown type gives an exterior wall rather than an error.
std::unique_ptr<Muro> nuevoMuro(const std::string& tipo, const std::string& nombre) {
    if (tipo == "ROOF") return std::make_unique<MuroCubierta>(nombre);
    if (tipo == "INTERIOR-WALL") return std::make_unique<ParedInterior>(nombre);
    if (tipo == "UNDERGROUND-WALL") return std::make_unique<ParedContactoTerreno>(nombre);
    return std::make_unique<ParedExterior>(nombre);
}

// Expects the bare name and adds the quotes itself; a name that is already quoted would be quoted
// twice. Callers nest it, taking a floor's section first and then a space's section out of that
// one.
LeerBDL tramo(const LeerBDL& todo, const std::string& tipo, const std::string& nombre) {
    return seccionRegistro(todo, tipo, "\"" + nombre + "\"");
}

// Bare names of the records of a type.
std::vector<std::string> nombres(LeerBDL& lector, const std::string& tipo) {
    std::vector<std::string> r = leerNombresRegistros(lector, tipo);
    // Drops the first and last characters, which are the quotes: "P01" with its quotes has 5
    // characters, and substr(1, 3) leaves P01. An empty name would make substr throw, since
    // position 1 lies past its end.
    for (std::string& n : r) n = n.substr(1, n.size() - 2);
    return r;
}

// Fixture that carries one building through both programs. cargar fills the model from text,
// coordenadasModelo takes the corners the model computes, descripcion writes that same model out,
// and coordenadasMotor places the written text with the engine's classes. The two coordinate maps
// share their keys, the quoted names of walls and windows, so they can be compared entry by entry.
class ColocacionComoModelo : public ::testing::Test {
protected:
    // The folders and config.ini have to exist before prepararContexto runs, because it hands this
    // same folder to the process context.
    void SetUp() override {
        const std::string base = std::string(ZENDA_TEST_TMP) + "/carpetas";
        (void)std::system(("mkdir -p '" + base + "/tmp'").c_str());
        std::string datos = ZENDA_TEST_DATA;
        std::ofstream ini(base + "/config.ini", std::ios::binary);
        // LIB is found from the repository root, got by cutting the data path at its last
        // "/engine/": "/r/engine/edificio/tests/data" gives "/r", hence
        // "/r/model/tests/data/lib/".
        ini << "LIB = \"" << datos.substr(0, datos.rfind("/engine/")) << "/model/tests/data/lib/\"\nTMP = \"" << base
            << "/tmp/\"\n";
        ini.close();
        prepararContexto();
    }

    // What every process context of the test holds from its start: folders, classes, the
    // fake library and an empty building.
    void prepararContexto() {
        ponCarpetaPruebas(std::string(ZENDA_TEST_TMP) + "/carpetas", false);
        registrarClasesModelo();
        dameFicheroLog()->inicializar();
        ponListasCondiciones(&listas);
        edificio = Edificio::dameInstancia("Edificio");
    }

    // A fresh process context, with a new building, for one case of a table.
    prueba::ContextoDelCaso nuevoCaso() {
        // The lambda runs prepararContexto again for the new context, which also reassigns the
        // edificio member. Pointers to the building, floors or walls taken before this call must
        // not be used for the new case.
        return prueba::ContextoDelCaso(guion, [this] { prepararContexto(); });
    }

    // The example's polygons, floors, spaces and walls in the model.
    void cargar(const std::string& texto) {
        // Builds the tree from the top down: polygons first, then each floor with its spaces,
        // their walls and the walls' windows. From the floors down, an object joins its parent
        // before it reads its record, so it already has its place in the tree while reading.
        LeerBDL todo = LeerBDL::desdeTexto(texto);
        for (const std::string& n : nombres(todo, "POLYGON")) {
            LeerBDL r(todo, "POLYGON", "\"" + n + "\"");
            auto p = std::make_unique<Poligono>(n);
            p->leer(&r);
            dameBdPoligonos()->anadirHijo(std::move(p));
        }
        for (const std::string& np : nombres(todo, "FLOOR")) {
            LeerBDL r(todo, "FLOOR", "\"" + np + "\"");
            auto p = std::make_unique<Planta>(np);
            // The raw pointer is taken before the move because std::move leaves p empty once the
            // parent owns the object. Spaces, walls and windows below do the same.
            Planta* planta = p.get();
            edificio->anadirHijo(std::move(p));
            planta->leer(&r);
            LeerBDL enPlanta = tramo(todo, "FLOOR", np);
            for (const std::string& ne : nombres(enPlanta, "SPACE")) {
                LeerBDL re(enPlanta, "SPACE", "\"" + ne + "\"");
                auto e = std::make_unique<Espacio>(ne);
                Espacio* espacio = e.get();
                planta->anadirHijo(std::move(e));
                espacio->leer(&re);
                LeerBDL enEspacio = tramo(enPlanta, "SPACE", ne);
                for (const char* tipo : tiposMuro)
                    for (const std::string& nm : nombres(enEspacio, tipo)) {
                        LeerBDL rm(enEspacio, tipo, "\"" + nm + "\"");
                        auto m = nuevoMuro(tipo, nm);
                        Muro* muro = m.get();
                        espacio->anadirHijo(std::move(m));
                        muro->leer(&rm);
                        // Windows are looked up in the whole text by their wall's type and quoted
                        // name, not in the space's section. The names come back quoted: the record
                        // lookup uses them as they are, and the model object gets them without
                        // quotes.
                        for (const std::string& nv : ventanasDe(todo, tipo, "\"" + nm + "\"")) {
                            LeerBDL rv(todo, "WINDOW", nv);
                            auto v = std::make_unique<Ventana>(nv.substr(1, nv.size() - 2));
                            Ventana* ventana = v.get();
                            muro->anadirHijo(std::move(v));
                            ventana->leer(&rv);
                        }
                    }
            }
        }
    }

    // Model coordinates of every wall, after the model placed them.
    std::map<std::string, std::vector<Point3>> coordenadasModelo() {
        // The three loops go down floors, spaces and walls. Coordinates are computed at the time
        // of the call, so changes to the floor, the spaces or the building have to be made before
        // it.
        std::map<std::string, std::vector<Point3>> r;
        for (int i = 0; i < edificio->dameNumeroHijos(); ++i)
            for (int j = 0; j < edificio->dameHijo(i)->dameNumeroHijos(); ++j) {
                ObjetoBase* e = edificio->dameHijo(i)->dameHijo(j);
                for (int k = 0; k < e->dameNumeroHijos(); ++k) {
                    auto* m = dynamic_cast<Muro*>(e->dameHijo(k));
                    // Ground slabs: the model and the engine walk their outline in opposite turns.
                    if (!m || m->dameTipo() == 6) continue;
                    // A wall is computed before its windows, and each object before its points are
                    // read. The continue above also leaves out the windows of a skipped wall.
                    m->calcularCoordenadas();
                    r["\"" + m->dameNombre() + "\""] = m->dameCoordenadas().damePuntos();
                    for (int n = 0; n < m->dameNumeroHijos(); ++n)
                        if (auto* v = dynamic_cast<Ventana*>(m->dameHijo(n))) {
                            v->calcularCoordenadas();
                            r["\"" + v->dameNombre() + "\""] = v->dameCoordenadas().damePuntos();
                        }
                }
            }
        return r;
    }

    // The model written as the engine reads it: polygons, building, floors, spaces, walls.
    std::string descripcion() {
        // Writes each parent just before its children, since coordenadasMotor finds the spaces of
        // a floor and the walls of a space by the section they stand in. Another order would
        // attach them to the wrong parent.
        return prueba::escrito([this](FILE* f) {
            dameBdPoligonos()->escribir(f);
            edificio->escribir(f);
            for (int i = 0; i < edificio->dameNumeroHijos(); ++i) {
                ObjetoBase* p = edificio->dameHijo(i);
                p->escribir(f);
                for (int j = 0; j < p->dameNumeroHijos(); ++j) {
                    ObjetoBase* e = p->dameHijo(j);
                    e->escribir(f);
                    for (int k = 0; k < e->dameNumeroHijos(); ++k) {
                        ObjetoBase* m = e->dameHijo(k);
                        if (auto* c = dynamic_cast<MuroCubierta*>(m)) c->escribirComoCubierta(f);
                        else m->escribir(f);
                        for (int v = 0; v < m->dameNumeroHijos(); ++v) m->dameHijo(v)->escribir(f);
                    }
                }
            }
        });
    }

    // Every wall of the description as the engine places it.
    std::map<std::string, std::vector<Point3>> coordenadasMotor(const std::string& texto) {
        std::map<std::string, std::vector<Point3>> r;
        auto g = contextoPrueba();
        LeerBDL todo = LeerBDL::desdeTexto(texto);
        ParametrosEdificio parametros = ParametrosEdificio::leer(todo, defectosMotor(), *g);
        ColocacionEdificio colocacion(todo, *g);
        // colocacion carries the current building, floor and space from call to call, so the order
        // is fixed: ponEdificio, then leerPlanta, then leerEspacio, and only then the walls of
        // that space.
        colocacion.ponEdificio(parametros.azimut, parametros.xRef, parametros.yRef);
        for (const std::string& np : nombres(todo, "FLOOR")) {
            colocacion.leerPlanta(LeerBDL(todo, "FLOOR", "\"" + np + "\""));
            LeerBDL enPlanta = tramo(todo, "FLOOR", np);
            for (const std::string& ne : nombres(enPlanta, "SPACE")) {
                LeerBDL registro(enPlanta, "SPACE", "\"" + ne + "\"");
                colocacion.leerEspacio(registro, "\"" + ne + "\"");
                // The space holds a pointer to colocacion, not a copy, so its walls must be built
                // before the loop moves on to the next space. The height starts at 0 and is read
                // from HEIGHT before any wall uses it.
                EspacioActual espacio{"\"" + ne + "\"", 0, &colocacion};
                registro.leerReal("HEIGHT", espacio.altura);
                LeerBDL enEspacio = tramo(enPlanta, "SPACE", ne);
                for (const char* tipo : tiposMuro)
                    for (const std::string& nm : nombres(enEspacio, tipo)) {
                        const std::string nombre = "\"" + nm + "\"";
                        GeometriaCerramiento m(LeerBDL(enEspacio, tipo, nombre), nombre, espacio, *g);
                        r[nombre] = m.enEdificio;
                        for (const std::string& nv : ventanasDe(todo, tipo, nombre)) {
                            DatosSombreado d = DatosSombreado::leer(LeerBDL(todo, "WINDOW", nv), nv, *g);
                            // The window's rectangle is derived from its wall and its own data,
                            // then taken to building coordinates by the same wall, which puts it
                            // in the same system as enEdificio.
                            r[nv] = m.aEdificio(rectanguloVentana(m, d));
                        }
                    }
            }
        }
        return r;
    }

    // Members are destroyed in reverse order of declaration, so guion outlives instalado, which is
    // built from it, and listas outlives contexto. Reordering these lines would break that.
    PuertoUIGuion guion;
    prueba::ListasFalsas listas;
    ContextoProceso contexto;   // ends before the fake library the model points to
    PuertoUIInstalado instalado{guion};
    Edificio* edificio = nullptr;
};

std::string ejemplo() {
    std::string datos = ZENDA_TEST_DATA;
    return prueba::leerFichero(datos.substr(0, datos.rfind("/engine/")) + "/examples/Ejemplo.CTE");
}

}  // namespace

// Each case loads the example afresh, edits the model, and takes the model's corners before
// comparing them with the engine's reading of the edited model's own description. No edit carries
// over from one case to the next.
TEST_F(ColocacionComoModelo, MurosDelEjemplo) {
    struct Caso {
        const char* nombre;
        float plantaX, plantaY, plantaAzimut, plantaZ;
        const char* origen;   // the spaces' "Origen", empty to keep the example's
        float orientacion;    // the building's AZIMUTH
    };
    const Caso casos[] = {
        {"ejemplo", 0, 0, 0, 0, "", 0},
        {"planta desplazada y girada, espacios sin vertice", 7, -3, 25, 3, "", 0},
        {"planta desplazada y girada, espacios en el vertice 1", 7, -3, 25, 3, "PLNTA-V1", 0},
        {"planta girada, espacios en el vertice 2", 0, 0, -40, 0, "PLNTA-V2", 0},
        {"espacios en el origen de la planta", 5, 5, 90, 0, "PLNTA-SPACE", 0},
        {"planta girada, espacios en el vertice 3", 7, -3, 25, 0, "PLNTA-V3", 0},
        {"edificio orientado", 7, -3, 25, 0, "PLNTA-V1", 30},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        const auto caso = nuevoCaso();
        cargar(ejemplo());
        Planta* planta = dynamic_cast<Planta*>(edificio->dameHijo(0));
        ASSERT_NE(planta, nullptr);
        planta->ponTexto("X", std::to_string(c.plantaX));
        planta->ponTexto("Y", std::to_string(c.plantaY));
        planta->ponTexto("Azimuth", std::to_string(c.plantaAzimut));
        planta->ponTexto("Z", std::to_string(c.plantaZ));
        // The origin is set on every space of the first floor, the one that was moved and turned
        // above.
        if (*c.origen)
            for (int j = 0; j < planta->dameNumeroHijos(); ++j) planta->dameHijo(j)->ponTexto("Origen", c.origen);
        // The accented capital is given as one byte, so the key does not depend on the encoding of
        // the source. The hexadecimal escape ends at the n, which is not a hexadecimal digit.
        if (c.orientacion != 0) edificio->ponTexto("\xC1ngulo", std::to_string(c.orientacion));
        std::map<std::string, std::vector<Point3>> modelo = coordenadasModelo();
        // The model draws the plan unturned; the engine turns it clockwise about the
        // origin by the building's orientation (AZIMUTH of BUILD-PARAMETERS).
        const double a = c.orientacion * 0.017453292, ca = std::cos(a), sa = std::sin(a);
        for (auto& [nombre, esquinas] : modelo)
            for (Point3& p : esquinas) {
                // Both coordinates are copied first because p.x is overwritten before p.y is
                // computed. At 30 degrees the point (1, 0) goes to (0.866, -0.5), a clockwise
                // turn; at 0 the turn changes nothing, so no case needs a branch. Heights stay as
                // they are.
                const double x = p.x, y = p.y;
                p.x = float(ca * x + sa * y);
                p.y = float(-sa * x + ca * y);
            }
        std::map<std::string, std::vector<Point3>> motor = coordenadasMotor(descripcion());
        ASSERT_EQ(modelo.size(), 11u);   // nine walls and roofs, two windows
        // Drops what only the engine's map holds, such as the ground slabs that coordenadasModelo
        // skips. erase returns the next iterator, so the loop header has no increment.
        for (auto it = motor.begin(); it != motor.end();)
            it = modelo.count(it->first) ? std::next(it) : motor.erase(it);
        // After the filter the engine's names are a subset of the model's, so equal sizes mean
        // that no wall or window is lacking.
        ASSERT_EQ(motor.size(), modelo.size());
        for (const auto& [nombre, esquinas] : modelo) {
            SCOPED_TRACE(nombre);
            // Checked before the indexing below, because operator[] on a map would insert an empty
            // list of corners for an absent name.
            ASSERT_EQ(motor.count(nombre), 1u);
            esperarPuntos(motor[nombre], esquinas, 1e-3);
        }
    }
}
