#pragma once

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "usage/HorarioAnual.h"

// One group of the schedule editor's tree and what it fixes for its schedules.
struct GrupoHorarios {
    const char* nodo;    // tree text
    const char* tipo;    // "Tipo" of a new schedule and of the day-schedule dialogs
    const char* grupo;   // "Grupo" of a new schedule
    float maximo, minimo, paso;
};

// The logic of the schedule editor window: the working copy of the selected project
// annual schedule (ten slots of 24 values and the slot of each day), the group's value
// range, the 53 x 7 calendar and the commands of the tree. The window draws what it
// holds and passes it every mouse and keyboard edit.
class VistaHorarios {
public:
    static constexpr int numeroGrupos = 4;
    static constexpr int filasCalendario = 54;     // header and weeks 1..53
    static constexpr int columnasCalendario = 8;   // week number and Monday..Sunday
    static const std::array<GrupoHorarios, numeroGrupos>& grupos();
    // The group index (0..3) of a schedule's "Grupo".
    static int grupoDe(const std::string& grupo);
    // Colour of slot s as 0xRRGGBB.
    static unsigned coloresRanura(int s);

    VistaHorarios();

    // The project schedules' names by group, in list order.
    std::array<ListaTextos, numeroGrupos> cargarArbolHorarios() const;

    void limpiarCopiaTrabajo();
    // Stores the working copy into the edited schedule, if any.
    void guardarCopia();
    // The root or a group is selected: nothing is edited.
    void seleccionarGrupo();
    // A schedule of group `grupo` is selected; false (and nothing edited) when the project
    // has no schedule of that name.
    bool seleccionarHorario(const std::string& nombre, int grupo);
    HorarioAnual* dameHorarioEditado() const { return horarioEditado_; }

    // Slots: colour-grid row 1..10 is slot 0..9.
    void elegirRanura(int fila);
    int dameRanuraActual() const { return ranuraActual_; }
    bool asignarHabilitado() const { return asignarHabilitado_; }
    void ponNombreRanura(int fila, const std::string& texto);
    // A day-schedule profile loaded into the slot of colour-grid row `fila`: its name and
    // its 24 values, in the working copy and in the edited schedule.
    void cargarPerfil(int fila, const std::string& nombre, const std::array<float, 24>& valores);
    // The "Tipo" of the edited schedule's group, which the profile and load dialogs offer.
    std::string dameTipoEditado() const;
    const ListaTextos& dameNombresRanuras() const { return celdas_; }
    const std::array<float, 24>& dameValoresRanura(int s) const { return copia_.valores.at(size_t(s)); }

    // A bar of the chart set by the pointer at height y of a chart h pixels high: a click
    // is capped at 100 only, a drag clamped to the group's range. Answers the value.
    float ponValorRaton(int hora, double y, double alto, bool arrastrando);
    // A value typed into hour `hora`'s cell. Answers the text the cell keeps: empty for
    // what is not a number (the slot keeps its value), the range limit for a value beyond it.
    std::string ponValorCelda(int hora, const std::string& texto);

    // Calendar cells: day (0 = 1 January) of a cell, -1 for headers and empty cells.
    static int diaDeCelda(int fila, int columna);
    static std::string textoCelda(int fila, int columna);
    int ranuraDeCelda(int fila, int columna) const;
    // The rectangle a mouse selection becomes on release (rows, then columns, inclusive).
    static std::array<int, 4> ajustarSeleccion(int fila0, int columna0, int fila1, int columna1);
    // Every day cell of the rectangles gets the slot of colour-grid row `fila`.
    void asignar(const std::vector<std::array<int, 4>>& rectangulos, int fila);

    // Tree commands. Each answers false when it changed nothing.
    std::string nuevoHorario(int grupo);
    bool guardarHorario();     // into the user library HAnual.bin
    bool eliminarHorario();    // asks; refused while a condition names the schedule
    bool renombrar(const std::string& nuevo, const ListaTextos& textosArbol);

    // value[d * 24 + h] of the working copy, for the carpet plot.
    std::vector<float> valoresAlfombra() const;
    float dameMaximo() const { return maximo_; }
    float dameMinimo() const { return minimo_; }
    float damePaso() const { return paso_; }

private:
    void guardarValor(int hora, float valor);
    void ponerRango(int grupo);

    HorarioAnual::CopiaEditor copia_;
    ListaTextos celdas_;   // row 0 header, rows 1..10 the slot names
    int ranuraActual_ = 0;
    bool asignarHabilitado_ = false;
    HorarioAnual* horarioEditado_ = nullptr;
    float maximo_ = 100, minimo_ = 0, paso_ = 20;
};

// The annual schedules named by any project operating condition.
bool horarioEnUso(const std::string& nombre);
