/*
 * Converts text between Windows-1252 and the terminal's character set, and writes messages through
 * that conversion. UTF-8 terminals take a direct path; for other sets the bytes above 0x7F go one
 * at a time through iconv, with UTF-8 as the intermediate form, and ASCII passes unchanged. The
 * overloads without a set name use the one read from the environment on first use. FlujoConsola
 * gathers characters into lines and hands each to escribirConsola.
 */
#include "Consola.h"

#include "Texto1252.h"

#include <iconv.h>
#include <langinfo.h>
#include <locale.h>

#include <cctype>

namespace {

// Makes spellings comparable: "utf-8", "UTF_8" and "utf8" all become "UTF8".
std::string normalizar(const std::string& codificacion) {
    std::string n;
    for (char c : codificacion)
        if (c != '-' && c != '_') n += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return n;
}

bool esUtf8(const std::string& codificacion) { return normalizar(codificacion) == "UTF8"; }

// The letter of an accented Windows-1252 letter without its accent; '?' for any other
// byte above 0x7F.
char sinAcento(unsigned char c) {
    // One entry for each byte from 0xC0 to 0xFF: 0xE9 is entry 41, an 'e'. Signs and letters with
    // no plain equivalent hold '?'.
    static const char letras[] = "AAAAAAACEEEEIIIIDNOOOOO?OUUUUY?saaaaaaaceeeeiiiidnooooo?ouuuuy?y";
    if (c >= 0xC0) return letras[c - 0xC0];
    if (c == 0x8A || c == 0x9A) return c == 0x8A ? 'S' : 's';
    if (c == 0x8E || c == 0x9E) return c == 0x8E ? 'Z' : 'z';
    return '?';
}

// A conversion of iconv, closed at the end of its scope; invalid when the set is unknown.
class Conversion {
public:
    Conversion(const std::string& a, const std::string& desde) : c_(iconv_open(a.c_str(), desde.c_str())) {}
    ~Conversion() {
        if (valida()) iconv_close(c_);
    }
    Conversion(const Conversion&) = delete;
    Conversion& operator=(const Conversion&) = delete;

    // iconv_open reports failure with -1 cast to its handle type, not with null.
    bool valida() const { return c_ != reinterpret_cast<iconv_t>(-1); }
    // The one character `entrada` converted; false when the target set has no such character.
    bool convertir(std::string entrada, std::string& salida) {
        char destino[16];
        char* in = entrada.data();
        char* out = destino;
        std::size_t quedan = entrada.size(), libres = sizeof destino;
        // Returns the descriptor to its initial state, because one Conversion serves many
        // characters and an earlier one may have failed halfway.
        iconv(c_, nullptr, nullptr, nullptr, nullptr);
        if (iconv(c_, &in, &quedan, &out, &libres) == static_cast<std::size_t>(-1)) return false;
        salida.assign(destino, static_cast<std::size_t>(out - destino));
        return true;
    }

private:
    iconv_t c_;
};

}  // namespace

std::string dameCodificacionConsola() {
    // A separate locale object, so the program's own locale is left as it was.
    locale_t local = newlocale(LC_CTYPE_MASK, "", static_cast<locale_t>(nullptr));
    if (!local) return "ANSI_X3.4-1968";
    // Copied into a string before freelocale, as the returned text belongs to the locale.
    const std::string codificacion = nl_langinfo_l(CODESET, local);
    freelocale(local);
    return codificacion;
}

std::string textoConsola(const std::string& texto, const std::string& codificacion) {
    if (esUtf8(codificacion)) return utf8DesdeWin1252(texto);
    Conversion conversion(codificacion, "UTF-8");
    std::string r;
    for (char c : texto) {
        std::string hecho;
        if (static_cast<unsigned char>(c) < 0x80) r += c;
        else if (conversion.valida() && conversion.convertir(utf8DesdeWin1252(std::string(1, c)), hecho)) r += hecho;
        else r += sinAcento(static_cast<unsigned char>(c));
    }
    return r;
}

std::string textoDesdeConsola(const std::string& texto, const std::string& codificacion) {
    // Text that is not valid UTF-8 is returned byte for byte.
    if (esUtf8(codificacion)) return esUtf8Valido(texto) ? win1252DesdeUtf8(texto) : texto;
    Conversion conversion("UTF-8", codificacion);
    std::string r;
    for (char c : texto) {
        std::string utf8;
        if (static_cast<unsigned char>(c) < 0x80) r += c;
        else if (conversion.valida() && conversion.convertir(std::string(1, c), utf8)) r += win1252DesdeUtf8(utf8);
        else r += '?';
    }
    return r;
}

namespace {

// The terminal's set, read from the environment once: it does not change while a program runs.
const std::string& codificacionDelProceso() {
    static const std::string codificacion = dameCodificacionConsola();
    return codificacion;
}

}  // namespace

std::string textoConsola(const std::string& texto) { return textoConsola(texto, codificacionDelProceso()); }

std::string textoDesdeConsola(const std::string& texto) { return textoDesdeConsola(texto, codificacionDelProceso()); }

void escribirConsola(std::FILE* f, const std::string& texto) {
    const std::string convertido = textoConsola(texto);
    std::fwrite(convertido.data(), 1, convertido.size(), f);
    std::fflush(f);
}

FlujoConsola::FlujoConsola(std::FILE* f) : std::ostream(&buffer_), buffer_(f) {}

// Writes out a last line that had no newline; the buffer is still alive here because members are
// destroyed after this body.
FlujoConsola::~FlujoConsola() { buffer_.pubsync(); }

// The buffer sets up no put area, so each character arrives here.
int FlujoConsola::Buffer::overflow(int c) {
    if (c == traits_type::eof()) return traits_type::not_eof(c);
    linea_ += static_cast<char>(c);
    if (c == '\n') sync();
    return c;
}

// Also reached by an explicit flush, which writes an unfinished line; clearing it keeps it from
// being written twice.
int FlujoConsola::Buffer::sync() {
    if (!linea_.empty()) escribirConsola(f_, linea_);
    linea_.clear();
    return 0;
}
