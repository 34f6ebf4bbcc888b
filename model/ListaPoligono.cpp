/*
 * Routes named properties to one of two owners: level data goes to a private floor, the rest to
 * the current polygon among the children. Every new polygon passes through
 * crearPoligonoConEspacio, which makes it current and hangs a matching space on the floor, so that
 * polygons and floor grow together. Reading and copying create the polygon first and then fill it
 * through actual_. That pointer is borrowed from the children, so the methods that delete children
 * also reset it.
 */
#include "ListaPoligono.h"

#include "Planta.h"
#include "Poligono.h"
#include "common/LeerBDL.h"

namespace {
constexpr unsigned char kTipoListaPoligono = 17;
constexpr unsigned char kTipoEspacio = 2;
constexpr unsigned char kTipoPoligono = 9;
}  // namespace

ListaPoligono::ListaPoligono(const std::string& nombre)
    : Contenedor(nombre), planta_(std::make_unique<Planta>(nombre)) {
    tipo = kTipoListaPoligono;
}

ListaPoligono::~ListaPoligono() {
    // actual_ points into the children, so it is dropped before they are destroyed.
    actual_ = nullptr;
    vaciarHijos();
}

void ListaPoligono::dameTexto(const std::string& propiedad, std::string& valor) {
    // A drawing without polygons answers empty text to any property, even "Nombre" or "Cota". With
    // polygons but no current one, a polygon property leaves valor as the caller had it.
    if (hijos.empty()) {
        valor.clear();
        return;
    }
    if (propiedad == "Nombre") valor = nombre;
    else if (propiedad == "NombrePoligono") { if (actual_) actual_->dameTexto("Nombre", valor); }
    else if (propiedad == "Cota") planta_->dameTexto("AlturaPlanta", valor);
    else if (propiedad == "Multiplicador") planta_->dameTexto("Multiplicador", valor);
    else if (actual_) actual_->dameTexto(propiedad, valor);
}

void ListaPoligono::dameReal(const std::string& propiedad, float& valor) {
    if (propiedad == "Cota") planta_->dameReal("AlturaPlanta", valor);
}

void ListaPoligono::dameVertices(const std::string& propiedad, std::vector<ParCoordenadas>& vertices) {
    if (actual_) actual_->dameVertices(propiedad, vertices);
}

void ListaPoligono::dameEntero(const std::string& propiedad, int& valor) {
    // The multiplier is answered even when there are no polygons, unlike in dameTexto; the other
    // properties give 0 without a current polygon.
    if (propiedad == "Multiplicador") planta_->dameEntero("Multiplicador", valor);
    else if (actual_) actual_->dameEntero(propiedad, valor);
    else valor = 0;
}

void ListaPoligono::dameLista(const std::string& propiedad, ListaTextos& lista) {
    for (auto& h : hijos) h->dameLista(propiedad, lista);
}

void ListaPoligono::ponTexto(const std::string& propiedad, const std::string& valor) {
    if (propiedad == "Nombre") {
        // The floor is renamed only if ponNombre accepts the name, which keeps both names equal.
        if (ponNombre(valor)) planta_->ponTexto("Nombre", valor);
    } else if (propiedad == "Cota") {
        planta_->ponTexto("AlturaPlanta", valor);
    } else if (propiedad == "Multiplicador") {
        planta_->ponTexto("Multiplicador", valor);
    } else if (actual_) {
        actual_->ponTexto(propiedad, valor);
    }
}

void ListaPoligono::ponEntero(const std::string& propiedad, int valor) {
    if (actual_) actual_->ponEntero(propiedad, valor);
}

void ListaPoligono::ponVertice(const std::string& propiedad, int indice, float valor) {
    if (actual_) actual_->ponVertice(propiedad, indice, valor);
}

void ListaPoligono::listarEspacios(ListaTextos& lista) {
    for (auto& h : hijos) lista.push_back("Espacio" + h->dameNombre());
}

void ListaPoligono::recibirObjeto(ObjetoBase* objeto) {
    if (objeto && objeto->dameTipo() == 1) planta_->copiar(objeto);
}

std::string ListaPoligono::crearPoligonoConEspacio(const std::string& prefijo) {
    const std::string nombrePoligono = crearHijoNombreUnico(prefijo, kTipoPoligono);
    // Creation returns just a name, so the polygon is looked up again. Clearing actual_ first
    // makes a failed lookup or cast end in an empty result, before the floor is touched.
    actual_ = nullptr;
    for (auto& h : hijos)
        if (h->tieneNombre(nombrePoligono)) actual_ = dynamic_cast<Poligono*>(h.get());
    if (!actual_) return std::string();
    // The drawing's floor gets one space per polygon, drawn on it.
    const std::string nombreEspacio = planta_->crearHijoNombreUnico("Espacio", kTipoEspacio);
    if (ObjetoBase* espacio = planta_->buscarPorNombre(nombreEspacio)) {
        // The space refers to its polygon by name and starts with the floor's height for spaces.
        espacio->ponTexto("Poligono", nombrePoligono);
        std::string altura;
        planta_->dameTexto("AlturaEspacios", altura);
        espacio->ponTexto("Altura", altura);
    }
    return nombrePoligono;
}

std::string ListaPoligono::crearPoligonoNuevo() {
    const std::string n = crearPoligonoConEspacio(nombre + "_Poligono");
    // leer takes the polygon to read from this floor property.
    if (!n.empty()) planta_->ponTexto("Poligono", n);
    return n;
}

std::string ListaPoligono::crearEspacioNuevo(const std::string& prefijo) {
    if (crearPoligonoConEspacio(prefijo).empty()) return std::string();
    planta_->ponTexto("Poligono", prefijo);
    return prefijo;
}

void ListaPoligono::leer(LeerBDL* lector) {
    if (!lector) return;
    std::string nombrePoligono;
    planta_->dameTexto("Poligono", nombrePoligono);
    lector->rebobinar();
    // The polygon must exist before its record is sought, since the record is read into actual_.
    // If no record is found, the new polygon stays without data.
    if (crearEspacioNuevo(nombrePoligono).empty()) return;
    bool encontrado = false;
    LeerBDL registro(*lector, "POLYGON", "\"" + nombrePoligono + "\"", encontrado);
    if (encontrado && actual_) actual_->leer(&registro);
}

void ListaPoligono::escribir(FILE* f) {
    for (auto& h : hijos) h->escribir(f);
}

int ListaPoligono::tieneErrores() {
    if (!actual_) return 0;
    if (actual_->tieneErrores()) return 1;
    for (auto& p : hijos) {
        auto* poligono = dynamic_cast<Poligono*>(p.get());
        // Polygons with two vertices or fewer are not tested against the others. Overlap is judged
        // by vertices: one lying in another polygon is enough to return 2.
        if (!poligono || poligono->dameNumeroVertices() <= 2) continue;
        std::vector<ParCoordenadas> vertices;
        poligono->dameVertices("Vertices", vertices);
        for (const ParCoordenadas& v : vertices)
            for (auto& q : hijos) {
                if (q->tieneNombre(poligono->dameNombre())) continue;
                auto* otro = dynamic_cast<Poligono*>(q.get());
                if (otro && otro->contienePunto(v.x, v.y, true)) return 2;
            }
    }
    return 0;
}

int ListaPoligono::calcularArea(float& area) { return actual_ ? actual_->calcularArea(area) : 0; }

void ListaPoligono::copiarHijosDe(Contenedor* otro) {
    vaciar();
    if (!otro) return;
    ListaTextos nombres;
    otro->listarNombres(nombres);
    for (const std::string& n : nombres) {
        // The name is cut at its first "_P": "P01_Poligono2" gives the prefix "P01", while a name
        // without "_P" is used whole. Creation sets actual_, which then receives the copy.
        const std::size_t p = n.find("_P");
        crearEspacioNuevo(p == std::string::npos ? n : n.substr(0, p));
        if (actual_) actual_->copiar(otro->buscarPorNombre(n));
    }
}

ObjetoBase* ListaPoligono::dameActual() { return actual_; }

void ListaPoligono::eliminarActual() {
    if (!actual_) return;
    Contenedor::eliminarHijo(actual_);
    // After the deletion actual_ dangles, so it moves to the first remaining child, or to null.
    actual_ = hijos.empty() ? nullptr : dynamic_cast<Poligono*>(hijos.front().get());
}

void ListaPoligono::vaciar() {
    // The names are copied beforehand because each deletion changes the list of children.
    ListaTextos nombres;
    listarNombres(nombres);
    for (const std::string& n : nombres) {
        for (auto& h : hijos)
            if (h->tieneNombre(n)) {
                actual_ = dynamic_cast<Poligono*>(h.get());
                break;
            }
        eliminarActual();
    }
    actual_ = nullptr;
    // A new floor discards the level data and spaces; pointers obtained earlier from damePlanta()
    // are no longer valid.
    planta_ = std::make_unique<Planta>("Planta");
}
