#pragma once

// A runnable tree for the installed libraries: the real config.ini and a copy of
// data/Librerias, the scripted UI port and the construction classes registered, in a
// process context of the test's own.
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
#include "common/Error.h"
#include "common/FicheroLog.h"
#include "common/Idioma.h"
#include "common/LeerBDL.h"
#include "common/prueba/EntornoCarpeta.h"
#include "platform/PuertoUIGuion.h"

class EntornoLibrerias : public prueba::EntornoCarpeta {
protected:
    void llenarCarpeta() override {
        namespace fs = std::filesystem;
        fs::create_directories(raiz + "Temporal");
        fs::copy(ZENDA_LIBRERIAS, raiz + "Librerias", fs::copy_options::recursive);
        fs::copy_file(std::string(ZENDA_LIBRERIAS) + "/../config.ini", raiz + "config.ini");
    }
    void prepararContexto() override {
        EntornoCarpeta::prepararContexto();
        registrarLibreriaConstruccion();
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
};
