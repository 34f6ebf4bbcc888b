#include "editor2d/nucleo/PlanoPantalla.h"

#include <algorithm>
#include <cstdlib>

#include "common/PuertoLienzo.h"

int redondearDecena(int n) { return n / 10 * 10; }

PlanoPantalla::PlanoPantalla(int ancho, int alto)
    : origenX(redondearDecena(redondearDecena(ancho) / 2)),
      origenY(redondearDecena(redondearDecena(alto) / 2)),
      anchoImagen(redondearDecena(ancho)),
      altoImagen(redondearDecena(alto)) {}

int PlanoPantalla::pasarAPantalla(const std::string& eje, double valor) const {
    if (eje == "X") return static_cast<int>(origenX + valor * 10.0 / tamanoCuadricula);
    if (eje == "Y") return static_cast<int>(origenY - valor * 10.0 / tamanoCuadricula);
    return static_cast<int>(valor);
}

double PlanoPantalla::pasarAPlano(const std::string& eje, double valor) const {
    if (eje == "X") return (valor - origenX * zoom) * tamanoCuadricula / (zoom * 10.0);
    if (eje == "Y") return (origenY * zoom - valor) * tamanoCuadricula / (zoom * 10.0);
    return valor;
}

void PlanoPantalla::moverEjes(Direccion direccion) {
    switch (direccion) {
    case Direccion::arriba: origenY = redondearDecena(origenY - 10); break;
    case Direccion::abajo: origenY = redondearDecena(origenY + 10); break;
    case Direccion::derecha: origenX = redondearDecena(origenX + 10); break;
    case Direccion::izquierda: origenX = redondearDecena(origenX - 10); break;
    }
}

void PlanoPantalla::dibujarFondo(PuertoLienzo& lienzo) const {
    if (!hayPlano) dibujarCuadricula(lienzo);
    const int ox = redondearDecena(origenX), oy = redondearDecena(origenY);
    lienzo.ponColorLapiz(colorNegro);
    lienzo.ponAnchoLapiz(1);
    lienzo.ponEstiloLapiz(PuertoLienzo::EstiloLapiz::continuo);
    lienzo.moverA(ox, 0);
    lienzo.lineaA(ox, redondearDecena(altoImagen));
    lienzo.moverA(0, oy);
    lienzo.lineaA(redondearDecena(anchoImagen), oy);
    lienzo.moverA(0, redondearDecena(altoImagen));
    lienzo.ponColorLapiz(0x0000FF);
}

void PlanoPantalla::dibujarCuadricula(PuertoLienzo& lienzo) const {
    lienzo.ponColorBrocha(colorBlanco);
    lienzo.ponColorLapiz(colorBlanco);
    lienzo.rellenarRectangulo(0, 0, altoImagen + 10, anchoImagen + 10);
    lienzo.ponColorLapiz(colorNegro);
    lienzo.ponAnchoLapiz(1);
    lienzo.ponEstiloLapiz(PuertoLienzo::EstiloLapiz::continuo);
    for (int x = 0; x < anchoImagen; x += 10)
        for (int y = 0; y < altoImagen; y += 10) {
            lienzo.moverA(x, y);
            lienzo.lineaA(x, y);
        }
}

void PlanoPantalla::aumentar() { zoom *= factorZoom; }

void PlanoPantalla::reducir() { zoom /= factorZoom; }

bool PlanoPantalla::ponFactorZoom(std::string& texto) {
    char* fin = nullptr;
    const double porciento = std::strtod(texto.c_str(), &fin);
    if (texto.empty() || *fin != '\0') {
        if (texto != "0.") texto = "100";
        if (texto == "100") factorZoom = 2.0;
        return false;
    }
    factorZoom = porciento * 0.01 + 1.0;
    return true;
}

void PlanoPantalla::ajustar(int anchoVista, int altoVista, int anchoFondo, int altoFondo) {
    if (anchoFondo <= 0 || altoFondo <= 0) return;
    zoom = std::min(static_cast<double>(anchoVista) / anchoFondo, static_cast<double>(altoVista) / altoFondo);
}
