#include "DocumentoPDF.h"

#include "PDFHaru.h"
#include "platform/PuertoUI.h"
#include "platform/Rutas.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>

int DocumentoPDF::contadorCapitulo = 0;
int DocumentoPDF::contadorSeccion = 0;
int DocumentoPDF::contadorSubseccion = 0;
int DocumentoPDF::contadorFigura = 0;

namespace {

std::string formato(const char* patron, int a, int b = 0, int c = 0) {
    char texto[64];
    std::snprintf(texto, sizeof texto, patron, a, b, c);
    return texto;
}

std::tm ahora() {
    std::time_t t = std::time(nullptr);
    std::tm momento{};
    localtime_r(&t, &momento);
    return momento;
}

}  // namespace

DocumentoPDF::DocumentoPDF(PDF& pdf, std::string carpetaLogos)
    : altoLinea(0.6f * cm), pdf_(&pdf), carpetaLogos_(std::move(carpetaLogos)),
      anchoTabla_(595 - 2 * margen - cm), margenTabla_(margen + 0.5f * cm) {
    contadorCapitulo = contadorSeccion = contadorSubseccion = contadorFigura = 0;
}

DocumentoPDF::DocumentoPDF(std::string carpetaLogos)
    : DocumentoPDF(*new PDFHaru, std::move(carpetaLogos)) {
    propio_.reset(pdf_);
}

DocumentoPDF::~DocumentoPDF() = default;

int DocumentoPDF::abrir(const std::string& fichero) {
    if (pdf_->abrirFichero(fichero) == -1) {
        damePuertoUI().mostrar(
            "No se puede crear la documentaci\xF3n. Puede ser que tenga el fichero abierto\n",
            "Informaci\xF3n", PuertoUI::Icono::informacion);
        pdf_ = &descartado_;
        return 0;
    }
    pdf_->fijarInfo("Title", "Movrel");
    pdf_->fijarInfo("Creator", "Zenda");
    pdf_->fijarInfo("Author", "QXD");
    return 1;
}

void DocumentoPDF::cerrar() { pdf_->cerrar(); }

void DocumentoPDF::usarFuente(const char* nombre, float tamano) {
    fuente_ = pdf_->buscarFuente(nombre, "winansi", 0);
    pdf_->fijarFuente(fuente_, tamano);
}

void DocumentoPDF::cambiarTamano(float tamano) { pdf_->fijarFuente(fuente_, tamano); }

float DocumentoPDF::anchoTexto(const std::string& texto) {
    return pdf_->dameAnchoTexto(texto, fuente_, pdf_->dameTamanoFuente());
}

void DocumentoPDF::linea(float x0, float y0, float x1, float y1) {
    pdf_->moverA(x0, y0);
    pdf_->trazarLineaA(x1, y1);
    pdf_->trazar();
}

bool DocumentoPDF::existeLogo(const char* nombre, std::string& ruta) const {
    ruta = resolverRuta(carpetaLogos_, nombre);
    std::error_code error;
    return std::filesystem::is_regular_file(ruta, error);
}

std::string DocumentoPDF::fechaCorta(const std::tm& m) {
    char texto[32];
    std::snprintf(texto, sizeof texto, "%02d/%02d/%04d", m.tm_mday, m.tm_mon + 1,
                  m.tm_year + 1900);
    return texto;
}

void DocumentoPDF::escribirPortada(const ListaTextos& textos) {
    proyecto_ = textos.size() > 0 ? textos[0] : std::string();
    const std::string subtitulo = textos.size() > 1 ? textos[1] : std::string();
    fecha_ = fechaCorta(ahora());
    float y = altoPagina_ - margen;
    pdf_->empezarPagina(anchoPagina_, altoPagina_);
    usarFuente("Helvetica-Bold", 12);
    pdf_->fijarAnchoLinea(2);
    linea(margen, altoPagina_ - 4.2f * cm, anchoPagina_ - margen, altoPagina_ - 4.2f * cm);
    cambiarTamano(14);
    tituloCabecera_ = "Movrel: " + subtitulo;
    escribirTextoAlineado(subtitulo, margen, anchoPagina_ - margen, altoPagina_ - 3.8f * cm,
                          "Centrado");
    std::string logo;
    if (existeLogo("MOVREL.jpg", logo)) {
        const int imagen = pdf_->abrirJPEG(logo);
        y = 0.4f * altoPagina_;
        pdf_->colocarImagen(imagen, anchoPagina_ / 2 - 0.7f * pdf_->dameAnchoImagen(imagen) / 2,
                            y, 0.7f);
        pdf_->cerrarImagen(imagen);
    }
    cambiarTamano(12);
    const float x = margen + cm;
    y -= 5 * altoLinea;
    y -= 18;
    pdf_->escribirXY("Proyecto: " + proyecto_, x, y);
    y -= 18;
    pdf_->escribirXY("Fecha: " + fecha_, x, y);
    pdf_->fijarAnchoLinea(2);
    linea(margen, 3 * cm, anchoPagina_ - margen, 3 * cm);
    cambiarTamano(12);
    pdf_->terminarPagina();
}

void DocumentoPDF::nuevaPagina() {
    pdf_->empezarPagina(anchoPagina_, altoPagina_);
    escribirCabeceraPagina(numeroPagina_);
    ++numeroPagina_;
    yActual = altoPagina_ - 4.3f * cm;
    xActual = margen;
}

void DocumentoPDF::terminarPagina() {
    pdf_->terminarPagina();
    yActual = yTabla = static_cast<float>(altoPagina_);
}

void DocumentoPDF::escribirCabeceraPagina(int numero) {
    usarFuente("Helvetica", 10);
    pdf_->fijarAnchoLinea(1);
    linea(margen, altoPagina_ - 2.7f * cm, anchoPagina_ - margen, altoPagina_ - 2.7f * cm);
    std::string logo;
    if (existeLogo("logoMOVRELCABE.jpg", logo)) {
        const int imagen = pdf_->abrirJPEG(logo);
        pdf_->colocarImagen(imagen, margen, altoPagina_ - 2.5f * cm, 1);
        pdf_->cerrarImagen(imagen);
    }
    escribirTextoAlineado(tituloCabecera_, margen + 1.5f * cm, anchoPagina_ - margen,
                          altoPagina_ - 2.5f * cm, "Izquierda");
    linea(margen, 1.5f * cm, anchoPagina_ - margen, 1.5f * cm);
    xActual = margen + 0.3f * cm;
    yActual = cm;
    pdf_->escribirXY("Fecha: " + fecha_, xActual, yActual);
    xActual = anchoPagina_ - margen - 1.7f * cm;
    pdf_->escribirXY(formato("P\xE1gina: %d", numero), xActual, yActual);
    limiteInferior = 2.7f * cm + 5 * cm;
}

void DocumentoPDF::fijarOrientacion(int modo) {
    if (modo == 1) {
        pdf_->trasladar(anchoPagina_, 0);
        pdf_->rotar(90);
        anchoPagina_ = 842;
        altoPagina_ = 595;
    } else {
        pdf_->rotar(-90);
        pdf_->trasladar(-anchoPagina_, 0);
        anchoPagina_ = 595;
        altoPagina_ = 842;
    }
}

std::string DocumentoPDF::prefijoTitulo(int nivel, bool puntoFinal) {
    if (nivel == 0) {
        ++contadorCapitulo;
        contadorSeccion = contadorSubseccion = 0;
        return formato("%d. ", contadorCapitulo);
    }
    if (nivel == 1) {
        ++contadorSeccion;
        contadorSubseccion = 0;
        return formato("%d.%d. ", contadorCapitulo, contadorSeccion);
    }
    ++contadorSubseccion;
    return formato(puntoFinal ? "%d.%d.%d. " : "%d.%d.%d ", contadorCapitulo, contadorSeccion,
                   contadorSubseccion);
}

void DocumentoPDF::escribirTitulo(const std::string& texto, int nivel) {
    const float A = anchoUtil();
    xActual = margen;
    yActual -= altoLinea;
    const std::string prefijo = prefijoTitulo(nivel, true);
    pdf_->fijarAnchoLinea(nivel == 0 ? 2 : 1);
    usarFuente("Helvetica-Bold", 14);
    const float wp = anchoTexto(prefijo);
    const float wt = anchoTexto(texto);
    const float x = margen + 0.3f * cm;
    pdf_->escribirXY(prefijo, x, yActual + 0.2f * cm);
    if (wp + wt <= A) {
        pdf_->escribirXY(texto, x + wp, yActual + 0.2f * cm);
        linea(margen, yActual, A + margen, yActual);
        yActual -= 1.5f * altoLinea;
    } else {
        std::size_t corte = 0;
        for (std::size_t n = texto.size() - 1; n > 0; --n)
            if (texto[n] == ' ' && A - wp - 2 > anchoTexto(texto.substr(0, n))) {
                corte = n;
                break;
            }
        if (corte > 0)
            pdf_->escribirXY(texto.substr(0, corte), x + wp, yActual + 0.2f * cm);
        pdf_->escribirXY(texto.substr(corte), x + wp, yActual + 0.2f * cm - altoLinea);
        linea(margen, yActual - altoLinea, A + margen, yActual - altoLinea);
        yActual -= altoLinea + 1.5f * altoLinea;
    }
    usarFuente("Helvetica", 12);
}

void DocumentoPDF::escribirTituloEnPosicion(const std::string& texto, int nivel, float x,
                                            float y) {
    pdf_->fijarAnchoLinea(1);
    const float A = anchoUtil();
    const std::string prefijo = prefijoTitulo(nivel, false);
    if (nivel == 0) {
        pdf_->dibujarRectangulo(x, y, A, 0.7f * cm);
        pdf_->trazar();
    } else {
        linea(x, y, A + margen, y);
    }
    usarFuente("Helvetica-Bold", 14);
    const float wp = anchoTexto(prefijo);
    pdf_->escribirXY(prefijo, x + 0.3f * cm, y + 0.2f * cm);
    std::size_t n = texto.size();
    if (anchoTexto(texto) > A - wp)
        while (n > 0 && !(anchoTexto(texto.substr(0, n)) < A - wp - 2))
            --n;
    pdf_->escribirXY(texto.substr(0, n), x + 0.3f * cm + wp, y + 0.2f * cm);
    if (n < texto.size())
        pdf_->escribirXY(texto.substr(n), x + 0.3f * cm + wp, y + 0.2f * cm - altoLinea);
    fuente_ = pdf_->buscarFuente("Helvetica", "winansi", 0);
}

void DocumentoPDF::escribirPieFigura(const std::string& texto) {
    pdf_->fijarAnchoLinea(1);
    xActual = margen;
    yActual -= altoLinea;
    ++contadorFigura;
    char prefijo[64];
    std::snprintf(prefijo, sizeof prefijo, "Figura %d.%d: ", contadorCapitulo, contadorFigura);
    usarFuente("Helvetica-Oblique", 8);
    escribirTextoAlineado(prefijo + texto, margen, anchoPagina_ - margen, yActual + altoLinea,
                          "Centrado");
    yActual -= 1.5f * altoLinea;
    usarFuente("Helvetica", 12);
}

void DocumentoPDF::escribirTextoSangrado(const std::string& texto1, const std::string& texto2,
                                         double sangria) {
    xActual = static_cast<float>(sangria * cm);
    pdf_->escribirXY(texto1 + texto2, xActual, yActual);
    yActual -= altoLinea;
}

void DocumentoPDF::escribirTextoSangradoTamano(const std::string& etiqueta,
                                               const std::string& texto, double sangria,
                                               int tamano) {
    if (comprobarSaltoPagina())
        yActual -= 0.8f * cm;
    const float anterior = pdf_->dameTamanoFuente();
    usarFuente("Helvetica", static_cast<float>(tamano));
    pdf_->escribirXY(etiqueta + texto, static_cast<float>(sangria * cm), yActual);
    yActual -= altoLinea;
    cambiarTamano(static_cast<float>(static_cast<int>(anterior)));
}

void DocumentoPDF::fijarColor(float rojo, float verde, float azul) {
    pdf_->fijarColorRelleno(rojo, verde, azul);
    pdf_->rellenar();
}

void DocumentoPDF::escribirLeyendaColor(const std::string& texto, float rojo, float verde,
                                        float azul) {
    fijarColor(rojo, verde, azul);
    xActual = margen;
    yActual -= 0.25f * cm;
    pdf_->dibujarRectangulo(margen, yActual, 0.25f * cm, 0.25f * cm);
    pdf_->rellenarYTrazar();
    cambiarTamano(8);
    fijarColor(0, 0, 0);
    escribirTextoAlineado(texto, margen + cm, anchoPagina_ - margen, yActual, "Izquierda");
    cambiarTamano(12);
    xActual = margen;
}

std::vector<float> DocumentoPDF::bordesColumnas(const std::vector<double>& anchos,
                                                float x0) const {
    std::vector<float> bordes{x0};
    for (double f : anchos)
        bordes.push_back(bordes.back() + static_cast<float>(f) * anchoUtil());
    return bordes;
}

// Vertical rules across the row band at the left edge of every column but the first,
// and at the right edge of the last when asked.
void DocumentoPDF::reglasColumnas(const std::vector<float>& bordes, float yBanda, bool ultima) {
    const std::size_t fin = ultima ? bordes.size() : bordes.size() - 1;
    for (std::size_t i = 1; i < fin; ++i)
        linea(bordes[i], yBanda, bordes[i], yBanda + altoLinea);
}

void DocumentoPDF::escribirCabeceraTabla(const ListaTextos& textos,
                                         const std::vector<double>& anchos) {
    usarFuente("Helvetica-Bold", 8);
    const float banda = yActual - 0.2f * cm;
    const auto b = bordesColumnas(anchos, margen);
    pdf_->dibujarRectangulo(margen, banda, anchoUtil(), altoLinea);
    pdf_->trazar();
    reglasColumnas(b, banda, false);
    for (std::size_t i = 0; i < textos.size() && i + 1 < b.size(); ++i)
        escribirTextoAlineado(textos[i], b[i], b[i + 1], yActual - 0.1f * cm, "Centrado");
    yActual -= altoLinea;
}

void DocumentoPDF::escribirCabeceraTablaPrimeraLibre(const ListaTextos& textos,
                                                     const std::vector<double>& anchos) {
    usarFuente("Helvetica-Bold", 8);
    const float banda = yActual - 0.2f * cm;
    const auto b = bordesColumnas(anchos, margen);
    const float w0 = b.size() > 1 ? b[1] - b[0] : 0.0f;
    pdf_->dibujarRectangulo(margen + w0, banda, anchoUtil() - w0, altoLinea);
    pdf_->trazar();
    reglasColumnas(b, banda, false);
    for (std::size_t i = 0; i < textos.size() && i + 1 < b.size(); ++i) {
        const float y = i == 0 ? yActual - 0.5f * altoLinea - 0.1f * cm
                               : yActual - 0.1f * altoLinea;
        escribirTextoAlineado(textos[i], b[i], b[i + 1], y, "Centrado");
    }
    yActual -= altoLinea;
}

// Only the cells flagged "Si" are boxed; flagged texts sit on the row, the others half a
// row lower, between the two rows of a header.
void DocumentoPDF::filaMarcada(const char* fuente, const ListaTextos& textos,
                               const std::vector<double>& anchos, const ListaTextos& marcas) {
    usarFuente(fuente, 8);
    const float banda = yActual - 0.2f * cm;
    const auto b = bordesColumnas(anchos, margen);
    auto marcada = [&](std::size_t i) { return i < marcas.size() && marcas[i] == "Si"; };
    for (std::size_t i = 0; i + 1 < b.size(); ++i)
        if (marcada(i)) {
            pdf_->dibujarRectangulo(b[i], banda, b[i + 1] - b[i], altoLinea);
            pdf_->trazar();
        }
    reglasColumnas(b, banda, true);
    for (std::size_t i = 0; i < textos.size() && i + 1 < b.size(); ++i)
        escribirTextoAlineado(textos[i], b[i], b[i + 1],
                              marcada(i) ? yActual : yActual - 0.5f * altoLinea, "Centrado");
    yActual -= altoLinea;
}

void DocumentoPDF::escribirCabeceraTablaMarcada(const ListaTextos& textos,
                                                const std::vector<double>& anchos,
                                                const ListaTextos& marcas) {
    filaMarcada("Helvetica-Bold", textos, anchos, marcas);
}

void DocumentoPDF::escribirFilaTablaMarcada(const ListaTextos& textos,
                                            const std::vector<double>& anchos,
                                            const ListaTextos& marcas) {
    filaMarcada("Helvetica", textos, anchos, marcas);
}

void DocumentoPDF::escribirFilaTabla(const ListaTextos& textos,
                                     const std::vector<double>& anchos) {
    usarFuente("Helvetica", 8);
    const float banda = yActual - 0.2f * cm;
    const auto b = bordesColumnas(anchos, margen);
    pdf_->dibujarRectangulo(margen, banda, anchoUtil(), altoLinea);
    pdf_->trazar();
    reglasColumnas(b, banda, false);
    for (std::size_t i = 0; i < textos.size() && i + 1 < b.size(); ++i)
        escribirTextoAlineado(textos[i], b[i] + 0.3f * cm, b[i + 1], yActual - 0.15f * altoLinea,
                              i == 0 ? "Izquierda" : "Derecha");
    yActual -= altoLinea;
}

void DocumentoPDF::escribirFilaSinBorde(const ListaTextos& textos,
                                        const std::vector<double>& anchos) {
    usarFuente("Helvetica", 10);
    const auto b = bordesColumnas(anchos, margen + 0.5f * cm);
    for (std::size_t i = 0; i < textos.size() && i + 1 < b.size(); ++i)
        escribirTextoAlineado(textos[i], b[i], b[i + 1], yActual, "Izquierda");
    yActual -= altoLinea;
}

void DocumentoPDF::escribirCentrado(float x0, float x1, float y, const std::string& texto) {
    pdf_->escribirXY(texto, (x0 + x1) / 2 - anchoTexto(texto) / 2, y);
}

// Drops characters from the end until the text is narrower than `disponible`.
std::string DocumentoPDF::cortar(std::string texto, float disponible) {
    while (!texto.empty() && !(disponible > anchoTexto(texto)))
        texto.pop_back();
    return texto;
}

void DocumentoPDF::escribirTextoAlineado(const std::string& texto, float x0, float x1, float y,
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

void DocumentoPDF::insertarImagen(const std::string& ruta, float escala) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(ruta, error))
        return;
    const int imagen = pdf_->abrirJPEG(ruta);
    const float ancho = static_cast<float>(pdf_->dameAnchoImagen(imagen));
    const float alto = static_cast<float>(pdf_->dameAltoImagen(imagen));
    yActual -= escala * alto;
    if (comprobarSaltoPaginaImagen())
        yActual -= escala * alto;
    pdf_->colocarImagen(imagen, anchoPagina_ / 2 - escala * ancho / 2, yActual, escala);
    pdf_->cerrarImagen(imagen);
    yActual -= altoLinea;
    xActual = margen;
}

bool DocumentoPDF::comprobarSaltoPagina() {
    if (!(limiteInferior - 50 > yActual))
        return false;
    terminarPagina();
    nuevaPagina();
    yTabla += 0.8f * cm;
    return true;
}

bool DocumentoPDF::comprobarSaltoPaginaImagen() {
    if (!(limiteInferior - 60 > yActual))
        return false;
    terminarPagina();
    nuevaPagina();
    return true;
}

std::string DocumentoPDF::generarReferencia(const std::tm& m, long r1, long r2) {
    const long s = m.tm_mday + (m.tm_mon + 1) + (m.tm_year + 1900) + m.tm_hour + m.tm_min +
                   r1 % 122416835L;
    const long t = r2 % 1471167099L;
    char texto[40];
    std::snprintf(texto, sizeof texto, "%04lX%04lX", s, t);
    return texto;
}

// The process's long generator is never seeded, as the reference has always been drawn.
std::string DocumentoPDF::generarReferencia() {
    const long r1 = random();
    const long r2 = random();
    return generarReferencia(ahora(), r1, r2);
}
