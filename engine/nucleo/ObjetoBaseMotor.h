#pragma once

#include <string>

namespace holva {

// The engine's own small object root: a name, three further texts and a table of
// virtual operations whose inherited bodies do nothing, answer neutral values or look
// the object up by one of its texts. Only the outside excitation derives from it.
// (Named apart from the model's root class, which the engine links too.)
class ObjetoBaseMotor {
public:
    explicit ObjetoBaseMotor(const std::string& nombre);
    virtual ~ObjetoBaseMotor();

    virtual float dameValorReal(const std::string& propiedad) const;
    virtual int dameValorEntero(const std::string& propiedad) const;
    virtual std::string dameTexto() const;

    // The object itself when the text equals its name, full name or identifier
    // (exact comparison), else none.
    virtual ObjetoBaseMotor* buscarPorNombre(const std::string& texto);
    virtual ObjetoBaseMotor* buscarPorNombreCompleto(const std::string& texto);
    virtual ObjetoBaseMotor* buscarPorIdentificador(const std::string& texto);

    const std::string& dameNombre() const { return nombre; }

protected:
    int palabra = 0;
    std::string nombre;
    std::string identificador;
    std::string nombreCompleto;
    std::string grupo;
    int palabras[3] = {0, 0, 0};
};

}  // namespace holva
