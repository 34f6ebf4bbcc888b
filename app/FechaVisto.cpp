#include "FechaVisto.h"

#include "platform/ErrorFichero.h"
#include "platform/FicheroTexto.h"
#include "platform/Rutas.h"

#include <cctype>
#include <cerrno>
#include <cstdio>
#include <ctime>
#include <sys/stat.h>

namespace {

const char* kVisto = "visto.vt";

std::optional<int> numero(const std::string& palabra, std::size_t desde, std::size_t largo) {
    if (palabra.size() < desde + largo) return std::nullopt;
    int n = 0;
    for (std::size_t i = desde; i < desde + largo; ++i) {
        if (!std::isdigit(static_cast<unsigned char>(palabra[i]))) return std::nullopt;
        n = n * 10 + (palabra[i] - '0');
    }
    return n;
}

int diasDelMes(int mes, int anio) {
    static const int dias[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool bisiesto = (anio % 4 == 0 && anio % 100 != 0) || anio % 400 == 0;
    return mes == 2 && bisiesto ? 29 : dias[mes - 1];
}

std::string primeraPalabra(const std::string& texto) {
    const std::size_t a = texto.find_first_not_of(" \t\r\n\v\f");
    if (a == std::string::npos) return "";
    const std::size_t b = texto.find_first_of(" \t\r\n\v\f", a);
    return texto.substr(a, b == std::string::npos ? std::string::npos : b - a);
}

}  // namespace

std::optional<FechaVisto> leerFechaVisto(const std::string& texto) {
    const std::string palabra = primeraPalabra(texto);
    const auto dia = numero(palabra, 0, 2), mes = numero(palabra, 3, 2), anio = numero(palabra, 6, 4);
    if (!dia || !mes || !anio) return std::nullopt;
    if (*mes < 1 || *mes > 12 || *dia < 1 || *dia > diasDelMes(*mes, *anio)) return std::nullopt;
    return FechaVisto{*dia, *mes, *anio};
}

std::string escribirFechaVisto(const FechaVisto& fecha) {
    char texto[32];
    std::snprintf(texto, sizeof texto, "%02d/%02d/%04d", fecha.dia, fecha.mes, fecha.anio);
    return texto;
}

FechaVisto siguienteComprobacion(const FechaVisto& visto) {
    FechaVisto siguiente{visto.dia + 4, visto.mes, visto.anio};
    if (siguiente.dia > 28) {
        siguiente.dia = 1;
        if (++siguiente.mes > 12) {
            siguiente.mes = 1;
            ++siguiente.anio;
        }
    }
    return siguiente;
}

EstadoVisto leerVisto(const std::string& carpeta, const FechaVisto& hoy) {
    const std::string ruta = resolverRuta(carpeta, kVisto);
    struct stat datos {};
    if (::stat(ruta.c_str(), &datos) != 0 && errno == ENOENT) return EstadoVisto::sinFichero;
    std::string texto;
    try {
        texto = leerFicheroTexto(ruta);
    } catch (const ErrorFichero&) {
        return EstadoVisto::ilegible;
    }
    const std::optional<FechaVisto> visto = leerFechaVisto(texto);
    if (!visto) return EstadoVisto::ilegible;
    return siguienteComprobacion(*visto) < hoy ? EstadoVisto::pendiente : EstadoVisto::reciente;
}

void guardarVisto(const std::string& carpeta, const FechaVisto& hoy) {
    try {
        guardarFicheroSeguro(resolverRuta(carpeta, kVisto), escribirFechaVisto(hoy));
    } catch (const ErrorFichero&) {
    }
}

FechaVisto fechaDeHoy() {
    const std::time_t ahora = std::time(nullptr);
    std::tm local {};
    localtime_r(&ahora, &local);
    return {local.tm_mday, local.tm_mon + 1, local.tm_year + 1900};
}
