#pragma once

#include <array>
#include <cstdio>
#include <string>
#include <vector>

#include "common/ObjetoBase.h"

class InformeUso;
class bdHorariosDiarios;
class bdHorariosSemanales;
template <class T>
class TablaPropiedades;

// An annual schedule, the unit the rest of the system uses: up to ten day schedules
// held by value in numbered slots and, for each day of a non-leap year, the slot that
// applies. It reads itself from the day, week and annual records of a file and writes
// them back for the engine, the peak-load input and the sibling program.
class HorarioAnual : public ObjetoBase {
public:
    static constexpr unsigned char codigo = 33;
    static constexpr int numeroDias = 365;
    static constexpr int numeroHuecos = 10;    // usable slots
    static constexpr int capacidadHuecos = 12; // room of indices and values

    // The schedule editor's working copy.
    struct CopiaEditor {
        std::array<int, numeroDias> mapa{};
        std::array<int, capacidadHuecos> indices{};
        std::array<std::array<float, 24>, capacidadHuecos> valores{};
    };

    explicit HorarioAnual(const std::string& nombre);

    // Day number (1 = 1 January) of a date; DAY 0 is the last day of the month before.
    static int fechaADia(int dia, int mes);
    // Date of a day number 1..365; a month start gives DAY 0 of the next month.
    static void diaAFecha(int n, int& mes, int& dia);

    // One SCHEDULE-PD record, taking its week and day schedules from the lists of
    // kind `tipoLista`. A schedule that cannot be laid on the calendar (a slot out of
    // 0..9, more than ten day schedules, a day with no slot, period ends that do not
    // ascend or stop before the year's end) throws ErrorLectura.
    void leerConOpcion(LeerBDL* lector, unsigned char tipoLista) override;

    // One line of HAnual.bin; a line that is not one annual schedule throws ErrorLectura.
    void escribirFicheroTexto(FILE* f) override;
    void leerFicheroTexto(FILE* f) override;

    // Day, week and annual records of schedule number n.
    void escribirRegistrosMotor(FILE* f, int n);    // 52 weeks and day 365
    void escribirRegistrosPunta(FILE* f, int n);    // 24 representative weeks
    void escribirRegistrosVastron(FILE* f, int n);  // the sibling program's form

    // The schedule's report pages: name, group and the hourly values of each slot; then,
    // on a new page, the calendar of the year week by week with the slot of each day.
    void escribirInforme(InformeUso& informe) const;

    void copiar(ObjetoBase* origen) override;

    // Exchange with the editor: `celdas` is the editor grid's name column, row r
    // holding slot r - 1 (row 0 is the header).
    void tomarDeEditor(const CopiaEditor& copia, const ListaTextos& celdas);
    void ponerEnEditor(CopiaEditor& copia, ListaTextos& celdas) const;

    void dameTexto(const std::string& propiedad, std::string& valor) override;
    void ponTexto(const std::string& propiedad, const std::string& valor) override;
    void dameLista(const std::string& propiedad, ListaTextos& lista) override;
    void ponLista(const std::string& propiedad, const ListaTextos& lista) override;
    void ponReal(const std::string& propiedad, float valor) override;

    const std::array<int, numeroDias>& dameMapa() const { return mapa_; }
    const std::string& dameNombreHueco(int s) const { return nombres_.at(s); }
    int dameIndiceHueco(int s) const { return indices_.at(s); }
    const std::array<float, 24>& dameValoresHueco(int s) const { return valores_.at(s); }
    const std::vector<int>& dameMeses() const { return meses_; }
    const std::vector<int>& dameDias() const { return dias_; }
    const std::string& dameTipoHorario() const { return tipo_; }

    // Fills slot s (0..9) and sets the slot of day d (0 = 1 January).
    void ponHueco(int s, const std::string& nombreHueco, const std::array<float, 24>& valores);
    void ponDia(int d, int s) { mapa_.at(d) = s; }

    static bool huecoUsado(const std::string& nombreHueco) {
        return !nombreHueco.empty() && nombreHueco != " ";
    }

private:
    enum class Calendario { anual, punta, vastron };
    struct FormatoTipo;
    using Patron = std::array<int, 7>;   // the slot of each day of a week
    static FormatoTipo formatoDeTipo(const std::string& tipo, const std::string& grupo);
    // The type and the group by name, with their states.
    static const TablaPropiedades<HorarioAnual>& propiedades();
    // The steps of reading a record.
    ListaTextos leerCabecera(LeerBDL* lector);
    std::vector<int> leerFinesDePeriodo(LeerBDL* lector, std::size_t periodos);
    static const ListaTextos& diariosDeSemana(bdHorariosSemanales* lista, const std::string& semana);
    void colocarDiarios(const ListaTextos& semanas, bdHorariosSemanales* listaSemanas, bdHorariosDiarios* listaDias);
    void repartirDias(const ListaTextos& semanas, const std::vector<int>& fin, bdHorariosSemanales* listaSemanas);
    void quitarPrefijosEscritor();
    void escribirRegistros(FILE* f, int n, Calendario calendario);
    ListaTextos repartirSemanas(Calendario calendario, const std::string& prefijo, std::vector<Patron>& patrones);
    std::string nombreDiaEscrito(const std::string& prefijo, int hueco) const;
    bool escribirDias(FILE* f, Calendario calendario, const FormatoTipo& formato, const std::string& prefijo) const;
    void escribirSemanas(FILE* f, const std::vector<Patron>& patrones, const FormatoTipo& formato,
                         const std::string& prefijo) const;
    void escribirAnual(FILE* f, Calendario calendario, const FormatoTipo& formato, bool algunHueco,
                       const ListaTextos& nombresSemanas) const;

    std::array<int, numeroDias> mapa_{};
    std::array<int, capacidadHuecos> indices_{};
    std::array<std::array<float, 24>, capacidadHuecos> valores_{};
    ListaTextos nombres_;   // ten slot names; " " marks an empty slot
    std::string tipo_;
    std::vector<int> meses_;   // end month of each period
    std::vector<int> dias_;    // end day of each period
    Estado estadoTipo_ = clGreen;
    Estado estadoMes_ = clGreen;
    Estado estadoDia_ = clGreen;
    Estado estadoSemanales_ = clGreen;
};
