#include "GestorBD.h"

#include "Acristalamiento.h"
#include "Hueco.h"
#include "InformeLibreria.h"
#include "Layers.h"
#include "Marco.h"
#include "Material.h"
#include "PuenteTermico.h"
#include "common/DocumentoXML.h"
#include "common/Error.h"
#include "common/GuardadoLista.h"
#include "common/LeerBDL.h"
#include "platform/FicheroTexto.h"

#include <filesystem>

GestorBD::GestorBD(const std::string& nombre, unsigned char tipoLista) : ObjetoBase(nombre) {
    this->tipoLista = tipoLista;
    error_ = dameError();
    materiales = dameBdMateriales(nombre, tipoLista);
    cerramientos = dameBdCerramientos(nombre, tipoLista);
    acristalamientos = dameBdAcristalamientos(nombre, tipoLista);
    marcos = dameBdMarcos(nombre, tipoLista);
    huecos = dameBdHuecos(nombre, acristalamientos, marcos, tipoLista);
    puentes = dameBdPuentesTermicos(nombre, tipoLista);
}

GestorBD::~GestorBD() {
    if (materiales) materiales->liberar();
    if (cerramientos) cerramientos->liberar();
    if (acristalamientos) acristalamientos->liberar();
    if (marcos) marcos->liberar();
    if (huecos) huecos->liberar();
    if (puentes) puentes->liberar();
}

void GestorBD::vaciar() {
    materiales->vaciar();
    cerramientos->vaciar();
    acristalamientos->vaciar();
    marcos->vaciar();
    huecos->vaciar();
    puentes->vaciar();
}

void GestorBD::leer(LeerBDL* lector) {
    if (!lector) return;
    for (bdLibreria* l : listas()) l->olvidarFallidos();
    lector->rebobinar();
    std::string palabra;
    if (lector->leerTexto("TEMPLARY ", palabra) == 0 && palabra == "STANDARD") estandar = 1;
    materiales->leer(lector);
    cerramientos->leer(lector);
    marcos->leer(lector);
    acristalamientos->leer(lector);
    huecos->leer(lector);
    puentes->leer(lector);
}

std::array<bdLibreria*, 6> GestorBD::listas() const {
    return {materiales, cerramientos, marcos, acristalamientos, huecos, puentes};
}

int GestorBD::dameFallidos() const {
    int n = 0;
    for (const bdLibreria* l : listas()) n += l->dameFallidos();
    return n;
}

namespace {

void escribirComentarioInicial(FILE* f) {
    std::fprintf(f, "\n$");
    std::fprintf(f, "\n$ -----------------------------------");
    std::fprintf(f, "\n$      Datos de Base de Datos");
    std::fprintf(f, "\n$ -----------------------------------");
    std::fprintf(f, "\n$\n");
}

void escribirComentarioFinal(FILE* f) {
    const char* linea = "$ ------------------------------------------------------------------";
    std::fprintf(f, "%s\n", linea);
    std::fprintf(f, "%s\n", "$ Final de la base de datos ");
    std::fprintf(f, "%s\n", linea);
}

// The report rows of every entry of a list, under the list's section when it has any entry.
void escribirFilasDeLista(InformeLibreria& informe, bdLibreria* lista, void (InformeLibreria::*seccion)(),
                          void (InformeLibreria::*escribirFilas)(const ListaTextos&)) {
    ListaTextos nombres;
    lista->listarNombres(nombres);
    for (std::size_t i = 0; i < nombres.size(); ++i) {
        if (i == 0) (informe.*seccion)();
        ListaTextos filas;
        if (ObjetoBase* e = lista->buscarEntrada(nombres[i])) e->dameFilasInforme(filas);
        (informe.*escribirFilas)(filas);
    }
}

}  // namespace

void GestorBD::escribir(FILE* f) {
    escribirComentarioInicial(f);
    std::fprintf(f, estandar ? "TEMPLARY = STANDARD\n" : "TEMPLARY = USER\n");
    materiales->escribir(f);
    cerramientos->escribir(f);
    acristalamientos->escribir(f);
    marcos->escribir(f);
    huecos->escribir(f);
    puentes->escribir(f);
    escribirComentarioFinal(f);
}

void GestorBD::escribirVastron(FILE* f) {
    escribirComentarioInicial(f);
    materiales->escribirVastron(f);
    cerramientos->escribirVastron(f);
    acristalamientos->escribirVastron(f);
    escribirComentarioFinal(f);
}

void GestorBD::reiniciarUtilizados() {
    materiales->reiniciarUtilizados();
    cerramientos->reiniciarUtilizados();
    acristalamientos->reiniciarUtilizados();
    marcos->reiniciarUtilizados();
    huecos->reiniciarUtilizados();
}

void GestorBD::guardarFicheroLibreria(const std::string& ruta, const std::string& cabecera) {
    guardarLista(ruta, {materiales, cerramientos, acristalamientos, marcos, huecos, puentes}, [&](FILE* f) {
        std::fputs(cabecera.c_str(), f);
        std::fputs(" CAMBIO = NO", f);
        escribir(f);
    });
}

bool GestorBD::leerFicheroLibreria(const std::string& ruta, bool& cambio) {
    LeerBDL lector(ruta);
    if (!lector.tieneTexto()) return false;
    vaciar();
    std::string palabra;
    cambio = lector.leerTexto("CAMBIO ", palabra) == 0 && palabra == "SI";
    leer(&lector);
    return true;
}

void GestorBD::escribirMaterialesPDF(InformeLibreria& informe) {
    escribirFilasDeLista(informe, materiales, &InformeLibreria::escribirSeccionMateriales,
                         &InformeLibreria::escribirFilasMateriales);
}

void GestorBD::escribirCerramientosPDF(InformeLibreria& informe) {
    ListaTextos nombres;
    cerramientos->listarNombres(nombres);
    for (std::size_t i = 0; i < nombres.size(); ++i) {
        if (i == 0) informe.escribirSeccionComposicion();
        ListaTextos filas, mats, esps;
        if (auto* c = dynamic_cast<Layers*>(cerramientos->buscarEntrada(nombres[i])))
            c->dameFilasComposicion(filas, mats, esps);
        informe.escribirFilasComposicion(filas, mats, esps);
    }
}

void GestorBD::escribirAcristalamientosPDF(InformeLibreria& informe) {
    escribirFilasDeLista(informe, acristalamientos, &InformeLibreria::escribirSeccionAcristalamientos,
                         &InformeLibreria::escribirFilasAcristalamientos);
}

void GestorBD::escribirMarcosPDF(InformeLibreria& informe) {
    escribirFilasDeLista(informe, marcos, &InformeLibreria::escribirSeccionMarcos,
                         &InformeLibreria::escribirFilasMarcos);
}

void GestorBD::escribirHuecosPDF(InformeLibreria& informe) {
    ListaTextos nombres;
    huecos->listarNombres(nombres);
    for (const std::string& n : nombres)
        if (auto* h = dynamic_cast<Hueco*>(huecos->buscarEntrada(n))) h->escribirInforme(informe);
}

namespace {

// Why the text is no library file; empty when it is one (a TEMPLARY line or a record of
// a library family).
std::string problemaLibreria(const LeerBDL& lector) {
    const std::string& t = lector.dameTexto();
    if (t.find_first_not_of(" \t\r\n") == std::string::npos) return " est\xE1 vac\xEDo";
    if (t.find('\0') != std::string::npos)
        return " tiene bytes nulos (un fichero binario o en UTF-16): no es un fichero de librer\xED" "a";
    if (lector.buscarPalabra("TEMPLARY") != LeerBDL::npos) return {};
    for (const char* tipo : {"MATERIAL", "LAYERS", "GLASS-TYPE", "NAME-FRAME", "GAP", "BRIDGE"})
        if (lector.contarRegistros(tipo) > 0) return {};
    return " no es un fichero de librer\xED" "a (no tiene TEMPLARY ni registros de librer\xED" "a)";
}

}  // namespace

bool GestorBD::cargar(const std::string& fichero) {
    std::error_code e;
    if (!std::filesystem::exists(fichero, e)) return true;
    if (!std::filesystem::is_regular_file(fichero, e)) {
        error_->mostrarMensaje(fichero + " no es un fichero: no se puede abrir como librer\xED" "a", "Error");
        return false;
    }
    LeerBDL lector(fichero);
    const std::string problema = problemaLibreria(lector);
    if (!problema.empty()) {
        error_->mostrarMensaje("El fichero " + fichero + problema, "Error");
        return false;
    }
    leer(&lector);
    return true;
}

bool GestorBD::leidoEntero() const { return !tieneOmitidos() && dameFallidos() == 0; }

bool GestorBD::exportarXML(const std::string& fichero, DocumentoXML& documento) {
    try {
        documento.dameDocumento().reset();
        documento.anadirNodoRaiz("DATABASE");
        pugi::xml_node bd = documento.anadirNodoRaiz("BD");
        documento.ponerAtributo(bd, "templary", estandar ? "standard" : "user");
        const std::pair<const char*, bdLibreria*> familias[] = {
            {"gMaterials", materiales}, {"gLayers", cerramientos},      {"gNameFrames", marcos},
            {"gGlassTypes", acristalamientos}, {"gGaps", huecos}, {"gPuentesTermicos", puentes}};
        for (const auto& [etiqueta, lista] : familias)
            lista->escribirXML(documento, documento.anadirNodoRaiz(etiqueta));
        documento.guardar(fichero);
    } catch (const std::exception&) {
        return false;
    }
    return true;
}

bdLibreria* GestorBD::dameLista(int codigo) const {
    switch (codigo) {
    case 10: return acristalamientos;
    case 11: return marcos;
    case 12: return cerramientos;
    case 13: return materiales;
    case 16: return huecos;
    case 60: return puentes;
    default: return nullptr;
    }
}

ObjetoBase* GestorBD::buscar(int codigo, const std::string& nombre) const {
    bdLibreria* lista = dameLista(codigo);
    return lista ? lista->buscarEntrada(nombre) : nullptr;
}

namespace {

// True when an entry of `lista` uses an element of that name.
bool algunoUsa(bdLibreria* lista, const std::string& nombre) {
    for (int i = 0; i < lista->dameNumeroHijos(); ++i)
        if (lista->dameHijo(i)->usaElemento(nombre)) return true;
    return false;
}

}  // namespace

bool GestorBD::eliminar(int codigo, const std::string& nombre) {
    if ((codigo == 10 || codigo == 11) && algunoUsa(huecos, nombre)) return false;
    if (codigo == 13 && algunoUsa(cerramientos, nombre)) return false;
    bdLibreria* lista = dameLista(codigo);
    ObjetoBase* entrada = lista ? lista->buscarEntrada(nombre) : nullptr;
    if (!entrada || entrada->estaUtilizado()) return false;
    lista->eliminarHijo(entrada);
    return true;
}

bool GestorBD::comprobarFactorSolar() const {
    for (int i = 0; i < acristalamientos->dameNumeroHijos(); ++i) {
        float factor = 0;
        acristalamientos->dameHijo(i)->dameReal("Factor solar", factor);
        if (factor == -1) return false;
    }
    return true;
}

bool GestorBD::tieneOmitidos() const {
    for (bdLibreria* l : {static_cast<bdLibreria*>(materiales), static_cast<bdLibreria*>(cerramientos),
                          static_cast<bdLibreria*>(acristalamientos), static_cast<bdLibreria*>(marcos),
                          static_cast<bdLibreria*>(huecos), static_cast<bdLibreria*>(puentes)})
        if (l->dameOmitidos() > 0) return true;
    return false;
}
