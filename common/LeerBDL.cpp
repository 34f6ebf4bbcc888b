#include "LeerBDL.h"

#include "Directorios.h"
#include "ErrorLectura.h"
#include "platform/ErrorFichero.h"
#include "platform/FicheroTexto.h"
#include "platform/PuertoUI.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>
#include <cstring>
#include <cmath>
#include <functional>
#include <limits>
#include <type_traits>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace {

const char* const kEntrada = "$LIBRARY-ENTRY";
constexpr std::size_t kLargoEntrada = 14;
constexpr std::size_t kMaxEntrada = 4000;   // characters of one library entry
constexpr std::size_t kLargoLinea = 254;    // longer library lines read as several
const std::string kDefectos = "SET-DEFAULT FOR ";

constexpr std::array<bool, 256> kDeLaPalabra = [] {
    std::array<bool, 256> t{};
    for (int c = 0; c < 256; ++c)
        t[c] = (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_' ||
               c == '-' || c >= 0x80;
    return t;
}();

bool esDeLaPalabra(unsigned char c) { return kDeLaPalabra[c]; }

bool esCifra(char c) { return c >= '0' && c <= '9'; }

constexpr std::size_t kMaxTablaPalabras = 64 * 1024;   // bytes of a text whose words are listed

// A hash of a word from its first and last eight bytes and its length.
std::uint32_t resumir(const char* p, std::size_t n) {
    std::uint64_t a = 0, b = n;
    if (n >= 8) {
        std::memcpy(&a, p, 8);
        std::uint64_t u;
        std::memcpy(&u, p + n - 8, 8);
        b ^= u;
    } else {
        for (std::size_t i = 0; i < n; ++i) a = (a << 8) | static_cast<unsigned char>(p[i]);
    }
    const std::uint64_t h = a * 0x9E3779B97F4A7C15ull ^ (b * 0xC2B2AE3D27D4EB4Full + (b >> 29));
    return static_cast<std::uint32_t>(h >> 32) ^ static_cast<std::uint32_t>(h);
}

// A text of word characters only: found whole, it is a whole run of them.
bool esPalabraSola(const std::string& s) {
    return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) { return esDeLaPalabra(static_cast<unsigned char>(c)); });
}

bool esBlanco(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

std::size_t saltarBlancos(const std::string& t, std::size_t p) {
    while (p < t.size() && esBlanco(t[p])) ++p;
    return p;
}

// "%f" or "%d" at p: leading white space skipped, one sign, conversion stops at the
// first character that does not fit. False when nothing converts or the value is out of
// the type's range; "nan" and "inf" are no values of a field.
template <typename T>
bool convertirNumero(const std::string& t, std::size_t p, T& valor) {
    p = saltarBlancos(t, p);
    if (p >= t.size()) return false;
    const char* ini = t.data() + p;
    const char* fin = t.data() + t.size();
    bool menos = false;
    if (*ini == '+' || *ini == '-') {
        menos = *ini == '-';
        ++ini;
        if (ini == fin || *ini == '+' || *ini == '-') return false;
    }
    if constexpr (std::is_floating_point_v<T>) {
        T v = 0;
        const auto r = std::from_chars(ini, fin, v, std::chars_format::general);
        if (r.ec != std::errc() || !std::isfinite(v)) return false;
        valor = menos ? -v : v;
    } else {
        // The magnitude is read wider so that the most negative value still fits.
        long long v = 0;
        const auto r = std::from_chars(ini, fin, v);
        if (r.ec != std::errc()) return false;
        if (menos) v = -v;
        if (v < std::numeric_limits<T>::min() || v > std::numeric_limits<T>::max()) return false;
        valor = static_cast<T>(v);
    }
    return true;
}

bool convertirReal(const std::string& t, std::size_t p, float& valor) { return convertirNumero(t, p, valor); }
bool convertirEntero(const std::string& t, std::size_t p, int& valor) { return convertirNumero(t, p, valor); }

// The word at p (white space skipped), one trailing comma dropped; p moves to its start.
std::string siguientePalabra(const std::string& t, std::size_t& p) {
    p = saltarBlancos(t, p);
    std::size_t f = p;
    while (f < t.size() && !esBlanco(t[f])) ++f;
    std::string w = t.substr(p, f - p);
    if (!w.empty() && w.back() == ',') w.pop_back();
    if (!w.empty() && w.back() == ')') w.pop_back();
    return w;
}

bool esRepeticion(const std::string& w) { return w == "&D" || w == "&d"; }

std::string sinComillas(const std::string& nombre, bool& conComillas) {
    conComillas = nombre.size() >= 2 && nombre.front() == '"' && nombre.back() == '"';
    return conComillas ? nombre.substr(1, nombre.size() - 2) : nombre;
}

}  // namespace

// ---------------------------------------------------------------- construction

namespace {

// Where the normaliser has work: a blank, a line end, a carriage return or Ctrl-Z.
bool esEspecial(char ch) { return ch == ' ' || ch == '\n' || ch == '\r' || ch == '\x1A'; }

// Copies the bytes of [i, tope) up to the first one esEspecial takes to `o`; answers its
// offset (tope when none). Sixteen bytes at a time where the processor has SSE2: each step
// stores all sixteen, and `o` has room for them.
std::size_t copiarHastaEspecial(const char* c, std::size_t i, std::size_t tope, char*& o) {
#ifdef __SSE2__
    const __m128i blanco = _mm_set1_epi8(' '), lf = _mm_set1_epi8('\n'), cr = _mm_set1_epi8('\r'),
                  fin = _mm_set1_epi8('\x1A');
    for (; i + 16 <= tope; i += 16) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(c + i));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(o), v);
        const __m128i e = _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(v, blanco), _mm_cmpeq_epi8(v, lf)),
                                       _mm_or_si128(_mm_cmpeq_epi8(v, cr), _mm_cmpeq_epi8(v, fin)));
        if (const int m = _mm_movemask_epi8(e)) {
            const int k = __builtin_ctz(static_cast<unsigned>(m));
            o += k;
            return i + k;
        }
        o += 16;
    }
#endif
    for (; i < tope && !esEspecial(c[i]); ++i) *o++ = c[i];
    return i;
}

// The first byte of [i, tope) that is no blank (tope when none).
std::size_t finBlancos(const char* c, std::size_t i, std::size_t tope) {
#ifdef __SSE2__
    const __m128i blanco = _mm_set1_epi8(' ');
    for (; i + 16 <= tope; i += 16) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(c + i));
        const unsigned m = ~static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(v, blanco))) & 0xFFFFu;
        if (m) return i + __builtin_ctz(m);
    }
#endif
    while (i < tope && c[i] == ' ') ++i;
    return i;
}

// Blank normalisation in one pass over a text handed over in pieces (a file read block by
// block); with `modoTexto` the bytes are taken as text mode hands them out first: the text
// ends at a Ctrl-Z and CR LF becomes LF. Each piece goes through a small buffer, in slices
// whose output (at most three bytes per byte) always fits in it, so that only the pages the
// text needs are touched.
class Normalizador {
public:
    Normalizador(bool modoTexto, std::size_t previsto) : modoTexto_(modoTexto) { texto_.reserve(previsto + previsto / 2); }

    void anadir(std::string_view pieza) {
        const char* c = pieza.data();
        const std::size_t n = pieza.size();
        if (terminado_ || n == 0) return;
        if (crPendiente_) {
            crPendiente_ = false;
            if (c[0] != '\n') texto_.append(" \r ");
            blanco_ = blanco_ || c[0] != '\n';
        }
        char bloque[3 * kTrozo + 16];
        for (std::size_t i = 0; i < n;) {
            const std::size_t tope = std::min(n, i + kTrozo);
            char* o = bloque;
            i = normalizarTrozo(c, i, tope, n, o);
            texto_.append(bloque, static_cast<std::size_t>(o - bloque));
            if (terminado_) return;
        }
    }

    std::string terminar() {
        if (crPendiente_) texto_.append(" \r ");
        return std::move(texto_);
    }

private:
    static constexpr std::size_t kTrozo = 16384;

    // Bytes [i, tope) of a piece of n bytes into `o`; answers where it stopped.
    std::size_t normalizarTrozo(const char* c, std::size_t i, std::size_t tope, std::size_t n, char*& o) {
        for (; i < tope; ++i) {
            const std::size_t antes = i;
            i = copiarHastaEspecial(c, i, tope, o);
            if (i > antes) blanco_ = false;
            if (i == tope) break;
            const char ch = c[i];
            if (ch == ' ') {
                if (!blanco_) *o++ = ' ';
                blanco_ = true;
                i = finBlancos(c, i + 1, tope) - 1;
            } else if (ch == '\x1A' && modoTexto_) {
                terminado_ = true;
                return i;
            } else if (ch == '\x1A') {
                *o++ = ch;
                blanco_ = false;
            } else if (modoTexto_ && ch == '\r' && i + 1 == n) {
                crPendiente_ = true;   // whether a LF follows is told by the next piece
            } else if (!(modoTexto_ && ch == '\r' && c[i + 1] == '\n')) {
                *o++ = ' ';
                *o++ = ch;
                *o++ = ' ';
                blanco_ = true;
            }
        }
        return i;
    }

    std::string texto_;
    bool modoTexto_;
    bool blanco_ = false;        // the last character written was a blank
    bool crPendiente_ = false;   // a piece ended in CR (text mode)
    bool terminado_ = false;     // the end-of-text byte was met (text mode)
};

std::string normalizarTexto(const std::string& crudo, bool modoTexto) {
    Normalizador n(modoTexto, crudo.size());
    n.anadir(crudo);
    return n.terminar();
}

}  // namespace

std::string LeerBDL::normalizar(const std::string& crudo) { return normalizarTexto(crudo, false); }

LeerBDL LeerBDL::desdeTexto(const std::string& texto, bool normalizarlo) {
    LeerBDL r;
    r.texto_ = normalizarlo ? normalizar(texto) : texto;
    r.tieneTexto_ = true;
    return r;
}

LeerBDL LeerBDL::desdeBytes(const std::string& bytes) {
    LeerBDL r;
    r.texto_ = normalizarTexto(bytes, true);
    r.tieneTexto_ = true;
    return r;
}

LeerBDL::LeerBDL(const std::string& fichero) {
    // Normalised as it is read: the file's own bytes are never held whole.
    try {
        LecturaPorBloques lectura(fichero);
        Normalizador n(true, lectura.dameTamano());
        for (std::string_view b = lectura.siguiente(); !b.empty(); b = lectura.siguiente()) n.anadir(b);
        texto_ = n.terminar();
        tieneTexto_ = true;
    } catch (const ErrorFichero&) {
        texto_.clear();
        tieneTexto_ = false;
    }
}

LeerBDL::LeerBDL(const std::string& fichero, bool) {
    try {
        texto_ = leerFicheroTexto(fichero);
        tieneTexto_ = true;
    } catch (const ErrorFichero&) {
        tieneTexto_ = false;
    }
}

LeerBDL::LeerBDL(const LeerBDL& origen, const std::string& tipo, const std::string& nombre) {
    bool encontrado = true;
    cortar(origen, tipo, nombre, encontrado);
}

LeerBDL::LeerBDL(const LeerBDL& origen, const std::string& tipo, const std::string& nombre,
                 bool& encontrado) {
    cortar(origen, tipo, nombre, encontrado);
}

LeerBDL::LeerBDL(const LeerBDL& origen, const std::string& tipo, const Cabecera& cabecera, bool& encontrado) {
    cortarEn(origen, tipo, cabecera.tipo, encontrado);
}

void LeerBDL::cortar(const LeerBDL& origen, const std::string& tipo, const std::string& nombre,
                     bool& encontrado) {
    std::size_t p = npos, t = npos;
    if (!origen.buscarCabecera(tipo, nombre, p, t)) t = npos;
    cortarEn(origen, tipo, t, encontrado);
}

void LeerBDL::cortarEn(const LeerBDL& origen, const std::string& tipo, std::size_t t, bool& encontrado) {
    if (t == npos) {
        encontrado = false;
        return;
    }
    // The cut starts at the opening quote for a bare name too: a record that began
    // inside its own name would read every later value as quoted.
    const std::size_t p = origen.inicioNombre(t);
    const std::size_t fin = origen.buscarFinRegistro(p + 1);
    if (fin == npos || origen.hayLineaRota(p, fin)) {
        encontrado = false;
        return;
    }
    const std::string& bloque = origen.bloqueDefectos(tipo);
    texto_.reserve(fin - p + bloque.size());
    texto_.assign(origen.texto_, p, fin - p);
    texto_ += bloque;
    tieneTexto_ = true;
}

LeerBDL::LeerBDL(const std::string& libreria, const std::string& nombre, const std::string& grupo,
                 const std::string& tipo)
    : LeerBDL(entradaLibreria(dameDirectorios()->dameRutaLIB(libreria), nombre, grupo, tipo)) {}

LeerBDL LeerBDL::entradaLibreria(const std::string& ruta, const std::string& nombre,
                                 const std::string& grupo, const std::string& tipo) {
    LeerBDL r;
    std::string fichero;
    try {
        fichero = leerFicheroTexto(ruta);
    } catch (const ErrorFichero&) {
        return r;
    }
    // Lines as the C library hands them out: at most 254 characters, line end included.
    std::size_t p = 0;
    auto siguienteLinea = [&](std::string& linea) {
        if (p >= fichero.size()) return false;
        std::size_t f = fichero.find('\n', p);
        f = (f == npos) ? fichero.size() : f + 1;
        f = std::min(f, p + kLargoLinea);
        linea.assign(fichero, p, f - p);
        p = f;
        return true;
    };
    auto sinFinDeLinea = [](std::string l) {
        if (!l.empty() && l.back() == '\n') l.pop_back();
        return l;
    };
    std::string linea;
    while (siguienteLinea(linea)) {
        if (linea.compare(0, kLargoEntrada, kEntrada) != 0) continue;
        if (linea.find(nombre) != 47) continue;
        if (grupo != "*" && linea.find(grupo) != 63) continue;
        if (linea.find(tipo) != 15) continue;
        std::string entrada = sinFinDeLinea(linea);
        while (siguienteLinea(linea)) {
            const std::string parte = sinFinDeLinea(linea);
            if (entrada.size() + parte.size() > kMaxEntrada)
                throw ErrorLectura("La entrada " + tipo + " de " + ruta +
                                   " pasa de 4000 caracteres");
            entrada += parte;
            if (parte.find("..") != npos) break;
        }
        r.texto_ = std::move(entrada);
        r.tieneTexto_ = true;
        return r;
    }
    return r;
}

// ---------------------------------------------------------------- searches

std::size_t LeerBDL::buscar(const std::string& patron, std::size_t desde) const {
    if (patron.empty() || desde >= texto_.size()) return npos;
    return texto_.find(patron, desde);
}

void LeerBDL::prepararComillas() const {
    if (comillasListas_) return;
    comillasListas_ = true;
    // A quoted name never spans a line end: an unbalanced quote closes at its line's end,
    // so one stray quote cannot hide the records after it.
    const char* c = texto_.data();
    const std::size_t n = texto_.size();
    auto buscarEn = [c](char ch, std::size_t desde, std::size_t hasta) {
        const void* p = desde < hasta ? std::memchr(c + desde, ch, hasta - desde) : nullptr;
        return p ? static_cast<std::size_t>(static_cast<const char*>(p) - c) : npos;
    };
    for (std::size_t abre = buscarEn('"', 0, n); abre != npos;) {
        comillas_.push_back(abre);
        std::size_t cierra = buscarEn('"', abre + 1, n);
        const std::size_t finLinea = buscarEn('\n', abre + 1, cierra == npos ? n : cierra);
        if (finLinea == npos && cierra != npos) {
            comillas_.push_back(cierra);
            abre = buscarEn('"', cierra + 1, n);
            continue;
        }
        cierra = finLinea == npos ? n : finLinea;
        comillas_.push_back(cierra);
        lineasRotas_.push_back(inicioLinea(abre));
        abre = buscarEn('"', cierra + 1, n);
    }
}

bool LeerBDL::dentroDeComillas(std::size_t posicion) const {
    prepararComillas();
    // Searches mostly move forward: walk on from the last answer for a few quotes before
    // falling back to a binary search (which misses the cache on large texts).
    std::size_t i = 0;
    if (posicion >= ultimaConsulta_) {
        i = ultimoIndice_;
        for (int pasos = 0; i < comillas_.size() && comillas_[i] < posicion; ++i)
            if (++pasos == 32) {
                i = std::lower_bound(comillas_.begin() + i, comillas_.end(), posicion) - comillas_.begin();
                break;
            }
    } else {
        i = std::lower_bound(comillas_.begin(), comillas_.end(), posicion) - comillas_.begin();
    }
    ultimaConsulta_ = posicion;
    ultimoIndice_ = i;
    return (i % 2) == 1;
}

std::size_t LeerBDL::inicioLinea(std::size_t posicion) const {
    if (posicion == 0 || posicion > texto_.size()) return 0;
    const std::size_t f = texto_.rfind('\n', posicion - 1);
    return f == npos ? 0 : f + 1;
}

bool LeerBDL::hayLineaRota(std::size_t inicio, std::size_t fin) const {
    prepararComillas();
    if (lineasRotas_.empty()) return false;
    const auto it = std::lower_bound(lineasRotas_.begin(), lineasRotas_.end(), inicioLinea(inicio));
    return it != lineasRotas_.end() && *it < fin;
}

const std::vector<std::size_t>& LeerBDL::dameLineasRotas() const {
    prepararComillas();
    return lineasRotas_;
}

int LeerBDL::numeroLinea(std::size_t posicion) const {
    const std::size_t f = std::min(posicion, texto_.size());
    return 1 + static_cast<int>(std::count(texto_.begin(), texto_.begin() + f, '\n'));
}

bool LeerBDL::esPalabraEntera(std::size_t p, const std::string& palabra) const {
    if (esDeLaPalabra(static_cast<unsigned char>(palabra.front())) && p > 0 &&
        esDeLaPalabra(static_cast<unsigned char>(texto_[p - 1])))
        return false;
    const std::size_t f = p + palabra.size();
    return !(esDeLaPalabra(static_cast<unsigned char>(palabra.back())) && f < texto_.size() &&
             esDeLaPalabra(static_cast<unsigned char>(texto_[f])));
}

std::size_t LeerBDL::buscarPalabraEntera(const std::string& palabra, std::size_t desde) const {
    if (palabra.empty()) return npos;
    for (std::size_t p = buscar(palabra, desde); p != npos; p = buscar(palabra, p + 1))
        if (esPalabraEntera(p, palabra)) return p;
    return npos;
}

bool LeerBDL::porTabla(const std::string& palabra) const {
    // Numbers are values, never keys: words that start with a digit are not listed.
    return texto_.size() <= kMaxTablaPalabras && !palabra.empty() && !esCifra(palabra[0]) && esPalabraSola(palabra);
}

void LeerBDL::anotarPalabra(std::size_t p, std::size_t largo, bool conIgual) const {
    const char* c = texto_.data();
    const std::uint32_t r = resumir(c + p, largo);
    std::size_t mascara = palabras_.size() - 1;
    std::size_t i = r & mascara;
    for (; palabras_[i].primera != kVacia; i = (i + 1) & mascara) {
        Palabra& e = palabras_[i];
        if (e.resumen == r && e.largo == largo && std::memcmp(c + e.primera, c + p, largo) == 0) {
            if (conIgual && e.conIgual == kVacia) e.conIgual = static_cast<std::uint32_t>(p);
            return;
        }
    }
    palabras_[i] = {static_cast<std::uint32_t>(p), conIgual ? static_cast<std::uint32_t>(p) : kVacia, r,
                    static_cast<std::uint32_t>(largo)};
    // Kept at most half full: twice as large, every word placed again.
    if (++numeroPalabras_ * 2 <= palabras_.size()) return;
    std::vector<Palabra> antes(palabras_.size() * 2);
    antes.swap(palabras_);
    mascara = palabras_.size() - 1;
    for (const Palabra& e : antes) {
        if (e.primera == kVacia) continue;
        std::size_t k = e.resumen & mascara;
        while (palabras_[k].primera != kVacia) k = (k + 1) & mascara;
        palabras_[k] = e;
    }
}

void LeerBDL::prepararPalabras() const {
    if (palabrasListas_) return;
    palabrasListas_ = true;
    prepararComillas();
    palabras_.assign(64, Palabra{});
    const char* c = texto_.data();
    const std::size_t n = texto_.size();
    // The runs of word characters of [desde, hasta), a stretch outside quotes.
    auto listar = [&](std::size_t i, std::size_t hasta) {
        while (i < hasta) {
            if (!esDeLaPalabra(static_cast<unsigned char>(c[i]))) {
                ++i;
                continue;
            }
            const std::size_t inicio = i;
            while (++i < hasta && esDeLaPalabra(static_cast<unsigned char>(c[i]))) {}
            if (esCifra(c[inicio])) continue;
            std::size_t q = i;
            while (q < n && c[q] == ' ') ++q;
            anotarPalabra(inicio, i - inicio, q < n && c[q] == '=');
        }
    };
    // Quotes come in pairs: the opening one and where it closes.
    std::size_t desde = 0;
    for (std::size_t k = 0; k + 1 < comillas_.size(); k += 2) {
        listar(desde, comillas_[k]);
        desde = comillas_[k + 1] + 1;
    }
    if (desde < n) listar(desde, n);
}

const LeerBDL::Palabra* LeerBDL::buscarEnTabla(const std::string& palabra) const {
    prepararPalabras();
    const std::uint32_t r = resumir(palabra.data(), palabra.size());
    const std::size_t mascara = palabras_.size() - 1;
    for (std::size_t i = r & mascara; palabras_[i].primera != kVacia; i = (i + 1) & mascara) {
        const Palabra& e = palabras_[i];
        if (e.resumen == r && e.largo == palabra.size() &&
            std::memcmp(texto_.data() + e.primera, palabra.data(), e.largo) == 0)
            return &e;
    }
    return nullptr;
}

std::size_t LeerBDL::buscarPalabra(const std::string& palabra, std::size_t desde) const {
    if (desde == 0 && porTabla(palabra)) {
        const Palabra* e = buscarEnTabla(palabra);
        return e ? e->primera : npos;
    }
    std::size_t p = buscarPalabraEntera(palabra, desde);
    while (p != npos && dentroDeComillas(p)) p = buscarPalabraEntera(palabra, p + 1);
    return p;
}

std::size_t LeerBDL::buscarClave(const std::string& clave) const {
    if (porTabla(clave)) {
        const Palabra* e = buscarEnTabla(clave);
        return !e ? npos : e->conIgual != kVacia ? e->conIgual : e->primera;
    }
    const std::size_t primera = buscarPalabra(clave);
    if (primera == npos || clave.back() == '=') return primera;
    // A keyword also written as a value ("TYPE = RESISTANCE" before "RESISTANCE = 2")
    // is taken where its own "=" follows it; failing that, at its first occurrence.
    for (std::size_t p = primera; p != npos; p = buscarPalabra(clave, p + 1)) {
        std::size_t f = p + clave.size();
        while (f < texto_.size() && texto_[f] == ' ') ++f;
        if (f < texto_.size() && texto_[f] == '=') return p;
    }
    return primera;
}

std::size_t LeerBDL::buscarFinRegistro(std::size_t desde) const {
    // Every ".." outside quotes, listed once: records that never close would otherwise
    // each search to the end of the text.
    if (!finesListos_) {
        for (std::size_t p = buscar(".."); p != npos; p = buscar("..", p + 1))
            if (!dentroDeComillas(p)) finesRegistro_.push_back(p);
        finesListos_ = true;
    }
    const auto it = std::lower_bound(finesRegistro_.begin(), finesRegistro_.end(), desde);
    return it == finesRegistro_.end() ? npos : *it;
}

const std::string& LeerBDL::bloqueDefectos(const std::string& tipo) const {
    auto it = bloques_.find(tipo);
    if (it != bloques_.end()) return it->second;
    // Every "SET-DEFAULT FOR " of the text is listed once; each type then looks among them.
    if (!defectosListos_) {
        for (std::size_t p = buscar(kDefectos); p != npos; p = buscar(kDefectos, p + 1)) inicioDefectos_.push_back(p);
        defectosListos_ = true;
    }
    const std::string palabra = kDefectos + tipo;
    std::string bloque;
    for (const std::size_t d : inicioDefectos_) {
        if (texto_.compare(d, palabra.size(), palabra) != 0 || !esPalabraEntera(d, palabra) || dentroDeComillas(d))
            continue;
        // A block without its closing ".." runs to the end of the text.
        const std::size_t f = buscarFinRegistro(d);
        bloque = texto_.substr(d, f == npos ? npos : f - d);
        break;
    }
    return bloques_.emplace(tipo, std::move(bloque)).first->second;
}

// ---------------------------------------------------------------- headers

bool LeerBDL::esCabecera(std::size_t t) const {
    return t >= 5 && texto_[t - 1] == ' ' && texto_[t - 2] == '=' && texto_[t - 4] == '"' &&
           inicioNombre(t) != npos;
}

std::size_t LeerBDL::inicioNombre(std::size_t t) const {
    if (t < 5) return npos;
    // On a line with an unbalanced quote the name runs from the line's first quote, so a
    // broken header still ends the record before it (and its name cannot be cut out).
    if (hayLineaRota(t, t + 1)) {
        const std::size_t o = texto_.find('"', inicioLinea(t));
        return o < t - 4 ? o : npos;
    }
    return texto_.rfind('"', t - 5);
}

const std::vector<std::size_t>& LeerBDL::candidatosCabecera() const {
    // Every `"` `=` ` ` with one character between the quote and the '=': where a header's
    // type word may start.
    if (!candidatosListos_) {
        const char* c = texto_.data();
        const char* fin = c + texto_.size();
        for (auto* p = static_cast<const char*>(std::memchr(c, '=', texto_.size())); p;
             p = static_cast<const char*>(std::memchr(p + 1, '=', static_cast<std::size_t>(fin - p - 1)))) {
            const std::size_t q = static_cast<std::size_t>(p - c);
            if (q >= 3 && q + 2 < texto_.size() && texto_[q + 1] == ' ' && texto_[q - 2] == '"')
                candidatos_.push_back(q + 2);
        }
        candidatosListos_ = true;
    }
    return candidatos_;
}

bool LeerBDL::cabeceraValida(std::size_t t) const {
    // Inside quotes only a header whose name has a stray quote.
    return esCabecera(t) && (!dentroDeComillas(t) || hayLineaRota(t, t + 1));
}

void LeerBDL::listarCabeceras() const {
    if (cabecerasListas_) return;
    cabecerasListas_ = true;
    // Each candidate under the whole word at its start: one pass serves every type. Headers
    // of one type mostly follow one another, so the last type is tried first.
    std::size_t ultimo = 0;
    for (const std::size_t t : candidatosCabecera()) {
        std::size_t f = t;
        while (f < texto_.size() && esDeLaPalabra(static_cast<unsigned char>(texto_[f]))) ++f;
        if (f == t || !cabeceraValida(t)) continue;
        const std::string_view palabra(texto_.data() + t, f - t);
        if (ultimo >= cabecerasPorTipo_.size() || cabecerasPorTipo_[ultimo].first != palabra) {
            const auto it = std::find_if(cabecerasPorTipo_.begin(), cabecerasPorTipo_.end(),
                                         [&](const auto& c) { return c.first == palabra; });
            ultimo = static_cast<std::size_t>(it - cabecerasPorTipo_.begin());
            if (it == cabecerasPorTipo_.end()) cabecerasPorTipo_.emplace_back(std::string(palabra), std::vector<std::size_t>{});
        }
        cabecerasPorTipo_[ultimo].second.push_back(t);
    }
}

const LeerBDL::Indice& LeerBDL::indice(const std::string& tipo) const {
    auto it = indices_.find(tipo);
    if (it != indices_.end()) return it->second;
    Indice ind;
    if (esPalabraSola(tipo)) {
        listarCabeceras();
        const auto c = std::find_if(cabecerasPorTipo_.begin(), cabecerasPorTipo_.end(),
                                    [&](const auto& c) { return c.first == tipo; });
        if (c != cabecerasPorTipo_.end()) ind.cabeceras = std::move(c->second);
    } else {
        for (const std::size_t t : candidatosCabecera())
            if (!tipo.empty() && texto_.compare(t, tipo.size(), tipo) == 0 && esPalabraEntera(t, tipo) &&
                cabeceraValida(t))
                ind.cabeceras.push_back(t);
    }
    ind.primera.reserve(ind.cabeceras.size());
    ind.primeraDe.reserve(ind.cabeceras.size());
    for (const std::size_t t : ind.cabeceras) {
        const std::size_t o = inicioNombre(t);
        ind.primeraDe.push_back(ind.primera.emplace(texto_.substr(o + 1, t - 4 - (o + 1)), t).first->second);
    }
    return indices_.emplace(tipo, std::move(ind)).first->second;
}

const std::vector<std::size_t>& LeerBDL::apariciones(const std::string& tipo) const {
    auto it = apariciones_.find(tipo);
    if (it != apariciones_.end()) return it->second;
    std::vector<std::size_t> a;
    // One pass over the whole text, skipping ahead by the type word's bytes.
    const std::boyer_moore_horspool_searcher buscador(tipo.begin(), tipo.end());
    for (auto m = std::search(texto_.begin(), texto_.end(), buscador); m != texto_.end();
         m = std::search(m + 1, texto_.end(), buscador)) {
        const std::size_t t = static_cast<std::size_t>(m - texto_.begin());
        if (esPalabraEntera(t, tipo) && !dentroDeComillas(t)) a.push_back(t);
    }
    return apariciones_.emplace(tipo, std::move(a)).first->second;
}

bool LeerBDL::buscarCabecera(const std::string& tipo, const std::string& nombre,
                             std::size_t& inicio, std::size_t& tipoPos) const {
    if (!tieneTexto_ || tipo.empty()) return false;
    bool conComillas = false;
    const std::string desnudo = sinComillas(nombre, conComillas);
    if (desnudo.find('"') != npos) return false;
    const Indice& ind = indice(tipo);
    const auto it = ind.primera.find(desnudo);
    if (it == ind.primera.end()) return false;
    tipoPos = it->second;
    const std::size_t o = inicioNombre(tipoPos);
    inicio = conComillas ? o : o + 1;
    return true;
}

int LeerBDL::contarRegistros(const std::string& tipo) const {
    if (!tieneTexto_ || tipo.empty()) return 0;
    return static_cast<int>(indice(tipo).cabeceras.size());
}

int LeerBDL::contarRegistrosHasta(std::size_t inicio, std::size_t fin, const std::string& tipo) const {
    if (!tieneTexto_ || tipo.empty() || inicio == npos) return 0;
    const auto& c = indice(tipo).cabeceras;
    const auto a = std::lower_bound(c.begin(), c.end(), inicio);
    const auto b = (fin == npos) ? c.end() : std::lower_bound(a, c.end(), fin);
    return static_cast<int>(b - a);
}

bool LeerBDL::delimitarRegistro(const std::string& tipo, const std::string& nombre,
                                std::size_t& inicio, std::size_t& fin) const {
    return delimitarEn(tipo, cabeceraPorNombre(tipo, nombre, inicio), false, inicio, fin);
}

bool LeerBDL::delimitarRegistro(const std::string& tipo, const Cabecera& cabecera, std::size_t& inicio,
                                std::size_t& fin) const {
    return delimitarEn(tipo, cabeceraDada(cabecera, inicio), false, inicio, fin);
}

bool LeerBDL::delimitarMuro(const std::string& tipo, const std::string& nombre,
                            std::size_t& inicio, std::size_t& fin) const {
    return delimitarEn(tipo, cabeceraPorNombre(tipo, nombre, inicio), true, inicio, fin);
}

bool LeerBDL::delimitarMuro(const std::string& tipo, const Cabecera& cabecera, std::size_t& inicio,
                            std::size_t& fin) const {
    return delimitarEn(tipo, cabeceraDada(cabecera, inicio), true, inicio, fin);
}

std::size_t LeerBDL::cabeceraPorNombre(const std::string& tipo, const std::string& nombre, std::size_t& inicio) const {
    std::size_t t = npos;
    return buscarCabecera(tipo, nombre, inicio, t) ? t : npos;
}

std::size_t LeerBDL::cabeceraDada(const Cabecera& cabecera, std::size_t& inicio) const {
    if (cabecera.tipo != npos) inicio = inicioNombre(cabecera.tipo) + 1;
    return cabecera.tipo;
}

bool LeerBDL::delimitarEn(const std::string& tipo, std::size_t t, bool muro, std::size_t& inicio,
                          std::size_t& fin) const {
    if (t == npos) {
        inicio = fin = npos;
        return false;
    }
    if (muro) {
        fin = finMuro(tipo, inicio, t);
        return true;
    }
    const auto& c = indice(tipo).cabeceras;
    const auto sig = std::upper_bound(c.begin(), c.end(), t);
    fin = (sig == c.end()) ? npos : *sig;
    return true;
}

std::size_t LeerBDL::finMuro(const std::string& tipo, std::size_t inicio, std::size_t t) const {
    auto primeraDesde = [&](const std::string& clase, std::size_t desde) {
        const auto& a = apariciones(clase);
        const auto it = std::lower_bound(a.begin(), a.end(), desde);
        return it == a.end() ? npos : *it;
    };
    const std::size_t c1 = primeraDesde(tipo == "ROOF" ? "EXTERIOR-WALL" : "ROOF", inicio);
    const std::size_t c2 = primeraDesde(tipo == "INTERIOR-WALL" ? "EXTERIOR-WALL" : "INTERIOR-WALL", inicio);
    const std::size_t c3 = primeraDesde(tipo, t + 1);   // after the record's own header word
    std::size_t fin = std::min({c1, c2, c3});
    // A nearest word that is no header hands over to the next one of the record's own type.
    while (fin != npos && !esCabecera(fin)) fin = primeraDesde(tipo, fin + 1);
    return fin;
}

std::string LeerBDL::dameSiguienteNombre(const std::string& tipo) {
    std::string nombre;
    leerSiguienteNombre(tipo, nombre);
    return nombre;
}

bool LeerBDL::leerSiguienteNombre(const std::string& tipo, std::string& nombre) {
    return leerSiguienteNombre(tipo, nombre, posicion_);
}

bool LeerBDL::leerSiguienteCabecera(const std::string& tipo, Cabecera& cabecera) {
    if (!tieneTexto_ || tipo.empty() || posicion_ == npos) {
        posicion_ = npos;
        return false;
    }
    const Indice& ind = indice(tipo);
    const auto it = std::lower_bound(ind.cabeceras.begin(), ind.cabeceras.end(), posicion_);
    if (it == ind.cabeceras.end()) {
        posicion_ = npos;
        return false;
    }
    const std::size_t o = inicioNombre(*it);
    cabecera.nombre.assign(texto_, o + 1, *it - 4 - (o + 1));
    // A name with a quote is found by no search (buscarCabecera).
    cabecera.tipo = cabecera.nombre.find('"') == npos ? ind.primeraDe[it - ind.cabeceras.begin()] : npos;
    posicion_ = *it + 1;
    return true;
}

bool LeerBDL::leerSiguienteNombre(const std::string& tipo, std::string& nombre, std::size_t& posicion) const {
    if (!tieneTexto_ || tipo.empty() || posicion == npos) {
        posicion = npos;
        return false;
    }
    const auto& c = indice(tipo).cabeceras;
    const auto it = std::lower_bound(c.begin(), c.end(), posicion);
    if (it == c.end()) {
        posicion = npos;
        return false;
    }
    const std::size_t o = inicioNombre(*it);
    nombre = texto_.substr(o + 1, *it - 4 - (o + 1));
    posicion = *it + 1;
    return true;
}

std::size_t LeerBDL::siguienteCabecera(const std::string& tipo, std::size_t desde) const {
    if (!tieneTexto_ || tipo.empty() || desde == npos) return npos;
    const auto& c = indice(tipo).cabeceras;
    const auto it = std::lower_bound(c.begin(), c.end(), desde);
    return it == c.end() ? npos : *it;
}

// ---------------------------------------------------------------- values

int LeerBDL::buscarValor(const std::string& clave, std::size_t& e) const {
    if (!tieneTexto_) return -1;
    // A record's readers ask for the same key several times in a row (is it there, does it
    // convert, its value): the last answer is kept.
    if (!valorListo_ || clave != ultimaClave_) {
        const std::size_t k = buscarClave(clave);
        ultimaClave_ = clave;
        ultimoValor_ = k == npos ? npos : buscar("=", k + 1);
        ultimaEncontrada_ = k != npos;
        valorListo_ = true;
    }
    if (!ultimaEncontrada_) return -1;
    e = (ultimoValor_ == npos) ? npos : ultimoValor_ + 1;
    return 0;
}

int LeerBDL::leerEntero(const std::string& clave, int& valor) const {
    std::size_t e = npos;
    if (buscarValor(clave, e) < 0) return -1;
    if (e != npos) convertirEntero(texto_, e, valor);
    return 0;
}

int LeerBDL::leerReal(const std::string& clave, float& valor) const {
    std::size_t e = npos;
    if (buscarValor(clave, e) < 0) return -1;
    if (e != npos) convertirReal(texto_, e, valor);
    return 0;
}

bool LeerBDL::valorConvertible(const std::string& clave, bool entero, std::string& crudo) const {
    std::size_t e = npos;
    crudo.clear();
    if (buscarValor(clave, e) < 0 || e == npos) return false;
    std::size_t p = e;
    crudo = siguientePalabra(texto_, p);
    float r = 0;
    int i = 0;
    return entero ? convertirEntero(texto_, e, i) : convertirReal(texto_, e, r);
}

template <typename T>
int LeerBDL::leerNumeroDe(const std::string& clave, T& valor, std::string& crudo) const {
    std::size_t e = npos;
    crudo.clear();
    if (buscarValor(clave, e) < 0) return -1;
    if (e != npos && convertirNumero(texto_, e, valor)) return 0;
    if (e != npos) crudo = siguientePalabra(texto_, e);
    return 1;
}

int LeerBDL::leerNumero(const std::string& clave, float& valor, std::string& crudo) const {
    return leerNumeroDe(clave, valor, crudo);
}

int LeerBDL::leerNumero(const std::string& clave, int& valor, std::string& crudo) const {
    return leerNumeroDe(clave, valor, crudo);
}

bool LeerBDL::hayClave(const std::string& clave) const {
    std::size_t e = npos;
    return buscarValor(clave, e) == 0;
}

int LeerBDL::leerTexto(const std::string& clave, std::string& valor) const {
    std::size_t e = npos;
    if (buscarValor(clave, e) < 0) return -1;
    if (e == npos) return 0;
    std::size_t i = e;
    const std::size_t tope = std::min(texto_.size(), e + 100);
    while (i < tope && texto_[i] == ' ') ++i;
    if (i >= texto_.size()) return 0;
    std::size_t f;
    if (texto_[i] == '"') {
        f = texto_.find('"', i + 1);
        f = (f == npos) ? texto_.size() : f + 1;
    } else {
        f = texto_.find(' ', i);
        if (f == npos) f = texto_.size();
    }
    valor = texto_.substr(i, f - i);
    return 0;
}

int LeerBDL::buscarLista(const std::string& clave, std::size_t& abre) const {
    if (!tieneTexto_) return -1;
    const std::size_t k = buscarPalabra(clave);
    if (k == npos) return -1;
    abre = buscar("(", k + 1);
    return abre == npos ? 0 : 1;
}

std::size_t LeerBDL::cierreLista(std::size_t abre) const {
    const std::size_t cierre = buscar(")", abre + 1);
    return cierre == npos ? texto_.size() : cierre;
}

int LeerBDL::contarItems(std::size_t abre, std::size_t& cierre) const {
    cierre = cierreLista(abre);
    return 1 + static_cast<int>(std::count(texto_.begin() + abre + 1, texto_.begin() + cierre, ','));
}

bool LeerBDL::siguienteItem(std::size_t& p, std::size_t cierre) const {
    const std::size_t coma = buscar(",", p);
    if (coma == npos || coma > cierre) return false;
    p = coma + 1;
    return true;
}

int LeerBDL::leerValoresHorario(const std::string& clave, int n, std::vector<float>& valores) const {
    std::size_t abre = 0;
    const int hay = buscarLista(clave, abre);
    if (hay <= 0) return hay;
    if (n <= 0) return 0;
    const std::size_t cierre = cierreLista(abre);
    if (valores.size() < static_cast<std::size_t>(n)) valores.resize(n);
    // The list ends at its ")": a short list is filled with its last item instead of
    // taking values from the text that follows it.
    int leidos = 0;
    std::size_t p = abre + 1;
    for (int i = 0; i < n; ++i) {
        const std::string w = siguientePalabra(texto_, p);
        if (p >= cierre) break;
        if (esRepeticion(w)) {
            if (i == 0) throw ErrorLectura("El schedule " + clave + " esta mal definido");
            valores[i] = valores[i - 1];
        } else if (!convertirReal(texto_, p, valores[i])) {
            throw ErrorLectura("el valor " + w + " de " + clave + " no es un n\xFAmero");
        }
        leidos = i + 1;
        if (!siguienteItem(p, cierre)) break;
    }
    for (int i = leidos; i > 0 && i < n; ++i) valores[i] = valores[leidos - 1];
    return 0;
}

template <class T, class F>
int LeerBDL::leerLista(const std::string& clave, std::vector<T>& valores, F leerItem) const {
    std::size_t abre = 0;
    const int hay = buscarLista(clave, abre);
    if (hay <= 0) return hay;
    std::size_t cierre = npos;
    const int cuenta = contarItems(abre, cierre);
    std::size_t p = abre + 1;
    if (valores.size() < static_cast<std::size_t>(cuenta)) valores.resize(cuenta);
    for (int i = 0; i < cuenta; ++i) {
        if (!leerItem(i, p)) return 0;
        if (!siguienteItem(p, cierre)) break;
    }
    return cuenta;
}

int LeerBDL::leerListaReales(const std::string& clave, std::vector<float>& valores) const {
    return leerLista(clave, valores, [&](int i, std::size_t& p) {
        convertirReal(texto_, p, valores[i]);
        return true;
    });
}

int LeerBDL::leerListaEnteros(const std::string& clave, std::vector<int>& valores) const {
    return leerLista(clave, valores, [&](int i, std::size_t& p) {
        const std::string w = siguientePalabra(texto_, p);
        if (!esRepeticion(w)) {
            convertirEntero(texto_, p, valores[i]);
        } else if (i == 0) {
            damePuertoUI().mostrar("El schedule esta mal definido", "Error", PuertoUI::Icono::error);
            return false;
        } else {
            valores[i] = valores[i - 1];
        }
        return true;
    });
}

int LeerBDL::leerListaTextos(const std::string& clave, std::vector<std::string>& textos) const {
    std::size_t abre = 0;
    const int hay = buscarLista(clave, abre);
    if (hay <= 0) return hay;
    // The list's ")" outside quotes bounds it: texts after the list are not taken.
    std::size_t cierre = buscar(")", abre + 1);
    while (cierre != npos && dentroDeComillas(cierre)) cierre = buscar(")", cierre + 1);
    if (cierre == npos) cierre = texto_.size();
    int cuenta = 0;
    std::size_t p = abre + 1;
    for (;;) {
        const std::size_t a = buscar("\"", p);
        if (a == npos || a > cierre) break;
        const std::size_t b = buscar("\"", a + 1);
        if (b == npos) break;
        if (textos.size() <= static_cast<std::size_t>(cuenta)) textos.resize(cuenta + 1);
        textos[cuenta++] = texto_.substr(a, b - a + 1);
        p = b + 1;
        const std::size_t r = buscar(")", b + 1);
        if (r == npos || r - b <= 2) break;
    }
    return cuenta;
}

// ---------------------------------------------------------------- vertices

int LeerBDL::contarVertices() const {
    if (!tieneTexto_) return 0;
    const std::size_t k = buscarPalabra("V1");
    if (k == npos) return 0;
    return static_cast<int>(std::count(texto_.begin() + k + 1, texto_.end(), '('));
}

// Each vertex from its "(", every coordinate after the comma that ends the one before;
// z is read from the second character after its comma (writers put one blank there).
template <std::size_t N>
int LeerBDL::leerVertices(int n, std::vector<std::array<float, N>>& puntos) const {
    if (n <= 0) return 0;
    if (puntos.size() < static_cast<std::size_t>(n)) puntos.resize(n, std::array<float, N>{});
    if (!tieneTexto_) return 0;
    int malos = 0;
    std::size_t k = buscarPalabra("V1");
    for (int i = 0; i < n && k != npos; ++i) {
        std::size_t separador = buscar("(", k + 1);
        if (separador == npos) break;
        k = separador + 1;
        for (std::size_t j = 0; j < N; ++j) {
            if (j > 0) {
                separador = buscar(",", separador + 1);
                if (separador == npos) return malos;
                k = separador + (j == 2 ? 2 : 1);
                if (j == 2 && k >= texto_.size()) return malos;
            }
            malos += !convertirReal(texto_, k, puntos[i][j]);
        }
    }
    return malos;
}

int LeerBDL::leerVertices2D(int n, std::vector<std::array<float, 2>>& vertices) const {
    return leerVertices(n, vertices);
}

int LeerBDL::leerVertices3D(int n, std::vector<std::array<float, 3>>& puntos) const {
    return leerVertices(n, puntos);
}

// ---------------------------------------------------------------- library entries

std::string LeerBDL::copiarCampo(const std::string& texto, std::size_t inicio, std::size_t cuenta) {
    std::string campo;
    for (std::size_t i = 0; i <= cuenta && inicio + i < texto.size(); ++i) {
        const char c = texto[inicio + i];
        if (c == '\n' || c == '\r') break;
        if (c == ' ') {
            if (i == cuenta) break;
            if (inicio + i + 1 < texto.size() && texto[inicio + i + 1] == ' ') break;
        }
        campo += c;
    }
    return campo;
}

namespace {

// The name field of a header: from column 48 up to the next blank or line end.
std::string campoNombre(const std::string& t, std::size_t h) {
    std::size_t i = h + 47;
    std::string nombre;
    while (i < t.size() && !esBlanco(t[i])) nombre += t[i++];
    return nombre;
}

}  // namespace

int LeerBDL::contarEntradasLibreria(const std::string& nombre) const {
    if (!tieneTexto_) return 0;
    int cuenta = 0;
    for (std::size_t h = buscar(kEntrada); h != npos; h = buscar(kEntrada, h + kLargoEntrada))
        if (campoNombre(texto_, h) == nombre) ++cuenta;
    return cuenta;
}

bool LeerBDL::leerEntradaLibreria(const std::string& nombre, std::string& identificador,
                                  std::string& grupo, std::string& siguienteLinea) {
    if (!tieneTexto_ || posicion_ == npos) return false;
    for (std::size_t h = buscar(kEntrada, posicion_); h != npos; h = buscar(kEntrada, posicion_)) {
        posicion_ = h + kLargoEntrada;
        if (campoNombre(texto_, h) != nombre) continue;
        std::size_t finCabecera = texto_.find('\n', h);
        if (finCabecera == npos) finCabecera = texto_.size();
        identificador = copiarCampo(texto_, h + 15, 31);
        grupo = (h + 63 < finCabecera) ? copiarCampo(texto_, h + 63, finCabecera - (h + 63) - 1) : "";
        const std::size_t linea = std::min(finCabecera + 1, texto_.size());
        std::size_t finLinea = texto_.find('\n', linea);
        if (finLinea == npos) finLinea = texto_.size();
        siguienteLinea = (linea + 1 < finLinea) ? copiarCampo(texto_, linea + 1, finLinea - linea - 2) : "";
        // Past the header; never beyond the next line, where a header may already start.
        posicion_ = std::min(linea + 16, finLinea);
        return true;
    }
    return false;
}
