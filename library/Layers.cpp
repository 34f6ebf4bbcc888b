/*
 * Keeps a wall closure as two parallel lists, material names and thickness texts, and turns them
 * into record text, XML, report rows and a U value. A layer holds only its material's name; the
 * material's data is looked up by that name in the linked materials list whenever it is needed, so
 * the link must be set before writing or calculating. When a project list loads, its closures are
 * linked to the standard catalogue, copy the materials they lack into the project's own list, and
 * are then linked to the list's own materials.
 */
#include "Layers.h"

#include <cstdlib>

#include "CatalogoLibreria.h"
#include "FormatoLibreria.h"
#include "ListasPorTipo.h"
#include "Material.h"
#include "common/DocumentoXML.h"
#include "common/FicheroLog.h"
#include "common/LeerBDL.h"
#include "common/TablaPropiedades.h"

namespace {

ListasPorTipo<bdCerramientos>& listas() { return ListasPorTipo<bdCerramientos>::delProceso(); }

// Takes a decimal comma or point and ignores what follows the number; a text with no number at its
// start gives 0. The text comes by value, so the stored thickness keeps its comma.
double aNumero(std::string t) {
    for (char& c : t)
        if (c == ',') c = '.';
    return std::strtod(t.c_str(), nullptr);
}

// A thickness text that is a whole number ("0.12", "0,12"); false for "", "abc", "0.1x".
bool esNumero(std::string t, double& valor) {
    for (char& c : t)
        if (c == ',') c = '.';
    const char* inicio = t.c_str();
    char* fin = nullptr;
    valor = std::strtod(inicio, &fin);
    // strtod leaves fin at the start when it converts nothing, which tells "" and "abc" from a
    // real zero.
    if (fin == inicio) return false;
    while (*fin == ' ') ++fin;
    return *fin == '\0';
}

}  // namespace

Layers::Layers(const std::string& nombre) : PropiedadesEnTabla(nombre) {
    tipo = codigo;
    grupo = "Otro";
}

const TablaPropiedades<Layers>& Layers::propiedades() {
    using L = Layers;
    using T = TablaPropiedades<L>;
    using F = T::Fila;
    using Marca = T::Marca;
    // Built once, on the first call, and shared by all closures: the rows hold member pointers and
    // work on whichever object is passed in.
    static const T tabla(
        {
            F("Nombre", &L::nombre).conEstado(&L::estadoNombre).soloLectura(),
            F("Ifr", &L::ifr).conEstado(&L::estadoIfr).soloLectura(),
            T::texto("Grupo", &L::grupo, &L::estadoGrupo, "Grupo defecto").marcando(Marca::segunDefecto),
            T::texto("Nombre completo", &L::nombreCompleto, &L::estadoNombreCompleto, "Nombre defecto")
                .marcando(Marca::segunDefecto),
            F("Vastron", &L::nombreVastron),
            F("Vertical", &L::vertical),
            F("Utilizado", &L::utilizado),
        },
        {[](double v, int) { return FormatoLibreria::flotante(v); }, nullptr, nullptr});
    return tabla;
}

void Layers::dameTexto(const std::string& p, std::string& v) {
    // Counted from the vector itself, so the answer follows every change of the layers.
    if (p == "Numero materiales") v = std::to_string(materiales.size());
    else propiedades().dameTexto(*this, p, v);
}

void Layers::dameEntero(const std::string& p, int& v) {
    if (p == "Numero materiales") v = static_cast<int>(materiales.size());
}

// Adds to the end of l and does not empty it first; a caller that wants these layers alone must
// pass an empty list.
void Layers::dameLista(const std::string& p, ListaTextos& l) {
    if (p == "Materiales") l.insert(l.end(), materiales.begin(), materiales.end());
    else if (p == "Espesores") l.insert(l.end(), espesores.begin(), espesores.end());
}

void Layers::ponTexto(const std::string& p, const std::string& v) {
    if (p == "Nombre") ponNombreTecleado(v);
    else propiedades().ponTexto(*this, p, v);
}

// A closure marked used marks its layers' materials the same way.
void Layers::ponBooleano(const std::string& p, unsigned char v) {
    if (p != "Utilizado") {
        propiedades().ponBooleano(*this, p, v);
        return;
    }
    // Set before the link is tested, so the closure keeps its own flag even with no materials
    // list. Names not found there are skipped.
    utilizado = v;
    if (!bdMat) return;
    for (const std::string& m : materiales)
        if (ObjetoBase* mat = bdMat->buscarEntrada(m)) mat->ponBooleano("Utilizado", v);
}

// Replaces the whole list, unlike dameLista. The two lengths are not compared here, so a change in
// the number of layers needs both lists set.
void Layers::ponLista(const std::string& p, const ListaTextos& l) {
    if (p == "Materiales") materiales = l;
    else if (p == "Espesores") espesores = l;
}

// The cast gives null for a container of another kind; the methods here test bdMat before they
// look a material up.
void Layers::ponBdMateriales(Contenedor* m) { bdMat = dynamic_cast<bdMateriales*>(m); }

bool Layers::usaElemento(const std::string& n) {
    for (const std::string& m : materiales)
        if (m == n) return true;
    return false;
}

int Layers::dameNumeroCapas() { return static_cast<int>(materiales.size()); }

// leer and copiar call this first because both append to the lists; without it a second read would
// add its thicknesses after the old ones.
void Layers::vaciarCapas() {
    materiales.clear();
    espesores.clear();
    tercera.clear();
}

// An empty text means the closure is accepted. The truncation flag has to be tested because leer
// has already cut the list, so its size no longer shows the excess.
std::string Layers::dameMotivoRechazo() const {
    if (listaTruncada) return ": el cerramiento pasa de 100 capas; no se ha cargado.";
    for (const std::string& m : materiales)
        if (m.size() > bdLibreria::maxNombre)
            return ": un material pasa de 97 caracteres; no se ha cargado.";
    return std::string();
}

void Layers::leer(LeerBDL* lector) {
    estadoNombre = clBlue;
    vaciarCapas();
    Estado e = clGreen;
    leerTexto(lector, "GROUP ", grupo, estadoGrupo);
    leerTexto(lector, "NAME_VASTRON ", nombreVastron, e);
    if (grupo.empty()) grupo = "Otro";
    std::vector<std::string> textos;
    // This first read serves to count the names: one more than maxCapas sets listaTruncada, while
    // materiales keeps just the first maxCapas.
    if (lector && lector->leerListaTextos("MATERIAL ", textos) > 0) {
        listaTruncada = textos.size() > maxCapas;
        ListaTextos lista;
        Estado es = clGreen;
        leerListaTextos(lector, "MATERIAL ", lista, es);
        if (lista.size() > maxCapas) lista.resize(maxCapas);
        materiales = lista;
    }
    std::vector<float> valores;
    if (lector && lector->leerListaReales("THICKNESS ", valores) >= 0) {
        // One thickness per material, whatever the record brings: three materials with 0.12 and
        // 0.04 give "0.1200", "0.0400" and "0.0000", and surplus values are dropped.
        for (std::size_t i = 0; i < materiales.size(); ++i)
            espesores.push_back(FormatoLibreria::fijo(i < valores.size() ? valores[i] : 0.0f, 4));
    } else {
        // Without thicknesses every layer still gets one, so both lists keep one length.
        for (std::size_t i = 0; i < materiales.size(); ++i) espesores.push_back("0.0000");
    }
    // A missing or negative LIBRARY leaves the flag as it was, whereas UTIL always overwrites its
    // own.
    if (bdLibreria::leerSi(lector, "LIBRARY ")) libreria = 1;
    utilizado = bdLibreria::leerSi(lector, "UTIL ");

    // Materials missing from the list of the closure's kind are copied there from the
    // linked list; one that neither holds makes the closure's list not read whole.
    if (!padre || !dameMotivoRechazo().empty()) return;
    // The destination is the materials list of the same kind as the closure's parent, and bdMat is
    // the source. The parent must therefore be set before reading, and a closure about to be
    // rejected copies nothing.
    bdMateriales* propia = dameBdMateriales(padre->dameTipoLista());
    if (!propia) return;
    bool completo = true;
    // The call stands to the left of && so that it runs for every material, even after one has
    // failed.
    for (const std::string& m : materiales)
        completo = bdLibreria::completarReferida(propia, bdMat, m, Material::codigo, codigo, nombre, "el material") &&
                   completo;
    if (auto* lista = dynamic_cast<bdLibreria*>(padre); lista && !completo) lista->anotarFallido();
}

// Short form of the record, with no group or flags. Thicknesses are appended, so the closure must
// start without layers. With no TH list they stay empty, and calcularU then gives no U if a layer
// needs its thickness.
void Layers::leerFormatoCortoCapas(LeerBDL* lector) {
    estadoNombre = clBlue;
    Estado es = clGreen;
    leerListaTextos(lector, "MAT", materiales, es);
    numeroMateriales = static_cast<int>(materiales.size());
    estadoNumeroMateriales = clBlue;
    std::vector<float> valores;
    if (lector && lector->leerListaReales("TH", valores) >= 0)
        for (std::size_t i = 0; i < materiales.size(); ++i)
            espesores.push_back(FormatoLibreria::fijo(i < valores.size() ? valores[i] : 0.0f, 4));
    leerReal(lector, "I-F-R", ifr, estadoIfr);
}

void Layers::escribir(FILE* f) { escribirProyecto(f, 0); }

// Writing also changes state: each material found in the linked list is marked used. A closure
// without layers writes nothing, because the last name is what closes the MATERIAL parenthesis.
void Layers::escribirProyecto(FILE* f, unsigned char) {
    if (materiales.empty()) return;
    std::fprintf(f, "\"%s\" = LAYERS\n", nombre.c_str());
    std::fprintf(f, "    GROUP        = \"%s\"\n", grupo.c_str());
    std::fprintf(f, "    NAME_VASTRON = \"%s\"\n", nombreVastron.c_str());
    std::fprintf(f, "    MATERIAL     = (");
    for (std::size_t i = 0; i < materiales.size(); ++i) {
        std::fprintf(f, i + 1 < materiales.size() ? "\"%s\"," : "\"%s\")\n", materiales[i].c_str());
        if (bdMat)
            if (ObjetoBase* m = bdMat->buscarEntrada(materiales[i])) m->ponBooleano("Utilizado", 1);
    }
    std::fprintf(f, "    THICKNESS = (");
    for (std::size_t i = 0; i < espesores.size(); ++i) {
        double e = aNumero(espesores[i]);
        // Zero, negative, unreadable and NaN thicknesses are all written as 0.005. A layer that
        // leer filled with "0.0000" therefore comes out as 0.005, while the stored text stays
        // unchanged.
        if (!(e > 0)) e = 0.005;
        std::fprintf(f, i + 1 < espesores.size() ? " %f," : " %14.7g)\n", e);
    }
    // The loop closes the parenthesis with its last value, so an empty list has to close it here.
    if (espesores.empty()) std::fprintf(f, ")\n");
    std::fprintf(f, libreria ? "    LIBRARY       =  YES\n" : "    LIBRARY       =  NO\n");
    std::fprintf(f, utilizado ? "    UTIL          =  YES\n" : "    UTIL          =  NO\n");
    std::fprintf(f, "..\n");
}

// Writes used closures only, and names each material by its "Vastron" text instead of its own
// name. The CONSTRUCTION that follows refers to the LAYERS block by name, so both must use the
// same nombre.
void Layers::escribirVastron(FILE* f) {
    if (!utilizado || materiales.empty()) return;
    std::fprintf(f, "\"%s\" = LAYERS\n", nombre.c_str());
    std::fprintf(f, "    MATERIAL = (");
    for (std::size_t i = 0; i < materiales.size(); ++i) {
        // Declared inside the loop so that a material not found gives an empty name and not the
        // previous layer's.
        std::string v;
        if (bdMat)
            if (ObjetoBase* m = bdMat->buscarEntrada(materiales[i])) m->dameTexto("Vastron", v);
        std::fprintf(f, i + 1 < materiales.size() ? "\"%s\",\n " : "\"%s\")\n", v.c_str());
    }
    if (!espesores.empty()) {
        std::fprintf(f, "    THICKNESS = (");
        for (std::size_t i = 0; i < espesores.size(); ++i)
            std::fprintf(f, i + 1 < espesores.size() ? "%.3f, " : "%.3f)\n", aNumero(espesores[i]));
    }
    std::fprintf(f, "..\n");
    std::fprintf(f, "    \"%s-C\" =  CONSTRUCTION\n", nombre.c_str());
    std::fprintf(f, "    TYPE   = LAYERS  \n");
    std::fprintf(f, "    LAYERS = \"%s\" \n", nombre.c_str());
    std::fprintf(f, "    ..\n");
}

void Layers::escribirXML(DocumentoXML& d, pugi::xml_node padreXML) {
    pugi::xml_node l = d.anadirNodo(padreXML, "Layer");
    d.ponerAtributo(l, "name", nombre);
    for (std::size_t i = 0; i < materiales.size(); ++i) {
        pugi::xml_node m = d.anadirNodo(l, "Material");
        d.ponerTexto(d.anadirNodo(m, "name"), materiales[i]);
        // Name and thickness are paired by index; the text goes out as stored, or empty when the
        // list is shorter.
        d.ponerTexto(d.anadirNodo(m, "thickness"), i < espesores.size() ? espesores[i] : "");
    }
    d.ponerTexto(d.anadirNodo(l, "library"), libreria ? "YES" : "NO");
    d.ponerTexto(d.anadirNodo(l, "util"), utilizado ? "YES" : "NO");
    d.ponerTexto(d.anadirNodo(l, "group"), grupo);
    d.ponerTexto(d.anadirNodo(l, "nameVastron"), nombreVastron);
}

// Reads the source through its named properties, so it need not be a Layers. It must be another
// object, since the lists are emptied before they are read. The name and the materials link are
// not copied.
void Layers::copiar(ObjetoBase* o) {
    if (!o) return;
    vaciarCapas();
    o->dameLista("Materiales", materiales);
    o->dameReal("Ifr", ifr);
    o->dameTexto("Grupo", grupo);
    o->dameTexto("Nombre completo", nombreCompleto);
    unsigned char u = utilizado;
    o->dameBooleano("Utilizado", u);
    // Assigned directly and not through ponBooleano, so copying a used closure does not mark its
    // materials.
    utilizado = u;
    o->dameTexto("Vastron", nombreVastron);
    o->dameLista("Espesores", espesores);
    if (o->esLibreria()) libreria = 1;
}

// Adds the layers' resistances and inverts the sum plus 0.17. A layer of 0.12 with conductivity
// 0.6 gives 0.2; with a resistive layer of 0.18, r is 0.38 and U is 1 / 0.55 = 1.82. On false, u
// is left untouched.
bool Layers::calcularU(const ListaTextos& materiales, const ListaTextos& espesores, bdLibreria* bdMat,
                       float& u) {
    float r = 0;
    for (std::size_t i = 0; i < materiales.size(); ++i) {
        ObjetoBase* m = bdMat ? bdMat->buscarEntrada(materiales[i]) : nullptr;
        // One missing material voids the whole result: skipping it would lower the resistance and
        // give too high a U.
        if (!m) return false;
        std::string t;
        m->dameTexto("Tipologia", t);
        // Only "PROPIEDADES" materials need a thickness and a conductivity; the others bring their
        // resistance ready, and their thickness text is not even read.
        if (t != "PROPIEDADES") {
            float res = 0;
            m->dameReal("Resistencia", res);
            r += res;
            continue;
        }
        double d = 0;
        float k = 0;
        m->dameReal("Conductividad", k);
        // A conductivity of 0 would make U infinite.
        if (i >= espesores.size() || !esNumero(espesores[i], d) || !(k > 0)) return false;
        r += static_cast<float>(d) / k;
    }
    u = 1.0f / (r + 0.17f);
    return true;
}

// Fills filas with name, U and weight, in that order, and adds one entry per layer to mats and
// esps. An unused closure leaves the three lists as they were.
void Layers::dameFilasComposicion(ListaTextos& filas, ListaTextos& mats, ListaTextos& esps) {
    if (!utilizado) return;
    filas.push_back(nombre);
    float peso = 0;   // kg/m2: the massive layers; resistive ones (air chambers) weigh nothing
    for (std::size_t i = 0; i < materiales.size(); ++i) {
        ObjetoBase* m = bdMat ? bdMat->buscarEntrada(materiales[i]) : nullptr;
        mats.push_back(materiales[i]);
        std::string t;
        if (m) m->dameTexto("Tipologia", t);
        // t stays empty when the material is not found, so this branch also keeps the null m from
        // reaching the density lookup below.
        if (t != "PROPIEDADES") {
            // Resistive layers and layers without their material have no thickness here.
            esps.push_back(FormatoLibreria::fijo(0, 3));
            continue;
        }
        const float d = static_cast<float>(aNumero(i < espesores.size() ? espesores[i] : "0"));
        float densidad = 0;
        m->dameReal("Densidad", densidad);
        // A layer of 0.12 m at 1000 kg/m3 adds 120 kg/m2.
        peso += densidad * d;
        esps.push_back(FormatoLibreria::fijo(d, 3));
    }
    float u = 0;
    if (calcularU(materiales, espesores, bdMat, u)) {
        filas.push_back(FormatoLibreria::fijo(u, 2));
    } else {
        FicheroLog* log = dameFicheroLog();
        log->anadirErrorLog(codigo, nombre + ": una capa no tiene material v\xE1lido (conductividad "
                                             "nula o material inexistente); no se calcula U.");
        // The dashes keep the row at three cells, so the weight stays in its column.
        filas.push_back("--");
    }
    filas.push_back(FormatoLibreria::fijo(peso, 2));
}

// ---------------------------------------------------------------- bdCerramientos

bdCerramientos::bdCerramientos(const std::string& nombre, unsigned char tipoLista)
    : bdLibreria(nombre, tipoLista) {}

bdCerramientos::bdCerramientos(const std::string& nombre, bdMateriales* materiales,
                               unsigned char tipoLista)
    : bdLibreria(nombre, tipoLista), materiales_(materiales) {}

// Fills the standard materials list, kind 0. If the catalogue cannot be opened, catalogo_ still
// points to that list with whatever it already holds.
void bdCerramientos::cargarCatalogo() {
    catalogo_ = dameBdMateriales(0);
    std::unique_ptr<LeerBDL> lector = CatalogoLibreria::abrir();
    if (lector) catalogo_->leer(lector.get());
}

void bdCerramientos::leer(LeerBDL* lector) {
    if (!lector || !lector->tieneTexto()) return;
    if (tipoLista == 3) cargarCatalogo();
    cargarRegistros(lector, "LAYERS", Layers::codigo);
    // Released only after the records are read, because the closures copy their missing materials
    // from it while loading. The null pointer then sends later entries to materiales_.
    if (tipoLista == 3 && catalogo_) {
        catalogo_->liberar();
        catalogo_ = nullptr;
    }
}

// While a project list loads, the catalogue is the source from which Layers::leer completes the
// materials; otherwise the entry gets the list's own materials.
void bdCerramientos::prepararEntrada(ObjetoBase* e) {
    e->ponBdMateriales(tipoLista == 3 && catalogo_ ? catalogo_ : materiales_);
}

// Must replace the catalogue link before leer releases the catalogue, or the closure would keep a
// pointer to released entries.
void bdCerramientos::terminarEntrada(ObjetoBase* e) { e->ponBdMateriales(materiales_); }

// Entries that are not Layers are accepted without a check; for the rest, motivo receives the
// reason, empty when accepted.
bool bdCerramientos::aceptarEntrada(ObjetoBase* e, std::string& motivo) {
    auto* capas = dynamic_cast<Layers*>(e);
    if (!capas) return true;
    motivo = capas->dameMotivoRechazo();
    return motivo.empty();
}

void bdCerramientos::escribir(FILE* f) {
    std::fprintf(f, "$++++++++++++++++++++++++++++++\n");
    std::fprintf(f, "$         CERRAMIENTOS\n ");
    std::fprintf(f, "$++++++++++++++++++++++++++++++\n");
    bdLibreria::escribir(f);
}

void bdCerramientos::escribirVastron(FILE* f) {
    std::fprintf(f, "$++++++++++++++++++++++++++++++\n");
    std::fprintf(f, "$         CERRAMIENTOS\n ");
    std::fprintf(f, "$++++++++++++++++++++++++++++++\n");
    bdLibreria::escribirVastron(f);
}

// The holder owns the list through the unique_ptr given to guardar, so it is released there.
void bdCerramientos::liberarSingleton() { listas().liberar(this); }

// Kinds other than 0, 2 and 3 give null. An existing list is returned as it is, and nombre then
// has no effect. A new list of kind 2 or 3 is linked to the materials list of its kind; kind 0
// gets no link.
bdCerramientos* dameBdCerramientos(const std::string& nombre, unsigned char tipoLista) {
    if (tipoLista != 0 && tipoLista != 2 && tipoLista != 3) return nullptr;
    if (bdCerramientos* l = listas().dame(tipoLista)) return l;
    if (tipoLista == 0) return listas().guardar(0, std::make_unique<bdCerramientos>(nombre, 0));
    return listas().guardar(tipoLista, std::make_unique<bdCerramientos>(
                                         nombre, dameBdMateriales(tipoLista), tipoLista));
}

// Creates the list on first use under a fixed name, and passes no materials list. Later calls,
// through either overload, return that same list until it is released.
bdCerramientos* dameBdCerramientos(unsigned char tipoLista) {
    switch (tipoLista) {
    case 0: return listas().dameOCrear(0, "ListaCerEstandar", 0);
    case 2: return listas().dameOCrear(2, "ListaCerUsuario", 2);
    case 3: return listas().dameOCrear(3, "ListaPrograma", 3);
    default: return nullptr;
    }
}
