#pragma once

#include <array>
#include <string>

#include "common/ObjetoBase.h"

// The logic of the dialog that saves a day schedule (24 values of one type) into the
// user file HDiario.bin under a name: a new name adds a schedule, an existing one asks
// before replacing it. Cancelling writes nothing.
class VistaGuardarHD {
public:
    // The top nodes of the dialog's tree and the type each lists.
    static constexpr int numeroRamas = 3;
    static const char* nodoRama(int i);    // "Porcentaje", "Temperaturas", "ON / OFF"
    static const char* tipoRama(int i);    // "FRACCIÓN", "TEMPERATURA", "ON/OFF"

    VistaGuardarHD(const std::string& tipo, const std::array<float, 24>& valores);
    ~VistaGuardarHD();

    // The names of the file, in file order, and those of each tree branch.
    const ListaTextos& dameNombres() const { return nombres_; }
    ListaTextos dameRama(int i) const;

    // "Aceptar" with the name typed: true when the dialog closes (the file written),
    // false when it stays open (an empty name, a replacement declined, a failed write).
    bool aceptar(const std::string& nombre);

private:
    std::string tipo_;
    std::array<float, 24> valores_;
    ListaTextos nombres_;
};
