#pragma once

#include <string>

#include "common/Contenedor.h"

class HorarioSemanal;

// The week schedules of one list kind (0, 1, 3): the stage of reading a file.
class bdHorariosSemanales : public Contenedor {
public:
    bdHorariosSemanales(const std::string& nombre, unsigned char tipoLista);

    static bdHorariosSemanales* dameInstancia(unsigned char tipoLista);
    static void liberarInstancia(unsigned char tipoLista);

    // The WEEK-SCHEDULE-PD records of a whole text (see CargadorRegistros).
    void leer(LeerBDL* lector) override;
    void dameTexto(const std::string& propiedad, std::string& valor) override;
    void vaciar();

    HorarioSemanal* buscarHorario(const std::string& nombreHorario) const;
};
