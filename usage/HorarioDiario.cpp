/*
 * Holds one day's type and 24 hourly values, filled from a BDL record or from one line of text,
 * and lets callers get or set them by property name. Record reading turns fractions into percent,
 * so the text line and the property lists carry values already scaled. The text line keeps name,
 * type, one reserve state and the values; the index is not in it and comes only from a record.
 */
#include "HorarioDiario.h"

#include <vector>

#include "FormatoUso.h"
#include "common/ErrorLectura.h"
#include "common/LeerBDL.h"
#include "common/Util.h"

HorarioDiario::HorarioDiario(const std::string& nombre)
    : ObjetoBase(nombre), tipo_("FRACCI\xD3N") {
    tipo = codigo;
}

void HorarioDiario::leer(LeerBDL* lector) {
    if (!lector) return;
    leerTexto(lector, "TYPE", tipo_, estadoTipo_);
    leerEntero(lector, "INDEX", indice_, estadoIndice_);
    std::vector<float> leidos;
    // On a nonzero result the values already held stay as they are; only their state goes green.
    if (lector->leerValoresHorario("VALUES", 24, leidos) != 0) {
        estadoValores_ = clGreen;
        return;
    }
    // A short list is filled with zeros up to hour 23.
    leidos.resize(24, 0.0f);
    if (tipo_ == "FRACTION") {
        // Repeats copy the stored, already scaled hour, so they can chain: 0.5, 1001, 1001 gives
        // 50, 50, 50.
        for (int h = 0; h < 24; ++h) {
            // A value above 1000 repeats the hour before; hour 0 has none and holds 0.
            if (leidos[h] > 1000)
                valores_[h] = h > 0 ? valores_[h - 1] : 0.0f;
            else
                valores_[h] = leidos[h] * 100;
        }
    } else {
        for (int h = 0; h < 24; ++h) valores_[h] = leidos[h];
    }
    estadoValores_ = clBlue;
}

void HorarioDiario::escribirFicheroTexto(FILE* f) {
    std::string n = nombre;
    std::string t = tipo_;
    std::fprintf(f, "%s ", Util::protegerEspacios(n).c_str());
    std::fprintf(f, "%s ", Util::protegerEspacios(t).c_str());
    std::fprintf(f, "%f ", static_cast<double>(estadoReserva_));
    for (float v : valores_) std::fprintf(f, "%f ", static_cast<double>(v));
    std::fprintf(f, "\n");
}

void HorarioDiario::leerFicheroTexto(FILE* f) {
    std::string n, t;
    float reserva = 0;
    std::array<float, 24> v{};
    // Everything is read into locals and checked first, so a line that throws leaves the schedule
    // unchanged.
    if (!FormatoUso::leerPalabra(f, n) || !FormatoUso::leerPalabra(f, t) ||
        !FormatoUso::leerReal(f, reserva))
        throw ErrorLectura("horario diario incompleto");
    for (float& x : v)
        if (!FormatoUso::leerReal(f, x)) throw ErrorLectura("horario diario incompleto");
    Util::restaurarEspacios(n);
    Util::restaurarEspacios(t);
    if (!esNombreDeRegistro(n) || !esNombreDeRegistro(t))
        throw ErrorLectura("nombre no v\xE1lido");
    cambiarNombre(n);
    tipo_ = t;
    // The state was written as a real; negative, NaN or 2^32 and above becomes clGreen, which
    // keeps the cast in range.
    estadoReserva_ = reserva >= 0 && reserva < 4294967296.0f ? static_cast<Estado>(reserva) : clGreen;
    valores_ = v;
}

void HorarioDiario::dameEntero(const std::string& propiedad, int& valor) {
    if (propiedad == "Indice") valor = indice_;
}

void HorarioDiario::dameTexto(const std::string& propiedad, std::string& valor) {
    if (propiedad == "Tipo") valor = tipo_;
}

void HorarioDiario::ponTexto(const std::string& propiedad, const std::string& valor) {
    if (propiedad == "Tipo") ponTextoEstado(tipo_, estadoTipo_, valor, "FRACCION");
}

void HorarioDiario::dameLista(const std::string& propiedad, ListaTextos& lista) {
    if (propiedad != "Valores") return;
    lista.clear();
    for (float v : valores_) lista.push_back(FormatoUso::real(v));
}

void HorarioDiario::ponLista(const std::string& propiedad, const ListaTextos& lista) {
    if (propiedad != "Valores") return;
    // Entries past 24 are ignored, and hours without a readable entry keep their value.
    for (std::size_t i = 0; i < lista.size() && i < 24; ++i) {
        float v = valores_[i];
        if (FormatoUso::aReal(lista[i], v)) valores_[i] = v;
    }
}
