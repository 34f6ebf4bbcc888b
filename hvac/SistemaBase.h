#pragma once

#include <string>

#include "common/Contenedor.h"

// Base of the HVAC systems: the names of the zones (spaces) a system serves and of its
// equipment, its storage tank, its scope and its multiplier. Systems refer to everything
// by name only.
class SistemaBase : public Contenedor {
public:
    explicit SistemaBase(const std::string& nombre);

    void anadirZona(const std::string& zona) { zonas.push_back(zona); }
    const ListaTextos& dameZonas() const { return zonas; }
    void anadirEquipo(const std::string& equipo) { equipos.push_back(equipo); }
    int dameNumeroEquipos() const { return static_cast<int>(equipos.size()); }
    // Equipment name i; an index outside the list throws std::out_of_range.
    const std::string& dameEquipo(int i) const { return equipos.at(i); }
    void ponAcumulador(const std::string& acumulador) { equipoAcumulador = acumulador; }
    const std::string& dameAcumulador() const { return equipoAcumulador; }
    const std::string& dameAmbito() const { return ambito; }

    // The system's terminal units, by name; the classes without any answer none.
    virtual int dameNumeroUnidadesTerminales() { return 0; }
    virtual std::string dameUnidadTerminal(int) { return std::string(); }

protected:
    ListaTextos zonas;             // duplicates stay
    ListaTextos equipos;
    std::string equipoAcumulador;  // "ninguno" in the classes with a tank when none is chosen
    std::string ambito;            // "Viviendas" or "RsmMT"
    int multiplicador = 1;
};
