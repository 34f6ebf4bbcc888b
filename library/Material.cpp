/*
 * Implements construction materials and the lists that hold them. A material is read from a full
 * or a short MATERIAL record, each form with its own static table of fields and keywords, while
 * the kind, names and group are read by a helper common to both. The text in tipologia then
 * decides which values are written: physical properties for PROPIEDADES, thermal resistance
 * otherwise. Lists load and write their entries through bdLibreria, and dameBdMateriales keeps one
 * list per kind in the process context.
 */
#include "Material.h"

#include "FormatoLibreria.h"
#include "ListasPorTipo.h"
#include "common/Directorios.h"
#include "common/DocumentoXML.h"
#include "common/LeerBDL.h"
#include "common/TablaPropiedades.h"

namespace {

ListasPorTipo<bdMateriales>& listas() { return ListasPorTipo<bdMateriales>::delProceso(); }

std::string rutaImagenDefecto() {
    // A material must be constructible even when the image folder cannot be determined, so a
    // standard exception from the lookup leaves just the bare file name.
    try {
        return dameDirectorios()->dameRutaIMG("Ladrillo.bmp");
    } catch (const std::exception&) {
        return "Ladrillo.bmp";
    }
}

// The text of a real in the form: fixed decimals, or the general form for none.
std::string textoReal(double v, int decimales) {
    // A negative count selects the general form. The vapour factor uses -1 because its range
    // reaches 1e30, which would be unreadable with fixed decimals.
    return decimales < 0 ? FormatoLibreria::general(v) : FormatoLibreria::fijo(v, decimales);
}

}  // namespace

Material::Material(const std::string& nombre) : PropiedadesEnTabla(nombre) {
    tipo = codigo;
    grupo = "Otro";
    // Until a record, a copy or a caller supplies a full name, the entry's own name stands in for
    // it; the report prints this full name, not the short one.
    nombreCompleto = nombre;
    imagen = rutaImagenDefecto();
}

const TablaPropiedades<Material>& Material::propiedades() {
    using M = Material;
    using T = TablaPropiedades<M>;
    using F = T::Fila;
    using Marca = T::Marca;
    // One table serves all materials, since its rows hold member pointers and not values. Rows
    // with conClave also carry the keyword of the full record. Type, full name, group and
    // thickness change have none here, because leer and leerTipoYNombres read them by hand; a new
    // field needs either a keyword or such a reading step.
    static const T tabla(
        {
            F("Nombre", &M::nombre).conEstado(&M::estadoNombre).soloLectura(),
            T::texto("Tipologia", &M::tipologia, &M::estadoTipologia, "PROPIEDADES").marcando(Marca::segunDefecto),
            T::real("Espesor", &M::espesor, &M::estadoEspesor, 0.00001f, 5, 0.1f).conDecimales(3).conClave("THICKNESS"),
            T::real("EspesorMinimo", &M::espesorMinimo, &M::estadoEspesorMinimo, 0.00001f, 5, 0.001f).conDecimales(3)
                .sinConsultaDeEstado()
                .conClave("THICKNESS_MIN"),
            T::real("EspesorMaximo", &M::espesorMaximo, &M::estadoEspesorMaximo, 0.00001f, 100, 2.0f).conDecimales(3)
                .sinConsultaDeEstado()
                .conClave("THICKNESS_MAX"),
            T::real("Conductividad", &M::conductividad, &M::estadoConductividad, 0.00001f, 500, 0.6f).conDecimales(3)
                .conClave("CONDUCTIVITY"),
            T::real("Densidad", &M::densidad, &M::estadoDensidad, 0.00001f, 15000, 1500).conDecimales(0)
                .conClave("DENSITY"),
            T::real("Calor especifico", &M::calorEspecifico, &M::estadoCalorEspecifico, 0.00001f, 8000, 800)
                .conDecimales(0)
                .conClave("SPECIFIC-HEAT"),
            T::real("Vapor P", &M::factorVapor, &M::estadoFactorVapor, 1, 1e30f, 1).conDecimales(-1)
                .conClave("VAPOUR-DIFFUSIVITY-FACTOR"),
            T::real("Resistencia", &M::resistencia, &M::estadoResistencia, 0.00001f, 1000, 0.2f).conDecimales(3)
                .conClave("RESISTANCE"),
            T::real("Vapor R", &M::resistividadVapor, &M::estadoResistividadVapor, 0.055f, 1e20f, 0.055f)
                .conDecimales(3)
                .conClave("VAPOUR-RESISTIVITY"),
            F("Grupo", &M::grupo).conEstado(&M::estadoGrupo).marcando(Marca::ninguna),
            F("Nombre completo", &M::nombreCompleto).conEstado(&M::estadoNombreCompleto).marcando(Marca::ninguna),
            F("Imagen", &M::imagen).conEstado(&M::estadoImagen).marcando(Marca::segunDefecto)
                .sinConsultaDeEstado()
                .conClave("IMAGE"),
            F("Vastron", &M::nombreVastron).conClave("NAME_VASTRON"),
            F("Cambio Espesor", &M::cambioEspesor),
        },
        {textoReal, nullptr, nullptr});
    return tabla;
}

// The fields of the short record form, under its own keywords.
const TablaPropiedades<Material>& Material::formatoCorto() {
    using M = Material;
    using F = TablaPropiedades<M>::Fila;
    // These rows serve only for reading by keyword, so their property names are empty. The
    // thickness limits, export name, thickness change and the library and use flags have no place
    // in the short form and keep the values they had.
    static const TablaPropiedades<M> tabla(
        {
            F("", &M::imagen).conEstado(&M::estadoImagen).conClave("IMAGE"),
            F("", &M::espesor).conEstado(&M::estadoEspesor).conClave("TH"),
            F("", &M::conductividad).conEstado(&M::estadoConductividad).conClave("COND"),
            F("", &M::densidad).conEstado(&M::estadoDensidad).conClave("DENS"),
            F("", &M::calorEspecifico).conEstado(&M::estadoCalorEspecifico).conClave("S-H"),
            F("", &M::factorVapor).conEstado(&M::estadoFactorVapor).conClave("V-DIF"),
            F("", &M::resistencia).conEstado(&M::estadoResistencia).conClave("RESISTANCE"),
            F("", &M::resistividadVapor).conEstado(&M::estadoResistividadVapor).conClave("V-RES"),
        },
        {});
    return tabla;
}

void Material::dameTexto(const std::string& p, std::string& v) {
    // A name the table does not know gives an empty text, not the caller's old value; dameReal and
    // dameEstado likewise fall back to 0 and clGreen.
    if (!propiedades().dameTexto(*this, p, v)) v.clear();
}

void Material::dameReal(const std::string& p, float& v) {
    if (!propiedades().dameReal(*this, p, v)) v = 0;
}

void Material::dameEstado(const std::string& p, Estado& e) {
    if (!propiedades().dameEstado(*this, p, e)) e = clGreen;
}

void Material::ponTexto(const std::string& p, const std::string& v) {
    // The table marks the name as read-only, so a typed name has to take its own path through
    // ponNombreTecleado.
    if (p == "Nombre") ponNombreTecleado(v);
    else propiedades().ponTexto(*this, p, v);
}

void Material::ponReal(const std::string& p, float v) { propiedades().ponReal(*this, p, v); }

void Material::ponBooleano(const std::string& p, unsigned char v) {
    if (p == "Utilizado") utilizado = v;
    else propiedades().ponBooleano(*this, p, v);
}

// What both record forms open with: the kind word under `claveTipo`, the full name and
// the group.
void Material::leerTipoYNombres(LeerBDL* lector, const std::string& claveTipo) {
    estadoNombre = clBlue;
    std::string palabra;
    // A result of 0 means the keyword was read. With no reader, no keyword or an unknown word,
    // tipologia keeps its value, which is PROPIEDADES in a new material. The record uses English
    // words and the program Spanish ones; escribirValores translates them back.
    if (lector && lector->leerTexto(claveTipo, palabra) == 0) {
        if (palabra == "PROPERTIES") tipologia = "PROPIEDADES";
        else if (palabra == "RESISTANCE") tipologia = "RESISTENCIA";
    }
    leerTexto(lector, "NAME", nombreCompleto, estadoNombreCompleto);
    leerTexto(lector, "GROUP", grupo, estadoGrupo);
}

void Material::leer(LeerBDL* lector) {
    leerTipoYNombres(lector, "TYPE ");
    // Must follow leerTipoYNombres, which fills the group. The short form has no such step, and
    // escribirProyecto omits the GROUP line when the group is empty.
    if (grupo.empty()) grupo = "Otro";
    propiedades().leer(*this, lector);
    std::string palabra;
    if (lector) lector->leerTexto("THICKNESS_CHANGE", palabra);
    // Only the exact word NO forbids a change of thickness. If the keyword is absent the word
    // stays empty, and the result is 1, the field's initial value.
    cambioEspesor = palabra == "NO" ? 0 : 1;
    // The library flag is raised here but never lowered, while the use flag is overwritten by each
    // record.
    if (bdLibreria::leerSi(lector, "LIBRARY ")) libreria = 1;
    utilizado = bdLibreria::leerSi(lector, "UTIL ");
}

void Material::leerFormatoCorto(LeerBDL* lector) {
    leerTipoYNombres(lector, "TYPE");
    formatoCorto().leer(*this, lector);
}

// The kind and the values of the kind; the project record adds the thickness limits and
// the vapour resistivity.
void Material::escribirValores(FILE* f, bool proyecto) const {
    // Only the values of the current kind reach the file. A resistance material therefore loses
    // its conductivity, density and specific heat on a write and read, and comes back with the
    // defaults of a new object. Any text other than PROPIEDADES is written as RESISTANCE.
    if (tipologia == "PROPIEDADES") {
        std::fprintf(f, "    TYPE              = PROPERTIES\n");
        std::fprintf(f, "    THICKNESS         = %14.7g\n", espesor);
        if (proyecto) {
            std::fprintf(f, cambioEspesor ? "    THICKNESS_CHANGE         = YES\n"
                                          : "    THICKNESS_CHANGE         = NO\n");
            std::fprintf(f, "    THICKNESS_MAX         = %14.7g\n", espesorMaximo);
            std::fprintf(f, "    THICKNESS_MIN         = %14.7g\n", espesorMinimo);
        }
        std::fprintf(f, "    CONDUCTIVITY      = %14.7g\n", conductividad);
        std::fprintf(f, "    DENSITY           = %14.7g\n", densidad);
        std::fprintf(f, "    SPECIFIC-HEAT     = %14.7g\n", calorEspecifico);
    } else {
        std::fprintf(f, "    TYPE               = RESISTANCE\n");
        std::fprintf(f, "    RESISTANCE         = %14.7g\n", resistencia);
        if (proyecto) std::fprintf(f, "    VAPOUR-RESISTIVITY = %14.7g\n", resistividadVapor);
    }
}

void Material::escribir(FILE* f) { escribirProyecto(f, 0); }

void Material::escribirProyecto(FILE* f, unsigned char) {
    // Library materials are skipped, so the LIBRARY line below can be a fixed NO.
    if (libreria) return;
    std::fprintf(f, "\"%s\" = MATERIAL\n", nombre.c_str());
    escribirValores(f, true);
    // Written for both kinds, which is why it stands here and not in escribirValores; that also
    // keeps it out of the export.
    std::fprintf(f, "    VAPOUR-DIFFUSIVITY-FACTOR = %14.7g\n", factorVapor);
    std::fprintf(f, "    NAME          = \"%s\"\n", nombreCompleto.c_str());
    if (!grupo.empty()) std::fprintf(f, "    GROUP         = \"%s\"\n", grupo.c_str());
    std::fprintf(f, "    IMAGE          = \"%s\"\n", imagen.c_str());
    std::fprintf(f, "    NAME_VASTRON   = \"%s\"\n", nombreVastron.c_str());
    std::fprintf(f, "    LIBRARY       = NO\n");
    std::fprintf(f, utilizado ? "    UTIL          =  YES\n" : "    UTIL          =  NO\n");
    std::fprintf(f, "    ..\n");
}

void Material::escribirVastron(FILE* f) {
    // Use is what counts for the export, not origin: library materials in use are written too,
    // unlike in escribirProyecto.
    if (!utilizado) return;
    if (nombreVastron.empty()) {
        // The 32 characters that start at length - 32 (from 1): the last one is left out.
        nombreVastron = nombre.size() <= 32 ? nombre : nombre.substr(nombre.size() - 33, 32);
    }
    std::fprintf(f, "\"%s\" = MATERIAL\n", nombreVastron.c_str());
    escribirValores(f, false);
    std::fprintf(f, "    ..\n");
}

void Material::escribirXML(DocumentoXML& d, pugi::xml_node padreXML) {
    pugi::xml_node m = d.anadirNodo(padreXML, "Material");
    d.ponerAtributo(m, "name", nombre);
    auto hijo = [&](pugi::xml_node n, const char* etiqueta, const std::string& texto) {
        d.ponerTexto(d.anadirNodo(n, etiqueta), texto);
    };
    // Same choice of kind as in escribirValores, but library materials are not skipped here; the
    // library element tells them apart.
    if (tipologia == "PROPIEDADES") {
        pugi::xml_node t = d.anadirNodo(m, "typeProperties");
        hijo(t, "conductivity", FormatoLibreria::flotanteC(conductividad));
        hijo(t, "thickness", FormatoLibreria::flotanteC(espesor));
        hijo(t, "density", FormatoLibreria::flotanteC(densidad));
        hijo(t, "specific-heat", FormatoLibreria::flotanteC(calorEspecifico));
        hijo(t, "vapour-diffusivity-factor", FormatoLibreria::flotanteC(factorVapor));
    } else {
        pugi::xml_node t = d.anadirNodo(m, "typeResistance");
        hijo(t, "resistance", FormatoLibreria::flotanteC(resistencia));
        hijo(t, "vapour-resistivity", FormatoLibreria::flotanteC(resistividadVapor));
    }
    hijo(m, "library", libreria ? "YES" : "NO");
    hijo(m, "group", grupo);
    hijo(m, "image", imagen);
    hijo(m, "nameVastron", nombreVastron);
}

void Material::copiar(ObjetoBase* o) {
    if (!o) return;
    std::string t;
    float r = 0;
    unsigned char b = 0;
    o->dameTexto("Tipologia", t);
    tipologia = t;
    // The reals go through ponReal, and so through the table that holds their ranges and states,
    // whereas the texts below are put directly into the fields. The name is not copied.
    for (const char* p : {"Espesor", "EspesorMinimo", "EspesorMaximo", "Conductividad", "Densidad",
                          "Calor especifico", "Vapor P", "Resistencia", "Vapor R"}) {
        o->dameReal(p, r);
        ponReal(p, r);
    }
    // Preset so that an origin that leaves the variable alone yields 1, the same as a new
    // material.
    b = 1;
    o->dameBooleano("Cambio Espesor", b);
    cambioEspesor = b;
    o->dameTexto("Grupo", grupo);
    o->dameTexto("Nombre completo", nombreCompleto);
    o->dameTexto("Imagen", imagen);
    o->dameTexto("Vastron", nombreVastron);
    if (o->esLibreria()) libreria = 1;
}

void Material::dameFilasInforme(ListaTextos& filas) {
    // A material in use adds exactly eight texts in this order, whatever its kind, so a reader of
    // the flat list can step through it by eight.
    if (!utilizado) return;
    filas.push_back(nombreCompleto);
    filas.push_back(tipologia);
    filas.push_back(FormatoLibreria::fijo(conductividad, 3));
    filas.push_back(FormatoLibreria::fijo(densidad, 2));
    filas.push_back(FormatoLibreria::fijo(calorEspecifico, 2));
    filas.push_back(FormatoLibreria::general(factorVapor));
    filas.push_back(FormatoLibreria::fijo(resistencia, 2));
    // The condition covers both tests: a library material shows "--" unless its group is
    // Aislantes, and a material from outside the library shows "SI" in any group.
    filas.push_back(libreria && grupo != "Aislantes" ? "--" : "SI");
}

// ------------------------------------------------------------------ bdMateriales

bdMateriales::bdMateriales(const std::string& nombre, unsigned char tipoLista)
    : bdLibreria(nombre, tipoLista) {}

// The record word has to match the one escribirProyecto puts after the equals sign, or a written
// list could not be read back.
void bdMateriales::leer(LeerBDL* lector) { cargarRegistros(lector, "MATERIAL", Material::codigo); }

void bdMateriales::escribir(FILE* f) {
    std::fprintf(f, "$++++++++++++++++++++++++++++++\n");
    std::fprintf(f, "$           MATERIALES\n ");
    std::fprintf(f, "$++++++++++++++++++++++++++++++\n");
    bdLibreria::escribir(f);
}

void bdMateriales::escribirVastron(FILE* f) {
    std::fprintf(f, "$++++++++++++++++++++++++++++++\n");
    std::fprintf(f, "$           MATERIALES\n ");
    std::fprintf(f, "$++++++++++++++++++++++++++++++\n");
    bdLibreria::escribirVastron(f);
}

// If this list is the kept one, the call destroys this object, so nothing may touch a member
// afterwards. The next request for the kind creates a new list.
void bdMateriales::liberarSingleton() { listas().liberar(this); }

bdMateriales* dameBdMateriales(const std::string& nombre, unsigned char tipoLista) {
    // Besides limiting the kinds, this keeps numbers above 4 away from guardar, which does not
    // check its index. Once a list exists for a kind, the name passed is ignored.
    if (tipoLista != 0 && tipoLista != 2 && tipoLista != 3) return nullptr;
    return listas().dameOCrear(tipoLista, nombre, tipoLista);
}

bdMateriales* dameBdMateriales(unsigned char tipoLista) {
    switch (tipoLista) {
    case 0: return dameBdMateriales("estandar", 0);
    case 2: return dameBdMateriales("usuario", 2);
    case 3: return dameBdMateriales("programa", 3);
    default: return nullptr;
    }
}
