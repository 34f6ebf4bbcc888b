#include "Vista.h"

#include <algorithm>
#include <cstdio>

#include "common/Cambios.h"
#include "common/Contenedor.h"
#include "common/Util.h"

Vista::Vista(ObjetoBase& o, Formulario& f) : objeto(o), formulario(f) { objeto.ponVista(this); }

Vista::~Vista() {
    if (objeto.dameVista() == this) objeto.quitarVista();
}

void Vista::mostrar() {
    actualizarFormulario();
    formulario.mostrarModal();
}

void Vista::pulsarAceptar() {
    if (!comprobarCajas()) return;
    if (aceptar()) {
        actualizarFormulario();
        return;
    }
    marcarCambios();
    formulario.cerrar();
}

void Vista::pulsarCancelar() { formulario.cerrar(); }

std::string formatearNumero(const std::string& texto, const char* formato) {
    float valor = 0;
    Util::textoAReal(valor, texto);
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, formato, static_cast<double>(valor));
    return buffer;
}

int indiceEnLista(const ListaTextos& lista, const std::string& texto) {
    const auto i = std::find(lista.begin(), lista.end(), texto);
    return i == lista.end() ? -1 : static_cast<int>(i - lista.begin());
}

void NumerosMostrados::mostrar(Formulario& formulario, const std::string& control, const std::string& guardado,
                               const char* formato) {
    const std::string mostrado = formato ? formatearNumero(guardado, formato) : guardado;
    formulario.ponTexto(control, mostrado);
    anotar(control, mostrado, guardado);
}

void NumerosMostrados::anotar(const std::string& control, const std::string& mostrado, const std::string& guardado) {
    cajas_.mostrar(control, mostrado, guardado);
}

bool NumerosMostrados::tecleado(const Formulario& formulario, const std::string& control) const {
    return cajas_.tecleado(control, formulario.dameTexto(control));
}

std::string NumerosMostrados::texto(const Formulario& formulario, const std::string& control) const {
    return cajas_.texto(control, formulario.dameTexto(control));
}

void Vista::rellenarEdicion(const std::string& control, const std::string& clave, const char* formato) {
    std::string texto;
    objeto.dameTexto(clave, texto);
    objeto.dameEstado(clave, estado);
    mostrados.mostrar(formulario, control, texto, formato);
    formulario.ponColor(control, estado);
}

void Vista::rellenarLista(const std::string& control, const ListaTextos& elementos,
                          const std::string& clave) {
    std::string texto;
    objeto.dameTexto(clave, texto);
    objeto.dameEstado(clave, estado);
    formulario.ponElementos(control, elementos);
    formulario.seleccionar(control, indiceEnLista(elementos, texto));
    formulario.ponColor(control, estado);
}

void Vista::escribir(const std::string& clave, const std::string& control) {
    if (!mostrados.tecleado(formulario, control)) return;
    objeto.ponTexto(clave, formulario.dameTexto(control));
}

void Vista::marcarUtilizado(Contenedor* lista, const std::string& nombre) {
    if (!lista) return;
    if (ObjetoBase* entrada = lista->buscarPorNombre(nombre)) entrada->ponBooleano("Utilizado", 1);
}

void Vista::marcarCambios() { dameCambios().ponBooleano("Cambios", 1); }
