#pragma once

#include <string>

#include "library/bdLibreria.h"

class HorarioAnual;

// The annual schedules of one list kind: standard (0, and its twin 1), user (2, kept in
// HAnual.bin of the LIB folder) and project (3). Writes its schedules for the engine,
// numbering them by their position in the list.
class bdHorariosAnuales : public bdLibreria {
public:
    bdHorariosAnuales(const std::string& nombre, unsigned char tipoLista);

    static bdHorariosAnuales* dameInstancia(unsigned char tipoLista);
    static bdHorariosAnuales* dameInstanciaUsuario() { return dameInstancia(2); }

    // The SCHEDULE-PD records of a whole text, each taking its week and day schedules
    // from the lists of this list's kind. "SSHA" (the season schedule) is skipped.
    void leer(LeerBDL* lector) override;
    void dameTexto(const std::string& propiedad, std::string& valor) override;
    // Records of every schedule: the peak-load calendar with `opcion` 1, else the year.
    void escribirProyecto(FILE* f, unsigned char opcion = 0) override;
    void escribirVastronEdificio(FILE* f) override;
    // Names of the schedules whose group is `clave`, in list order.
    void listarNombresPorClave(ListaTextos& lista, const std::string& clave) override;
    // Takes the entry out of the list and hands it back.
    std::unique_ptr<ObjetoBase> eliminarHijo(ObjetoBase* entrada) override;

    HorarioAnual* buscarHorario(const std::string& nombreHorario) const;

    // HAnual.bin. A missing file loads nothing and says nothing. Saving first loads the
    // file when this list has not loaded it, so that no schedule of the file is lost; a
    // file that cannot be written shows message 0 and answers false.
    bool cargarUsuario();
    bool guardarUsuario();
    const ListaTextos& dameNombresLeidos() const { return leidos_; }

    static constexpr const char* ficheroUsuario = "HAnual.bin";

protected:
    void liberarSingleton() override;

private:
    bool cargar();
    ListaTextos leidos_;
    bool cargado_ = false;
};
