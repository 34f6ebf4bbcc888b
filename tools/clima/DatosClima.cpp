#include "DatosClima.h"

#include <cstdio>
#include <filesystem>

#include "EstadisticasClima.h"
#include "GeneradorClima.h"
#include "platform/FicheroTexto.h"

using holva::FicheroClimaEmpaquetado;

namespace {

const int diasMes[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

std::string formato(const char* f, double v) {
    char b[64];
    std::snprintf(b, sizeof b, f, v);
    return b;
}

std::string mayusculas(std::string s) {
    for (char& c : s)
        if (c >= 'a' && c <= 'z') c = char(c - 'a' + 'A');
    return s;
}

// The Windows-1252 accented letters of Spanish names as their plain letters.
std::string sinAcentos(std::string s) {
    static const std::string acentuadas = "\xE1\xE9\xED\xF3\xFA\xFC\xF1\xC1\xC9\xCD\xD3\xDA\xDC\xD1";
    static const std::string llanas = "aeiouunAEIOUUN";
    for (char& c : s) {
        const std::size_t p = acentuadas.find(c);
        if (p != std::string::npos) c = llanas[p];
    }
    return s;
}

// Station names in the weather files are plain capitals, whatever the locality's accents.
std::string identificador(const std::string& localidad) { return mayusculas(sinAcentos(localidad)).substr(0, 20); }

}  // namespace

std::string DatosClima::nombreGDR(const std::string& localidad) {
    std::string s = mayusculas(sinAcentos(localidad));
    for (char& c : s)
        if (c == ' ') c = '_';
    return s;
}

DatosClima::DatosClima(NormalesClima normales) : normales_(std::move(normales)) {}

std::string DatosClima::mesesCalefaccion(const SitioClima& s) {
    std::string r;
    for (int m = 0; m < 12; ++m) r += s.tmedia(m) < 15.0 ? '1' : '0';
    return r;
}

std::string DatosClima::mesesRefrigeracion(const SitioClima& s) {
    std::string r;
    for (int m = 0; m < 12; ++m) r += s.tmedia(m) >= 20.0 ? '1' : '0';
    return r;
}

int DatosClima::zonaSolar(const SitioClima& s) {
    double h = 0;
    for (int m = 0; m < 12; ++m) h += s.h[m] * diasMes[m];
    h /= 365.0;   // MJ/m2 per day, annual mean
    if (h < 13.7) return 1;
    if (h < 15.1) return 2;
    if (h < 16.6) return 3;
    if (h < 18.0) return 4;
    return 5;
}

double DatosClima::severidadInvierno(const std::string& zona) {
    switch (zona.empty() ? ' ' : zona[0]) {
    case 'A': return 0.15;
    case 'B': return 0.45;
    case 'C': return 0.78;
    case 'D': return 1.13;
    case 'E': return 1.50;
    default: return 0.0;
    }
}

double DatosClima::severidadVerano(const std::string& zona) {
    switch (zona.size() > 1 ? zona[1] : ' ') {
    case '1': return 0.30;
    case '2': return 0.75;
    case '3': return 1.08;
    case '4': return 1.40;
    default: return 0.0;
    }
}

double DatosClima::gradosDiaCalefaccion(const SitioClima& s) {
    double g = 0;
    for (int m = 0; m < 12; ++m)
        if (s.tmedia(m) < 20.0) g += (20.0 - s.tmedia(m)) * diasMes[m];
    return g;
}

double DatosClima::gradosDiaRefrigeracion(const SitioClima& s) {
    double g = 0;
    for (int m = 0; m < 12; ++m)
        if (s.tmedia(m) > 20.0) g += (s.tmedia(m) - 20.0) * diasMes[m];
    return g;
}

FicheroClimaEmpaquetado DatosClima::clima(const SitioClima& sitio) const {
    GeneradorClima generador(sitio);
    return generador.generar(identificador(sitio.localidad));
}

std::string DatosClima::comunidadAutonoma(const std::string& provincia) {
    static const std::map<std::string, std::vector<std::string>> comunidades = {
        {"Andaluc\xED" "a", {"Almer\xED" "a", "C\xE1" "diz", "C\xF3rdoba", "Granada", "Huelva", "Ja\xE9n", "M\xE1laga", "Sevilla"}},
        {"Arag\xF3n", {"Huesca", "Teruel", "Zaragoza"}},
        {"Canarias", {"Las Palmas", "Santa Cruz de Tenerife"}},
        {"Cantabria", {"Cantabria"}},
        {"Castilla y Le\xF3n", {"\xC1vila", "Burgos", "Le\xF3n", "Palencia", "Salamanca", "Segovia", "Soria", "Valladolid", "Zamora"}},
        {"Castilla-La Mancha", {"Albacete", "Ciudad Real", "Cuenca", "Guadalajara", "Toledo"}},
        {"Catalu\xF1" "a", {"Barcelona", "Girona", "Lleida", "Tarragona"}},
        {"Ceuta", {"Ceuta"}},
        {"Comunidad de Madrid", {"Madrid"}},
        {"Comunidad Foral de Navarra", {"Navarra"}},
        {"Comunitat Valenciana", {"Alicante", "Castell\xF3n", "Valencia"}},
        {"Extremadura", {"Badajoz", "C\xE1" "ceres"}},
        {"Galicia", {"A Coru\xF1" "a", "Lugo", "Ourense", "Pontevedra"}},
        {"Illes Balears", {"Illes Balears"}},
        {"La Rioja", {"La Rioja"}},
        {"Melilla", {"Melilla"}},
        {"Pa\xEDs Vasco", {"Araba/\xC1lava", "Bizkaia", "Gipuzkoa"}},
        {"Principado de Asturias", {"Asturias"}},
        {"Regi\xF3n de Murcia", {"Murcia"}},
    };
    for (const auto& [comunidad, provincias] : comunidades)
        for (const std::string& p : provincias)
            if (p == provincia) return comunidad;
    return {};
}

std::string DatosClima::lineaLocalidad(const std::string& nombre, const std::string& fichero,
                                       const SitioClima& s, const std::string& comunidad) const {
    // Reference demands: our estimate from the degree days (see data/README.md).
    double gdc = gradosDiaCalefaccion(s), gdr = gradosDiaRefrigeracion(s);
    bool peninsular = s.provincia != "Illes Balears" && s.provincia != "Las Palmas" &&
                      s.provincia != "Santa Cruz de Tenerife" && s.provincia != "Ceuta" &&
                      s.provincia != "Melilla";
    std::string l = nombre + "," + fichero + "," + formato("%.2f", s.latitud) + "," + formato("%.2f", s.longitud) +
                    "," + formato("%.0f", s.altitud) + "," + formato("%.0f", s.meridiano) + "," +
                    mesesCalefaccion(s) + "," + mesesRefrigeracion(s) + "," +
                    formato("%.2f", severidadInvierno(s.zona)) + "," + formato("%.2f", severidadVerano(s.zona)) +
                    "," + (peninsular ? "P" : "E") + "," + s.zona + "," + std::to_string(zonaSolar(s)) + "," +
                    formato("%.1f", s.tmediaAnual()) + "," + formato("%.1f", 0.030 * gdc) + "," +
                    formato("%.1f", 0.040 * gdr) + "," + formato("%.1f", 0.021 * gdc) + "," +
                    formato("%.1f", 0.032 * gdr) + ",0,0," + comunidad + "\n";
    return l;
}

std::string DatosClima::localidades() const {
    std::string texto;
    for (const auto& [zona, representativa] : NormalesClima::zonasRepresentativas()) {
        std::string lineas;
        int n = 0;
        for (const SitioClima& s : normales_.dameSitios()) {
            if (!s.esEspana() || s.zona != zona) continue;
            lineas += lineaLocalidad(s.localidad, s.fichero + ".bin", s, comunidadAutonoma(s.provincia));
            ++n;
        }
        texto += std::to_string(n) + "," + zona + "\n" + lineas;
    }
    // One locality per zone over the zone's own weather file.
    std::string lineas;
    int n = 0;
    for (const auto& [zona, representativa] : NormalesClima::zonasRepresentativas()) {
        const SitioClima* s = normales_.buscar(representativa);
        if (!s) continue;
        lineas += lineaLocalidad(zona + "_Localidad", "zona" + zona + ".bin", *s, "");
        ++n;
    }
    texto += std::to_string(n) + ",zonas\n" + lineas;
    return texto;
}

std::string DatosClima::localChile() const {
    std::string lineas;
    int n = 0;
    for (const SitioClima& s : normales_.dameSitios()) {
        if (s.pais != "CL") continue;
        lineas += s.localidad + "," + s.fichero + ".bin," + formato("%.2f", s.latitud) + "," +
                  formato("%.2f", s.longitud) + "," + formato("%.0f", s.meridiano) + "," + mesesCalefaccion(s) +
                  "," + mesesRefrigeracion(s) + "," + s.zona + "\n";
        ++n;
    }
    return std::to_string(n) + ",Chile\n" + lineas;
}

std::string DatosClima::localidadesCC() const {
    std::string lineas;
    int n = 0;
    for (const SitioClima& s : normales_.dameSitios()) {
        if (!s.esEspana()) continue;
        lineas += s.localidad + "," + s.provincia + "," + s.fichero + ".bin," + formato("%.2f", s.latitud) + "," +
                  formato("%.2f", s.longitud) + "," + formato("%.0f", s.altitud) + "," +
                  formato("%.0f", s.meridiano) + "," + mesesCalefaccion(s) + "," + mesesRefrigeracion(s) + "," +
                  s.zona + "\n";
        ++n;
    }
    return std::to_string(n) + ",Espa\xF1" "a\n" + lineas;
}

std::string DatosClima::localidadesKo() const {
    std::string lineas;
    int n = 0;
    for (const SitioClima& s : normales_.dameSitios()) {
        if (!s.esEspana()) continue;
        lineas += s.localidad + "," + s.provincia + "," + s.fichero + ".bin," + formato("%.2f", s.latitud) + "," +
                  formato("%.2f", s.longitud) + "," + formato("%.0f", s.meridiano) + "\n";
        ++n;
    }
    return std::to_string(n) + ",Espa\xF1" "a\n" + lineas;
}

std::string DatosClima::registroGDR(const std::string& nombre, const SitioClima& s,
                                    const FicheroClimaEmpaquetado& clima) {
    EstadisticasClima e = EstadisticasClima::calcular(clima);
    // Name, kind, latitude, longitude, altitude, years of the normals.
    std::string texto = nombreGDR(nombre) + " " + (s.costa ? "COSTA" : "INTERIOR") + " " + formato("%.2f", s.latitud) +
                        " " + formato("%.2f", s.longitud) + " " + formato("%.0f", s.altitud) + " 30\n";
    const std::array<double, 12>* filas[6] = {&e.maximaMedia, &e.minimaMedia, &e.desviacionMaxima,
                                                &e.desviacionMinima, &e.globalDiaria, &e.humedad};
    for (int f = 0; f < 6; ++f) {
        std::string linea;
        for (int m = 0; m < 12; ++m) {
            if (m) linea += ' ';
            linea += formato(f == 4 ? "%.0f" : f == 5 ? "%.2f" : "%.1f", (*filas[f])[m]);
        }
        texto += linea + "\n";
    }
    return texto;
}

std::string DatosClima::gdr(const std::map<std::string, FicheroClimaEmpaquetado>& climas) const {
    // Every Spanish locality of "Localidades", in its order: the capitals zone by zone, then
    // the zone localities, whose weather file is their representative city's year.
    std::string texto;
    for (const auto& [zona, representativa] : NormalesClima::zonasRepresentativas())
        for (const SitioClima& s : normales_.dameSitios()) {
            if (!s.esEspana() || s.zona != zona) continue;
            auto c = climas.find(s.fichero);
            if (c != climas.end()) texto += registroGDR(s.localidad, s, c->second);
        }
    for (const auto& [zona, representativa] : NormalesClima::zonasRepresentativas()) {
        const SitioClima* s = normales_.buscar(representativa);
        auto c = climas.find(representativa);
        if (s && c != climas.end()) texto += registroGDR(zona + "_Localidad", *s, c->second);
    }
    return texto;
}

std::vector<std::pair<std::string, std::string>> DatosClima::generar() const {
    const std::string met = std::string(carpetaClima) + "/";
    std::vector<std::pair<std::string, std::string>> ficheros;
    std::map<std::string, FicheroClimaEmpaquetado> climas;
    for (const SitioClima& s : normales_.dameSitios()) {
        FicheroClimaEmpaquetado c = clima(s);
        ficheros.emplace_back(met + s.fichero + ".bin", c.aBytes());
        climas.emplace(s.fichero, std::move(c));
    }
    for (const auto& [zona, representativa] : NormalesClima::zonasRepresentativas()) {
        auto c = climas.find(representativa);
        if (c == climas.end()) continue;
        FicheroClimaEmpaquetado copia = c->second;
        copia.estacion.identificador = "ZONA " + zona;
        ficheros.emplace_back(met + "zona" + zona + ".bin", copia.aBytes());
    }
    ficheros.emplace_back(met + "Localidades", localidades());
    ficheros.emplace_back(met + "LocalChile", localChile());
    ficheros.emplace_back(met + "LocalidadesCC", localidadesCC());
    ficheros.emplace_back(met + "LocalidadesKo", localidadesKo());
    ficheros.emplace_back(std::string(carpetaLibrerias) + "/GDR.TXT", gdr(climas));
    return ficheros;
}

std::vector<std::string> DatosClima::escribir(const std::string& carpetaDatos) const {
    std::vector<std::string> escritos;
    for (const auto& [nombre, bytes] : generar()) {
        std::filesystem::path ruta = std::filesystem::path(carpetaDatos) / nombre;
        std::filesystem::create_directories(ruta.parent_path());
        guardarFicheroSeguro(ruta.string(), bytes);
        escritos.push_back(ruta.string());
    }
    return escritos;
}
