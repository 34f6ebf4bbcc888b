/*
 * Reads, writes and copies an outside wall with its absorptance and windows. The properties of its
 * own sit in one static table; the record methods handle the absorptance here and leave the rest
 * to the shared wall code.
 */
#include "ParedExterior.h"

#include "TextoNumero.h"
#include "Ventana.h"
#include "common/FabricaObjetos.h"
#include "common/LeerBDL.h"
#include "platform/LineaTexto.h"
#include "platform/NumeroC.h"

ParedExterior::ParedExterior(const std::string& nombre) : MuroConPropiedades(nombre) { tipo = codigo; }

const TablaPropiedades<ParedExterior>& ParedExterior::propiedades() {
    using P = ParedExterior;
    using T = TablaPropiedades<P>;
    // Built at the first call and shared by the walls of this kind, so it holds pointers to
    // members and no wall's values.
    static const T tabla(
        {
            T::texto("TipoParamento", &P::tipoParamento, &P::estadoTipoParamento, "ADIABATIC"),
            T::real("Absortividad", &P::absortividad, &P::estadoAbsortividad, 0, 1, 0.3f),
        },
        {textoFijo, nullptr, nullptr});
    return tabla;
}

void ParedExterior::dameLista(const std::string& p, ListaTextos& lista) {
    if (p == "Ventanas") listarNombres(lista);
}

void ParedExterior::ponReal(const std::string& p, float v) { ponBooleano(p, v != 0); }

void ParedExterior::leer(LeerBDL* lector) {
    estadoNombre = clBlue;
    leerReal(lector, "ABSORPTANCE", absortividad, estadoAbsortividad);
    leerCuerpoComun(lector, false);
}

void ParedExterior::escribir(FILE* f) {
    escribirLinea(f, {"            \"", nombre.c_str(), "\" = EXTERIOR-WALL"});
    escribirLinea(f, {"                  ABSORPTANCE   = ", NumeroC::g(absortividad).vista()});
    escribirLinea(f, {"   COMPROBAR-REQUISITOS-MINIMOS = YES"});
    Muro::escribir(f);
}

void ParedExterior::escribirVastronEdificio(FILE* f) {
    escribirLinea(f, {"            \"", nombre.c_str(), "\" = EXTERIOR-WALL"});
    escribirCuerpoVastron(f);
}

void ParedExterior::copiar(ObjetoBase* o) {
    // A null source skips these fields and the windows, yet still reaches Muro::copiar.
    if (o) {
        // Asked by property name through ObjetoBase, so the source need not be a ParedExterior.
        o->dameReal("Absortividad", absortividad);
        o->dameEstado("Absortividad", estadoAbsortividad);
        o->dameTexto("TipoParamento", tipoParamento);
        o->dameEstado("TipoParamento", estadoTipoParamento);
    }
    Muro::copiar(o);
    if (!o) return;
    for (int i = 0; i < o->dameNumeroHijos(); ++i) {
        ObjetoBase* origen = o->dameHijo(i);
        // A child that the source cannot find by its own name is not copied.
        if (!origen || !o->buscarPorNombre(origen->dameNombre())) continue;
        // The copy is named after this wall, not after the source's window: wall "P1" asks for a
        // unique name from "P1_V". An empty answer means there is no window to fill.
        const std::string nuevo = crearHijoNombreUnico(nombre + "_V", Ventana::codigo);
        ObjetoBase* v = nuevo.empty() ? nullptr : buscarPorNombre(nuevo);
        if (v) v->copiar(origen);
    }
}

// The rows, and the formats and titles below, come from the shared exterior helpers; the
// absorptance is the one value this class passes in.
void ParedExterior::dameFilasInforme(ListaTextos& filas) { filasInformeExterior(filas, absortividad); }

void ParedExterior::dameFormatoTablaPDF(ListaTextos& formatos, ListaTextos& anchos) {
    formatoTablaExterior(formatos, anchos);
}

void ParedExterior::dameTitulosTablaPDF(ListaTextos& titulos) { titulosTablaExterior(titulos); }
