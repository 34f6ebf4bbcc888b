#include "Inspector.h"

#include "platform/ErrorFichero.h"
#include "platform/FicheroTexto.h"
#include "platform/Rutas.h"

#include <openssl/evp.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <memory>
#include <string_view>

namespace {

// 111 printable characters in an order of our own; codes depend on entries 0 to 99.
constexpr char kTabla[] =
    "Qm7Zx2Lp9Rk4Tf6Vb1Nc8Jh3Gd5Ws0YaEuOiPlKjHgFdSaMnBvCxZqWeRtYuIoP"
    "!#$%&()*+,-./:;<=>?@[]^_{|}~qwertyuiopasdfghjklzxcvbnm";
static_assert(sizeof(kTabla) - 1 >= 111, "character table");

std::string hexadecimal(const unsigned char* d, unsigned n) {
    static const char cifras[] = "0123456789ABCDEF";
    std::string r;
    for (unsigned i = 0; i < n; ++i) {
        r += cifras[d[i] >> 4];
        r += cifras[d[i] & 15];
    }
    return r;
}

struct LiberarContexto {
    void operator()(EVP_MD_CTX* c) const { EVP_MD_CTX_free(c); }
};

class Md5 {
public:
    Md5() : c_(EVP_MD_CTX_new()) { EVP_DigestInit_ex(c_.get(), EVP_md5(), nullptr); }
    void anadir(const void* datos, std::size_t n) { EVP_DigestUpdate(c_.get(), datos, n); }
    std::string final() {
        unsigned char d[EVP_MAX_MD_SIZE];
        unsigned n = 0;
        EVP_DigestFinal_ex(c_.get(), d, &n);
        return hexadecimal(d, n);
    }

private:
    std::unique_ptr<EVP_MD_CTX, LiberarContexto> c_;
};

constexpr char kInicioSeccion[] = "$          Datos Generales";
constexpr char kFinSeccion[] = "$      Fin del Fichero de Datos";

}  // namespace

// The digest of a data section from its file's bytes in order: bytes 255 and the CR of
// CR LF dropped, then the text from the first start line up to the first end line after
// it.
class DigestoSeccionDatos::Estado {
public:
    void anadir(const char* datos, std::size_t n) {
        if (terminado_) return;
        const char* const fin = datos + n;
        const char* p = datos;
        if (crPendiente_ && p < fin) {
            crPendiente_ = false;
            if (*p != '\n') tomar({"\r", 1});
        }
        auto siguiente = [fin](const char* desde, char c) {
            const void* r = std::memchr(desde, c, static_cast<std::size_t>(fin - desde));
            return r ? static_cast<const char*>(r) : fin;
        };
        const char* cr = siguiente(p, '\r');
        const char* ff = siguiente(p, '\xFF');
        while (p < fin && !terminado_) {
            const char* s = std::min(cr, ff);
            tomar({p, static_cast<std::size_t>(s - p)});
            if (s == fin) break;
            p = s + 1;
            if (s == ff) {
                ff = siguiente(p, '\xFF');
                continue;
            }
            cr = siguiente(p, '\r');
            if (p == fin) crPendiente_ = true;   // the next block says whether LF follows
            else if (*p != '\n') tomar({"\r", 1});
        }
    }

    // Empty when either line is missing.
    std::string terminar() {
        if (crPendiente_ && !terminado_) tomar({"\r", 1});
        return terminado_ ? md5_.final() : std::string();
    }

private:
    static constexpr std::string_view kInicio{kInicioSeccion}, kFin{kFinSeccion};
    // The waiting bytes are fewer than the longer marker.
    static constexpr std::size_t kMarcaMaxima = std::max(kInicio.size(), kFin.size());

    // The next normalised bytes, searched and digested where they lie; only the few last
    // ones, where a marker line may begin, wait in `cola_` for the next.
    void tomar(std::string_view texto) {
        if (terminado_ || texto.empty()) return;
        if (!dentro_) {
            const std::size_t inicio = buscar(kInicio, texto);
            if (inicio == std::string_view::npos) {
                guardarCola(texto, kInicio.size() - 1, false);
                return;
            }
            dentro_ = true;
            if (inicio < cola_.size()) {
                cola_.erase(0, inicio);
            } else {
                texto.remove_prefix(inicio - cola_.size());
                cola_.clear();
            }
        }
        const std::size_t fin = buscar(kFin, texto);
        if (fin != std::string_view::npos) {
            if (fin <= cola_.size()) {
                md5_.anadir(cola_.data(), fin);
            } else {
                md5_.anadir(cola_.data(), cola_.size());
                md5_.anadir(texto.data(), fin - cola_.size());
            }
            cola_.clear();
            terminado_ = true;
            return;
        }
        // An end line may begin in the last bytes: they wait for the next.
        guardarCola(texto, kFin.size() - 1, true);
    }

    // Where `marca` first begins in cola_ followed by `texto`: one that begins in the
    // waiting bytes ends within the first bytes of `texto`.
    std::size_t buscar(std::string_view marca, std::string_view texto) const {
        if (!cola_.empty()) {
            char junta[2 * kMarcaMaxima];
            const std::string_view principio = texto.substr(0, marca.size() - 1);
            std::memcpy(junta, cola_.data(), cola_.size());
            std::memcpy(junta + cola_.size(), principio.data(), principio.size());
            const std::size_t p = std::string_view(junta, cola_.size() + principio.size()).find(marca);
            if (p != std::string_view::npos) return p;
        }
        const std::size_t p = texto.find(marca);
        return p == std::string_view::npos ? p : cola_.size() + p;
    }

    // The last `n` bytes of cola_ followed by `texto` are kept; those before them are
    // digested with `digerir`, dropped without.
    void guardarCola(std::string_view texto, std::size_t n, bool digerir) {
        if (texto.size() >= n) {
            if (digerir) {
                md5_.anadir(cola_.data(), cola_.size());
                md5_.anadir(texto.data(), texto.size() - n);
            }
            cola_.assign(texto.substr(texto.size() - n));
            return;
        }
        cola_.append(texto);
        if (cola_.size() <= n) return;
        if (digerir) md5_.anadir(cola_.data(), cola_.size() - n);
        cola_.erase(0, cola_.size() - n);
    }

    Md5 md5_;
    std::string cola_;
    bool crPendiente_ = false, dentro_ = false, terminado_ = false;
};

DigestoSeccionDatos::DigestoSeccionDatos() : estado_(std::make_unique<Estado>()) {}

DigestoSeccionDatos::~DigestoSeccionDatos() = default;

void DigestoSeccionDatos::anadir(const char* datos, std::size_t n) { estado_->anadir(datos, n); }

std::string DigestoSeccionDatos::terminar() { return estado_->terminar(); }

inspector::inspector() { std::memcpy(tabla_, kTabla, sizeof tabla_); }

std::string inspector::md5Fichero(const std::string& ruta) {
    std::ifstream f(ruta, std::ios::binary);
    if (!f) return {};
    Md5 md5;
    // Left uninitialised: clearing it cost as much as the digest of a small file.
    constexpr std::streamsize kBloque = 2097152;
    const std::unique_ptr<char[]> bloque(new char[kBloque]);
    while (f.read(bloque.get(), kBloque) || f.gcount() > 0)
        md5.anadir(bloque.get(), static_cast<std::size_t>(f.gcount()));
    return md5.final();
}

std::string inspector::md5Texto(std::string_view texto) {
    Md5 md5;
    md5.anadir(texto.data(), texto.size());
    return md5.final();
}

std::string inspector::derivarCodigo(const std::string& texto) const {
    std::string cifras;
    for (unsigned char c : texto) {
        char grupo[8];
        std::snprintf(grupo, sizeof grupo, "%04d", c);
        cifras += grupo;
    }
    std::string r;
    for (std::size_t i = 0; i + 1 < cifras.size(); i += 2)
        r += tabla_[(cifras[i] - '0') * 10 + (cifras[i + 1] - '0')];
    return md5Texto(r);
}

std::string inspector::codigoSeccionDatos(const std::string& ruta) {
    DigestoSeccionDatos digesto;
    // A block at a time: read whole, each page of a large building's input would fault.
    try {
        LecturaPorBloques lectura(ruta);
        for (std::string_view b = lectura.siguiente(); !b.empty(); b = lectura.siguiente())
            digesto.anadir(b.data(), b.size());
    } catch (const ErrorFichero&) {
        return {};
    }
    return digesto.terminar();
}

void inspectorCTE::calcularCodigo(const std::string& ruta) {
    ruta_ = ruta;
    calcularCodigoSeccion(codigoSeccionDatos(ruta));
}

void inspectorCTE::calcularCodigoSeccion(const std::string& seccion) {
    seccion_ = seccion;
    codigo_ = derivarCodigo(seccion_);
}

void inspectorCTE::escribirCodigo(std::FILE* f) const { std::fprintf(f, "\n$CODE = %s", codigo_.c_str()); }

bool inspectorCTE::escribirCodigo() {
    // Only an existing input gets its code line: a missing file is not created.
    std::FILE* f = std::fopen(ruta_.c_str(), "r+");
    if (!f) return false;
    std::fseek(f, 0, SEEK_END);
    escribirCodigo(f);
    return std::fclose(f) == 0;
}

bool inspectorCTE::leerCodigo() {
    std::string texto;
    try {
        texto = leerFicheroTexto(ruta_);
    } catch (const ErrorFichero&) {
        return false;
    }
    const std::size_t p = texto.find("$CODE = ");
    codigo_ = p == std::string::npos ? std::string() : texto.substr(p + 8, 32);
    return true;
}

bool inspectorCTE::comprobarCodigo() {
    if (!leerCodigo() || codigo_.empty()) return false;
    const std::string leido = codigo_;
    calcularCodigo(ruta_);
    // A file without its data section has nothing the code could vouch for.
    return !seccion_.empty() && leido == codigo_;
}

std::string inspectorResultados::fichero(const std::string& extension) const {
    return resolverRuta(carpeta_, nombre_ + extension);
}

void inspectorResultados::calcularCodigo(const std::string& carpetaRES, const std::string& nombre,
                                         const std::string& entrada, bool desdeEntrada) {
    carpeta_ = carpetaRES;
    nombre_ = nombre;
    md5_ = md5Fichero(fichero(".res"));
    std::string seccion;
    if (desdeEntrada) {
        seccionCalculada_ = codigoSeccionDatos(entrada);
        seccion = seccionCalculada_;
    } else {
        leerFicheroCodigo();
        seccionCalculada_ = seccionLeida_;
        seccion = seccionLeida_;
    }
    codigo_ = md5_.empty() ? std::string() : derivarCodigo(md5_ + seccion);
}

bool inspectorResultados::escribirFicheroCodigo() {
    if (codigo_.empty()) return false;
    try {
        guardarFicheroSeguro(fichero(".cl"), codigo_ + seccionCalculada_);
    } catch (const ErrorFichero&) {
        return false;
    }
    return true;
}

bool inspectorResultados::leerFicheroCodigo() {
    std::string texto;
    try {
        texto = leerFicheroBytes(fichero(".cl"));
    } catch (const ErrorFichero&) {
        return false;
    }
    codigoLeido_ = texto.substr(0, 32);
    seccionLeida_ = texto.size() > 32 ? texto.substr(32, 32) : std::string();
    return true;
}

bool inspectorResultados::comprobarCodigo() const { return !codigoLeido_.empty() && codigoLeido_ == codigo_; }
