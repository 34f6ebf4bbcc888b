#pragma once

#include <array>
#include <string>

#include "common/ObjetoBase.h"

// A day schedule: 24 hourly values of one type (fractions in percent, temperatures in
// degrees Celsius, on/off as 0 or 1). It lives only while a file's schedules are read:
// the annual schedules copy the day schedules they use into their slots.
class HorarioDiario : public ObjetoBase {
public:
    static constexpr unsigned char codigo = 35;

    explicit HorarioDiario(const std::string& nombre);

    // One DAY-SCHEDULE-PD record. A VALUES list that starts with a repeat throws
    // ErrorLectura: the schedule is refused, the reading of the file goes on.
    void leer(LeerBDL* lector) override;
    // One line of HDiario.bin; a line that is not one day schedule throws ErrorLectura.
    void escribirFicheroTexto(FILE* f) override;
    void leerFicheroTexto(FILE* f) override;

    void dameEntero(const std::string& propiedad, int& valor) override;
    void dameTexto(const std::string& propiedad, std::string& valor) override;
    void ponTexto(const std::string& propiedad, const std::string& valor) override;
    void dameLista(const std::string& propiedad, ListaTextos& lista) override;
    void ponLista(const std::string& propiedad, const ListaTextos& lista) override;

    int dameIndice() const { return indice_; }
    bool tieneIndiceLeido() const { return estadoIndice_ != clGreen; }
    const std::array<float, 24>& dameValores() const { return valores_; }

private:
    int indice_ = 0;              // slot taken in an annual schedule
    Estado estadoIndice_ = clGreen;
    std::string tipo_;
    std::array<float, 24> valores_{};
    Estado estadoReserva_ = clGreen;   // kept only by the user file
    Estado estadoTipo_ = clGreen;
    Estado estadoValores_ = clGreen;
};
