#pragma once

#include <memory>
#include <string>

class TforVentanaPrincipal;

// The start-up of ZendaMain up to its main window: the classes of every library in the
// factory, the folder table (config.ini missing: message 60 and no window, the program
// ends), the installed data files checked in the Spanish regulation-check edition, and
// the main window configured for its edition. Null when the program must end.
std::unique_ptr<TforVentanaPrincipal> crearVentanaPrincipal();

// The program's command line as one project file name: the arguments after the
// program's name joined by blanks ("" opens nothing).
std::string lineaComandos(int argc, char** argv);
