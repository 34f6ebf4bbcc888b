/*
 * Reads, writes and copies an interior wall, whose kind of partition and neighbour decide the
 * lines of its record. Reading turns the file's words into three stored ones, ADIABATICO, ESTANDAR
 * and MEDIANERA, and the writers compare against these, so both sides must keep the same words.
 */
#include "ParedInterior.h"

#include "TextoNumero.h"
#include "common/LeerBDL.h"
#include "platform/LineaTexto.h"

ParedInterior::ParedInterior(const std::string& nombre) : MuroConPropiedades(nombre) {
    tipo = codigo;
    // Off from the start: escribir() writes NO for the minimum requirements until
    // ponComprobarRequisitos(true) is called.
    comprobarRequisitos = 0;
}

const TablaPropiedades<ParedInterior>& ParedInterior::propiedades() {
    using P = ParedInterior;
    using T = TablaPropiedades<P>;
    static const T tabla(
        {
            T::texto("TipoParamento", &P::tipoParamento, &P::estadoTipoParamento, "ADIABATIC"),
            T::texto("Vecino", &P::vecino, &P::estadoVecino, "Ninguno"),
        },
        {});
    return tabla;
}

void ParedInterior::leer(LeerBDL* lector) {
    estadoNombre = clBlue;
    leerTexto(lector, "INT-WALL-TYPE", tipoParamento, estadoTipoParamento);
    // The file's word and the stored one are both accepted, and the stored one is kept.
    if (tipoParamento == "ADIABATIC" || tipoParamento == "ADIABATICO") {
        tipoParamento = "ADIABATICO";
        leerTexto(lector, "NEXT-TO", vecino, estadoVecino);
    } else if (tipoParamento == "STANDARD" || tipoParamento == "ESTANDAR") {
        tipoParamento = "ESTANDAR";
        leerTexto(lector, "NEXT-TO", vecino, estadoVecino);
    } else {
        // Any other word, PARTY_WALL included, becomes a party wall, and NEXT-TO is not read for
        // it.
        tipoParamento = "MEDIANERA";
    }
    leerCuerpoComun(lector, false);
}

void ParedInterior::escribir(FILE* f) {
    escribirLinea(f, {"            \"", nombre.c_str(), "\" = INTERIOR-WALL"});
    if (tipoParamento == "ADIABATICO") {
        escribirLinea(f, {"                  INT-WALL-TYPE = ADIABATIC  "});
        // Here the name decides, whatever its state: a neighbour other than "Ninguno" is written.
        if (vecino != "Ninguno") escribirLinea(f, {"                  NEXT-TO       = \"", vecino.c_str(), "\"  "});
    } else if (tipoParamento == "MEDIANERA") {
        escribirLinea(f, {"                  INT-WALL-TYPE = PARTY_WALL  "});
    } else {
        escribirLinea(f, {"                  INT-WALL-TYPE = STANDARD  "});
        // Here the state decides: after olvidarVecino() it is clGreen and the line is left out.
        if (estadoVecino != clGreen)
            escribirLinea(f, {"                  NEXT-TO       = \"", vecino.c_str(), "\"  "});
    }
    escribirLinea(f, {comprobarRequisitos ? "   COMPROBAR-REQUISITOS-MINIMOS = YES"
                                          : "   COMPROBAR-REQUISITOS-MINIMOS = NO"});
    Muro::escribir(f);
}

void ParedInterior::escribirVastronEdificio(FILE* f) {
    escribirLinea(f, {"            \"", nombre.c_str(), "\" = INTERIOR-WALL"});
    // A party wall goes out as ADIABATIC here, while escribir() keeps PARTY_WALL. Read back
    // through leer(), such a record would be ADIABATICO, so this output does not keep the
    // difference.
    if (tipoParamento == "ADIABATICO" || tipoParamento == "MEDIANERA") {
        escribirLinea(f, {"                  INT-WALL-TYPE = ADIABATIC  "});
    } else {
        escribirLinea(f, {"                  INT-WALL-TYPE = STANDARD  "});
        if (estadoVecino != clGreen)
            escribirLinea(f, {"                  NEXT-TO       = \"", vecino.c_str(), "\"  "});
    }
    escribirCuerpoVastron(f);
}

void ParedInterior::copiar(ObjetoBase* o) {
    if (o) {
        // With their states: a neighbour kept in the default state is not written.
        o->dameTexto("TipoParamento", tipoParamento);
        o->dameEstado("TipoParamento", estadoTipoParamento);
        o->dameTexto("Vecino", vecino);
        o->dameEstado("Vecino", estadoVecino);
    }
    // Runs for a null source too; only the four fields above are skipped then.
    Muro::copiar(o);
}

void ParedInterior::dameFilasInforme(ListaTextos& filas) {
    filasInformeComunes(filas);
    // Net area and orientation follow the common columns, in this order.
    filas.push_back(textoFijo(dameAreaNeta(), 2));
    filas.push_back(coordenadas.dameOrientacion());
}
