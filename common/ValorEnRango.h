#pragma once

#include <string>
#include <vector>

class LeerBDL;

// What a number of a record may be: its bounds and whether it must be whole (a count, a
// day, a month, a multiplier that becomes an integer).
struct Rango {
    double minimo;
    double maximo;
    bool entero = false;
};

// The whole word as one finite number within `rango` (whole when it asks so); false for
// anything else ("nan", "1e39", "12x", an empty word).
bool convertirEnRango(const std::string& palabra, Rango rango, double& valor);

// The value's word after `clave` as written (up to the first blank); false when the key
// is absent.
bool palabraDeClave(const LeerBDL& lector, const std::string& clave, std::string& palabra);

// The items of the list after `clave`, each the text between its commas without blanks;
// false when the key is absent.
bool palabrasDeLista(const LeerBDL& lector, const std::string& clave, std::vector<std::string>& palabras);

// "<registro>: <clave> = <palabra> no es v\xE1lido (un n\xFAmero de a a b)", the word as a
// message shows it (control bytes as '?', at most 40 characters).
std::string textoValorNoValido(const std::string& registro, const std::string& clave, const std::string& palabra,
                               Rango rango);

// A number a calculation takes from a record: its key, its range, and whether the
// record must give it (an optional one keeps its default when the key is absent).
struct ValorNecesario {
    std::string clave;
    Rango rango;
    bool obligatorio = true;
};

// Checks the values of `registro`, the record of `nombre` of kind `tipo`: each one given
// must be one finite number within its range and each obligatory one must be there.
// Every fault goes to the validation log naming the record, the key and the value; true
// when there was none.
bool comprobarValoresNecesarios(const LeerBDL& registro, int tipo, const std::string& nombre,
                                const std::vector<ValorNecesario>& valores);

// The same for a list of `cuenta` values under one key (a value per layer).
bool comprobarListaNecesaria(const LeerBDL& registro, int tipo, const std::string& nombre, const std::string& clave,
                             Rango rango, std::size_t cuenta);

// The first value of a keyword text written as a number that is none a reader can take
// ("nan", "inf", "-Infinity", "1e39" beyond a float), after a key's '=' or in the list
// that follows it, as "\"name\" (TYPE): <KEY> = <value> no es un n\xFAmero finito (l\xEDnea n)";
// empty when there is none. Quoted names and comment lines are not looked at.
std::string valorNoFinito(const std::string& texto);
