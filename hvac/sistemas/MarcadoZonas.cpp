/*
 * Marks the building's spaces as heated or cooled and adds the ventilation airflow that each
 * system brings them. The entry point walks the list of systems and picks a marking routine by
 * type code. The routines turn zone names into spaces through one search and pass the result to
 * one marking method. Marks are set here and never cleared, so systems serving the same space add
 * up.
 */
#include "MarcadoZonas.h"

#include "SistemaBase.h"
#include "hvac/ficheros/bdSistemaBase.h"

#include "model/Edificio.h"
#include "model/Espacio.h"

namespace {

// Multizone direct expansion (78, 80): each unit's airflow to its zone, both marks.
void marcarPorUnidades(SistemaBase& s) {
    for (int i = 0; i < s.dameNumeroUnidadesTerminales(); ++i) {
        const float caudal = s.dameVentilacionUnidad(i);
        for (Espacio* e : MarcadoZonas::buscarEspacios(s.dameZonaUnidadTerminal(i)))
            MarcadoZonas::marcar(*e, true, true, caudal);
    }
}

// Multizone ducted (79, 81): the outdoor air shared by supply airflow, both marks.
void marcarPorCaudales(SistemaBase& s) {
    // Taken once before the loop, because all the zones share the same divisor.
    const float total = s.dameCaudalImpulsionTotal();
    for (const std::string& z : s.dameZonas()) {
        const float caudal = s.dameVentilacionProporcional(s.dameCaudalImpulsionZona(z), total);
        for (Espacio* e : MarcadoZonas::buscarEspacios(z)) MarcadoZonas::marcar(*e, true, true, caudal);
    }
}

// Hot-water heating and combined (77, 83): heated only, no airflow.
void marcarCalefaccion(SistemaBase& s) {
    for (const std::string& z : s.dameZonas())
        for (Espacio* e : MarcadoZonas::buscarEspacios(z)) MarcadoZonas::marcar(*e, true, false, 0);
}

}  // namespace

void MarcadoZonas::marcar(bdSistemaBase& sistemas) {
    for (int i = 0; i < sistemas.dameNumeroHijos(); ++i) {
        auto* s = dynamic_cast<SistemaBase*>(sistemas.dameHijo(i));
        if (!s) continue;
        switch (s->dameTipo()) {
        // This type marks its zones through its own method; codes not listed are left alone.
        case 76: s->marcarZonasAcondicionadas(); break;
        case 78: case 80: marcarPorUnidades(*s); break;
        case 79: case 81: marcarPorCaudales(*s); break;
        case 77: case 83: marcarCalefaccion(*s); break;
        default: break;
        }
    }
}

// Gives at most one space per floor: the break ends the search on that floor and the next one is
// still searched. With no match the list is empty and the callers' loops do nothing.
std::vector<Espacio*> MarcadoZonas::buscarEspacios(const std::string& zona) {
    std::vector<Espacio*> espacios;
    Edificio* edificio = Edificio::dameInstancia("Edificio");
    for (int p = 0; p < edificio->dameNumeroHijos(); ++p) {
        ObjetoBase* planta = edificio->dameHijo(p);
        for (int i = 0; i < planta->dameNumeroHijos(); ++i) {
            auto* e = dynamic_cast<Espacio*>(planta->dameHijo(i));
            if (e && e->tieneNombre(zona)) {
                espacios.push_back(e);
                break;
            }
        }
    }
    return espacios;
}

// A false flag leaves any mark set by another system as it is.
void MarcadoZonas::marcar(Espacio& espacio, bool calefaccion, bool refrigeracion, float caudal) {
    if (calefaccion) espacio.marcarCalefaccion();
    if (refrigeracion) espacio.marcarRefrigeracion();
    espacio.sumarCaudalVentilacion(caudal);
}
