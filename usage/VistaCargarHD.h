#pragma once

#include <array>
#include <string>

#include "common/ObjetoBase.h"

// The logic of the dialog that picks a day schedule (a profile of 24 values) of the user
// file HDiario.bin: the file's day schedules of one type, and the values of each. The
// user day list lives as long as this view.
class VistaCargarHD {
public:
    explicit VistaCargarHD(const std::string& tipo);
    ~VistaCargarHD();
    VistaCargarHD(const VistaCargarHD&) = delete;
    VistaCargarHD& operator=(const VistaCargarHD&) = delete;

    // The names read whose "Tipo" is the type, in file order.
    const ListaTextos& dameNombres() const { return nombres_; }
    // The 24 hourly values of the day schedule named; false when the list has none.
    bool dameValores(const std::string& nombre, std::array<float, 24>& valores) const;
    // The chart's left axis for the type: maximum, minimum, increment.
    static std::array<float, 3> ejeValores(const std::string& tipo);

private:
    ListaTextos nombres_;
};
