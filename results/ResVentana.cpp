#include "ResVentana.h"

#include <cstdlib>
#include <vector>

#include "LecturaResultados.h"

ResVentana::ResVentana(const std::string& nombre) : Contenedor(nombre) { tipo = 4; }

float ResVentana::leerFicheroVentana(std::FILE* f) {
    // The name may hold blanks: it runs up to " Area:".
    const std::string cabecera = leerLineaResultados(f);
    const std::size_t marca = cabecera.rfind(" Area:");
    nombreMotor_ = cabecera.substr(0, marca);
    area_ = marca == std::string::npos ? 0.0f
                                       : static_cast<float>(std::atof(cabecera.c_str() + marca + 6));
    const std::string incompleto = "El fichero de la ventana " + nombre + " est\xE1 incompleto";
    std::vector<Fila> filas;
    for (;;) {
        int hora = 0;
        Fila fila{};
        float* c = fila.data();
        const int n = std::fscanf(f, "%d %f %f %f %f %f %f %f %f %f %f %f %f %f %f\n", &hora, &c[0], &c[1], &c[2],
                                  &c[3], &c[4], &c[5], &c[6], &c[7], &c[8], &c[9], &c[10], &c[11], &c[12], &c[13]);
        if (n == EOF) break;
        if (n != 15 || hora != int(filas.size())) throw ErrorResultados(incompleto);
        filas.push_back(fila);
    }
    if (int(filas.size()) < horaDeLaCorrida(kRegistrosPorEspacio, 0)) throw ErrorResultados(incompleto);
    for (int h = 0; h < horas; ++h) {
        invierno_[std::size_t(h)] = filas[std::size_t(primeraHoraInvierno + h)];
        verano_[std::size_t(h)] = filas[std::size_t(primeraHoraVerano + h)];
    }
    return area_;
}

double ResVentana::dameValorSerie(int serie, int hora) const {
    if (serie < 0 || serie >= series || hora < 0 || hora >= horas) return 0;
    const auto& fila = (serie < 8 ? verano_ : invierno_)[hora];
    const int k = serie % 8;
    if (k < 6) return double(fila[2 * k]) + double(fila[2 * k + 1]);
    return fila[k == 6 ? 12 : 13];
}
