#include "DatosGenerales.h"

#include "Fecha.h"
#include "TextoNumero.h"

DatosGenerales::DatosGenerales(const std::string& nombre) : ObjetoBase(nombre) {}

void DatosGenerales::dameTexto(const std::string& propiedad, std::string& valor) {
    if (propiedad == "Nombre") valor = nombre;
    else if (propiedad == "Localidad") valor = localidad_;
    else if (propiedad == "Altura espacios") valor = textoFijo(alturaEspacios_, 2);
    else if (propiedad == "Building") valor = textoFijo(anguloEdificio_, 2);
    else if (propiedad == "Dia") valor = std::to_string(dia_);
    else if (propiedad == "Mes") valor = std::to_string(mes_);
    else if (propiedad == "Dia anterior") valor = std::to_string(diaAnterior_);
    else if (propiedad == "Mes anterior") valor = std::to_string(mesAnterior_);
}

void DatosGenerales::dameReal(const std::string& propiedad, float& valor) {
    if (propiedad == "Altura espacios") valor = alturaEspacios_;
    else if (propiedad == "Building") valor = anguloEdificio_;
}

void DatosGenerales::dameEntero(const std::string& propiedad, int& valor) {
    if (propiedad == "Dia") valor = dia_;
    else if (propiedad == "Mes") valor = mes_;
    else if (propiedad == "Dia anterior") valor = diaAnterior_;
    else if (propiedad == "Mes anterior") valor = mesAnterior_;
}

void DatosGenerales::dameEstado(const std::string& propiedad, Estado& estado) {
    if (propiedad == "Localidad") estado = estadoLocalidad_;
    else if (propiedad == "Altura espacios") estado = estadoAlturaEspacios_;
    else if (propiedad == "Building") estado = estadoAnguloEdificio_;
    else if (propiedad == "Dia") estado = estadoDia_;
    else if (propiedad == "Mes") estado = estadoMes_;
}

void DatosGenerales::ponTexto(const std::string& propiedad, const std::string& valor) {
    if (propiedad == "Nombre") {
        if (!comprobarNombreDeRegistro(valor)) return;
        ponTextoEstado(nombre, estadoNombre_, valor, "Nuevo");
    } else if (propiedad == "Localidad") {
        localidad_ = valor;
    } else if (propiedad == "Altura espacios") {
        ponRealComprobado(alturaEspacios_, estadoAlturaEspacios_, valor, 0.0f, 20.0f, 0.0f);
    } else if (propiedad == "Building") {
        ponRealComprobado(anguloEdificio_, estadoAnguloEdificio_, valor, 0.0f, 360.0f, 0.0f);
    } else if (propiedad == "Dia") {
        ponEnteroComprobado(dia_, estadoDia_, valor, 0, 31, 15);
    } else if (propiedad == "Mes") {
        ponEnteroComprobado(mes_, estadoMes_, valor, 1, 12, 1);
    }
}

void DatosGenerales::ponEstado(const std::string& propiedad, Estado estado) {
    if (propiedad == "Nombre") estadoNombre_ = estado;
    else if (propiedad == "Localidad") estadoLocalidad_ = estado;
    else if (propiedad == "Altura espacios") estadoAlturaEspacios_ = estado;
    else if (propiedad == "Building") estadoAnguloEdificio_ = estado;
    else if (propiedad == "Dia") estadoDia_ = estado;
    else if (propiedad == "Mes") estadoMes_ = estado;
}

int DatosGenerales::comprobarFecha() {
    const Fecha fecha(dia_, mes_);
    const bool valida = fecha.esValida();
    fecha.restarDias(13, diaAnterior_, mesAnterior_);
    estadoDia_ = valida ? clBlack : clRed;
    estadoMes_ = valida ? clBlack : clRed;
    const int antes = errorEntrada;
    if (!valida && errorEntrada == 0) errorEntrada = 1;
    return antes;
}

void DatosGenerales::listarMeses(std::vector<std::string>& lista) { Fecha::listarMeses(lista); }
