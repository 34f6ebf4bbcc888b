#pragma once

// Zones made from small description texts and real walls, without the engine's building:
// an outside without sun, the zones' temperatures handed to their elements.
#include "common/LeerBDL.h"
#include "engine/elementos/Muro1D.h"
#include "engine/elementos/tests/ExcitacionConstante.h"
#include "engine/nucleo/FinCalculo.h"
#include "engine/nucleo/Global2.h"
#include "engine/nucleo/ValoresPorDefecto.h"
#include "engine/zonas/CondicionesOperacionales.h"
#include "engine/zonas/CondicionesSistemas.h"
#include "engine/zonas/ListaSchedule.h"
#include "engine/zonas/RegistrosDescripcion.h"
#include "engine/zonas/Zona.h"

#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace holva::pruebas {

inline std::string carpetaPrueba() { return ZENDA_TEST_TMP; }

// The description every zone test starts from (schedules, walls, conditions).
// (Found from the installed defaults' absolute path: __FILE__ may be relative to the
// build folder.)
inline std::string datosZona() {
    const std::string defectos = ZENDA_DEFECTOS;
    return defectos.substr(0, defectos.rfind("/data/")) + "/engine/zonas/tests/data/zona.inp";
}

inline std::string textoFichero(const std::string& ruta) {
    std::ifstream f(ruta, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
}

// The elements read the zones' air temperatures through this.
class ZonasDePrueba : public ZonasElementos {
public:
    explicit ZonasDePrueba(const EntornoZona& entorno) : entorno_(entorno) {}
    const std::vector<float>& dameTemperaturasAire(int indice) const override {
        return entorno_.zonas.at(size_t(indice))->dameTemperaturasAire();
    }
    const std::vector<Elemento*>& dameElementos(int indice) const override {
        return entorno_.zonas.at(size_t(indice))->dameElementos();
    }

private:
    const EntornoZona& entorno_;
};

// A building of zones over `texto` (appended to the test description zona.inp) and the
// run settings `parametros`, outside at `tExterior` with film coefficients he = 20 + 4.
struct EdificioPrueba {
    static constexpr float hcExterior = 20.0f, hrExterior = 4.0f;

    explicit EdificioPrueba(const std::string& texto = "", const std::string& parametros = "", float tExterior = 0.0f)
        : defectos(ZENDA_DEFECTOS),
          descripcion(LeerBDL::desdeTexto(textoFichero(datosZona()) + texto + "\n")),
          global(carpetaPrueba() + "/Error.log") {
        global.leerParametros(LeerBDL::desdeTexto(parametros + "\n"), carpetaPrueba() + "/newBDL.inp", defectos);
        global.ponAltitud(0.0f);
        n = global.dameNumHoras();
        horarios = std::make_unique<ListaSchedule>(descripcion, global);
        tSeca.assign(size_t(n), tExterior);
        exterior = std::make_unique<ExcitacionConstante>(tSeca);
        humedad.assign(size_t(n), 0.004f);
        entornoElementos = std::make_unique<EntornoElementos>(EntornoElementos{global, defectos, n, 0, 3600.0f});
        entornoElementos->excitacion = exterior.get();
        entornoZona = std::make_unique<EntornoZona>(global, defectos, descripcion);
        entornoZona->horarios = horarios.get();
        entornoZona->tSeca = &tSeca;
        entornoZona->humedadExterior = &humedad;
        entornoZona->carpetaTmp = carpetaPrueba();
        zonasElementos = std::make_unique<ZonasDePrueba>(*entornoZona);
        entornoElementos->zonas = zonasElementos.get();
    }

    // Outside air at these hourly temperatures instead of the constant one.
    void ponExterior(const std::vector<float>& aire) {
        tSeca = aire;
        exterior = std::make_unique<ExcitacionConstante>(aire);
        entornoElementos->excitacion = exterior.get();
    }

    const CondicionesOperacionales& condiciones(const std::string& nombre) {
        auto& c = operacionales[nombre];
        if (!c)
            c = std::make_unique<CondicionesOperacionales>(tomarRegistro(descripcion, "SPACE-CONDITIONS", nombre, global),
                                                           nombre, *horarios, n, defectos);
        return *c;
    }
    const CondicionesSistemas& sistemas(const std::string& nombre) {
        auto& s = deSistemas[nombre];
        if (!s)
            s = std::make_unique<CondicionesSistemas>(tomarRegistro(descripcion, "SYSTEM-CONDITIONS", nombre, global),
                                                      nombre, descripcion, *horarios, global);
        return *s;
    }

    struct DatosZona {
        std::string nombre, condiciones = "\"Vivienda\"", sistemas = "\"Calefaccion\"";
        float pesoSuelo = 300, area = 20, altura = 3;
        std::string techo;
        std::vector<std::string> suelos;
        int pilares = 0;
    };
    // The zone at the next position (code -(position + 1)).
    Zona& anadirZona(const DatosZona& d) {
        const int codigo = -int(zonas.size()) - 1;
        zonas.push_back(std::make_unique<Zona>(*entornoZona, codigo, d.nombre, d.pesoSuelo, d.area, d.techo, d.suelos,
                                               condiciones(d.condiciones), sistemas(d.sistemas), d.pilares, d.altura));
        entornoZona->zonas.push_back(zonas.back().get());
        entornoElementos->numZonas = int(zonas.size());
        return *zonas.back();
    }
    // A wall read from its record, face 0 first (a code >= 0 faces the outside).
    Muro1D& anadirMuro(const std::string& registro, float area, int codigo0, int codigo1) {
        auto m = std::make_unique<Muro1D>(*entornoElementos, descripcion, registro, std::array<float, 2>{area, area},
                                          std::array<int, 2>{codigo0, codigo1}, false);
        elementos.push_back(std::move(m));
        return static_cast<Muro1D&>(*elementos.back());
    }
    // Every zone takes its elements.
    void prepararZonas() {
        std::vector<Elemento*> lista;
        for (auto& e : elementos) lista.push_back(e.get());
        for (auto& z : zonas) z->prepararElementos(lista);
    }
    std::vector<Zona*> punteros() const {
        std::vector<Zona*> v;
        for (auto& z : zonas) v.push_back(z.get());
        return v;
    }

    ValoresPorDefecto defectos;
    LeerBDL descripcion;
    Global2 global;
    int n = 0;
    std::unique_ptr<ListaSchedule> horarios;
    std::unique_ptr<ExcitacionConstante> exterior;
    std::vector<float> tSeca, humedad;
    std::unique_ptr<EntornoElementos> entornoElementos;
    std::unique_ptr<EntornoZona> entornoZona;
    std::unique_ptr<ZonasDePrueba> zonasElementos;
    std::map<std::string, std::unique_ptr<CondicionesOperacionales>> operacionales;
    std::map<std::string, std::unique_ptr<CondicionesSistemas>> deSistemas;
    std::vector<std::unique_ptr<Elemento>> elementos;
    std::vector<std::unique_ptr<Zona>> zonas;
};

// The message with which `accion` ends the run with exit 3; empty when it does not.
template <class F> std::string mensajeFin(F accion) {
    try {
        accion();
    } catch (const FinCalculo& e) {
        return e.dameCodigo() == 3 ? e.what() : "exit " + std::to_string(e.dameCodigo());
    }
    return {};
}

}  // namespace holva::pruebas
