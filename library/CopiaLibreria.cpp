#include "CopiaLibreria.h"

#include "GestorBD.h"
#include "Hueco.h"
#include "Layers.h"
#include "Marco.h"
#include "Acristalamiento.h"
#include "Material.h"

namespace {

// Creates `nombre` of family `codigo` in the target as a copy of the source's entry, after
// `antes` has prepared it (links to the target's lists). Null when the target already has
// it or the source lacks it.
template <class Preparar>
ObjetoBase* copiarUna(int codigo, const std::string& nombre, GestorBD& origen, GestorBD& destino,
                      std::vector<EntradaCopiada>& copiadas, Preparar antes) {
    ObjetoBase* fuente = origen.buscar(codigo, nombre);
    bdLibreria* lista = destino.dameLista(codigo);
    if (!fuente || !lista || lista->buscarEntrada(nombre)) return nullptr;
    ObjetoBase* nueva = lista->buscarEntrada(lista->crearHijo(nombre, static_cast<unsigned char>(codigo), 0));
    if (!nueva) return nullptr;
    antes(*fuente, *nueva);
    nueva->copiar(fuente);
    copiadas.push_back({codigo, nueva->dameGrupo(), nueva->dameNombre()});
    return nueva;
}

void nada(ObjetoBase&, ObjetoBase&) {}

void copiarCerramiento(const std::string& nombre, GestorBD& origen, GestorBD& destino,
                       std::vector<EntradaCopiada>& copiadas) {
    copiarUna(Layers::codigo, nombre, origen, destino, copiadas, [&](ObjetoBase& fuente, ObjetoBase& nueva) {
        ListaTextos capas;
        fuente.dameLista("Materiales", capas);
        for (const std::string& m : capas) copiarUna(Material::codigo, m, origen, destino, copiadas, nada);
        nueva.ponBdMateriales(destino.dameMateriales());
    });
}

void copiarHueco(const std::string& nombre, GestorBD& origen, GestorBD& destino,
                 std::vector<EntradaCopiada>& copiadas) {
    copiarUna(Hueco::codigo, nombre, origen, destino, copiadas, [&](ObjetoBase& fuente, ObjetoBase& nueva) {
        std::string marco, vidrio;
        fuente.dameTexto("Marco", marco);
        fuente.dameTexto("Acristalamiento", vidrio);
        copiarUna(Marco::codigo, marco, origen, destino, copiadas, nada);
        copiarUna(Acristalamiento::codigo, vidrio, origen, destino, copiadas, nada);
        nueva.ponBdHueco(destino.dameMarcos(), destino.dameAcristalamientos());
    });
}

}  // namespace

std::vector<EntradaCopiada> copiarEntradas(const ListaTextos& nombres, int codigo, GestorBD& origen,
                                           GestorBD& destino) {
    std::vector<EntradaCopiada> copiadas;
    for (const std::string& n : nombres) {
        if (codigo == Layers::codigo) copiarCerramiento(n, origen, destino, copiadas);
        else if (codigo == Hueco::codigo) copiarHueco(n, origen, destino, copiadas);
        else copiarUna(codigo, n, origen, destino, copiadas, nada);
    }
    return copiadas;
}
