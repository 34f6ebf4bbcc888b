#include "ConfiguracionRegional.h"

#include <atomic>

namespace {
std::atomic<char> separadorDecimal{'.'};
}

char ConfiguracionRegional::dameSeparadorDecimal() { return separadorDecimal.load(); }

void ConfiguracionRegional::ponSeparadorDecimal(char separador) { separadorDecimal.store(separador); }

bool ConfiguracionRegional::normalizarSeparadorDecimal(std::string& texto) {
    const bool punto = dameSeparadorDecimal() == '.';
    const char de = punto ? ',' : '.';
    const char a = punto ? '.' : ',';
    for (char& c : texto)
        if (c == de) c = a;
    return true;
}
