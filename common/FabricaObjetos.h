#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "ObjetoBase.h"

// The object factory: builds a model object from its type code. It starts empty; each
// library fills it with its own classes from its registration function, called
// explicitly at start-up (for instance registrarClasesModelo() in the model library).
// The naming rules of each code (counter width, shared counters, which factory
// operation accepts it) belong to Contenedor; the factory only constructs.
class FabricaObjetos {
public:
    using Constructor = std::function<std::unique_ptr<ObjetoBase>(const std::string& nombre)>;
    // Windows are built with a second byte: 1 from a wall's form, 0 from the editors.
    using ConstructorVentana =
        std::function<std::unique_ptr<ObjetoBase>(const std::string& nombre, unsigned char opcion)>;

    // Registers the class of a type code of the factory table; replaces an earlier one.
    // A code with no naming rule is a programming error (std::invalid_argument).
    void registrar(unsigned char codigo, Constructor constructor);
    // The window class, with its two-argument constructor (type code 4). It also builds
    // the windows asked for by code alone, with the byte 0.
    void registrarVentana(ConstructorVentana constructor);
    // A class of the result factory (codes 1, 2, 4, 56, 57).
    void registrarResultado(unsigned char codigo, Constructor constructor);

    template <class T>
    void registrarClase(unsigned char codigo) {
        registrar(codigo, [](const std::string& n) { return std::make_unique<T>(n); });
    }
    template <class T>
    void registrarClaseResultado(unsigned char codigo) {
        registrarResultado(codigo, [](const std::string& n) { return std::make_unique<T>(n); });
    }

    bool estaRegistrado(unsigned char codigo) const;

    // nullptr when the code has no registered class.
    std::unique_ptr<ObjetoBase> crear(unsigned char codigo, const std::string& nombre) const;
    std::unique_ptr<ObjetoBase> crearVentana(const std::string& nombre, unsigned char opcion) const;
    std::unique_ptr<ObjetoBase> crearResultado(unsigned char codigo, const std::string& nombre) const;

    // Forgets every registration (tests, and programs that shut down their libraries).
    void vaciar();

private:
    std::map<unsigned char, Constructor> clases_;
    std::map<unsigned char, Constructor> resultados_;
    ConstructorVentana ventana_;
};

// The factory of this process.
FabricaObjetos& dameFabricaObjetos();
