#include "DescripcionCondicion.h"

#include "FormatoUso.h"
#include "common/LeerBDL.h"

DescripcionCondicion::DescripcionCondicion(const std::string& nombre)
    : ObjetoBase(nombre), tipo_("Ocupaci\xF3n") {
    tipo = codigo;
}

void DescripcionCondicion::dameTexto(const std::string& propiedad, std::string& valor) {
    if (propiedad == "Nombre")
        valor = nombre;
    else if (propiedad == "Tipo")
        valor = tipo_;
    else if (propiedad == "Fracci\xF3n latente")
        valor = FormatoUso::fijo(latente_, 2);
    else if (propiedad == "Fracci\xF3n sensible")
        valor = FormatoUso::fijo(sensible_, 2);
    else if (propiedad == "Fracci\xF3n convectivo")
        valor = FormatoUso::fijo(convectivo_, 2);
    else if (propiedad == "Fracci\xF3n radiante")
        valor = FormatoUso::fijo(radiante_, 2);
}

void DescripcionCondicion::dameReal(const std::string& propiedad, float& valor) {
    if (propiedad == "Fracci\xF3n latente")
        valor = latente_;
    else if (propiedad == "Fracci\xF3n sensible")
        valor = sensible_;
    else if (propiedad == "Fracci\xF3n convectivo")
        valor = convectivo_;
    else if (propiedad == "Fracci\xF3n radiante")
        valor = radiante_;
}

void DescripcionCondicion::dameBooleano(const std::string& propiedad, unsigned char& valor) {
    if (propiedad == "Modificado") valor = modificado_;
}

void DescripcionCondicion::ponBooleano(const std::string& propiedad, unsigned char valor) {
    if (propiedad == "Modificado") modificado_ = valor != 0;
}

void DescripcionCondicion::ponTexto(const std::string& propiedad, const std::string& valor) {
    Estado sinEstado = clGreen;   // the fractions keep no state word
    if (propiedad == "Nombre") {
        ponNombre(valor);
    } else if (propiedad == "Tipo") {
        if (comprobarNombreDeRegistro(valor)) tipo_ = valor;
    } else if (propiedad == "Fracci\xF3n latente") {
        ponRealComprobado(latente_, sinEstado, valor, 0, 100, 0);
    } else if (propiedad == "Fracci\xF3n sensible") {
        ponRealComprobado(sensible_, sinEstado, valor, 0, 100, 0);
    } else if (propiedad == "Fracci\xF3n convectivo") {
        ponRealComprobado(convectivo_, sinEstado, valor, 0, 100, 0);
        sensible_ = convectivo_ + radiante_;
    } else if (propiedad == "Fracci\xF3n radiante") {
        ponRealComprobado(radiante_, sinEstado, valor, 0, 100, 0);
        sensible_ = convectivo_ + radiante_;
    }
}

void DescripcionCondicion::leer(LeerBDL* lector) {
    if (!lector) return;
    Estado e = clGreen;
    leerTexto(lector, "TYPE", tipo_, e);
    leerReal(lector, "FRACTION-LATENT", latente_, e);
    leerReal(lector, "FRACTION-SENSIBLE", sensible_, e);
    leerReal(lector, "FRACTION-CONVECTIVE", convectivo_, e);
    leerReal(lector, "FRACTION-RADIANT", radiante_, e);
}

void DescripcionCondicion::escribir(FILE* f) {
    std::fprintf(f, "\"%s\" = DESCRIPTION-CONDICTION\n", nombre.c_str());
    std::fprintf(f, "    TYPE                = \"%s\"\n", tipo_.c_str());
    std::fprintf(f, "    FRACTION-LATENT     = %14.7g\n", static_cast<double>(latente_));
    std::fprintf(f, "    FRACTION-SENSIBLE   = %14.7g\n", static_cast<double>(sensible_));
    std::fprintf(f, "    FRACTION-CONVECTIVE = %14.7g\n", static_cast<double>(convectivo_));
    std::fprintf(f, "    FRACTION-RADIANT    = %14.7g\n", static_cast<double>(radiante_));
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
