#pragma once

#include <string>

#include "common/ObjetoBase.h"

class LeerBDL;

// Keyword reading of one model record that tells a value it cannot use: a number
// keyword whose value is no number keeps the field as it was (state unchanged) and is
// reported in the validation log under the object's kind and to the user. Found values
// set the state word to clBlue, as the base read helpers do.
class LecturaRegistro {
public:
    LecturaRegistro(LeerBDL* lector, ObjetoBase& objeto);

    // True when the keyword is in the record (whatever its value).
    bool existe(const std::string& clave) const;
    // True when a usable value was stored.
    bool real(const std::string& clave, float& valor, Estado& estado);
    bool real(const std::string& clave, float& valor);
    bool entero(const std::string& clave, int& valor, Estado& estado);
    bool entero(const std::string& clave, int& valor);
    // The word or quoted text, quotes removed.
    bool texto(const std::string& clave, std::string& valor, Estado& estado);
    bool texto(const std::string& clave, std::string& valor);

    // Reports a fault of the record (log "mal" and a line, and a message box).
    void informar(const std::string& mensaje);
    int numeroFallos() const { return fallos_; }

private:
    // A number keyword in one lookup; a value that is no number of its `clase` ("" or
    // "entero ") is reported with its word.
    template <typename T>
    bool numero(const std::string& clave, T& valor, const char* clase);

    LeerBDL* lector_;
    ObjetoBase& objeto_;
    int fallos_ = 0;
};
