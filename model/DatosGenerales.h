#pragma once

#include <string>
#include <vector>

#include "common/ObjetoBase.h"
#include "common/PropiedadesEnTabla.h"

template <class T>
class TablaPropiedades;

// The general data the editors' general-data form shows: project name, locality,
// default space height, building rotation and a day and month with the date 13 days
// before it. Named "Datos"; no file holds it.
class DatosGenerales : public PropiedadesEnTabla<DatosGenerales, ObjetoBase> {
public:
    explicit DatosGenerales(const std::string& nombre);

    void ponTexto(const std::string& propiedad, const std::string& valor) override;
    void ponEstado(const std::string& propiedad, Estado estado);

    // Derives the earlier date and colours day and month; answers the input-error flag
    // as it was before the call.
    int comprobarFecha();
    void listarMeses(std::vector<std::string>& lista);

private:
    friend class PropiedadesEnTabla<DatosGenerales, ObjetoBase>;
    // Texts, reals and numbers answered, typed and coloured by name.
    static const TablaPropiedades<DatosGenerales>& propiedades();

    Estado estadoNombre_ = clGreen;
    std::string localidad_;
    Estado estadoLocalidad_ = clGreen;
    float alturaEspacios_ = 3.0f;   // m
    Estado estadoAlturaEspacios_ = clGreen;
    float anguloEdificio_ = 0;      // degrees
    Estado estadoAnguloEdificio_ = clGreen;
    int dia_ = 15;
    Estado estadoDia_ = clGreen;
    int diaAnterior_ = 1;
    int mes_ = 1;
    Estado estadoMes_ = clGreen;
    int mesAnterior_ = 1;
};
