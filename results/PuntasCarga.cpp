#include "PuntasCarga.h"

#include <algorithm>

float cargaLocal(const RegistroDia& r, int h) { return r(0, h) - r(1, h); }
float cargaBateriaCalefaccion(const RegistroDia& r, int h) { return r(0, h) - r(1, h) + r(14, h); }
float cargaBateriaTotal(const RegistroDia& r, int h) { return r(0, h) + r(14, h) + r(15, h); }

void llenarTablaPunta(const RegistroDia& r, int h, TablaPunta& t) {
    auto fila = [&t](int i, float sensible, float latente, float total) {
        t[i] = {sensible, latente, total};
    };
    fila(0, r(0, h) - r(1, h), r(1, h), r(0, h));
    fila(1, r(14, h), r(15, h), r(14, h) + r(15, h));
    fila(2, (r(0, h) - r(1, h)) + r(14, h), r(1, h) + r(15, h), r(0, h) + (r(14, h) + r(15, h)));
    for (int i = 3; i <= 7; ++i) fila(i, r(i - 1, h), 0, r(i - 1, h));
    float sensible = r(7, h) + r(9, h) + r(10, h);
    float latente = r(8, h) + r(11, h);
    fila(8, sensible, latente, sensible + latente);
    fila(9, r(14, h), r(15, h), r(14, h) + r(15, h));
    // Without these the rows fell short of "Local" by the bridges, the interior walls,
    // the infiltration and the room's storage.
    fila(10, r(12, h), r(13, h), r(12, h) + r(13, h));
    fila(11, r(17, h), 0, r(17, h));
    fila(12, r(18, h), 0, r(18, h));
    const float almacenamiento = r(RegistroDia::serieAlmacenamiento, h);
    fila(13, almacenamiento, 0, almacenamiento);
}

const std::array<FilaDesglose, 11>& filasDesglose() {
    static const std::array<FilaDesglose, 11> filas{{
        {3, "Cond. Muros"},
        {12, "Cond. Muros Int."},
        {4, "Cond. Cubiertas"},
        {5, "Cond. Suelos"},
        {6, "Cond. Ventanas"},
        {11, "Puentes T\xE9rmicos"},
        {7, "Rad. Ventanas"},
        {10, "Infiltraci\xF3n"},
        {8, "Cargas Internas"},
        {13, "Almacenamiento"},
        {9, "Ventilaci\xF3n"},
    }};
    return filas;
}

namespace {

struct Estado {
    float anual;
    float mes = 0;
    int horaAnual = 0;
    int diaAnual = -1;
};

}  // namespace

void buscarPuntas(const std::function<bool(int, RegistroDia&)>& leerDia, Estacion estacion,
                  const std::vector<Rastreo>& rastreos,
                  const std::function<void(const RegistroDia&)>& alLeer) {
    const bool calefaccion = estacion == Estacion::calefaccion;
    auto mejora = [calefaccion](float v, float marca) { return calefaccion ? v < marca : v > marca; };

    std::vector<Estado> estados;
    for (const Rastreo& r : rastreos) {
        *r.pico = PicoCarga{};
        estados.push_back(Estado{r.inicioAnual});
    }
    RegistroDia dia;
    for (int m = 0; m < 12; ++m) {
        for (std::size_t k = 0; k < rastreos.size(); ++k)
            estados[k].mes = m == 0 ? rastreos[k].inicioEnero : rastreos[k].inicioMes;
        for (int d = 0; d < kDiasPorMes; ++d) {
            const int registro = registroDiaDiseno(calefaccion, m, d);
            if (!leerDia(registro, dia)) continue;
            if (alLeer) alLeer(dia);
            for (int h = 0; h < 24; ++h) {
                if (dia(RegistroDia::serieFueraDeServicio, h) != 0) continue;
                for (std::size_t k = 0; k < rastreos.size(); ++k) {
                    PicoCarga& p = *rastreos[k].pico;
                    Estado& e = estados[k];
                    const float v = rastreos[k].carga(dia, h);
                    if (mejora(v, e.mes)) {
                        e.mes = v;
                        p.diaPuntaMes[m] = registro;
                    }
                    if (mejora(v, e.anual)) {
                        e.anual = v;
                        p.diaPuntaAnual = registro;
                        p.mesPuntaAnual = m;
                        e.horaAnual = h;
                        e.diaAnual = d;
                    }
                }
            }
            for (std::size_t k = 0; k < rastreos.size(); ++k) {
                PicoCarga& p = *rastreos[k].pico;
                const Estado& e = estados[k];
                if (p.mesPuntaAnual != m || e.diaAnual != d) continue;
                llenarTablaPunta(dia, e.horaAnual, p.cargasPunta);
                p.diaSemanaPunta = d;
                p.horaPunta = static_cast<float>(e.horaAnual);
                p.mesPunta = static_cast<float>(m + 1);
            }
        }
    }
}

void anadirContribucion(const RegistroDia& r, SeriesCargas& s) {
    for (int h = 0; h < 24; ++h) {
        auto q = [&r, h](int serie) -> double { return r(serie, h); };
        const double almacenamiento = q(RegistroDia::serieAlmacenamiento);
        // Without the bridges and the storage the rows fell short of "Total".
        const double conduccion = q(2) + q(3) + q(4) + q(5) + q(18) + q(17);
        const double externasSensible = conduccion + q(12) + q(6);
        const double internasSensible = q(10) + q(9) + q(7);
        // {sensible, latent, total} of each row.
        const double filas[kFilasSerie][3] = {
            {q(0) - q(1), q(1), q(0)},
            {q(2), 0, q(2)},
            {q(18), 0, q(18)},
            {q(3), 0, q(3)},
            {q(4), 0, q(4)},
            {q(5), 0, q(5)},
            {conduccion, 0, conduccion},
            {q(6), 0, q(6)},
            {q(12), q(13), q(13) + q(12)},
            {externasSensible, q(13), externasSensible + q(13)},
            {q(7), q(8), q(8) + q(7)},
            {q(9), 0, q(9)},
            {q(10), q(11), q(11) + q(10)},
            {internasSensible, q(8) + q(11), internasSensible + q(8) + q(11)},
            {q(17), 0, q(17)},
            {almacenamiento, 0, almacenamiento},
            {q(14), q(15), q(15) + q(14)},
            {q(14) + q(0) - q(1), q(15) + q(1), q(15) + q(0) + q(14)},
        };
        for (int k = 0; k < kFilasSerie; ++k)
            for (int g = 0; g < 3; ++g) s[static_cast<std::size_t>(indiceSerie(g, k))][h] += filas[k][g];
    }
}

const char* tituloSerie(int serie) {
    static const char* const comunes[kFilaVentilacion] = {
        "Total", "Cond. Muros Ext.", "Cond. Muros Int.", "Cond. Cubiertas", "Cond. Suelos",
        "Cond. Ventanas", "Total Conducci\xF3n", "Rad. Ventanas", "Infiltraci\xF3n",
        "Total Cargas Externas", "Ocupantes", "Iluminaci\xF3n", "Equipos", "Total Cargas Internas",
        "Puentes T\xE9rmicos", "Almacenamiento"};
    static const char* const finales[3][2] = {{"Ventilaci\xF3n Sensible", "Bater\xED" "a Sensible"},
                                              {"Ventilaci\xF3n Latente", "Bater\xED" "a Latente"},
                                              {"Ventilaci\xF3n Total", "Bater\xED" "a Total"}};
    if (serie < 0 || serie >= 3 * kFilasSerie) return "";
    const int k = serie % kFilasSerie;
    return k < kFilaVentilacion ? comunes[k] : finales[serie / kFilasSerie][k - kFilaVentilacion];
}

RangoSeries rangoSeries(const SeriesCargas& series) {
    RangoSeries r;
    bool primero = true;
    for (const SerieHoras& serie : series)
        for (double v : serie) {
            r.minimo = primero ? v : std::min(r.minimo, v);
            r.maximo = primero ? v : std::max(r.maximo, v);
            primero = false;
        }
    return r;
}

RangoSeries ejeCargas(const SeriesCargas& series) {
    RangoSeries r = rangoSeries(series);
    auto fuera = [](double v, bool arriba) { return v * ((v >= 0) == arriba ? 1.05 : 0.95); };
    r.minimo = fuera(r.minimo, false);
    r.maximo = fuera(r.maximo, true);
    if (r.maximo - r.minimo < 2) {
        r.minimo -= 1;
        r.maximo += 1;
    }
    return r;
}

SeriesEdificio aSeriesEdificio(const SeriesCargas& series) {
    SeriesEdificio edificio{};
    for (int g = 0; g < 3; ++g)
        for (int k = 0; k < kFilasSerie; ++k) {
            const int destino = kFilasSerieEdificio * g + (k < 2 ? k : k - 1);
            for (int h = 0; h < 24; ++h)
                edificio[static_cast<std::size_t>(destino)][h] += series[static_cast<std::size_t>(indiceSerie(g, k))][h];
        }
    return edificio;
}
