#include "engine/nucleo/FicheroClimaEmpaquetado.h"

#include "platform/ErrorFichero.h"
#include "platform/FicheroTexto.h"

#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <sstream>

namespace holva {

namespace {

const int diasMes[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
const int marcaRegistro = FicheroClimaEmpaquetado::bytesRegistro - 8;

// Decoded value = raw x scale + offset; the constants are single precision.
struct Formato {
    int palabra;    // 0-3
    int bitInicio;
    int bits;       // 0: up to bit 30 (the word is non-negative)
    float escala;
    float desplazamiento;
    const char* nombre;
};

const Formato formatos[FicheroClimaEmpaquetado::numCampos] = {
    {0, 8, 8, 1.0f, -99.0f, "humedo"},
    {0, 0, 8, 1.0f, -99.0f, "seco"},
    {0, 16, 0, 0.1f, 15.0f, "presion"},
    {1, 6, 4, 1.0f, 0.0f, "nubes"},
    {1, 5, 1, 1.0f, 0.0f, "nieve"},
    {1, 4, 1, 1.0f, 0.0f, "lluvia"},
    {1, 0, 4, 1.0f, 0.0f, "direccion"},
    {2, 7, 0, 0.0001f, 0.0f, "humedad"},
    {2, 0, 7, 0.001f, 0.02f, "densidad"},
    {3, 11, 0, 0.5f, -30.0f, "entalpia"},
    {1, 20, 0, 1.0f, 0.0f, "total"},
    {1, 10, 10, 1.0f, 0.0f, "directa"},
    {3, 7, 4, 1.0f, 0.0f, "tipoNubes"},
    {3, 0, 7, 1.0f, 0.0f, "viento"},
};

int anchoCampo(const Formato& f) { return f.bits > 0 ? f.bits : 31 - f.bitInicio; }

int32_t leerEntero(const unsigned char* p) {
    uint32_t v = uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
    int32_t r;
    std::memcpy(&r, &v, 4);
    return r;
}

float leerFlotante(const unsigned char* p) {
    int32_t e = leerEntero(p);
    float r;
    std::memcpy(&r, &e, 4);
    return r;
}

void ponerEntero(std::string& s, size_t pos, int32_t valor) {
    uint32_t v;
    std::memcpy(&v, &valor, 4);
    for (int i = 0; i < 4; ++i) s[pos + i] = char((v >> (8 * i)) & 0xFF);
}

void ponerFlotante(std::string& s, size_t pos, float valor) {
    int32_t e;
    std::memcpy(&e, &valor, 4);
    ponerEntero(s, pos, e);
}

std::string corrupto(const std::string& nombre, const std::string& detalle) {
    return "El fichero clim\xE1tico " + nombre + " est\xE1 corrupto: " + detalle;
}

}  // namespace

FicheroClimaEmpaquetado::FicheroClimaEmpaquetado()
    : horas(horasAno, decodificar(Palabras{0, 0, 0, 0})) {}

FicheroClimaEmpaquetado::Hora FicheroClimaEmpaquetado::decodificar(const Palabras& palabras) {
    Hora h{};
    for (int k = 0; k < numCampos; ++k) {
        const Formato& f = formatos[k];
        // Signed division and remainder by powers of two, as the layout defines them.
        int32_t w = palabras[f.palabra];
        int32_t bruto = w / (int32_t(1) << f.bitInicio);
        if (f.bits > 0) bruto %= int32_t(1) << f.bits;
        h[k] = float(bruto) * f.escala + f.desplazamiento;
    }
    return h;
}

FicheroClimaEmpaquetado::Palabras FicheroClimaEmpaquetado::codificar(const Hora& hora) {
    Palabras w{0, 0, 0, 0};
    for (int k = 0; k < numCampos; ++k) {
        const Formato& f = formatos[k];
        double bruto = std::nearbyint((double(hora[k]) - double(f.desplazamiento)) / double(f.escala));
        double maximo = std::ldexp(1.0, anchoCampo(f)) - 1.0;
        if (!(bruto >= 0.0 && bruto <= maximo))
            throw std::out_of_range(std::string("Valor fuera del campo ") + f.nombre + ": " +
                                    std::to_string(hora[k]));
        w[f.palabra] += int32_t(bruto) << f.bitInicio;
    }
    return w;
}

float FicheroClimaEmpaquetado::resolucion(Campo campo) { return formatos[campo].escala; }

const char* FicheroClimaEmpaquetado::nombreCampo(Campo campo) { return formatos[campo].nombre; }

void FicheroClimaEmpaquetado::calendario(int i, int& mes, int& dia, int& hora) {
    int d = i / 24;
    mes = 0;
    while (mes < 11 && d >= diasMes[mes]) d -= diasMes[mes++];
    mes += 1;
    dia = d + 1;
    hora = i % 24 + 1;
}

bool FicheroClimaEmpaquetado::esNombreEmpaquetado(const std::string& nombre) {
    size_t punto = nombre.find_last_of('.');
    size_t separador = nombre.find_last_of("/\\");
    if (punto == std::string::npos || (separador != std::string::npos && punto < separador))
        return false;
    std::string ext = nombre.substr(punto);
    for (char& c : ext) c = char(std::tolower((unsigned char)c));
    return ext == ".bin";
}

FicheroClimaEmpaquetado FicheroClimaEmpaquetado::leer(const std::string& ruta) {
    return desdeBytes(leerBytes(ruta), ruta);
}

std::string FicheroClimaEmpaquetado::leerBytes(const std::string& ruta) {
    try {
        return leerFicheroBytes(ruta);   // a device or a pipe is refused, never read forever
    } catch (const ErrorFichero& e) {
        throw ErrorFicheroClima(e.noExiste() ? "El fichero " + ruta + " no existe" : std::string(e.what()));
    }
}

FicheroClimaEmpaquetado FicheroClimaEmpaquetado::desdeBytes(const std::string& bytes,
                                                            const std::string& nombre) {
    if (bytes.size() < size_t(bytesFichero))
        throw ErrorFicheroClima("El fichero clim\xE1tico " + nombre + " est\xE1 incompleto: " +
                                std::to_string(bytes.size()) + " bytes de " +
                                std::to_string(bytesFichero));
    const unsigned char* datos = reinterpret_cast<const unsigned char*>(bytes.data());
    FicheroClimaEmpaquetado clima;

    // Month pass: the first record of each month gives its monthly values; the station
    // is the last one so read (December's first record).
    for (int m = 0; m < 12; ++m) {
        for (int mitad = 0; mitad < 2; ++mitad) {
            const unsigned char* r = datos + size_t(bytesRegistro) * (2 * m + mitad);
            float lat = leerFlotante(r + 28), lon = leerFlotante(r + 32);
            int32_t huso = leerEntero(r + 36);
            if (!std::isfinite(lat) || std::fabs(lat) > 90.0f || !std::isfinite(lon) ||
                std::fabs(lon) > 360.0f || huso < -24 || huso > 24)
                throw ErrorFicheroClima(corrupto(nombre, "cabecera del registro " +
                                                             std::to_string(2 * m + mitad + 1)));
        }
        const unsigned char* r = datos + size_t(bytesRegistro) * (2 * m);
        clima.claridad[m] = leerFlotante(r + 48);
        clima.mensual[m] = leerFlotante(r + 52);
        if (m == 11) {
            const char* id = reinterpret_cast<const char*>(r + 4);
            clima.estacion.identificador.assign(id, strnlen(id, 20));
            clima.estacion.ano = leerEntero(r + 24);
            clima.estacion.latitud = leerFlotante(r + 28);
            clima.estacion.longitud = leerFlotante(r + 32);
            clima.estacion.husoHorario = leerEntero(r + 36);
        }
    }

    // Hour pass in calendar order; every record is decoded from its own position.
    for (int i = 0; i < horasAno; ++i) {
        int mes, dia, hora;
        calendario(i, mes, dia, hora);
        int registro = 2 * (mes - 1) + (dia - 1) / 16;
        size_t palabra = size_t(96) * ((dia - 1) % 16) + 4 * size_t(hora - 1);
        const unsigned char* p = datos + size_t(bytesRegistro) * registro + 60 + 4 * palabra;
        Palabras w{leerEntero(p), leerEntero(p + 4), leerEntero(p + 8), leerEntero(p + 12)};
        if (w[0] < 0 || w[1] < 0 || w[2] < 0 || w[3] < 0)
            throw ErrorFicheroClima(corrupto(nombre, "datos negativos en el mes " + std::to_string(mes) +
                                                         ", d\xED" "a " + std::to_string(dia) + ", hora " +
                                                         std::to_string(hora)));
        Hora h = decodificar(w);
        if (h[nubes] > 10.0f)
            throw ErrorFicheroClima(corrupto(nombre, "nubosidad fuera de rango en el mes " +
                                                         std::to_string(mes) + ", d\xED" "a " +
                                                         std::to_string(dia) + ", hora " +
                                                         std::to_string(hora)));
        clima.horas[i] = h;
    }
    return clima;
}

std::string FicheroClimaEmpaquetado::aBytes() const {
    if (horas.size() != size_t(horasAno))
        throw std::out_of_range("Un a\xF1o clim\xE1tico tiene 8760 horas");
    std::string bytes(size_t(bytesFichero), '\0');
    for (int r = 0; r < numRegistros; ++r) {
        size_t base = size_t(bytesRegistro) * r;
        int m = r / 2;
        ponerEntero(bytes, base, marcaRegistro);
        std::string id = estacion.identificador.substr(0, 20);
        bytes.replace(base + 4, id.size(), id);
        ponerEntero(bytes, base + 24, estacion.ano);
        ponerFlotante(bytes, base + 28, estacion.latitud);
        ponerFlotante(bytes, base + 32, estacion.longitud);
        ponerEntero(bytes, base + 36, estacion.husoHorario);
        ponerEntero(bytes, base + 40, r + 1);
        ponerEntero(bytes, base + 44, r % 2 == 0 ? 16 : diasMes[m] - 16);
        ponerFlotante(bytes, base + 48, claridad[m]);
        ponerFlotante(bytes, base + 52, mensual[m]);
        ponerEntero(bytes, base + 56, 0);
        ponerEntero(bytes, base + bytesRegistro - 4, marcaRegistro);
    }
    for (int i = 0; i < horasAno; ++i) {
        int mes, dia, hora;
        calendario(i, mes, dia, hora);
        Palabras w;
        try {
            w = codificar(horas[i]);
        } catch (const std::out_of_range& e) {
            throw std::out_of_range(std::string(e.what()) + " (mes " + std::to_string(mes) + ", d\xED" "a " +
                                    std::to_string(dia) + ", hora " + std::to_string(hora) + ")");
        }
        int registro = 2 * (mes - 1) + (dia - 1) / 16;
        size_t palabra = size_t(96) * ((dia - 1) % 16) + 4 * size_t(hora - 1);
        size_t pos = size_t(bytesRegistro) * registro + 60 + 4 * palabra;
        for (int k = 0; k < 4; ++k) ponerEntero(bytes, pos + 4 * k, w[k]);
    }
    return bytes;
}

void FicheroClimaEmpaquetado::escribir(const std::string& ruta) const {
    std::string bytes = aBytes();
    std::ofstream f(ruta, std::ios::binary | std::ios::trunc);
    if (!f) throw ErrorFicheroClima("No se puede crear el fichero " + ruta);
    f.write(bytes.data(), std::streamsize(bytes.size()));
    f.close();
    if (!f) throw ErrorFicheroClima("No se puede escribir el fichero " + ruta);
}

}  // namespace holva
