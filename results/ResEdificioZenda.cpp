#include "ResEdificioZenda.h"

#include <strings.h>

#include <algorithm>
#include <cmath>

#include "ResEdificio.h"

ResEdificioZenda::ResEdificioZenda(const std::string& nombre) : Contenedor(nombre) {}

void ResEdificioZenda::leerResultadosObjeto(std::FILE* f) {
    leerBloqueEdificio(f, objeto_);
    if (objeto_.numEspacios == 0) return;
    cumple_ = true;
    mayorCal_ = mayorRef_ = 0;
    for (const FilaEspacio& fila : objeto_.filas) {
        mayorCal_ = std::max(mayorCal_, std::fabs(fila.calefaccion));
        mayorRef_ = std::max(mayorRef_, std::fabs(fila.refrigeracion));
    }
}

void ResEdificioZenda::leerResultadosReferencia(std::FILE* f) { leerBloqueEdificio(f, referencia_); }

void ResEdificioZenda::dameReal(const std::string& p, float& v) {
    if (p == "nZonas")
        v = static_cast<float>(objeto_.numEspacios);
    else if (p == "CalTotal")
        v = objeto_.anualCal;
    else if (p == "RefTotal")
        v = objeto_.anualRef;
    else if (p == "CalTotal referencia")
        v = referencia_.anualCal;
    else if (p == "RefTotal referencia")
        v = referencia_.anualRef;
}

void ResEdificioZenda::dameEntero(const std::string& p, int& v) {
    if (p == "nZonas") v = objeto_.numEspacios;
}

int ResEdificioZenda::dameDemandasEspacio(const std::string& nombre, float& cal, float& ref) const {
    for (const FilaEspacio& fila : objeto_.filas) {
        if (strcasecmp(fila.nombre.c_str(), nombre.c_str()) != 0) continue;
        cal = fila.calefaccion;
        ref = fila.refrigeracion;
        return 1;
    }
    return 0;
}

bool ResEdificioZenda::calcularCumplimiento() {
    const float H = std::fabs(objeto_.anualCal), C = std::fabs(objeto_.anualRef);
    const float Hr = std::fabs(referencia_.anualCal), Cr = std::fabs(referencia_.anualRef);
    if (avisosMostrados_)
        cumple_ = false;
    else if (H != 0 && C != 0) {
        // A demand of at most 10 % of the other is left out.
        if (100 * H / C <= 10)
            cumple_ = C < Cr;
        else if (100 * C / H <= 10)
            cumple_ = H < Hr;
        else
            cumple_ = H < Hr && C < Cr;
    } else if (H != 0)
        cumple_ = H < Hr;
    else if (C != 0)
        cumple_ = C < Cr;
    else
        cumple_ = 0 < Hr;
    return cumple_;
}

namespace {

// 100·a/b, or 0 when b is 0.
float porcentaje(float a, float b) { return b != 0 ? 100 * a / b : 0.0f; }

}  // namespace

bool ResEdificioZenda::verificarCumplimiento(ListaTextos& lista) {
    const bool cumple = calcularCumplimiento();
    const float H = std::fabs(objeto_.anualCal), C = std::fabs(objeto_.anualRef);
    const float Hr = std::fabs(referencia_.anualCal), Cr = std::fabs(referencia_.anualRef);
    const std::pair<float, float> pares[4] = {{H, Hr}, {C, Cr}, {H, H + C}, {C, H + C}};
    for (const auto& [a, b] : pares) lista.push_back(b != 0 ? formatoFijo(100 * a / b, 1) : "0");
    return cumple;
}

std::vector<std::string> ResEdificioZenda::damePorcentajes() const {
    const float H = std::fabs(objeto_.anualCal), C = std::fabs(objeto_.anualRef);
    const float Hr = std::fabs(referencia_.anualCal), Cr = std::fabs(referencia_.anualRef);
    // The form's shares go to 0 on the signed sum (heating negative).
    const bool sinSuma = objeto_.anualCal + objeto_.anualRef == 0;
    return {formatoFijo(porcentaje(H, Hr), 1), formatoFijo(porcentaje(C, Cr), 1),
            formatoFijo(sinSuma ? 0 : porcentaje(H, H + C), 1),
            formatoFijo(sinSuma ? 0 : porcentaje(C, H + C), 1)};
}

ResEdificioZenda::Grafico ResEdificioZenda::dameGrafico() const {
    const float H = std::fabs(objeto_.anualCal), C = std::fabs(objeto_.anualRef);
    const float Hr = std::fabs(referencia_.anualCal), Cr = std::fabs(referencia_.anualRef);
    const float S = H + C;
    auto referencia = [S](float x, float xr) {
        return x == 0 || xr == 0 ? 0.0f : porcentaje(x, S) / porcentaje(x, xr) * 100;
    };
    Grafico g;
    g.calObjeto = porcentaje(H, S);
    g.calReferencia = referencia(H, Hr);
    g.refObjeto = porcentaje(C, S);
    g.refReferencia = referencia(C, Cr);
    g.calRojo = g.calObjeto >= g.calReferencia;
    g.refRojo = g.refObjeto >= g.refReferencia;
    g.maximoEje = 1.1f * std::max({g.calObjeto, g.calReferencia, g.refObjeto, g.refReferencia});
    g.total = S;
    return g;
}

std::vector<std::vector<std::string>> ResEdificioZenda::dameTablaEspacios() const {
    std::vector<std::vector<std::string>> tabla;
    auto celda = [](float v) { return formatoFijo(v, 1) + "  "; };
    for (int i = 0; i < objeto_.numEspacios; ++i) {
        const FilaEspacio& o = objeto_.filas[static_cast<std::size_t>(i)];
        // Rows past the reference's own rows have no reference value.
        const bool conReferencia = i < referencia_.numEspacios;
        const float rc = conReferencia ? referencia_.filas[static_cast<std::size_t>(i)].calefaccion : 0;
        const float rr = conReferencia ? referencia_.filas[static_cast<std::size_t>(i)].refrigeracion : 0;
        tabla.push_back({o.nombre, celda(o.area), std::to_string(o.multiplicador) + "  ",
                         celda(porcentaje(std::fabs(o.calefaccion), mayorCal_)),
                         celda(rc != 0 ? std::fabs(o.calefaccion / rc) * 100 : 0),
                         celda(porcentaje(std::fabs(o.refrigeracion), mayorRef_)),
                         celda(rr != 0 ? std::fabs(o.refrigeracion / rr) * 100 : 0)});
    }
    return tabla;
}

void ResEdificioZenda::rellenarTablaInforme(std::vector<ListaTextos>& columnas) {
    columnas.resize(7);
    for (const auto& fila : dameTablaEspacios())
        for (std::size_t c = 0; c < 7; ++c) columnas[c].push_back(fila[c]);
}

void ResEdificioZenda::obtenerTablaMensual(std::vector<ListaTextos>& listas) const {
    listas.assign(5, {});
    for (int m = 0; m < 12; ++m) listas[0].push_back(nombreMes(m));
    listas[0].push_back("Total");
    const std::array<float, 12>* series[4] = {&objeto_.mensualCal, &referencia_.mensualCal,
                                              &objeto_.mensualRef, &referencia_.mensualRef};
    for (int s = 0; s < 4; ++s) listarMensuales(*series[s], listas[s + 1], 1);
}

ListaTextos agruparMensajes(const ListaTextos& mensajes, const ListaTextos& grupos) {
    ListaTextos vistos, lineas;
    for (const std::string& g : grupos)
        if (std::find(vistos.begin(), vistos.end(), g) == vistos.end()) vistos.push_back(g);
    for (const std::string& g : vistos) {
        lineas.push_back(g);
        lineas.push_back("");
        for (std::size_t i = 0; i < mensajes.size() && i < grupos.size(); ++i)
            if (grupos[i] == g) lineas.push_back(mensajes[i]);
        lineas.push_back("");
    }
    return lineas;
}

std::vector<MotivosRequisito> agruparMotivos(const ListaTextos& mensajes, const ListaTextos& grupos) {
    auto sinComillas = [](std::string t) {
        t.erase(std::remove(t.begin(), t.end(), '"'), t.end());
        return t;
    };
    std::vector<MotivosRequisito> motivos;
    for (std::size_t i = 0; i < mensajes.size() && i < grupos.size(); ++i) {
        const std::string requisito = sinComillas(grupos[i]);
        auto g = std::find_if(motivos.begin(), motivos.end(),
                              [&](const MotivosRequisito& m) { return m.requisito == requisito; });
        if (g == motivos.end()) g = motivos.insert(motivos.end(), {requisito, {}});
        g->elementos.push_back(sinComillas(mensajes[i]));
    }
    return motivos;
}

void ResEdificioZenda::mostrarAvisos(std::vector<ListaTextos>& listas) {
    listas.resize(2);
    lineasAvisos_ = agruparMensajes(listas[0], listas[1]);
    avisosVisibles_ = true;
    avisosMostrados_ = true;
}

void ResEdificioZenda::ocultarAvisos() {
    lineasAvisos_.clear();
    avisosVisibles_ = false;
}
