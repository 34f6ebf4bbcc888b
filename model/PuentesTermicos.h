#pragma once

#include <array>
#include <cstdio>
#include <string>

#include "common/ObjetoBase.h"

// The project's linear thermal bridges: for each of nine kinds of junction the library
// bridge chosen for it, its linear transmittance and its FRSI, with the defaults of
// "Defectos.inp". THERMAL-BRIDGE records, one for each of eight kinds.
class PuentesTermicos : public ObjetoBase {
public:
    static constexpr int numeroTipos = 9;

    // Reads the defaults ("Defectos.inp" in the LIB folder).
    explicit PuentesTermicos(const std::string& nombre);

    void cargarDefectos();
    // As made anew: every kind emptied, then the defaults read again (a project closed).
    void reiniciar();
    // The same from a given file (tests, other folders).
    void cargarDefectosDe(const std::string& ruta);
    // The values of the climatic zone: the defaults are read again, then each kind takes
    // the transmittance and FRSI of the standard library bridge its name picks among the
    // zone's bridges of its group. Nothing more for an empty zone. With `conservarPropios`
    // a kind holding values of its own (hayValoresPropios) keeps them, with its bridge.
    void asignarPorZona(const std::string& zona, bool conservarPropios = false);
    // Some kind holds a transmittance or FRSI typed or read that differs from its zone's.
    bool hayValoresPropios() const;
    void ponModificadoTodos(bool valor);

    void dameTexto(const std::string& propiedad, std::string& valor) override;
    void dameReal(const std::string& propiedad, float& valor) override;
    void dameEstado(const std::string& propiedad, Estado& estado) override;
    void dameBooleano(const std::string& propiedad, unsigned char& valor) override;
    void ponTexto(const std::string& propiedad, const std::string& valor) override;
    void ponReal(const std::string& propiedad, float valor) override;
    void ponBooleano(const std::string& propiedad, unsigned char valor) override;
    void leer(LeerBDL* lector) override;
    void escribir(FILE* f) override;
    void dameFilasInforme(ListaTextos& filas) override;

private:
    struct Tipo {
        std::string puente;
        Estado estadoPuente = clGreen;
        float longitud = -1;
        float transmitancia = 0;
        Estado estadoTransmitancia = clGreen;
        float frsi = 0;
        Estado estadoFrsi = clGreen;
        unsigned char modificado = 0;
        std::string puenteDefecto;
        float transmitanciaDefecto = 0;
        float frsiDefecto = 0;
    };
    // Kind index and word ("puente", "trans", "longitud", "efe") of a property name.
    static bool separar(const std::string& propiedad, int& indice, std::string& palabra);
    static int indicePorRegistro(const std::string& nombreRegistro);
    static bool tieneValoresPropios(const Tipo& t);
    void asignarValoresZona(const std::string& zona);

    std::array<std::string, numeroTipos> nombresRegistro;
    std::array<Tipo, numeroTipos> tipos;
};
