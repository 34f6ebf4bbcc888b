/*
 * Turns the text of the scene's list files into records, writes the node listing and completes
 * picture names. The type list is read line by line through Lineas, while partitions are read with
 * one position that moves through the text field by field. Both keep what was read before a cut
 * and raise no error, so a caller sees a short result instead of a failure. The file versions only
 * check that the file exists and pass its text on.
 */
#include "FicherosEscena.h"

#include "platform/FicheroTexto.h"

#include <cstdlib>
#include <filesystem>
#include <sstream>

namespace {

// Reads lines of a text one after another.
class Lineas {
public:
    // Only a reference is kept, so the text must outlive the reader.
    explicit Lineas(const std::string& texto) : texto_(texto) {}
    bool siguiente(std::string& linea) {
        if (pos_ >= texto_.size()) return false;
        const size_t fin = texto_.find('\n', pos_);
        linea = texto_.substr(pos_, fin == std::string::npos ? std::string::npos : fin - pos_);
        // A final line end yields no extra empty line: the position then equals the size and the
        // next call returns false.
        pos_ = fin == std::string::npos ? texto_.size() : fin + 1;
        return true;
    }

private:
    const std::string& texto_;
    size_t pos_ = 0;
};

bool leerEntero(Lineas& lineas, int& n) {
    std::string l;
    if (!lineas.siguiente(l)) return false;
    char* fin = nullptr;
    const long v = std::strtol(l.c_str(), &fin, 10);
    // Text after the digits is accepted, so "12 tipos" gives 12; a line without a leading number,
    // or a count outside 0 to 100000, is refused.
    if (fin == l.c_str() || v < 0 || v > 100000) return false;
    n = static_cast<int>(v);
    return true;
}

// A text up to '*', its double quotes dropped.
bool leerHastaAsterisco(const std::string& t, size_t& pos, std::string& valor) {
    const size_t fin = t.find('*', pos);
    if (fin == std::string::npos) return false;
    valor.clear();
    for (size_t i = pos; i < fin; ++i)
        if (t[i] != '"') valor += t[i];
    pos = fin + 1;
    return true;
}

// A number followed by one separator byte.
template <class T>
bool leerNumero(const std::string& t, size_t& pos, T& valor) {
    const char* inicio = t.c_str() + pos;
    char* fin = nullptr;
    if constexpr (std::is_same_v<T, int>) {
        const long v = std::strtol(inicio, &fin, 10);
        valor = static_cast<int>(v);
    } else {
        valor = std::strtof(inicio, &fin);
    }
    // The separator must exist: a number that ends the text is refused, because the position is
    // moved one byte past it.
    if (fin == inicio || fin >= t.c_str() + t.size()) return false;
    pos = static_cast<size_t>(fin - t.c_str()) + 1;
    return true;
}

bool leerRegistro(const std::string& t, size_t& pos, ParticionLeida& p) {
    int numero = 0;
    if (!leerHastaAsterisco(t, pos, p.elemento) || !leerHastaAsterisco(t, pos, p.planta) ||
        !leerHastaAsterisco(t, pos, p.espacio) || !leerNumero(t, pos, p.codigo) ||
        !leerNumero(t, pos, p.numeroObjeto) || !leerNumero(t, pos, numero) || numero < 0 || numero > 100000)
        return false;
    for (int i = 0; i < numero; ++i) {
        PuntoEscena q;
        if (!leerNumero(t, pos, q.x) || !leerNumero(t, pos, q.y) || !leerNumero(t, pos, q.z)) return false;
        p.puntos.push_back(q);
    }
    // The separator after the last number is already consumed. This step may go beyond the end of
    // the text, where find returns npos and the next record is refused.
    ++pos;   // the line end
    return true;
}

}  // namespace

TiposPuentes leerTiposPuentes(const std::string& texto) {
    TiposPuentes r;
    Lineas lineas(texto);
    std::string l;
    int n = 0, m = 0;
    if (!lineas.siguiente(l) || !leerEntero(lineas, n) || !lineas.siguiente(l) || !leerEntero(lineas, m) ||
        !lineas.siguiente(l))
        return r;
    for (int i = 0; i < n && lineas.siguiente(l); ++i) {
        const size_t asterisco = l.find('*');
        // Without an asterisk the whole line is the name and the description stays empty, which
        // keeps both lists the same length.
        r.nombres.push_back(l.substr(0, asterisco));
        r.descripciones.push_back(asterisco == std::string::npos ? std::string() : l.substr(asterisco + 1));
    }
    // Sized by the names actually read, not by n, and set before the early return so a cut list
    // still has one value per type.
    r.valores.assign(r.nombres.size(), 0.0f);
    if (!lineas.siguiente(l)) return r;
    for (int i = 0; i < m && lineas.siguiente(l); ++i) r.lineas.push_back(l);
    return r;
}

TiposPuentes leerFicheroTiposPuentes(const std::string& ruta) {
    if (!std::filesystem::is_regular_file(ruta)) return {};
    return leerTiposPuentes(leerFicheroTexto(ruta));
}

std::vector<ParticionLeida> leerParticiones(const std::string& texto) {
    std::vector<ParticionLeida> r;
    size_t fin = texto.find_last_not_of(" \t\r\n");
    if (fin == std::string::npos) return r;
    const size_t inicio = texto.find_last_of('\n', fin);
    // The count has to be known before the records are read from the start. If the last line holds
    // no number, atoi gives 0 and no record is read.
    const int total = std::atoi(texto.c_str() + (inicio == std::string::npos ? 0 : inicio + 1));
    size_t pos = 0;
    for (int i = 0; i < total; ++i) {
        ParticionLeida p;
        if (!leerRegistro(texto, pos, p)) break;
        r.push_back(std::move(p));
    }
    return r;
}

std::vector<ParticionLeida> leerFicheroParticiones(const std::string& ruta) {
    if (!std::filesystem::is_regular_file(ruta)) return {};
    return leerParticiones(leerFicheroTexto(ruta));
}

void escribirListado(std::FILE* f, const std::vector<LineaListado>& nodos) {
    for (size_t i = 0; i < nodos.size(); ++i)
        std::fprintf(f, "%d %s %d \n", static_cast<int>(i), nodos[i].nombre.c_str(), nodos[i].numeroPuntos);
}

std::string rutaImagen(const std::string& ruta, bool jpeg) {
    if (ruta.empty()) return ruta;
    const std::size_t barra = ruta.find_last_of("/\\");
    // A dot before the last slash belongs to a folder: "v1.2/vista" has no extension and becomes
    // "v1.2/vista.BMP".
    const std::size_t punto = ruta.find_last_of('.');
    const bool conExtension = punto != std::string::npos && (barra == std::string::npos || punto > barra) &&
                              punto + 1 < ruta.size();
    if (conExtension) return ruta;
    // A trailing dot is dropped, so "vista." gives "vista.BMP". With no dot at all, npos + 1 wraps
    // to 0, which cannot equal the size of a non-empty path.
    const std::string base = punto + 1 == ruta.size() ? ruta.substr(0, punto) : ruta;
    return base + (jpeg ? ".JPG" : ".BMP");
}
