#pragma once

#include "Radiacion.h"
#include "RadiacionCalculada.h"
#include "RecintoRadiacion.h"
#include "SeriesCompartidas.h"
#include "SeriesSuperficie.h"
#include "SombrasRecinto.h"
#include "TrayectoriaSolar.h"
#include "TrazasRadiacion.h"

#include "engine/nucleo/ObjetoBaseMotor.h"

#include <array>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace holva {

// The outside conditions of the simulated period: the weather series of every hour and,
// on request, the hourly series of one exterior surface of the building's enclosure
// (sun and sky on it with the building's own shading, surroundings' temperature, air, film
// coefficients). With the direct calculation method every surface's series are computed
// once and kept.
class Excitacion : public ObjetoBaseMotor {
public:
    static constexpr int kIndirecto = 0;
    static constexpr int kDirecto = 1;

    // `fichero`: the weather file with its folder; `sombreado` 1 applies the sunlit tables
    // to the beam.
    Excitacion(std::string fichero, int sombreado = 1);

    // First letter 'I' indirect, 'D' direct; anything else leaves the method.
    void ponMetodo(const std::string& palabra);
    int dameMetodo() const { return metodo_; }

    // The simulated period and what turns the file's hours into solar time.
    struct PeriodoClima {
        int primeraHora = 0;                       // hours of the year, 0-based
        int ultimaHora = 8759;
        float longitudReferencia = 15.0f;          // LONGITUD-DE-REFERENCIA, degrees
        std::string programa;                      // PROGRAM word ("PUNTA": text lines by count)
        std::function<bool(int)> esHoraInactiva;   // hours of the year with the summer offset
    };
    // Reads `fichero`, packed (".bin") or text, into the weather series of the period;
    // a missing, short or broken file ends the run (FinCalculo).
    void leerClima(const PeriodoClima& periodo);
    // The weather of the period, already read; its first hour is `primeraHora` of the year.
    void ponClima(SeriesClima clima, float latitud, float longitud, float altitud, int primeraHora = 0);
    const SeriesClima& dameClima() const { return clima_; }
    float dameLatitud() const { return latitud_; }
    float dameLongitud() const { return longitud_; }
    float dameAltitud() const { return altitud_; }

    // The building's exterior enclosure (surfaces in the building's order), the positions of
    // its windows and of its exterior walls and roofs (ascending), each window's 16-value
    // geometry record and the routine of the windows' own shading; the defaults of the
    // outside faces and the sunlit-table grid.
    struct RecintoExterior {
        std::vector<PoliArea*> superficies;
        std::vector<int> ventanas;
        std::vector<int> muros;
        std::vector<std::array<float, 16>> datosVentanas;
        Mattrix::SombreadoVentana sombreadoVentana;
    };
    void ponRecinto(RecintoExterior recinto, const ConstantesExteriores& constantes, SombrasRecinto::Malla malla,
                    bool conIndice = true);
    // The PROGRAM word. "LUPRESKAN" or "lupreskan" is the local-system mode: the exterior
    // surfaces exchange sun among themselves (solar reflectance of each enclosure
    // position in `reflectancias`) and their hours come from the weather file read as a
    // local-system file; with the direct method it is refused.
    void ponModo(const std::string& programa, const std::vector<float>& reflectancias = {});
    bool esModoLocal() const { return modoLocal_; }

    // The series of surface s, left in dameSeries() until the next call (direct method:
    // every surface's series are computed on the first call and kept). The indirect method
    // computes them when they are first read: many callers prepare a surface and read none.
    void prepararSuperficie(int s);
    void prepararMetodoDirecto();
    const SeriesSuperficie& dameSeries();
    // Puts back series saved earlier for the surface prepared last.
    void ponSeries(const std::vector<float>& directa, const std::vector<float>& difusa,
                   const std::vector<float>& angulo, const std::vector<float>& aire,
                   const std::vector<float>& radiante);
    // Direct method: surface s's series; the window series of a surface that is no window
    // are refused (FinCalculo).
    const SeriesSuperficie& dameSeriesSuperficie(int s) const;
    const std::vector<float>& dameSerieVentana(int s, const std::vector<float> SeriesSuperficie::*serie) const;

    bool esVentana(int s) const;
    bool esMuro(int s) const;
    // 1 both codes zones; else by the first code k >= 0: 4 window, 2 wall or roof, 0 other.
    int tipoSuperficie(int a, int b) const;
    bool esVentanaLado(int a, int b) const;

    // Seasonal sums of beam and diffuse on the surface of code s, kWh/m2.
    struct SumasEstacionales {
        float hazVerano = 0.0f, hazInvierno = 0.0f, difusaVerano = 0.0f, difusaInvierno = 0.0f;
    };
    SumasEstacionales sumasEstacionales(int s);

    // APPROACHED interior distribution of a zone: the energy entering through each window
    // group (its window of exterior code codigosVentana[k], the group's area; half the
    // diffuse), shared out over the zone's pseudo-surfaces. Season 0 winter, 1 summer, 2
    // both; a season not asked for gives zeros.
    struct RepartoEstacional {
        std::vector<float> invierno, verano;
    };
    RepartoEstacional repartoAproximado(int estacion, const Radiacion::Zona& zona,
                                        const std::vector<int>& codigosVentana);

    // CALCULATED interior distribution of a zone: the zone's surfaces are traced (results
    // stored on their properties), their hours over the period written to radDirecta.sal
    // (those marked for output, after the exterior surfaces marked for output, written
    // once per run) and summed by season with the period's horizontal beam and diffuse. Each surface's share is what it absorbs over the season divided by what
    // entered the zone through its windows; the rest left again through them. A season
    // without sun in the period takes the whole period's shares (the sky diffuse's when
    // the period has no sun at all).
    struct RepartoCalculado {
        std::vector<float> invierno, verano;
        RadiacionCalculada::Balance balanceInvierno, balanceVerano;   // W h over the season
    };
    RepartoCalculado repartoCalculado(const RecintoRadiacion& recinto);
    // The TMP folder of the run's interior tracing files; without one they are not written.
    void ponCarpetaTrazas(const std::string& carpetaTMP);
    // The sun path of the site, built on first use.
    const TrayectoriaSolar& dameTrayectoria();

    SombrasRecinto& dameSombras();

private:
    // Surface s's shading; a surface out of the enclosure ends the run.
    const SombraSuperficie& sombraDe(int s);
    void calcularSuperficie(int s, SeriesSuperficie& series);
    // The series of the surface prepared last into leidas_, when they are still due.
    void calcularPendiente();
    void calcularSuperficieLocal(int s, SeriesSuperficie& series);
    void leerClimaBinario(const PeriodoClima& periodo);
    void leerClimaTexto(const PeriodoClima& periodo);

    void escribirRadiacionInterior(const RadiacionCalculada& radiacion, const RecintoRadiacion& recinto,
                                   const std::vector<std::vector<TrayectoriaSolar::Peso>>& pesos);
    void escribirBloque(std::FILE* f, const std::vector<Point3>& puntos, const ResultadosTrazado* resultados,
                        const std::vector<std::vector<TrayectoriaSolar::Peso>>& pesos) const;

    std::string fichero_;
    int sombreado_;
    int primeraHora_ = 0;   // hour of the year of the period's first hour
    int metodo_ = kIndirecto;
    SeriesClima clima_;
    float latitud_ = 0.0f, longitud_ = 0.0f, altitud_ = 0.0f;
    ConstantesExteriores constantes_;
    std::vector<int> ventanas_, muros_;
    std::vector<PoliArea*> superficies_;   // the enclosure, by position
    std::unique_ptr<SombrasRecinto> sombras_;
    SeriesSuperficie actual_;                     // local mode, or series put back
    const SeriesSuperficie* leidas_ = nullptr;   // what dameSeries() gives; null: actual_
    SeriesCompartidas compartidas_;
    int ultima_ = -1;          // surface prepared last
    bool pendiente_ = false;   // its series are not yet in leidas_
    std::vector<SeriesSuperficie> porSuperficie_;
    // Local-system mode: per surface its table, the table times |e_k . n| for the axes
    // x, y, z and its sky factor; the inverse inter-reflection matrix (row-major).
    bool modoLocal_ = false;
    std::vector<TablaSoleamiento> tablasLocales_;
    std::vector<std::array<TablaSoleamiento, 3>> componentesLocales_;
    std::vector<float> factorCieloLocal_;
    std::vector<double> interreflexion_;
    std::unique_ptr<TrayectoriaSolar> trayectoria_;
    std::unique_ptr<TrazasRadiacion> trazas_ = std::make_unique<TrazasRadiacion>();
    bool exterioresEscritos_ = false;   // the exterior surfaces' blocks, once per run
};

}  // namespace holva
