#pragma once

#include <memory>
#include <string>

class TforVentanaPrincipal;

// The start-up of ZendaMain up to its main window: the classes of every library in the
// factory, the folder table (config.ini missing: message 60 and no window, the program
// ends), the installed data files checked in the Spanish regulation-check edition, and
// the main window configured for its edition. Null when the program must end.
std::unique_ptr<TforVentanaPrincipal> crearVentanaPrincipal();

class TSplash_Form;

// The edition's logo window (edition 0 by country, edition 4), shown for three seconds
// while start-up goes on; null, after a beep, when the edition has no logo or its picture
// cannot be loaded. The window deletes itself.
TSplash_Form* mostrarLogoEdicion();

// The program's command line as one project file name: the arguments after the
// program's name joined by blanks ("" opens nothing).
std::string lineaComandos(int argc, char** argv);
