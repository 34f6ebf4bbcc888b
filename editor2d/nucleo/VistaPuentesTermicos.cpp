/*
 * Moves the values of nine thermal-bridge kinds between the model, the library and the options
 * page. A kind is an index into one table that names its model properties, its library group and
 * its controls, so every method works on any kind alike. Filling the page first brings the model
 * up to the building's climatic zone, then shows each kind, and last picks the pictures from what
 * the boxes hold. Choosing a type changes only the page; the model receives it in aceptar.
 * marcarModificados compares the model, not the page, with the library, so it reflects edits only
 * once they are accepted.
 */
#include "VistaPuentesTermicos.h"

#include <filesystem>

#include "common/Directorios.h"
#include "common/Error.h"
#include "common/Util.h"
#include "library/PuenteTermico.h"
#include "model/Edificio.h"
#include "model/PuentesTermicos.h"
#include "platform/PuertoUI.h"

namespace {

// One kind of junction: clave begins its property names in the model, marca is the model's flag
// for values that differ from the library, and grupo filters the library types. The rest are
// control names, except imagenDefecto, the picture file used when the type's own does not apply.
struct TipoPuente {
    const char* clave;
    const char* marca;
    const char* grupo;
    const char* lista;
    const char* transmitancia;
    const char* factor;
    const char* longitud;
    const char* imagen;
    const char* imagenDefecto;
};

// The position in the table is the kind number used throughout, and there must be numeroTipos
// rows, as missing ones would hold null pointers. Control names are spelled out because they
// follow no single pattern: the same kind has edTransCHueco but edEfeCHue.
const TipoPuente kTipos[VistaPuentesTermicos::numeroTipos] = {
    {"For", "Forjado", "Floors", "cbPuenteFor", "edTransFor", "edEfeFor", "edLongitudFor", "imgFor", "Forjado.jpg"},
    {"EsqSal", "EsqSal", "Roofs1", "cbPuenteEsqSal", "edTransEsqSal", "edEfeEsqSal", "edLongitudEsqSal", "imgEsqSal", "EsqSal.jpg"},
    {"EsqEnt", "EsqEnt", "Roofs2", "cbPuenteEsqEnt", "edTransEsqEnt", "edEfeEsqEnt", "edLongitudEsqEnt", "imgEsqEnt", "EsqEnt.jpg"},
    {"CEsqSal", "CEsqSal", "Corners1", "cbPuenteCEsqSal", "edTransCEsqSal", "edEfeCEsqSal", "edLongitudCEsqSal", "imgCEsqSal", "CEsqSal.jpg"},
    {"CEsqEnt", "CEsqEnt", "Corners2", "cbPuenteCEsqEnt", "edTransCEsqEnt", "edEfeCEsqEnt", "edLongitudCEsqEnt", "imgCEsqEnt", "CEsqEnt.jpg"},
    {"CHue", "CHue", "Window and Door Openings", "cbPuenteCHue", "edTransCHueco", "edEfeCHue", "edLongitudCHueco", "imgCHue", "CHueco.jpg"},
    {"CPil", "CPil", "Pillars", "cbPuenteCPil", "edTransCPilar", "edEfeCPil", "edLongitudCPilar", "imgCPil", "CPilar.jpg"},
    {"UniVer", "UniVer", "", "cbPuenteUniVer", "edUnionV", "edEfeUniVer", "edLongitudUnionV", "imgUniVer", "UniVer.jpg"},
    {"UniSol", "UniSol", "Solera", "cbPuenteUniSol", "edUnionS", "edEfeUniSol", "edLongitudUnionS", "imgUniSol", "UniSol.jpg"},
};

// Kind 0 with "trans" gives "For trans".
std::string propiedad(int tipo, const char* palabra) { return std::string(kTipos[tipo].clave) + " " + palabra; }

std::string texto(ObjetoBase& o, const std::string& clave) {
    std::string t;
    o.dameTexto(clave, t);
    return t;
}

// The first item containing the text; -1 for an empty text or none.
int coincidencia(const ListaTextos& lista, const std::string& nombre) {
    if (nombre.empty()) return -1;
    for (std::size_t i = 0; i < lista.size(); ++i)
        if (lista[i].find(nombre) != std::string::npos) return static_cast<int>(i);
    return -1;
}

// Null for an empty name, a missing library or an unknown type. Callers take null as nothing to
// compare or copy and leave the kind as it is.
ObjetoBase* tipoDeLibreria(const std::string& nombre) {
    bdPuentesTermicos* lista = dameBdPuentesTermicos(0);
    return lista && !nombre.empty() ? lista->buscarPorNombre(nombre) : nullptr;
}

bool sinZona(const std::string& z) { return z.empty() || z == "Ninguna" || z == "-- Todas --"; }

}  // namespace

VistaPuentesTermicos::VistaPuentesTermicos(PuentesTermicos& p) : Vista(p, enlace), puentes(p) {}

// The order matters: the pictures are chosen by comparing the library with the boxes that the
// first call fills.
void VistaPuentesTermicos::mostrar() {
    actualizarFormulario();
    prepararFormulario();
}

const char* VistaPuentesTermicos::clave(int tipo) { return kTipos[tipo].clave; }

ListaTextos VistaPuentesTermicos::listarTipos(int tipo) const {
    ListaTextos lista;
    if (zona.empty()) return lista;
    if (bdPuentesTermicos* libreria = dameBdPuentesTermicos(0))
        libreria->listarNombresConValorYGrupo("Zona", zona, kTipos[tipo].grupo, lista);
    return lista;
}

// Without a building the text stays empty, which also counts as no zone.
bool VistaPuentesTermicos::edificioSinZona() {
    std::string zonaEdificio;
    if (Edificio* e = Edificio::dameInstanciaExistente()) e->dameTexto("Zona", zonaEdificio);
    return sinZona(zonaEdificio);
}

void VistaPuentesTermicos::actualizarFormulario() {
    std::string zonaEdificio;
    if (Edificio* e = Edificio::dameInstanciaExistente()) e->dameTexto("Zona", zonaEdificio);
    if (avisoSinZona && sinZona(zonaEdificio)) dameError()->mostrar(59);
    // Comes before the kinds are filled because it may assign new library values to the model,
    // which rellenarTipo then reads.
    cambiarZona(zonaEdificio);
    for (int t = 0; t < numeroTipos; ++t) rellenarTipo(t);
}

void VistaPuentesTermicos::rellenarTipo(int t) {
    const TipoPuente& k = kTipos[t];
    formulario.ponTexto(k.longitud, texto(puentes, propiedad(t, "longitud")));
    rellenarEdicion(k.transmitancia, propiedad(t, "trans"));
    rellenarEdicion(k.factor, propiedad(t, "efe"));
    const ListaTextos tipos = listarTipos(t);
    const std::string nombre = texto(puentes, propiedad(t, "puente"));
    Estado estadoPuente = clGreen;
    puentes.dameEstado(propiedad(t, "puente"), estadoPuente);
    formulario.ponElementos(k.lista, tipos);
    // An index of -1, when no item contains the name, leaves the list without a selection. The
    // name is put in afterwards so that selecting cannot overwrite it.
    formulario.seleccionar(k.lista, coincidencia(tipos, nombre));
    // The model's name stays shown, and is written back, when the zone offers no such type.
    formulario.ponTexto(k.lista, nombre);
    formulario.ponColor(k.lista, estadoPuente);
}

void VistaPuentesTermicos::prepararFormulario() {
    for (int t = 0; t < numeroTipos; ++t) {
        const TipoPuente& k = kTipos[t];
        ObjetoBase* libreria = tipoDeLibreria(formulario.dameTexto(k.lista));
        if (!libreria) continue;
        std::string imagen = texto(*libreria, "Imagen");
        // The values are compared as texts, so 0.5 and 0.50 count as different and bring up the
        // kind's own picture.
        if (texto(*libreria, "Fi") != formulario.dameTexto(k.transmitancia) ||
            texto(*libreria, "Efe") != formulario.dameTexto(k.factor))
            imagen = k.imagenDefecto;
        // Without the fallback, a picture file that does not exist leaves the image on the page
        // unchanged.
        cargarImagen(t, imagen, false);
    }
}

// Looks for the file in the Puentes image folder. conDefecto allows the kind's own picture when
// that file is missing; if neither exists, the current image stays.
void VistaPuentesTermicos::cargarImagen(int t, const std::string& fichero, bool conDefecto) {
    if (fichero.empty()) return;
    const auto ruta = [](const std::string& nombre) { return dameDirectorios()->dameRutaIMG("Puentes/" + nombre); };
    const std::string propio = ruta(Util::dameNombreFichero(fichero));
    if (std::filesystem::exists(propio)) return formulario.ponImagen(kTipos[t].imagen, propio);
    const std::string defecto = ruta(kTipos[t].imagenDefecto);
    if (conDefecto && std::filesystem::exists(defecto)) formulario.ponImagen(kTipos[t].imagen, defecto);
}

// A name typed or kept that is not in the library changes nothing, so the transmittance and factor
// on the page survive.
void VistaPuentesTermicos::elegirPuente(int t) {
    if (t < 0 || t >= numeroTipos) return;
    ObjetoBase* libreria = tipoDeLibreria(formulario.dameTexto(kTipos[t].lista));
    if (!libreria) return;
    formulario.ponTexto(kTipos[t].transmitancia, texto(*libreria, "Fi"));
    formulario.ponTexto(kTipos[t].factor, texto(*libreria, "Efe"));
    cargarImagen(t, texto(*libreria, "Imagen"), true);
}

bool VistaPuentesTermicos::aceptar() {
    // Cleared once before the loop, so the result covers the writes of all nine kinds.
    puentes.limpiarErrorEntrada();
    for (int t = 0; t < numeroTipos; ++t) {
        const TipoPuente& k = kTipos[t];
        escribir(propiedad(t, "longitud"), k.longitud);
        escribir(propiedad(t, "trans"), k.transmitancia);
        // Takes the list's text and not its selected index, so a name outside the zone's types is
        // kept.
        escribir(propiedad(t, "puente"), k.lista);
        escribir(propiedad(t, "efe"), k.factor);
    }
    return puentes.dameErrorEntrada();
}

// Assigns without asking, unlike cambiarZona, and uses the zone already stored here.
void VistaPuentesTermicos::asignarPorZona() { puentes.asignarPorZona(zona); }

void VistaPuentesTermicos::cambiarZona(const std::string& nueva) {
    if (nueva == zona) return;
    // Stored before the question, so a user who refuses is not asked again on the next filling for
    // the same zone.
    zona = nueva;
    // True only when there are own values and the user declines to replace them. Without own
    // values the question is skipped and everything takes the new zone's values.
    const bool conservar =
        puentes.hayValoresPropios() &&
        !damePuertoUI().preguntar("Ha cambiado la zona clim\xE1tica. \xBF" "Desea sustituir los valores de los puentes "
                                  "t\xE9rmicos introducidos por los de la nueva zona?",
                                  "Confirmaci\xF3n");
    puentes.asignarPorZona(zona, conservar);
}

void VistaPuentesTermicos::marcarModificados() {
    // All flags are lowered first, so a kind whose values match again, or whose type is not in the
    // library, ends up unflagged.
    puentes.ponModificadoTodos(false);
    for (int t = 0; t < numeroTipos; ++t) {
        ObjetoBase* libreria = tipoDeLibreria(texto(puentes, propiedad(t, "puente")));
        if (!libreria) continue;
        if (texto(*libreria, "Fi") != texto(puentes, propiedad(t, "trans")) ||
            texto(*libreria, "Efe") != texto(puentes, propiedad(t, "efe")))
            puentes.ponBooleano(kTipos[t].marca, 1);
    }
}
