#pragma once

#include <string>

#include "common/Contenedor.h"

class HorarioDiario;

// The day schedules of one list kind: the stage of reading a file (kinds 0, 1, 3) and
// the user's own day schedules kept in HDiario.bin of the LIB folder (kind 2).
class bdHorariosDiarios : public Contenedor {
public:
    bdHorariosDiarios(const std::string& nombre, unsigned char tipoLista);

    // The list of a kind (0, 1, 2, 3), created on first use; null for other kinds.
    static bdHorariosDiarios* dameInstancia(unsigned char tipoLista);
    static bdHorariosDiarios* dameInstanciaUsuario() { return dameInstancia(2); }
    // Deletes the list of that kind with its entries; the next getter call makes a new one.
    static void liberarInstancia(unsigned char tipoLista);

    // The DAY-SCHEDULE-PD records of a whole text (see CargadorRegistros).
    void leer(LeerBDL* lector) override;
    void dameTexto(const std::string& propiedad, std::string& valor) override;
    void vaciar();

    HorarioDiario* buscarHorario(const std::string& nombreHorario) const;

    // HDiario.bin. Loading a missing file shows message 0 and answers false. Saving
    // first loads the file when this list has not loaded it, so that no schedule of
    // the file is lost; a file that cannot be written shows message 0 and answers false.
    bool cargarUsuario();
    bool guardarUsuario();
    const ListaTextos& dameNombresLeidos() const { return leidos_; }

    static constexpr const char* ficheroUsuario = "HDiario.bin";

private:
    bool cargar(bool avisar);
    ListaTextos leidos_;
    bool cargado_ = false;
};
