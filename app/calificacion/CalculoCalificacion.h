#pragma once

#include "results/VistaResultadosZVR.h"

class CalculoCumplimiento;
class Directorios;
class ImportacionResultados;
class Proyecto;
class ResultadosZenda;

// The energy-rating calculation: the project systems prepared on the building, the
// building's calculation (the regulation check for dwellings, the object alone for
// tertiary buildings) and its results, the systems simulation on the object and, for a
// tertiary building, on the reference with its reference systems; the space marks and
// default systems cleared whatever happened.
class CalculoCalificacion {
public:
    CalculoCalificacion(Proyecto& proyecto, const Directorios& carpetas, CalculoCumplimiento& calculo,
                        ImportacionResultados& importacion);

    // True when the object's systems simulation succeeded.
    bool calcularCalificacion();

    // What the rating takes from the building, its locality, the project's hot-water
    // systems and the loaded compliance results (none: demands 0).
    static DatosCalificacion datosCalificacion(const ResultadosZenda* resultados);

private:
    bool comprobar(bool residencial);
    bool calcularEdificio(bool residencial);
    bool simularSistemas(bool residencial);

    Proyecto& proyecto_;
    const Directorios& carpetas_;
    CalculoCumplimiento& calculo_;
    ImportacionResultados& importacion_;
};
