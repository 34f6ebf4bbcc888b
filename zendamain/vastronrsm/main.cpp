// VastronRSM: the desktop program of the energy rating with its systems (from which the
// toolbar's switch leads to the regulation check and back). Its command line is one
// project file name, opened at start-up.
#include "zendamain/qt/ArranqueZendaMain.h"

int main(int argc, char** argv) { return ejecutarZendaMain(4, argc, argv); }
