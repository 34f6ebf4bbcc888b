/*
 * Turns an entry's named properties into texts and colours for the property pages, and stores
 * edited texts back. One constant table per family code, handed out by dameCampos, drives the
 * rest: mostrar, estados and aceptar walk it in the same order, so position i in each of their
 * lists belongs to box i. aceptar calls mostrar itself to tell edited boxes from untouched ones.
 * Apart from the constant tables nothing is kept here between calls.
 */
#include "VistaPropiedades.h"

#include "VistaMaterial.h"
#include "common/Contenedor.h"
#include "common/Error.h"

#include <algorithm>

const std::vector<VistaPropiedades::Campo>& VistaPropiedades::dameCampos(int codigo) {
    // Rows are aggregates, so the values must follow the member order of Campo. Here U has fijo
    // set, and the solar factor has a siVacio text because it may be missing.
    static const std::vector<Campo> vidrio = {
        {"Transmitancia t\xE9rmica (U)", "Conductancia", 0, false, nullptr, true, nullptr, "W/m\xB2K"},
        {"Factor Solar (g)", "Factor solar", 0, false, nullptr, false, "Introduzca el valor del factor solar",
         "Adimensional"},
    };
    static const std::vector<Campo> marco = {
        {"Transmitancia t\xE9rmica (U)", "frameConduct", 0, false, nullptr, false, nullptr, "W/m\xB2K"},
        {"Absortividad", "frameAbs", 0, false, nullptr, false, nullptr, "Adimensional", 'a'},
    };
    static const std::vector<Campo> hueco = {
        {"Grupo Vidrio", "Grupo Acristalamiento", 10, true},
        {"Vidrio", "Acristalamiento", 10, false, "Grupo Acristalamiento"},
        {"Grupo Marco", "Grupo Marco", 11, true},
        {"Marco", "Marco", 11, false, "Grupo Marco"},
        {"% hueco cubierto por el marco", "Porcentaje", 0},
        {"\xBF" "Es una puerta?", "esPuerta", casilla},
        {"Permeabilidad al aire", "Permeabilidad", 0, false, nullptr, false, nullptr, "m\xB3/hm\xB2 a 100 Pa"},
    };
    static const std::vector<Campo> puente = {
        {"fi", "Fi", 0},
        {"efe", "Efe", 0},
        {"Zona", "Zona", zona},
        {"Dibujo representativo", "Imagen", imagen},
    };
    static const std::vector<Campo> ninguno;
    switch (codigo) {
    case 10: return vidrio;
    case 11: return marco;
    case 16: return hueco;
    case 60: return puente;
    default: return ninguno;
    }
}

ListaTextos VistaPropiedades::mostrar(ObjetoBase& entrada, int codigo) {
    ListaTextos valores;
    for (const Campo& c : dameCampos(codigo)) {
        if (c.lista == casilla) {
            // Starts at 0, so a call that leaves it untouched shows an unticked box.
            unsigned char si = 0;
            entrada.dameBooleano(c.propiedad, si);
            valores.push_back(std::string(1, si ? '1' : '0'));
            continue;
        }
        std::string t;
        float valor = 0;
        // The number is read only for a value that may be missing. When it is -1 the text is not
        // asked for and t stays empty; for the other rows valor stays 0 and plays no part.
        if (c.siVacio) entrada.dameReal(c.propiedad, valor);
        if (!c.siVacio || valor != -1.0f) entrada.dameTexto(c.propiedad, t);
        valores.push_back(t);
    }
    return valores;
}

std::vector<Estado> VistaPropiedades::estados(ObjetoBase& entrada, int codigo) {
    std::vector<Estado> colores;
    for (const Campo& c : dameCampos(codigo)) {
        Estado e = clBlack;
        if (c.lista != casilla && c.lista != imagen) entrada.dameEstado(c.propiedad, e);
        colores.push_back(e);
    }
    return colores;
}

void VistaPropiedades::aceptar(ObjetoBase& entrada, int codigo, const ListaTextos& valores) {
    const auto& campos = dameCampos(codigo);
    // Taken before the first store, so each box is compared with what the entry held when the page
    // was accepted, even if storing one property alters another.
    const ListaTextos mostrados = mostrar(entrada, codigo);
    for (std::size_t i = 0; i < campos.size() && i < valores.size(); ++i) {
        if (!editable(entrada, campos[i])) continue;
        // Tested before the comparison with the shown texts: a missing value that was shown empty
        // and left empty is reported too, not passed over as unchanged.
        if (campos[i].siVacio && valores[i].empty()) {
            dameError()->mostrarMensaje(campos[i].siVacio, "informaci\xF3n");
            continue;
        }
        // A box left as it was shown (rounded) stands for the stored value.
        if (i < mostrados.size() && valores[i] == mostrados[i]) continue;
        // Family choices have a positive lista, so only they drop an empty text in the last
        // branch; typed values (0) and the zone (-3) hand an empty text to the setter.
        if (campos[i].lista == casilla) entrada.ponBooleano(campos[i].propiedad, valores[i] == "1");
        else if (campos[i].lista == imagen) {
            // Only the file name is stored; without a picture shown the stored name stays.
            if (!valores[i].empty()) entrada.ponTexto(campos[i].propiedad, VistaMaterial::nombreFichero(valores[i]));
        } else if (!(campos[i].lista > 0 && valores[i].empty())) entrada.ponTexto(campos[i].propiedad, valores[i]);
    }
}

bool VistaPropiedades::puedeCambiar(ObjetoBase& entrada) {
    // Starts at 1, so an entry that leaves the flag untouched counts as changeable.
    unsigned char puede = 1;
    entrada.dameBooleano("puedeCambiar", puede);
    return puede != 0;
}

ListaTextos VistaPropiedades::opciones(Contenedor& familia, const Campo& campo, const std::string& grupo) {
    ListaTextos lista;
    if (campo.grupos) {
        familia.listarGrupos(lista);
    } else {
        for (int i = 0; i < familia.dameNumeroHijos(); ++i) {
            ObjetoBase* e = familia.dameHijo(i);
            if (!campo.grupoDe || e->dameGrupo() == grupo) lista.push_back(e->dameNombre());
        }
    }
    std::sort(lista.begin(), lista.end());
    return lista;
}

std::string VistaPropiedades::nombreQueQueda(const ListaTextos& nombres, const std::string& actual) {
    if (std::find(nombres.begin(), nombres.end(), actual) != nombres.end()) return actual;
    return nombres.empty() ? std::string() : nombres.front();
}

const ListaTextos& VistaPropiedades::zonas() {
    static const ListaTextos lista = {"A", "B", "C", "D", "E"};
    return lista;
}
