#pragma once

#include <string>

// The interface language and country variant of the process: 0 Spanish (Spain),
// 1 English, 2 Spanish with Chilean terms. The message catalogue picks its texts by it,
// and a few dialogs take their captions from it by a fixed Spanish key.
class Idioma {
public:
    signed char dameCodigoIdioma() const { return codigo_; }

    // Nothing in the programs changes the code; this is how a program, or a test,
    // chooses English or the Chile variant explicitly.
    void ponCodigoIdioma(signed char codigo) { codigo_ = codigo; }

    // Captions by key for the current code; an unknown key gives the empty text. The
    // four wall operations hand unknown keys on to traducirCerramiento.
    std::string traducirVentanaPoligono(const std::string& clave) const;
    std::string traducirBotones(const std::string& clave) const;
    std::string traducirDatosGenerales(const std::string& clave) const;
    std::string traducirCerramiento(const std::string& clave) const;
    std::string traducirParedTerreno(const std::string& clave) const;
    std::string traducirParedExterior(const std::string& clave) const;
    std::string traducirParedInterior(const std::string& clave) const;
    std::string traducirParedTrombe(const std::string& clave) const;

private:
    signed char codigo_ = 0;
};

// The language object of the process context, created with code 0 on the first call.
Idioma* dameIdioma();
