#pragma once

#include <memory>
#include <string>
#include <vector>

class CondicionOperacion;
class DescripcionCondicion;
class bdDescripcionCondicion;

// The breakdown of a condition's occupancy ("Ocupación") or equipment ("Equipo") gain
// into latent, convective and radiant parts through a gain description of the library.
// `tipo` is the kind: "Ocupación" or "Equipo".
namespace DesgloseGanancias {

// The description the breakdown dialog opens: a new one ("Descripción", or with a
// counter when taken) for "Definido por usuario", else the one named (null when the
// library has none). A new description, and for equipment the named one too, takes the
// kind and the condition's three parts.
DescripcionCondicion* preparar(CondicionOperacion& condicion, const std::string& tipo, const std::string& elegida);

// After the dialog: when the description was modified, the library file is written and
// the condition takes its name, its three parts and their sum as the kind's total.
// False when nothing was modified.
bool aplicar(CondicionOperacion& condicion, DescripcionCondicion& descripcion, const std::string& tipo);

// The description library as it stood before a breakdown, put back when the breakdown is
// cancelled: the description made for "Definido por usuario", the parts copied into a
// named one and whatever the dialog stored or renamed before "Cancelar" leave no trace.
class CopiaDescripciones {
public:
    explicit CopiaDescripciones(bdDescripcionCondicion& biblioteca);
    ~CopiaDescripciones();
    void restaurar();

private:
    struct Entrada;
    bdDescripcionCondicion& biblioteca_;
    std::vector<Entrada> entradas_;
};

}  // namespace DesgloseGanancias
