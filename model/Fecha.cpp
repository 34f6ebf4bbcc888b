#include "Fecha.h"

namespace {
constexpr int kDiasMes[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
}

bool Fecha::esValida() const {
    if (mes < 1 || mes > 12) return false;
    const int primero = (mes == 1) ? 14 : 1;
    return dia >= primero && dia <= kDiasMes[mes - 1];
}

void Fecha::listarMeses(std::vector<std::string>& lista) {
    for (const char* m : {"Enero", "Febrero", "Marzo", "Abril", "Mayo", "Junio", "Julio", "Agosto",
                          "Septiembre", "Octubre", "Noviembre", "Diciembre"})
        lista.push_back(m);
}

void Fecha::restarDias(int n, int& diaSalida, int& mesSalida) const {
    if (mes < 1 || mes > 12) return;
    if (dia > n) {
        diaSalida = dia - n;
        mesSalida = mes;
        return;
    }
    // Before January the year wraps to December.
    const int anterior = (mes == 1) ? 12 : mes - 1;
    diaSalida = dia - n + kDiasMes[anterior - 1];
    mesSalida = anterior;
}
