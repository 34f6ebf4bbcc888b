/*
 * Turns the text of an ASCII DXF drawing into points and two-point segments in metres, going over
 * the same text twice. calcularExtension first widens ext_ by the entities it knows; leer then
 * starts a fresh reader for header, layer table and entities, where anadirPunto needs the finished
 * extent and the scale set by ponerUnidad. The entity steps share that reader and leave it on the
 * code 0 group that opens the next entity. Unreadable text travels up as ErrorDXF, too many
 * segments set abortado_, and both end in a message and no drawing.
 */
#include "LeerDXF.h"

#include "LectorGruposDXF.h"
#include "common/Directorios.h"
#include "common/Util.h"
#include "platform/ErrorFichero.h"
#include "platform/FicheroTexto.h"
#include "platform/PuertoUI.h"

#include <cmath>
#include <filesystem>

namespace {

constexpr float kAltura = 0.00005f;   // m above the plan
constexpr float kGradosARadianes = 3.14159265f * (1.0f / 180.0f);
constexpr float kVuelta = 6.2831853f;

void error(const std::string& texto) { damePuertoUI().mostrar(texto, "Error", PuertoUI::Icono::error); }

// A layer name goes into the project file between quotes: a quote or a control byte
// would break the record.
void comprobarNombreCapa(const LectorGruposDXF& g) {
    // The bytes are taken as unsigned: with a signed char an accented letter such as 0xE1 would be
    // negative, fall under 0x20 and be refused.
    for (unsigned char c : g.valor())
        if (c == '"' || c < 0x20 || c == 0x7F) g.fallo("nombre de capa no v\xE1lido");
}

// Both kinds of slash are refused on every platform: "plano.dxf" passes, while "sub/plano.dxf",
// "..\\plano.dxf" and ".." do not.
bool esNombreSimple(const std::string& nombre) {
    return !nombre.empty() && nombre != "." && nombre != ".." && nombre.find_first_of("/\\") == std::string::npos;
}

}  // namespace

void LeerDXF::Extension::ampliarX(float x) {
    // Two separate tests, not an else: the extent starts inverted (max -10000, min 10000), so the
    // first coordinate has to set both limits.
    if (x > maxX) maxX = x;
    if (x < minX) minX = x;
}

void LeerDXF::Extension::ampliarY(float y) {
    if (y > maxY) maxY = y;
    if (y < minY) minY = y;
}

LeerDXF::LeerDXF(std::size_t capacidad) : capacidad_(capacidad) {}

// Calls `punto` segmentosCurva + 1 times, both ends included: a sweep of 90 degrees gives 73
// points 1.25 degrees apart. The angle is summed step by step, so the last point of a full circle
// falls on the first one only to within rounding.
template <class F>
void LeerDXF::recorrerArco(float cx, float cy, float r, float inicio, float barrido, F&& punto) {
    float a = inicio;
    punto(cx + r * std::cos(a), cy + r * std::sin(a));
    const float paso = barrido / segmentosCurva;
    for (int i = 0; i < segmentosCurva; ++i) {
        a += paso;
        punto(cx + r * std::cos(a), cy + r * std::sin(a));
    }
}

// Start and sweep of an arc in radians; equal angles make a full circle.
static std::pair<float, float> anguloArco(float inicioGrados, float finGrados) {
    const float inicio = inicioGrados * kGradosARadianes, fin = finGrados * kGradosARadianes;
    // An arc that passes through 0 degrees needs the extra turn: from 350 to 10 the sweep is 360 +
    // 10 - 350 = 20 degrees.
    return {inicio, inicio < fin ? fin - inicio : kVuelta + fin - inicio};
}

// --- The first pass: the entities' extent, whatever their layer -------------------------

void LeerDXF::calcularExtension(const std::string& texto) {
    // This pass runs on to the end of the text even after the last entity, so a file that is cut
    // short throws here, before the user is asked to choose layers.
    LectorGruposDXF g(texto);
    bool hay = g.leerPar();
    while (hay && g.valor() != "ENTITIES") hay = g.leerPar();
    if (hay) hay = g.leerPar();
    while (hay) {
        // A reference to the reader's current value, which changes as soon as a step reads on.
        // Each turn runs a single branch, so `v` is not looked at again after that.
        const std::string& v = g.valor();
        if (v == "LINE") extensionLinea(g);
        else if (v == "LWPOLYLINE") extensionPolilineaLigera(g);
        else if (v == "POLYLINE") extensionPolilinea(g);
        else if (v == "CIRCLE") extensionCirculo(g);
        else if (v == "ARC") extensionArco(g);
        else {
            hay = g.leerPar();
            continue;
        }
        // The step has already read the head of the next entity. Another leerPar here would skip
        // that entity, so only the end of the text is tested.
        hay = !g.terminado();
    }
}

void LeerDXF::extensionLinea(LectorGruposDXF& g) {
    while (g.leerPar() && !g.esCodigo(0)) {
        if (g.esCodigo(10) || g.esCodigo(11)) ext_.ampliarX(g.real());
        else if (g.esCodigo(20) || g.esCodigo(21)) ext_.ampliarY(g.real());
    }
}

void LeerDXF::extensionPolilineaLigera(LectorGruposDXF& g) {
    while (g.leerPar() && !g.esCodigo(0)) {
        if (g.esCodigo(10)) ext_.ampliarX(g.real());
        else if (g.esCodigo(20)) ext_.ampliarY(g.real());
    }
}

void LeerDXF::extensionPolilinea(LectorGruposDXF& g) {
    bool hay = true;
    while (hay) {
        while ((hay = g.leerPar()) && !g.esCodigo(0)) {
            if (g.esCodigo(10)) ext_.ampliarX(g.real());
            else if (g.esCodigo(20)) ext_.ampliarY(g.real());
        }
        // Each turn of the outer loop reads one entity up to the next code 0. A VERTEX there
        // belongs to the same polyline; any other value, such as SEQEND, ends it and is left for
        // the caller.
        hay = hay && g.valor() == "VERTEX";
    }
}

void LeerDXF::extensionCirculo(LectorGruposDXF& g) {
    float r = 0, cx = 0, cy = 0;
    while (g.leerPar() && !g.esCodigo(0)) {
        if (g.esCodigo(40)) r = g.real();
        else if (g.esCodigo(10)) cx = g.real();
        else if (g.esCodigo(20)) cy = g.real();
    }
    // Worked out after the loop because centre and radius may come in any order. The box of the
    // full circle also holds the points of its 72-step outline.
    ext_.ampliarX(cx + r);
    ext_.ampliarX(cx - r);
    ext_.ampliarY(cy + r);
    ext_.ampliarY(cy - r);
}

void LeerDXF::extensionArco(LectorGruposDXF& g) {
    float cx = 0, cy = 0, r = 0, inicio = 0, fin = 0;
    while (g.leerPar() && !g.esCodigo(0)) {
        switch (g.codigo()) {
            case 10: cx = g.real(); break;
            case 20: cy = g.real(); break;
            case 40: r = g.real(); break;
            case 50: inicio = g.real(); break;
            case 51: fin = g.real(); break;
            default: break;
        }
    }
    const auto [a, barrido] = anguloArco(inicio, fin);
    // The extent is taken from the very points trazarArco will draw, not from the full circle: a
    // short arc of a large radius does not push the drawing's corner away.
    recorrerArco(cx, cy, r, a, barrido, [this](float x, float y) {
        ext_.ampliarX(x);
        ext_.ampliarY(y);
    });
}

// --- The second pass: header, layer table and entities --------------------------------

void LeerDXF::leerCabecera(LectorGruposDXF& g) {
    // Variable names are values of groups whose code is not 0, so one loop covers the section up
    // to its ENDSEC. Only the presence of $EXTMAX is noted; the figures leer publishes come from
    // the first pass.
    while (g.leerPar() && !g.esCodigo(0)) {
        if (g.valor() == "$EXTMAX") hayExtMax_ = true;
    }
}

void LeerDXF::leerTablas(LectorGruposDXF& g) {
    bool hay = g.leerPar();
    while (hay && g.valor() != "ENDSEC") {
        if (g.valor() != "LAYER") {
            hay = g.leerPar();
            continue;
        }
        // The inner loop stops on the next code 0 group, which the outer loop tests without
        // reading on; that is how consecutive LAYER records are all caught. The table's own head
        // also has the value LAYER and passes through here, adding a name only if a group of code
        // 2 follows it.
        while ((hay = g.leerPar()) && !g.esCodigo(0)) {
            if (!g.esCodigo(2)) continue;
            comprobarNombreCapa(g);
            capas.push_back(g.valor());
        }
    }
}

void LeerDXF::leerEntidades(LectorGruposDXF& g) {
    bool hay = g.leerPar();
    // abortado_ must be tested here: once the capacity is exceeded, a polyline step returns in the
    // middle of its entity and the reader no longer stands on a code 0 group.
    while (hay && !abortado_) {
        const std::string& v = g.valor();
        if (v == "LINE") leerLinea(g);
        else if (v == "LWPOLYLINE") leerPolilineaLigera(g);
        else if (v == "POLYLINE") leerPolilinea(g);
        else if (v == "CIRCLE") leerCirculo(g);
        else if (v == "ARC") leerArco(g);
        else {
            hay = g.leerPar();
            continue;
        }
        hay = !g.terminado();
    }
}

namespace {

// Layer names match without regard to ASCII case, as the drawing programs do.
std::string claveCapa(const std::string& capa) {
    std::string k = capa;
    // Only A to Z change, so "MUROS" and "Muros" share the key "muros". Accented letters keep
    // their bytes, and names that differ in their case stay different layers.
    for (char& c : k)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return k;
}

}  // namespace

// Has to run after the layer list is final and before leerEntidades, since capaVisible looks only
// in this set. Names that differ just in ASCII case merge into one key.
void LeerDXF::prepararCapasVisibles() {
    capasVisibles_.clear();
    for (const std::string& c : capas) capasVisibles_.insert(claveCapa(c));
}

// Looked up, not searched: a drawing of 200,000 layers and entities stays linear.
bool LeerDXF::capaVisible(const std::string& capa) const { return capasVisibles_.count(claveCapa(capa)) != 0; }

int LeerDXF::anadirPunto(float x, float y) {
    // The scale is in drawing units per metre: with a unit of 0.001 it is 1000, so x = 5000 with
    // minX = 2000 lands at 3 m.
    dibujo_.puntos.push_back({(x - ext_.minX) / escalaX_, (y - ext_.minY) / escalaY_, kAltura});
    return static_cast<int>(dibujo_.puntos.size() - 1);
}

bool LeerDXF::anadirSegmento(int desde, int hasta) {
    // A drawing of exactly capacidad_ segments is accepted; the next one sets abortado_ and makes
    // leer give up the whole drawing. The flag also keeps the message from being shown twice.
    if (dibujo_.segmentos.size() >= capacidad_) {
        if (!abortado_)
            error("Se ha superado el n\xFAmero de elementos visualizables en planos DXF. Reduzca el n\xFAmero de "
                  "capas que desea visualizar");
        abortado_ = true;
        return false;
    }
    dibujo_.segmentos.push_back({desde, hasta});
    return true;
}

bool LeerDXF::seguirTrazo(std::optional<int>& previo, float x, float y) {
    // Neighbouring segments share the point's index, so n points give n - 1 segments. The first
    // point has nothing to join and counts as a success.
    const int nuevo = anadirPunto(x, y);
    const bool bien = !previo || anadirSegmento(*previo, nuevo);
    previo = nuevo;
    return bien;
}

// The entity steps read up to the next group of code 0 (the next entity), which the
// caller examines at once. An entity drawn before its layer group counts as hidden.
void LeerDXF::leerLinea(LectorGruposDXF& g) {
    float x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    bool visible = false;
    while (g.leerPar() && !g.esCodigo(0)) {
        switch (g.codigo()) {
            case 10: x1 = g.real(); break;
            case 20: y1 = g.real(); break;
            case 11: x2 = g.real(); break;
            case 21: y2 = g.real(); break;
            case 8: visible = capaVisible(g.valor()); break;
            default: break;
        }
    }
    // Decided once all groups are read, so for a line the layer group may come before or after the
    // coordinates. A coordinate that is absent stays 0.
    if (!visible) return;
    const int a = anadirPunto(x1, y1);
    anadirSegmento(a, anadirPunto(x2, y2));
}

// Closes a polyline drawn from `primero` to `ultimo` when its flags are exactly 1.
void LeerDXF::cerrar(int banderas, bool visible, std::optional<int> primero, std::optional<int> ultimo) {
    // The indices are compared, not the positions: a polyline of one point has primero equal to
    // ultimo and would otherwise get a segment from the point to itself.
    if (banderas == 1 && visible && primero && ultimo && *primero != *ultimo) anadirSegmento(*ultimo, *primero);
}

void LeerDXF::leerPolilineaLigera(LectorGruposDXF& g) {
    int banderas = 0;
    bool visible = false;
    float x = 0;
    std::optional<int> primero, previo;
    while (g.leerPar() && !g.esCodigo(0)) {
        switch (g.codigo()) {
            // The vertex count is not used, but converting it makes a value that is no number
            // throw.
            case 90: g.entero(); break;
            case 70: banderas = g.entero(); break;
            case 8: visible = capaVisible(g.valor()); break;
            case 10: x = g.real(); break;
            // The y completes a vertex, whose x was kept from the group of code 10 before it.
            // Vertices are drawn as they arrive, so the layer must be known by now.
            case 20:
                if (!visible) break;
                if (!seguirTrazo(previo, x, g.real())) return;
                if (!primero) primero = previo;
                break;
            default: break;
        }
    }
    cerrar(banderas, visible, primero, previo);
}

void LeerDXF::leerPolilinea(LectorGruposDXF& g) {
    int banderas = 0;
    bool visible = false, hay;
    while ((hay = g.leerPar()) && !g.esCodigo(0)) {
        if (g.esCodigo(70)) banderas = g.entero();
        else if (g.esCodigo(8)) visible = capaVisible(g.valor());
    }
    std::optional<int> primero, previo;
    // The vertices are entities of their own after the POLYLINE head. Each is drawn according to
    // its own layer, while the closing segment follows the flags and layer of the head.
    while (hay && g.valor() == "VERTEX") {
        bool verticeVisible = false;
        float x = 0;
        while ((hay = g.leerPar()) && !g.esCodigo(0)) {
            if (g.esCodigo(8)) verticeVisible = capaVisible(g.valor());
            else if (g.esCodigo(10)) x = g.real();
            else if (g.esCodigo(20) && verticeVisible) {
                if (!seguirTrazo(previo, x, g.real())) return;
                if (!primero) primero = previo;
            }
        }
    }
    cerrar(banderas, visible, primero, previo);
}

void LeerDXF::leerCirculo(LectorGruposDXF& g) {
    float r = 0, cx = 0, cy = 0;
    bool visible = false;
    while (g.leerPar() && !g.esCodigo(0)) {
        switch (g.codigo()) {
            case 40: r = g.real(); break;
            case 10: cx = g.real(); break;
            case 20: cy = g.real(); break;
            case 8: visible = capaVisible(g.valor()); break;
            default: break;
        }
    }
    if (visible) trazarArco(cx, cy, r, 0, kVuelta);
}

void LeerDXF::leerArco(LectorGruposDXF& g) {
    float cx = 0, cy = 0, r = 0, inicio = 0, fin = 0;
    bool visible = false;
    while (g.leerPar() && !g.esCodigo(0)) {
        switch (g.codigo()) {
            case 8: visible = capaVisible(g.valor()); break;
            case 10: cx = g.real(); break;
            case 20: cy = g.real(); break;
            case 40: r = g.real(); break;
            case 50: inicio = g.real(); break;
            case 51: fin = g.real(); break;
            default: break;
        }
    }
    if (!visible) return;
    const auto [a, barrido] = anguloArco(inicio, fin);
    trazarArco(cx, cy, r, a, barrido);
}

void LeerDXF::trazarArco(float cx, float cy, float r, float inicio, float barrido) {
    std::optional<int> previo;
    bool bien = true;
    // recorrerArco cannot be stopped halfway, so `bien` turns the remaining calls into no-ops once
    // a segment has been refused.
    recorrerArco(cx, cy, r, inicio, barrido, [&](float x, float y) {
        if (bien) bien = seguirTrazo(previo, x, y);
    });
}

// --- Entry points ------------------------------------------------------------------------

std::optional<DibujoDXF> LeerDXF::leer(const std::string& ruta, const std::string& texto, Entrada entrada,
                                       const ElegirCapas& elegir, const std::vector<std::string>& capasElegidas,
                                       bool leerTablaCapas) {
    try {
        // The extent must be complete before any point is stored, because every point is measured
        // from its lower-left corner. It does not depend on the chosen layers, so hiding one
        // leaves the others in place.
        calcularExtension(texto);
        LectorGruposDXF g(texto);
        bool hay = g.leerPar();
        while (hay && !abortado_) {
            const std::string& v = g.valor();
            if (v == "HEADER") leerCabecera(g);
            else if (v == "TABLES" && leerTablaCapas) leerTablas(g);
            else if (v == "ENTITIES") {
                // In the editor `elegir` edits the list read from the table. A plan instead takes
                // the names given by the caller, which replace whatever the table supplied.
                if (entrada == Entrada::editor && elegir) elegir(capas);
                if (entrada == Entrada::plano) capas = capasElegidas;
                prepararCapasVisibles();
                leerEntidades(g);
                break;
            }
            hay = g.leerPar();
        }
    } catch (const ErrorDXF& e) {
        error("El fichero DXF no se puede leer: " + ruta + " (" + e.what() + ")");
        return std::nullopt;
    }
    // The user has already been told by anadirSegmento; the partial drawing is dropped.
    if (abortado_) return std::nullopt;
    // Without entities the extent is still inverted (min 10000, max -10000) and extMin and extMax
    // stay 0.
    if (hayExtMax_ && ext_.minX <= ext_.maxX && ext_.minY <= ext_.maxY) {
        extMin = {ext_.minX / escalaX_, ext_.minY / escalaY_};
        extMax = {ext_.maxX / escalaX_, ext_.maxY / escalaY_};
    }
    // A member is not moved on return by itself; without std::move the whole geometry would be
    // copied. It leaves dibujo_ spent, and the layer list and extent are not reset either.
    return std::move(dibujo_);
}

bool LeerDXF::ponerUnidad(float unidad) {
    // Written as a negation so that NaN, for which every comparison is false, is refused along
    // with zero and negative units.
    if (!(unidad > 0) || !std::isfinite(unidad)) {
        error("La unidad del dibujo DXF no es v\xE1lida");
        return false;
    }
    escalaX_ = escalaY_ = 1 / unidad;
    return true;
}

// Shows no message itself, because the callers react differently: leerFichero reports the failure,
// the other two ask whether to look for the file. Exceptions other than ErrorFichero pass through.
std::optional<std::string> LeerDXF::abrir(const std::string& ruta) {
    try {
        return leerFicheroTexto(ruta);
    } catch (const ErrorFichero&) {
        return std::nullopt;
    }
}

std::optional<DibujoDXF> LeerDXF::leerFichero(const std::string& nombreFichero, float unidad, const ElegirCapas& elegir) {
    const std::optional<std::string> texto = abrir(nombreFichero);
    if (!texto) {
        error("No se puede abrir el fichero: " + nombreFichero);
        return std::nullopt;
    }
    if (!ponerUnidad(unidad)) return std::nullopt;
    return leer(nombreFichero, *texto, Entrada::editor, elegir, {}, true);
}

std::optional<DibujoDXF> LeerDXF::leerFicheroPlano(std::string& nombreFichero, float unidad,
                                                   const std::vector<std::string>& capasElegidas, bool leerTablaCapas,
                                                   const BuscarFichero& buscar) {
    const std::optional<std::string> completa = rutaFicheroPlano(nombreFichero);
    if (!completa) return std::nullopt;
    if (!ponerUnidad(unidad)) return std::nullopt;
    // From here on the caller's name holds the full path, even if opening or reading fails later.
    nombreFichero = *completa;
    std::string ruta = nombreFichero;
    std::optional<std::string> texto = abrir(ruta);
    if (!texto) {
        // The literal is split after \xBF because "De" are hexadecimal digits and would be taken
        // as part of the escape.
        if (!damePuertoUI().preguntar("No se puede abrir el fichero: " + ruta + " \xBF" "Desea buscarlo?", "Error"))
            return std::nullopt;
        ruta = buscar ? buscar() : std::string();
        // A cancelled choice, or a chosen file that cannot be opened either, ends without a
        // further message.
        if (ruta.empty() || !(texto = abrir(ruta))) return std::nullopt;
        const std::string nombre = Util::dameNombreFichero(ruta);
        std::error_code e;
        // Replaces a file of the same name. With the error_code form a failed copy does not throw,
        // and choosing the very file that is the target also counts as an error.
        std::filesystem::copy_file(ruta, dameDirectorios()->dameRutaPLA(nombre),
                                   std::filesystem::copy_options::overwrite_existing, e);
        // The bare name is valid only if the copy is in the plans folder; otherwise the chosen
        // path is kept. The drawing itself comes from the text already loaded.
        nombreFichero = e ? ruta : nombre;
    }
    return leer(ruta, *texto, Entrada::plano, {}, capasElegidas, leerTablaCapas);
}

std::optional<std::string> rutaFicheroPlano(const std::string& fichero) {
    // A full path is returned without checking that the file exists; that shows when it is opened.
    if (std::filesystem::path(fichero).is_absolute()) return fichero;
    // Any other relative path would reach outside the plans folder.
    if (!esNombreSimple(fichero)) {
        error("El fichero del plano debe estar en la carpeta de planos: " + fichero);
        return std::nullopt;
    }
    return dameDirectorios()->dameRutaPLA(fichero);
}

bool LeerDXF::dibujarEnBitmap(const std::string& nombreFichero, const BuscarFichero& buscar) {
    const std::optional<std::string> texto = abrir(nombreFichero);
    if (!texto) {
        if (damePuertoUI().preguntar("No se puede abrir el fichero: " + nombreFichero + " \xBF" "Desea buscarlo?",
                                     "Error") && buscar)
            buscar();
        return false;
    }
    try {
        // Walking through all the groups is the whole check: the reader throws on a bad group code
        // or a text that is cut short. No value is converted to a number here.
        LectorGruposDXF g(*texto);
        while (g.leerPar()) {
        }
    } catch (const ErrorDXF& e) {
        error("El fichero DXF no se puede leer: " + nombreFichero + " (" + e.what() + ")");
        return false;
    }
    return true;
}
