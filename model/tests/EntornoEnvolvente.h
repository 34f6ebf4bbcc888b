#pragma once

// What the envelope tests share: a scene that records what the elements draw, a small
// building of stand-in floor, space and building objects answering the named properties
// the elements read, the construction library's own lists filled per test and released
// after it, and records captured as text.

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "model/BuildingShade.h"
#include "model/EdificioEnvolvente.h"
#include "model/Linea.h"
#include "model/MuroCubierta.h"
#include "model/ParedContactoTerreno.h"
#include "model/ParedExterior.h"
#include "model/ParedInterior.h"
#include "model/ParedTrombe.h"
#include "model/Poligono.h"
#include "model/RegistroEnvolvente.h"
#include "model/RegistroModelo.h"
#include "model/Sombra.h"
#include "model/Ventana.h"
#include "model/bdBuildingShades.h"
#include "model/bdLineas.h"
#include "model/bdPoligonos.h"
#include "model/bdSombras.h"
#include "common/Contenedor.h"
#include "common/Directorios.h"
#include "common/FabricaObjetos.h"
#include "common/FicheroLog.h"
#include "common/LeerBDL.h"
#include "common/PuertoEscena.h"
#include "common/prueba/CarpetaPruebas.h"
#include "common/prueba/DatosPrueba.h"
#include "library/tests/ListasLibreria.h"
#include "library/Acristalamiento.h"
#include "library/Hueco.h"
#include "library/Layers.h"
#include "library/Marco.h"
#include "library/Material.h"
#include "library/PuenteTermico.h"
#include "library/RegistroLibreria.h"
#include "platform/PuertoUIGuion.h"
#include "platform/PuertoUIInstalado.h"

// Records every scene call.
class EscenaGrabadora : public PuertoEscena {
public:
    struct Llamada {
        std::string operacion;
        int codigo = 0;
        unsigned char tipo = 0;
        std::string nombre1, nombre2, nombre3, propietario;
        std::vector<PuntoEscena> puntos;
    };
    void anadirPoligono(const std::vector<PuntoEscena>& c, int codigo, unsigned char tipo, const std::string& n1,
                        const std::string& n2, const std::string& n3, const std::string& texto,
                        ObjetoBase*) override {
        llamadas.push_back({"anadir", codigo, tipo, n1, n2, n3, texto, c});
    }
    void actualizarPoligono(const std::vector<PuntoEscena>& c, int codigo, unsigned char tipo,
                            const std::string& n1, const std::string& n2, const std::string& n3) override {
        llamadas.push_back({"actualizar", codigo, tipo, n1, n2, n3, "", c});
    }
    void eliminarPoligono(int codigo) override { llamadas.push_back({"eliminar", codigo, 0, "", "", "", "", {}}); }
    void resaltarPoligono(int codigo) override { llamadas.push_back({"resaltar", codigo, 0, "", "", "", "", {}}); }

    int contar(const std::string& operacion, int codigo) const {
        int n = 0;
        for (const auto& l : llamadas)
            if (l.operacion == operacion && l.codigo == codigo) ++n;
        return n;
    }
    std::vector<Llamada> llamadas;
};

// A floor, space or building: answers the reals and texts it was given; as a space it
// hands out the wall it was given for the edge last set as "Contorno".
class ObjetoPrueba : public Contenedor {
public:
    explicit ObjetoPrueba(const std::string& n) : Contenedor(n) {}
    void dameReal(const std::string& p, float& v) override {
        auto it = reales.find(p);
        if (it != reales.end()) v = it->second;
    }
    void dameTexto(const std::string& p, std::string& v) override {
        auto it = textos.find(p);
        if (it != textos.end()) v = it->second;
        else if (p == "Nombre") v = nombre;
    }
    void ponBooleano(const std::string& p, unsigned char v) override {
        if (p == "Utilizado") utilizado = v;
    }
    void ponEntero(const std::string& p, int v) override {
        if (p == "Contorno") contorno = v;
    }
    ObjetoBase* crearSuperficie(const std::string& clase, int) override {
        auto it = paredes.find(contorno);
        return clase == "Pared" && it != paredes.end() ? it->second : nullptr;
    }
    bool esDelEdificio() override { return true; }
    std::map<std::string, float> reales;
    std::map<std::string, std::string> textos;
    std::map<int, ObjetoBase*> paredes;   // not owned, by edge index
    int contorno = -1;
};

// Adds to a library list an entry of class T set through its named text properties, as
// the library's forms set them.
template <class T>
T* anadirEntrada(bdLibreria* lista, const std::string& nombre,
                 std::initializer_list<std::pair<const char*, const char*>> propiedades = {}) {
    auto e = std::make_unique<T>(nombre);
    T* r = e.get();
    lista->anadirHijo(std::move(e));
    for (const auto& [p, v] : propiedades) r->ponTexto(p, v);
    return r;
}

using prueba::compararConReferencia;

// The captured output of a writer.
inline std::string capturar(const std::function<void(FILE*)>& escribir) { return prueba::escrito(escribir); }

// A building of stand-ins: one floor at the origin with a 10 x 8 outline and one space
// of height 3 on a square 4 x 4 outline; the library lists and the scene installed.
class EntornoEnvolvente : public ::testing::Test {
protected:
    void SetUp() override {
        const std::string base = std::string(ZENDA_TEST_TMP) + "/envolvente";
        (void)std::system(("mkdir -p '" + base + "/tmp'").c_str());
        if (FILE* ini = std::fopen((base + "/config.ini").c_str(), "wb")) {
            std::fprintf(ini, "LIB = \"%s/tmp/\"\nTMP = \"%s/tmp/\"\n", base.c_str(), base.c_str());
            std::fclose(ini);
        }
        ponCarpetaPruebas(base, false);
        dameFicheroLog()->inicializar();
        registrarClasesModelo();
        registrarClasesEnvolvente();
        registrarLibreriaConstruccion();
        liberarListasConstruccion();
        ponPuertoEscena(&escena);
        edificio = std::make_unique<ObjetoPrueba>("Edificio");
        ObjetoBase* e = edificio.get();
        ponFuenteEdificio([e] { return e; });
        auto p = std::make_unique<ObjetoPrueba>("P01");
        planta = p.get();
        edificio->anadirHijo(std::move(p));
        auto s = std::make_unique<ObjetoPrueba>("P01_E01");
        espacio = s.get();
        planta->anadirHijo(std::move(s));
        crearPoligono("PoligonoPlanta", {{0, 0}, {10, 0}, {10, 8}, {0, 8}});
        crearPoligono("PoligonoEspacio", {{0, 0}, {4, 0}, {4, 4}, {0, 4}});
        planta->textos["Poligono"] = "PoligonoPlanta";
        espacio->textos["Poligono"] = "PoligonoEspacio";
        espacio->textos["Origen"] = "V0";
        espacio->reales = {{"Altura", 3}, {"X", Muro::kNoDado}, {"Y", Muro::kNoDado}, {"Azimuth", Muro::kNoDado}};
    }
    void TearDown() override {
        espacio = nullptr;
        planta = nullptr;
        edificio.reset();
        dameBdLineas()->liberar();
        dameBdSombras()->liberar();
        liberarBdBuildingShades(dameBdBuildingShades());
        dameBdPoligonos()->liberar();
        ponFuenteEdificio(nullptr);
        ponBuscadorEspacioEnPunto(nullptr);
        liberarListasConstruccion();
        ponPuertoEscena(nullptr);
    }

    void crearPoligono(const std::string& nombre, const std::vector<std::pair<float, float>>& v) {
        auto p = std::make_unique<Poligono>(nombre);
        p->ponEntero("nVertices", static_cast<int>(v.size()));
        for (std::size_t i = 0; i < v.size(); ++i) {
            p->ponVertice("X", static_cast<int>(i), v[i].first);
            p->ponVertice("Y", static_cast<int>(i), v[i].second);
        }
        dameBdPoligonos()->anadirHijo(std::move(p));
    }

    template <class T>
    T* anadirMuro(const std::string& nombre) {
        auto m = std::make_unique<T>(nombre);
        T* r = m.get();
        espacio->anadirHijo(std::move(m));
        return r;
    }

    // The record of `nombre` and `tipo` cut out of a text.
    static LeerBDL registro(const std::string& texto, const std::string& tipo, const std::string& nombre) {
        LeerBDL todo = LeerBDL::desdeTexto(texto);
        return LeerBDL(todo, tipo, "\"" + nombre + "\"");
    }

    EscenaGrabadora escena;
    PuertoUIGuion ui;
    PuertoUIInstalado instalado{ui};
    std::unique_ptr<ObjetoPrueba> edificio;
    ObjetoPrueba* planta = nullptr;
    ObjetoPrueba* espacio = nullptr;
};

inline void esperarPunto(const Coordenadas& c, int i, float x, float y, float z, float tol = 1e-4f) {
    SCOPED_TRACE("punto " + std::to_string(i));
    ASSERT_LT(i, c.dameNumeroPuntos());
    EXPECT_NEAR(c.dameX(i), x, tol);
    EXPECT_NEAR(c.dameY(i), y, tol);
    EXPECT_NEAR(c.dameZ(i), z, tol);
}
