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

const char kInicioSeccion[] = "$          Datos Generales";
const char kFinSeccion[] = "$      Fin del Fichero de Datos";

}  // namespace

inspector::inspector() { std::memcpy(tabla_, kTabla, sizeof tabla_); }

std::string inspector::md5Fichero(const std::string& ruta) {
    std::ifstream f(ruta, std::ios::binary);
    if (!f) return {};
    Md5 md5;
    std::string bloque(2097152, '\0');
    while (f.read(bloque.data(), static_cast<std::streamsize>(bloque.size())) || f.gcount() > 0)
        md5.anadir(bloque.data(), static_cast<std::size_t>(f.gcount()));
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

namespace {

// The MD5 of a file's data section as its bytes come, block by block: bytes 255 and the
// CR of CR LF are dropped first; the section runs from its opening line up to, not
// including, its closing line. Only a tail that may hold the start of a marker is kept
// between blocks, so a large building's text is never held whole.
class SeccionDatos {
public:
    void anadir(std::string_view bloque) {
        limpiar(bloque);
        if (estado_ == Estado::buscandoInicio) {
            const std::size_t p = pendiente_.find(kInicioSeccion);
            if (p == std::string::npos) {
                recortar(sizeof kInicioSeccion - 2);
                return;
            }
            pendiente_.erase(0, p);
            estado_ = Estado::dentro;
        }
        if (estado_ != Estado::dentro) return;
        const std::size_t f = pendiente_.find(kFinSeccion);
        if (f != std::string::npos) {
            md5_.anadir(pendiente_.data(), f);
            estado_ = Estado::hecho;
            pendiente_.clear();
            return;
        }
        const std::size_t guardar = std::min(pendiente_.size(), sizeof kFinSeccion - 2);
        md5_.anadir(pendiente_.data(), pendiente_.size() - guardar);
        pendiente_.erase(0, pendiente_.size() - guardar);
    }

    // Empty when the section or its closing line is missing.
    std::string terminar() {
        anadirCrPendiente();
        if (estado_ != Estado::hecho) anadir({});
        return estado_ == Estado::hecho ? md5_.final() : std::string();
    }

private:
    enum class Estado { buscandoInicio, dentro, hecho };

    void limpiar(std::string_view b) {
        if (crPendiente_ && !b.empty()) {
            crPendiente_ = false;
            if (b[0] != '\n') pendiente_ += '\r';
        }
        for (std::size_t i = 0; i < b.size();) {
            const std::size_t j = siguienteQuitable(b, i);
            pendiente_.append(b.data() + i, j - i);
            if (j == b.size()) break;
            if (b[j] == '\r') {
                if (j + 1 == b.size()) crPendiente_ = true;
                else if (b[j + 1] != '\n') pendiente_ += '\r';
            }
            i = j + 1;
        }
    }
    // The first CR or byte 255 at or after i (the end when none).
    static std::size_t siguienteQuitable(std::string_view b, std::size_t i) {
        const char* ini = b.data() + i;
        const std::size_t n = b.size() - i;
        const auto* cr = static_cast<const char*>(std::memchr(ini, '\r', n));
        const auto* ff = static_cast<const char*>(std::memchr(ini, '\xFF', cr ? static_cast<std::size_t>(cr - ini) : n));
        const char* primero = ff ? ff : cr;
        return primero ? static_cast<std::size_t>(primero - b.data()) : b.size();
    }
    void anadirCrPendiente() {
        if (crPendiente_) pendiente_ += '\r';
        crPendiente_ = false;
    }
    void recortar(std::size_t guardar) {
        if (pendiente_.size() > guardar) pendiente_.erase(0, pendiente_.size() - guardar);
    }

    Md5 md5_;
    std::string pendiente_;
    bool crPendiente_ = false;   // a block ended in CR: the next one tells whether LF follows
    Estado estado_ = Estado::buscandoInicio;
};

}  // namespace

std::string inspector::codigoSeccionDatos(const std::string& ruta) {
    SeccionDatos seccion;
    try {
        LecturaPorBloques lectura(ruta);
        for (std::string_view b = lectura.siguiente(); !b.empty(); b = lectura.siguiente()) seccion.anadir(b);
    } catch (const ErrorFichero&) {
        return {};
    }
    return seccion.terminar();
}

void inspectorCTE::calcularCodigo(const std::string& ruta) {
    ruta_ = ruta;
    seccion_ = codigoSeccionDatos(ruta);
    codigo_ = derivarCodigo(seccion_);
}

bool inspectorCTE::escribirCodigo() {
    // Only an existing input gets its code line: a missing file is not created.
    std::FILE* f = std::fopen(ruta_.c_str(), "r+");
    if (!f) return false;
    std::fseek(f, 0, SEEK_END);
    std::fprintf(f, "\n$CODE = %s", codigo_.c_str());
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
