/*
 * Holds the air arrangement in Spanish in memory and in English in the record: leer translates on
 * the way in, escribir on the way out, and both leave the rest of the record to Muro. Both ways of
 * writing call comprobarReferencias, which only reports and does not stop the writing. The
 * property table answers values by name, and copiar asks the origin for its values by those same
 * names.
 */
#include "ParedTrombe.h"

#include "TextoNumero.h"
#include "platform/LineaTexto.h"
#include "platform/NumeroC.h"
#include "common/Error.h"
#include "common/FicheroLog.h"
#include "common/LeerBDL.h"
#include "library/Acristalamiento.h"

namespace {
struct Disposicion {
    const char* espanol;
    const char* escrito;
};
// leer keeps a text that matches no row as it was read, but escribir then writes no TYPE-TROMBE
// line for it, so a new arrangement needs its row here.
constexpr Disposicion kDisposiciones[] = {
    {"DENTRO-DENTRO", "IN-IN"},
    {"DENTRO-FUERA", "IN-OUT"},
    {"FUERA-DENTRO", "OUT-IN"},
    {"FUERA-FUERA", "OUT-OUT"},
};

// Looks by full name first and by plain name after. A search that answers with the list itself
// counts as not found, and so does a null list.
bool existeAcristalamiento(int tipoLista, const std::string& nombre) {
    bdAcristalamientos* lista = dameBdAcristalamientos(static_cast<unsigned char>(tipoLista));
    if (!lista) return false;
    ObjetoBase* a = lista->buscarPorNombreCompleto(nombre);
    if (!a) a = lista->buscarPorNombre(nombre);
    return a && a != lista;
}
}  // namespace

ParedTrombe::ParedTrombe(const std::string& nombre) : MuroConPropiedades(nombre) { tipo = codigo; }

// Only the absorptance answers its state by name.
const TablaPropiedades<ParedTrombe>& ParedTrombe::propiedades() {
    using P = ParedTrombe;
    using T = TablaPropiedades<P>;
    // Built on the first call and shared by all walls; the rows hold member pointers, so a lookup
    // works on the object handed to it.
    static const T tabla(
        {
            T::real("Absortividad", &P::absortividad, &P::estadoAbsortividad, 0, 1, 0.3f),
            T::real("Caudal aire", &P::caudalAire, &P::estadoCaudalAire, 0, 10000, 0).sinConsultaDeEstado(),
            T::texto("Acristalamiento", &P::acristalamiento, &P::estadoAcristalamiento, "Ninguno")
                .sinConsultaDeEstado(),
            T::texto("Tipo trombe", &P::tipoTrombe, &P::estadoTipoTrombe, "Ninguno").sinConsultaDeEstado(),
        },
        {textoFijo, nullptr, nullptr});
    return tabla;
}

void ParedTrombe::leer(LeerBDL* lector) {
    leerReal(lector, "ABSORPTANCE", absortividad, estadoAbsortividad);
    leerReal(lector, "AIR-FLOW-RATE", caudalAire, estadoCaudalAire);
    leerTexto(lector, "GLASS-TYPE", acristalamiento, estadoAcristalamiento);
    leerTexto(lector, "TYPE-TROMBE", tipoTrombe, estadoTipoTrombe);
    // At most one row applies: once "IN-OUT" has become "DENTRO-FUERA" no later English word
    // equals it.
    for (const Disposicion& d : kDisposiciones)
        if (tipoTrombe == d.escrito) tipoTrombe = d.espanol;
    Muro::leer(lector);
}

void ParedTrombe::escribir(FILE* f) {
    std::fprintf(f, "            \"%s\" = TROMBE-WALL\n", nombre.c_str());
    escribirLinea(f, {"                  ABSORPTANCE   = ", NumeroC::g(absortividad).vista()});
    escribirLinea(f, {"                  AIR-FLOW-RATE = ", NumeroC::g(caudalAire).vista()});
    std::fprintf(f, "                  GLASS-TYPE    = \"%s\"\n", acristalamiento.c_str());
    for (const Disposicion& d : kDisposiciones)
        if (tipoTrombe == d.espanol) std::fprintf(f, "                  TYPE-TROMBE   = %s\n", d.escrito);
    Muro::escribir(f);
    // Checked after the record is out, so a wall with missing references is still written and its
    // faults go to the log.
    comprobarReferencias();
}

void ParedTrombe::escribirVastron(FILE* f) { escribirVastronEdificio(f); }

void ParedTrombe::escribirVastronEdificio(FILE* f) {
    comprobarReferencias();
    std::fprintf(f, "            \"%s\" = EXTERIOR-WALL\n", nombre.c_str());
    escribirCuerpoVastron(f);
}

// Each missing reference is also put in the list of ill-defined elements, which stops the
// calculation before the engine meets it.
void ParedTrombe::comprobarReferencias() {
    Error* error = dameError();
    FicheroLog* log = dameFicheroLog();
    const auto falta = [&](const std::string& texto) {
        log->ponEstado(codigo, "mal");
        log->anadirErrorLog(codigo, nombre + ": " + texto);
    };
    if (acristalamiento.empty() || acristalamiento == "Ninguno") {
        error->mostrarReferenciaInexistente(codigo, 10, nombre, acristalamiento);
        falta("no tiene definido el acristalamiento.");
    } else if (!existeAcristalamiento(3, acristalamiento) && !existeAcristalamiento(0, acristalamiento)) {
        // The project list first: the standard one is released after every project load.
        error->mostrarReferenciaInexistente(codigo, 10, nombre, acristalamiento);
        falta("el acristalamiento " + acristalamiento + " no existe en la base de datos.");
    }
    // Judged apart from the glazing, so a wall that lacks both gets two entries in the log.
    if (tipoTrombe.empty() || tipoTrombe == "Ninguno") {
        error->mostrarReferenciaInexistente(codigo, codigo, nombre, tipoTrombe);
        falta("no tiene definido el tipo de muro trombe.");
    }
}

// With a null origin the wall keeps its own four values, and Muro::copiar is still called with the
// null. The states are not copied here.
void ParedTrombe::copiar(ObjetoBase* o) {
    if (o) {
        o->dameReal("Absortividad", absortividad);
        o->dameReal("Caudal aire", caudalAire);
        o->dameTexto("Acristalamiento", acristalamiento);
        o->dameTexto("Tipo trombe", tipoTrombe);
    }
    Muro::copiar(o);
}

void ParedTrombe::dameFilasInforme(ListaTextos& filas) { filasInformeExterior(filas, absortividad); }

void ParedTrombe::dameFormatoTablaPDF(ListaTextos& formatos, ListaTextos& anchos) {
    formatoTablaExterior(formatos, anchos);
}

void ParedTrombe::dameTitulosTablaPDF(ListaTextos& titulos) { titulosTablaExterior(titulos); }
