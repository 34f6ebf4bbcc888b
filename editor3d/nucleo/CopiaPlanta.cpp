/*
 * Fills one floor with what another floor holds, the source being found through the name in the
 * target's "PlantaIgual" property. The outline and the spaces are two separate entry points, and a
 * third turns the dialog's choices into a code. Spaces are copied from the top down: the space,
 * its polygon, its walls, then the windows of exterior walls. Partitions are paired in a second
 * pass, when the new spaces are all there. Objects are linked by name rather than by pointer, so a
 * creation call returns a name that is looked up and cast before use.
 */
#include "CopiaPlanta.h"

#include "CreacionElementos.h"
#include "model/Edificio.h"
#include "model/Espacio.h"
#include "model/Muro.h"
#include "model/Planta.h"
#include "model/Poligono.h"
#include "model/Ventana.h"
#include "model/bdPoligonos.h"
#include "platform/PuertoUI.h"

#include <cstdlib>
#include <vector>

namespace {

// The result of the call is not looked at: a value it leaves untouched comes back as the empty
// string, which ninguna then takes as no floor.
std::string texto(ObjetoBase* o, const char* propiedad) {
    std::string v;
    o->dameTexto(propiedad, v);
    return v;
}

bool ninguna(const std::string& nombre) { return nombre.empty() || nombre == "Ninguna"; }

// Null covers three cases alike: no building exists yet, the name stands for no floor, or the name
// belongs to something that is not a Planta.
Planta* plantaLlamada(const std::string& nombre) {
    Edificio* edificio = Edificio::dameInstanciaExistente();
    return edificio && !ninguna(nombre) ? dynamic_cast<Planta*>(edificio->buscarPorNombre(nombre)) : nullptr;
}

Poligono* poligonoDe(ObjetoBase& o) { return dameBdPoligonos()->buscarPoligono(texto(&o, "Poligono")); }

int entero(ObjetoBase* o, const char* propiedad) {
    int v = 0;
    o->dameEntero(propiedad, v);
    return v;
}

// The kind word and the suffix of a free copy, by type code; null for kinds not copied.
struct Clase {
    int tipo;
    const char* palabra;
    const char* sufijoLibre;
};
// The pointer is into a static table, so it stays valid after the return and callers may keep it.
const Clase* claseDe(int tipo) {
    static const Clase clases[] = {
        {3, "ParedExterior", "_ME"}, {6, "ContactoTerreno", "_TER"}, {41, "ParedTrombe", "_MT"}, {5, "ParedInterior", "_MI"},
    };
    for (const Clase& c : clases)
        if (c.tipo == tipo) return &c;
    return nullptr;
}

void copiarVentanas(Muro& origen, Muro& destino) {
    for (int i = 0; i < origen.dameNumeroHijos(); ++i) {
        // The window is created under the new wall's own name plus "_V"; the number 4 is the type
        // code the creation asks for.
        const std::string n = destino.crearHijoNombreUnico(destino.dameNombre() + "_V", 4);
        auto* v = dynamic_cast<Ventana*>(destino.buscarPorNombre(n));
        if (!v) continue;
        v->copiar(origen.dameHijo(i));
        v->calcularCoordenadas();
    }
}

// A wall standing on contour edge n ("ESPCO-Vn") made again on the same edge of the copy.
void copiarEnLado(Espacio& copia, Muro& muro, const Clase& clase, const std::string& origen) {
    // The label counts edges from 1 and "Contorno" from 0: "ESPCO-V3" leaves "3" after its
    // seven-character prefix, and 2 is stored. It is set before the surface is created on that
    // edge.
    copia.ponEntero("Contorno", std::atoi(origen.substr(7).c_str()) - 1);
    auto* nuevo = dynamic_cast<Muro*>(copia.crearSuperficie(clase.palabra, clase.tipo));
    if (!nuevo) return;
    nuevo->ponTexto("TipoParamento", texto(&muro, "TipoParamento"));
    nuevo->ponTexto("Construcci\xF3n", texto(&muro, "Construcci\xF3n"));
    nuevo->calcularCoordenadas();
    if (clase.tipo == 3) copiarVentanas(muro, *nuevo);
}

void copiarLibre(Espacio& copia, Muro& muro, const Clase& clase) {
    // Free elements lying in the floor or the ceiling are left out here, since slabs are not part
    // of this copy.
    if (muro.estaEnSuelo() || muro.estaEnTecho()) return;
    const std::string n = copia.crearHijoNombreUnico(copia.dameNombre() + clase.sufijoLibre, static_cast<unsigned char>(clase.tipo));
    auto* nuevo = dynamic_cast<Muro*>(copia.buscarPorNombre(n));
    if (!nuevo) return;
    nuevo->copiar(&muro);
    nuevo->calcularCoordenadas();
}

void copiarMuros(Espacio& origen, Espacio& copia) {
    std::vector<Muro*> muros;
    for (int i = 0; i < origen.dameNumeroHijos(); ++i)
        if (auto* m = dynamic_cast<Muro*>(origen.dameHijo(i))) muros.push_back(m);
    // A wall is passed over when its type is not in the table, or when its origin is neither a
    // contour edge nor "Ninguno".
    for (Muro* m : muros) {
        const Clase* clase = claseDe(m->dameTipo());
        if (!clase) continue;
        const std::string o = texto(m, "Origen");
        // The size test asks for at least one character after the prefix, so that there is an edge
        // number to read.
        if (o.rfind("ESPCO-V", 0) == 0 && o.size() > 7) copiarEnLado(copia, *m, *clase, o);
        else if (o == "Ninguno") copiarLibre(copia, *m, *clase);
    }
}

void copiarEspacio(Planta& planta, Espacio& origen) {
    Espacio* copia = crearEspacio(planta);
    if (!copia) return;
    // Kept because the property copy below also brings the source's polygon name; without putting
    // this one back, both spaces would share a polygon and editing one would change the other.
    const std::string poligono = texto(copia, "Poligono");
    // The placement the source was given, first: the property copy takes the values but
    // not that they were given.
    for (const char* k : {"X", "Y", "Azimuth"}) {
        float v = Espacio::kNoDado;
        origen.dameReal(k, v);
        if (v != Espacio::kNoDado) copia->ponTexto(k, texto(&origen, k));
    }
    copia->copiar(&origen);
    copia->ponTexto("Poligono", poligono);
    // The height follows the target floor, not the source space, so it has to be written after the
    // property copy.
    copia->ponTexto("Altura", texto(&planta, "AlturaEspacios"));
    Poligono* propio = poligonoDe(*copia);
    if (Poligono* fuente = poligonoDe(origen); propio && fuente) propio->copiar(fuente);
    // Comes after the vertices are in, as the position is worked out from them, and before the
    // walls that stand on those edges.
    copia->calcularPosicion();
    if (entero(&origen, "Multiplicado") == 0) copiarMuros(origen, *copia);
}

}  // namespace

std::optional<int> codigoAceptarCosas(const std::string& plantaIgual, bool aceptarEspacios, bool espacioIgual) {
    // Accepting the spaces wins over making a single one: with a floor named and both boxes ticked
    // the code is 2, not 3.
    if (!ninguna(plantaIgual)) return aceptarEspacios ? 2 : espacioIgual ? 3 : 1;
    if (!aceptarEspacios) return espacioIgual ? 4 : 0;
    damePuertoUI().mostrar("Debe seleccionar la planta a la que es igual la que vamos a crear", "Error",
                           PuertoUI::Icono::error);
    return std::nullopt;
}

bool copiarPoligonoPlantaIgual(Planta& planta) {
    Planta* igual = plantaLlamada(texto(&planta, "PlantaIgual"));
    Poligono* destino = poligonoDe(planta);
    Poligono* fuente = igual ? poligonoDe(*igual) : nullptr;
    if (!destino || !fuente) return false;
    destino->copiar(fuente);
    // The contour is derived from the polygon, so it would still describe the old vertices without
    // this call.
    planta.calcularContorno();
    return true;
}

void copiarPlantaIgual(Planta& planta) {
    const std::string nombreIgual = texto(&planta, "PlantaIgual");
    if (ninguna(nombreIgual)) {
        damePuertoUI().mostrar("La planta anterior seleccionada no existe", "Error", PuertoUI::Icono::error);
        return;
    }
    Planta* igual = plantaLlamada(nombreIgual);
    // The floor below is only checked for existence; nothing is read from it here.
    if (!plantaLlamada(texto(&planta, "PlantaAnterior")) || !igual) return;
    std::vector<Espacio*> origenes;
    // The sources are gathered before any copy is made, so spaces added during the copying cannot
    // lengthen the list being walked.
    for (int i = 0; i < igual->dameNumeroHijos(); ++i)
        if (auto* e = dynamic_cast<Espacio*>(igual->dameHijo(i))) origenes.push_back(e);
    for (Espacio* e : origenes) copiarEspacio(planta, *e);
    ListaTextos espacios;
    planta.listarNombres(espacios);
    for (const std::string& n : espacios) {
        auto* e = dynamic_cast<Espacio*>(planta.buscarPorNombre(n));
        // A multiplied space starts no pairing of its own, yet its name stays in the lists handed
        // to the others.
        if (!e || entero(e, "Multiplicado") != 0) continue;
        ListaTextos otros;
        for (const std::string& o : espacios)
            if (o != n) otros.push_back(o);
        e->emparejarParticionesVerticales(otros);
    }
}
