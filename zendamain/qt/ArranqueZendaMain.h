#pragma once

#include <memory>
#include <string>

class TforVentanaPrincipal;
class Directorios;

// The start-up of ZendaMain up to its main window: the classes of every library in the
// factory, the folder table (config.ini missing: message 60 and no window, the program
// ends), the installed data files checked in the Spanish regulation-check edition and
// against their installation code in the energy rating (message 2 when they differ or the
// code file is missing), and
// the main window configured for its edition. Null when the program must end.
std::unique_ptr<TforVentanaPrincipal> crearVentanaPrincipal();

// The energy rating's installed files (the main set, "control.txt" and
// "bdTablasyEquipos.xml" of the LIB folder) still sum to the installation code written
// with them in "codVas.clc"; false when that file is missing or unreadable.
bool instalacionCalificacionIntacta(const Directorios& carpetas);

class TSplash_Form;

// The edition's logo window (edition 0 by country, edition 4), shown for three seconds
// while start-up goes on; edition 0 in a country without a logo shows the form empty.
// Null for other editions, and after a beep when the picture cannot be loaded. The
// window deletes itself.
TSplash_Form* mostrarLogoEdicion();

// The program's command line as one project file name: the arguments after the program's
// name joined by blanks, a relative name made absolute against the folder the user started
// in ("" opens nothing, "0" is kept: it asks for the file). Read it before the folder table changes the working folder.
std::string ficheroLineaComandos(int argc, char** argv);

// The main window shown for the first time: the splash over it while it is made ready,
// gone before anything can ask or tell the user, then the command line's project opened.
void mostrarVentanaInicial(TforVentanaPrincipal& ventana, const std::string& fichero);

// The whole desktop program in edition `edicion` (0 regulation check, 1 demand and peak
// loads, 4 energy rating): the edition byte is set before the window is made. Returns
// the exit code.
int ejecutarZendaMain(unsigned char edicion, int argc, char** argv);
