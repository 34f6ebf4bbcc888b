#include "editor2d/nucleo/RejillaVertices.h"

#include <cstdio>
#include <cstdlib>

#include "model/Poligono.h"

std::string textoCoordenada(double valor) {
    char texto[64];
    std::snprintf(texto, sizeof texto, "%.3f", valor);
    return texto;
}

RejillaVertices::RejillaVertices() { reiniciar(0); }

const std::string& RejillaVertices::dameCelda(int fila, int columna) const {
    static const std::string vacia;
    if (fila < 0 || fila >= dameNumeroFilas() || columna < 0 || columna > 2) return vacia;
    return celdas_[fila][columna];
}

void RejillaVertices::ponCelda(int fila, int columna, const std::string& texto) {
    if (fila < 0 || fila >= dameNumeroFilas() || columna < 0 || columna > 2) return;
    celdas_[fila][columna] = texto;
}

void RejillaVertices::escribirCabecera() {
    celdas_[0] = {cabecera_, "  X", "  Y"};
}

void RejillaVertices::etiquetar(int fila) { celdas_[fila][0] = "V" + std::to_string(fila); }

void RejillaVertices::reiniciar(int numeroVertices) {
    numeroVertices_ = numeroVertices;
    celdas_.assign(numeroVertices + 2, std::vector<std::string>(3));
    escribirCabecera();
    for (int fila = 1; fila < dameNumeroFilas(); ++fila) etiquetar(fila);
}

void RejillaVertices::mostrarVertices(const Poligono* poligono) {
    if (!poligono) return;
    const int n = poligono->dameNumeroVertices();
    reiniciar(n);
    for (int i = 1; i <= n; ++i) {
        double x = 0, y = 0;
        colocacion.aPlano(poligono->dameX(i - 1), poligono->dameY(i - 1), x, y);
        celdas_[i][1] = textoCoordenada(x);
        celdas_[i][2] = textoCoordenada(y);
    }
}

bool RejillaVertices::actualizarPoligono(Poligono* poligono) const {
    if (!poligono) return false;
    poligono->ponEntero("nVertices", numeroVertices_);
    for (int i = 1; i <= numeroVertices_; ++i) {
        poligono->ponCoordenadaTexto("X", i - 1, dameCelda(i, 1));
        poligono->ponCoordenadaTexto("Y", i - 1, dameCelda(i, 2));
    }
    colocacion.pasarAPropio(*poligono);
    return true;
}

bool RejillaVertices::filaLlena(int fila) const {
    return !dameCelda(fila, 1).empty() && !dameCelda(fila, 2).empty();
}

int RejillaVertices::ultimaFilaLlena() const {
    const int ultima = dameNumeroFilas() - 1;
    if (filaLlena(ultima)) return ultima;
    if (filaLlena(ultima - 1)) return ultima - 1;
    return ultima - 2;
}

bool RejillaVertices::leerCoordenada(int fila, int columna, double& valor) const {
    const std::string& texto = dameCelda(fila, columna);
    if (texto.empty()) return false;
    char* fin = nullptr;
    valor = std::strtod(texto.c_str(), &fin);
    while (*fin == ' ') ++fin;
    return *fin == '\0';
}

std::pair<int, int> RejillaVertices::primeraCeldaMala() const {
    double valor = 0;
    for (int fila = 1; fila <= ultimaFilaLlena(); ++fila)
        for (int columna = 1; columna <= 2; ++columna)
            if (!leerCoordenada(fila, columna, valor)) return {fila, columna};
    return {0, 0};
}

void RejillaVertices::rectangulo(double px, double py, double qx, double qy, bool alineado) {
    reiniciar(4);
    const double xs[4] = {px, alineado ? px : qx, qx, alineado ? qx : px};
    const double ys[4] = {py, alineado ? qy : py, qy, alineado ? py : qy};
    for (int i = 0; i < 4; ++i) {
        celdas_[i + 1][1] = textoCoordenada(xs[i]);
        celdas_[i + 1][2] = textoCoordenada(ys[i]);
    }
}

void RejillaVertices::anadirVertice(double x, double y) {
    int destino = dameNumeroFilas() - 2;
    if (destino < 1 || filaLlena(destino)) {
        celdas_.emplace_back(3);
        destino = dameNumeroFilas() - 2;
        celdas_[destino + 1] = {"", "", ""};
        etiquetar(destino);
        etiquetar(destino + 1);
    }
    numeroVertices_ = dameNumeroFilas() - 2;
    celdas_[destino][1] = textoCoordenada(x);
    celdas_[destino][2] = textoCoordenada(y);
}

int RejillaVertices::verticeMasCercano(double x, double y, double& distancia2) const {
    int elegido = 0;
    distancia2 = 50000000.0;
    for (int fila = 1; fila <= numeroVertices_; ++fila) {
        double vx = 0, vy = 0;
        if (!leerCoordenada(fila, 1, vx) || !leerCoordenada(fila, 2, vy)) continue;
        const double d = (vx - x) * (vx - x) + (vy - y) * (vy - y);
        if (d <= distancia2) {
            distancia2 = d;
            elegido = fila;
        }
    }
    return elegido;
}

void RejillaVertices::moverVertice(int fila, double x, double y) {
    if (fila < 1 || fila > numeroVertices_) return;
    celdas_[fila][1] = textoCoordenada(x);
    celdas_[fila][2] = textoCoordenada(y);
}

void RejillaVertices::borrarVertice(int fila) {
    if (fila < 1 || fila > numeroVertices_) return;
    for (int r = fila; r + 1 < dameNumeroFilas(); ++r) {
        celdas_[r][1] = celdas_[r + 1][1];
        celdas_[r][2] = celdas_[r + 1][2];
    }
    celdas_.pop_back();
    --numeroVertices_;
}

bool RejillaVertices::abrirFilaEntrada(int fila) {
    const int ultima = dameNumeroFilas() - 1;
    if (fila != ultima || !filaLlena(ultima - 1) || !dameCelda(ultima, 1).empty() ||
        !dameCelda(ultima, 2).empty())
        return false;
    celdas_.emplace_back(3);
    ++numeroVertices_;
    etiquetar(ultima);
    etiquetar(ultima + 1);
    return true;
}
