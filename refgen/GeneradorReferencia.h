#pragma once

#include <iosfwd>
#include <string>
#include <vector>

class Directorios;
namespace holva { class TPrincipal; }

// The five words of PanoxW's command line.
struct ArgumentosGenerador {
    static constexpr size_t maxNombre = 299;

    std::string ficheroEntrada;   // building description, DAT
    std::string ficheroTabla;     // element table, RES
    std::string ficheroSalida;    // reference description, DAT (prescriptive file beside it in RES)
    std::string zonaClimatica;    // zone code, or a climate file of the localities in MET
    std::string ficheroLimites;   // limit table, LIB

    // Fills the fields from the words after the program name. Answers an empty text or
    // why the words cannot make a run (fewer than five, too long, unsafe names).
    std::string leer(const std::vector<std::string>& palabras);
};

// The limit table (its text) holds a ZONA record of that name.
bool tablaTieneZona(const std::string& tabla, const std::string& zona);
// The limit table (its text) was cut short: it does not end with a record's "..".
bool tablaCortada(const std::string& tabla);
// The fourth word names a climate file (".met" or ".bin" anywhere, any case); a bare
// name of a file in MET is one too.
bool esFicheroClima(const std::string& palabra);

// True when a file is missing; `mensaje` then holds one message 34 per missing file, in
// the order: input (DAT), climate file (MET, only when the fourth word names one),
// element table (RES), limit table (LIB), "defectos.inp" (LIB). Each is also shown
// through the UI port.
bool comprobarFicheros(const Directorios& directorios, const ArgumentosGenerador& a, std::string& mensaje);

// The driver: checks, defaults, climate, derivation, and the two output files, which are
// written only when everything went well (each replaced atomically). Any failure throws
// FinCalculo (exit 3, or 1 without BUILD-PARAMETERS), after the old outputs were removed.
void generarReferencia(const Directorios& directorios, const ArgumentosGenerador& a, holva::TPrincipal& forma);

// The whole program: answers 0 only when the reference description and the prescriptive
// file were written; otherwise the code and the reason in Error.log (TMP folder, or the
// current folder when config.ini is missing), emptied at the start of every run.
int ejecutarPanoxW(const std::vector<std::string>& palabras, std::ostream& salida, std::ostream& errores,
                   int intervaloMs = 0);
