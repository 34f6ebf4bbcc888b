#include "LocaleC.h"
#include <clocale>


void forzarLocaleNumericoC() { std::setlocale(LC_NUMERIC, "C"); }

