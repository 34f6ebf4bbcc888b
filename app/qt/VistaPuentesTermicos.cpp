#include "VistaPuentesTermicos.h"

#include "app/Proyecto.h"
#include "common/Error.h"
#include "library/PuenteTermico.h"
#include "model/Edificio.h"
#include "model/PuentesTermicos.h"

namespace {

struct Tipo {
    const char* prefijo;
    const char* grupo;
};
constexpr Tipo kTipos[PuentesTermicos::numeroTipos] = {
    {"For", "Floors"},     {"EsqSal", "Roofs1"},   {"EsqEnt", "Roofs2"},
    {"CEsqSal", "Corners1"}, {"CEsqEnt", "Corners2"}, {"CHue", "Window and Door Openings"},
    {"CPil", "Pillars"},   {"UniVer", ""},         {"UniSol", "Solera"},
};

std::string texto(ObjetoBase& objeto, const std::string& propiedad) {
    std::string valor;
    objeto.dameTexto(propiedad, valor);
    return valor;
}

Estado estado(ObjetoBase& objeto, const std::string& propiedad) {
    Estado e = clGreen;
    objeto.dameEstado(propiedad, e);
    return e;
}

bool sinZona(const std::string& zona) { return zona.empty() || zona == "Ninguna" || zona == "-- Todas --"; }

}  // namespace

PuentesTermicos& VistaPuentesTermicos::objeto() const { return proyecto_.damePuentes(); }

const char* VistaPuentesTermicos::prefijo(int tipo) { return kTipos[tipo].prefijo; }
const char* VistaPuentesTermicos::grupo(int tipo) { return kTipos[tipo].grupo; }

std::vector<std::string> VistaPuentesTermicos::listaTipos(int tipo) const {
    ListaTextos lista;
    if (!zona_.empty()) dameBdPuentesTermicos(0)->listarNombresConValorYGrupo("Zona", zona_, grupo(tipo), lista);
    return {lista.begin(), lista.end()};
}

void VistaPuentesTermicos::mostrar() {
    std::string zona;
    Edificio::dameInstancia("Edificio")->dameTexto("Zona", zona);
    if (sinZona(zona)) dameError()->mostrar(59, "");
    if (zona != zona_) {
        zona_ = zona;
        asignarPorZona();
    }
    if (!formulario_) return;
    for (int i = 0; i < PuentesTermicos::numeroTipos; ++i) {
        const std::string p = std::string(prefijo(i)) + " ";
        FormularioPuentes::Fila f;
        f.puente = texto(objeto(), p + "puente");
        f.trans = texto(objeto(), p + "trans");
        f.longitud = texto(objeto(), p + "longitud");
        f.efe = texto(objeto(), p + "efe");
        f.estadoPuente = estado(objeto(), p + "puente");
        f.estadoTrans = estado(objeto(), p + "trans");
        f.estadoEfe = estado(objeto(), p + "efe");
        f.tipos = listaTipos(i);
        formulario_->ponFila(i, f);
    }
}

bool VistaPuentesTermicos::aceptar() {
    objeto().limpiarErrorEntrada();
    if (!formulario_) return false;
    for (int i = 0; i < PuentesTermicos::numeroTipos; ++i) {
        const std::string p = std::string(prefijo(i)) + " ";
        const FormularioPuentes::Fila f = formulario_->dameFila(i);
        objeto().ponTexto(p + "longitud", f.longitud);
        objeto().ponTexto(p + "trans", f.trans);
        objeto().ponTexto(p + "puente", f.puente);
        objeto().ponTexto(p + "efe", f.efe);
    }
    return objeto().dameErrorEntrada();
}

void VistaPuentesTermicos::elegirPuente(int tipo) {
    if (!formulario_) return;
    ObjetoBase* puente = dameBdPuentesTermicos(0)->buscarEntrada(formulario_->dameFila(tipo).puente);
    if (puente) formulario_->ponValores(tipo, texto(*puente, "Fi"), texto(*puente, "Efe"));
}

void VistaPuentesTermicos::asignarPorZona() { objeto().asignarPorZona(zona_); }
