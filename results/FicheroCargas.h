#pragma once

#include <array>
#include <cstdio>
#include <string>

// One design day of an hourly load file: 21 series of 24 hourly values, series after
// series (loads in W, heating negative; series 16 is the room temperature in °C, series
// 19 the room's storage, counted in series 0, and series 20 is 1 at the hours the
// space's system is off for the design day's season).
struct RegistroDia {
    static constexpr int series = 21;
    static constexpr int bytes = series * 24 * 4;   // 2016
    static constexpr int serieAlmacenamiento = 19;
    static constexpr int serieFueraDeServicio = 20;

    std::array<float, series * 24> valores{};

    float operator()(int serie, int hora) const { return valores[serie * 24 + hora]; }
    float& operator()(int serie, int hora) { return valores[serie * 24 + hora]; }
};

// The days of the peak-load run, as its design-day weather file lays them out: the heating
// design days of the twelve months, a week of each (the same day repeated, so that the
// building settles), then the cooling design days the same way. Each is one record of a
// space in an hourly load file: heating records 0..83, cooling records 84..167. Hour h of
// record r is hour 24 r + h of the run, the row of every hourly file the engine writes for it.
inline constexpr int kDiasSemanaProyecto = 7;
inline constexpr int kRegistrosCalefaccion = 12 * kDiasSemanaProyecto;
inline constexpr int kRegistrosPorEspacio = 2 * kRegistrosCalefaccion;
// The first day of a design week the peaks are taken from: every one, since the engine
// starts each week from its first day repeated, not from the month before.
inline constexpr int kPrimerDiaAsentado = 0;

// Record (within a space) of day `dia` (0..6) of the heating or cooling design week of
// month `mes` (0..11).
constexpr int registroDiaProyecto(bool calefaccion, int mes, int dia) {
    return (calefaccion ? 0 : kRegistrosCalefaccion) + kDiasSemanaProyecto * mes + dia;
}
// Hour of the run of hour `hora` of a record (hour 24 is the next record's hour 0).
constexpr int horaDeLaCorrida(int registro, int hora) { return 24 * registro + hora; }
// The months (0..11) of the locality's annual design days, heating and cooling, whose
// frequencies set the percentiles of every month's design days.
inline constexpr int kMesDisenoCalefaccion = 0;     // January
inline constexpr int kMesDisenoRefrigeracion = 6;   // July

// An hourly load file (Cargas<n>.TV or .TC) open for reading, shared by every space of
// its calculation case. Values are little-endian 32-bit floats.
class FicheroCargas {
public:
    FicheroCargas() = default;
    ~FicheroCargas();
    FicheroCargas(const FicheroCargas&) = delete;
    FicheroCargas& operator=(const FicheroCargas&) = delete;

    // False when the file cannot be opened, or when its size is not whole spaces of 168
    // records of today's layout or holds fewer than `numEspacios` spaces; `dameMotivo`
    // then says why, naming the file (empty when it does not exist), and nothing is open.
    bool abrir(const std::string& ruta, int numEspacios = 1);
    bool estaAbierto() const { return fichero_ != nullptr; }
    const std::string& dameMotivo() const { return motivo_; }

    // Record `registro` (0..167) of the space at position `indiceEspacio` of the file.
    // False, with the record zeroed, when the file is not open or too short.
    bool leerRegistro(int indiceEspacio, int registro, RegistroDia& dia) const;

private:
    void cerrar();

    std::FILE* fichero_ = nullptr;
    std::string motivo_;
};

// The outdoor temperature of the design days, "Tempera.e": 168 records of 24 floats,
// numbered like a space's records. False, with zeros, when the file or record is missing.
bool leerTemperaturaExterior(const std::string& ruta, int registro, std::array<float, 24>& horas);
