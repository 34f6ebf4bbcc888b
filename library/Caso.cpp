#include "Caso.h"

#include "InformeLibreria.h"

Caso::Caso(const std::string& nombre) : Contenedor(nombre) { tipo = codigo; }

Caso::~Caso() = default;

std::string* Caso::caso(const std::string& p) {
    if (p == "CASO1") return &casos[0];
    if (p == "CASO2") return &casos[1];
    if (p == "CASO3") return &casos[2];
    return nullptr;
}

void Caso::dameTexto(const std::string& p, std::string& v) {
    if (p == "Nombre") v = nombre;
    else if (const std::string* c = caso(p)) v = *c;
}

void Caso::dameReal(const std::string&, float&) {}

void Caso::dameEntero(const std::string& p, int& v) {
    if (p != "NumeroDeCasos") return;
    v = 0;
    for (const std::string& c : casos)
        if (!c.empty() && c != "Ninguno") ++v;
}

void Caso::ponTexto(const std::string& p, const std::string& v) {
    // Names are quoted into the record: one that would break it is refused.
    if (p == "Nombre") {
        if (comprobarNombreDeRegistro(v)) nombre = v;
    } else if (std::string* c = caso(p)) {
        if (comprobarNombreDeRegistro(v)) *c = v;
    }
}

void Caso::leer(LeerBDL* lector) {
    estadoNombre = clBlue;
    leerTexto(lector, "CASE-1 ", casos[0], estadosCasos[0]);
    leerTexto(lector, "CASE-2 ", casos[1], estadosCasos[1]);
    leerTexto(lector, "CASE-3 ", casos[2], estadosCasos[2]);
}

void Caso::leerFormatoCorto(LeerBDL*) {}
void Caso::guardarLibreria() {}

void Caso::escribir(FILE* f) {
    std::fprintf(f, "\"%s\" = CASE-TYPE\n", nombre.c_str());
    std::fprintf(f, "     CASE-1        = \"%s\"\n", casos[0].c_str());
    std::fprintf(f, "     CASE-2        = \"%s\"\n", casos[1].c_str());
    std::fprintf(f, "     CASE-3        = \"%s\"\n", casos[2].c_str());
    std::fprintf(f, "    ..\n");
}

void Caso::dameFilasInformeMarco(ListaTextos&) {}
void Caso::dameFilasInformeAcristalamiento(ListaTextos&) {}

void Caso::escribirInforme(InformeLibreria& informe) {
    informe.escribirFilaSinBorde({nombre, casos[0], casos[1]}, {0.4, 0.3, 0.3});
}
