#include "VistaParedExterior.h"

#include <cstdio>

#include "common/Contenedor.h"
#include "common/Idioma.h"
#include "common/Version.h"
#include "library/Hueco.h"
#include "library/Layers.h"
#include "model/ParedExterior.h"
#include "model/Ventana.h"
#include "platform/PuertoUI.h"

namespace {

const char* const columnasValores[] = {"X", "Y", "Altura", "Anchura", "Retranqueo"};
const char* const edicionesValores[] = {"edX", "edY", "edAlto", "edAncho", "edRetran"};

std::string textoReal(float valor) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.2f", static_cast<double>(valor));
    return buffer;
}

ListaTextos nombresDe(Contenedor* lista) {
    ListaTextos nombres;
    if (lista) lista->listarNombres(nombres);
    return nombres;
}

}  // namespace

VistaParedExterior::VistaParedExterior(ParedExterior& p, Formulario& f)
    : VistaPared(p, f), pared(p), cerramientos(dameBdCerramientos(3)), idioma(dameIdioma()) {
    numeroHuecos = pared.dameNumeroHijos();
    nombresOriginales = nombresVentanas();
    for (const auto& nombre : nombresOriginales)
        if (auto* v = dynamic_cast<Ventana*>(pared.buscarPorNombre(nombre))) v->guardarValores();
    traducirTextos();
}

VistaParedExterior::~VistaParedExterior() = default;

ListaTextos VistaParedExterior::nombresVentanas() {
    ListaTextos nombres;
    pared.dameLista("Ventanas", nombres);
    return nombres;
}

void VistaParedExterior::traducirTextos() {
    const auto t = [this](const std::string& clave) { return idioma->traducirParedExterior(clave); };
    formulario.ponTexto("caption", t("Nombre"));
    formulario.ponTexto("lbCerramiento", t("Cerramiento"));
    formulario.ponTexto("lbTipoParamento", t("Tipo"));
    formulario.ponTexto("lbHuecos", t("Huecos"));
    formulario.ponTexto("btnAnadir", t("A\xF1" "adir"));
    formulario.ponTexto("btnEliminar", t("Eliminar"));
    formulario.ponTexto("btnCambiar", t("Cambiar"));
    formulario.ponTexto("btnAceptar", idioma->traducirBotones("Aceptar"));
    formulario.ponTexto("btnCancelar", idioma->traducirBotones("Cancelar"));
    const unsigned char edicion = dameVersion().dameCodigoVersion();
    const bool sinInclinacion = edicion == 0 || edicion == 1 || edicion == 4 || edicion == 7;
    for (const char* c : {"Label1", "Label2", "edtInclinacion"}) formulario.ponVisible(c, !sinInclinacion);
    for (const char* c : {"cbCerramiento", "lbCerramiento"}) formulario.ponVisible(c, edicion != 7);
    formulario.ponVisible("cbTipoParamento", false);
    formulario.ponVisible("lbTipoParamento", false);
}

void VistaParedExterior::actualizarFormulario() {
    rellenarLista("cbCerramiento", nombresDe(cerramientos), "Construcci\xF3n");
    rellenarLista("cbTipoParamento", {"ADIABATICO", "ESTANDAR", "MEDIANERA"}, "TipoParamento");
    std::string inclinacion;
    pared.dameTexto("Inclinaci\xF3n", inclinacion);
    formulario.ponTexto("edtInclinacion", inclinacion);
    formulario.ponElementos("cbHuecos", nombresDe(dameBdHuecos(3)));
    formulario.seleccionar("cbHuecos", 0);
    rellenarCabecera();
    const ListaTextos nombres = nombresVentanas();
    for (int fila = 1; fila <= numeroHuecos && fila <= static_cast<int>(nombres.size()); ++fila) {
        if (ObjetoBase* v = pared.buscarPorNombre(nombres[fila - 1])) rellenarFilaDe(fila, *v);
    }
    prepararFormulario();
}

void VistaParedExterior::rellenarFilaDe(int fila, ObjetoBase& v) {
    formulario.ponCelda(fila, 0, std::to_string(fila));
    std::string texto;
    v.dameTexto("Hueco", texto);
    formulario.ponCelda(fila, 1, texto);
    for (int c = 0; c < 5; ++c) {
        v.dameTexto(columnasValores[c], texto);
        formulario.ponCelda(fila, c + 2, texto);
    }
}

void VistaParedExterior::abrirProtecciones(int fila, const std::function<void(Ventana&)>& abrir) {
    if (fila < 1 || fila > pared.dameNumeroHijos()) return;
    auto* ventana = dynamic_cast<Ventana*>(pared.dameHijo(fila - 1));
    if (!ventana) return;
    abrir(*ventana);
    ventana->editadaEnDialogo = 1;
    rellenarFilaDe(fila, *ventana);
    formulario.refrescarVistaPrevia();
}

void VistaParedExterior::rellenarCabecera() {
    formulario.ponCelda(0, 1, idioma->traducirParedExterior("Hueco"));
    formulario.ponCelda(0, 2, "X (m)");
    formulario.ponCelda(0, 3, "Y (m)");
    formulario.ponCelda(0, 4, idioma->traducirParedExterior("Alto"));
    formulario.ponCelda(0, 5, idioma->traducirParedExterior("Ancho"));
    formulario.ponCelda(0, 6, "Retranqueo");
}

void VistaParedExterior::prepararFormulario() {
    for (const char* c : {"sgHuecos", "cbHuecos", "edX", "edY", "edAlto", "edAncho", "btnHueco",
                          "btnAnadir", "btnCambiar", "btnEliminar"})
        formulario.ponVisible(c, true);
    if (pared.dameNombre().find("Techo") == std::string::npos)
        formulario.ponTexto("lbHuecos", idioma->traducirParedExterior("Huecos"));
}

bool VistaParedExterior::aceptar() {
    pared.limpiarErrorEntrada();
    escribir("Construcci\xF3n", "cbCerramiento");
    marcarUtilizado(cerramientos, formulario.dameTexto("cbCerramiento"));
    escribir("Inclinaci\xF3n", "edtInclinacion");
    const ListaTextos nombres = nombresVentanas();
    for (int i = 0; i < numeroHuecos && i < static_cast<int>(nombres.size()); ++i)
        if (auto* v = dynamic_cast<Ventana*>(pared.buscarPorNombre(nombres[i])))
            v->nuevaEnDialogo = v->editadaEnDialogo = 0;
    for (auto& v : eliminadas) v->borrarActor3D();
    eliminadas.clear();
    nombresOriginales = nombres;
    pared.ponBooleano("Modificado", 1);
    return pared.dameErrorEntrada();
}

void VistaParedExterior::pulsarCancelar() {
    deshacerHuecos();
    formulario.cerrar();
}

void VistaParedExterior::rellenarFila(int fila) {
    limpiarFila(fila);
    formulario.ponCelda(fila, 0, std::to_string(fila));
    formulario.ponCelda(fila, 1, formulario.dameTexto("cbHuecos"));
    ObjetoBase aux("aux");
    for (int c = 0; c < 5; ++c) {
        const float minimo = c < 2 ? -999.0f : 0.0f;
        const float valor = aux.leerRealConRango(formulario.dameTexto(edicionesValores[c]), minimo, 999, 0);
        formulario.ponCelda(fila, c + 2, textoReal(valor));
    }
}

void VistaParedExterior::limpiarFila(int fila) {
    for (int c = 0; c < 7; ++c) formulario.ponCelda(fila, c, "");
}

void VistaParedExterior::copiarFila(int origen, int destino) {
    for (int c = 1; c < 7; ++c) formulario.ponCelda(destino, c, formulario.dameCelda(origen, c));
    formulario.ponCelda(destino, 0, std::to_string(destino));
}

void VistaParedExterior::ponerValores(Ventana& ventana, int fila) {
    ventana.ponTexto("Hueco", formulario.dameCelda(fila, 1));
    for (int c = 0; c < 5; ++c) ventana.ponTexto(columnasValores[c], formulario.dameCelda(fila, c + 2));
    ventana.calcularCoordenadas();
    formulario.refrescarVistaPrevia();
}

void VistaParedExterior::anadirHueco() {
    if (formulario.dameTexto("cbHuecos").empty() || numeroHuecos >= maximoHuecos) return;
    ++numeroHuecos;
    rellenarFila(numeroHuecos);
    const std::string nombre = pared.crearVentana(pared.dameNombre() + "_V" + std::to_string(numeroHuecos),
                                                  1, Ventana::codigo);
    auto* ventana = dynamic_cast<Ventana*>(pared.buscarPorNombre(nombre));
    if (!ventana) {
        limpiarFila(numeroHuecos--);
        return;
    }
    ventana->nuevaEnDialogo = 1;
    ponerValores(*ventana, numeroHuecos);
}

void VistaParedExterior::cambiarHueco(int fila) {
    if (formulario.dameTexto("cbHuecos").empty()) return;
    const ListaTextos nombres = nombresVentanas();
    if (fila < 1 || fila - 1 >= static_cast<int>(nombres.size())) {
        damePuertoUI().mostrar("Debe crear una ventana antes de cambiarla", "Error", PuertoUI::Icono::error);
        return;
    }
    rellenarFila(fila);
    auto* ventana = dynamic_cast<Ventana*>(pared.buscarPorNombre(nombres[fila - 1]));
    if (!ventana) return;
    ventana->editadaEnDialogo = 1;
    ponerValores(*ventana, fila);
}

void VistaParedExterior::eliminarHueco(int fila) {
    if (fila < 1 || fila > maximoHuecos) return;
    const ListaTextos nombres = nombresVentanas();
    if (fila - 1 >= static_cast<int>(nombres.size())) {
        damePuertoUI().mostrar("No ha seleccionado ninguna Ventana", "Error", PuertoUI::Icono::error);
        return;
    }
    auto* ventana = dynamic_cast<Ventana*>(pared.buscarPorNombre(nombres[fila - 1]));
    if (ventana) {
        const bool nueva = ventana->nuevaEnDialogo != 0;
        if (nueva) ventana->borrarActor3D();
        std::unique_ptr<ObjetoBase> fuera = pared.eliminarHijo(ventana);
        if (!nueva) eliminadas.push_back(std::move(fuera));
    }
    for (int f = fila; f < numeroHuecos; ++f) copiarFila(f + 1, f);
    limpiarFila(numeroHuecos);
    --numeroHuecos;
    formulario.refrescarVistaPrevia();
}

void VistaParedExterior::deshacerHuecos() {
    for (const auto& nombre : nombresVentanas()) {
        auto* ventana = dynamic_cast<Ventana*>(pared.buscarPorNombre(nombre));
        if (!ventana) continue;
        if (ventana->nuevaEnDialogo) {
            ventana->borrarActor3D();
            pared.eliminarHijo(ventana);
            --numeroHuecos;
        } else if (ventana->editadaEnDialogo) {
            ventana->restaurarValores();
            ventana->calcularCoordenadas();
            ventana->editadaEnDialogo = 0;
        }
    }
    devolverEliminadas();
}

// The deleted openings come back, with their saved values, in the order the wall had.
void VistaParedExterior::devolverEliminadas() {
    if (eliminadas.empty()) return;
    std::vector<std::unique_ptr<ObjetoBase>> hijos = std::move(eliminadas);
    eliminadas.clear();
    for (auto& h : hijos) {
        auto* v = dynamic_cast<Ventana*>(h.get());
        if (v && v->editadaEnDialogo) v->restaurarValores(), v->editadaEnDialogo = 0;
    }
    while (pared.dameNumeroHijos() > 0) hijos.push_back(pared.eliminarHijo(pared.dameHijo(0)));
    for (const auto& nombre : nombresOriginales)
        for (auto& h : hijos)
            if (h && h->dameNombre() == nombre) pared.anadirHijo(std::move(h));
    for (auto& h : hijos)
        if (h) pared.anadirHijo(std::move(h));
    numeroHuecos = pared.dameNumeroHijos();
    for (int i = 0; i < pared.dameNumeroHijos(); ++i)
        if (auto* v = dynamic_cast<Ventana*>(pared.dameHijo(i))) v->calcularCoordenadas();
}

void VistaParedExterior::seleccionarFila(int fila) {
    for (int c = 0; c < 5; ++c) formulario.ponTexto(edicionesValores[c], formulario.dameCelda(fila, c + 2));
    ListaTextos tipos = nombresDe(dameBdHuecos(3));
    const int indice = indiceEnLista(tipos, formulario.dameCelda(fila, 1));
    if (indice >= 0) formulario.seleccionar("cbHuecos", indice);
}
