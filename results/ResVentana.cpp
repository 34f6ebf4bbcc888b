#include "ResVentana.h"

#include <cstdlib>

#include "LecturaResultados.h"

ResVentana::ResVentana(const std::string& nombre) : Contenedor(nombre) { tipo = 4; }

float ResVentana::leerFicheroVentana(std::FILE* f) {
    // The name may hold blanks: it runs up to " Area:".
    const std::string cabecera = leerLineaResultados(f);
    const std::size_t marca = cabecera.rfind(" Area:");
    nombreMotor_ = cabecera.substr(0, marca);
    area_ = marca == std::string::npos ? 0.0f
                                       : static_cast<float>(std::atof(cabecera.c_str() + marca + 6));
    saltarLineas(f, 71);
    leerDia(f, invierno_);
    saltarLineas(f, 71);
    leerDia(f, verano_);
    return area_;
}

void ResVentana::leerDia(std::FILE* f, Dia& dia) {
    for (auto& fila : dia) {
        int hora = 0;
        float* c = fila.data();
        int n = std::fscanf(f, "%d %f %f %f %f %f %f %f %f %f %f %f %f %f %f\n", &hora, &c[0],
                            &c[1], &c[2], &c[3], &c[4], &c[5], &c[6], &c[7], &c[8], &c[9], &c[10],
                            &c[11], &c[12], &c[13]);
        if (n != 15) throw ErrorResultados("El fichero de la ventana " + nombre + " est\xE1 incompleto");
    }
}

double ResVentana::dameValorSerie(int serie, int hora) const {
    if (serie < 0 || serie >= series || hora < 0 || hora >= horas) return 0;
    const auto& fila = (serie < 8 ? verano_ : invierno_)[hora];
    const int k = serie % 8;
    if (k < 6) return double(fila[2 * k]) + double(fila[2 * k + 1]);
    return fila[k == 6 ? 12 : 13];
}
