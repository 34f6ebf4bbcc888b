#include "Caso.h"

#include "InformeLibreria.h"
#include "common/TablaPropiedades.h"

Caso::Caso(const std::string& nombre) : Contenedor(nombre) { tipo = codigo; }

Caso::~Caso() = default;

// The cases are names quoted into the record: one that would break it is refused.
const TablaPropiedades<Caso>& Caso::propiedades() {
    using C = Caso;
    using T = TablaPropiedades<C>;
    using F = T::Fila;
    // Read under the keyword and a blank, so that a longer keyword does not answer.
    auto caso = [](const char* nombre, std::string C::*valor, Estado C::*estado, const std::string& clave) {
        return F(nombre, valor).conEstado(estado).marcando(T::Marca::ninguna).conClave(clave, clave + " ")
            .conLinea("     %s        = \"%s\"\n");
    };
    static const T tabla(
        {
            F("Nombre", &C::nombre),
            caso("CASO1", &C::caso1, &C::estadoCaso1, "CASE-1"),
            caso("CASO2", &C::caso2, &C::estadoCaso2, "CASE-2"),
            caso("CASO3", &C::caso3, &C::estadoCaso3, "CASE-3"),
        },
        {nullptr, comprobarNombreDeRegistro, nullptr});
    return tabla;
}

void Caso::dameTexto(const std::string& p, std::string& v) { propiedades().dameTexto(*this, p, v); }

void Caso::dameEntero(const std::string& p, int& v) {
    if (p != "NumeroDeCasos") return;
    v = 0;
    for (const std::string* c : {&caso1, &caso2, &caso3})
        if (!c->empty() && *c != "Ninguno") ++v;
}

void Caso::ponTexto(const std::string& p, const std::string& v) { propiedades().ponTexto(*this, p, v); }

void Caso::leer(LeerBDL* lector) {
    estadoNombre = clBlue;
    propiedades().leer(*this, lector);
}

void Caso::escribir(FILE* f) {
    std::fprintf(f, "\"%s\" = CASE-TYPE\n", nombre.c_str());
    propiedades().escribir(f, *this);
    std::fprintf(f, "    ..\n");
}

void Caso::escribirInforme(InformeLibreria& informe) {
    informe.escribirFilaSinBorde({nombre, caso1, caso2}, {0.4, 0.3, 0.3});
}
