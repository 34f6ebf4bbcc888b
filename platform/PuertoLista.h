#pragma once

#include <string>
#include <vector>

class PuertoUI;

// What a UI port adds when it has a form for lists of elements ("Los siguientes
// elementos están mal definidos" and the elements).
class PuertoLista {
public:
    virtual ~PuertoLista() = default;
    virtual void mostrarLista(const std::string& cabecera, const std::vector<std::string>& lineas) = 0;
};

// Lines under a heading through `puerto`: its list form when it has one, else one
// information message with the heading and each line on a line of its own. Nothing
// without lines.
void mostrarLista(PuertoUI& puerto, const std::string& cabecera, const std::vector<std::string>& lineas);
// The same through the port in force.
void mostrarLista(const std::string& cabecera, const std::vector<std::string>& lineas);
