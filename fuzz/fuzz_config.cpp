// config.ini: the folder table of the programs.
#include "EntornoFuzz.h"
#include "common/Directorios.h"

#include <exception>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, std::size_t largo) {
    std::string ini(reinterpret_cast<const char*>(datos), largo);
    if (ini.empty()) ini = "\n";
    const fuzz::CasoFuzz caso(ini);
    try {
        Directorios* d = dameDirectorios();
        d->dameRutaLIB("x");
        d->dameRutaTMP("Error.log");
    } catch (const std::exception&) {
    }
    return 0;
}
