#include "Hueco.h"

#include "Acristalamiento.h"
#include "CatalogoLibreria.h"
#include "FormatoLibreria.h"
#include "InformeLibreria.h"
#include "ListasPorTipo.h"
#include "Marco.h"
#include "common/DocumentoXML.h"
#include "common/FicheroLog.h"
#include "common/LeerBDL.h"
#include "common/TablaPropiedades.h"

namespace {
ListasPorTipo<bdHuecos>& listas() { return ListasPorTipo<bdHuecos>::delProceso(); }
}

Hueco::Hueco(const std::string& nombre) : PropiedadesEnTabla(nombre) { tipo = codigo; }

unsigned char Hueco::tipoListaPropia() const { return padre ? padre->dameTipoLista() : 0; }

// Rows in the order the record is read; keywords end in a blank so that a longer one
// does not answer.
const TablaPropiedades<Hueco>& Hueco::propiedades() {
    using H = Hueco;
    using T = TablaPropiedades<H>;
    using F = T::Fila;
    using Marca = T::Marca;
    static const T tabla(
        {
            F("Nombre", &H::nombre).conEstado(&H::estadoNombre).soloLectura(),
            F("Grupo", &H::grupo).conEstado(&H::estadoGrupo).marcando(Marca::ninguna).conClave("GROUP "),
            T::texto("Grupo Acristalamiento", &H::grupoAcristalamiento, &H::estadoGrupoAcristalamiento, "")
                .conClave("GROUP-GLASS "),
            T::texto("Acristalamiento", &H::acristalamiento, &H::estadoAcristalamiento, "").conClave("GLASS-TYPE "),
            T::real("Factor solar", &H::factorSolar, &H::estadoFactorSolar, 0, 1, 0.85f).conClave("SHADING-COEF "),
            T::real("ConductanciaA", &H::conductanciaA, &H::estadoConductanciaA, 0, 5.81f, 5.6f)
                .conClave("GLASS-CONDUCTANCE "),
            T::texto("Grupo Marco", &H::grupoMarco, &H::estadoGrupoMarco, "Otro").conClave("GROUP-FRAME "),
            T::texto("Marco", &H::marco, &H::estadoMarco, "Otro").conClave("NAME-FRAME "),
            T::real("ConductanciaM", &H::conductanciaM, &H::estadoConductanciaM, 0.00001f, 500, 0.6f)
                .conClave("FRAME-CONDUCT "),
            T::real("Absortividad", &H::absortividad, &H::estadoAbsortividad, 0.00001f, 1, 0.9f).conClave("FRAME-ABS "),
            F("Vastron", &H::nombreVastron).conClave("NAME_VASTRON "),
            T::real("Porcentaje", &H::porcentaje, &H::estadoPorcentaje, 0, 100, 10).conClave("PORCENTAGE "),
            T::real("Permeabilidad", &H::permeabilidad, &H::estadoPermeabilidad, 0, 500, 50).conClave("INF-COEF "),
            F("esPuerta", &H::esPuerta),
        },
        {FormatoLibreria::fijo, nullptr, nullptr});
    return tabla;
}

// The name is refused when invalid and left alone when the list itself bears it; the full
// name is set only.
void Hueco::ponTexto(const std::string& p, const std::string& v) {
    if (p == "Nombre") {
        if (!validarNombre(v)) estadoNombre = clRed;
        else if (!(padre && padre->tieneNombre(v))) {
            cambiarNombre(v);
            estadoNombre = clBlack;
        }
    } else if (p == "Nombre completo") {
        ponTextoEstado(nombreCompleto, estadoNombreCompleto, v, "Nombre defecto");
    } else {
        propiedades().ponTexto(*this, p, v);
    }
}

// An opening type marked used marks its frame and glazing the same way.
void Hueco::ponBooleano(const std::string& p, unsigned char v) {
    if (p != "Utilizado") {
        propiedades().ponBooleano(*this, p, v);
        return;
    }
    utilizado = v;
    bdMar = dameBdMarcos(tipoListaPropia());
    bdAcr = dameBdAcristalamientos(tipoListaPropia());
    if (bdMar)
        if (ObjetoBase* m = bdMar->buscarEntrada(marco)) m->ponBooleano("Utilizado", v);
    if (bdAcr)
        if (ObjetoBase* a = bdAcr->buscarEntrada(acristalamiento)) a->ponBooleano("Utilizado", v);
}

void Hueco::ponBdHueco(Contenedor* marcos, Contenedor* acristalamientos) {
    bdMar = dynamic_cast<bdMarcos*>(marcos);
    bdAcr = dynamic_cast<bdAcristalamientos*>(acristalamientos);
}

bool Hueco::usaElemento(const std::string& n) { return acristalamiento == n || marco == n; }

namespace {

// "Ninguno" (or nothing) refers to no entry: the entry of that name is made as it always was.
void crearSinReferencia(bdLibreria* propia, const std::string& nombre, unsigned char codigo) {
    if (!propia->buscarEntrada(nombre)) propia->crearHijo(nombre, codigo, 0);
}

}  // namespace

void Hueco::leer(LeerBDL* lector) {
    estadoNombre = clBlue;
    propiedades().leer(*this, lector);
    // A share outside 0-100 would give the windows an impossible frame width: it is
    // refused as a typed one is (message, fallback, clRed).
    if (!(porcentaje >= 0 && porcentaje <= 100)) {
        char texto[64];
        std::snprintf(texto, sizeof texto, "%.9g", porcentaje);
        ponRealComprobado(porcentaje, estadoPorcentaje, texto, 0, 100, 10);
    }
    if (grupo.empty()) grupo = "Otro";
    if (grupoAcristalamiento.empty()) grupoAcristalamiento = "Otro";
    if (grupoMarco.empty()) grupoMarco = "Otro";
    if (bdLibreria::leerSi(lector, "LIBRARY ")) libreria = 1;
    utilizado = bdLibreria::leerSi(lector, "UTIL ");
    esPuerta = bdLibreria::leerSi(lector, "ISDOOR ");

    if (!padre) return;
    // The glazing and frame are copied into the list of the opening's kind from the linked
    // lists; one that neither holds makes the opening's list not read whole. "Ninguno" or
    // nothing stands for none and is told when the opening is written.
    const unsigned char k = tipoListaPropia();
    const auto ninguno = [](const std::string& n) { return n.empty() || n == "Ninguno"; };
    bool completo = true;
    if (bdAcristalamientos* propia = dameBdAcristalamientos(k)) {
        if (ninguno(acristalamiento)) crearSinReferencia(propia, acristalamiento, Acristalamiento::codigo);
        else completo = bdLibreria::completarReferida(propia, bdAcr, acristalamiento, Acristalamiento::codigo, codigo,
                                                      nombre, "el acristalamiento");
    }
    if (bdMarcos* propia = dameBdMarcos(k)) {
        if (ninguno(marco)) crearSinReferencia(propia, marco, Marco::codigo);
        else completo = bdLibreria::completarReferida(propia, bdMar, marco, Marco::codigo, codigo, nombre, "el marco") &&
                        completo;
    }
    if (auto* lista = dynamic_cast<bdLibreria*>(padre); lista && !completo) lista->anotarFallido();
}

void Hueco::comprobarHueco() {
    FicheroLog* log = dameFicheroLog();
    bool falta = false;
    if (marco.empty() || marco == "Ninguno") {
        log->ponEstado(codigo, "mal");
        log->anadirErrorLog(codigo, nombre + ": no tiene definido el marco.");
        falta = true;
    }
    if (acristalamiento.empty() || acristalamiento == "Ninguno") {
        log->ponEstado(codigo, "mal");
        log->anadirErrorLog(codigo, nombre + ": no tiene definido el acristalamiento.");
        falta = true;
    }
    if (!falta) log->ponEstado(codigo, "bien");
}

void Hueco::escribir(FILE* f) { escribirProyecto(f, 0); }

void Hueco::escribirProyecto(FILE* f, unsigned char) {
    comprobarHueco();
    std::fprintf(f, "\"%s\" = GAP\n", nombre.c_str());
    std::fprintf(f, "     GROUP          = \"%s\"\n", grupo.c_str());
    std::fprintf(f, "     GROUP-GLASS         = \"%s\"\n", grupoAcristalamiento.c_str());
    std::fprintf(f, "     GLASS-TYPE          = \"%s\"\n", acristalamiento.c_str());
    std::fprintf(f, "     GROUP-FRAME       = \"%s\"\n", grupoMarco.c_str());
    std::fprintf(f, "     NAME-FRAME        = \"%s\"\n", marco.c_str());
    std::fprintf(f, "     PORCENTAGE        = %f\n", porcentaje);
    std::fprintf(f, "     INF-COEF          = %f\n", permeabilidad);
    std::fprintf(f, "     NAME_VASTRON      = \"%s\"\n", nombreVastron.c_str());
    std::fprintf(f, libreria ? "     LIBRARY           =  YES\n" : "     LIBRARY           =  NO\n");
    std::fprintf(f, utilizado ? "     UTIL              =  YES\n" : "     UTIL              =  NO\n");
    std::fprintf(f, esPuerta ? "     ISDOOR            =  YES\n" : "     ISDOOR            =  NO\n");
    std::fprintf(f, "    ..\n");
}

void Hueco::escribirVastron(FILE* f) {
    if (!utilizado) return;
    ObjetoBase* a = bdAcr ? bdAcr->buscarPorNombreCompleto(acristalamiento) : nullptr;
    if (a && a != bdAcr) {
        a->escribirVastron(f);
        return;
    }
    Acristalamiento otro("Otro_" + nombre);
    otro.ponReal("Factor solar", factorSolar);
    otro.ponReal("Conductancia", conductanciaA);
    otro.ponBooleano("Utilizado", 1);
    otro.escribirVastron(f);
}

void Hueco::escribirXML(DocumentoXML& d, pugi::xml_node padreXML) {
    pugi::xml_node g = d.anadirNodo(padreXML, "Gap");
    d.ponerAtributo(g, "name", nombre);
    auto hijo = [&](const char* e, const std::string& t) { d.ponerTexto(d.anadirNodo(g, e), t); };
    hijo("groupGlass", grupoAcristalamiento);
    hijo("glassType", acristalamiento);
    hijo("shadingCoef", FormatoLibreria::fijo(factorSolar, 2));
    hijo("glassConductance", FormatoLibreria::fijo(conductanciaA, 2));
    hijo("groupFrame", grupoMarco);
    hijo("nameFrame", marco);
    hijo("frameConduct", FormatoLibreria::fijo(conductanciaM, 2));
    hijo("frameAbs", FormatoLibreria::fijo(absortividad, 2));
    hijo("porcentage", FormatoLibreria::fijo(porcentaje, 2));
    hijo("infCoef", FormatoLibreria::fijo(permeabilidad, 2));
    hijo("library", libreria ? "YES" : "NO");
    hijo("util", utilizado ? "YES" : "NO");
    hijo("group", grupo);
    hijo("nameVastron", nombreVastron);
    d.ponerAtributo(d.anadirNodo(g, "image"), "name", "picture.jpg");
}

void Hueco::copiar(ObjetoBase* o) {
    if (!o) return;
    o->dameTexto("Grupo", grupo);
    o->dameTexto("Acristalamiento", acristalamiento);
    o->dameTexto("Grupo Acristalamiento", grupoAcristalamiento);
    o->dameReal("Factor solar", factorSolar);
    o->dameReal("ConductanciaA", conductanciaA);
    o->dameTexto("Grupo Marco", grupoMarco);
    o->dameTexto("Marco", marco);
    o->dameReal("Absortividad", absortividad);
    o->dameReal("ConductanciaM", conductanciaM);
    o->dameReal("Porcentaje", porcentaje);
    o->dameReal("Permeabilidad", permeabilidad);
    o->dameTexto("Vastron", nombreVastron);
    if (o->esLibreria()) libreria = 1;
}

void Hueco::dameFilasInforme(ListaTextos& filas) {
    if (!utilizado) return;
    filas.push_back(nombre);
    filas.push_back(acristalamiento);
    filas.push_back(marco);
    filas.push_back(FormatoLibreria::fijo(porcentaje, 2));
    filas.push_back(FormatoLibreria::fijo(permeabilidad, 2));
    filas.push_back(libreria ? "--" : "SI");
}

void Hueco::dameFilasInformeMarco(ListaTextos& filas) {
    if (!utilizado) return;
    bdMar = dameBdMarcos(3);
    ObjetoBase* m = bdMar ? bdMar->buscarEntrada(marco) : nullptr;
    if (!m) return;
    m->dameFilasInforme(filas);
    filas.insert(filas.begin() + std::min<std::size_t>(1, filas.size()), nombre);
}

void Hueco::dameFilasInformeAcristalamiento(ListaTextos& filas) {
    if (!utilizado) return;
    bdAcr = dameBdAcristalamientos(3);
    ObjetoBase* a = bdAcr ? bdAcr->buscarPorNombreCompleto(acristalamiento) : nullptr;
    if (!a || a == bdAcr) return;
    a->dameFilasInforme(filas);
    filas.insert(filas.begin() + std::min<std::size_t>(1, filas.size()), nombre);
}

void Hueco::calcularUyFactorSolar(float& u, float& factor) {
    const unsigned char k = tipoListaPropia();
    float ug = 0, g = 0, uf = 0, af = 0;
    if (bdAcristalamientos* l = dameBdAcristalamientos(k))
        if (ObjetoBase* a = l->buscarEntrada(acristalamiento)) {
            a->dameReal("Conductancia", ug);
            a->dameReal("Factor solar", g);
        }
    if (bdMarcos* l = dameBdMarcos(k))
        if (ObjetoBase* m = l->buscarEntrada(marco)) {
            m->dameReal("frameConduct", uf);
            m->dameReal("frameAbs", af);
        }
    const float p = 0.01f * porcentaje;
    u = (1 - p) * ug + p * uf;
    factor = (1 - p) * g + p * 0.04f * uf * af;
}

void Hueco::escribirInforme(InformeLibreria& informe) {
    if (!utilizado) return;
    float u = 0, f = 0;
    calcularUyFactorSolar(u, f);
    const ListaTextos anchos = {"0.4", "0.6"};
    const ListaTextos estilos = {"Black-Izq", "Normal"};
    const std::pair<std::string, std::string> filas[] = {
        {"Nombre", nombre},
        {"Acristalamiento", acristalamiento},
        {"Marco", marco},
        {"% Hueco", FormatoLibreria::fijo(porcentaje, 2)},
        {"Permeabilidad m\xB3/hm\xB2 a 100Pa", FormatoLibreria::fijo(permeabilidad, 2)},
        {"U (W/m\xB2K)", FormatoLibreria::fijo(u, 2)},
        {"Factor solar", FormatoLibreria::fijo(f, 2)},
        {"Justificaci\xF3n", libreria ? "--" : "SI"},
    };
    for (const auto& [etiqueta, valor] : filas) {
        informe.trazarSeparador();
        informe.escribirFilaTabla({etiqueta, valor}, anchos, estilos);
    }
    informe.bajarLinea();
}

// ----------------------------------------------------------------------- bdHuecos

bdHuecos::bdHuecos(const std::string& nombre, unsigned char tipoLista) : bdLibreria(nombre, tipoLista) {}

bdHuecos::bdHuecos(const std::string& nombre, bdAcristalamientos* acristalamientos, bdMarcos* marcos,
                   unsigned char tipoLista)
    : bdLibreria(nombre, tipoLista), acristalamientos_(acristalamientos), marcos_(marcos) {}

void bdHuecos::dameTexto(const std::string& p, std::string& v) {
    if (p == "Nombre") v = nombre;
}

void bdHuecos::cargarCatalogo() {
    marcosEstandar_ = dameBdMarcos(0);
    acristalamientosEstandar_ = dameBdAcristalamientos(0);
    std::unique_ptr<LeerBDL> lector = CatalogoLibreria::abrir();
    if (!lector) return;
    marcosEstandar_->leer(lector.get());
    acristalamientosEstandar_->leer(lector.get());
}

void bdHuecos::liberarCatalogo() {
    if (marcosEstandar_) marcosEstandar_->liberar();
    if (acristalamientosEstandar_) acristalamientosEstandar_->liberar();
    marcosEstandar_ = nullptr;
    acristalamientosEstandar_ = nullptr;
}

void bdHuecos::prepararEntrada(ObjetoBase* e) {
    if (tipoLista == 3) e->ponBdHueco(marcosEstandar_, acristalamientosEstandar_);
    else e->ponBdHueco(marcos_, acristalamientos_);
}

void bdHuecos::leer(LeerBDL* lector) {
    if (!lector || !lector->tieneTexto()) return;
    if (tipoLista == 3) cargarCatalogo();
    cargarRegistros(lector, "GAP", Hueco::codigo);
    if (tipoLista == 3) liberarCatalogo();
}

void bdHuecos::escribir(FILE* f) {
    std::fprintf(f, "++++++++++++++++++++++++++++++\n");
    std::fprintf(f, "            HUECOS\n ");
    std::fprintf(f, "++++++++++++++++++++++++++++++\n");
    bdLibreria::escribir(f);
}

void bdHuecos::escribirProyecto(FILE*, unsigned char) {}

void bdHuecos::liberarSingleton() { listas().liberar(this); }

bdHuecos* dameBdHuecos(const std::string& nombre, bdAcristalamientos* acristalamientos,
                       bdMarcos* marcos, unsigned char tipoLista) {
    if (tipoLista != 0 && tipoLista != 2 && tipoLista != 3) return nullptr;
    if (bdHuecos* l = listas().dame(tipoLista)) return l;
    if (tipoLista == 0) return listas().guardar(0, std::make_unique<bdHuecos>(nombre, 0));
    return listas().guardar(tipoLista,
                          std::make_unique<bdHuecos>(nombre, acristalamientos, marcos, tipoLista));
}

bdHuecos* dameBdHuecos(unsigned char tipoLista) {
    const char* nombres[] = {"ListaAcrEstandar", "", "ListaAcrUsuario", "ListaPrograma"};
    if (tipoLista != 0 && tipoLista != 2 && tipoLista != 3) return nullptr;
    return listas().dameOCrear(tipoLista, nombres[tipoLista], tipoLista);
}
