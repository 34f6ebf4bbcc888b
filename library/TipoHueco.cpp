#include "TipoHueco.h"

#include "FormatoLibreria.h"
#include "InformeLibreria.h"
#include "MarcoK.h"
#include "Vidrio.h"

TipoHueco::TipoHueco(const std::string& nombre) : Contenedor(nombre) { tipo = codigo; }

TipoHueco::~TipoHueco() = default;

void TipoHueco::dameTexto(const std::string& p, std::string& v) {
    if (p == "Nombre") v = nombre;
    else if (p == "Vidrio") v = vidrio;
    else if (p == "Marco") v = marco;
    else if (p == "Porcentaje") v = FormatoLibreria::flotante(porcentaje);
    else if (p == "CosteTH") v = FormatoLibreria::flotante(coste);
}

void TipoHueco::dameReal(const std::string& p, float& v) {
    if (p == "Porcentaje") v = porcentaje;
    else if (p == "CosteTH") v = coste;
}

void TipoHueco::dameEstado(const std::string& p, Estado& e) {
    if (p == "Nombre") e = estadoNombre;
    else if (p == "Vidrio") e = estadoVidrio;
    else if (p == "Marco") e = estadoMarco;
    else if (p == "Porcentaje") e = estadoPorcentaje;
    else if (p == "CosteTH") e = estadoCoste;
}

void TipoHueco::ponTexto(const std::string& p, const std::string& v) {
    // Names are quoted into the record: one that would break it is refused.
    if (p == "Nombre") {
        if (comprobarNombreDeRegistro(v)) nombre = v;
    } else if (p == "Vidrio") {
        if (comprobarNombreDeRegistro(v)) vidrio = v;
    } else if (p == "Marco") {
        if (comprobarNombreDeRegistro(v)) marco = v;
    } else if (p == "Porcentaje") {
        ponRealComprobado(porcentaje, estadoPorcentaje, v, 0, 100, 30);
    } else if (p == "CosteTH") {
        ponRealComprobado(coste, estadoCoste, v, 0, 1000000, 1);
    }
}

void TipoHueco::mostrarEnFormulario() {}
void TipoHueco::leerDeFormulario() {}

void TipoHueco::leer(LeerBDL* lector) {
    estadoNombre = clBlue;
    leerTexto(lector, "GLASS-TYPE ", vidrio, estadoVidrio);
    leerTexto(lector, "NAME-FRAME ", marco, estadoMarco);
    leerReal(lector, "PORCENTAGE ", porcentaje, estadoPorcentaje);
    leerReal(lector, "COSTETH ", coste, estadoCoste);
}

void TipoHueco::leerFormatoCorto(LeerBDL*) {}
void TipoHueco::guardarLibreria() {}

void TipoHueco::escribir(FILE* f) {
    std::fprintf(f, "\"%s\" = TYPE-GAP\n", nombre.c_str());
    std::fprintf(f, "     GLASS-TYPE        = \"%s\"\n", vidrio.c_str());
    std::fprintf(f, "     NAME-FRAME        = \"%s\"\n", marco.c_str());
    std::fprintf(f, "     PORCENTAGE        = %14.7g\n", porcentaje);
    std::fprintf(f, "     COSTETH           = %14.7g\n", coste);
    std::fprintf(f, "    ..\n");
}

void TipoHueco::dameFilasInformeMarco(ListaTextos&) {}
void TipoHueco::dameFilasInformeAcristalamiento(ListaTextos&) {}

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
