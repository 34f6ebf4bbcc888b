// ZendaMain: the desktop program of the regulation check. Its command line is one project
// file name, opened at start-up; without one it starts on an empty project.
#include "zendamain/qt/ArranqueZendaMain.h"

int main(int argc, char** argv) { return ejecutarZendaMain(0, argc, argv); }
