#include "VistaVentana.h"

#include "common/Directorios.h"
#include "common/Version.h"
#include "library/Hueco.h"
#include "model/Ventana.h"

namespace {

// Edit box and property of every number the dialog shows, in the order it applies them.
const std::pair<const char*, const char*> kNumeros[] = {
    {"edX", "X"}, {"edY", "Y"}, {"edRetranqueo", "Retranqueo"}, {"edAltura", "Altura"}, {"edAnchura", "Anchura"},
    {"edTransmisividad", "Transmisividad"}, {"edTransmisividadInvierno", "TransmisividadInvierno"},
    {"edTransmisividadVerano", "TransmisividadVerano"}, {"edConductancia", "Conductancia"},
    {"edConductanciaInvierno", "ConductanciaInvierno"}, {"edConductanciaVerano", "ConductanciaVerano"},
    {"edLD", "longLD"}, {"edLA", "longLA"}, {"edLB", "longLB"}, {"edLH", "longLH"},
    {"edOD", "longOD"}, {"edOA", "longOA"}, {"edOB", "longOB"}, {"edOW", "longOW"},
    {"edRD", "longRD"}, {"edRA", "longRA"}, {"edRB", "longRB"}, {"edRH", "longRH"}, {"edAngulo", "Angulo"},
    {"edAnchoLama", "Ancho lama"}, {"edDistanciaLama", "Distancia lama"}, {"edAnguloLama", "Angulo lama"},
    {"edTransmisividadLama", "Transmisividad lama"}, {"edReflectividadLama", "Reflectividad lama"},
};
const char* const kLamas[][2] = {{"rbNinguno", "Ninguno"}, {"rbHorizontal", "Horizontal"}, {"rbVertical", "Vertical"}};

}  // namespace

VistaVentana::VistaVentana(Ventana& v, Formulario& f) : Vista(v, f), ventana(v) {}

void VistaVentana::actualizarFormulario() {
    formulario.ponTexto("caption", "Hueco - " + ventana.dameNombre());
    rellenarEdicion("edNombre", "Nombre");
    for (const auto& [control, clave] : kNumeros) rellenarEdicion(control, clave, "%.2f");
    rellenarLista("cbPersiana", {"Ninguno"}, "Persiana");
    ListaTextos tipos;
    if (dameVersion().dameCodigoVersion() != 7)
        if (bdHuecos* huecos = dameBdHuecos(3)) huecos->listarNombres(tipos);
    rellenarLista("cbHueco", tipos, "Hueco");
    std::string lama;
    ventana.dameTexto("Tipo lama", lama);
    for (const auto& [boton, palabra] : kLamas) formulario.marcar(boton, lama == palabra);
    prepararFormulario();
}

void VistaVentana::prepararFormulario() {
    if (formulario.estaMarcado("rbHorizontal"))
        formulario.ponImagen("imagen", dameDirectorios()->dameRutaLIB("Horizontal.jpg"));
    else if (formulario.estaMarcado("rbVertical"))
        formulario.ponImagen("imagen", dameDirectorios()->dameRutaLIB("Vertical.jpg"));
    else
        formulario.ponImagen("imagen", "");
}

bool VistaVentana::aceptar() {
    ventana.limpiarErrorEntrada();
    const std::string nombre = formulario.dameTexto("edNombre");
    if (nombre != ventana.dameNombre() && ventana.nombreLibre(nombre)) ventana.ponNombre(nombre);
    for (const auto& [control, clave] : kNumeros) {
        if (std::string(clave) == "Angulo lama") ventana.ponAnguloLamaDialogo(formulario.dameTexto(control));
        else escribir(clave, control);
    }
    ventana.comprobarLamas();
    escribir("Hueco", "cbHueco");
    if (bdHuecos* huecos = dameBdHuecos(3)) marcarUtilizado(huecos, formulario.dameTexto("cbHueco"));
    for (const auto& [boton, palabra] : kLamas)
        if (formulario.estaMarcado(boton)) ventana.ponTexto("Tipo lama", palabra);
    ventana.calcularCoordenadas();
    return ventana.dameErrorEntrada();
}

void VistaVentana::pulsarAceptar() {
    aceptar();
    marcarCambios();
    formulario.cerrar();
}

void VistaVentana::abrirAnimacion() { ventana.abrirVisualizacionSolar(); }
