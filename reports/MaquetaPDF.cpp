#include "MaquetaPDF.h"

#include "PDFHaru.h"
#include "platform/ErrorFichero.h"
#include "platform/PuertoUI.h"
#include "platform/Rutas.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

MaquetaPDF::MaquetaPDF(PDF& pdf, std::string carpetaLogos)
    : pdf_(&pdf), carpetaLogos_(std::move(carpetaLogos)) {}

MaquetaPDF::MaquetaPDF(std::string carpetaLogos)
    : propio_(std::make_unique<PDFHaru>()), pdf_(propio_.get()),
      carpetaLogos_(std::move(carpetaLogos)) {}

MaquetaPDF::~MaquetaPDF() = default;

bool MaquetaPDF::abrirFichero(const std::string& ruta, const std::string& mensaje) {
    if (pdf_->abrirFichero(ruta) != -1)
        return true;
    damePuertoUI().mostrar(mensaje, "Informaci\xF3n", PuertoUI::Icono::informacion);
    descartar();
    return false;
}

bool MaquetaPDF::cerrarDocumento() {
    if (pdf_ == &descartado_)
        return false;
    try {
        pdf_->cerrar();
        return true;
    } catch (const ErrorFichero& e) {
        damePuertoUI().mostrar(std::string(e.what()) + ": el documento anterior sigue como estaba.\n", "Error",
                               PuertoUI::Icono::error);
        descartar();
        return false;
    }
}

std::tm MaquetaPDF::ahora() {
    std::time_t t = std::time(nullptr);
    std::tm momento{};
    localtime_r(&t, &momento);
    return momento;
}

void MaquetaPDF::usarFuente(const char* nombre, float tamano) {
    medirCon(nombre);
    pdf_->fijarFuente(fuente_, tamano);
}

void MaquetaPDF::medirCon(const char* nombre) { fuente_ = pdf_->buscarFuente(nombre, "winansi", 0); }

void MaquetaPDF::cambiarTamano(float tamano) { pdf_->fijarFuente(fuente_, tamano); }

float MaquetaPDF::anchoTexto(const std::string& texto) {
    return pdf_->dameAnchoTexto(texto, fuente_, pdf_->dameTamanoFuente());
}

ListaTextos MaquetaPDF::partirEnLineas(const std::string& texto, float ancho,
                                       const std::function<float(const std::string&)>& medir) {
    ListaTextos lineas;
    std::string actual;
    std::size_t i = 0;
    while (i < texto.size()) {
        const std::size_t fin = std::min(texto.find(' ', i), texto.size());
        const std::string palabra = texto.substr(i, fin - i);
        i = fin + 1;
        if (palabra.empty()) continue;
        const std::string junto = actual.empty() ? palabra : actual + " " + palabra;
        if (actual.empty() || medir(junto) <= ancho) {
            actual = junto;
        } else {
            lineas.push_back(actual);
            actual = palabra;
        }
    }
    if (!actual.empty()) lineas.push_back(actual);
    return lineas;
}

void MaquetaPDF::linea(float x0, float y0, float x1, float y1) {
    pdf_->moverA(x0, y0);
    pdf_->trazarLineaA(x1, y1);
    pdf_->trazar();
}

void MaquetaPDF::rectangulo(float x, float y, float ancho, float alto) {
    pdf_->dibujarRectangulo(x, y, ancho, alto);
    pdf_->trazar();
}

bool MaquetaPDF::colocarImagenCentrada(const std::string& ruta, float escala, float centro,
                                       float& y, const std::function<bool()>& saltar) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(ruta, error))
        return false;
    const int imagen = pdf_->abrirJPEG(ruta);
    const float ancho = static_cast<float>(pdf_->dameAnchoImagen(imagen));
    const float alto = static_cast<float>(pdf_->dameAltoImagen(imagen));
    y -= escala * alto;
    if (saltar())
        y -= escala * alto;
    pdf_->colocarImagen(imagen, centro - escala * ancho / 2, y, escala);
    pdf_->cerrarImagen(imagen);
    return true;
}

bool MaquetaPDF::existeLogo(const std::string& nombre, std::string& ruta) const {
    ruta = resolverRuta(carpetaLogos_, nombre);
    std::error_code error;
    return std::filesystem::is_regular_file(ruta, error);
}

std::string MaquetaPDF::fechaCorta(const std::tm& m) {
    char texto[32];
    std::snprintf(texto, sizeof texto, "%02d/%02d/%04d", m.tm_mday, m.tm_mon + 1,
                  m.tm_year + 1900);
    return texto;
}

void MaquetaPDF::escribirCentrado(float x0, float x1, float y, const std::string& texto) {
    pdf_->escribirXY(texto, (x0 + x1) / 2 - anchoTexto(texto) / 2, y);
}

// Drops characters from the end until the text is narrower than `disponible`.
std::string MaquetaPDF::cortar(std::string texto, float disponible) {
    while (!texto.empty() && !(disponible > anchoTexto(texto)))
        texto.pop_back();
    return texto;
}

std::pair<std::string, std::string> MaquetaPDF::partir(const std::string& texto, float disponible) {
    const std::string cabe = cortar(texto, disponible);
    std::size_t corte = cabe.size();
    if (corte < texto.size() && texto[corte] != ' ') {
        const std::size_t blanco = cabe.rfind(' ');
        if (blanco != std::string::npos && blanco > 0) corte = blanco;
    }
    const std::size_t resto = texto.find_first_not_of(' ', corte);
    return {texto.substr(0, corte), resto == std::string::npos ? std::string() : texto.substr(resto)};
}

void MaquetaPDF::escribirTextoAlineado(const std::string& texto, float x0, float x1, float y,
                                         const std::string& alineacion) {
    const float ancho = x1 - x0;
    if (alineacion == "Izquierda") {
        const std::string t = ancho > anchoTexto(texto) ? texto : cortar(texto, ancho - 2);
        if (!t.empty())
            pdf_->escribirXY(t, x0 + 0.1f * cm, y);
        return;
    }
    if (alineacion != "Centrado" && alineacion != "Derecha")
        return;
    const std::string t = cortar(texto, ancho);
    if (t.empty())
        return;
    const float w = anchoTexto(t);
    if (alineacion == "Centrado")
        pdf_->escribirXY(t, (x0 + x1) / 2 - w / 2, y);
    else
        pdf_->escribirXY(t, x1 - w - 0.2f * cm, y);
}

std::string MaquetaPDF::generarReferencia(const std::tm& m, long r1, long r2) {
    const long s = m.tm_mday + (m.tm_mon + 1) + (m.tm_year + 1900) + m.tm_hour + m.tm_min +
                   r1 % 122416835L;
    const long t = r2 % 1471167099L;
    char texto[40];
    std::snprintf(texto, sizeof texto, "%04lX%04lX", s, t);
    return texto;
}

// The process's long generator is never seeded, as the reference has always been drawn.
std::string MaquetaPDF::generarReferencia() {
    const long r1 = random();
    const long r2 = random();
    return generarReferencia(ahora(), r1, r2);
}

// Ruled tables.

namespace {

float bordeTabla(float izquierda, float derecha, float distancia) {
    return distancia < 0 ? izquierda : derecha - distancia * MaquetaPDF::cm;
}

const char* alineacionTexto(char a) {
    return a == 'R' ? "Derecha" : a == 'C' ? "Centrado" : "Izquierda";
}

}  // namespace

void MaquetaPDF::reglasTabla(const Tabla& tabla, float izquierda, float derecha, float y0,
                             float y1) {
    linea(izquierda, y0, izquierda, y1);
    for (const auto& c : tabla.columnas) {
        const float x = bordeTabla(izquierda, derecha, c.derecha);
        linea(x, y0, x, y1);
    }
}

void MaquetaPDF::dibujarCabecera(const Tabla& tabla, float izquierda, float derecha, float y,
                               float alto) {
    usarFuente("Helvetica-Bold", 8);
    rectangulo(izquierda, y, derecha - izquierda, alto);
    reglasTabla(tabla, izquierda, derecha, y, y + alto);
    for (std::size_t i = 0; i < tabla.columnas.size(); ++i) {
        const auto& c = tabla.columnas[i];
        const float x0 = bordeTabla(izquierda, derecha, c.izquierda) + (i == 0 ? 0.1f * cm : 0.0f);
        const float x1 = bordeTabla(izquierda, derecha, c.recorte >= 0 ? c.recorte : c.derecha);
        if ((i == 0 && !tabla.primeraCentrada) || c.etiqueta) {
            pdf_->escribirXY(c.titulo1, i == 0 ? x0 : x0 + 0.1f * cm, y + 0.3f * cm);
        } else if (c.titulo2.empty()) {
            escribirTextoAlineado(c.titulo1, x0, x1, y + 0.3f * cm, "Centrado");
        } else {
            escribirTextoAlineado(c.titulo1, x0, x1, y + 0.5f * cm, "Centrado");
            escribirTextoAlineado(c.titulo2, x0, x1, y + 0.1f * cm, "Centrado");
        }
    }
}

void MaquetaPDF::celdasTabla(const Tabla& tabla, float izquierda, float derecha,
                             const ListaTextos& textos, float y) {
    usarFuente("Helvetica", 8);
    for (std::size_t i = 0; i < tabla.columnas.size() && i < textos.size(); ++i) {
        const auto& c = tabla.columnas[i];
        const float x0 = bordeTabla(izquierda, derecha, c.izquierda);
        const float x1 = bordeTabla(izquierda, derecha, c.recorte >= 0 ? c.recorte : c.derecha);
        if (c.dosLineas && c.alineacion == 'L' && anchoTexto(textos[i]) >= x1 - x0) {
            const auto [primera, segunda] = partir(textos[i], x1 - x0 - 2);
            escribirTextoAlineado(primera, x0, x1, y + 0.48f * cm, "Izquierda");
            escribirTextoAlineado(segunda, x0, x1, y + 0.12f * cm, "Izquierda");
            continue;
        }
        escribirTextoAlineado(textos[i], x0, x1, y + 0.3f * cm, alineacionTexto(c.alineacion));
    }
}

const MaquetaPDF::Tabla& MaquetaPDF::tablaMarcos() {
    static const Tabla tabla{{{-1, 4, "Nombre", "", 'L'},
                              {4, 1, "U", "(W/m\xB2K)", 'R'},
                              {1, 0, "Just.", "", 'C'}},
                             false};
    return tabla;
}

ListaTextos MaquetaPDF::celdasMaterial(const ListaTextos& f) {
    if (f[1] == "PROPIEDADES")
        return {f[0], f[2], f[3], f[4], "-", f[5], ""};
    return {f[0], "-", "-", "-", f[6], "-", ""};
}
