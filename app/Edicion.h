#pragma once

#include <string>

// What the main window shows in an edition: which toolbar buttons are visible, the
// captions and images of the calculation and export buttons, the application title and
// the icon file of the LIB folder. The window applies it; this computes it.
struct ConfiguracionEdicion {
    bool calcular = true, resultados = true, pdf = true;
    bool grabarDiscos = false, separador3 = false, separador4 = false;
    bool exportar = false, vastron = false, sistema = false, cof = false, cambiar = false;
    std::string captionCalcular;   // empty: as designed
    int imagenCalcular = -1;       // -1: as designed
    std::string captionExportar;
    int imagenExportar = -1;
    std::string titulo;            // form caption and application title; empty: unchanged
    std::string icono;             // icon file of the LIB folder; empty: unchanged
    bool iconoAplicacion = false;  // the application's icon changes too
    bool vaciarGrupos = false;     // the demand edition's space groups are cleared
};

// The set-up of an edition byte; `idioma` is the language code, `vastronInstalado` what
// the registry says of the sibling program.
ConfiguracionEdicion configurarEdicion(int edicion, int idioma, bool vastronInstalado);
