/*
 * Keeps a closed outline as a vertex list with two parallel flag lists, and serves edits, plan
 * queries, record input and output, and canvas drawing on it. Inside/outside, crossing and area
 * queries build a temporary planar area from the vertices on each call and leave the geometry to
 * it, while searches by distance walk the vertices directly. Coordinates from edits and property
 * setters are first rounded to what the record can hold. The three lists must keep the same
 * length, so whatever resizes one resizes the others. localizarPunto and seleccionarLadoCercano
 * also leave a selected edge behind, which the integer property "Contorno" gives back.
 */
#include "Poligono.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <cmath>
#include <memory>
#include <stdexcept>
#include <string_view>

#include "ElementosSinTerminar.h"
#include "LecturaRegistro.h"
#include "bdPoligonos.h"
#include "common/Coordenadas.h"
#include "common/LeerBDL.h"
#include "common/PLinea.h"
#include "common/PoliArea.h"
#include "platform/LineaTexto.h"
#include "platform/NumeroC.h"
#include "platform/PuertoUI.h"

namespace {

constexpr unsigned char kTipoPoligono = 9;
constexpr float kDistanciaMinima = 0.2f;   // m between vertices of one outline

// The outline as one contour of a planar area, plane already set up.
struct AreaPlana {
    explicit AreaPlana(const std::vector<ParCoordenadas>& v)
        : linea(static_cast<int>(v.size())), area(1) {
        // The points go in before the contour is handed over, and the plane is worked out last
        // because it depends on the contour.
        for (int i = 0; i < static_cast<int>(v.size()); ++i) linea.ponPunto(i, v[i].x, v[i].y, 0.0f);
        area.ponContorno(0, &linea);
        area.calcularPlanoRobusto();
    }
    // Declared before area, so it is built first and destroyed last: the address given to
    // ponContorno stays good for the whole life of the area.
    PLinea linea;
    PoliArea area;
};

// A coordinate as its record keeps it ("%g", seven digits). Without this what is derived from
// the outline (a slab's AREA) changes in its last digit once the project is saved and read.
float comoSeEscribe(float v) {
    const NumeroC texto = NumeroC::g(v, 0);
    const std::string_view t = texto.vista();
    float leido = v;
    const auto r = std::from_chars(t.data(), t.data() + t.size(), leido, std::chars_format::general);
    // A text that does not parse, or that stands for an infinity or NaN, leaves the coordinate as
    // it came.
    return r.ec == std::errc() && std::isfinite(leido) ? leido : v;
}

float distancia(const ParCoordenadas& v, float x, float y) {
    return std::sqrt((v.x - x) * (v.x - x) + (v.y - y) * (v.y - y));
}

}  // namespace

Poligono::Poligono(const std::string& nombre) : ObjetoBase(nombre) { tipo = kTipoPoligono; }

Poligono::~Poligono() = default;

// Starts the outline afresh rather than resizing it: assign refills everything, so vertices
// already there are lost even when n is the current count. A negative count acts as zero.
void Poligono::reservar(int n) {
    if (n < 0) n = 0;
    vertices_.assign(n, ParCoordenadas{});
    visibles_.assign(n, 1);
    lineasContorno_.assign(n, 0);
}

float Poligono::dameX(int indice) const { return vertices_.at(indice).x; }
float Poligono::dameY(int indice) const { return vertices_.at(indice).y; }

void Poligono::dameVertice(int indice, float& x, float& y) const {
    if (indice < 0 || indice >= dameNumeroVertices()) {
        damePuertoUI().mostrar("Se ha solicitado un v\xE9rtice que no pertenece al poligono", "Error",
                               PuertoUI::Icono::error);
        x = 0;
        y = 0;
        return;
    }
    x = vertices_[indice].x;
    y = vertices_[indice].y;
}

int Poligono::clasificarPunto(float x, float y, int& arista) const {
    // Under three vertices there is no area to ask, so the point counts as outside and arista is
    // left untouched.
    if (dameNumeroVertices() < 3) return 0;
    AreaPlana a(vertices_);
    return a.area.puntoInteriorArista(Space3(x, y, 0.0f), arista);
}

int Poligono::localizarPunto(float x, float y) {
    if (dameNumeroVertices() < 3) return 0;
    AreaPlana a(vertices_);
    // -2 tells "not on the outline" (edge untouched) from "on it, no edge" (-1).
    int arista = -2;
    const int r = a.area.buscarAristaCercana(Space3(x, y, 0.0f), arista);
    // Two outcomes touch the selection: result 3 selects the edge found, and result 0 with arista
    // turned to -1 clears it. With any other result, or with arista still at -2, the earlier
    // selection stays.
    if (r == 3 || (r == 0 && arista == -1)) ladoSeleccionado_ = (r == 3) ? arista : -1;
    return r;
}

// Measures the point against each edge in order, the last one closing back to vertex 0, and
// selects the first edge that passes, which need not be the nearest. When none passes, the
// selection is not changed.
int Poligono::seleccionarLadoCercano(float x, float y) {
    const int n = dameNumeroVertices();
    for (int i = 0; i < n; ++i) {
        const ParCoordenadas& p = vertices_[i];
        const ParCoordenadas& q = vertices_[(i + 1) % n];
        const double dx = q.x - p.x, dy = q.y - p.y;
        const double l2 = dx * dx + dy * dy;
        // Position of the projection along the edge: 0 at p, 1 at q. An edge of zero length would
        // divide by zero, so it takes 0 and the distance is measured to p.
        const double t = l2 > 0 ? ((x - p.x) * dx + (y - p.y) * dy) / l2 : 0.0;
        const double tc = t < 0 ? 0 : (t > 1 ? 1 : t);
        const double cx = p.x + tc * dx - x, cy = p.y + tc * dy - y;
        const double d2 = cx * cx + cy * cy;
        // d2 is a squared distance, so 0.005 means about 0.07 m. For the edge (0, 0)-(10, 0), the
        // point (5, 0.05) gives t = 0.5 and d2 = 0.0025 and selects it; (5, 0.08) gives 0.0064 and
        // does not. The projection may overshoot either end by a tenth of the edge's length, but
        // d2 is then measured to that end.
        if (t >= -0.1 && t <= 1.1 && d2 <= 0.005 && x > std::min(p.x, q.x) - 0.3 &&
            x < std::max(p.x, q.x) + 0.3 && y > std::min(p.y, q.y) - 0.3 &&
            y < std::max(p.y, q.y) + 0.3) {
            ladoSeleccionado_ = i;
            return 3;
        }
    }
    return 0;
}

bool Poligono::contienePunto(float x, float y, bool estricto) const {
    if (dameNumeroVertices() < 3) return false;
    AreaPlana a(vertices_);
    return a.area.contienePuntoEstricto(Space3(x, y, 0.0f), estricto);
}

bool Poligono::cercaDeVertice(float x, float y) const {
    for (const ParCoordenadas& v : vertices_)
        if (distancia(v, x, y) < kDistanciaMinima) return true;
    return false;
}

// posicion goes from 0 to the number of vertices, the latter appending; both callers keep within
// that range, and nothing is checked here.
void Poligono::insertarEn(int posicion, float x, float y) {
    vertices_.insert(vertices_.begin() + posicion, ParCoordenadas{comoSeEscribe(x), comoSeEscribe(y)});
    // The flags are reallocated, as a fresh outline's.
    visibles_.assign(vertices_.size(), 1);
    lineasContorno_.assign(vertices_.size(), 0);
}

void Poligono::anadirVertice(float x, float y) {
    if (cercaDeVertice(x, y)) return;
    insertarEn(dameNumeroVertices(), x, y);
}

// The vertex goes in after vertex lado, splitting the edge that leaves it. In an outline of four,
// lado 3 is the closing edge from 3 to 0, so the vertex lands at position 4, the end of the list.
// An edge outside the outline is ignored without notice.
void Poligono::insertarVertice(float x, float y, int lado) {
    if (lado < 0 || lado >= dameNumeroVertices()) return;
    if (cercaDeVertice(x, y)) return;
    insertarEn(lado + 1, x, y);
}

// Takes the first vertex strictly closer than tolerancia, not the nearest. The user is asked only
// once a vertex is found; -1 covers both no vertex and a refusal, and in both cases the outline is
// unchanged.
int Poligono::eliminarVertice(float x, float y, float tolerancia) {
    int indice = -1;
    for (int i = 0; i < dameNumeroVertices(); ++i)
        if (distancia(vertices_[i], x, y) < tolerancia) {
            indice = i;
            break;
        }
    if (indice < 0) return -1;
    if (!damePuertoUI().preguntar("\xBF" "Est\xE1 seguro de que desea eliminar el v\xE9rtice?",
                                  "Confirmaci\xF3n"))
        return -1;
    // The same index leaves the three lists, so the remaining vertices keep their own flags.
    vertices_.erase(vertices_.begin() + indice);
    visibles_.erase(visibles_.begin() + indice);
    lineasContorno_.erase(lineasContorno_.begin() + indice);
    return indice;
}

int Poligono::buscarVerticeCercano(float x, float y) const {
    const float radio = Coordenadas::dameRadioSeleccion();
    for (int i = 0; i < dameNumeroVertices(); ++i)
        if (distancia(vertices_[i], x, y) <= radio) return i;
    return -1;
}

int Poligono::buscarVertice(float x, float y) const {
    for (int i = 0; i < dameNumeroVertices(); ++i)
        if (distancia(vertices_[i], x, y) <= 0.01f) return i;
    return -1;
}

// Returns the first edge the point lies on, edge i running from vertex i to the next. The closing
// edge is tried last and with a much tighter tolerance, 0.003 m against 0.08 m.
int Poligono::buscarLado(float x, float y) const {
    const int n = dameNumeroVertices();
    if (n < 3) return -1;
    auto enLado = [&](int i, int j, double tolerancia) {
        const double x1 = vertices_[i].x, y1 = vertices_[i].y;
        const double x2 = vertices_[j].x, y2 = vertices_[j].y;
        // With at least 0.1 m of extent in x, the edge is tested by perpendicular distance, the
        // cross product over the length. For (0, 0)-(4, 3) and the point (2, 1.55): |3·2 - 4·1.55|
        // / 5 = 0.04, within 0.08, and s = 0.5, so the point is on it.
        if (std::fabs(x2 - x1) >= 0.1) {
            const double l = std::sqrt((x2 - x1) * (x2 - x1) + (y2 - y1) * (y2 - y1));
            if (std::fabs((y2 - y1) * (x - x1) - (x2 - x1) * (y - y1)) / l > tolerancia) return false;
            const double s = (x - x1) / (x2 - x1);
            // The y range narrows the band on flat edges: a point 0.05 m above a horizontal edge
            // passes the distance test but fails here, where only 0.01 m is allowed.
            return s >= 0 && s <= 1 && y >= std::min(y1, y2) - 0.01 && y <= std::max(y1, y2) + 0.01;
        }
        // Nearly vertical edges are compared by x with the first end, within a fixed 0.1 m;
        // tolerancia plays no part. Equal y values are turned away because the next line divides
        // by their difference.
        if (std::fabs(x - x1) > 0.1 || y2 == y1) return false;
        const double s = (y - y1) / (y2 - y1);
        return s >= 0 && s <= 1;
    };
    for (int i = 0; i + 1 < n; ++i)
        if (enLado(i, i + 1, 0.08)) return i;
    if (enLado(n - 1, 0, 0.003)) return n - 1;
    return -1;
}

void Poligono::dameTexto(const std::string& propiedad, std::string& valor) {
    if (propiedad == "Nombre") valor = nombre;
    else if (propiedad == "Numero puntos") valor = std::to_string(dameNumeroVertices());
}

void Poligono::dameVertices(const std::string& propiedad, std::vector<ParCoordenadas>& vertices) {
    if (propiedad == "Vertices") vertices = vertices_;
}

void Poligono::dameEntero(const std::string& propiedad, int& valor) {
    if (propiedad == "Numero puntos") valor = dameNumeroVertices();
    else if (propiedad == "Contorno") valor = ladoSeleccionado_;
}

void Poligono::dameByte(const std::string& propiedad, unsigned char& valor) {
    if (propiedad == "Enfriamiento") valor = enfriamiento_;
}

// "nVertices" clears the outline and makes room for that many vertices, so it has to come before
// the ponVertice calls that fill them. "Contorno" drops the selected edge whatever valor is.
void Poligono::ponEntero(const std::string& propiedad, int valor) {
    if (propiedad == "nVertices") reservar(valor);
    else if (propiedad == "Contorno") ladoSeleccionado_ = -1;
}

// An index outside the outline throws std::out_of_range; a property other than "X" or "Y" does
// nothing.
void Poligono::ponVertice(const std::string& propiedad, int indice, float valor) {
    if (propiedad == "X") vertices_.at(indice).x = comoSeEscribe(valor);
    else if (propiedad == "Y") vertices_.at(indice).y = comoSeEscribe(valor);
}

void Poligono::dameBanderasVertices(const std::string& propiedad,
                                    std::vector<unsigned char>& banderas) const {
    if (propiedad == "Visible") banderas = visibles_;
    else if (propiedad == "Lineas contorno") banderas = lineasContorno_;
}

void Poligono::ponBanderaVertice(const std::string& propiedad, int indice, unsigned char valor) {
    if (propiedad == "Visible") visibles_.at(indice) = valor;
}

void Poligono::ponCoordenadaTexto(const std::string& propiedad, int indice, const std::string& texto) {
    if (propiedad != "X" && propiedad != "Y") return;
    float v = 0;
    Estado estado = clGreen;   // discarded
    const bool antes = dameErrorEntrada();
    ponRealComprobado(v, estado, texto, -1000000.0f, 1000000.0f, 0.0f);
    // An input error raised before this call stays raised, even if this text is good: errorEntrada
    // is set when either this text or an earlier one was rejected. The coordinate is stored in
    // both cases.
    if (estado == clRed || antes) errorEntrada = 1;
    ponVertice(propiedad, indice, v);
}

namespace {

// Groups "V<k> =( ... )" from V1 on, taken in order whatever their numbers; the count stops
// at the first group of another key (a VISIBLE list).
int contarGruposVertice(const LeerBDL& lector) {
    // From each opening bracket the scan walks back over blanks and equals signs, then over
    // digits, to reach the key. In "V1 =( 0, 0 ) V2 =( 5, 0 ) VISIBLE =( 1, 1 )" the third key
    // ends in a letter instead of a digit, so the count is 2.
    const std::string& t = lector.dameTexto();
    int n = 0;
    for (std::size_t p = t.find('(', lector.buscarPalabra("V1")); p < t.size(); p = t.find('(', p + 1)) {
        std::size_t q = p;
        while (q > 0 && (t[q - 1] == ' ' || t[q - 1] == '=')) --q;
        const std::size_t finCifras = q;
        while (q > 0 && std::isdigit(static_cast<unsigned char>(t[q - 1]))) --q;
        // The V must open the text or follow white space; otherwise a longer key that ends in V
        // and digits would count as a vertex.
        if (q == finCifras || q == 0 || t[q - 1] != 'V' || (q > 1 && !std::isspace(static_cast<unsigned char>(t[q - 2]))))
            break;
        ++n;
    }
    return n;
}

}  // namespace

void Poligono::leer(LeerBDL* lector) {
    // Emptied before any check, so a missing reader, an empty text or a record without vertices
    // leaves an empty outline rather than the previous one.
    reservar(0);
    if (!lector || !lector->tieneTexto()) return;
    const int n = contarGruposVertice(*lector);
    if (n <= 0) return;
    std::vector<std::array<float, 2>> leidos(n, {0.0f, 0.0f});
    if (const int malos = lector->leerVertices2D(n, leidos); malos > 0)
        LecturaRegistro(lector, *this).informar(std::to_string(malos) +
                                                " coordenadas no son n\xFAmeros v\xE1lidos; quedan en 0.");
    reservar(n);
    for (int i = 0; i < n; ++i) vertices_[i] = ParCoordenadas{leidos[i][0], leidos[i][1]};
    std::vector<int> visibles;
    // The list is optional: reservar has already made every vertex visible, a short list leaves
    // the rest so, and entries beyond n are ignored. Any non-zero number counts as visible.
    if (lector->leerListaEnteros("VISIBLE", visibles) > 0)
        for (int i = 0; i < n && i < static_cast<int>(visibles.size()); ++i)
            visibles_[i] = visibles[i] != 0 ? 1 : 0;
}

void Poligono::escribir(FILE* f) {
    // Also under three vertices: the floor or space naming it is written as the user left
    // it; only the outline of what a 3D tool is drawing and no file holds yet is not.
    const int n = dameNumeroVertices();
    if (poligonoSinTerminar(nombre)) return;
    escribirLinea(f, {"\"", nombre.c_str(), "\" = POLYGON"});
    for (int i = 0; i < n; ++i) {
        // The vertex number left-aligned in two columns ("%-2d").
        const NumeroC numero = NumeroC::d(i + 1);
        escribirLinea(f, {"    V", numero.vista(), numero.vista().size() < 2 ? " " : "", "  =( ",
                          NumeroC::g(vertices_[i].x, 0).vista(), ", ", NumeroC::g(vertices_[i].y, 0).vista(), " )"});
    }
    escribirLinea(f, {"    .."});
}

// Copies the coordinates; the flags start fresh. origen must be a different object, because this
// outline is reset before the vertices are asked for. A source of another class is read through
// its properties, and vertices it does not supply stay at (0, 0).
void Poligono::copiar(ObjetoBase* origen) {
    if (!origen) return;
    int n = 0;
    origen->dameEntero("Numero puntos", n);
    reservar(n);
    auto* otro = dynamic_cast<Poligono*>(origen);
    if (!otro) {
        std::vector<ParCoordenadas> v;
        origen->dameVertices("Vertices", v);
        for (int i = 0; i < n && i < static_cast<int>(v.size()); ++i)
            vertices_[i] = ParCoordenadas{comoSeEscribe(v[i].x), comoSeEscribe(v[i].y)};
        return;
    }
    for (int i = 0; i < n; ++i) otro->dameVertice(i, vertices_[i].x, vertices_[i].y);
}

int Poligono::tieneErrores() {
    // Too few vertices is not reported as an error here; faltaContorno tests for that separately.
    if (dameNumeroVertices() < 3) return 0;
    AreaPlana a(vertices_);
    return a.area.tieneAristasCruzadas() ? 1 : 0;
}

int Poligono::calcularArea(float& area) {
    if (dameNumeroVertices() < 3) {
        area = 0;
        return 0;
    }
    AreaPlana a(vertices_);
    // The sign is dropped, so the area is never negative. The returned int is 0 in every case and
    // says nothing about the area.
    area = static_cast<float>(std::fabs(a.area.dameArea()));
    return 0;
}

// ---------------------------------------------------------------- drawing

namespace {

// Truncation toward zero; values beyond the int range stick to its ends.
int aPixel(double v) {
    // The test is written negated so that NaN enters it too and gives the lowest int; converting
    // NaN or an out-of-range double to int is undefined. Such values can arise with a zoom of 0.
    if (!(v > -2147483648.0 && v < 2147483647.0)) return v > 0 ? 2147483647 : -2147483647 - 1;
    return static_cast<int>(v);
}

}  // namespace

void Poligono::trazar(PuertoLienzo& lienzo, ColorLienzo color, int origenX, int origenY, float zoom,
                      int anchoLado, int anchoMarca, ColorLienzo colorMarca) const {
    const int n = dameNumeroVertices();
    // Vertical pixels are subtracted because canvas rows grow downward. With origin (300, 200) and
    // zoom 0.5, the vertex (4.26, 2) falls at 300 + 85.2, cut to 385, and 200 - 40 = 160.
    auto px = [&](int i) { return aPixel(origenX + vertices_[i].x * 10.0 / zoom); };
    auto py = [&](int i) { return aPixel(origenY - vertices_[i].y * 10.0 / zoom); };
    for (int i = 0; i < n; ++i) {
        lienzo.ponColorLapiz(color);
        if (i > 0) lienzo.lineaA(px(i), py(i));
        lienzo.moverA(px(i), py(i));
        // The vertex marker: a zero-length line with the marker pen.
        lienzo.ponAnchoLapiz(anchoMarca);
        lienzo.ponColorLapiz(colorMarca);
        lienzo.lineaA(px(i), py(i));
        lienzo.ponColorLapiz(color);
        // Sets the pen for the edge that leaves vertex i, drawn on the next turn or, for the last
        // vertex, by the closing line after the loop. A flagged vertex thus gives its outgoing
        // edge width 2, whatever anchoLado is.
        lienzo.ponAnchoLapiz(lineasContorno_[i] == 1 ? 2 : anchoLado);
    }
    if (n > 0) {
        lienzo.ponColorLapiz(color);
        lienzo.lineaA(px(0), py(0));
    }
    lienzo.ponAnchoLapiz(1);
}

void Poligono::dibujar(PuertoLienzo& lienzo, ColorLienzo color, int origenX, int origenY,
                       float zoom) const {
    int anchoLado = 1, anchoMarca = 4;
    ColorLienzo colorMarca = clBlue;
    // Blue and red outlines get thick edges and large red markers. Grey gives its markers the
    // colour and width of its edges, so the vertices do not stand out.
    if (color == clBlue || color == clRed) {
        anchoLado = 3;
        anchoMarca = 8;
        colorMarca = clRed;
    } else if (color == colorGris) {
        anchoLado = 3;
        anchoMarca = 3;
        colorMarca = colorGris;
    }
    trazar(lienzo, color, origenX, origenY, zoom, anchoLado, anchoMarca, colorMarca);
}

void Poligono::dibujarDiscontinuo(PuertoLienzo& lienzo, ColorLienzo color, int origenX, int origenY,
                                  float zoom) const {
    int anchoLado = 1, anchoMarca = 4;
    ColorLienzo colorMarca = clBlue;
    // Unlike in dibujar, red keeps the thin default widths with blue markers, and grey keeps edges
    // of width 1.
    if (color == clBlue) {
        anchoLado = 3;
        anchoMarca = 8;
        colorMarca = clRed;
    } else if (color == colorGris) {
        anchoMarca = 3;
        colorMarca = colorGris;
    }
    lienzo.ponEstiloLapiz(PuertoLienzo::EstiloLapiz::discontinuo);
    lienzo.ponColorBrocha(colorBlanco);
    trazar(lienzo, color, origenX, origenY, zoom, anchoLado, anchoMarca, colorMarca);
    // The canvas keeps its pen style between calls, so it goes back to continuous for whatever is
    // drawn next.
    lienzo.ponEstiloLapiz(PuertoLienzo::EstiloLapiz::continuo);
}

std::string faltaContorno(const std::string& nombre) {
    bdPoligonos* lista = dameBdPoligonos();
    Poligono* p = lista ? lista->buscarPoligono(nombre) : nullptr;
    if (!p) return {};
    // Tested before the crossing sides because tieneErrores answers 0 for an outline this short,
    // which would then pass as good.
    if (p->dameNumeroVertices() < 3) return "el contorno tiene menos de tres v\xE9rtices.";
    if (p->tieneErrores()) return "el contorno es incorrecto: alg\xFAn lado se cruza con otro.";
    return {};
}
