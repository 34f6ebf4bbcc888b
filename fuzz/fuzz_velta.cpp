// The systems simulation's input: its commands carried out by VELTA as the program does,
// over a weather year of constant temperature; the log and report go to the scratch tree.
// The seeds (the writer's test fixtures with the energies they use) show their folder as
// "<raiz>/": it is replaced by the scratch tree, where the zone loads of E1, E2 and N1 wait.
#include "EntornoFuzz.h"
#include "hvac/velta/ProgramaVELTA.h"
#include "hvac/ficheros/RegistroHVAC.h"
#include "hvac/velta/ZonasCarga.h"

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

void prepararCarpetas() {
    static const bool hecho = [] {
        for (const char* c : {"tmp", "met", "res"}) std::filesystem::create_directories(fuzz::carpeta() + c);
        ZonasCarga z;
        for (const auto& [nombre, carga] : {std::pair{"\"E1\"", -1000.0f}, std::pair{"\"E2\"", 500.0f},
                                            std::pair{"\"N1\"", 0.0f}}) {
            ZonasCarga::Zona zona;
            zona.nombre = nombre;
            zona.carga.assign(ZonasCarga::horas, carga);
            z.zonas.push_back(zona);
        }
        const std::string bytes = z.serializar();
        for (const char* f : {"tmp/ResumenRCC_O.bin", "tmp/ResumenRCC.bin"})
            std::ofstream(fuzz::carpeta() + f, std::ios::binary) << bytes;
        return true;
    }();
    (void)hecho;
}

std::string enCarpetaFuzz(const uint8_t* datos, std::size_t largo) {
    std::string texto(reinterpret_cast<const char*>(datos), largo);
    const std::string marca = "<raiz>/";
    for (std::size_t p = 0; (p = texto.find(marca, p)) != std::string::npos; p += fuzz::carpeta().size())
        texto.replace(p, marca.size(), fuzz::carpeta());
    return texto;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, std::size_t largo) {
    const fuzz::CasoFuzz caso;
    registrarClasesHVAC();
    prepararCarpetas();
    const std::string entrada = enCarpetaFuzz(datos, largo);
    ProgramaVELTA programa(fuzz::carpeta(), [](const std::string&) { return std::vector<float>(8760, 15.0f); });
    programa.ejecutar({fuzz::escribir("Entrada_DS.XML", reinterpret_cast<const uint8_t*>(entrada.data()), entrada.size())});
    return 0;
}
