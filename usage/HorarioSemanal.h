#pragma once

#include <string>

#include "common/ObjetoBase.h"

// A week schedule: the names of the day schedules of its seven days (entry 0 applies
// to 1 January and every seventh day after it). Lives only while a file is read.
class HorarioSemanal : public ObjetoBase {
public:
    static constexpr unsigned char codigo = 34;

    explicit HorarioSemanal(const std::string& nombre);

    // One WEEK-SCHEDULE-PD record: fewer than seven names repeat the last one, more
    // are ignored. A DAY-SCHEDULES list without a name throws ErrorLectura.
    void leer(LeerBDL* lector) override;

    void dameTexto(const std::string& propiedad, std::string& valor) override;
    void ponTexto(const std::string& propiedad, const std::string& valor) override;
    void dameLista(const std::string& propiedad, ListaTextos& lista) override;
    void ponLista(const std::string& propiedad, const ListaTextos& lista) override;

    const ListaTextos& dameDiarios() const { return diarios_; }

private:
    ListaTextos diarios_;
    std::string tipo_;
    Estado estadoTipo_ = clGreen;
    Estado estadoDiarios_ = clGreen;
    std::string tipoLeido_;   // the record's TYPE; reported by no operation
    Estado estadoTipoLeido_ = clGreen;
};
