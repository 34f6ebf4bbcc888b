#pragma once

// A runnable tree for the installed libraries: the real config.ini and a copy of
// data/Librerias, the scripted UI port, the construction classes registered and every
// list, the log and the language fresh.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "library/Acristalamiento.h"
#include "library/GestorBD.h"
#include "library/Hueco.h"
#include "library/Layers.h"
#include "library/Marco.h"
#include "library/Material.h"
#include "library/PuenteTermico.h"
#include "library/RegistroLibreria.h"
#include "common/Directorios.h"
#include "common/tests/CarpetaPruebas.h"
#include "library/tests/ListasLibreria.h"
#include "common/Error.h"
#include "common/FicheroLog.h"
#include "common/Idioma.h"
#include "common/LeerBDL.h"
#include "platform/PuertoUIGuion.h"
#include "platform/PuertoUIInstalado.h"

class EntornoLibrerias : public ::testing::Test {
protected:
    void SetUp() override {
        namespace fs = std::filesystem;
        raiz = (fs::path(ZENDA_TEST_TMP) /
                ::testing::UnitTest::GetInstance()->current_test_info()->name()).string() + "/";
        fs::remove_all(raiz);
        fs::create_directories(raiz + "Temporal");
        fs::copy(ZENDA_LIBRERIAS, raiz + "Librerias", fs::copy_options::recursive);
        fs::copy_file(std::string(ZENDA_LIBRERIAS) + "/../config.ini", raiz + "config.ini");
        ponCarpetaPruebas(raiz);
        liberarServiciosComunes();
        registrarLibreriaConstruccion();
        liberarListasConstruccion();
    }
    void TearDown() override {
        liberarListasConstruccion();
        dejarCarpetaPruebas();
    }

    std::string lib(const std::string& nombre) const { return raiz + "Librerias/" + nombre; }

    static std::string leerBytes(const std::string& ruta) { return leerBytesFichero(ruta); }
    static std::set<std::string> nombres(Contenedor* lista) {
        ListaTextos l;
        lista->listarNombres(l);
        return {l.begin(), l.end()};
    }
    // Whatever the loaders put into the validation log or showed the user.
    static std::string informeLimpio(const PuertoUIGuion& ui) {
        std::string t;
        for (const std::string& m : dameFicheroLog()->dameMensajes()) t += m + "\n";
        for (const auto& m : ui.dameMensajes()) t += m.texto + "\n";
        return t;
    }

    std::string raiz;
    PuertoUIGuion ui;
    PuertoUIInstalado instalado{ui};
};
