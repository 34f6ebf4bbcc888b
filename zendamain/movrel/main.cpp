// Movrel: the desktop program of the demand and peak loads. Its command line is one
// project file name, opened at start-up.
#include "zendamain/qt/ArranqueZendaMain.h"

int main(int argc, char** argv) { return ejecutarZendaMain(1, argc, argv); }
