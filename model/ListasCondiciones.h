#pragma once

#include <string>

class Contenedor;

// What the spaces ask of the operating-condition and annual-schedule libraries: the
// list of a kind (0 standard, 3 project) and the note of a condition used by the file
// being written. The model's registration installs the schedules library's lists
// (ListasCondicionesUso); without installed lists every lookup finds nothing and is
// skipped. Tests install fakes.
//
// Conditions answer "NombreV", "Tipo espacio", "Horario Infiltraci\xF3n" and "Condici\xF3n CTE"
// (texts) and "Horas Iluminaci\xF3n" (real), and take "\xC1rea" through ponReal; annual
// schedules take "HR" through ponReal.
class ListasCondiciones {
public:
    virtual ~ListasCondiciones() = default;
    virtual Contenedor* dameCondiciones(int tipoLista) = 0;
    virtual Contenedor* dameHorariosAnuales(int tipoLista) = 0;
    virtual void anotarUsada(const std::string& nombreCondicion) = 0;
};

// The lists in force; null until a library installs them.
ListasCondiciones* dameListasCondiciones();
// Installs `listas` (not owned); nullptr removes them.
void ponListasCondiciones(ListasCondiciones* listas);
