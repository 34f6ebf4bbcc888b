#pragma once

#include "common/LeerBDL.h"
#include "engine/elementos/Elemento.h"
#include "engine/nucleo/FinCalculo.h"
#include "engine/nucleo/Global2.h"
#include "engine/nucleo/ValoresPorDefecto.h"
#include "engine/zonas/ComunDispositivos.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace holva::pruebas {

// A run of n hours with the devices' fixture file, the schedules "Siempre" (1),
// "Noches" (1 for the first 8 hours of each day) and "Night" (as "Noches"), and traces
// in `carpetaTrazas` when one is given.
struct EntornoPruebas {
    explicit EntornoPruebas(int n = 48, std::string carpetaTrazas = {})
        : defectos(ZENDA_DEFECTOS),
          lector(std::string(ZENDA_TEST_DATA) + "/dispositivos.inp"),
          comun(std::move(carpetaTrazas)),
          dispositivos{global, defectos, comun, [this](const std::string& s) { return buscar(s); }, n, 3600.0f},
          elementos{global, defectos, n, 2, 3600.0f, true} {
        programas["Siempre"] = std::vector<float>(size_t(n), 1.0f);
        std::vector<float> noches(size_t(n), 0.0f);
        for (int h = 0; h < n; ++h) noches[size_t(h)] = h % 24 < 8 ? 1.0f : 0.0f;
        programas["Noches"] = noches;
        programas["Night"] = noches;
    }
    const std::vector<float>* buscar(const std::string& nombre) const {
        auto it = programas.find(nombre);
        return it == programas.end() ? nullptr : &it->second;
    }
    LeerBDL registro(const std::string& tipo, const std::string& nombre) const { return LeerBDL(lector, tipo, nombre); }

    Global2 global;
    ValoresPorDefecto defectos;
    LeerBDL lector;
    ComunDispositivos comun;
    std::map<std::string, std::vector<float>> programas;
    EntornoDispositivos dispositivos;
    EntornoElementos elementos;
};

// Runs `accion` and expects an input error (exit 3) whose message names `nombre`.
inline void esperarErrorEntrada(const std::function<void()>& accion, const std::string& nombre) {
    try {
        accion();
        ADD_FAILURE() << "no input error for " << nombre;
    } catch (const FinCalculo& e) {
        EXPECT_EQ(e.dameCodigo(), 3);
        EXPECT_NE(std::string(e.what()).find(nombre), std::string::npos) << e.what();
    }
}

// A fresh scratch folder for trace files.
inline std::string carpetaLimpia(const std::string& nombre) {
    const std::string ruta = std::string(ZENDA_TEST_TMP) + "/" + nombre;
    std::filesystem::remove_all(ruta);
    std::filesystem::create_directories(ruta);
    return ruta;
}

inline std::vector<std::string> lineas(const std::string& ruta) {
    std::ifstream f(ruta);
    std::vector<std::string> salida;
    for (std::string l; std::getline(f, l);) salida.push_back(l);
    return salida;
}

}  // namespace holva::pruebas
