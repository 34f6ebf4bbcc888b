#include "GraficosInformeQt.h"

#include "results/ResEdificio.h"
#include "results/ResEdificioZenda.h"
#include "results/ResultadosZenda.h"

Grafico GraficosInformeQt::graficoEdificio(const ResEdificioZenda& edificio) {
    return graficoEdificio(edificio.dameGrafico());
}

std::string GraficosInformeQt::tituloEjeEdificio(float total) {
    return "% de " + formatoFijo(total, 1) + " kWh/m\xB2\xB7" "a\xF1o, la demanda del edificio";
}

Grafico GraficosInformeQt::graficoEdificio(const ResEdificioZenda::Grafico& g) {
    Grafico grafico("", Grafico::Tipo::barras);
    grafico.ponCategorias({"Calefacci\xF3n", "Refrigeraci\xF3n"});
    grafico.ponTituloEjeX("Demanda anual");
    grafico.ponTituloEjeY(tituloEjeEdificio(g.total));
    // From 0 to 1.1 times the largest bar.
    if (g.maximoEje > 0)
        grafico.ponRangoY(0, g.maximoEje);
    auto color = [](bool rojo) { return rojo ? Grafico::Serie{"", {}, 255, 0, 0}
                                             : Grafico::Serie{"", {}, 0, 128, 0}; };
    // Both object bars in one series when they share a colour, so the legend never shows
    // two entries of the same colour; a red and a green bar each get their own entry.
    if (g.calRojo == g.refRojo) {
        Grafico::Serie edificio = color(g.calRojo);
        edificio.nombre = "Edificio";
        edificio.valores = {g.calObjeto, g.refObjeto};
        grafico.anadirSerie(edificio);
    } else {
        Grafico::Serie calefaccion = color(g.calRojo);
        calefaccion.nombre = "Edificio: calefacci\xF3n";
        calefaccion.valores = {g.calObjeto, 0};
        Grafico::Serie refrigeracion = color(g.refRojo);
        refrigeracion.nombre = "Edificio: refrigeraci\xF3n";
        refrigeracion.valores = {0, g.refObjeto};
        grafico.anadirSerie(calefaccion);
        grafico.anadirSerie(refrigeracion);
    }
    grafico.anadirSerie({"Referencia", {g.calReferencia, g.refReferencia}, 0, 255, 255});
    return grafico;
}

bool GraficosInformeQt::guardarGraficoEdificio(const ResultadosZenda& resultados,
                                               const std::string& ruta) {
    const auto* edificio = dynamic_cast<const ResEdificioZenda*>(resultados.dameResultadoEdificio());
    if (!edificio)
        return false;
    return graficoEdificio(*edificio).guardarJPEG(ruta, ancho, alto);
}
