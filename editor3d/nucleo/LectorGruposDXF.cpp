/*
 * Reads a DXF text as pairs of lines, a group code and its value. Each leerPar call replaces the
 * current pair, which real and entero then convert on request. It returns false at the EOF group,
 * and anything malformed leaves through fallo as an ErrorDXF carrying the number of the last line
 * read.
 */
#include "LectorGruposDXF.h"

#include <charconv>
#include <cmath>

namespace {

// Spaces inside a value go too: "MI CAPA" becomes "MICAPA".
std::string sinBlancos(std::string_view linea) {
    std::string s;
    s.reserve(linea.size());
    for (char c : linea)
        if (c != ' ') s += c;
    return s;
}

}  // namespace

LectorGruposDXF::LectorGruposDXF(std::string texto) : texto_(std::move(texto)) {}

bool LectorGruposDXF::leerLinea(std::string& linea) {
    if (pos_ >= texto_.size()) return false;
    std::size_t fin = texto_.find('\n', pos_);
    if (fin == std::string::npos) fin = texto_.size();
    ++linea_;
    if (fin - pos_ > maxLinea) fallo("l\xEDnea demasiado larga");
    linea = sinBlancos(std::string_view(texto_).substr(pos_, fin - pos_));
    // This may pass the end of the text, which the >= test above allows for.
    pos_ = fin + 1;
    return true;
}

bool LectorGruposDXF::leerPar() {
    if (terminado_) return false;
    std::string codigo, valor;
    if (!leerLinea(codigo)) fallo("el fichero est\xE1 incompleto (falta el grupo EOF)");
    if (!leerLinea(valor)) fallo("el fichero est\xE1 incompleto (grupo sin valor)");
    int c = 0;
    const auto [fin, ec] = std::from_chars(codigo.data(), codigo.data() + codigo.size(), c);
    // The whole line must be the number, so "10a" is refused, and so is a carriage return left at
    // its end.
    if (codigo.empty() || ec != std::errc() || fin != codigo.data() + codigo.size() || c < 0)
        fallo("c\xF3" "digo de grupo no v\xE1lido");
    codigo_ = c;
    valor_ = std::move(valor);
    if (codigo_ == 0 && valor_ == "EOF") terminado_ = true;
    return !terminado_;
}

float LectorGruposDXF::real() const {
    std::string t = valor_;
    for (char& c : t)
        if (c == ',') c = '.';
    float v = 0;
    // from_chars does not accept a leading plus sign, so it is skipped here.
    const char* inicio = t.data() + (!t.empty() && t[0] == '+' ? 1 : 0);
    const auto [fin, ec] = std::from_chars(inicio, t.data() + t.size(), v);
    if (t.empty() || ec != std::errc() || fin != t.data() + t.size() || !std::isfinite(v))
        fallo("n\xFAmero no v\xE1lido");
    return v;
}

int LectorGruposDXF::entero() const {
    int v = 0;
    const char* inicio = valor_.data() + (!valor_.empty() && valor_[0] == '+' ? 1 : 0);
    const auto [fin, ec] = std::from_chars(inicio, valor_.data() + valor_.size(), v);
    if (valor_.empty() || ec != std::errc() || fin != valor_.data() + valor_.size()) fallo("entero no v\xE1lido");
    return v;
}

void LectorGruposDXF::fallo(const std::string& motivo) const {
    throw ErrorDXF("l\xEDnea " + std::to_string(linea_) + ": " + motivo);
}
