#pragma once

// What the tests of a space's surfaces share: the model's and envelope's classes in the
// factory, known default constructions, and small builders of floors and spaces.

#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

#include "AreaEnPlanta.h"
#include "EntornoModelo.h"
#include "model/DerivacionForjados.h"
#include "model/FaltasForjados.h"
#include "model/Muro.h"
#include "model/PoliLinea.h"
#include "model/RegistroEnvolvente.h"
#include "model/ResultadoUnion.h"
#include "model/bdPoliLineas.h"
#include "climate/Defectos.h"
#include "common/Contenedor.h"

namespace prueba {

class EntornoSuperficies : public EntornoModelo {
public:
    void prepararContexto() override {
        EntornoModelo::prepararContexto();
        registrarClasesEnvolvente();
        registrarPoliLineas();
        Defectos* d = Defectos::dameInstancia();
        d->ponerValoresDefecto();
        d->PEConstruccionV = "C_FACHADA";
        d->PEConstruccionH = "C_FORJADO";
        d->CUConstruccion = "C_CUBIERTA";
        d->TEConstruccion = "C_TERRENO";
        d->ParticionesInterioresConstruccion = "C_TABIQUE";
        d->ForjadosExteriores = "C_FEXT";
        d->ForjadosTerreno = "C_SOLERA";
        d->RadioSeleccion = 0.5f;
        // As the program does at start-up: contours snap with the options' radius.
        Coordenadas::ponFuenteRadioSeleccion([] { return Defectos::dameInstancia()->RadioSeleccion; });
    }

    using Puntos = std::vector<std::pair<float, float>>;

    Poligono* pol(const std::string& nombre, const Puntos& v) {
        auto p = std::make_unique<Poligono>(nombre);
        p->ponEntero("nVertices", static_cast<int>(v.size()));
        for (int i = 0; i < static_cast<int>(v.size()); ++i) {
            p->ponVertice("X", i, v[i].first);
            p->ponVertice("Y", i, v[i].second);
        }
        Poligono* r = p.get();
        dameBdPoligonos()->anadirHijo(std::move(p));
        return r;
    }
    Planta* nuevaPlanta(const std::string& nombre, const Puntos& v, float z = 0, const std::string& anterior = "") {
        pol(nombre + "_Pol", v);
        Planta* p = planta(nombre, nombre + "_Pol");
        p->ponTexto("Z", std::to_string(z));
        if (!anterior.empty()) p->ponTexto("PlantaAnterior", anterior);
        p->calcularContorno();
        return p;
    }
    Espacio* nuevoEspacio(Planta* p, const std::string& nombre, const Puntos& v, float altura = 3) {
        pol(nombre + "_Pol", v);
        Espacio* e = espacio(p, nombre, nombre + "_Pol");
        e->ponTexto("Altura", std::to_string(altura));
        e->calcularPosicion();
        return e;
    }

    // The building turned by `angulo` degrees and placed at (xRef, yRef), the reference
    // point read from its record as a project gives it.
    void colocarEdificio(float angulo, float xRef, float yRef) {
        edificio->ponTexto("Building", std::to_string(angulo));
        LeerBDL r = LeerBDL::desdeTexto("\"Edificio\" = BUILD-PARAMETERS\n X-REF = " + std::to_string(xRef) +
                                        "\n Y-REF = " + std::to_string(yRef) + "\n ..\n");
        edificio->leer(&r);
    }
    // Plan points of the building's frame where the contours place them: turned clockwise
    // by the building's angle (degrees), then shifted by its reference point.
    static Puntos enElSitio(const Puntos& puntos, float angulo, float xRef, float yRef) {
        const double b = angulo * std::acos(-1.0) / 180;
        Puntos r;
        for (auto [x, y] : puntos)
            r.push_back({static_cast<float>(x * std::cos(b) + y * std::sin(b) + xRef),
                         static_cast<float>(-x * std::sin(b) + y * std::cos(b) + yRef)});
        return r;
    }

    static std::string txt(ObjetoBase* o, const std::string& p) {
        std::string v;
        o->dameTexto(p, v);
        return v;
    }
    static float realDe(ObjetoBase* o, const std::string& p) {
        float v = -999;
        o->dameReal(p, v);
        return v;
    }
    // A lone room's walls as "Crear Muros" makes them (partitions where no neighbour is,
    // turned exterior), without its slabs: it holds a surface from now on.
    static Espacio* conMuros(Espacio* e) {
        e->generarMurosYParticiones(true);
        e->emparejarParticionesVerticales({});
        return e;
    }
    // "Crear Forjados Automáticos" on each floor given: the slabs of all their spaces.
    ResultadoDerivacion derivar(const std::vector<Planta*>& plantas) {
        OpcionesDerivacion opciones;
        for (Planta* p : plantas)
            for (int i = 0; i < p->dameNumeroHijos(); ++i)
                if (auto* e = dynamic_cast<Espacio*>(p->dameHijo(i))) opciones.construir.push_back(e);
        return derivarForjados(*edificio, plantas, opciones);
    }
    // Every side of the building not held exactly once, one line each.
    std::vector<std::string> faltas() {
        std::vector<std::string> r;
        for (const FaltaForjado& f : faltasForjados(*edificio)) r.push_back(lineaFalta(f));
        return r;
    }

    // Children of a space by their placement text.
    static std::vector<ObjetoBase*> conOrigen(ObjetoBase* e, const std::string& origen, int tipo = -1) {
        std::vector<ObjetoBase*> r;
        for (int i = 0; i < e->dameNumeroHijos(); ++i) {
            ObjetoBase* h = e->dameHijo(i);
            if (txt(h, "Origen") == origen && (tipo < 0 || h->dameTipo() == tipo)) r.push_back(h);
        }
        return r;
    }
    // "tipo:origen[:vecino]" of every child, sorted: a compact picture of a space.
    static std::vector<std::string> resumen(ObjetoBase* e) {
        std::vector<std::string> r;
        for (int i = 0; i < e->dameNumeroHijos(); ++i) {
            ObjetoBase* h = e->dameHijo(i);
            std::string s = std::to_string(h->dameTipo()) + ":" + txt(h, "Origen");
            if (h->dameTipo() == 5) s += ":" + txt(h, "Vecino");
            r.push_back(s);
        }
        std::sort(r.begin(), r.end());
        return r;
    }
    static Puntos vertices(Espacio* e) {
        Puntos r;
        Poligono* p = dameBdPoligonos()->buscarPoligono(e->damePoligono());
        for (int i = 0; p && i < p->dameNumeroVertices(); ++i) r.push_back({p->dameX(i), p->dameY(i)});
        return r;
    }
    static Puntos contorno(Espacio* e) {
        Puntos r;
        for (int i = 0; i < e->dameContorno().dameNumeroPuntos(); ++i)
            r.push_back({e->dameContorno().dameX(i), e->dameContorno().dameY(i)});
        return r;
    }
    static void mismosPuntos(const Puntos& a, const Puntos& b, float tol = 1e-3f) {
        ASSERT_EQ(a.size(), b.size());
        for (std::size_t i = 0; i < a.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_NEAR(a[i].first, b[i].first, tol);
            EXPECT_NEAR(a[i].second, b[i].second, tol);
        }
    }
    // Plan area of a surface's absolute vertices.
    static double areaPlanta(ObjetoBase* s) { return areaEnPlanta(s); }
    // A cutting line as the editor leaves it: both ends on an outline (kind 1).
    PoliLinea* linea(const Puntos& v, const std::string& planta = "P1") {
        const std::string n = dameBdPoliLineas()->crearHijoNombreUnico("PoliLinea", 37);
        auto* l = dynamic_cast<PoliLinea*>(dameBdPoliLineas()->buscarPorNombre(n));
        l->plantaPropietaria = planta;
        for (std::size_t i = 0; i < v.size(); ++i)
            l->anadirPunto(v[i].first, v[i].second, 0, (i == 0 || i + 1 == v.size()) ? 1 : 2);
        return l;
    }
};

}  // namespace prueba
