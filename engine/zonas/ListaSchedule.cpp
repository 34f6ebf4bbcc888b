#include "engine/zonas/ListaSchedule.h"

#include "common/LeerBDL.h"
#include "engine/nucleo/Global2.h"
#include "engine/nucleo/LectorMotor.h"

#include <algorithm>
#include <cmath>

namespace holva {

namespace {

const int primerDiaMes[12] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334};

}  // namespace

ListaSchedule::ListaSchedule(LeerBDL& lector, Global2& global) : global_(global) {
    leerDiarios(lector);
    leerSemanales(lector);
    leerAnuales(lector);
}

int ListaSchedule::diaDelAno(int dia, int mes) { return primerDiaMes[mes] + dia; }

int ListaSchedule::indiceDe(const std::vector<std::string>& nombres, const std::string& nombre) const {
    auto it = std::find(nombres.begin(), nombres.end(), conComillas(nombre));
    return it == nombres.end() ? -1 : int(it - nombres.begin());
}

void ListaSchedule::leerDiarios(LeerBDL& lector) {
    nombresDiarios_ = leerNombresRegistros(lector, "DAY-SCHEDULE-PD");
    for (const std::string& nombre : nombresDiarios_) {
        LeerBDL registro = tomarRegistro(lector, "DAY-SCHEDULE-PD", nombre, global_);
        std::vector<float> valores(horasDia, 0.0f);
        int r = LectorMotor::leerHorario(registro, "VALUES", horasDia, valores);
        global_.comprobar(r != -1, "Error leyendo schedule diario " + nombre);
        diarios_.push_back(valores);
    }
}

void ListaSchedule::leerSemanales(LeerBDL& lector) {
    nombresSemanales_ = leerNombresRegistros(lector, "WEEK-SCHEDULE-PD");
    for (const std::string& nombre : nombresSemanales_) {
        LeerBDL registro = tomarRegistro(lector, "WEEK-SCHEDULE-PD", nombre, global_);
        std::vector<std::string> dias;
        int n = registro.leerListaTextos("DAY-SCHEDULES", dias);
        global_.comprobar(n > 0, "Error leyendo schedule semanal " + nombre);
        global_.comprobar(n <= longitudLista, "Demasiados schedules diarios en " + nombre);
        Semanal semanal{nombre, {}};
        for (const std::string& dia : dias) {
            Global2::trazarLectura(dia);
            int k = indiceDe(nombresDiarios_, dia);
            global_.comprobar(k >= 0, "No se encuentra el schedule diario " + dia);
            semanal.dias.push_back(k);
        }
        while (semanal.dias.size() < 7) semanal.dias.push_back(semanal.dias.back());
        semanales_.push_back(semanal);
    }
}

void ListaSchedule::leerAnuales(LeerBDL& lector) {
    std::vector<std::string> nombres = leerNombresRegistros(lector, "SCHEDULE-PD");
    for (const std::string& nombre : nombres) {
        LeerBDL registro = tomarRegistro(lector, "SCHEDULE-PD", nombre, global_);
        std::vector<std::string> semanas;
        std::vector<float> meses, dias;
        global_.comprobar(registro.leerListaTextos("WEEK-SCHEDULES", semanas) > 0,
                          "Error leyendo schedule anual " + nombre);
        global_.comprobar(registro.leerListaReales("MONTH", meses) > 0, "Error leyendo meses en schedule anual " + nombre);
        global_.comprobar(registro.leerListaReales("DAY", dias) > 0, "Error leyendo dias en schedule anual " + nombre);
        global_.comprobar(dias.size() <= size_t(longitudLista), "Demasiados periodos en schedule anual " + nombre);
        global_.comprobar(meses.size() == dias.size() && semanas.size() == dias.size(),
                          "Listas de distinta longitud en schedule anual " + nombre);
        Anual anual{nombre, {}, false, {}, {}, {}};
        for (size_t p = 0; p < dias.size(); ++p) {
            int mes = int(meses[p]), dia = int(dias[p]);
            global_.comprobar(mes >= 1 && mes <= 12 && dia >= 0 && dia <= 31,
                              "Fecha fuera de rango en schedule anual " + nombre);
            Global2::trazarLectura(semanas[p]);
            int k = indiceDe(nombresSemanales_, semanas[p]);
            global_.comprobar(k >= 0, "No se encuentra el schedule semanal " + semanas[p]);
            anual.semanas.push_back(k);
            anual.mesFin.push_back(mes);
            anual.diaFin.push_back(dia);
        }
        anuales_.push_back(std::move(anual));
    }
}

int ListaSchedule::periodoDelDia(int dia, int horario) const {
    const Anual& anual = anuales_.at(size_t(horario));
    int n = int(anual.diaFin.size());
    for (int p = 0; p < n; ++p)
        if (diaDelAno(anual.diaFin[size_t(p)] - 1, anual.mesFin[size_t(p)] - 1) >= dia) return p;
    return n - 1;
}

const std::vector<float>& ListaSchedule::valoresDe(const Anual& anual) const {
    if (!anual.expandido) {
        expandir(anual);
        recortar(anual);
        anual.expandido = true;
    }
    return anual.valores;
}

void ListaSchedule::expandir(const Anual& anual) const {
    anual.valores = global_.reservarVector(horasAno);
    int horario = int(&anual - anuales_.data());
    for (int l = 0; l < diasAno; ++l) {
        const Semanal& semana = semanales_[size_t(anual.semanas[size_t(periodoDelDia(l, horario))])];
        const std::vector<float>& dia = diarios_[size_t(semana.dias[size_t(diaSemana(l))])];
        std::copy(dia.begin(), dia.end(), anual.valores.begin() + l * horasDia);
    }
}

void ListaSchedule::recortar(const Anual& anual) const {
    const int primera = global_.damePrimeraHora(), h = global_.dameNumHoras();
    // In place: a whole-year period keeps the year's vector as it is.
    std::vector<float>& v = anual.valores;
    v.erase(v.begin(), v.begin() + primera);
    v.resize(size_t(h));
    v.shrink_to_fit();
}

bool ListaSchedule::existe(const std::string& nombre) const {
    return std::any_of(anuales_.begin(), anuales_.end(),
                       [&](const Anual& a) { return a.nombre == conComillas(nombre); });
}

const std::vector<float>& ListaSchedule::buscar(const std::string& nombre) const {
    for (const Anual& anual : anuales_)
        if (anual.nombre == conComillas(nombre)) return valoresDe(anual);
    global_.comprobar(false, "No se encuentra el schedule anual " + nombre);
    return valoresDe(anuales_.front());
}

const std::vector<float>* ListaSchedule::horarioDe(const LeerBDL& registro, const std::string& clave,
                                                   const std::vector<float>* porDefecto) const {
    std::string nombre;
    if (registro.leerTexto(clave, nombre) == -1) return porDefecto;
    return &buscar(nombre);
}

}  // namespace holva
