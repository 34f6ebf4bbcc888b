/*
 * Keeps a project's general data behind a table that maps property names to member pointers, so
 * texts and colours are read and written by name. The name alone bypasses the table on writing,
 * since it must pass a check first. Day and month are stored separately, and comprobarFecha then
 * judges them as a pair and derives the earlier date.
 */
#include "DatosGenerales.h"

#include "Fecha.h"
#include "TextoNumero.h"
#include "common/TablaPropiedades.h"

DatosGenerales::DatosGenerales(const std::string& nombre) : PropiedadesEnTabla(nombre) {}

// The reals show two decimals; the name's state is kept but not answered.
const TablaPropiedades<DatosGenerales>& DatosGenerales::propiedades() {
    using D = DatosGenerales;
    using T = TablaPropiedades<D>;
    using F = T::Fila;
    using Marca = T::Marca;
    // Built once, on the first call, and shared by every instance: rows hold member pointers, not
    // values.
    static const T tabla(
        {
            // Set by hand: a typed name must be able to stand in a record.
            F("Nombre", &D::nombre).conEstado(&D::estadoNombre_).sinConsultaDeEstado().soloLectura(),
            F("Localidad", &D::localidad_).conEstado(&D::estadoLocalidad_).marcando(Marca::ninguna),
            T::real("Altura espacios", &D::alturaEspacios_, &D::estadoAlturaEspacios_, 0, 20, 0),
            T::real("Building", &D::anguloEdificio_, &D::estadoAnguloEdificio_, 0, 360, 0),
            F("Dia", &D::dia_).conEstado(&D::estadoDia_).conRango(0, 31, 15),
            F("Mes", &D::mes_).conEstado(&D::estadoMes_).conRango(1, 12, 1),
            F("Dia anterior", &D::diaAnterior_).soloLectura(),
            F("Mes anterior", &D::mesAnterior_).soloLectura(),
        },
        {textoFijo, nullptr, nullptr});
    return tabla;
}

void DatosGenerales::ponTexto(const std::string& propiedad, const std::string& valor) {
    if (propiedad != "Nombre") {
        propiedades().ponTexto(*this, propiedad, valor);
    } else if (comprobarNombreDeRegistro(valor)) {
        ponTextoEstado(nombre, estadoNombre_, valor, "Nuevo");
    }
}

void DatosGenerales::ponEstado(const std::string& propiedad, Estado estado) {
    const auto* fila = propiedades().buscar(propiedad);
    // Unknown properties and rows without a state, such as "Dia anterior", are ignored.
    if (fila && fila->estado) this->*(fila->estado) = estado;
}

int DatosGenerales::comprobarFecha() {
    const Fecha fecha(dia_, mes_);
    const bool valida = fecha.esValida();
    fecha.restarDias(13, diaAnterior_, mesAnterior_);
    // Both turn red together, since 31 and 2 each fit their own range but form no date.
    estadoDia_ = valida ? clBlack : clRed;
    estadoMes_ = valida ? clBlack : clRed;
    const int antes = errorEntrada;
    // An earlier error code is kept, and a valid date does not clear it. The first failure returns
    // 0 while errorEntrada becomes 1.
    if (!valida && errorEntrada == 0) errorEntrada = 1;
    return antes;
}

void DatosGenerales::listarMeses(std::vector<std::string>& lista) { Fecha::listarMeses(lista); }
