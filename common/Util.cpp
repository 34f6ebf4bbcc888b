#include "Util.h"

#include "ConfiguracionRegional.h"
#include "platform/ErrorFichero.h"
#include "platform/PuertoUI.h"
#include "platform/Rutas.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace {

bool esSeparador(char c) { return c == '\\' || c == '/'; }

std::size_t ultimoSeparador(const std::string& ruta, std::size_t antesDe = std::string::npos) {
    return ruta.find_last_of("\\/", antesDe);
}

// The class library's text-to-float conversion: the whole text (blanks around it allowed)
// must be a number written with the regional separator.
bool convertirTextoCompleto(std::string texto, float& valor) {
    if (ConfiguracionRegional::dameSeparadorDecimal() != '.')
        for (char& c : texto)
            if (c == ConfiguracionRegional::dameSeparadorDecimal()) c = '.';
    const char* ini = texto.c_str();
    while (*ini == ' ' || *ini == '\t') ++ini;
    if (*ini == '\0') return false;
    char* fin = nullptr;
    errno = 0;
    const float v = std::strtof(ini, &fin);
    if (fin == ini || errno == ERANGE) return false;
    while (*fin == ' ' || *fin == '\t') ++fin;
    if (*fin != '\0') return false;
    valor = v;
    return true;
}

}  // namespace

std::string& Util::quitarComillas(std::string& texto) {
    if (texto.empty() || texto.front() != '"') return texto;
    const std::size_t cierre = texto.find('"', 1);
    texto = texto.substr(1, cierre == std::string::npos ? std::string::npos : cierre - 1);
    return texto;
}

std::string& Util::ponerComillas(std::string& texto) {
    texto = '"' + texto + '"';
    return texto;
}

void Util::textoAReal(float& valor, const std::string& texto, ModoTextoAReal modo) {
    std::string copia = texto;
    ConfiguracionRegional::normalizarSeparadorDecimal(copia);
    if (copia.empty()) {
        valor = 0;
        return;
    }
    float v = 0;
    if (!convertirTextoCompleto(copia, v)) return;
    if (modo == ModoTextoAReal::silencioso) {
        valor = v;
        return;
    }
    // The library manager takes the number from the C scan and says when it cannot. The
    // scan reads '.', so a regional ',' is given to it as '.' (else "2,5" would give 2).
    for (char& c : copia)
        if (c == ',') c = '.';
    float escaneado = 0;
    if (std::sscanf(copia.c_str(), "%f", &escaneado) == 1) {
        valor = escaneado;
    } else {
        damePuertoUI().mostrar(texto + " no es un flotante", "Error", PuertoUI::Icono::error);
    }
}

std::string Util::protegerEspacios(std::string& texto) {
    for (char& c : texto)
        if (c == ' ') c = '\xCD';
    return texto;
}

std::string Util::restaurarEspacios(std::string& texto) {
    for (char& c : texto)
        if (c == '\xCD') c = ' ';
    return texto;
}

std::string Util::dameNombreFichero(const std::string& ruta) {
    if (ruta.empty()) return ruta;
    std::size_t i = ruta.size() - 1;
    while (i > 0 && !esSeparador(ruta[i - 1])) --i;
    return ruta.substr(i);
}

std::string Util::dameNombreSinExtension(const std::string& ruta) {
    const std::size_t punto = ruta.rfind('.');
    if (punto == std::string::npos) {
        const std::size_t s = ultimoSeparador(ruta);
        return s == std::string::npos ? ruta : ruta.substr(s + 1);
    }
    const std::size_t s = punto == 0 ? std::string::npos : ultimoSeparador(ruta, punto - 1);
    const std::size_t ini = (s == std::string::npos) ? 0 : s + 1;
    return ruta.substr(ini, punto - ini);
}

std::string Util::dameDirectorio(const std::string& ruta) {
    const std::size_t punto = ruta.rfind('.');
    std::size_t s;
    if (punto == std::string::npos)
        s = ultimoSeparador(ruta);
    else
        s = punto == 0 ? std::string::npos : ultimoSeparador(ruta, punto - 1);
    return s == std::string::npos ? std::string() : ruta.substr(0, s);
}

std::string Util::dameExtension(const std::string& ruta) {
    const std::size_t punto = ruta.rfind('.');
    return punto == std::string::npos ? std::string() : ruta.substr(punto + 1);
}

std::string Util::copiarACarpeta(const std::string& carpeta, const std::string& ruta) {
    const std::size_t dentro = carpeta.empty() ? std::string::npos : ruta.find(carpeta);
    if (dentro != std::string::npos) return ruta.substr(dentro + carpeta.size());
    const std::string nombre = dameNombreFichero(ruta);
    const std::string destino = unirRuta(carpeta, nombre);
    std::error_code ec;
    if (!std::filesystem::exists(destino, ec)) {
        std::filesystem::copy_file(aSeparadorLocal(ruta), destino, ec);
        if (ec) throw ErrorFichero("No se puede copiar el fichero " + ruta + " a " + carpeta, ruta, ec.value());
    }
    return nombre;
}

std::string Util::enumerar(const std::vector<std::string>& nombres) {
    std::string t;
    for (std::size_t i = 0; i < nombres.size(); ++i)
        t += (i == 0 ? "" : i + 1 == nombres.size() ? " y " : ", ") + nombres[i];
    return t;
}

int Util::buscarEnLista(const std::vector<std::string>& lista, const std::string& texto) {
    for (std::size_t i = 0; i < lista.size(); ++i)
        if (lista[i].find(texto) != std::string::npos) return static_cast<int>(i);
    return -1;
}

int Util::separarCampos(const std::string& linea, std::vector<std::string>& campos) {
    campos.assign(1, std::string());
    int comas = 0;
    std::size_t i = 0;
    while (i < linea.size()) {
        const char c = linea[i];
        if (c == '\n' || c == '\r') break;
        if (c != ',') {
            campos.back() += c;
            ++i;
            continue;
        }
        ++i;
        while (i < linea.size() && (linea[i] == ' ' || linea[i] == '\t')) ++i;
        ++comas;
        campos.emplace_back();
        // The character after the blanks always starts the next field, a line end too.
        if (i < linea.size()) campos.back() += linea[i++];
    }
    return comas;
}
