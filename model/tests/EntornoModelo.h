#pragma once

// What the model tests share: a folder table over scratch and fixture folders, the
// scripted UI port, a fresh validation log, the model's classes in the factory, the
// localities of a fixture file, and a fake condition library.

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <memory>
#include <string>

#include "CargaProyecto.h"
#include "model/Edificio.h"
#include "model/Espacio.h"
#include "model/ListasCondiciones.h"
#include "model/Planta.h"
#include "model/Poligono.h"
#include "model/RegistroModelo.h"
#include "model/bdPlanos.h"
#include "model/bdPoligonos.h"
#include "climate/Ciudad.h"
#include "common/Directorios.h"
#include "common/Error.h"
#include "common/FicheroLog.h"
#include "common/LeerBDL.h"
#include "common/Version.h"
#include "common/prueba/CarpetaPruebas.h"
#include "common/prueba/DatosPrueba.h"
#include "platform/PuertoUIGuion.h"
#include "platform/PuertoUIInstalado.h"

namespace prueba {

// The file's bytes, under the name the engine's model tests use.
inline std::string leerFichero(const std::string& ruta) { return leerBytes(ruta); }

// A condition of the fake library: answers the properties a space asks for.
class CondicionFalsa : public ObjetoBase {
public:
    CondicionFalsa(const std::string& nombre, const std::string& nombreV, const std::string& tipoEspacio,
                   float horas)
        : ObjetoBase(nombre), nombreV(nombreV), tipoEspacio(tipoEspacio), horas(horas) {}
    void dameTexto(const std::string& p, std::string& v) override {
        if (p == "NombreV") v = nombreV;
        else if (p == "Tipo espacio") v = tipoEspacio;
        else if (p == "Horario Infiltraci\xF3n") v = horario;
        else if (p == "Condici\xF3n CTE") v = condicionCTE;
    }
    void dameReal(const std::string& p, float& v) override {
        if (p == "Horas Iluminaci\xF3n") v = horas;
    }
    void ponReal(const std::string& p, float v) override {
        if (p == "\xC1rea") area = v;
    }
    std::string nombreV, tipoEspacio, horario, condicionCTE;
    float horas;
    float area = -1;
};

class HorarioFalso : public ObjetoBase {
public:
    using ObjetoBase::ObjetoBase;
    void ponReal(const std::string& p, float v) override {
        if (p == "HR") hr = v;
    }
    float hr = -1;
};

class ListasFalsas : public ListasCondiciones {
public:
    ListasFalsas() : estandar("Condiciones"), proyecto("CondicionesProyecto"), horarios("Horarios") {}
    Contenedor* dameCondiciones(int tipo) override { return tipo == 0 ? &estandar : tipo == 3 ? &proyecto : nullptr; }
    Contenedor* dameHorariosAnuales(int tipo) override { return tipo == 0 ? &horarios : nullptr; }
    void anotarUsada(const std::string& n) override { usadas.push_back(n); }
    CondicionFalsa* anadir(const std::string& nombre, const std::string& nombreV,
                           const std::string& tipoEspacio, float horas = 2500) {
        auto c = std::make_unique<CondicionFalsa>(nombre, nombreV, tipoEspacio, horas);
        CondicionFalsa* r = c.get();
        estandar.anadirHijo(std::move(c));
        return r;
    }
    Contenedor estandar, proyecto, horarios;
    std::vector<std::string> usadas;
};

// One model per test: building "Edificio" with the fixture localities, edition 0.
class EntornoModelo : public ::testing::Test {
protected:
    void SetUp() override {
        const std::string base = std::string(ZENDA_TEST_TMP) + "/carpetas";
        (void)std::system(("mkdir -p '" + base + "/tmp'").c_str());
        std::ofstream ini(base + "/config.ini", std::ios::binary);
        ini << "LIB = \"" << datos("lib") << "/\"\nTMP = \"" << base << "/tmp/\"\n";
        ini.close();
        ponCarpetaPruebas(base, false);
        dameVersion().ponCodigoVersion(0);
        registrarClasesModelo();
        dameFicheroLog()->inicializar();
        ASSERT_TRUE(ciudad.leerFichero(datos("Localidades"), Ciudad::Formato::localidades));
        ponListasCondiciones(&listas);
        edificio = Edificio::dameInstancia("Edificio");
        edificio->ponCiudad(&ciudad);
    }
    void TearDown() override {
        Edificio::liberarInstancia();
        dameBdPoligonos()->liberar();
        dameBdPoligonosDeTipo(3)->liberar();
        liberarBdPlanos();
        ponListasCondiciones(nullptr);
        dameVersion().ponCodigoVersion(0);
    }

    // A polygon of the project list.
    Poligono* poligono(const std::string& nombre, std::initializer_list<std::pair<float, float>> v) {
        auto p = std::make_unique<Poligono>(nombre);
        for (auto [x, y] : v) p->anadirVertice(x, y);
        Poligono* r = p.get();
        dameBdPoligonos()->anadirHijo(std::move(p));
        return r;
    }
    Planta* planta(const std::string& nombre, const std::string& nombrePoligono) {
        auto p = std::make_unique<Planta>(nombre);
        Planta* r = p.get();
        edificio->anadirHijo(std::move(p));
        r->ponTexto("Poligono", nombrePoligono);
        return r;
    }
    Espacio* espacio(Planta* p, const std::string& nombre, const std::string& nombrePoligono) {
        auto e = std::make_unique<Espacio>(nombre);
        Espacio* r = e.get();
        p->anadirHijo(std::move(e));
        r->ponTexto("Poligono", nombrePoligono);
        return r;
    }

    // The model of a project text: polygons, building record, then floors and their spaces.
    void cargar(const std::string& texto) {
        for (const std::string& planta : cargarProyecto(edificio, texto)) ADD_FAILURE() << planta;
    }

    // The model written as a project: polygons, building, floors with their spaces.
    std::string proyecto() {
        return escrito([this](FILE* f) { escribirProyecto(edificio, f); });
    }

    PuertoUIGuion guion;
    PuertoUIInstalado instalado{guion};
    Ciudad ciudad;
    ListasFalsas listas;
    Edificio* edificio = nullptr;
};

}  // namespace prueba
