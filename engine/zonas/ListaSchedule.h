#pragma once

#include "engine/zonas/RegistrosDescripcion.h"

#include <string>
#include <vector>

class LeerBDL;

namespace holva {

class Global2;

// The description's day, week and annual schedules, each annual one expanded into one
// value per simulated hour on its first lookup: a description lists many schedules its
// spaces never name. Lookups answer the list's own arrays, which stay put once made.
class ListaSchedule {
public:
    static constexpr int diasAno = 365;
    static constexpr int horasAno = 8760;
    static constexpr int horasDia = 24;
    static constexpr int longitudLista = 256;   // names of a week or periods of a year

    // Reads every DAY-SCHEDULE-PD, WEEK-SCHEDULE-PD and SCHEDULE-PD record of the
    // description. A broken record is a fatal check of the run naming it (exit 3).
    ListaSchedule(LeerBDL& lector, Global2& global);
    ListaSchedule(const ListaSchedule&) = delete;
    ListaSchedule& operator=(const ListaSchedule&) = delete;

    // Hourly array of the annual schedule of that name (quoted or bare); entry i is the
    // i-th simulated hour. A name that is no annual schedule is a fatal check.
    const std::vector<float>& buscar(const std::string& nombre) const;
    bool existe(const std::string& nombre) const;
    // The schedule named by a record's keyword, or `porDefecto` when the record has none.
    const std::vector<float>* horarioDe(const LeerBDL& registro, const std::string& clave,
                                        const std::vector<float>* porDefecto) const;

    int dameNumAnuales() const { return int(anuales_.size()); }

    // Day of the year (0-based) of a 0-based day of a 0-based month.
    static int diaDelAno(int dia, int mes);
    static int diaSemana(int dia) { return dia % 7; }
    // Period of annual schedule `horario` that holds day `dia` (0-based).
    int periodoDelDia(int dia, int horario) const;

private:
    struct Semanal {
        std::string nombre;
        std::vector<int> dias;   // seven day-schedule indexes, weekday 0 to 6
    };
    struct Anual {
        std::string nombre;
        mutable std::vector<float> valores;   // the run's period, once looked up
        mutable bool expandido = false;
        std::vector<int> semanas, mesFin, diaFin;   // per period
    };

    void leerDiarios(LeerBDL& lector);
    void leerSemanales(LeerBDL& lector);
    void leerAnuales(LeerBDL& lector);
    const std::vector<float>& valoresDe(const Anual& anual) const;
    void expandir(const Anual& anual) const;
    void recortar(const Anual& anual) const;
    int indiceDe(const std::vector<std::string>& nombres, const std::string& nombre) const;

    Global2& global_;
    std::vector<std::string> nombresDiarios_;
    std::vector<std::vector<float>> diarios_;
    std::vector<std::string> nombresSemanales_;
    std::vector<Semanal> semanales_;
    std::vector<Anual> anuales_;
};

}  // namespace holva
