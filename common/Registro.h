#pragma once

#include <string>

class RegistroIni;

// Where the maker's programs are installed, read once from the registry stand-in
// (registry.ini beside the program, read only): the subkeys of
// HKEY_LOCAL_MACHINE\SOFTWARE\Orvane, each with its string value App. The main program is
// asked for as "VELM" though its subkey is "ZENDA"; the others as "ZJ", "VASTRON" and
// "Movrel". Subkey names are compared exactly, case included.
class Registro {
public:
    // Reads registry.ini from the program's folder. A file that exists but cannot be read
    // is reported (message 0) and leaves every program not installed.
    Registro();
    // Reads the given registry (tests, or a program that has one at hand).
    explicit Registro(const RegistroIni& registro);

    // Fills the entries again from the program's registry.ini.
    void leerRegistro();

    // The install folder of a program, as the registry holds it; any other key leaves
    // `ruta` unchanged.
    void dameRuta(const std::string& clave, std::string& ruta) const;
    // 1 when the program's subkey exists, else 0; any other key leaves `instalado` unchanged.
    void estaInstalado(const std::string& clave, unsigned char& instalado) const;

private:
    struct Programa {
        const char* clave;     // how callers ask for it
        const char* subclave;  // its subkey under the maker's key
        bool instalado = false;
        std::string carpeta;
    };

    void leer(const RegistroIni& registro);
    const Programa* buscar(const std::string& clave) const;

    Programa programas_[4] = {{"VELM", "ZENDA", false, {}}, {"ZJ", "ZJ", false, {}},
                              {"VASTRON", "VASTRON", false, {}}, {"Movrel", "Movrel", false, {}}};
};

// The registry reader of the process, created (and the registry read) on the first call.
Registro* dameRegistro();
void liberarRegistro();
