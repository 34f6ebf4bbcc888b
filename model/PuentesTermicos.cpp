/*
 * Keeps, for each kind of thermal bridge, the chosen bridge name, its transmittance and its frsi,
 * each beside a default and a state. A green state means the default applies; dameTexto then
 * copies it over the value. Outside code reaches the values through text properties made of a
 * kind's prefix and a word, such as "For trans", which separar resolves against the kClases table.
 * Default names come from Defectos.inp and must be loaded before the zone's numbers, since the
 * library bridge is searched for by name. leer and escribir exchange THERMAL-BRIDGE records, tied
 * to a kind by record name.
 */
#include "PuentesTermicos.h"

#include <algorithm>

#include "common/Directorios.h"
#include "common/Error.h"
#include "common/LeerBDL.h"
#include "common/Util.h"
#include "library/PuenteTermico.h"

namespace {

// The fixed texts of one kind: prefijo opens its text and real properties, bandera is the full
// name of its boolean property, and registro names its record both in the project and in
// Defectos.inp.
struct Clase {
    const char* prefijo;
    const char* bandera;
    const char* registro;
    const char* informe;      // null: not reported
    const char* fijas;        // fixed lines of the record; null: not written
    const char* grupo;        // group of its library bridges
};

// A row's position is the index of its kind in tipos, kOrden and kOrdenZona, so rows cannot be
// moved or inserted without changing those lists too.
const Clase kClases[PuentesTermicos::numeroTipos] = {
    {"For", "Forjado", "FRENTE_FORJADO", "Forjado",
     "      ANGLE-MIN   = 135\n      ANGLE-MAX   = 225\n      TYPE        = SLAB\n      PARTITION   = YES\n", "Floors"},
    {"EsqSal", "EsqSal", "UNION_CUBIERTA", "Esquina horizontal saliente",
     "      ANGLE-MIN   = 0\n      ANGLE-MAX   = 135\n      TYPE        = SLAB\n      PARTITION   = BOTH\n", "Roofs1"},
    {"EsqEnt", "EsqEnt", "ESQUINA_CONVEXA_FORJADO", "Esquina horizontal entrante",
     "      ANGLE-MIN   = 225\n      ANGLE-MAX   = 360\n      TYPE        = SLAB\n      PARTITION   = BOTH\n", "Roofs2"},
    {"CEsqSal", "CEsqSal", "ESQUINA_CONCAVA_CERRAMIENTO", "Esquina saliente",
     "      ANGLE-MIN   = 0\n      ANGLE-MAX   = 135\n      TYPE        = MASONRY\n      PARTITION   = BOTH\n", "Corners1"},
    {"CEsqEnt", "CEsqEnt", "ESQUINA_CONVEXA_CERRAMIENTO", "Esquina entrante",
     "      ANGLE-MIN   = 225\n      ANGLE-MAX   = 360\n      TYPE        = MASONRY\n      PARTITION   = BOTH\n", "Corners2"},
    {"CHue", "CHue", "HUECO_VENTANA", "Hueco ventana", "      TYPE        = WINDOW-FRAME\n", "Window and Door Openings"},
    {"CPil", "CPil", "PILAR", "Pilar", "      TYPE        = PILLAR\n", "Pillars"},
    {"UniVer", "UniVer", "UNION_VERTICAL_ENT_EXT", nullptr, nullptr, ""},
    {"UniSol", "UniSol", "UNION_SOLERA_PAREDEXT", "Uni\xF3n solera pared exterior",
     "      ANGLE-MIN   = 135\n      ANGLE-MAX   = 225\n      TYPE        = UNDER-EXT\n      PARTITION   = BOTH\n", "Solera"},
};

// Order of the written records and of the report rows.
constexpr int kOrden[] = {0, 1, 2, 3, 4, 6, 5, 8};
// Order in which the kinds take their zone's library values.
constexpr int kOrdenZona[] = {0, 1, 2, 3, 4, 6, 5, 7, 8};

std::string fijo(double v) {
    char buf[64];
    // Rounds to two decimals, 0.456 giving "0.46", with the decimal sign of the C locale in force.
    std::snprintf(buf, sizeof buf, "%.2f", v);
    return buf;
}

}  // namespace

PuentesTermicos::PuentesTermicos(const std::string& nombre) : ObjetoBase(nombre) {
    for (int i = 0; i < numeroTipos; ++i) nombresRegistro[i] = kClases[i].registro;
    cargarDefectos();
}

// Splits at the first blank and compares the whole prefix, so "EsqSal" and "CEsqSal" are not
// confused: "CHue trans" gives index 5 and "trans". Without a blank or a known prefix it returns
// false and leaves both outputs alone.
bool PuentesTermicos::separar(const std::string& p, int& indice, std::string& palabra) {
    const std::size_t b = p.find(' ');
    if (b == std::string::npos) return false;
    const std::string prefijo = p.substr(0, b);
    for (int i = 0; i < numeroTipos; ++i)
        if (prefijo == kClases[i].prefijo) {
            indice = i;
            palabra = p.substr(b + 1);
            return true;
        }
    return false;
}

int PuentesTermicos::indicePorRegistro(const std::string& nombreRegistro) {
    for (int i = 0; i < numeroTipos; ++i)
        if (nombreRegistro == kClases[i].registro) return i;
    return -1;
}

void PuentesTermicos::reiniciar() {
    // The kinds are wiped first because loading the defaults sets only names and states; old
    // numbers would otherwise remain.
    tipos = {};
    limpiarErrorEntrada();
    cargarDefectos();
}

void PuentesTermicos::cargarDefectos() {
    std::string ruta;
    try {
        ruta = dameDirectorios()->dameRutaLIB("Defectos.inp");
    } catch (const std::exception&) {
        // A failed path lookup gives the same message as a file without text, and the kinds stay
        // as they were.
        dameError()->mostrar(0, "Defectos");
        return;
    }
    cargarDefectosDe(ruta);
}

void PuentesTermicos::cargarDefectosDe(const std::string& ruta) {
    LeerBDL lector(ruta);
    if (!lector.tieneTexto()) {
        dameError()->mostrar(0, "Defectos");
        return;
    }
    const int n = lector.contarRegistros("THERMAL-BRIDGE");
    // Back to the start after counting, so that the names are read from the first record on.
    lector.rebobinar();
    for (int k = 0; k < n; ++k) {
        std::string nombreRegistro;
        if (!lector.leerSiguienteNombre("THERMAL-BRIDGE", nombreRegistro)) break;
        const int i = indicePorRegistro(nombreRegistro);
        // Records whose name belongs to no kind are passed over; kinds without a record keep what
        // they held.
        if (i < 0) continue;
        LeerBDL registro(lector, "THERMAL-BRIDGE", nombreRegistro);
        std::string puente;
        if (registro.leerTexto("BRIDGE-NAME", puente) == 0) {
            tipos[i].puenteDefecto = Util::quitarComillas(puente);
            tipos[i].puente = tipos[i].puenteDefecto;
        }
        // Set even when the record has no BRIDGE-NAME. From here on values typed earlier no longer
        // count: dameTexto replaces them with the defaults.
        tipos[i].estadoPuente = tipos[i].estadoTransmitancia = tipos[i].estadoFrsi = clGreen;
    }
}

// A typed number equal to its default does not count as the user's own, nor does a changed bridge
// name alone.
bool PuentesTermicos::tieneValoresPropios(const Tipo& t) {
    return (t.estadoTransmitancia != clGreen && t.transmitancia != t.transmitanciaDefecto) ||
           (t.estadoFrsi != clGreen && t.frsi != t.frsiDefecto);
}

bool PuentesTermicos::hayValoresPropios() const {
    return std::any_of(tipos.begin(), tipos.end(), tieneValoresPropios);
}

void PuentesTermicos::asignarPorZona(const std::string& zona, bool conservarPropios) {
    // Copied before the zone is assigned, because that resets the states that tell the user's
    // values apart.
    const std::array<Tipo, numeroTipos> antes = tipos;
    asignarValoresZona(zona);
    if (!conservarPropios) return;
    // A kept kind answers with its own values; its defaults become the new zone's.
    for (int i = 0; i < numeroTipos; ++i) {
        if (!tieneValoresPropios(antes[i])) continue;
        // The kind is kept whole, with its name and states, and only its defaults are renewed. A
        // typed 0.5 over a default of 0.4, in a zone that gives 0.3, stays 0.5 with default 0.3. A
        // value still green takes the new default when dameTexto is next asked for it.
        Tipo propio = antes[i];
        propio.puenteDefecto = tipos[i].puenteDefecto;
        propio.transmitanciaDefecto = tipos[i].transmitanciaDefecto;
        propio.frsiDefecto = tipos[i].frsiDefecto;
        tipos[i] = propio;
    }
}

void PuentesTermicos::asignarValoresZona(const std::string& zona) {
    // Has to come first: it sets the names the search below relies on. With an empty zone, only
    // this step is done.
    cargarDefectos();
    if (zona.empty()) return;
    bdPuentesTermicos* estandar = dameBdPuentesTermicos(0);
    // One list for all kinds: a kind's name is also looked for among the bridges of the
    // groups visited before it.
    ListaTextos candidatos;
    // As the candidates pile up, the order of the kinds can decide which bridge is found.
    for (int i : kOrdenZona) {
        estandar->listarNombresConValorYGrupo("Zona", zona, kClases[i].grupo, candidatos);
        std::string puente;
        dameTexto(std::string(kClases[i].prefijo) + " puente", puente);
        if (puente.empty()) continue;
        // The library name only has to contain the kind's bridge name, and the first such
        // candidate in the list wins.
        const auto elegido = std::find_if(candidatos.begin(), candidatos.end(), [&](const std::string& n) {
            return n.find(puente) != std::string::npos;
        });
        ObjetoBase* bib = elegido == candidatos.end() ? nullptr : estandar->buscarEntrada(*elegido);
        // Without a matching library bridge, the kind keeps the numbers it already had.
        if (!bib) continue;
        float fi = 0, efe = 0;
        bib->dameReal("Fi", fi);
        bib->dameReal("Efe", efe);
        // ponReal writes value and default together, so the zone's numbers become the defaults and
        // the states stay green.
        ponReal(std::string(kClases[i].prefijo) + " trans", fi);
        ponReal(std::string(kClases[i].prefijo) + " efe", efe);
    }
}

void PuentesTermicos::ponModificadoTodos(bool valor) {
    for (Tipo& t : tipos) t.modificado = valor ? 1 : 0;
}

// Reading can change the object: a green value is first overwritten with its default, so the text
// shown and the stored value agree. An unknown property leaves v as it was.
void PuentesTermicos::dameTexto(const std::string& p, std::string& v) {
    int i = 0;
    std::string w;
    if (!separar(p, i, w)) return;
    Tipo& t = tipos[i];
    if (w == "puente") {
        if (t.estadoPuente == clGreen) t.puente = t.puenteDefecto;
        v = t.puente;
    } else if (w == "trans") {
        if (t.estadoTransmitancia == clGreen) t.transmitancia = t.transmitanciaDefecto;
        v = fijo(t.transmitancia);
    } else if (w == "longitud") {
        // No length is known before the engine measures the junctions: nothing to show.
        v = t.longitud < 0 ? std::string() : fijo(t.longitud);
    } else if (w == "efe") {
        if (t.estadoFrsi == clGreen) t.frsi = t.frsiDefecto;
        v = fijo(t.frsi);
    }
}

// Gives the stored numbers directly, without the refresh from the defaults that dameTexto makes. A
// length not yet measured comes out negative here.
void PuentesTermicos::dameReal(const std::string& p, float& v) {
    int i = 0;
    std::string w;
    if (!separar(p, i, w)) return;
    if (w == "trans") v = tipos[i].transmitancia;
    else if (w == "longitud") v = tipos[i].longitud;
    else if (w == "efe") v = tipos[i].frsi;
}

// A length has no state, so asking for one leaves e unchanged.
void PuentesTermicos::dameEstado(const std::string& p, Estado& e) {
    int i = 0;
    std::string w;
    if (!separar(p, i, w)) return;
    if (w == "puente") e = tipos[i].estadoPuente;
    else if (w == "trans") e = tipos[i].estadoTransmitancia;
    else if (w == "efe") e = tipos[i].estadoFrsi;
}

// Compares the whole name with bandera, without the blank and word that separar expects: "CPil" is
// the flag, "CPil trans" the number.
void PuentesTermicos::dameBooleano(const std::string& p, unsigned char& v) {
    for (int i = 0; i < numeroTipos; ++i)
        if (p == kClases[i].bandera) v = tipos[i].modificado;
}

void PuentesTermicos::ponTexto(const std::string& p, const std::string& v) {
    int i = 0;
    std::string w;
    if (!separar(p, i, w)) return;
    Tipo& t = tipos[i];
    if (w == "puente") {
        t.puente = v;
        // Emptying the name hands the kind back to its default, which the next dameTexto restores.
        t.estadoPuente = v.empty() ? clGreen : clBlack;
    } else if (w == "trans") {
        // Transmittance is checked against -2 to 2, so negative values are allowed, while frsi
        // below is checked against 0 to 1.
        ponRealComprobado(t.transmitancia, t.estadoTransmitancia, v, -2, 2, t.transmitanciaDefecto);
    } else if (w == "efe") {
        ponRealComprobado(t.frsi, t.estadoFrsi, v, 0, 1, t.frsiDefecto);
    }
}

void PuentesTermicos::ponReal(const std::string& p, float v) {
    int i = 0;
    std::string w;
    if (!separar(p, i, w)) return;
    if (w == "trans") tipos[i].transmitancia = tipos[i].transmitanciaDefecto = v;
    else if (w == "efe") tipos[i].frsi = tipos[i].frsiDefecto = v;
}

// Naming the flag is enough to raise it; the value passed is not looked at.
// ponModificadoTodos(false) lowers the flags of all kinds together.
void PuentesTermicos::ponBooleano(const std::string& p, unsigned char) {
    for (int i = 0; i < numeroTipos; ++i)
        if (p == kClases[i].bandera) tipos[i].modificado = 1;
}

void PuentesTermicos::leer(LeerBDL* lector) {
    if (!lector) return;
    const int n = lector->contarRegistros("THERMAL-BRIDGE");
    // A project without these records keeps the values the object already has.
    if (n == 0) return;
    lector->rebobinar();
    for (int k = 0; k < n; ++k) {
        std::string nombreRegistro;
        if (!lector->leerSiguienteNombre("THERMAL-BRIDGE", nombreRegistro)) break;
        const int i = indicePorRegistro(nombreRegistro);
        if (i < 0) continue;
        LeerBDL registro(*lector, "THERMAL-BRIDGE", nombreRegistro);
        Tipo& t = tipos[i];
        leerTexto(&registro, "BRIDGE-NAME", t.puente, t.estadoPuente);
        leerReal(&registro, "TTL", t.transmitancia, t.estadoTransmitancia);
        leerReal(&registro, "FRSI", t.frsi, t.estadoFrsi);
    }
}

void PuentesTermicos::escribir(FILE* f) {
    // Values go out as stored, without the refresh dameTexto makes, and with six decimals. leer
    // finds each record by name, so the order does not matter for reading back.
    for (int i : kOrden) {
        const Tipo& t = tipos[i];
        std::fprintf(f, "\"%s\" = THERMAL-BRIDGE\n", kClases[i].registro);
        std::fprintf(f, "      BRIDGE-NAME = \"%s\"\n", t.puente.c_str());
        std::fprintf(f, "      TTL         = %f\n", t.transmitancia);
        std::fprintf(f, "      FRSI        = %f\n", t.frsi);
        // fputs cannot take a null pointer, and kind 7 has no fixed lines; kOrden leaves that kind
        // out, and must go on doing so while its entry is null.
        std::fputs(kClases[i].fijas, f);
        std::fprintf(f, "    ..\n");
    }
}

void PuentesTermicos::dameFilasInforme(ListaTextos& filas) {
    dameBdPuentesTermicos(0);
    // Rows are appended, without clearing filas, for kinds marked as modified that have a report
    // name.
    for (int i : kOrden)
        if (tipos[i].modificado && kClases[i].informe) filas.push_back(kClases[i].informe);
}
