#include "PuenteTermico.h"

#include "FormatoLibreria.h"
#include "ListasPorTipo.h"
#include "common/DocumentoXML.h"
#include "common/LeerBDL.h"
#include "common/TablaPropiedades.h"

namespace {
ListasPorTipo<bdPuentesTermicos>& listas() { return ListasPorTipo<bdPuentesTermicos>::delProceso(); }
}

PuenteTermico::PuenteTermico(const std::string& nombre) : PropiedadesEnTabla(nombre) {
    tipo = codigo;
    // One character, not a literal: GCC 12 warns (-Wrestrict) on assigning a one-byte
    // literal to a string once this constructor is inlined.
    grupo.assign(1, '_');
    nombreCompleto = nombre;
}

const TablaPropiedades<PuenteTermico>& PuenteTermico::propiedades() {
    using P = PuenteTermico;
    using T = TablaPropiedades<P>;
    using F = T::Fila;
    using Marca = T::Marca;
    static const T tabla(
        {
            F("Nombre", &P::nombre).conEstado(&P::estadoNombre).soloLectura(),
            T::real("Fi", &P::fi, &P::estadoFi, -1, 1, 0.4f),
            T::real("Efe", &P::frsi, &P::estadoFrsi, 0, 1, 0.4f),
            T::texto("Zona", &P::zona, &P::estadoZona, "").marcando(Marca::segunDefecto),
            T::texto("Imagen", &P::imagen, &P::estadoImagen, "").marcando(Marca::segunDefecto)
                .sinConsultaDeEstado(),
            F("Grupo", &P::grupo).conEstado(&P::estadoGrupo).marcando(Marca::ninguna),
            F("Nombre completo", &P::nombreCompleto).conEstado(&P::estadoNombreCompleto).marcando(Marca::ninguna),
        },
        {FormatoLibreria::fijo, nullptr, nullptr});
    return tabla;
}

// The program's values are checked too, with wider limits and other fallbacks.
const TablaPropiedades<PuenteTermico>& PuenteTermico::limitesDelPrograma() {
    using P = PuenteTermico;
    using T = TablaPropiedades<P>;
    static const T tabla(
        {
            T::real("Fi", &P::fi, &P::estadoFi, -2, 2, 0.45f),
            T::real("Efe", &P::frsi, &P::estadoFrsi, 0, 1, 0.25f),
        },
        {});
    return tabla;
}

void PuenteTermico::dameTexto(const std::string& p, std::string& v) {
    if (!propiedades().dameTexto(*this, p, v)) v.clear();
}

void PuenteTermico::dameEstado(const std::string& p, Estado& e) {
    if (!propiedades().dameEstado(*this, p, e)) e = clGreen;
}

// Names still have to fit between the quotes of a record.
void PuenteTermico::ponTexto(const std::string& p, const std::string& v) {
    if (p != "Nombre") propiedades().ponTexto(*this, p, v);
    else if (comprobarNombreDeRegistro(v)) cambiarNombre(v);
}

void PuenteTermico::ponReal(const std::string& p, float v) {
    char texto[64];
    std::snprintf(texto, sizeof texto, "%.9g", v);
    limitesDelPrograma().ponTexto(*this, p, texto);
}

void PuenteTermico::leer(LeerBDL* lector) {
    estadoNombre = clBlue;
    leerTexto(lector, "NAME", nombreCompleto, estadoNombreCompleto);
    leerTexto(lector, "GROUP", grupo, estadoGrupo);
    leerTexto(lector, "ZONE", zona, estadoZona);
    leerTexto(lector, "IMAGE", imagen, estadoImagen);
    leerReal(lector, "FRSI", frsi, estadoFrsi);
    leerReal(lector, "FI", fi, estadoFi);
    if (bdLibreria::leerSi(lector, "LIBRARY ")) libreria = 1;
}

void PuenteTermico::escribir(FILE* f) { escribirProyecto(f, 0); }

void PuenteTermico::escribirProyecto(FILE* f, unsigned char) {
    std::fprintf(f, "\"%s\" = BRIDGE\n", nombre.c_str());
    std::fprintf(f, "    FRSI         = %14.7g\n", frsi);
    std::fprintf(f, "    FI          = %14.7g\n", fi);
    std::fprintf(f, "    NAME          = \"%s\"\n", nombreCompleto.c_str());
    std::fprintf(f, "    GROUP         = \"%s\"\n", grupo.c_str());
    std::fprintf(f, "    ZONE          = \"%s\"\n", zona.c_str());
    std::fprintf(f, "    IMAGE          = \"%s\"\n", imagen.c_str());
    std::fprintf(f, libreria ? "    LIBRARY       = YES\n" : "    LIBRARY       = NO\n");
    std::fprintf(f, "    ..\n");
}

void PuenteTermico::escribirVastronEdificio(FILE* f) {
    std::fprintf(f, "\"%s\" = PUENTETERMICO\n", nombre.c_str());
    std::fprintf(f, libreria ? "    LIBRARY       = YES\n" : "    LIBRARY       = NO\n");
    std::fprintf(f, "    ..\n");
}

void PuenteTermico::escribirXML(DocumentoXML& d, pugi::xml_node padreXML) {
    pugi::xml_node b = d.anadirNodo(padreXML, "BRIDGE");
    d.ponerAtributo(b, "name", nombre);
    d.ponerTexto(d.anadirNodo(b, "efe"), FormatoLibreria::flotanteC(frsi));
    d.ponerTexto(d.anadirNodo(b, "fi"), FormatoLibreria::flotanteC(fi));
    d.ponerTexto(d.anadirNodo(b, "zone"), zona);
    d.ponerTexto(d.anadirNodo(b, "group"), grupo);
    d.ponerTexto(d.anadirNodo(b, "image"), imagen);
    d.ponerTexto(d.anadirNodo(b, "library"), libreria ? "YES" : "NO");
}

void PuenteTermico::copiar(ObjetoBase* o) {
    if (!o) return;
    o->dameReal("Fi", fi);
    o->dameReal("Efe", frsi);
    o->dameTexto("Grupo", grupo);
    o->dameTexto("Zona", zona);
    o->dameTexto("Nombre completo", nombreCompleto);
    o->dameTexto("Imagen", imagen);
    if (o->esLibreria()) libreria = 1;
}

void PuenteTermico::dameFilasInforme(ListaTextos& filas) {
    filas.push_back(nombreCompleto);
    filas.push_back(FormatoLibreria::fijo(frsi, 2));
    filas.push_back(FormatoLibreria::fijo(fi, 2));
    filas.push_back(libreria ? "--" : "SI");
}

// --------------------------------------------------------------- bdPuentesTermicos

bdPuentesTermicos::bdPuentesTermicos(const std::string& nombre, unsigned char tipoLista)
    : bdLibreria(nombre, tipoLista) {}

void bdPuentesTermicos::leer(LeerBDL* lector) {
    cargarRegistros(lector, "BRIDGE", PuenteTermico::codigo);
}

void bdPuentesTermicos::escribir(FILE* f) {
    std::fprintf(f, "++++++++++++++++++++++++++++++\n");
    std::fprintf(f, "        PUENTES TERMICOS\n ");
    std::fprintf(f, "++++++++++++++++++++++++++++++\n");
    for (auto& h : hijos) h->escribir(f);
}

void bdPuentesTermicos::liberarSingleton() { listas().liberar(this); }

bdPuentesTermicos* dameBdPuentesTermicos(const std::string& nombre, unsigned char tipoLista) {
    if (tipoLista != 0 && tipoLista != 2 && tipoLista != 3) return nullptr;
    return listas().dameOCrear(tipoLista, nombre, tipoLista);
}

bdPuentesTermicos* dameBdPuentesTermicos(unsigned char tipoLista) {
    switch (tipoLista) {
    case 0: return dameBdPuentesTermicos("estandar", 0);
    case 2: return dameBdPuentesTermicos("usuario", 2);
    case 3: return dameBdPuentesTermicos("programa", 3);
    default: return nullptr;
    }
}
