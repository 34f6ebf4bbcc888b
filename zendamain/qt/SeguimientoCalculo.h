#pragma once

#include <string>
#include <vector>

// What the main window shows of a calculation while its child programs run: which run a
// child is, and what a line of its printed progress means.

// The run a child program of the calculation is: "Edificio objeto", "Generador de
// referencia" or "Edificio de referencia" (the Chile references too), the demand
// edition's "Demanda del edificio" and "Cargas punta del edificio", or the energy
// rating's "Simulación de sistemas".
std::string nombreEjecucion(const std::string& programa, const std::vector<std::string>& argumentos);

// A line the engine or the generator prints while it runs: "N %" moves the progress bar
// to N (0 to 100); "Calculando ..." is the window's own caption and says nothing new; any
// other text is the title of what runs now. A title that ends in "N %" (a stage that
// printed its first position on its own line) is the title without it, and moves the bar.
struct LineaProgreso {
    enum class Tipo { nada, posicion, titulo } tipo = Tipo::nada;
    int posicion = 0;
    bool conPosicion = false;   // a title that carried a position
    std::string titulo;
};
LineaProgreso interpretarLineaProgreso(const std::string& linea);
