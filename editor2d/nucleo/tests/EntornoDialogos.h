#pragma once

// What the dialog tests share: the bundled example read into a process context of the
// test's own (null scene, scripted UI port), records captured as text, and a form made
// of named controls in memory.

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>

#include "app/EscritorProyecto.h"
#include "climate/Ciudad.h"
#include "app/LectorProyecto.h"
#include "app/Plano.h"
#include "app/Proyecto.h"
#include "common/Directorios.h"
#include "common/EscenaNula.h"
#include "common/FicheroLog.h"
#include "common/PuertoEscena.h"
#include "common/prueba/CarpetaPruebas.h"
#include "editor2d/nucleo/Formulario.h"
#include "library/RegistroLibreria.h"
#include "model/Edificio.h"
#include "model/RegistroModelo.h"
#include "platform/ContextoProceso.h"
#include "platform/FicheroTexto.h"
#include "platform/PuertoUIGuion.h"
#include "platform/PuertoUIInstalado.h"
#include "results/Resultados.h"
#include "usage/RegistroClasesUso.h"

namespace prueba {

namespace fs = std::filesystem;

// The example (or another project) read in a context of its own; destroyed with the test.
class EjemploDialogos {
public:
    explicit EjemploDialogos(const std::string& origen = ZENDA_EJEMPLO) {
        base_ = std::string(ZENDA_TEST_TMP) + "/arbol";
        fs::remove_all(base_);
        for (const char* c : {"Datos", "Resultados", "Temporal", "Meteo", "Programas"})
            fs::create_directories(base_ + "/" + c);
        std::ofstream(base_ + "/config.ini", std::ios::binary)
            << "MET = \"" << ZENDA_DATOS << "/Meteo/\"\nTMP = Temporal/\nRES = Resultados/\nLIB = \"" << ZENDA_DATOS
            << "/Librerias/\"\nIMG = \"" << ZENDA_DATOS << "/Imagenes/\"\nEXE = Programas/\nDAT = Datos/\nDOC = Datos/\n";
        ponCarpetaPruebas(base_, false);
        registrarClasesModelo();
        registrarLibreriaConstruccion();
        registrarClasesUso();
        registrarClasesProyecto();
        registrarClasesResultados();
        dameFicheroLog()->inicializar();
        ponPuertoEscena(&escena_);
        proyecto = std::make_unique<Proyecto>();
        const std::string copia = base_ + "/Datos/" + fs::path(origen).filename().string();
        fs::copy_file(origen, copia, fs::copy_options::overwrite_existing);
        LectorProyecto lector(*proyecto, *dameDirectorios());
        leido = lector.leerProyecto(copia);
        guion.vaciar();
    }
    ~EjemploDialogos() {
        proyecto.reset();
        ponPuertoEscena(nullptr);
        Ciudad::liberarInstancia();
    }

    // The element of the example of that name (searched through the building).
    template <class T>
    T* buscar(const std::string& nombre) {
        return dynamic_cast<T*>(buscarEn(Edificio::dameInstanciaExistente(), nombre));
    }
    static ObjetoBase* buscarEn(ObjetoBase* o, const std::string& nombre) {
        if (!o) return nullptr;
        if (o->dameNombre() == nombre) return o;
        for (int i = 0; i < o->dameNumeroHijos(); ++i)
            if (ObjetoBase* h = buscarEn(o->dameHijo(i), nombre)) return h;
        return nullptr;
    }

    // The whole project file, and the engine input, as written now.
    std::string ficheroProyecto() {
        const std::string ruta = base_ + "/Datos/Escrito.CTE";
        EscritorProyecto(*proyecto, *dameDirectorios()).escribirProyecto(ruta, 0);
        return leerBytesFichero(ruta);
    }
    // The project saved as the program saves it, under that name in its data folder; the path.
    std::string guardar(const std::string& nombre) {
        const std::string ruta = base_ + "/Datos/" + nombre;
        EXPECT_TRUE(EscritorProyecto(*proyecto, *dameDirectorios()).guardarProyecto(ruta));
        return ruta;
    }
    std::string entradaCalculo() {
        const std::string ruta = dameDirectorios()->dameRutaDAT("NewBDL.inp");
        EscritorProyecto(*proyecto, *dameDirectorios()).escribirProyecto(ruta, 0);
        return leerBytesFichero(ruta);
    }

private:
    ContextoProceso contexto_;
    EscenaNula escena_;
    std::string base_;

public:
    PuertoUIGuion guion;
    bool leido = false;

private:
    PuertoUIInstalado instalado_{guion};

public:
    std::unique_ptr<Proyecto> proyecto;
};

// What a writer writes for the object, as text.
template <class Escritor>
std::string capturar(Escritor escribir) { return textoEscrito(escribir); }
// An element's record with its openings' (WINDOW) records, as the project file has them.
inline std::string registro(ObjetoBase& o) {
    return capturar([&](FILE* f) {
        o.escribir(f);
        for (int i = 0; i < o.dameNumeroHijos(); ++i) o.dameHijo(i)->escribirProyecto(f);
    });
}

// A form of named controls in memory; counts its modal runs and closes.
class FormularioMemoria : public Formulario {
public:
    struct Control {
        std::string texto;
        Estado color = clBlack;
        ListaTextos elementos;
        int seleccion = -1;
        bool marcado = false;
        bool visible = true;
        bool habilitado = true;
        std::string imagen;
    };

    void ponTexto(const std::string& c, const std::string& t) override {
        Control& control = controles[c];
        if (control.elementos.empty()) control.texto = t;
    }
    std::string dameTexto(const std::string& c) const override {
        auto i = controles.find(c);
        if (i == controles.end()) return {};
        const Control& control = i->second;
        if (control.elementos.empty()) return control.texto;
        return control.seleccion >= 0 ? control.elementos[control.seleccion] : std::string();
    }
    void ponColor(const std::string& c, Estado e) override { controles[c].color = e; }
    Estado dameColor(const std::string& c) const override { return controles.at(c).color; }
    void ponElementos(const std::string& c, const ListaTextos& e) override {
        controles[c].elementos = e;
        controles[c].seleccion = -1;
    }
    void seleccionar(const std::string& c, int i) override {
        Control& control = controles[c];
        control.seleccion = i >= 0 && i < static_cast<int>(control.elementos.size()) ? i : -1;
    }
    int dameSeleccion(const std::string& c) const override {
        auto i = controles.find(c);
        return i == controles.end() ? -1 : i->second.seleccion;
    }
    void marcar(const std::string& c, bool m) override { controles[c].marcado = m; }
    bool estaMarcado(const std::string& c) const override {
        auto i = controles.find(c);
        return i != controles.end() && i->second.marcado;
    }
    void ponVisible(const std::string& c, bool v) override { controles[c].visible = v; }
    void ponHabilitado(const std::string& c, bool h) override { controles[c].habilitado = h; }
    void ponCelda(int f, int c, const std::string& t) override { celdas[{f, c}] = t; }
    std::string dameCelda(int f, int c) const override {
        auto i = celdas.find({f, c});
        return i == celdas.end() ? std::string() : i->second;
    }
    int dameFilaActual() const override { return filaActual; }
    void ponImagen(const std::string& c, const std::string& fichero) override { controles[c].imagen = fichero; }
    void mostrarModal() override { ++modales; }
    void cerrar() override { ++cierres; }
    void refrescarVistaPrevia() override { ++refrescos; }

    // Selects the item of that text in a drop-down list (none when absent).
    void elegir(const std::string& c, const std::string& texto) {
        Control& control = controles[c];
        control.seleccion = -1;
        for (std::size_t i = 0; i < control.elementos.size(); ++i)
            if (control.elementos[i] == texto) control.seleccion = static_cast<int>(i);
    }
    // Types into an edit box.
    void teclear(const std::string& c, const std::string& texto) { controles[c].texto = texto; }

    mutable std::map<std::string, Control> controles;
    std::map<std::pair<int, int>, std::string> celdas;
    int filaActual = 1;
    int modales = 0;
    int cierres = 0;
    int refrescos = 0;
};

}  // namespace prueba
