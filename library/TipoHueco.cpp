#include "TipoHueco.h"

#include "FormatoLibreria.h"
#include "InformeLibreria.h"
#include "MarcoK.h"
#include "Vidrio.h"
#include "common/TablaPropiedades.h"

TipoHueco::TipoHueco(const std::string& nombre) : PropiedadesEnTabla(nombre) { tipo = codigo; }

TipoHueco::~TipoHueco() = default;

// Every text is a name quoted into the record: one that would break it is refused. Record
// keywords are read with a blank after them, so that a longer one does not answer.
const TablaPropiedades<TipoHueco>& TipoHueco::propiedades() {
    using H = TipoHueco;
    using T = TablaPropiedades<H>;
    using F = T::Fila;
    using Marca = T::Marca;
    const char* lineaTexto = "     %-18s= \"%s\"\n";
    const char* lineaReal = "     %-18s= %14.7g\n";
    static const T tabla(
        {
            F("Nombre", &H::nombre).conEstado(&H::estadoNombre).marcando(Marca::ninguna),
            F("Vidrio", &H::vidrio).conEstado(&H::estadoVidrio).marcando(Marca::ninguna)
                .conClave("GLASS-TYPE", "GLASS-TYPE ").conLinea(lineaTexto),
            F("Marco", &H::marco).conEstado(&H::estadoMarco).marcando(Marca::ninguna)
                .conClave("NAME-FRAME", "NAME-FRAME ").conLinea(lineaTexto),
            T::real("Porcentaje", &H::porcentaje, &H::estadoPorcentaje, 0, 100, 30)
                .conClave("PORCENTAGE", "PORCENTAGE ").conLinea(lineaReal),
            T::real("CosteTH", &H::coste, &H::estadoCoste, 0, 1000000, 1)
                .conClave("COSTETH", "COSTETH ").conLinea(lineaReal),
        },
        {[](double v, int) { return FormatoLibreria::flotante(v); }, comprobarNombreDeRegistro, nullptr});
    return tabla;
}

void TipoHueco::ponTexto(const std::string& p, const std::string& v) { propiedades().ponTexto(*this, p, v); }

void TipoHueco::leer(LeerBDL* lector) {
    estadoNombre = clBlue;
    propiedades().leer(*this, lector);
}

void TipoHueco::escribir(FILE* f) {
    std::fprintf(f, "\"%s\" = TYPE-GAP\n", nombre.c_str());
    propiedades().escribir(f, *this);
    std::fprintf(f, "    ..\n");
}

void TipoHueco::escribirInforme(InformeLibreria& informe) {
    informe.escribirTextoSangrado("Nombre: ", nombre, 4);
    // A lookup by the list's own name answers the list: the casts leave it out.
    if (marco != "Otro")
        if (auto* m = dynamic_cast<MarcoK*>(dameBdMarcosK(0)->buscarPorNombre(marco))) {
            informe.escribirTextoSangrado("Perfil: ", marco, 5.5);
            m->escribirInforme(informe);
        }
    if (vidrio != "Otro")
        if (auto* v = dynamic_cast<Vidrio*>(dameBdVidrios(0)->buscarPorNombre(vidrio))) {
            informe.escribirTextoSangrado("Vidrio: ", vidrio, 5.5);
            v->escribirInforme(informe);
        }
}
