#pragma once

#include "PruebasDispositivos.h"
#include "PruebasZonas.h"

#include "engine/elementos/Elemento.h"
#include "engine/exterior/SeriesSuperficie.h"
#include "engine/zonas/CondicionesOperacionales.h"
#include "engine/zonas/CondicionesSistemas.h"
#include "engine/zonas/ZonalZone.h"

#include <memory>
#include <string>
#include <vector>

namespace holva::pruebas {

// The same outside for every hour and every exterior surface.
class ExteriorConstante : public ExteriorDirecto {
public:
    ExteriorConstante(int n, float aire, float humedad, float hc, float hr, float sol = 0.0f) {
        const auto h = size_t(n);
        clima_.tSeca.assign(h, aire);
        clima_.humedadAbs.assign(h, humedad);
        clima_.tCielo.assign(h, aire);
        sup_.tAire = sup_.tRadiante = sup_.tCieloSup = clima_.tSeca;
        sup_.humedad = clima_.humedadAbs;
        sup_.hConvExt.assign(h, hc);
        sup_.hRadExt.assign(h, hr);
        sup_.radDirecta.assign(h, sol);
        sup_.radDifusa.assign(h, 0.0f);
        sup_.anguloIncidencia.assign(h, 0.0f);
    }
    const SeriesClima& clima() const override { return clima_; }
    const SeriesSuperficie& superficie(int) const override { return sup_; }

private:
    SeriesClima clima_;
    SeriesSuperficie sup_;
};

// A massless opaque element of transmittance U (face to face, W/m2K), emitting a
// pollutant at a fixed rate per m2; or of any model word.
class MuroU : public Elemento {
public:
    MuroU(const EntornoElementos& e, const std::string& nombreMuro, float a, int c0, int c1, float u,
          float emision = 0.0f, const std::string& modeloMuro = "onedimensional_wall")
        : Elemento(e), u_(u), emision_(emision) {
        modelo = modeloMuro;
        nombre = nombreMuro;
        numCaras = 2;
        codigoCara = {c0, c1};
        area = {a, a};
    }
    // Face 1 (the zone's) gains U (t0 - t1) from face 0.
    void dameCoeficientesPaso(float& y0, float& x0, float& z0, float& s1, float& s0) override {
        y0 = -u_;
        x0 = -u_;
        z0 = u_;
        s1 = s0 = 0.0f;
    }
    void dameTasaEmision(int, float& salida) const override { salida = emision_; }

private:
    float u_, emision_;
};

// A run of n hours over the installed defaults, a constant outside, and the built-in
// conditions of a space without gains held by an ideal system at 20 C.
struct Directo {
    explicit Directo(int n = 200, const std::string& parametros = "", float to = 0.0f, float hcExt = 20.0f,
                     float hrExt = 5.0f, std::string carpeta = {})
        : global(contextoPrueba("NUM-HORAS = " + std::to_string(n) + "\n" + parametros)),
          defectos(ZENDA_DEFECTOS),
          elementos{*global, defectos, n, 2, 3600.0f, true},
          exterior(n, to, 0.005f, hcExt, hrExt),
          entorno{*global, defectos, exterior, comun, n, 3600.0f, carpeta, carpeta, nullptr, {}, {}},
          operacionales(n, defectos),
          sistemas(n),
          consigna(size_t(n), 20.0f) {
        global->ponAltitud(0.0f);
        operacionales.pesoMobiliario = 0.0f;
        sistemas.metodoZona = metodoSistemaIdeal;
        sistemas.consignaCalefaccion = sistemas.consignaRefrigeracion = &consigna;
        sistemas.capacidadCalefaccion.assign(size_t(n), 1e6f);
        sistemas.capacidadRefrigeracion.assign(size_t(n), -1e6f);
        sistemas.ventilador.assign(size_t(n), 1.0f);
        sistemas.estacion.assign(size_t(n), 1.0f);
    }
    // A cube of six exterior walls of area a and transmittance u around a zone.
    std::vector<Elemento*> caja(float a, float u, float emision = 0.0f, int zona = 0) {
        std::vector<Elemento*> r;
        for (int s = 0; s < 6; ++s) {
            muros.push_back(std::make_unique<MuroU>(elementos, "M" + std::to_string(s), a, s, codigoZona(zona), u, emision));
            r.push_back(muros.back().get());
        }
        return r;
    }
    std::unique_ptr<ZonalZone> zona(const std::vector<Elemento*>& e, float area = 10.0f, int indice = 0,
                                    const std::string& nombre = "Z1", float altura = 3.0f) {
        return std::make_unique<ZonalZone>(entorno, codigoZona(indice), nombre, area, altura, e, nullptr, operacionales,
                                           sistemas);
    }

    std::unique_ptr<Global2> global;
    ValoresPorDefecto defectos;
    EntornoElementos elementos;
    ExteriorConstante exterior;
    ComunZonas comun;
    EntornoZonal entorno;
    CondicionesOperacionales operacionales;
    CondicionesSistemas sistemas;
    std::vector<float> consigna;
    std::vector<std::unique_ptr<Elemento>> muros;
};

}  // namespace holva::pruebas
