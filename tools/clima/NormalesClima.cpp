#include "NormalesClima.h"

#include <sstream>

#include "platform/FicheroTexto.h"

namespace {

std::string recortar(const std::string& s) {
    size_t a = s.find_first_not_of(" \t");
    size_t b = s.find_last_not_of(" \t\r");
    return a == std::string::npos ? std::string() : s.substr(a, b - a + 1);
}

double numero(const std::string& texto, int linea) {
    try {
        size_t usados = 0;
        double v = std::stod(texto, &usados);
        if (usados == texto.size()) return v;
    } catch (const std::exception&) {
    }
    throw ErrorNormales("normales: '" + texto + "' no es un n\xFAmero en la l\xEDnea " + std::to_string(linea));
}

// A "SITIO;" line: eleven fields separated by ';' after the key.
SitioClima leerSitio(const std::string& linea, int numero_linea) {
    std::vector<std::string> campos;
    std::string resto = linea.substr(linea.find(';') + 1);
    std::istringstream s(resto);
    std::string c;
    while (std::getline(s, c, ';')) campos.push_back(recortar(c));
    if (campos.size() != 11)
        throw ErrorNormales("normales: la l\xEDnea " + std::to_string(numero_linea) + " no tiene 11 campos");
    SitioClima sitio;
    sitio.fichero = campos[0];
    sitio.localidad = campos[1];
    sitio.provincia = campos[2];
    sitio.zona = campos[3];
    sitio.latitud = numero(campos[4], numero_linea);
    sitio.longitud = numero(campos[5], numero_linea);
    sitio.altitud = numero(campos[6], numero_linea);
    sitio.meridiano = numero(campos[7], numero_linea);
    if (campos[8] != "COSTA" && campos[8] != "INTERIOR")
        throw ErrorNormales("normales: COSTA o INTERIOR en la l\xEDnea " + std::to_string(numero_linea));
    sitio.costa = campos[8] == "COSTA";
    sitio.viento = numero(campos[9], numero_linea);
    sitio.pais = campos[10];
    return sitio;
}

// The monthly row a key names, or nullptr.
std::array<double, 12>* filaDe(SitioClima& sitio, const std::string& clave) {
    if (clave == "TMAX") return &sitio.tmax;
    if (clave == "TMIN") return &sitio.tmin;
    if (clave == "HR") return &sitio.hr;
    if (clave == "H") return &sitio.h;
    return nullptr;
}

// Exactly twelve monthly values, the rest of the line.
void leerMeses(std::istringstream& partes, std::array<double, 12>& fila, int numero_linea) {
    std::string valor;
    int n = 0;
    while (partes >> valor) {
        if (n == 12) throw ErrorNormales("normales: m\xE1s de 12 valores en la l\xEDnea " + std::to_string(numero_linea));
        fila[n++] = numero(valor, numero_linea);
    }
    if (n != 12) throw ErrorNormales("normales: faltan valores en la l\xEDnea " + std::to_string(numero_linea));
}

// Maximum below minimum, humidity outside (0, 100] or no irradiation: not a climate.
void comprobarValores(const std::vector<SitioClima>& sitios) {
    for (const SitioClima& s : sitios)
        for (int m = 0; m < 12; ++m)
            if (s.tmax[m] < s.tmin[m] || s.hr[m] <= 0 || s.hr[m] > 100 || s.h[m] <= 0)
                throw ErrorNormales("normales: valores imposibles en " + s.fichero);
}

}  // namespace

double SitioClima::tmediaAnual() const {
    static const int dias[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    double s = 0;
    for (int m = 0; m < 12; ++m) s += tmedia(m) * dias[m];
    return s / 365.0;
}

NormalesClima NormalesClima::leer(const std::string& ruta) {
    std::istringstream texto(leerFicheroTexto(ruta));
    NormalesClima tabla;
    std::string linea;
    int numero_linea = 0;
    SitioClima* actual = nullptr;
    int filas = 0;
    while (std::getline(texto, linea)) {
        ++numero_linea;
        linea = recortar(linea);
        if (linea.empty() || linea[0] == '#') continue;
        std::istringstream partes(linea);
        std::string clave;
        partes >> clave;
        if (clave == "SITIO;") {
            if (actual && filas != 4)
                throw ErrorNormales("normales: sitio incompleto antes de la l\xEDnea " + std::to_string(numero_linea));
            SitioClima sitio = leerSitio(linea, numero_linea);
            if (tabla.buscar(sitio.fichero))
                throw ErrorNormales("normales: sitio repetido " + sitio.fichero);
            tabla.sitios_.push_back(sitio);
            actual = &tabla.sitios_.back();
            filas = 0;
            continue;
        }
        std::array<double, 12>* fila = actual ? filaDe(*actual, clave) : nullptr;
        if (!fila) throw ErrorNormales("normales: l\xEDnea " + std::to_string(numero_linea) + " no esperada");
        leerMeses(partes, *fila, numero_linea);
        ++filas;
    }
    if (actual && filas != 4) throw ErrorNormales("normales: el \xFAltimo sitio est\xE1 incompleto");
    comprobarValores(tabla.sitios_);
    return tabla;
}

const SitioClima* NormalesClima::buscar(const std::string& fichero) const {
    for (const SitioClima& s : sitios_)
        if (s.fichero == fichero) return &s;
    return nullptr;
}

const std::vector<std::pair<std::string, std::string>>& NormalesClima::zonasRepresentativas() {
    static const std::vector<std::pair<std::string, std::string>> zonas = {
        {"A3", "cadiz"},    {"A4", "almeria"},    {"B3", "valencia"}, {"B4", "sevilla"},
        {"C1", "bilbao"},   {"C2", "barcelona"},  {"C3", "granada"},  {"C4", "toledo"},
        {"D1", "vitoria"},  {"D2", "valladolid"}, {"D3", "madrid"},   {"E1", "burgos"},
    };
    return zonas;
}
