#include "ResEdificio.h"

#include <cmath>
#include <cstdio>

ResEdificio::ResEdificio(const std::string& nombre)
    : Contenedor(nombre), agrupacionEdificio_(std::make_unique<UnionResEspacio>()) {
    tipo = 0;
}

ResPlanta::ResPlanta(const std::string& nombre) : Contenedor(nombre) { tipo = 1; }

const char* nombreMes(int mes) {
    static const char* const meses[12] = {"Enero", "Febrero", "Marzo",      "Abril",   "Mayo",      "Junio",
                                          "Julio", "Agosto",  "Septiembre", "Octubre", "Noviembre", "Diciembre"};
    return mes >= 0 && mes < 12 ? meses[mes] : "";
}

std::string formatoFijo(double valor, int decimales) {
    char texto[64];
    std::snprintf(texto, sizeof texto, "%.*f", decimales, valor);
    // No "-0.00" for a value that rounds to zero.
    std::string s = texto;
    if (s[0] == '-' && s.find_first_not_of("-0.") == std::string::npos) s.erase(0, 1);
    return s;
}

void ResEdificio::leerBloqueEdificio(std::FILE* f) { ::leerBloqueEdificio(f, bloque_); }

bool ResEdificio::usarMWh() const {
    const float area = dameAreaTotal();
    for (int m = 0; m < 12; ++m)
        if (std::fabs(bloque_.mensualCal[m] * area) > 9999 || std::fabs(bloque_.mensualRef[m] * area) > 9999)
            return true;
    return false;
}

float ResEdificio::dameLimiteMensual() const {
    float limite = 0;
    for (int m = 0; m < 12; ++m)
        limite = std::fmax(limite, std::fmax(bloque_.mensualRef[m], std::fabs(bloque_.mensualCal[m])));
    return limite;
}

void ResEdificio::dameReal(const std::string& propiedad, float& valor) {
    if (propiedad == "nZonas")
        valor = static_cast<float>(bloque_.numEspacios);
    else if (propiedad == "CalTotal")
        valor = objeto_.anualCal;
    else if (propiedad == "RefTotal")
        valor = objeto_.anualRef;
}

void ResEdificio::dameEntero(const std::string& propiedad, int& valor) {
    if (propiedad == "nZonas") valor = bloque_.numEspacios;
}

void ResEdificio::leerResultadosObjeto(std::FILE* f) { ::leerBloqueEdificio(f, objeto_); }
void ResEdificio::leerResultadosReferencia(std::FILE* f) { ::leerBloqueEdificio(f, referencia_); }

void listarMensuales(const std::array<float, 12>& meses, ListaTextos& lista, int decimales) {
    float suma = 0;
    for (float v : meses) {
        lista.push_back(formatoFijo(v, decimales));
        suma += v;
    }
    lista.push_back(formatoFijo(suma, decimales));
}

void ResEdificio::obtenerTablaMensual(ListaTextos& meses, ListaTextos& objCal, ListaTextos& refCal,
                                      ListaTextos& objRef, ListaTextos& refRef) const {
    for (int m = 0; m < 12; ++m) meses.push_back(nombreMes(m));
    meses.push_back("Total");
    listarMensuales(objeto_.mensualCal, objCal, 2);
    listarMensuales(referencia_.mensualCal, refCal, 2);
    listarMensuales(objeto_.mensualRef, objRef, 2);
    listarMensuales(referencia_.mensualRef, refRef, 2);
}

void ResEdificio::obtenerTablaEspacios(ListaTextos& nombres, ListaTextos& areas,
                                       ListaTextos& multiplicadores, ListaTextos& objCal,
                                       ListaTextos& refCal, ListaTextos& objRef,
                                       ListaTextos& refRef) const {
    const auto& filas = objeto_.filas;
    for (std::size_t i = 0; i < filas.size(); ++i) {
        const bool total = i + 1 == filas.size();
        const FilaEspacio* r = i < referencia_.filas.size() ? &referencia_.filas[i] : nullptr;
        nombres.push_back(total ? "Total" : filas[i].nombre);
        areas.push_back(formatoFijo(filas[i].area, 2));
        if (!total) multiplicadores.push_back(std::to_string(filas[i].multiplicador));
        objCal.push_back(formatoFijo(filas[i].calefaccion, 2));
        objRef.push_back(formatoFijo(filas[i].refrigeracion, 2));
        refCal.push_back(r ? formatoFijo(r->calefaccion, 2) : std::string());
        refRef.push_back(r ? formatoFijo(r->refrigeracion, 2) : std::string());
    }
}

bool ResEdificio::verificarCumplimiento(ListaTextos& lista) {
    const float oc = objeto_.dameSumaCal(), orf = objeto_.dameSumaRef();
    const float rc = referencia_.dameSumaCal(), rr = referencia_.dameSumaRef();
    for (float v : {oc, orf, rc, rr}) lista.push_back(formatoFijo(v, 2));
    return std::fabs(rc) > std::fabs(oc) && std::fabs(rr) > std::fabs(orf);
}
