/*
 * Implements window frame entries and the lists that hold them. A frame is filled from a
 * NAME-FRAME record, answers and accepts values by property name through one static table, and
 * writes itself as record text, export lines, XML and report texts. Two flags steer the output:
 * libreria keeps a frame out of the record text, and utilizado decides whether it appears in the
 * export lines and the report. dameBdMarcos keeps one list per kind in the process context.
 */
#include "Marco.h"

#include "FormatoLibreria.h"
#include "ListasPorTipo.h"
#include "common/DocumentoXML.h"
#include "common/LeerBDL.h"
#include "common/TablaPropiedades.h"

namespace {
ListasPorTipo<bdMarcos>& listas() { return ListasPorTipo<bdMarcos>::delProceso(); }
}

Marco::Marco(const std::string& nombre) : PropiedadesEnTabla(nombre) {
    tipo = codigo;
    grupo = "Otro";
}

const TablaPropiedades<Marco>& Marco::propiedades() {
    using M = Marco;
    using T = TablaPropiedades<M>;
    using F = T::Fila;
    using Marca = T::Marca;
    // Built on the first call and shared by all frames: the rows hold member pointers, not values,
    // so each request passes the frame it is for. The numbers of a real row are lowest, highest
    // and default; the width runs from 0.00001 to 1 and defaults to 0.1, like the field.
    static const T tabla(
        {
            F("Nombre", &M::nombre).conEstado(&M::estadoNombre).soloLectura(),
            T::real("frameWidth", &M::ancho, &M::estadoAncho, 0.00001f, 1, 0.1f),
            T::real("frameConduct", &M::conductancia, &M::estadoConductancia, 0, 7.14f, 5.6f),
            T::real("frameAbs", &M::absortividad, &M::estadoAbsortividad, 0.00001f, 1, 0.9f),
            F("Grupo", &M::grupo).conEstado(&M::estadoGrupo).marcando(Marca::ninguna),
            F("Nombre completo", &M::nombreCompletoMarco).conEstado(&M::estadoNombreCompleto)
                .marcando(Marca::ninguna),
            F("Vastron", &M::nombreVastron),
        },
        {FormatoLibreria::fijo, nullptr, nullptr});
    return tabla;
}

// "Libreria" is the record's library flag as a word.
void Marco::ponTexto(const std::string& p, const std::string& v) {
    // The name has a read-only row and the library flag has none, so both must be caught before
    // the table is asked.
    if (p == "Nombre") {
        ponNombreTecleado(v);
    } else if (p == "Libreria") {
        libreria = v == "YES";
    } else {
        propiedades().ponTexto(*this, p, v);
    }
}

void Marco::ponReal(const std::string& p, float v) { propiedades().ponReal(*this, p, v); }

void Marco::ponBooleano(const std::string& p, unsigned char v) {
    if (p == "Utilizado") utilizado = v;
}

void Marco::leer(LeerBDL* lector) {
    estadoNombre = clBlue;
    leerTexto(lector, "GROUP ", grupo, estadoGrupo);
    if (grupo.empty()) grupo = "Otro";
    leerReal(lector, "FRAME-WIDTH ", ancho, estadoAncho);
    leerReal(lector, "FRAME-CONDUCT ", conductancia, estadoConductancia);
    leerReal(lector, "FRAME-ABS ", absortividad, estadoAbsortividad);
    Estado e = clGreen;
    leerTexto(lector, "NAME_VASTRON ", nombreVastron, e);
    // A record can only raise the library flag, so a mark set earlier survives; UTIL, in contrast,
    // overwrites whatever was there.
    if (bdLibreria::leerSi(lector, "LIBRARY ")) libreria = 1;
    utilizado = bdLibreria::leerSi(lector, "UTIL ");
}

void Marco::escribir(FILE* f) { escribirProyecto(f, 0); }

void Marco::escribirProyecto(FILE* f, unsigned char) {
    // Library frames leave no record, which is why LIBRARY can be a fixed NO further down.
    if (libreria) return;
    std::fprintf(f, " \"%s\" = NAME-FRAME\n", nombre.c_str());
    std::fprintf(f, "      GROUP         = \"%s\"\n", grupo.c_str());
    // Seven significant digits hide the rounding of a float: 0.1f, stored as about 0.1000000015,
    // is written as 0.1.
    std::fprintf(f, "      FRAME-WIDTH   = %14.7g\n", ancho);
    std::fprintf(f, "      FRAME-CONDUCT = %14.7g\n", conductancia);
    std::fprintf(f, "      FRAME-ABS     = %14.7g\n", absortividad);
    std::fprintf(f, "      NAME_VASTRON  = \"%s\"\n", nombreVastron.c_str());
    std::fprintf(f, "                LIBRARY       = NO\n");
    std::fprintf(f, utilizado ? "    UTIL          =  YES\n" : "    UTIL          =  NO\n");
    std::fprintf(f, "..\n");
}

void Marco::escribirVastron(FILE* f) {
    if (!utilizado) return;
    std::fprintf(f, "      FRAME-WIDTH   = %14.7g\n", ancho);
    std::fprintf(f, "      FRAME-CONDUCT = %14.7g\n", conductancia);
}

void Marco::escribirXML(DocumentoXML& d, pugi::xml_node padreXML) {
    pugi::xml_node m = d.anadirNodo(padreXML, "Name-Frame");
    d.ponerAtributo(m, "name", nombre);
    d.ponerTexto(d.anadirNodo(m, "group"), grupo);
    d.ponerTexto(d.anadirNodo(m, "frameWidth"), FormatoLibreria::flotanteC(ancho));
    d.ponerTexto(d.anadirNodo(m, "frameConduct"), FormatoLibreria::flotanteC(conductancia));
    d.ponerTexto(d.anadirNodo(m, "frameAns"), FormatoLibreria::flotanteC(absortividad));
    d.ponerTexto(d.anadirNodo(m, "library"), libreria ? "YES" : "NO");
    d.ponerTexto(d.anadirNodo(m, "group"), grupo);
    d.ponerTexto(d.anadirNodo(m, "nameVastron"), nombreVastron);
    d.ponerAtributo(d.anadirNodo(m, "image"), "name", "picture.jpg");
}

void Marco::copiar(ObjetoBase* o) {
    if (!o) return;
    // The values go straight into the fields, without ponTexto or ponReal, so the states and the
    // name of this frame stay as they were.
    o->dameTexto("Grupo", grupo);
    o->dameReal("frameWidth", ancho);
    o->dameReal("frameConduct", conductancia);
    o->dameReal("frameAbs", absortividad);
    o->dameTexto("Vastron", nombreVastron);
    if (o->esLibreria()) libreria = 1;
}

void Marco::dameFilasInforme(ListaTextos& filas) {
    if (!utilizado) return;
    filas.push_back(nombre);
    filas.push_back(FormatoLibreria::fijo(conductancia, 2));
    filas.push_back(libreria ? "--" : "SI");
}

// ----------------------------------------------------------------------- bdMarcos

bdMarcos::bdMarcos(const std::string& nombre, unsigned char tipoLista) : bdLibreria(nombre, tipoLista) {}

void bdMarcos::leer(LeerBDL* lector) { cargarRegistros(lector, "NAME-FRAME", Marco::codigo); }

void bdMarcos::escribir(FILE* f) {
    std::fprintf(f, "++++++++++++++++++++++++++++++\n");
    std::fprintf(f, "            MARCOS\n ");
    std::fprintf(f, "++++++++++++++++++++++++++++++\n");
    bdLibreria::escribir(f);
}

void bdMarcos::escribirProyecto(FILE*, unsigned char) {}

void bdMarcos::liberarSingleton() { listas().liberar(this); }

bdMarcos* dameBdMarcos(const std::string& nombre, unsigned char tipoLista) {
    // Kinds 1 and 4 are refused although ListasPorTipo has slots for them. The check also protects
    // guardar, which indexes its five slots without a test. The name counts only when the list is
    // created; later calls get the kept list whatever name they pass.
    if (tipoLista != 0 && tipoLista != 2 && tipoLista != 3) return nullptr;
    return listas().dameOCrear(tipoLista, nombre, tipoLista);
}

bdMarcos* dameBdMarcos(unsigned char tipoLista) {
    switch (tipoLista) {
    case 0: return dameBdMarcos("ListaMarEstandar", 0);
    case 2: return dameBdMarcos("ListaMarUsuario", 2);
    case 3: return dameBdMarcos("ListaPrograma", 3);
    default: return nullptr;
    }
}
