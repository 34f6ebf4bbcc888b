#pragma once

#include "engine/nucleo/FicheroClimaEmpaquetado.h"
#include "PruebasMotor.h"

#include <filesystem>
#include <string>

namespace holva {

// A runnable engine folder of a test's own: config.ini, the data folders and valid
// inputs (description, catalogue, limit table, defaults, a packed weather year).
struct InstalacionPrueba {
    std::string carpeta;   // with a trailing '/'

    explicit InstalacionPrueba(const std::string& nombre) {
        namespace fs = std::filesystem;
        carpeta = std::string(ZENDA_TEST_TMP) + "/" + nombre + "/";
        fs::remove_all(carpeta);
        for (const char* sub : {"DAT", "LIB", "RES", "MET", "TMP"}) fs::create_directories(carpeta + sub);
        escribir("config.ini", "DAT = DAT\\\nLIB = \"LIB\\\"\nRES = RES\\\nMET = MET\\\nTMP = TMP\\\n");
        escribir("DAT/newBDL.inp", leerFicheroPrueba(std::string(ZENDA_TEST_DATA) + "/newBDL.inp"));
        escribir("LIB/defectos.inp", defectosPrueba());
        escribir("LIB/BDCatalogo.bdc", "$ Cat\xE1logo vac\xEDo\n");
        escribir("LIB/Tablas(VELM).dat", "$ Tabla de l\xEDmites\n");
        FicheroClimaEmpaquetado clima;
        clima.estacion = {"PRUEBA", 2000, 40.4f, 3.7f, -1};
        clima.escribir(carpeta + "MET/Madrid.bin");
    }

    void escribir(const std::string& nombre, const std::string& texto) const {
        escribirFicheroPrueba(carpeta + nombre, texto);
    }
    std::string leer(const std::string& nombre) const { return leerFicheroPrueba(carpeta + nombre); }
    bool existe(const std::string& nombre) const { return std::filesystem::exists(carpeta + nombre); }
    void borrar(const std::string& nombre) const { std::filesystem::remove(carpeta + nombre); }
};

}  // namespace holva
