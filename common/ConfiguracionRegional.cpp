#include "ConfiguracionRegional.h"

#include "platform/ContextoProceso.h"

#include <atomic>

namespace {

struct Separador {
    std::atomic<char> decimal{'.'};
};

std::atomic<char>& separadorDecimal() { return ContextoProceso::actual().dame<Separador>().decimal; }

}  // namespace

char ConfiguracionRegional::dameSeparadorDecimal() { return separadorDecimal().load(); }

void ConfiguracionRegional::ponSeparadorDecimal(char separador) { separadorDecimal().store(separador); }

bool ConfiguracionRegional::normalizarSeparadorDecimal(std::string& texto) {
    const bool punto = dameSeparadorDecimal() == '.';
    const char de = punto ? ',' : '.';
    const char a = punto ? '.' : ',';
    for (char& c : texto)
        if (c == de) c = a;
    return true;
}
