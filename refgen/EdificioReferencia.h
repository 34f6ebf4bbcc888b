#pragma once

#include "Tablas.h"

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

// One envelope element of the engine's element table.
struct ElementoTabla {
    std::string Nombre;   // as in the description's record header, quotes included
    float A = 0, U = 0, p = 0, f = 0, fv = 0, angNorte = 0, tilt = 0;
    int tipo = 0, codigo0 = 0, codigo1 = 0;
};

// One space of the engine's element table.
struct EspacioTabla {
    std::string Nombre;
    int sinUso = 0;
    int habitable = 0;   // 0: non-habitable
    float area = 0;      // floor area, m2
    float densidad = 0;  // internal sources, W/m2
};

// The reference building: the user's building described by its element table, the
// sums by orientation and the zone's limit values, from which the reference
// description (same geometry, reference constructions and glazings, no non-habitable
// spaces, window share cut to the limit) and the prescriptive data file are written.
//
// Orientation classes: -2 facing down, -1 facing up, 0 NORTE, 2 ESTE, 3 SURESTE, 4 SUR,
// 5 SUROESTE, 6 OESTE (1 and 7 are never assigned).
class EdificioReferencia {
public:
    static constexpr size_t maxNombre = 199;
    static constexpr size_t maxLinea = 2998;

    // `tabla` is the element table's text (text mode); `zona` the fourth command-line
    // word; `entrada` the input description's path (only its name is used). A table whose
    // counts, rows, names or side codes do not fit throws FinCalculo (exit 3).
    EdificioReferencia(const std::string& tabla, const std::string& zona, const std::string& entrada);

    // Climatic zone from the monthly climate figures (index 0 = January).
    float calcularSeveridadInvierno(const std::array<float, 12>& gradosDiaInvierno,
                                    const std::array<float, 12>& sumaClaridad, const std::array<float, 12>& horasSol);
    float calcularSeveridadVerano(const std::array<float, 12>& gradosDiaVerano,
                                  const std::array<float, 12>& sumaClaridad, const std::array<float, 12>& horasSol);
    std::string dameZonaClimatica() const;

    // Reads the limit table for the zone and forms the reference figures and the
    // prescriptive data file's text.
    void calcularReferencia(const std::string& zona, const std::string& rutaLimites);
    void calcularReferencia(std::unique_ptr<Tablas> limites);

    // The reference description made from the input description's text. `progreso`
    // receives the bar position 0-100. No BUILD-PARAMETERS header throws FinCalculo with
    // exit code 1; a line of more than 2998 characters FinCalculo (exit 3).
    std::string escribirReferencia(const std::string& entrada, const std::function<void(int)>& progreso = {});

    // Windows and doors take the tilt and azimuth of the wall or roof whose record they
    // follow in the input description: computed from their own outline, they differ from
    // it in the last float digits, and on a class threshold an opening would fall into
    // another class than its wall (another share, another reference glazing).
    void orientarHuecosComoAnfitriones(const std::string& entrada);

    // The input description must be whole and agree with the element table: one that ends
    // inside a record (cut short) or that lacks the record of an element or space of the
    // table, or that holds a value that is no finite number, throws FinCalculo (exit 3)
    // naming it.
    void comprobarDescripcion(const std::string& entrada) const;

    const std::string& damePrescriptivo() const { return prescriptivo_; }

    // Helpers of the derivation.
    static int claseOrientacion(float angNorte, float tilt);
    static int grupoOrientacion(int clase);
    int claseContigua(int codigo0, int codigo1) const;
    float calcularSuelos();
    float calcularCubiertas();
    float calcularOpacosOrientacion(int clase) const;
    float calcularHuecosOrientacion(int clase) const;

    // The prescriptive file's name: the name with its extension replaced by "pro".
    static std::string cambiarExtensionPro(const std::string& nombre);

    const std::vector<ElementoTabla>& dameElementos() const { return elementos_; }
    const std::vector<EspacioTabla>& dameEspacios() const { return espacios_; }
    const Tablas& dameLimites() const { return *limites; }

    // Figures (public for the tests, as the writers read them).
    std::string zonaTexto;
    std::string nombreEdificio;
    int letraZona = 0;    // index into "ABCDE"
    int numeroZona = 1;   // summer zone 1-4
    float areaHabitable = 0, densidadMedia = 0, inerciaMedia = 0;
    std::array<float, 8> areaOpaca{}, areaHuecos{}, uMurosLimite{}, uHuecosLimite{}, fsHuecosLimite{};
    float uCubiertaLimite = 0, uSueloLimite = 0;
    float areaLucernarios = 0, areaHuecosInferiores = 0;
    float areaPuertas = 0, fPuertas = 0, fvPuertas = 0;
    float areaMedianeras = 0, areaCubierta = 0, areaSuelo = 0;
    std::unique_ptr<Tablas> limites;

private:
    void leerTablaElementos(const std::string& tabla);
    void escribirDatosPrescriptivo();
    void escribirFichaKG();

    // Line machinery of the writer.
    class Escritor;
    void escribirCabecera(Escritor& e) const;
    void copiarRegistros(Escritor& e, const std::function<void(int)>& progreso) const;
    void escribirEspacio(Escritor& e) const;
    void escribirCerramiento(Escritor& e, int clase, const ElementoTabla& elemento) const;
    bool factorReduccion(int clase, const ElementoTabla& elemento, float& factor) const;
    void escribirVentana(Escritor& e, int clase, const ElementoTabla& elemento) const;
    void escribirVidrios(Escritor& e) const;
    void escribirMateriales(Escritor& e) const;
    void escribirConstrucciones(Escritor& e) const;

    std::vector<ElementoTabla> elementos_;
    std::vector<EspacioTabla> espacios_;
    std::string prescriptivo_;
};
