#pragma once

#include "engine/resultados/DatosResultados.h"

#include <array>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

namespace holva {

class Global2;

// Takes the zone hour lines after an indirect-method run (as the zones kept them, or read
// back from their files), sorts each hour into
// heating, cooling or free running, shares the free-running flows out month by month
// and writes the demand of every zone and of the building to the engine result file.
class PostproNBE {
public:
    struct Ajustes {
        std::string carpetaTmp;                     // folder of the zone hour files
        float demandaMinimaCalefaccion = -1200.0f;  // DEMANDA-MINIMA-CALEFACCION
        float demandaMinimaRefrigeracion = 1500.0f; // DEMANDA-MINIMA-REFRIGERACION
    };

    // `nombre` is the description's path; its extension becomes "res" and that file is
    // created (a file that cannot be created ends the run through the context).
    PostproNBE(std::string& nombre, const EdificioResultados& edificio, Global2& contexto, Ajustes ajustes);
    virtual ~PostproNBE();
    PostproNBE(const PostproNBE&) = delete;
    PostproNBE& operator=(const PostproNBE&) = delete;

    void procesar();

    // Monthly values of the last run, index 0 the year, 1-12 the months.
    const std::array<float, 13>& dameCalefaccionEdificio() const { return calEdificio_; }
    const std::array<float, 13>& dameRefrigeracionEdificio() const { return refEdificio_; }

private:
    static constexpr int numSlots = 10;

    // Positive and negative parts of a flow, kept apart.
    struct Parte {
        float pos = 0.0f;
        float neg = 0.0f;
        void sumar(float v) {
            if (v > 0.0f) pos += v;
            else if (v < 0.0f) neg += v;
        }
        void sumar(const Parte& p, float factor) {
            pos += factor * p.pos;
            neg += factor * p.neg;
        }
    };
    using Slots = std::array<Parte, numSlots>;
    // Accumulators of one set of hours (cooling, heating or free running) of a month.
    struct Acumulador {
        Slots slots{};
        std::vector<Parte> elementos;
        float suma = 0.0f;
    };

    std::string rutaZona(int zona) const;
    // The zone's hour lines: those the zone kept, else its file's.
    void abrirFicheroZona(int zona);
    bool leerHoraZona(HoraZona& hora);
    bool leerLineaZona(HoraZona& hora);
    void cerrarFicheroZona();
    void borrarFicheroZona(int zona);

    void procesarZona(int zona);
    void sumarHora(Acumulador& a, const ZonaResultados& z, const HoraZona& h) const;
    void cerrarMes(const ZonaResultados& z, int zona, int mes, int hora);
    void aplicarMinimos(int zona);
    void escribirBalanceZona(int zona);
    void escribirComponentesZona(int zona);
    void escribirResultadosEdificio();
    float areaInformada() const;

    const EdificioResultados& edificio_;
    Global2& contexto_;
    Ajustes ajustes_;
    FILE* salida_ = nullptr;
    std::ifstream entradaZona_;
    std::span<const HoraZona> horasZona_;   // the kept lines not yet taken
    std::array<float, 13> calEdificio_{};
    std::array<float, 13> refEdificio_{};
    std::vector<std::array<float, 13>> calZona_;
    std::vector<std::array<float, 13>> refZona_;
    // What the hourly sums ask of each element of the zone, worked out once per zone.
    struct ClaseElemento {
        bool cuenta, ventanaOPuerta;
    };
    std::vector<ClaseElemento> clases_;
    Acumulador mesC_, mesH_, mesF_;
    Slots balanceRef_{}, balanceCal_{};
    std::vector<Parte> elemRef_, elemCal_;
};

}  // namespace holva
