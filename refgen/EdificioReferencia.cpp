#include "EdificioReferencia.h"

#include "common/ValorEnRango.h"
#include "engine/nucleo/FinCalculo.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <initializer_list>
#include <map>
#include <set>
#include <sstream>
#include <utility>

using holva::FinCalculo;

namespace {

// A float as C's %g writes it.
std::string g6(double v) {
    char b[64];
    std::snprintf(b, sizeof b, "%g", v);
    return b;
}

std::string recortar(const std::string& s) {
    size_t a = s.find_first_not_of(' ');
    if (a == std::string::npos) return "";
    size_t b = s.find_last_not_of(' ');
    return s.substr(a, b - a + 1);
}

std::string nombreSinDirectorio(const std::string& ruta) {
    size_t p = ruta.find_last_of("\\/");
    return p == std::string::npos ? ruta : ruta.substr(p + 1);
}

std::string nombreSinExtension(const std::string& nombre) {
    size_t p = nombre.rfind('.');
    return p == std::string::npos ? nombre : nombre.substr(0, p);
}

[[noreturn]] void tablaRota(const std::string& motivo) {
    throw FinCalculo(3, "Error en la tabla de elementos: " + motivo);
}

// Figures of a row: finite and of a size no building has (sums over the table stay finite).
void comprobarNumeros(std::initializer_list<float> valores, int fila) {
    for (const float v : valores)
        if (!(std::fabs(v) <= 1e7f))
            tablaRota("la l\xEDnea " + std::to_string(fila) + " tiene un n\xFAmero fuera de rango");
}

// Solar factor of the reference glazing for a transmittance.
double factorSolarReferencia(double u) { return -0.00931677 * u * u + 0.12826087 * u + 0.42161491; }

}  // namespace

// ---------------------------------------------------------------------------------
// Line machinery: one pass over the input's lines, most copied as they come.
class EdificioReferencia::Escritor {
public:
    struct Coincidencia {
        bool encontrada = false;
        int indice = -1;
        float ancho = 0;
    };

    explicit Escritor(const std::string& entrada) {
        size_t i = 0;
        while (i < entrada.size()) {
            size_t f = entrada.find('\n', i);
            if (f == std::string::npos) f = entrada.size();
            lineas_.push_back(entrada.substr(i, f - i));
            if (lineas_.back().size() > maxLinea)
                throw FinCalculo(3, "La l\xEDnea " + std::to_string(lineas_.size())
                                        + " de la descripci\xF3n del edificio es demasiado larga");
            i = f + 1;
        }
    }

    bool leerLinea() {
        if (siguiente_ >= lineas_.size()) return false;
        linea = lineas_[siguiente_++];
        return true;
    }
    void escribirLinea(const std::string& t) {
        salida += t;
        salida += '\n';
    }

    static void separarClaveValor(const std::string& l, std::string& clave, std::string& valor) {
        size_t p = l.find('=');
        if (p == std::string::npos) {
            clave = recortar(l);
            valor.clear();
            return;
        }
        clave = recortar(l.substr(0, p));
        valor = recortar(l.substr(l.rfind('=') + 1));
    }

    // Index of the first candidate equal to the line's key or value; -1 when none.
    static int buscarCoincidencia(const std::vector<std::string>& candidatos, const std::string& l, float& ancho) {
        std::string clave, valor;
        separarClaveValor(l, clave, valor);
        ancho = 0;
        if (clave == "WIDTH") std::sscanf(valor.c_str(), "%f", &ancho);
        for (size_t i = 0; i < candidatos.size(); ++i) {
            const std::string c = recortar(candidatos[i]);
            if (c == clave || c == valor) return int(i);
        }
        return -1;
    }

    bool copiarHastaClave(const std::string& palabra) {
        while (leerLinea()) {
            std::string clave, valor;
            separarClaveValor(linea, clave, valor);
            if (valor == palabra) return true;
            escribirLinea(linea);
        }
        return false;
    }

    Coincidencia copiarHastaCoincidencia(const std::vector<std::string>& candidatos) {
        while (leerLinea()) {
            Coincidencia c;
            c.indice = buscarCoincidencia(candidatos, linea, c.ancho);
            if (c.indice >= 0) {
                c.encontrada = true;
                return c;
            }
            escribirLinea(linea);
        }
        return {};
    }

    bool saltarHastaCoincidencia(const std::vector<std::string>& candidatos) {
        while (leerLinea()) {
            float ancho;
            if (buscarCoincidencia(candidatos, linea, ancho) >= 0) return true;
            if (linea.find("----------") != std::string::npos) return true;
        }
        return false;
    }

    // Copies a record's lines up to its closing line, dropping those that match `quitar`
    // (indices below `cierre`, each handed to `quitada`); false at the end of the input.
    bool copiarRegistro(const std::vector<std::string>& quitar, int cierre,
                        const std::function<void(const Coincidencia&)>& quitada = {}) {
        for (;;) {
            Coincidencia c = copiarHastaCoincidencia(quitar);
            if (!c.encontrada) return false;
            if (c.indice == cierre) return true;
            if (quitada) quitada(c);
        }
    }

    std::string linea;
    std::string salida;

private:
    std::vector<std::string> lineas_;
    size_t siguiente_ = 0;
};

// ---------------------------------------------------------------------------------

EdificioReferencia::EdificioReferencia(const std::string& tabla, const std::string& zona, const std::string& entrada) {
    zonaTexto = nombreSinExtension(zona);
    nombreEdificio = nombreSinExtension(nombreSinDirectorio(entrada));
    leerTablaElementos(tabla);
}

std::string EdificioReferencia::cambiarExtensionPro(const std::string& nombre) {
    size_t p = nombre.rfind('.');
    if (p == std::string::npos) return nombre + ".pro";
    return nombre.substr(0, p + 1) + "pro";
}

void EdificioReferencia::leerTablaElementos(const std::string& tabla) {
    std::istringstream in(tabla);
    std::string l;
    int fila = 0;
    auto leer = [&](const char* que) -> const std::string& {
        if (!std::getline(in, l)) tablaRota("faltan filas (" + std::string(que) + ")");
        ++fila;
        if (l.size() > maxLinea) tablaRota("la l\xEDnea " + std::to_string(fila) + " es demasiado larga");
        return l;
    };
    leer("cabecera");
    leer("cabecera");
    int numElementos = -1, numEspacios = -1;
    if (std::sscanf(leer("cabecera").c_str(), "%d %d", &numElementos, &numEspacios) != 2 || numElementos < 0
        || numEspacios < 0 || numElementos > 1000000 || numEspacios > 1000000)
        tablaRota("la l\xEDnea 3 no da el n\xFAmero de elementos y de espacios");
    auto nombre = [&](const char* que) {
        std::string n = leer(que);
        if (n.size() > maxNombre) tablaRota("nombre demasiado largo en la l\xEDnea " + std::to_string(fila));
        return n;
    };
    elementos_.resize(size_t(numElementos));
    for (ElementoTabla& e : elementos_) {
        e.Nombre = nombre("elementos");
        if (std::sscanf(leer("elementos").c_str(), "%f %f %f %f %f %f %f %d %d %d", &e.A, &e.U, &e.p, &e.f, &e.fv,
                        &e.angNorte, &e.tilt, &e.tipo, &e.codigo0, &e.codigo1) != 10)
            tablaRota("la l\xEDnea " + std::to_string(fila) + " no es una fila de elemento");
        comprobarNumeros({e.A, e.U, e.p, e.f, e.fv, e.angNorte, e.tilt}, fila);
    }
    espacios_.resize(size_t(numEspacios));
    double suma = 0;
    for (EspacioTabla& s : espacios_) {
        s.Nombre = nombre("espacios");
        if (std::sscanf(leer("espacios").c_str(), "%d %d %f %f", &s.sinUso, &s.habitable, &s.area, &s.densidad) != 4)
            tablaRota("la l\xEDnea " + std::to_string(fila) + " no es una fila de espacio");
        comprobarNumeros({s.area, s.densidad}, fila);
        if (s.habitable != 0) {
            areaHabitable += s.area;
            suma += double(s.area) * s.densidad;
        }
    }
    while (std::getline(in, l))
        if (l.find_first_not_of(" \t\r") != std::string::npos)
            tablaRota("hay m\xE1s filas que las indicadas en la l\xEDnea 3");
    for (const ElementoTabla& e : elementos_)
        for (int c : {e.codigo0, e.codigo1})
            if (c < 0 && -1 - c >= numEspacios)
                tablaRota("el elemento " + e.Nombre + " nombra un espacio que no existe");
    // Without habitable floor area the means are 0, not 0/0.
    densidadMedia = areaHabitable > 0 ? float(suma / areaHabitable) : 0.0f;
}

// --- classes ----------------------------------------------------------------------

int EdificioReferencia::claseOrientacion(float angNorte, float tilt) {
    if (angNorte < 0) angNorte += 360;
    if (tilt < 0) tilt += 360;
    if (tilt < 60 || tilt > 300) return -1;
    if (tilt > 150 && tilt < 210) return -2;
    if (angNorte < 60 || angNorte > 300) return 0;
    if (angNorte < 111) return 2;
    if (angNorte < 162) return 3;
    if (angNorte <= 198) return 4;
    if (angNorte <= 249) return 5;
    return 6;
}

int EdificioReferencia::grupoOrientacion(int clase) {
    switch (clase) {
    case 0: return 0;
    case 2: case 6: return 1;
    case 3: case 5: case 1: case 7: return 2;
    case 4: return 3;
    default: return 0;
    }
}

int EdificioReferencia::claseContigua(int codigo0, int codigo1) const {
    auto noHabitable = [&](int c) { return espacios_[size_t(-1 - c)].habitable == 0; };
    const bool e0 = codigo0 < 0, e1 = codigo1 < 0;
    if (e0 && e1) {
        const bool n0 = noHabitable(codigo0), n1 = noHabitable(codigo1);
        if (!n0 && !n1) return -1;
        if (n0 && n1) return -2;
        return n0 ? -1 - codigo0 : -1 - codigo1;
    }
    if (e0 || e1) return noHabitable(e0 ? codigo0 : codigo1) ? -2 : -1;
    return -1;
}

float EdificioReferencia::calcularSuelos() {
    areaSuelo = 0;
    for (const ElementoTabla& e : elementos_) {
        const int a = claseContigua(e.codigo0, e.codigo1);
        if (e.tipo == -3 && a == -1) areaSuelo += e.A;
        else if (claseOrientacion(e.angNorte, e.tilt) == -2 && a >= 0) areaSuelo += e.A;
    }
    return areaSuelo;
}

float EdificioReferencia::calcularCubiertas() {
    areaCubierta = 0;
    for (const ElementoTabla& e : elementos_) {
        const int a = claseContigua(e.codigo0, e.codigo1);
        if (claseOrientacion(e.angNorte, e.tilt) == -1 && (a == -1 || a >= 0)) areaCubierta += e.A;
    }
    return areaCubierta;
}

float EdificioReferencia::calcularOpacosOrientacion(int clase) const {
    float a = 0;
    for (const ElementoTabla& e : elementos_)
        if (e.tipo == 0 && claseOrientacion(e.angNorte, e.tilt) == clase && claseContigua(e.codigo0, e.codigo1) == -1)
            a += e.A;
    return a;
}

float EdificioReferencia::calcularHuecosOrientacion(int clase) const {
    float a = 0;
    for (const ElementoTabla& e : elementos_)
        if (e.tipo == 1 && claseOrientacion(e.angNorte, e.tilt) == clase) a += e.A;
    return a;
}

// --- climatic zone ----------------------------------------------------------------

float EdificioReferencia::calcularSeveridadInvierno(const std::array<float, 12>& gd, const std::array<float, 12>& cl,
                                                    const std::array<float, 12>& hs) {
    const float GD = (gd[0] + gd[1] + gd[11]) / 3.0f;
    const float horas = hs[0] + hs[1] + hs[11];
    const float R = horas > 0 ? (cl[0] + cl[1] + cl[11]) / horas : 0.0f;
    const float sci = 0.00239515f * GD - 1.1111146f * R + 1.88547e-06f * GD * GD + 0.7025703f * R * R + 0.05708794f;
    letraZona = sci < 0.3f ? 0 : sci < 0.6f ? 1 : sci < 0.95f ? 2 : sci < 1.3f ? 3 : 4;
    return sci;
}

float EdificioReferencia::calcularSeveridadVerano(const std::array<float, 12>& gd, const std::array<float, 12>& cl,
                                                  const std::array<float, 12>& hs) {
    const float GD = (gd[5] + gd[6] + gd[7] + gd[8]) * 0.25f;
    const float horas = hs[5] + hs[6] + hs[7] + hs[8];
    const float R = horas > 0 ? (cl[5] + cl[6] + cl[7] + cl[8]) / horas : 0.0f;
    const float scv = 0.010901764f * GD + 1.0227436f * R - 1.63829e-05f * GD * GD - 0.59771353f * R * R - 0.33700135f;
    numeroZona = scv < 0.6f ? 1 : scv < 0.9f ? 2 : scv < 1.25f ? 3 : 4;
    if ((letraZona == 0 || letraZona == 1) && (numeroZona == 1 || numeroZona == 2)) numeroZona = 3;
    if (letraZona == 3 && numeroZona == 4) numeroZona = 3;
    if (letraZona == 4 && numeroZona > 1) numeroZona = 1;
    return scv;
}

std::string EdificioReferencia::dameZonaClimatica() const {
    return std::string(1, "ABCDE"[letraZona]) + std::to_string(numeroZona);
}

// --- reference figures ------------------------------------------------------------

void EdificioReferencia::calcularReferencia(const std::string& zona, const std::string& rutaLimites) {
    calcularReferencia(std::make_unique<Tablas>(zona, rutaLimites));
}

void EdificioReferencia::calcularReferencia(std::unique_ptr<Tablas> tablas) {
    limites = std::move(tablas);
    areaOpaca.fill(0), areaHuecos.fill(0);
    areaLucernarios = areaHuecosInferiores = areaPuertas = areaMedianeras = 0;
    float inercia = 0, sumaF = 0, sumaFv = 0;
    for (const ElementoTabla& e : elementos_) {
        inercia += e.p * e.A;
        if (e.tipo == 2) {
            areaPuertas += e.A;
            sumaF += e.f * e.A;
            sumaFv += e.fv * e.A;
        } else if (e.tipo == -2) {
            areaMedianeras += e.A;
        } else {
            const int c = claseOrientacion(e.angNorte, e.tilt);
            if (c >= 0 && e.tipo == 1) areaHuecos[size_t(c)] += e.A;
            else if (c >= 0 && e.tipo == 0) areaOpaca[size_t(c)] += e.A;
            else if (c == -1 && e.tipo == 1) areaLucernarios += e.A;
            else if (c == -2 && e.tipo == 1) areaHuecosInferiores += e.A;
        }
    }
    inerciaMedia = areaHabitable > 0 ? inercia / areaHabitable : 0.0f;
    fPuertas = areaPuertas > 0 ? sumaF / areaPuertas : 0.0f;
    fvPuertas = areaPuertas > 0 ? sumaFv / areaPuertas : 0.0f;
    uCubiertaLimite = limites->uCubierta;
    uSueloLimite = limites->uSuelos;
    calcularSuelos();
    calcularCubiertas();
    prescriptivo_.clear();
    escribirDatosPrescriptivo();
    for (int o = 0; o < 8; ++o) {
        const size_t i = size_t(o);
        const int g = grupoOrientacion(o);
        uMurosLimite[i] = limites->uMuros[size_t(g)];
        if (areaHuecos[i] > 0) {
            // The share is bounded before its conversion (a zero or negative sum has none).
            const float cuota = (10 * areaHuecos[i]) / (areaHuecos[i] + areaOpaca[i]);
            const int k = std::isnan(cuota) ? 5 : int(std::clamp(cuota, 0.0f, 5.0f));
            uHuecosLimite[i] = limites->uHuecos[size_t(g)][size_t(k)];
            const int carga = densidadMedia < 6 ? 0 : 2;
            fsHuecosLimite[i] = float(limites->factorSolarHuecos[size_t(g)][size_t(carga)][size_t(k)] * (1 / 0.86));
        } else {
            uHuecosLimite[i] = 3.0f;
            fsHuecosLimite[i] = 1.0f;
        }
    }
    escribirFichaKG();
}

namespace {

// "KEY = value" lines of the prescriptive file.
using LineasFicha = std::vector<std::pair<std::string, std::string>>;

// One block of the prescriptive file: its heading, its lines, and "..".
void escribirBloque(std::string& s, const std::string& cabecera, std::initializer_list<LineasFicha> partes) {
    s += cabecera + "\n";
    for (const LineasFicha& parte : partes)
        for (const auto& [clave, valor] : parte) s += clave + " = " + valor + "\n";
    s += "..\n";
}

LineasFicha lineasUso(const EdificioReferencia& r) {
    return {{"AREA-EDIFICIO", g6(r.areaHabitable)},
            {"DENSIDAD-MEDIA-FUENTES-INTERNAS", g6(r.densidadMedia)},
            {"INERCIA-MEDIA", g6(r.inerciaMedia)}};
}

LineasFicha lineasSuelo(const EdificioReferencia& r) {
    return {{"AREA-SUELO", g6(r.areaSuelo)}, {"TRANSMITANCIA-MEDIA-SUELO", g6(r.uSueloLimite)}};
}

LineasFicha lineasCubierta(const EdificioReferencia& r) {
    return {{"AREA-CUBIERTA", g6(r.areaCubierta)}, {"TRANSMITANCIA-MEDIA-CUBIERTA", g6(r.uCubiertaLimite)}};
}

// Floors over the outside air, with the floors' limit.
LineasFicha lineasForjado(const EdificioReferencia& r) {
    return {{"AREA-FORJADO", g6(r.calcularOpacosOrientacion(-2))},
            {"TRANSMITANCIA-MEDIA-FORJADO", g6(r.uSueloLimite)}};
}

LineasFicha lineasMedianeras(const EdificioReferencia& r) {
    return {{"AREA-MEDIANERAS", g6(r.areaMedianeras)}, {"TRANSMITANCIA-MEDIA-MEDIANERAS", "1"}};
}

}  // namespace

void EdificioReferencia::escribirDatosPrescriptivo() {
    std::string& s = prescriptivo_;
    s += "$Datos M\xE9todo Prescriptivo\n\n";
    escribirBloque(s, "CASO",
                   {{{"ZONA-CLIMATICA", zonaTexto}, {"ORIENTACION-EDIFICIO", " falta calcular"},
                     {"EDIFICIO", nombreEdificio}}});
    escribirBloque(s, "USO", {lineasUso(*this)});
    escribirBloque(s, "SUELO", {lineasSuelo(*this)});
    escribirBloque(s, "CUBIERTA", {lineasCubierta(*this)});
    escribirBloque(s, "FORJADO SOBRE ESPACIO EXTERIOR", {lineasForjado(*this)});
    escribirBloque(s, "MEDIANERAS", {lineasMedianeras(*this)});
}

void EdificioReferencia::escribirFichaKG() {
    float AME = 0, AMN = 0, AHE = 0, AHN = 0, UME = 0, FSH = 0, UHE = 5.65f;
    for (int o = 0; o < 8; ++o) {
        const size_t i = size_t(o);
        const float AO = calcularOpacosOrientacion(o), AH = calcularHuecosOrientacion(o);
        AME += AO;
        AMN += areaOpaca[i] - AO;
        AHE += AH;
        AHN += areaHuecos[i] - AH;
        UME += uMurosLimite[i] * AO;
        FSH += fsHuecosLimite[i] * areaHuecos[i];
        if (AH > 0 && uHuecosLimite[i] < UHE) UHE = uHuecosLimite[i];
    }
    UME = AME > 0 ? UME / AME : 0.0f;
    FSH = AHE > 0 ? FSH / AHE : 0.0f;
    calcularSuelos();
    calcularCubiertas();
    std::string& s = prescriptivo_;
    s += "$Ficha Justificativa del KG\n\n";
    escribirBloque(s, "CASO", {{{"EDIFICIO", nombreEdificio}}});
    escribirBloque(s, "USO", {lineasUso(*this)});
    escribirBloque(s, "\"E\" = Apartado",
                   {{{"AREA-MURO", g6(AME)},
                     {"TRANSMITANCIA-MEDIA-MURO", g6(UME)},
                     {"AREA-HUECO", g6(AHE)},
                     {"TRANSMITANCIA-MEDIA-HUECO", g6(UHE)},
                     {"FS-VERANO-HUECO", g6(FSH * 0.86f)}},
                    lineasForjado(*this)});
    escribirBloque(s, "\"N\" = Apartado",
                   {{{"AREA-MURO", g6(AMN)},
                     {"TRANSMITANCIA-MEDIA-MURO", "1"},
                     {"AREA-HUECO", g6(AHN)},
                     {"TRANSMITANCIA-MEDIA-HUECO", "5.65"},
                     {"FS-VERANO-HUECO", g6(FSH * 0.86f)}},
                    lineasMedianeras(*this)});
    escribirBloque(s, "\"Q\" = Apartado", {lineasCubierta(*this)});
    escribirBloque(s, "\"S\" = Apartado", {lineasSuelo(*this)});
}

// --- reference description --------------------------------------------------------

namespace {

const std::vector<std::string> lineasVentanaQuitadas = {
    "GLASS-TYPE", "INF-COEF", "OVERHANG-A", "OVERHANG-B", "OVERHANG-W", "OVERHANG-D", "OVERHANG-ANGLE",
    "LEFT-FIN-A", "LEFT-FIN-B", "LEFT-FIN-H", "LEFT-FIN-D", "RIGHT-FIN-A", "RIGHT-FIN-B", "RIGHT-FIN-H",
    "RIGHT-FIN-D", "FRAME-WIDTH", "FRAME-CONDUCT", "FRAME-ABS", "POSITION-LAMAS", "LAMAS-WIDTH",
    "LAMAS-DISTANCE", "LAMAS-ANGLE", "LAMAS-TRANSMISIVITY", "LAMAS-REFLECTIVITY", "COEFF", ".."};
constexpr int cierreVentana = 25;

std::string entrecomillado(const std::string& t) { return "\"" + t + "\""; }

std::string espesorAislante(float u, float r, const char* que) {
    if (!(u > 0)) throw FinCalculo(3, std::string("Error en la tabla de l\xEDmites: transmitancia no v\xE1lida en ") + que);
    float t = float((1.0 / u - r) * 0.036);
    if (t < 0) t = 0.0001f;
    return g6(t);
}

}  // namespace

namespace {

// A record's header line, `"name" = TYPE`: its quoted name and its type word.
struct Cabecera {
    std::string nombre, tipo;   // both empty for any other line
};

Cabecera cabeceraDeRegistro(const std::string& linea) {
    const std::size_t abre = linea.find_first_not_of(" \t");
    if (abre == std::string::npos || linea[abre] != '"') return {};
    const std::size_t cierra = linea.find('"', abre + 1);
    if (cierra == std::string::npos) return {};
    std::size_t p = linea.find_first_not_of(" \t", cierra + 1);
    if (p == std::string::npos || linea[p] != '=') return {};
    p = linea.find_first_not_of(" \t", p + 1);
    if (p == std::string::npos || !std::isupper(static_cast<unsigned char>(linea[p]))) return {};
    const std::size_t fin = linea.find_first_of(" \t\r", p);
    return {linea.substr(abre, cierra - abre + 1), linea.substr(p, fin == std::string::npos ? fin : fin - p)};
}

}  // namespace

void EdificioReferencia::orientarHuecosComoAnfitriones(const std::string& descripcion) {
    static const std::set<std::string> anfitriones = {"EXTERIOR-WALL", "ROOF", "INTERIOR-WALL", "UNDERGROUND-WALL",
                                                      "TROMBE-WALL"};
    std::map<std::string, std::size_t> filas;
    for (std::size_t i = 0; i < elementos_.size(); ++i) filas.emplace(elementos_[i].Nombre, i);
    const auto fila = [&](const std::string& nombre) {
        const auto f = filas.find(nombre);
        return f == filas.end() ? nullptr : &elementos_[f->second];
    };
    const ElementoTabla* anfitrion = nullptr;
    std::istringstream in(descripcion);
    for (std::string l; std::getline(in, l);) {
        const Cabecera c = cabeceraDeRegistro(l);
        if (anfitriones.count(c.tipo) != 0) {
            anfitrion = fila(c.nombre);
        } else if (c.tipo == "SPACE" || c.tipo == "FLOOR") {
            anfitrion = nullptr;
        } else if (c.tipo == "WINDOW" && anfitrion != nullptr) {
            if (ElementoTabla* hueco = fila(c.nombre)) {
                hueco->angNorte = anfitrion->angNorte;
                hueco->tilt = anfitrion->tilt;
            }
        }
    }
}

void EdificioReferencia::comprobarDescripcion(const std::string& entrada) const {
    // The reference copies the description's values: one that is no finite number never
    // reaches it.
    if (const std::string m = valorNoFinito(entrada); !m.empty()) throw FinCalculo(3, m);
    std::set<std::string> registros;
    std::string abierto;   // the record read last, until its ".."
    int lineaAbierto = 0, numero = 0;
    std::istringstream in(entrada);
    for (std::string l; std::getline(in, l);) {
        ++numero;
        const std::size_t a = l.find_first_not_of(" \t\r");
        if (a == std::string::npos || l[a] == '$') continue;
        const std::string t = l.substr(a, l.find_last_not_of(" \t\r") - a + 1);
        const std::string nombre = cabeceraDeRegistro(l).nombre;
        if (!nombre.empty() || t.rfind("SET-DEFAULT FOR", 0) == 0) {
            abierto = nombre.empty() ? t : nombre;
            lineaAbierto = numero;
            if (!nombre.empty()) registros.insert(nombre);
        } else if (t == "..") {
            abierto.clear();
        }
    }
    if (!abierto.empty())
        throw FinCalculo(3, "La descripci\xF3n termina dentro del registro " + abierto + " (l\xEDnea " +
                                std::to_string(lineaAbierto) + "): est\xE1 incompleta");
    const auto falta = [&](const std::string& nombre) {
        if (registros.count(nombre) == 0)
            throw FinCalculo(3, "La tabla de elementos y la descripci\xF3n no coinciden: la descripci\xF3n no tiene " +
                                    nombre);
    };
    for (const ElementoTabla& el : elementos_) falta(el.Nombre);
    for (const EspacioTabla& es : espacios_) falta(es.Nombre);
}

std::string EdificioReferencia::escribirReferencia(const std::string& entrada, const std::function<void(int)>& progreso) {
    Escritor e(entrada);
    escribirCabecera(e);
    copiarRegistros(e, progreso);
    escribirVidrios(e);
    escribirMateriales(e);
    escribirConstrucciones(e);
    return std::move(e.salida);
}

// The banner, the input up to the building parameters, and the reference building type.
void EdificioReferencia::escribirCabecera(Escritor& e) const {
    const std::string asteriscos = "$\t" + std::string(57, '*');
    e.escribirLinea(asteriscos);
    e.escribirLinea("$ Edificio de Referencia con NBE");
    e.escribirLinea(asteriscos);
    for (int i = 0; i < 3; ++i) e.escribirLinea("");

    if (!e.copiarHastaClave("BUILD-PARAMETERS"))
        throw FinCalculo(1, " Error al generar el Edificio de Referencia No se ha encontrado la clave: BUILD-PARAMETERS");
    e.escribirLinea(e.linea);
    e.escribirLinea("  BUILDING-TYPE = REFERENCIA");
}

// The rest of the input, with the spaces, closures and openings of the element table
// rewritten as the reference has them.
void EdificioReferencia::copiarRegistros(Escritor& e, const std::function<void(int)>& progreso) const {
    std::vector<std::string> candidatos;
    for (const ElementoTabla& el : elementos_) candidatos.push_back(el.Nombre);
    candidatos.push_back(" SPACE");
    const int espacio = int(candidatos.size()) - 1;

    // An empty table has no step: the bar is simply filled.
    const int paso = elementos_.empty() ? 100 : 150 / int(elementos_.size());
    int posicion = 0;

    static const char* const tiposRegistro[] = {"EXTERIOR-WALL", "ROOF", "TROMBE-WALL", "INTERIOR-WALL",
                                                "UNDERGROUND-WALL", "WINDOW"};
    for (;;) {
        Escritor::Coincidencia m = e.copiarHastaCoincidencia(candidatos);
        if (!m.encontrada) break;
        if (m.indice == espacio) {
            escribirEspacio(e);
        } else {
            const ElementoTabla& el = elementos_[size_t(m.indice)];
            bool esRegistro = false;
            for (const char* t : tiposRegistro)
                if (e.linea.find(t) != std::string::npos) esRegistro = true;
            if (esRegistro) {
                const int c = claseOrientacion(el.angNorte, el.tilt);
                if (el.tipo >= 1) escribirVentana(e, c, el);
                else escribirCerramiento(e, c, el);
            } else {
                e.escribirLinea(e.linea);
            }
        }
        posicion += paso;
        if (progreso) progreso(std::min(posicion, 100));
    }
}

void EdificioReferencia::escribirEspacio(Escritor& e) const {
    // Non-habitable spaces go with every line up to the next space, floor or separator.
    for (;;) {
        int decide = -1;
        for (size_t s = 0; s < espacios_.size(); ++s)
            if (e.linea.find(espacios_[s].Nombre) != std::string::npos) decide = int(s);
        if (decide < 0 || espacios_[size_t(decide)].habitable != 0) break;
        if (!e.saltarHastaCoincidencia({" SPACE", " FLOOR", "$ -----------------------------------"})) return;
    }
    e.escribirLinea(e.linea);
    e.copiarRegistro({"FLOOR-WEIGHT", ".."}, 1);
    e.escribirLinea("  FLOOR-WEIGHT = 0");
    e.escribirLinea("  .. ");
}

void EdificioReferencia::escribirCerramiento(Escritor& e, int c, const ElementoTabla& el) const {
    if (el.tipo == -2) {
        e.escribirLinea(e.linea);
        return;
    }
    const bool interior = el.tipo == -4 || el.tipo == -5;
    e.escribirLinea(" " + el.Nombre + (interior ? " = INTERIOR-WALL " : " = EXTERIOR-WALL "));
    const int k = interior ? el.tipo : (el.tipo == -3 && c >= 0) ? -3 : c;
    e.escribirLinea("  CONSTRUCTION = " + entrecomillado("CONST_referencia" + std::to_string(k)));
    if (el.tipo == -3) e.escribirLinea("  ABSORPTANCE   =            0");
    if (interior) e.copiarRegistro({"CONSTRUCTION", ".."}, 1);
    else e.copiarRegistro({"CONSTRUCTION", "NEXT-TO", ".."}, 2);
    e.escribirLinea("  .. ");
}

// Whether the share of openings in the orientation class is above the limit, with the
// factor `r` that brings the opening's width down to it.
bool EdificioReferencia::factorReduccion(int c, const ElementoTabla& el, float& r) const {
    r = 1;
    if (el.tipo != 1) return false;
    const Tablas& lim = *limites;
    float huecos = 0, total = 0;
    int limite = lim.porcentajeHuecosMaximo;
    if (c >= 0) {
        huecos = areaHuecos[size_t(c)];
        total = areaOpaca[size_t(c)] + areaHuecos[size_t(c)];
        limite = lim.porcentajeHuecosOrientacion[size_t(grupoOrientacion(c))];
    } else if (c == -1) {
        huecos = areaLucernarios;
        total = areaCubierta + areaLucernarios;
    } else {
        huecos = areaHuecosInferiores;
        total = areaSuelo + areaHuecosInferiores;
    }
    // No area, no share: nothing to reduce (and no division by zero).
    if (!(huecos > 0 && total > 0 && huecos / total > limite / 100.0f)) return false;
    r = total * limite / 100 / huecos;
    return true;
}

void EdificioReferencia::escribirVentana(Escritor& e, int c, const ElementoTabla& el) const {
    const Tablas& lim = *limites;
    float r;
    const bool reducir = factorReduccion(c, el, r);
    e.escribirLinea(e.linea);
    std::vector<std::string> quitar = lineasVentanaQuitadas;
    if (reducir) quitar.push_back("WIDTH");
    float ancho = 0;
    std::vector<std::string> anchosOriginales;
    e.copiarRegistro(quitar, cierreVentana, [&](const Escritor::Coincidencia& m) {
        if (m.indice != cierreVentana + 1) return;
        if (m.ancho > 0) ancho = m.ancho;
        anchosOriginales.push_back(e.linea);
    });
    if (el.tipo == 1) {
        e.escribirLinea("  GLASS-TYPE = " + entrecomillado("GT_referencia" + std::to_string(c)));
        e.escribirLinea("  INF-COEF = " + g6(lim.permeabilidadMaximaHuecos));
    } else if (el.tipo == 2) {
        e.escribirLinea("  GLASS-TYPE = " + entrecomillado("GT_referencia-3"));
        e.escribirLinea("  INF-COEF = 60");
    }
    if (reducir) {
        // Without a positive WIDTH of its own the opening keeps its size.
        if (ancho > 0) e.escribirLinea("  WIDTH  = " + g6(ancho * r));
        else for (const std::string& a : anchosOriginales) e.escribirLinea(a);
    }
    e.escribirLinea("  .. ");
}

// Reference glazings: doors, floors, skylights and the eight orientation classes.
void EdificioReferencia::escribirVidrios(Escritor& e) const {
    const Tablas& lim = *limites;
    auto vidrio = [&](int k, float u, const std::string& sc, const std::string& scv) {
        e.escribirLinea(" " + entrecomillado("GT_referencia" + std::to_string(k)) + " = GLASS-TYPE");
        e.escribirLinea("  TYPE = SHADING-COEF");
        e.escribirLinea("  SHADING-COEF = " + sc);
        e.escribirLinea("  SHADING-COEF-SUMMER = " + scv);
        e.escribirLinea("  GLASS-CONDUCTANCE = " + g6(u));
        e.escribirLinea("  ..");
    };
    auto coefSombra = [](float u) { return float(factorSolarReferencia(u) * (1 / 0.86)); };
    for (int k = -3; k <= 7; ++k) {
        if (k == -3) {
            const float u = lim.uMaximaHuecos;
            const float sc = float(fPuertas * (1 / 0.86));
            vidrio(k, u, g6(sc), g6(std::min(float(fvPuertas * (1 / 0.86)), sc)));
        } else if (k == -2) {
            const float u = uSueloLimite;
            vidrio(k, u, g6(coefSombra(u)), "0");
        } else if (k == -1) {
            const float u = lim.uLucernarios, sc = coefSombra(u);
            vidrio(k, u, g6(sc), g6(std::min(sc, lim.factorSolarLucernarios)));
        } else {
            const float u = uHuecosLimite[size_t(k)], sc = coefSombra(u);
            vidrio(k, u, g6(sc), g6(std::min(sc, fsHuecosLimite[size_t(k)])));
        }
    }
}

void EdificioReferencia::escribirMateriales(Escritor& e) const {
    struct Material {
        const char* nombre;
        const char* conductividad;
        float densidad;
        const char* calorEspecifico;
    };
    static const Material materiales[] = {
        {"AislanteREF", "0.036", 30, "1800"},       {"EnlucidoREF", "0.57", 1100, "1000"},
        {"ForjadoREF", "1.67", 1660, "1000"},       {"HormigonREF", "1.15", 1600, "1000"},
        {"LadrilloHuecoREF", "0.4", 920, "1000"},   {"LadrilloPerforadoREF", "0.5", 900, "1000"},
        {"MorteroREF", "1.3", 1900, "1000"},        {"PlaquetaREF", "1.0", 2000, "800"},
        {"SoleraREF", "2.5", 2500, "1000"}};
    for (const Material& m : materiales) {
        e.escribirLinea(" " + entrecomillado(m.nombre) + " = MATERIAL");
        e.escribirLinea("  TYPE = PROPERTIES");
        e.escribirLinea(std::string("  CONDUCTIVITY = ") + m.conductividad);
        e.escribirLinea("  DENSITY = " + g6(limites->multiplicadorInercia * m.densidad));
        e.escribirLinea(std::string("  SPECIFIC-HEAT = ") + m.calorEspecifico);
        e.escribirLinea("  ..");
    }
}

// Constructions and layer sets: floors and partitions, ground floors, roofs and walls,
// with the insulation that meets the limit transmittances.
void EdificioReferencia::escribirConstrucciones(Escritor& e) const {
    const Tablas& lim = *limites;
    auto listaMateriales = [](std::initializer_list<const char*> nombres) {
        std::string t;
        for (const char* n : nombres) t += (t.empty() ? "" : ",") + entrecomillado(n);
        return t;
    };
    const std::string tMuro = espesorAislante(lim.uMuros[0], 0.5378933f, "Transmitancia-media-muros");
    for (int k = -5; k <= 7; ++k) {
        const std::string ks = std::to_string(k);
        e.escribirLinea(" " + entrecomillado("CONST_referencia" + ks) + " = CONSTRUCTION");
        e.escribirLinea("  TYPE = LAYERS");
        e.escribirLinea("  LAYERS = " + entrecomillado("LAY_referencia" + ks));
        e.escribirLinea("  ..");
        e.escribirLinea(" " + entrecomillado("LAY_referencia" + ks) + " = LAYERS");
        if (k == -5) {
            e.escribirLinea("  MATERIAL = ( " + listaMateriales({"PlaquetaREF", "MorteroREF", "ForjadoREF"}) + " )");
            e.escribirLinea("  THICKNESS = ( 0.015, 0.020, 0.250 )");
        } else if (k == -4) {
            e.escribirLinea("  MATERIAL = ( " + listaMateriales({"EnlucidoREF", "LadrilloHuecoREF", "EnlucidoREF"}) + " )");
            e.escribirLinea("  THICKNESS = ( 0.015, 0.040, 0.015 )");
        } else if (k == -2) {
            e.escribirLinea("  MATERIAL = (" + listaMateriales({"PlaquetaREF", "MorteroREF", "AislanteREF", "SoleraREF"}) + ")");
            e.escribirLinea("  THICKNESS = ( 0.015, 0.015, "
                            + espesorAislante(uSueloLimite, 0.276577f, "Transmitancia-media-suelos") + ", 0.200)");
        } else if (k == -1) {
            e.escribirLinea("  MATERIAL = ("
                            + listaMateriales({"PlaquetaREF", "MorteroREF", "AislanteREF", "HormigonREF", "ForjadoREF"}) + ")");
            e.escribirLinea("  THICKNESS = ( 0.015, 0.015, "
                            + espesorAislante(uCubiertaLimite, 0.4071476f, "Transmitancia-media-cubierta") + ", 0.070, 0.250 )");
        } else {
            e.escribirLinea("  MATERIAL = ("
                            + listaMateriales({"MorteroREF", "LadrilloPerforadoREF", "AislanteREF", "LadrilloHuecoREF",
                                               "EnlucidoREF"})
                            + ")");
            e.escribirLinea("  THICKNESS = ( 0.015, 0.115, " + tMuro + ", 0.040, 0.015 )");
        }
        e.escribirLinea("  ..");
    }
}
