#include "PDFGrabado.h"

void PDFGrabado::grabar(const std::string& operacion, std::vector<float> valores,
                        const std::string& texto) {
    ordenes_.push_back({operacion, texto, std::move(valores)});
}

void PDFGrabado::vaciar() {
    ordenes_.clear();
    textos_.clear();
}

int PDFGrabado::abrirFichero(const std::string& ruta) {
    grabar("abrirFichero", {}, ruta);
    return fallaApertura_ ? -1 : 1;
}

void PDFGrabado::cerrar() { grabar("cerrar"); }

void PDFGrabado::fijarInfo(const std::string& clave, const std::string& valor) {
    grabar("fijarInfo", {}, clave + "=" + valor);
}

void PDFGrabado::empezarPagina(float ancho, float alto) { grabar("empezarPagina", {ancho, alto}); }
void PDFGrabado::terminarPagina() { grabar("terminarPagina"); }

int PDFGrabado::buscarFuente(const std::string& nombre, const std::string& codificacion,
                             int incrustar) {
    grabar("buscarFuente", {static_cast<float>(incrustar)}, nombre + "/" + codificacion);
    for (std::size_t i = 0; i < fuentes_.size(); ++i)
        if (fuentes_[i] == nombre)
            return static_cast<int>(i);
    fuentes_.push_back(nombre);
    return static_cast<int>(fuentes_.size() - 1);
}

void PDFGrabado::fijarFuente(int fuente, float tamano) {
    grabar("fijarFuente", {static_cast<float>(fuente), tamano});
    fuente_ = fuente;
    tamano_ = tamano;
}

float PDFGrabado::dameTamanoFuente() { return tamano_; }

float PDFGrabado::dameAnchoTexto(const std::string& texto, int, float tamano) {
    return static_cast<float>(texto.size()) * anchoCaracter_ * tamano;
}

void PDFGrabado::escribirXY(const std::string& texto, float x, float y) {
    grabar("escribirXY", {x, y}, texto);
    xTexto_ = x;
    yTexto_ = y;
    const std::string nombre =
        fuente_ >= 0 && fuente_ < static_cast<int>(fuentes_.size()) ? fuentes_[fuente_] : "";
    textos_.push_back({texto, x, y, nombre, tamano_});
}

void PDFGrabado::continuarTexto(const std::string& texto) {
    grabar("continuarTexto", {}, texto);
    yTexto_ -= tamano_;
    const std::string nombre =
        fuente_ >= 0 && fuente_ < static_cast<int>(fuentes_.size()) ? fuentes_[fuente_] : "";
    textos_.push_back({texto, xTexto_, yTexto_, nombre, tamano_});
}

void PDFGrabado::trasladar(float dx, float dy) { grabar("trasladar", {dx, dy}); }
void PDFGrabado::rotar(float grados) { grabar("rotar", {grados}); }
void PDFGrabado::fijarAnchoLinea(float ancho) { grabar("fijarAnchoLinea", {ancho}); }
void PDFGrabado::moverA(float x, float y) { grabar("moverA", {x, y}); }
void PDFGrabado::trazarLineaA(float x, float y) { grabar("trazarLineaA", {x, y}); }

void PDFGrabado::dibujarRectangulo(float x, float y, float ancho, float alto) {
    grabar("dibujarRectangulo", {x, y, ancho, alto});
}

void PDFGrabado::trazar() { grabar("trazar"); }
void PDFGrabado::rellenar() { grabar("rellenar"); }
void PDFGrabado::rellenarYTrazar() { grabar("rellenarYTrazar"); }

void PDFGrabado::fijarColorRelleno(float rojo, float verde, float azul) {
    grabar("fijarColorRelleno", {rojo, verde, azul});
}

int PDFGrabado::abrirJPEG(const std::string& ruta) {
    grabar("abrirJPEG", {}, ruta);
    return 0;
}

int PDFGrabado::dameAnchoImagen(int) { return anchoImagen_; }
int PDFGrabado::dameAltoImagen(int) { return altoImagen_; }

void PDFGrabado::colocarImagen(int imagen, float x, float y, float escala) {
    grabar("colocarImagen", {static_cast<float>(imagen), x, y, escala});
}

void PDFGrabado::cerrarImagen(int imagen) { grabar("cerrarImagen", {static_cast<float>(imagen)}); }
