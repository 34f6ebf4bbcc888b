#include "LecturaRegistro.h"

#include "common/Error.h"
#include "common/FicheroLog.h"
#include "common/LeerBDL.h"
#include "common/Util.h"

LecturaRegistro::LecturaRegistro(LeerBDL* lector, ObjetoBase& objeto)
    : lector_(lector), objeto_(objeto) {}

bool LecturaRegistro::existe(const std::string& clave) const {
    return lector_ && lector_->tieneTexto() && lector_->hayClave(clave);
}

template <typename T>
bool LecturaRegistro::numero(const std::string& clave, T& valor, const char* clase) {
    if (!lector_ || !lector_->tieneTexto()) return false;
    std::string crudo;
    const int leido = lector_->leerNumero(clave, valor, crudo);
    if (leido > 0)
        informar("el valor de " + clave + " no es un n\xFAmero " + clase + "v\xE1lido (" + crudo + ").");
    return leido == 0;
}

void LecturaRegistro::informar(const std::string& mensaje) {
    ++fallos_;
    FicheroLog* log = dameFicheroLog();
    log->ponEstado(objeto_.dameTipo(), "mal");
    log->anadirErrorLog(objeto_.dameTipo(), objeto_.dameNombre() + ": " + mensaje);
    dameError()->mostrarErrorObjeto(objeto_.dameTipo(), objeto_.dameNombre(), mensaje);
}

bool LecturaRegistro::real(const std::string& clave, float& valor, Estado& estado) {
    if (!real(clave, valor)) return false;
    estado = clBlue;
    return true;
}

bool LecturaRegistro::real(const std::string& clave, float& valor) {
    return numero(clave, valor, "");
}

bool LecturaRegistro::entero(const std::string& clave, int& valor, Estado& estado) {
    if (!entero(clave, valor)) return false;
    estado = clBlue;
    return true;
}

bool LecturaRegistro::entero(const std::string& clave, int& valor) {
    return numero(clave, valor, "entero ");
}

bool LecturaRegistro::texto(const std::string& clave, std::string& valor, Estado& estado) {
    if (!texto(clave, valor)) return false;
    estado = clBlue;
    return true;
}

bool LecturaRegistro::texto(const std::string& clave, std::string& valor) {
    if (!lector_ || !lector_->tieneTexto()) return false;
    std::string leido;
    if (lector_->leerTexto(clave, leido) != 0) return false;
    valor = Util::quitarComillas(leido);
    return true;
}
