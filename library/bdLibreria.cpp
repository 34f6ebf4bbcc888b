#include "bdLibreria.h"

#include "ValoresLeidos.h"

#include "common/FicheroLog.h"
#include "common/LeerBDL.h"

bdLibreria::bdLibreria(const std::string& nombre) : Contenedor(nombre) {}

bdLibreria::bdLibreria(const std::string& nombre, unsigned char tipoLista) : Contenedor(nombre) {
    this->tipoLista = tipoLista;
}

bdLibreria::~bdLibreria() = default;

bool bdLibreria::leerSi(LeerBDL* lector, const std::string& clave) {
    std::string palabra;
    return lector && lector->leerTexto(clave, palabra) == 0 && palabra == "YES";
}

ObjetoBase* bdLibreria::buscarEntrada(const std::string& nombreEntrada) const {
    for (const auto& h : hijos)
        if (h->tieneNombre(nombreEntrada)) return h.get();
    return nullptr;
}

bool bdLibreria::completarReferida(bdLibreria* propia, bdLibreria* enlazada, const std::string& nombre,
                                   unsigned char codigo, int tipoReferente, const std::string& referente,
                                   const std::string& queEs) {
    if (!propia || propia->buscarEntrada(nombre)) return true;
    ObjetoBase* origen = enlazada ? enlazada->buscarEntrada(nombre) : nullptr;
    if (!origen) {
        dameFicheroLog()->anadirErrorLog(tipoReferente, referente + ": " + queEs + " \"" + nombre + "\" no existe.");
        return false;
    }
    const std::string creado = propia->crearHijo(nombre, codigo, 0);
    ObjetoBase* nuevo = propia->buscarEntrada(creado);
    if (nuevo && origen != nuevo) nuevo->copiar(origen);
    return true;
}

void bdLibreria::completarDesde(bdLibreria* otra) {
    if (!otra) return;
    ListaTextos nombres;
    otra->listarNombres(nombres);
    ListaTextos propios;
    listarNombres(propios);
    for (const std::string& n : nombres) {
        bool esta = false;
        for (const std::string& p : propios)
            if (p == n) esta = true;
        if (esta) continue;
        ObjetoBase* origen = otra->buscarEntrada(n);
        if (!origen) continue;
        std::string creado = crearHijo(n, origen->dameTipo(), 0);
        if (ObjetoBase* nuevo = buscarEntrada(creado)) nuevo->copiar(origen);
    }
}

void bdLibreria::vaciar() {
    ListaTextos nombres;
    listarNombres(nombres);
    for (const std::string& n : nombres) eliminarHijo(buscarEntrada(n));
}

void bdLibreria::liberar() {
    vaciar();
    liberarSingleton();
}

void bdLibreria::liberarSingleton() {}

void bdLibreria::escribir(FILE* f) {
    for (auto& h : hijos) h->escribirProyecto(f, 1);
}

void bdLibreria::escribirVastron(FILE* f) {
    for (auto& h : hijos) h->escribirVastron(f);
}

void bdLibreria::escribirXML(DocumentoXML& documento, pugi::xml_node padreXML) {
    for (auto& h : hijos) h->escribirXML(documento, padreXML);
}

std::unique_ptr<ObjetoBase> bdLibreria::eliminarHijo(ObjetoBase* entrada) {
    if (entrada) Contenedor::eliminarHijo(entrada);
    return nullptr;
}

void bdLibreria::copiar(ObjetoBase* otra) {
    auto* lista = dynamic_cast<bdLibreria*>(otra);
    if (!lista) return;
    ListaTextos nombres;
    lista->listarNombres(nombres);
    for (const std::string& n : nombres) {
        ObjetoBase* origen = lista->buscarEntrada(n);
        if (!origen) continue;
        std::string creado = crearHijoNombreUnico(n, origen->dameTipo());
        if (ObjetoBase* nuevo = buscarEntrada(creado)) nuevo->copiar(origen);
    }
}

void bdLibreria::reiniciarUtilizados() {
    for (auto& h : hijos) h->ponBooleano("Utilizado", 0);
}

void bdLibreria::prepararEntrada(ObjetoBase*) {}
void bdLibreria::terminarEntrada(ObjetoBase*) {}
bool bdLibreria::aceptarEntrada(ObjetoBase*, std::string&) { return true; }

void bdLibreria::cargarRegistros(LeerBDL* lector, const std::string& clave, unsigned char codigo) {
    if (!lector || !lector->tieneTexto()) return;
    FicheroLog* log = dameFicheroLog();
    const int n = lector->contarRegistros(clave);
    lector->rebobinar();
    for (int i = 0; i < n; ++i) {
        std::string nombreRegistro;
        if (!lector->leerSiguienteNombre(clave, nombreRegistro)) break;
        // The header's line, counted only for a record that is reported.
        const std::size_t posicion = lector->damePosicion();
        const auto linea = [&] { return " (l\xEDnea " + std::to_string(lector->numeroLinea(posicion)) + ")"; };
        if (nombreRegistro.size() > maxNombre) {
            log->anadirErrorLog(codigo, nombreRegistro.substr(0, maxNombre) + "..." + linea() +
                                            ": el nombre pasa de 97 caracteres; no se ha cargado.");
            anotarOmitido();
            anotarFallido();
            continue;
        }
        // A repeated name keeps the first record; the list's own name is not taken.
        if (buscarEntrada(nombreRegistro) || tieneNombre(nombreRegistro)) {
            log->anadirErrorLog(codigo, nombreRegistro + " est\xE1 repetido; no se ha cargado.");
            anotarOmitido();
            continue;
        }
        bool encontrado = true;
        LeerBDL registro(*lector, clave, "\"" + nombreRegistro + "\"", encontrado);
        if (!encontrado || !registro.tieneTexto()) {
            log->anadirErrorLog(codigo, nombreRegistro + linea() + " no se ha cargado correctamente.");
            anotarOmitido();
            anotarFallido();
            continue;
        }
        const std::string creado = crearHijo(nombreRegistro, codigo, 0);
        ObjetoBase* entrada = buscarEntrada(creado);
        if (!entrada || creado != nombreRegistro) {
            if (entrada) eliminarHijo(entrada);
            log->anadirErrorLog(codigo, nombreRegistro + linea() + " no se ha cargado correctamente.");
            anotarOmitido();
            anotarFallido();
            continue;
        }
        prepararEntrada(entrada);
        entrada->leer(&registro);
        const bool valores = comprobarValoresLeidos(*entrada, registro);
        std::string motivo;
        if (!aceptarEntrada(entrada, motivo)) {
            // Entries of lists that hand them back are deleted here.
            std::unique_ptr<ObjetoBase> suelta = Contenedor::eliminarHijo(entrada);
            log->anadirErrorLog(codigo, nombreRegistro + motivo);
            anotarFallido();
            continue;
        }
        // An entry with a value it cannot use stays (nothing of it is lost) but the list
        // was not read whole.
        if (!valores) anotarFallido();
        entrada->ponTexto("Nombre completo", nombreRegistro);
        terminarEntrada(entrada);
    }
}
