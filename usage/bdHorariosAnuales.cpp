#include "bdHorariosAnuales.h"

#include "CargadorRegistros.h"
#include "FicheroHorarios.h"
#include "HorarioAnual.h"
#include "ListasHorarios.h"
#include "common/Directorios.h"
#include "common/LeerBDL.h"

namespace {
ListasPorTipo<bdHorariosAnuales>& listas() { return ListasPorTipo<bdHorariosAnuales>::delProceso(); }
}  // namespace

bdHorariosAnuales::bdHorariosAnuales(const std::string& nombre, unsigned char tipoLista)
    : bdLibreria(nombre, tipoLista) {}

bdHorariosAnuales* bdHorariosAnuales::dameInstancia(unsigned char tipoLista) {
    return listaDelProceso<bdHorariosAnuales>(tipoLista, nombreListaHorarios(tipoLista));
}

void bdHorariosAnuales::liberarSingleton() { listas().liberar(this); }

void bdHorariosAnuales::leer(LeerBDL* lector) {
    const unsigned char k = tipoLista;
    CargadorRegistros::cargar(
        this, lector, "SCHEDULE-PD", HorarioAnual::codigo,
        [k](ObjetoBase* e, LeerBDL* r) { e->leerConOpcion(r, k); }, "SSHA");
}

void bdHorariosAnuales::dameTexto(const std::string& propiedad, std::string& valor) {
    if (propiedad == "Nombre") valor = nombre;
}

void bdHorariosAnuales::escribirProyecto(FILE* f, unsigned char opcion) {
    ListaTextos nombres;
    listarNombres(nombres);
    for (std::size_t n = 0; n < nombres.size(); ++n) {
        HorarioAnual* h = buscarHorario(nombres[n]);
        if (!h) continue;
        if (opcion == 1)
            h->escribirRegistrosPunta(f, static_cast<int>(n));
        else
            h->escribirRegistrosMotor(f, static_cast<int>(n));
    }
}

void bdHorariosAnuales::escribirVastronEdificio(FILE* f) {
    ListaTextos nombres;
    listarNombres(nombres);
    for (std::size_t n = 0; n < nombres.size(); ++n)
        if (HorarioAnual* h = buscarHorario(nombres[n]))
            h->escribirRegistrosVastron(f, static_cast<int>(n));
}

void bdHorariosAnuales::listarNombresPorClave(ListaTextos& lista, const std::string& clave) {
    for (const auto& h : hijos) {
        std::string g;
        h->dameTexto("Grupo", g);
        if (g == clave) lista.push_back(h->dameNombre());
    }
}

std::unique_ptr<ObjetoBase> bdHorariosAnuales::eliminarHijo(ObjetoBase* entrada) {
    if (!entrada) return nullptr;
    return Contenedor::eliminarHijo(entrada);
}

HorarioAnual* bdHorariosAnuales::buscarHorario(const std::string& nombreHorario) const {
    return dynamic_cast<HorarioAnual*>(buscarEntrada(nombreHorario));
}

bool bdHorariosAnuales::cargarUsuario() {
    leidos_.clear();
    return cargar();
}

bool bdHorariosAnuales::cargar() {
    const std::string ruta = dameDirectorios()->dameRutaLIB(ficheroUsuario);
    const bool leido = FicheroHorarios::cargar(
        this, ruta, HorarioAnual::codigo,
        [this]() -> ObjetoBase* { return buscarEntrada(crearHijo("horario", HorarioAnual::codigo, 0)); },
        leidos_);
    if (leido) cargado_ = true;
    return leido;
}

bool bdHorariosAnuales::guardarUsuario() {
    if (!cargado_) {
        ListaTextos leidos = leidos_;
        cargar();
        leidos_ = leidos;
    }
    return FicheroHorarios::guardar(this, dameDirectorios()->dameRutaLIB(ficheroUsuario),
                                    ficheroUsuario);
}
