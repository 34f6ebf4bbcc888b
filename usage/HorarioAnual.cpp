#include "HorarioAnual.h"

#include <algorithm>
#include <climits>
#include <cstring>

#include "FormatoUso.h"
#include "InformeUso.h"
#include "HorarioDiario.h"
#include "HorarioSemanal.h"
#include "bdHorariosDiarios.h"
#include "bdHorariosSemanales.h"
#include "common/ErrorLectura.h"
#include "common/LeerBDL.h"
#include "common/TablaPropiedades.h"
#include "common/Util.h"
#include "platform/PuertoUI.h"

namespace {

constexpr int duracionMes[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
constexpr int inicioMes[13] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334, 366};

// First day index of the representative week of each month (peak-load calendar), and
// the end date of each of its 24 weeks.
constexpr int inicioSemanaPunta[12] = {1, 36, 64, 92, 120, 154, 182, 217, 245, 273, 308, 336};
constexpr int mesFinPunta[24] = {1, 1, 1, 1, 2, 2, 2, 2, 3, 3, 3, 3,
                                 4, 4, 4, 4, 4, 5, 5, 5, 5, 6, 6, 6};
constexpr int diaFinPunta[24] = {7, 14, 21, 28, 4, 11, 18, 25, 4, 11, 18, 25,
                                 1, 8, 15, 22, 29, 6, 13, 20, 27, 3, 10, 17};

const char* const fraccion = "FRACCI\xD3N";
const char* const ventilacion = "Ventilaci\xF3n";

}  // namespace

// How a schedule type is written: type word, group word and value format.
struct HorarioAnual::FormatoTipo {
    const char* tipo;
    const char* grupo;
    const char* primero;
    const char* siguiente;
    double factor;
};

HorarioAnual::FormatoTipo HorarioAnual::formatoDeTipo(const std::string& tipo, const std::string& grupo) {
    if (tipo == fraccion || tipo == "FRACTION")
        return {"FRACTION", grupo == ventilacion ? ventilacion : "Internas", "    VALUES  = ( %.2f",
                ", %.2f", 0.01};
    if (tipo == "TEMPERATURA" || tipo == "TEMPERATURE")
        return {"TEMPERATURE", "Temperaturas", "    VALUES  = ( %.1f", ", %.1f", 1.0};
    return {"ON/OFF", "Equipos", "    VALUES  = ( %.0f", ", %.0f", 1.0};
}

namespace {

// "HA" + number + "_" at the start of a slot name: the writers' own prefix.
std::size_t largoPrefijoEscritor(const std::string& n) {
    if (n.size() < 4 || n[0] != 'H' || n[1] != 'A') return 0;
    std::size_t i = 2;
    while (i < n.size() && n[i] >= '0' && n[i] <= '9') ++i;
    if (i == 2 || i >= n.size() || n[i] != '_') return 0;
    return i + 1;
}

}  // namespace

HorarioAnual::HorarioAnual(const std::string& nombre)
    : ObjetoBase(nombre), nombres_(numeroHuecos, " "), tipo_(fraccion), meses_(1, 0), dias_(1, 0) {
    tipo = codigo;
    grupo = "Internas";
    for (int s = 0; s < capacidadHuecos; ++s) indices_[s] = s;
}

int HorarioAnual::fechaADia(int dia, int mes) {
    if (mes <= 1) return dia;
    if (mes > 13) mes = 13;
    return dia + inicioMes[mes - 1];
}

void HorarioAnual::diaAFecha(int n, int& mes, int& dia) {
    for (int m = 1; m <= 12; ++m) {
        if (inicioMes[m - 1] <= n && n < inicioMes[m]) {
            mes = m;
            dia = n - inicioMes[m - 1];
            return;
        }
    }
    mes = n < 0 ? 1 : 12;
    dia = n < 0 ? 0 : 31;
}

void HorarioAnual::leerConOpcion(LeerBDL* lector, unsigned char tipoLista) {
    if (!lector) return;
    const ListaTextos semanas = leerCabecera(lector);
    const std::vector<int> fin = leerFinesDePeriodo(lector, semanas.size());
    bdHorariosSemanales* listaSemanas = bdHorariosSemanales::dameInstancia(tipoLista);
    colocarDiarios(semanas, listaSemanas, bdHorariosDiarios::dameInstancia(tipoLista));
    repartirDias(semanas, fin, listaSemanas);
    quitarPrefijosEscritor();
}

ListaTextos HorarioAnual::leerCabecera(LeerBDL* lector) {
    leerTexto(lector, "TYPE", tipo_, estadoTipo_);
    leerTexto(lector, "GROUP", grupo, estadoGrupo);
    ListaTextos semanas;
    leerListaTextos(lector, "WEEK-SCHEDULES", semanas, estadoSemanales_);
    if (semanas.size() > 100) semanas.resize(100);
    if (semanas.empty()) throw ErrorLectura("WEEK-SCHEDULES no nombra ninguna semana");
    return semanas;
}

// The day after the last of each period (days from 1 January). Period ends must be dates
// that ascend, and the period in force on the last day of week 52 must exist.
std::vector<int> HorarioAnual::leerFinesDePeriodo(LeerBDL* lector, std::size_t periodos) {
    meses_.assign(periodos, 0);
    dias_.assign(periodos, 0);
    std::vector<int> leidos;
    if (lector->leerListaEnteros("MONTH", leidos) > 0) estadoMes_ = clBlue;
    for (std::size_t i = 0; i < periodos && i < leidos.size(); ++i) meses_[i] = leidos[i];
    leidos.clear();
    const int nDias = lector->leerListaEnteros("DAY", leidos);
    if (nDias > 0) estadoDia_ = clBlue;
    for (std::size_t i = 0; i < periodos && i < leidos.size(); ++i) dias_[i] = leidos[i];
    if (nDias == 0) {
        meses_[0] = 12;
        dias_[0] = 31;
    }

    std::vector<int> fin(periodos);
    for (std::size_t p = 0; p < periodos; ++p) {
        if (nDias == 0 && p > 0) {
            fin[p] = fin[p - 1] + 1;
            continue;
        }
        if (meses_[p] < 1 || meses_[p] > 12 || dias_[p] < 0 || dias_[p] > duracionMes[meses_[p] - 1])
            throw ErrorLectura("fecha de fin de periodo no v\xE1lida (MONTH " +
                               std::to_string(meses_[p]) + ", DAY " + std::to_string(dias_[p]) + ")");
        fin[p] = fechaADia(dias_[p], meses_[p]);
        if (p > 0 && fin[p] <= fin[p - 1])
            throw ErrorLectura("los fines de periodo no son crecientes");
    }
    if (nDias == 0) fin[0] = numeroDias;
    std::size_t p = 0;
    for (int d = 0; d < 364; ++d)
        if (d >= fin[p] && ++p >= periodos)
            throw ErrorLectura("los periodos terminan antes del fin de a\xF1o");
    return fin;
}

// Every week named must exist and name its seven days.
const ListaTextos& HorarioAnual::diariosDeSemana(bdHorariosSemanales* lista, const std::string& n) {
    const HorarioSemanal* semana = lista ? lista->buscarHorario(n) : nullptr;
    if (!semana) throw ErrorLectura("el horario semanal " + n + " no existe");
    if (semana->dameDiarios().size() < 7)
        throw ErrorLectura("el horario semanal " + n + " no nombra sus horarios diarios");
    return semana->dameDiarios();
}

// Each day schedule of the weeks into a slot: its own INDEX, or the first free one.
void HorarioAnual::colocarDiarios(const ListaTextos& semanas, bdHorariosSemanales* listaSemanas,
                                  bdHorariosDiarios* listaDias) {
    bool tomado[capacidadHuecos] = {};
    for (const std::string& nombreSemana : semanas) {
        for (const std::string& nombreDia : diariosDeSemana(listaSemanas, nombreSemana)) {
            if (std::find(nombres_.begin(), nombres_.end(), nombreDia) != nombres_.end()) continue;
            HorarioDiario* dia = listaDias ? listaDias->buscarHorario(nombreDia) : nullptr;
            if (!dia) continue;
            int s;
            if (dia->tieneIndiceLeido()) {
                s = dia->dameIndice();
                if (s < 0 || s >= numeroHuecos)
                    throw ErrorLectura("el horario diario " + nombreDia + " tiene INDEX " +
                                       std::to_string(s) + " fuera de 0 a 9");
            } else {
                s = 0;
                while (s < numeroHuecos && tomado[s]) ++s;
                if (s >= numeroHuecos)
                    throw ErrorLectura("usa m\xE1s de diez horarios diarios");
            }
            tomado[s] = true;
            nombres_[s] = nombreDia;
            indices_[s] = s;
            valores_[s] = dia->dameValores();
        }
    }
}

// The slot of every day of the year, from the week in force.
void HorarioAnual::repartirDias(const ListaTextos& semanas, const std::vector<int>& fin,
                                bdHorariosSemanales* listaSemanas) {
    auto posicion = [&](const std::string& nombreDia) -> int {
        for (int s = 0; s < numeroHuecos; ++s)
            if (nombres_[s] == nombreDia) return s;
        throw ErrorLectura("el horario diario " + nombreDia + " no tiene hueco en el horario");
    };
    std::size_t p = 0;
    for (int w = 0; w < 52; ++w) {
        for (int i = 0; i < 7; ++i) {
            const int d = 7 * w + i;
            if (d >= fin[p]) ++p;
            mapa_[d] = posicion(diariosDeSemana(listaSemanas, semanas[p])[i]);
        }
    }
    mapa_[364] = posicion(diariosDeSemana(listaSemanas, semanas.back())[0]);
}

// Names the writers gave ("HA3_Oficina") lose their prefix.
void HorarioAnual::quitarPrefijosEscritor() {
    for (auto& h : nombres_) {
        if (!huecoUsado(h)) continue;
        const std::size_t largo = largoPrefijoEscritor(h);
        if (largo > 0) h = h.substr(largo);
    }
}

void HorarioAnual::escribirFicheroTexto(FILE* f) {
    std::string n = nombre;
    std::string t = tipo_;
    std::fprintf(f, "%s ", Util::protegerEspacios(n).c_str());
    std::fprintf(f, "%s ", Util::protegerEspacios(t).c_str());
    int usados = 0;
    for (const auto& h : nombres_)
        if (huecoUsado(h)) ++usados;
    std::fprintf(f, "%d ", usados);
    for (int s = 0; s < numeroHuecos; ++s) {
        if (!huecoUsado(nombres_[s])) continue;
        std::string h = nombres_[s];
        std::fprintf(f, "%d ", s);
        std::fprintf(f, "%s ", Util::protegerEspacios(h).c_str());
        for (float v : valores_[s]) std::fprintf(f, "%f ", static_cast<double>(v));
    }
    for (int d : mapa_) std::fprintf(f, "%d ", d);
    std::fprintf(f, "\n");
}

void HorarioAnual::leerFicheroTexto(FILE* f) {
    auto fallo = [](const std::string& que) { throw ErrorLectura("horario anual: " + que); };
    std::string n, t;
    int usados = 0;
    if (!FormatoUso::leerPalabra(f, n) || !FormatoUso::leerPalabra(f, t)) fallo("incompleto");
    if (!FormatoUso::leerEntero(f, usados) || usados < 0 || usados > numeroHuecos)
        fallo("n\xFAmero de horarios diarios no v\xE1lido");
    Util::restaurarEspacios(n);
    Util::restaurarEspacios(t);
    if (!esNombreDeRegistro(n) || !esNombreDeRegistro(t)) fallo("nombre no v\xE1lido");
    ListaTextos nombres(numeroHuecos, " ");
    auto valores = valores_;
    auto indices = indices_;
    for (int k = 0; k < usados; ++k) {
        int s = 0;
        std::string h;
        if (!FormatoUso::leerEntero(f, s) || s < 0 || s >= numeroHuecos) fallo("hueco no v\xE1lido");
        if (!FormatoUso::leerPalabra(f, h)) fallo("incompleto");
        Util::restaurarEspacios(h);
        if (!esNombreDeRegistro(h)) fallo("nombre no v\xE1lido");
        nombres[s] = h;
        indices[s] = s;
        for (float& v : valores[s])
            if (!FormatoUso::leerReal(f, v)) fallo("incompleto");
    }
    std::array<int, numeroDias> mapa{};
    for (int& d : mapa)
        if (!FormatoUso::leerEntero(f, d) || d < 0 || d >= numeroHuecos) fallo("calendario no v\xE1lido");
    cambiarNombre(n);
    tipo_ = t;
    nombres_ = nombres;
    valores_ = valores;
    indices_ = indices;
    mapa_ = mapa;
}

void HorarioAnual::escribirRegistrosMotor(FILE* f, int n) { escribirRegistros(f, n, Calendario::anual); }
void HorarioAnual::escribirRegistrosPunta(FILE* f, int n) { escribirRegistros(f, n, Calendario::punta); }
void HorarioAnual::escribirRegistrosVastron(FILE* f, int n) {
    escribirRegistros(f, n, Calendario::vastron);
}

void HorarioAnual::escribirRegistros(FILE* f, int n, Calendario calendario) {
    const std::string prefijo = "HA" + std::to_string(n) + "_";
    std::vector<Patron> patrones;
    const ListaTextos nombresSemanas = repartirSemanas(calendario, prefijo, patrones);
    const FormatoTipo formato = formatoDeTipo(tipo_, grupo);
    const bool algunHueco = escribirDias(f, calendario, formato, prefijo);
    escribirSemanas(f, patrones, formato, prefijo);
    escribirAnual(f, calendario, formato, algunHueco, nombresSemanas);
}

// The week patterns of the calendar (each told apart once, in order of first use) and the
// periods of equal weeks: their week names, and their end dates into meses_ and dias_.
ListaTextos HorarioAnual::repartirSemanas(Calendario calendario, const std::string& prefijo,
                                          std::vector<Patron>& patrones) {
    auto numeroPatron = [&](const Patron& p) -> int {
        for (std::size_t k = 0; k < patrones.size(); ++k)
            if (patrones[k] == p) return static_cast<int>(k);
        patrones.push_back(p);
        return static_cast<int>(patrones.size()) - 1;
    };
    const bool punta = calendario == Calendario::punta;
    const int semanas = punta ? 24 : 52;
    std::vector<int> patronSemana(semanas);
    for (int k = 0; k < semanas; ++k) {
        const int inicio = punta ? inicioSemanaPunta[k % 12] : 7 * k;
        Patron p;
        for (int i = 0; i < 7; ++i) p[i] = mapa_[inicio + i];
        patronSemana[k] = numeroPatron(p);
    }

    ListaTextos nombresSemanas;
    meses_.clear();
    dias_.clear();
    for (int k = 0; k < semanas; ++k) {
        if (k == 0 || patronSemana[k] != patronSemana[k - 1]) {
            nombresSemanas.push_back(prefijo + "HS" + std::to_string(patronSemana[k]));
            meses_.push_back(0);
            dias_.push_back(0);
        }
        if (punta) {
            meses_.back() = mesFinPunta[k];
            dias_.back() = diaFinPunta[k];
        } else {
            diaAFecha(7 * k + 7, meses_.back(), dias_.back());
        }
    }
    if (!punta) {
        const int s = mapa_[364];
        int patron365;
        if (patrones.back()[0] == s)
            patron365 = static_cast<int>(patrones.size()) - 1;
        else if (patrones[0][0] == s)
            patron365 = 0;
        else
            patron365 = numeroPatron(Patron{s, s, s, s, s, s, s});
        if (patron365 != patronSemana[51]) {
            nombresSemanas.push_back(prefijo + "HS" + std::to_string(patron365));
            meses_.push_back(0);
            dias_.push_back(0);
        }
        // The last period runs to 31 December, whether day 365 has a period of its own or
        // shares week 52's.
        diaAFecha(365, meses_.back(), dias_.back());
    }
    return nombresSemanas;
}

std::string HorarioAnual::nombreDiaEscrito(const std::string& prefijo, int s) const {
    return prefijo + (s >= 0 && s < numeroHuecos ? nombres_[s] : std::string(" "));
}

// A DAY-SCHEDULE-PD record per used slot; whether there was any.
bool HorarioAnual::escribirDias(FILE* f, Calendario calendario, const FormatoTipo& formato,
                                const std::string& prefijo) const {
    bool algunHueco = false;
    for (int s = 0; s < numeroHuecos; ++s) {
        if (!huecoUsado(nombres_[s])) continue;
        algunHueco = true;
        std::fprintf(f, "\"%s\" = DAY-SCHEDULE-PD\n", nombreDiaEscrito(prefijo, s).c_str());
        std::fprintf(f, "    TYPE  = %s\n", formato.tipo);
        if (calendario != Calendario::vastron) {
            std::fprintf(f, "    GROUP = %s\n", formato.grupo);
            int primero = s;
            for (int t = 0; t < s; ++t)
                if (nombres_[t] == nombres_[s]) {
                    primero = t;
                    break;
                }
            std::fprintf(f, "    INDEX = %d\n", indices_[primero]);
        }
        for (int h = 0; h < 24; ++h) {
            const double v = valores_[s][h] * formato.factor;
            if (h == 0) {
                std::fprintf(f, formato.primero, v);
            } else {
                if (calendario == Calendario::vastron && (h == 6 || h == 12 || h == 18))
                    std::fprintf(f, "\n");
                std::fprintf(f, formato.siguiente, v);
            }
        }
        std::fprintf(f, ")\n");
        std::fprintf(f, "    ..\n");
    }
    return algunHueco;
}

// A WEEK-SCHEDULE-PD record per week pattern.
void HorarioAnual::escribirSemanas(FILE* f, const std::vector<Patron>& patrones, const FormatoTipo& formato,
                                   const std::string& prefijo) const {
    for (std::size_t k = 0; k < patrones.size(); ++k) {
        std::fprintf(f, "  \"%sHS%zu\" = WEEK-SCHEDULE-PD\n", prefijo.c_str(), k);
        std::fprintf(f, "    TYPE  = %s\n", formato.tipo);
        std::fprintf(f, "    DAY-SCHEDULES = ( \"%s\"", nombreDiaEscrito(prefijo, patrones[k][0]).c_str());
        for (int i = 1; i < 7; ++i)
            std::fprintf(f, ",\n%22s\"%s\"", "", nombreDiaEscrito(prefijo, patrones[k][i]).c_str());
        std::fprintf(f, ")\n");
        std::fprintf(f, "    ..\n");
    }
}

// The SCHEDULE-PD record: the periods' end dates and week schedules.
void HorarioAnual::escribirAnual(FILE* f, Calendario calendario, const FormatoTipo& formato, bool algunHueco,
                                 const ListaTextos& nombresSemanas) const {
    std::fprintf(f, "\"%s\" = SCHEDULE-PD\n", nombre.c_str());
    std::fprintf(f, "    TYPE  = %s\n", formato.tipo);
    if (calendario != Calendario::vastron)
        std::fprintf(f, "    GROUP = %s\n", algunHueco ? formato.grupo : "");
    std::fprintf(f, "    MONTH = ( %d", meses_[0]);
    for (std::size_t p = 1; p < meses_.size(); ++p) std::fprintf(f, ", %d", meses_[p]);
    std::fprintf(f, ")\n");
    std::fprintf(f, "    DAY   = ( %d", dias_[0]);
    for (std::size_t p = 1; p < dias_.size(); ++p)
        std::fprintf(f, ", %d", calendario == Calendario::vastron && dias_[p] == 0 ? 1 : dias_[p]);
    std::fprintf(f, ")\n");
    std::fprintf(f, "    WEEK-SCHEDULES = ( \"%s\"", nombresSemanas[0].c_str());
    for (std::size_t p = 1; p < nombresSemanas.size(); ++p)
        std::fprintf(f, ",\n%23s\"%s\"", "", nombresSemanas[p].c_str());
    std::fprintf(f, ")\n");
    std::fprintf(f, "    ..\n");
}

void HorarioAnual::copiar(ObjetoBase* origen) {
    auto* otro = dynamic_cast<HorarioAnual*>(origen);
    if (!otro || otro == this) return;
    mapa_ = otro->mapa_;
    indices_ = otro->indices_;
    valores_ = otro->valores_;
    nombres_.clear();
    for (const auto& h : otro->nombres_) nombres_.push_back(h);
    otro->dameTexto("Tipo", tipo_);
    otro->dameTexto("Grupo", grupo);
}

void HorarioAnual::tomarDeEditor(const CopiaEditor& copia, const ListaTextos& celdas) {
    nombres_.assign(numeroHuecos, " ");
    for (std::size_t r = 1; r < celdas.size(); ++r) {
        const std::size_t s = r - 1;
        if (s >= static_cast<std::size_t>(capacidadHuecos)) break;
        if (s < static_cast<std::size_t>(numeroHuecos) && !celdas[r].empty()) {
            nombres_[s] = celdas[r];
            indices_[s] = static_cast<int>(s);
        }
        valores_[s] = copia.valores[s];
    }
    for (int d = 0; d < numeroDias; ++d) {
        const int s = copia.mapa[d];
        mapa_[d] = s >= 0 && s < numeroHuecos ? s : 0;
    }
}

void HorarioAnual::ponerEnEditor(CopiaEditor& copia, ListaTextos& celdas) const {
    for (std::size_t r = 1; r < celdas.size(); ++r) {
        const std::size_t s = r - 1;
        if (s >= static_cast<std::size_t>(numeroHuecos)) break;
        if (!huecoUsado(nombres_[s])) continue;
        celdas[r] = nombres_[s];
        copia.valores[s] = valores_[s];
    }
    copia.mapa = mapa_;
}

void HorarioAnual::ponHueco(int s, const std::string& nombreHueco, const std::array<float, 24>& valores) {
    nombres_.at(s) = nombreHueco;
    indices_.at(s) = s;
    valores_.at(s) = valores;
}

const TablaPropiedades<HorarioAnual>& HorarioAnual::propiedades() {
    using H = HorarioAnual;
    using T = TablaPropiedades<H>;
    static const T tabla(
        {
            T::texto("Tipo", &H::tipo_, &H::estadoTipo_, "FRACTION"),
            T::texto("Grupo", &H::grupo, &H::estadoGrupo, "Internas"),
        },
        {});
    return tabla;
}

// The name is not answered, but asking it is no fault.
void HorarioAnual::dameTexto(const std::string& propiedad, std::string& valor) {
    if (!propiedades().dameTexto(*this, propiedad, valor) && propiedad != "Nombre")
        damePuertoUI().mostrar("Atributo erroneo pedido a horario anual", "Error",
                               PuertoUI::Icono::error);
}

void HorarioAnual::ponTexto(const std::string& propiedad, const std::string& valor) {
    if (propiedad == "Nombre") ponNombre(valor);
    else propiedades().ponTexto(*this, propiedad, valor);
}

void HorarioAnual::dameLista(const std::string& propiedad, ListaTextos& lista) {
    if (propiedad == "Semanales") {
        lista.clear();
        for (const auto& h : nombres_) lista.push_back(h);
    } else if (propiedad == "Mes" || propiedad == "Dia") {
        lista.clear();
        for (int v : propiedad == "Mes" ? meses_ : dias_) lista.push_back(FormatoUso::fijo(v, 2));
    }
}

void HorarioAnual::ponLista(const std::string& propiedad, const ListaTextos& lista) {
    if (propiedad == "Semanales") {
        nombres_.clear();
        for (const auto& h : lista) nombres_.push_back(h);
        // The slot list always has room for the ten slots.
        while (nombres_.size() < static_cast<std::size_t>(numeroHuecos)) nombres_.push_back(" ");
    } else if (propiedad == "Mes" || propiedad == "Dia") {
        std::vector<int>& destino = propiedad == "Mes" ? meses_ : dias_;
        Estado& estado = propiedad == "Mes" ? estadoMes_ : estadoDia_;
        destino.assign(lista.size(), 0);
        for (std::size_t i = 0; i < lista.size(); ++i) {
            int v = INT_MIN;
            ponEnteroComprobado(v, estado, lista[i], 0, 100, 3);
            destino[i] = v;
        }
    }
}

void HorarioAnual::ponReal(const std::string& propiedad, float valor) {
    if (propiedad != "HR") return;
    const float x = valor == 0 ? 0.01f : valor;
    for (int h = 0; h < 24; ++h) {
        valores_[0][h] = 100;
        valores_[1][h] = h < 8 ? 4 / x * 100 : 100;
    }
}

void HorarioAnual::escribirInforme(InformeUso& informe) const {
    informe.ponAltoLinea(0.6 * InformeUso::puntosPorCm);
    informe.escribirTextoSangradoTamano("Nombre:    ", nombre, 2, 12);
    informe.escribirTextoSangradoTamano("Tipo:    ", grupo, 4, 12);
    informe.escribirTextoSangradoTamano("", "", 2, 12);
    informe.escribirTextoSangradoTamano("Esquemas horarios:    ", "", 4, 12);

    std::vector<double> anchos(13, 0.072);
    anchos[0] = 0.136;
    ListaTextos marcas(13, "Si");
    marcas[0] = "No";
    const int huecos = std::min(static_cast<int>(nombres_.size()), numeroHuecos);
    for (int s = 0; s < huecos; ++s) {
        if (nombres_[s] == " ") continue;
        informe.escribirTextoSangradoTamano("", "", 2, 12);
        for (int mitad = 0; mitad < 2; ++mitad) {
            ListaTextos cabecera{mitad == 0 ? nombres_[s] : std::to_string(s + 1)};
            ListaTextos fila{""};
            for (int h = 12 * mitad; h < 12 * mitad + 12; ++h) {
                cabecera.push_back(std::to_string(h));
                fila.push_back(FormatoUso::real(valores_[s][h]));
            }
            informe.escribirCabeceraTablaMarcada(cabecera, anchos, marcas);
            informe.escribirFilaTablaMarcada(fila, anchos, marcas);
        }
    }

    informe.terminarPagina();
    informe.nuevaPagina();
    informe.ponAltoLinea(0.43 * InformeUso::puntosPorCm);
    static const char* const meses[12] = {" Ene", " Feb", " Mar", " Abr", " May", " Jun",
                                          " Jul", " Ago", " Sep", " Oct", " Nov", " Dic"};
    const std::vector<double> columnas(8, 0.125);
    informe.escribirCabeceraTabla({"Semana", "Lunes", "Martes", "Miercoles", "Jueves", "Viernes",
                                   "Sabado", "Domingo"},
                                  columnas);
    for (int r = 1; r <= 53; ++r) {
        ListaTextos fila{std::to_string(r)};
        for (int n = 7 * r - 6; n <= 7 * r; ++n) {
            if (n > numeroDias) {
                fila.push_back(" ");
                continue;
            }
            int m = 0;
            while (n > inicioMes[m + 1]) ++m;
            char celda[64];
            std::snprintf(celda, sizeof celda, "%02d%s:  %d", n - inicioMes[m], meses[m],
                          mapa_[n - 1] + 1);
            fila.push_back(celda);
        }
        informe.escribirFilaTabla(fila, columnas);
    }
}
