#pragma once

#include "PuertoEscena.h"

// The scene of programs without a 3D view: every operation does nothing.
class EscenaNula : public PuertoEscena {
public:
    void anadirPoligono(const std::vector<PuntoEscena>&, int, unsigned char, const std::string&,
                        const std::string&, const std::string&, const std::string&,
                        ObjetoBase*) override {}
    void actualizarPoligono(const std::vector<PuntoEscena>&, int, unsigned char,
                            const std::string&, const std::string&,
                            const std::string&) override {}
    void eliminarPoligono(int) override {}
    void resaltarPoligono(int) override {}
};
