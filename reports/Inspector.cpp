#include "Inspector.h"

#include "platform/FicheroTexto.h"

#include <openssl/evp.h>

#include <cstdio>
#include <memory>
#include <vector>

namespace {

// 111 printable characters in an order of our own; the first hundred are all different.
// Every code ever issued depends on this table.
constexpr char tablaCaracteres[] =
    "P*<4In+8.5NQ6\xE1" "\xC1" "ap#\xD1" "\xC9" "(|im3)MrFT1H?,dfzu$OkD%X{j\xDA"
    "'VZ`vst/L;![l0Se_]K\xE9" "B:9\xCD" "hCyRW&o7UG~^>cgJ}qxY@-=2bw\xD3" "EAxTZ\xD3"
    ")6fL1u\xC1";

const char* const inicioSeccion = "$          Datos Generales";
const char* const finSeccion = "$      Fin del Fichero de Datos";

struct LiberarContexto {
    void operator()(EVP_MD_CTX* c) const { EVP_MD_CTX_free(c); }
};
using Contexto = std::unique_ptr<EVP_MD_CTX, LiberarContexto>;

Contexto nuevoContexto() {
    Contexto c(EVP_MD_CTX_new());
    EVP_DigestInit_ex(c.get(), EVP_md5(), nullptr);
    return c;
}

std::string hexadecimal(Contexto& c) {
    unsigned char digesto[EVP_MAX_MD_SIZE];
    unsigned int n = 0;
    EVP_DigestFinal_ex(c.get(), digesto, &n);
    std::string texto;
    char par[3];
    for (unsigned int i = 0; i < n; ++i) {
        std::snprintf(par, sizeof par, "%02X", digesto[i]);
        texto += par;
    }
    return texto;
}

}  // namespace

inspector::inspector() : tabla_(tablaCaracteres, sizeof tablaCaracteres - 1) {}

std::string inspector::md5Fichero(const std::string& ruta) {
    std::unique_ptr<FILE, int (*)(FILE*)> f(std::fopen(ruta.c_str(), "rb"), &std::fclose);
    if (!f)
        return {};
    Contexto c = nuevoContexto();
    std::vector<char> bloque(tamanoBloque);
    std::size_t leidos;
    while ((leidos = std::fread(bloque.data(), 1, bloque.size(), f.get())) > 0)
        EVP_DigestUpdate(c.get(), bloque.data(), leidos);
    if (std::ferror(f.get()))
        return {};
    return hexadecimal(c);
}

std::string inspector::md5Texto(const std::string& texto) {
    Contexto c = nuevoContexto();
    EVP_DigestUpdate(c.get(), texto.data(), texto.size());
    return hexadecimal(c);
}

std::string inspector::derivarCodigo(const std::string& texto) const {
    std::string cifras;
    char grupo[8];
    for (unsigned char c : texto) {
        std::snprintf(grupo, sizeof grupo, "%04d", c);
        cifras += grupo;
    }
    std::string sustituto;
    for (std::size_t i = 0; i + 1 < cifras.size(); i += 2)
        sustituto += tabla_[(cifras[i] - '0') * 10 + (cifras[i + 1] - '0')];
    return md5Texto(sustituto);
}

std::string inspector::codigoSeccionDatos(const std::string& ruta) {
    std::string texto;
    try {
        texto = leerFicheroTexto(ruta);
    } catch (const std::exception&) {
        return {};
    }
    std::erase(texto, '\xFF');
    const std::size_t inicio = texto.find(inicioSeccion);
    if (inicio == std::string::npos)
        return {};
    const std::size_t fin = texto.find(finSeccion, inicio);
    if (fin == std::string::npos)
        return {};
    return md5Texto(texto.substr(inicio, fin - inicio));
}
