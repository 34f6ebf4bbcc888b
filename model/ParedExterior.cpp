#include "ParedExterior.h"

#include "Ventana.h"
#include "common/FabricaObjetos.h"
#include "common/LeerBDL.h"

namespace {
std::string fijo(double v, int decimales) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.*f", decimales, v);
    return buf;
}
}  // namespace

ParedExterior::ParedExterior(const std::string& nombre) : Muro(nombre) { tipo = codigo; }

void ParedExterior::dameTexto(const std::string& p, std::string& v) {
    if (p == "TipoParamento") v = tipoParamento;
    else if (p == "Absortividad") v = fijo(absortividad, 2);
    else Muro::dameTexto(p, v);
}

void ParedExterior::dameReal(const std::string& p, float& v) {
    if (p == "Absortividad") v = absortividad;
    else Muro::dameReal(p, v);
}

void ParedExterior::dameEstado(const std::string& p, Estado& e) {
    if (p == "TipoParamento") e = estadoTipoParamento;
    else if (p == "Absortividad") e = estadoAbsortividad;
    else Muro::dameEstado(p, e);
}

void ParedExterior::dameLista(const std::string& p, ListaTextos& lista) {
    if (p == "Ventanas") listarNombres(lista);
}

void ParedExterior::ponTexto(const std::string& p, const std::string& v) {
    if (p == "TipoParamento") ponTextoEstado(tipoParamento, estadoTipoParamento, v, "ADIABATIC");
    else if (p == "Absortividad") ponRealComprobado(absortividad, estadoAbsortividad, v, 0, 1, 0.3f);
    else Muro::ponTexto(p, v);
}

void ParedExterior::ponReal(const std::string& p, float v) { ponBooleano(p, v != 0); }

void ParedExterior::leer(LeerBDL* lector) {
    estadoNombre = clBlue;
    leerReal(lector, "ABSORPTANCE", absortividad, estadoAbsortividad);
    leerCuerpoComun(lector, false);
}

void ParedExterior::escribir(FILE* f) {
    std::fprintf(f, "            \"%s\" = EXTERIOR-WALL\n", nombre.c_str());
    std::fprintf(f, "                  ABSORPTANCE   = %14.7g\n", absortividad);
    std::fprintf(f, "   COMPROBAR-REQUISITOS-MINIMOS = YES\n");
    Muro::escribir(f);
}

void ParedExterior::escribirVastronEdificio(FILE* f) {
    std::fprintf(f, "            \"%s\" = EXTERIOR-WALL\n", nombre.c_str());
    escribirCuerpoVastron(f);
}

void ParedExterior::copiar(ObjetoBase* o) {
    if (o) {
        o->dameReal("Absortividad", absortividad);
        o->dameTexto("TipoParamento", tipoParamento);
    }
    Muro::copiar(o);
    if (!o) return;
    for (int i = 0; i < o->dameNumeroHijos(); ++i) {
        ObjetoBase* origen = o->dameHijo(i);
        if (!origen || !o->buscarPorNombre(origen->dameNombre())) continue;
        const std::string nuevo = crearHijoNombreUnico(nombre + "_V", Ventana::codigo);
        ObjetoBase* v = nuevo.empty() ? nullptr : buscarPorNombre(nuevo);
        if (v) v->copiar(origen);
    }
}

void ParedExterior::dameFilasInforme(ListaTextos& filas) {
    filas.push_back(nombre);
    filas.push_back(construccion);
    filas.push_back(dameEspacio() ? dameEspacio()->dameNombre() : std::string());
    filas.push_back(fijo(absortividad, 2));
    filas.push_back(fijo(dameAreaNeta(), 2));
    filas.push_back(coordenadas.dameOrientacion());
}

void ParedExterior::dameFormatoTablaPDF(ListaTextos& formatos, ListaTextos& anchos) {
    formatos.push_back("25");
    formatos.push_back("20");
    formatos.push_back("23");
    for (int i = 0; i < 3; ++i) formatos.push_back(fijo(10.7, 2));
    for (const char* a : {"Izquierda", "Izquierda", "Izquierda", "Derecha", "Derecha", "Centrado"})
        anchos.push_back(a);
}

void ParedExterior::dameTitulosTablaPDF(ListaTextos& titulos) {
    for (const char* t : {"Nombre", "Construcci\xF3n", "Espacio", "Color", "\xC1rea (m\xB2)", "Orient"})
        titulos.push_back(t);
}
