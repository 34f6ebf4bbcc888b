// Reading stored codes back through the keyword reader.
#include "Codigo.h"

#include "common/LeerBDL.h"
#include "common/Util.h"

namespace {

std::string recortar(const std::string& s)
{
    const auto a = s.find_first_not_of(' ');
    if (a == std::string::npos)
        return {};
    return s.substr(a, s.find_last_not_of(' ') - a + 1);
}

// Runs of blanks collapse to one, as the reader collapses them in the text.
std::string compactar(const std::string& s)
{
    std::string r;
    for (char c : s)
        if (c != ' ' || r.empty() || r.back() != ' ')
            r += c;
    return recortar(r);
}

}  // namespace

std::string Codigo::leerClave(const std::string& ruta, const std::string& clave)
{
    LeerBDL lector(ruta);
    std::string valor;
    Estado estado = clGreen;
    if (!lector.tieneTexto())
        return {};
    leerTexto(&lector, clave, valor, estado);
    // An empty value ("$CODE = " alone on its line) reads as the line end that follows.
    if (!valor.empty() && (valor.front() == '\n' || valor.front() == '\r'))
        return {};
    return valor;
}

std::string Codigo::leerCodigoLocalidad(const std::string& ruta, const std::string& localidad)
{
    LeerBDL lector(ruta);
    if (!lector.tieneTexto())
        return {};
    const std::string buscado = compactar(localidad);
    if (buscado.empty())
        return {};
    const std::string& texto = lector.dameTexto();
    std::size_t inicio = 0;
    while (inicio <= texto.size()) {
        auto fin = texto.find_first_of("\n\r", inicio);
        if (fin == std::string::npos)
            fin = texto.size();
        const std::string linea = texto.substr(inicio, fin - inicio);
        inicio = fin + 1;
        // The whole name stands before the line's "=", so "Madrid" never answers for
        // "Nueva Madrid".
        const auto igual = linea.find('=');
        if (igual == std::string::npos || compactar(linea.substr(0, igual)) != buscado)
            continue;
        std::string valor = recortar(linea.substr(igual + 1));
        if (!valor.empty() && valor.front() == '"')
            return Util::quitarComillas(valor);
        return valor.substr(0, valor.find(' '));
    }
    return {};
}
