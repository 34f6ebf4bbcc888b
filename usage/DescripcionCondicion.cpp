#include "DescripcionCondicion.h"

#include "FormatoUso.h"
#include "common/LeerBDL.h"
#include "common/TablaPropiedades.h"

DescripcionCondicion::DescripcionCondicion(const std::string& nombre)
    : ObjetoBase(nombre), tipo_("Ocupaci\xF3n") {
    tipo = codigo;
}

// Rows in the order of the record; the fractions keep no state word.
const TablaPropiedades<DescripcionCondicion>& DescripcionCondicion::propiedades() {
    using D = DescripcionCondicion;
    using T = TablaPropiedades<D>;
    using F = T::Fila;
    const auto fraccion = [](const char* nombre, float D::*valor, const char* clave) {
        return F(nombre, valor).conRango(0, 100, 0).conClave(clave).conLinea("    %-20s= %14.7g\n");
    };
    static const T tabla(
        {
            F("Nombre", &D::nombre).soloLectura(),
            F("Tipo", &D::tipo_).conClave("TYPE").conLinea("    %-20s= \"%s\"\n"),
            fraccion("Fracci\xF3n latente", &D::latente_, "FRACTION-LATENT"),
            fraccion("Fracci\xF3n sensible", &D::sensible_, "FRACTION-SENSIBLE"),
            fraccion("Fracci\xF3n convectivo", &D::convectivo_, "FRACTION-CONVECTIVE"),
            fraccion("Fracci\xF3n radiante", &D::radiante_, "FRACTION-RADIANT"),
        },
        {FormatoUso::fijo, comprobarNombreDeRegistro, nullptr});
    return tabla;
}

void DescripcionCondicion::dameTexto(const std::string& propiedad, std::string& valor) {
    propiedades().dameTexto(*this, propiedad, valor);
}

void DescripcionCondicion::dameReal(const std::string& propiedad, float& valor) {
    propiedades().dameReal(*this, propiedad, valor);
}

void DescripcionCondicion::dameBooleano(const std::string& propiedad, unsigned char& valor) {
    if (propiedad == "Modificado") valor = modificado_;
}

void DescripcionCondicion::ponBooleano(const std::string& propiedad, unsigned char valor) {
    if (propiedad == "Modificado") modificado_ = valor != 0;
}

// Typing the convective or the radiant part makes the sensible part their sum again.
void DescripcionCondicion::ponTexto(const std::string& propiedad, const std::string& valor) {
    if (propiedad == "Nombre") {
        ponNombre(valor);
        return;
    }
    propiedades().ponTexto(*this, propiedad, valor);
    if (propiedad == "Fracci\xF3n convectivo" || propiedad == "Fracci\xF3n radiante")
        sensible_ = convectivo_ + radiante_;
}

void DescripcionCondicion::leer(LeerBDL* lector) {
    if (lector) propiedades().leer(*this, lector);
}

void DescripcionCondicion::escribir(FILE* f) {
    std::fprintf(f, "\"%s\" = DESCRIPTION-CONDICTION\n", nombre.c_str());
    propiedades().escribir(f, *this);
    std::fprintf(f, "..\n");
}

void DescripcionCondicion::copiar(ObjetoBase* origen) {
    auto* o = dynamic_cast<DescripcionCondicion*>(origen);
    if (!o || o == this) return;
    tipo_ = o->tipo_;
    latente_ = o->latente_;
    sensible_ = o->sensible_;
    convectivo_ = o->convectivo_;
    radiante_ = o->radiante_;
}
