#include "TipoHueco.h"

#include "FormatoLibreria.h"
#include "InformeLibreria.h"
#include "MarcoK.h"
#include "Vidrio.h"
#include "common/TablaPropiedades.h"

TipoHueco::TipoHueco(const std::string& nombre) : PropiedadesEnTabla(nombre) { tipo = codigo; }

TipoHueco::~TipoHueco() = default;

// Every text is a name quoted into the record: one that would break it is refused.
const TablaPropiedades<TipoHueco>& TipoHueco::propiedades() {
    using H = TipoHueco;
    using T = TablaPropiedades<H>;
    using F = T::Fila;
    using Marca = T::Marca;
    static const T tabla(
        {
            F("Nombre", &H::nombre).conEstado(&H::estadoNombre).marcando(Marca::ninguna),
            F("Vidrio", &H::vidrio).conEstado(&H::estadoVidrio).marcando(Marca::ninguna),
            F("Marco", &H::marco).conEstado(&H::estadoMarco).marcando(Marca::ninguna),
            T::real("Porcentaje", &H::porcentaje, &H::estadoPorcentaje, 0, 100, 30),
            T::real("CosteTH", &H::coste, &H::estadoCoste, 0, 1000000, 1),
        },
        {[](double v, int) { return FormatoLibreria::flotante(v); }, comprobarNombreDeRegistro, nullptr});
    return tabla;
}

void TipoHueco::ponTexto(const std::string& p, const std::string& v) { propiedades().ponTexto(*this, p, v); }

void TipoHueco::leer(LeerBDL* lector) {
    estadoNombre = clBlue;
    leerTexto(lector, "GLASS-TYPE ", vidrio, estadoVidrio);
    leerTexto(lector, "NAME-FRAME ", marco, estadoMarco);
    leerReal(lector, "PORCENTAGE ", porcentaje, estadoPorcentaje);
    leerReal(lector, "COSTETH ", coste, estadoCoste);
}

void TipoHueco::escribir(FILE* f) {
    std::fprintf(f, "\"%s\" = TYPE-GAP\n", nombre.c_str());
    std::fprintf(f, "     GLASS-TYPE        = \"%s\"\n", vidrio.c_str());
    std::fprintf(f, "     NAME-FRAME        = \"%s\"\n", marco.c_str());
    std::fprintf(f, "     PORCENTAGE        = %14.7g\n", porcentaje);
    std::fprintf(f, "     COSTETH           = %14.7g\n", coste);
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
