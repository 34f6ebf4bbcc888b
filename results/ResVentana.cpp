#include "ResVentana.h"

#include <cstdlib>
#include <vector>

#include "LecturaResultados.h"

ResVentana::ResVentana(const std::string& nombre) : Contenedor(nombre) { tipo = 4; }

float ResVentana::leerFicheroVentana(std::FILE* f) {
    invierno_ = verano_ = Dia{};
    inviernoLeido_ = veranoLeido_ = false;
    nombreMotor_.clear();
    area_ = 0;
    // The name may hold blanks: it runs up to " Area:".
    std::string cabecera;
    try {
        cabecera = leerLineaResultados(f);
    } catch (const ErrorResultados&) {
        throw ErrorResultados("est\xE1 vac\xEDo");
    }
    const std::size_t marca = cabecera.rfind(" Area:");
    nombreMotor_ = cabecera.substr(0, marca);
    area_ = marca == std::string::npos ? 0.0f
                                       : static_cast<float>(std::atof(cabecera.c_str() + marca + 6));
    // Rows up to the first that is not the next hour; a day whose rows all came is kept.
    std::vector<Fila> filas;
    std::string motivo;
    for (;;) {
        int hora = 0;
        Fila fila{};
        float* c = fila.data();
        const int n = std::fscanf(f, "%d %f %f %f %f %f %f %f %f %f %f %f %f %f %f\n", &hora, &c[0], &c[1], &c[2],
                                  &c[3], &c[4], &c[5], &c[6], &c[7], &c[8], &c[9], &c[10], &c[11], &c[12], &c[13]);
        if (n == EOF) break;
        const std::string linea = "la l\xEDnea " + std::to_string(filas.size() + 2);
        if (n != 15) motivo = linea + " no tiene los 15 n\xFAmeros de la fila de la hora " + std::to_string(filas.size());
        else if (hora != int(filas.size()))
            motivo = linea + " es la fila de la hora " + std::to_string(hora) + ", no la de la hora " +
                     std::to_string(filas.size());
        if (!motivo.empty()) break;
        filas.push_back(fila);
    }
    const int total = horaDeLaCorrida(kRegistrosPorEspacio, 0);
    if (motivo.empty() && int(filas.size()) < total)
        motivo = "tiene " + std::to_string(filas.size()) + " horas de las " + std::to_string(total) + " del c\xE1lculo";
    const auto copiar = [&filas](int primera, Dia& dia) {
        if (int(filas.size()) < primera + horas) return false;
        for (int h = 0; h < horas; ++h) dia[std::size_t(h)] = filas[std::size_t(primera + h)];
        return true;
    };
    inviernoLeido_ = copiar(primeraHoraInvierno, invierno_);
    veranoLeido_ = copiar(primeraHoraVerano, verano_);
    if (!motivo.empty()) throw ErrorResultados(motivo);
    return area_;
}

double ResVentana::dameValorSerie(int serie, int hora) const {
    if (serie < 0 || serie >= series || hora < 0 || hora >= horas) return 0;
    const auto& fila = (serie < 8 ? verano_ : invierno_)[hora];
    const int k = serie % 8;
    if (k < 6) return double(fila[2 * k]) + double(fila[2 * k + 1]);
    return fila[k == 6 ? 12 : 13];
}
