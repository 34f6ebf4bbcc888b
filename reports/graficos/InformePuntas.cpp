// The peak-load section of a space in the demand results' report.
#include "InformeResultados.h"

#include "Grafico.h"
#include "climate/Meteorologia.h"
#include "reports/DocumentoPDF.h"
#include "results/ResEspacio.h"
#include "results/UnionResEspacio.h"

#include <cstdio>

namespace {

std::string fijo(double v, const char* formato) {
    char t[64];
    std::snprintf(t, sizeof t, formato, v);
    return t;
}

// "enero, jueves a las 8 horas".
std::string momentoPunta(const PicoCarga& p) {
    return nombreMes(static_cast<int>(p.mesPunta)) + ", " + nombreDiaSemana(p.diaSemanaPunta) +
           " a las " + fijo(p.horaPunta, "%g") + " horas";
}

// Texts of one regime and season.
struct TextosPuntas {
    const char* titulo;
    const char* bateria;   // caption of the coil peak
};

TextosPuntas textos(Temperatura t, Estacion e) {
    const bool variable = t == Temperatura::variable;
    if (e == Estacion::calefaccion)
        return {variable ? "Carga Punta de Calefacci\xF3n a Temperatura Variable (kW)"
                         : "Carga Punta de Calefacci\xF3n a Temperatura Constante (kW)",
                "Para Punta Sensible en la Bater\xED" "a"};
    return {variable ? "Carga Punta de Refrigeraci\xF3n, a Temperatura Variable (kW)"
                     : "Carga Punta de Refrigeraci\xF3n, a Temperatura Constante (kW)",
            "Para Punta Total en la Bater\xED" "a"};
}

// Heading, picture, caption and table title of an hourly section.
struct TextosHoraria {
    const char* imagen;
    const char* titulo;
    const char* tabla;
};

TextosHoraria textosHoraria(Temperatura t, Estacion e, Criterio c) {
    static const TextosHoraria tabla[2][2][2] = {
        {{{"EHI1.jpg",
           "Resultados Horarios de Calefacci\xF3n para Punta en el Local, a Temperatura Variable",
           "Tabla de Evoluci\xF3n Horaria de Cargas de Calefacci\xF3n para Punta en el Local, a "
           "Temperatura Variable ( kW):"},
          {"EHI1B.jpg",
           "Resultados Horarios de Calefacci\xF3n para Punta en la Bater\xED" "a, a Temperatura Variable",
           "Tabla de Evoluci\xF3n Horaria de Cargas de Calefacci\xF3n para Punta en la Bater\xED" "a, a "
           "Temperatura Variable (kW):"}},
         {{"EHV1.jpg",
           " Resultados Horarios de Refrigeraci\xF3n para Punta en el Local, a Temperatura Variable",
           "Tabla de Evoluci\xF3n Horaria de Cargas de Refrigeraci\xF3n para Punta en el Local, a "
           "Temperatura Variable ( kW):"},
          {"EHV1B.jpg",
           " Resultados Horarios de Refrigeraci\xF3n para Punta en la Bater\xED" "a, a Temperatura Variable",
           "Tabla de Evoluci\xF3n Horaria de Cargas de Refrigeraci\xF3n para Punta en la Bater\xED" "a, a "
           "Temperatura Variable ( kW):"}}},
        {{{"EHI1C.jpg",
           "Resultados Horarios de Calefacci\xF3n para Punta en el Local, a Temperatura Constante",
           "Tabla de Evoluci\xF3n Horaria de Cargas de Calefacci\xF3n para Punta en el Local, a "
           "Temperatura Constante ( kW):"},
          {"EHI1CB.jpg",
           "Resultados Horarios de Calefacci\xF3n para Punta en la Bater\xED" "a, a Temperatura Constante",
           "Tabla de Evoluci\xF3n Horaria de Cargas de Calefacci\xF3n para Punta en la Bater\xED" "a, a "
           "Temperatura Constante ( kW):"}},
         {{"EHV1C.jpg",
           "Resultados Horarios de Refrigeraci\xF3n para Punta en el Local, a Temperatura Constante",
           "Tabla de Evoluci\xF3n Horaria de Cargas de Refrigeraci\xF3n para Punta en el Local, a "
           "Temperatura Constante ( kW):"},
          {"EHV1CB.jpg",
           "Resultados Horarios de Refrigeraci\xF3n para Punta en la Bater\xED" "a, a Temperatura Constante",
           "Tabla de Evoluci\xF3n Horaria de Cargas de Refrigeraci\xF3n para Punta en la Bater\xED" "a, a "
           "Temperatura Constante ( kW):"}}}};
    return tabla[static_cast<int>(t)][static_cast<int>(e)][static_cast<int>(c)];
}

constexpr float cm = 28.34f;

}  // namespace

void InformeResultados::tablasPuntas(const FuentePuntas& fuente, Temperatura t, Estacion e) {
    const bool calefaccion = e == Estacion::calefaccion;
    const PicoCarga& local = fuente.pico(t, e, Criterio::local);
    const PicoCarga& bateria = fuente.pico(t, e, Criterio::bateria);
    const TextosPuntas tx = textos(t, e);
    doc_.escribirTitulo(tx.titulo, 2);
    doc_.escribirTextoSangradoTamano("", "", 3, 12);
    doc_.ponAltoLinea(0.6 * cm);
    const std::vector<double> anchosPuntas{0.202, 0.399, 0.399};
    // A group prints no peak moments; its unit goes in the titles' row instead.
    const char* unidad = !fuente.grupo ? " " : t == Temperatura::variable && calefaccion ? " kW" : "kW";
    doc_.escribirCabeceraTablaPrimeraLibre({unidad, "Para Punta Sensible en el Local", tx.bateria}, anchosPuntas);
    if (!fuente.grupo)
        doc_.escribirCabeceraTablaPrimeraLibre({"kW", momentoPunta(local), momentoPunta(bateria)}, anchosPuntas);
    const int columnas = calefaccion ? 2 : 3;
    std::vector<double> anchos{0.202};
    ListaTextos tipos{" "};
    for (int pico = 0; pico < 2; ++pico)
        for (int c = 0; c < columnas; ++c) {
            anchos.push_back(calefaccion ? 0.1995 : 0.133);
            tipos.push_back(c == 0 ? "Sensible" : c == 1 ? "Latente" : "Total");
        }
    doc_.escribirCabeceraTablaPrimeraLibre(tipos, anchos);
    auto fila = [&](const char* etiqueta, int r) {
        ListaTextos t{etiqueta};
        for (const PicoCarga* p : {&local, &bateria})
            for (int c = 0; c < columnas; ++c)
                t.push_back(fijo(p->cargasPunta[r][c] * 0.001, "%.1f"));
        doc_.escribirFilaTabla(t, anchos);
    };
    const char* principales[] = {"Local", "Ventilaci\xF3n", "Total"};
    for (int r = 0; r < 3; ++r) {
        fila(principales[r], r);
        // Only the heating tables repeat their header on a new page.
        if (calefaccion && doc_.comprobarSaltoPagina())
            doc_.escribirCabeceraTablaPrimeraLibre(tipos, anchos);
    }
    doc_.escribirTextoSangradoTamano("", "", 3, 12);
    doc_.escribirTextoSangradoTamano("Desglose:", "", 3, 12);
    doc_.escribirCabeceraTablaPrimeraLibre({"kW", "Para Punta Sensible en el Local", tx.bateria}, anchosPuntas);
    doc_.escribirCabeceraTablaPrimeraLibre(tipos, anchos);
    for (const FilaDesglose& f : filasDesglose())
        fila(f.titulo, f.fila);
}

void InformeResultados::seccionHoraria(const FuentePuntas& fuente, Temperatura t, Estacion e, Criterio c) {
    const bool calefaccion = e == Estacion::calefaccion;
    const CargasDia dia = fuente.dia(t, e, c);
    const SeriesCargas& series = calefaccion ? dia.calefaccion : dia.refrigeracion;
    const TextosHoraria tx = textosHoraria(t, e, c);
    Grafico grafico("", Grafico::Tipo::lineas);
    ListaTextos horas;
    for (int h = 0; h < 24; ++h)
        horas.push_back(std::to_string(h));
    grafico.ponCategorias(horas);
    auto serie = [&](int i, const char* nombre, int r, int g, int b) {
        grafico.anadirSerie({nombre, std::vector<double>(series[i].begin(), series[i].end()), r, g, b});
    };
    serie(0, "Local Sensible", 255, 0, 0);
    const int bateriaSensible = indiceSerie(0, kFilaBateria), bateriaTotal = indiceSerie(2, kFilaBateria);
    serie(bateriaSensible, tituloSerie(bateriaSensible), 0, 0, 255);
    if (!calefaccion)
        serie(bateriaTotal, tituloSerie(bateriaTotal), 0, 128, 0);
    grafico.guardarJPEG(rutaTmp(tx.imagen), 640, 360);
    doc_.terminarPagina();
    doc_.nuevaPagina();
    doc_.escribirTitulo(tx.titulo, 2);
    doc_.insertarImagen(rutaTmp(tx.imagen), 0.7f);
    doc_.escribirPieFigura(calefaccion ? " Carga de Calefacci\xF3n (W)" : " Carga de Refrigeraci\xF3n (W)");
    escribirTablaHoraria(series, tx.tabla);
}

void InformeResultados::escribirTablaHoraria(const SeriesCargas& series, const std::string& titulo) {
    doc_.terminarPagina();
    doc_.fijarOrientacion(1);
    doc_.nuevaPagina();
    doc_.escribirTextoSangradoTamano(titulo, "", 3, 12);
    doc_.ponAltoLinea(0.52 * cm);
    // 22 columns of one width: the hour, twelve sensible parts that add up to the room's
    // sensible load with the storage, three latent ones, then the totals.
    const double ancho = 1.0 / 22;
    doc_.escribirCabeceraTablaPrimeraLibre({"kW", "Cargas sensibles en el Local", "Cargas latentes en el Local",
                                            "Total Local", "Ventilaci\xF3n", "Total"},
                                           {ancho, 12 * ancho, 3 * ancho, 2 * ancho, 2 * ancho, 2 * ancho});
    doc_.escribirCabeceraTablaMarcada({"  ", "Conducci\xF3n Cerramientos", "Radiac.", "Fuentes internas",
                                       "Infiltrac.", "Almac.", "Fuentes internas", "Infiltrac.", "Sensible",
                                       "Latente", "Sensible", "Latente", "Sensible", "Latente"},
                                      {ancho, 6 * ancho, ancho, 3 * ancho, ancho, ancho, 2 * ancho, ancho, ancho,
                                       ancho, ancho, ancho, ancho, ancho},
                                      {"No", "Si", "Si", "Si", "No", "No", "Si", "No", "No", "No", "No", "No", "No",
                                       "No"});
    const std::vector<double> anchos(22, ancho);
    doc_.escribirCabeceraTablaMarcada({"Hora", "Ext.", "Cub.", "Suelos", "Int.", "Vent.", "P.T.", "Vent.",
                                       "Ocupac.", "Ilumina.", "Equipos", " ", " ", "Ocupac.", "Equipos", " ", " ",
                                       " ", " ", " ", " ", " "},
                                      anchos,
                                      {"Si", "Si", "Si", "Si", "Si", "Si", "Si", "Si", "Si", "Si", "Si", "No", "No",
                                       "Si", "Si", "No", "No", "No", "No", "No", "No", "No"});
    auto sensible = [](int fila) { return indiceSerie(0, fila); };
    auto latente = [](int fila) { return indiceSerie(1, fila); };
    const int orden[] = {sensible(1),  sensible(3),  sensible(4),  sensible(2),  sensible(5),
                         sensible(14), sensible(7),  sensible(10), sensible(11), sensible(12),
                         sensible(8),  sensible(15), latente(10),  latente(12),  latente(8),
                         sensible(0),  latente(0),   sensible(kFilaVentilacion), latente(kFilaVentilacion),
                         sensible(kFilaBateria), latente(kFilaBateria)};
    for (int h = 0; h < 24; ++h) {
        ListaTextos fila{std::to_string(h)};
        for (int s : orden) {
            const double kw = series[static_cast<std::size_t>(s)][h] * 0.001;
            fila.push_back(fijo(kw, kw >= 99.99 ? "%.1f" : "%.2f"));
        }
        doc_.escribirFilaTabla(fila, anchos);
    }
    doc_.ponAltoLinea(0.6 * cm);
    doc_.fijarOrientacion(0);
}

void InformeResultados::escribirCargasPunta(const FuentePuntas& fuente) {
    doc_.escribirTextoSangradoTamano("Superficie: " + fijo(fuente.superficie, "%.1f") + " m\xB2", "", 3, 12);
    for (Temperatura t : {Temperatura::variable, Temperatura::constante}) {
        const OpcionesPuntas& o = t == Temperatura::variable ? opciones_.puntasVariable : opciones_.puntasConstante;
        const bool constante = t == Temperatura::constante;
        if (o.tablasCalefaccion) {
            if (constante) {
                doc_.terminarPagina();
                doc_.nuevaPagina();
            }
            tablasPuntas(fuente, t, Estacion::calefaccion);
        }
        if (o.horariaCalLocal)
            seccionHoraria(fuente, t, Estacion::calefaccion, Criterio::local);
        if (o.horariaCalBateria)
            seccionHoraria(fuente, t, Estacion::calefaccion, Criterio::bateria);
        if (o.tablasRefrigeracion) {
            const bool algoAntes = o.tablasCalefaccion || o.horariaCalLocal || o.horariaCalBateria;
            if (constante || algoAntes) {
                doc_.terminarPagina();
                doc_.nuevaPagina();
            }
            tablasPuntas(fuente, t, Estacion::refrigeracion);
        }
        if (o.horariaRefLocal)
            seccionHoraria(fuente, t, Estacion::refrigeracion, Criterio::local);
        if (o.horariaRefBateria)
            seccionHoraria(fuente, t, Estacion::refrigeracion, Criterio::bateria);
    }
}

void InformeResultados::escribirPDFCargasPunta(const ResEspacio& espacio, const std::string& rutaTempera) {
    FuentePuntas fuente;
    fuente.superficie = espacio.dameSuperficie();
    fuente.pico = [&](Temperatura t, Estacion e, Criterio c) -> const PicoCarga& { return espacio.damePico(t, e, c); };
    fuente.dia = [&](Temperatura t, Estacion e, Criterio c) {
        const int mes = espacio.damePico(t, e, c).mesPuntaAnual;
        return e == Estacion::calefaccion ? espacio.calcularDia(t, -1, mes, Criterio::local, c, rutaTempera)
                                          : espacio.calcularDia(t, mes, -1, c, Criterio::local, rutaTempera);
    };
    fuente.grupo = false;
    escribirCargasPunta(fuente);
}

void InformeResultados::escribirPDFCargasPunta(UnionResEspacio& grupo) {
    FuentePuntas fuente;
    fuente.superficie = grupo.dameSuperficie();
    fuente.pico = [&](Temperatura t, Estacion e, Criterio c) -> const PicoCarga& { return grupo.damePico(t, e, c); };
    fuente.dia = [&](Temperatura t, Estacion e, Criterio c) {
        const int mes = grupo.damePico(t, e, c).mesPuntaAnual;
        const bool cal = e == Estacion::calefaccion;
        const int mesRef = cal ? -1 : mes, mesCal = cal ? mes : -1;
        const Criterio cRef = cal ? Criterio::local : c, cCal = cal ? c : Criterio::local;
        return t == Temperatura::variable ? grupo.mostrarCargasHorariasTVar(mesRef, mesCal, cRef, cCal)
                                          : grupo.mostrarCargasHorariasTCte(mesRef, mesCal, cRef, cCal);
    };
    fuente.grupo = true;
    escribirCargasPunta(fuente);
}
