#pragma once

// Shared set-up of the library manager's tests: a program folder whose Librerias folder
// holds the installed library, the library classes registered, and a scripted window.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "common/Directorios.h"
#include "common/prueba/EntornoCarpeta.h"
#include "libmanager/FormularioGestorBD.h"
#include "libmanager/SeleccionLibreria.h"
#include "libmanager/VistaGestorBD.h"
#include "library/Acristalamiento.h"
#include "library/GestorBD.h"
#include "library/Hueco.h"
#include "library/Layers.h"
#include "library/Marco.h"
#include "library/Material.h"
#include "library/PuenteTermico.h"
#include "library/RegistroLibreria.h"

// A window that records what it is asked and answers from the test's script.
class FormularioGuion : public FormularioGestorBD {
public:
    void arbolCambiado() override { ++redibujos; }
    void mostrarEntrada(int c, ObjetoBase* e) override {
        codigo = c;
        entrada = e;
    }
    void ponerTitulo(const std::string& t) override { titulo = t; }
    Respuesta preguntarGuardar() override {
        ++preguntas;
        return respuesta;
    }
    bool elegirEntradas(SeleccionLibreria& s) override {
        for (const std::string& n : elegir) s.agregar(n);
        return aceptar;
    }

    int redibujos = 0, preguntas = 0, codigo = 0;
    ObjetoBase* entrada = nullptr;
    std::string titulo;
    Respuesta respuesta = Respuesta::no;
    ListaTextos elegir;
    bool aceptar = true;
};

class EntornoGestor : public prueba::EntornoCarpeta {
protected:
    void llenarCarpeta() override {
        namespace fs = std::filesystem;
        fs::create_directories(raiz + "Librerias");
        fs::create_directories(raiz + "Temporal");
        fs::copy_file(instalada(), raiz + "Librerias/Nerola.BDC", fs::copy_options::overwrite_existing);
        std::ofstream(raiz + "config.ini") << "TMP = Temporal\\\nLIB = Librerias\\\nIMG = Imagenes\\\n";
    }
    void prepararContexto() override {
        EntornoCarpeta::prepararContexto();
        registrarLibreriaConstruccion();
        Contenedor::ponEstiloNombres(EstiloNombres::prefijoYContador);
    }

    static std::string instalada() { return std::string(ZENDA_STAGE) + "/Librerias/Nerola.BDC"; }
    std::string libreriaInstalada() const { return raiz + "Librerias/Nerola.BDC"; }

    // The library file with more entries of a family: name and group of each.
    static std::string conEntradas(const std::string& fichero, int codigo,
                                   const std::vector<std::pair<std::string, std::string>>& entradas) {
        GestorBD g("USUARIO", 2);
        bool cambio = false;
        EXPECT_TRUE(g.leerFicheroLibreria(fichero, cambio));
        bdLibreria* l = g.dameLista(codigo);
        for (const auto& [nombre, grupo] : entradas)
            l->buscarEntrada(l->crearHijo(nombre, static_cast<unsigned char>(codigo), 0))->ponTexto("Grupo", grupo);
        g.guardarFicheroLibreria(fichero, "$\n");
        return fichero;
    }

    // A user library file: materials A (0.1 m, 0.5 W/mK, group Obra) and R (resistance
    // 0.18, group Camaras), closure C of A 0.1 + R (group Muros), glazing V, frame M and
    // opening type H of both, thermal bridge P (group Frentes).
    std::string escribirUsuario(const std::string& nombre) const {
        const std::string ruta = raiz + nombre;
        GestorBD g("USUARIO", 2);
        auto crear = [](bdLibreria* l, const std::string& n, int codigo, const std::string& grupo) {
            ObjetoBase* e = l->buscarEntrada(l->crearHijo(n, static_cast<unsigned char>(codigo), 0));
            e->ponTexto("Grupo", grupo);
            return e;
        };
        ObjetoBase* a = crear(g.dameMateriales(), "A", 13, "Obra");
        a->ponTexto("Espesor", "0.1");
        a->ponTexto("Conductividad", "0.5");
        ObjetoBase* r = crear(g.dameMateriales(), "R", 13, "Camaras");
        r->ponTexto("Tipologia", "RESISTENCIA");
        r->ponTexto("Resistencia", "0.18");
        ObjetoBase* c = crear(g.dameCerramientos(), "C", 12, "Muros");
        c->ponBdMateriales(g.dameMateriales());
        c->ponLista("Materiales", {"A", "R"});
        c->ponLista("Espesores", {"0.1", "0.05"});
        crear(g.dameAcristalamientos(), "V", 10, "Dobles")->ponTexto("Factor solar", "0.75");
        crear(g.dameMarcos(), "M", 11, "Metalicos");
        ObjetoBase* h = crear(g.dameHuecos(), "H", 16, "Ventanas");
        h->ponTexto("Acristalamiento", "V");
        h->ponTexto("Marco", "M");
        crear(g.damePuentesTermicos(), "P", 60, "Frentes")->ponTexto("Fi", "0.3");
        g.guardarFicheroLibreria(ruta, "$\n");
        return ruta;
    }
};
