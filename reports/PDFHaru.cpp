#include "PDFHaru.h"

#include "platform/ErrorFichero.h"
#include "platform/FicheroTexto.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <unistd.h>

namespace {

constexpr double pi = 3.14159265358979323846;

const char* codificacionHaru(const std::string& codificacion) {
    return codificacion == "winansi" ? "WinAnsiEncoding" : nullptr;
}

}  // namespace

PDFHaru::PDFHaru() : doc_(HPDF_New(&PDFHaru::alError, this)) {
    HPDF_SetCompressionMode(doc_, HPDF_COMP_ALL);
}

PDFHaru::~PDFHaru() { HPDF_Free(doc_); }

void PDFHaru::alError(HPDF_STATUS, HPDF_STATUS, void* datos) {
    auto* pdf = static_cast<PDFHaru*>(datos);
    ++pdf->errores_;
    HPDF_ResetError(pdf->doc_);
}

int PDFHaru::abrirFichero(const std::string& ruta) {
    // The old file stays whole until the new one is: only a trial file is made here.
    std::string prueba = ruta + ".XXXXXX";
    const int fd = ::mkstemp(prueba.data());
    if (fd < 0)
        return -1;
    ::close(fd);
    ::unlink(prueba.c_str());
    ruta_ = ruta;
    return 1;
}

void PDFHaru::cerrar() {
    if (pagina_)
        terminarPagina();
    if (ruta_.empty())
        return;
    const std::string ruta = std::move(ruta_);
    ruta_.clear();
    const int antes = errores_;
    std::string bytes;
    if (HPDF_SaveToStream(doc_) == HPDF_OK) {
        HPDF_UINT32 tamano = HPDF_GetStreamSize(doc_);
        bytes.resize(tamano);
        if (HPDF_ReadFromStream(doc_, reinterpret_cast<HPDF_BYTE*>(bytes.data()), &tamano) != HPDF_OK &&
            tamano != bytes.size())
            ++errores_;
        bytes.resize(tamano);
    }
    if (errores_ != antes || bytes.empty())
        throw ErrorFichero("No se puede generar el documento " + ruta, ruta, EIO);
    guardarFicheroSeguro(ruta, bytes);
}

void PDFHaru::fijarInfo(const std::string& clave, const std::string& valor) {
    HPDF_InfoType tipo;
    if (clave == "Title")
        tipo = HPDF_INFO_TITLE;
    else if (clave == "Creator")
        tipo = HPDF_INFO_CREATOR;
    else if (clave == "Author")
        tipo = HPDF_INFO_AUTHOR;
    else
        return;
    HPDF_SetInfoAttr(doc_, tipo, valor.c_str());
}

void PDFHaru::empezarPagina(float ancho, float alto) {
    pagina_ = HPDF_AddPage(doc_);
    HPDF_Page_SetWidth(pagina_, ancho);
    HPDF_Page_SetHeight(pagina_, alto);
    // A new page starts from the default graphics state: carry the current one over.
    HPDF_Page_SetLineWidth(pagina_, anchoLinea_);
    HPDF_Page_SetRGBFill(pagina_, rojo_, verde_, azul_);
    if (fuente_ >= 0)
        HPDF_Page_SetFontAndSize(pagina_, fuente(fuente_), tamano_);
    rutaPendiente_ = false;
}

void PDFHaru::terminarPagina() {
    if (rutaPendiente_)
        HPDF_Page_EndPath(pagina_);
    pagina_ = nullptr;
    rutaPendiente_ = false;
}

int PDFHaru::buscarFuente(const std::string& nombre, const std::string& codificacion, int) {
    HPDF_Font f = HPDF_GetFont(doc_, nombre.c_str(), codificacionHaru(codificacion));
    if (!f)
        return -1;
    for (std::size_t i = 0; i < fuentes_.size(); ++i)
        if (fuentes_[i] == f)
            return static_cast<int>(i);
    fuentes_.push_back(f);
    return static_cast<int>(fuentes_.size() - 1);
}

HPDF_Font PDFHaru::fuente(int indice) const {
    return indice >= 0 && indice < static_cast<int>(fuentes_.size()) ? fuentes_[indice] : nullptr;
}

HPDF_Image PDFHaru::imagen(int indice) const {
    return indice >= 0 && indice < static_cast<int>(imagenes_.size()) ? imagenes_[indice]
                                                                         : nullptr;
}

void PDFHaru::fijarFuente(int f, float tamano) {
    if (!fuente(f))
        return;
    fuente_ = f;
    tamano_ = tamano;
    if (pagina_)
        HPDF_Page_SetFontAndSize(pagina_, fuente(f), tamano);
}

float PDFHaru::dameTamanoFuente() { return tamano_; }

float PDFHaru::dameAnchoTexto(const std::string& texto, int f, float tamano) {
    HPDF_Font h = fuente(f);
    if (!h || texto.empty())
        return 0.0f;
    HPDF_TextWidth tw = HPDF_Font_TextWidth(h, reinterpret_cast<const HPDF_BYTE*>(texto.data()),
                                            static_cast<HPDF_UINT>(texto.size()));
    return static_cast<float>(tw.width) * tamano / 1000.0f;
}

void PDFHaru::escribirXY(const std::string& texto, float x, float y) {
    xTexto_ = x;
    yTexto_ = y;
    if (!pagina_ || fuente_ < 0)
        return;
    HPDF_Page_BeginText(pagina_);
    HPDF_Page_TextOut(pagina_, x, y, texto.c_str());
    HPDF_Page_EndText(pagina_);
}

void PDFHaru::continuarTexto(const std::string& texto) {
    escribirXY(texto, xTexto_, yTexto_ - tamano_);
}

void PDFHaru::trasladar(float dx, float dy) {
    if (pagina_)
        HPDF_Page_Concat(pagina_, 1, 0, 0, 1, dx, dy);
}

void PDFHaru::rotar(float grados) {
    if (!pagina_)
        return;
    const float c = static_cast<float>(std::cos(grados * pi / 180.0));
    const float s = static_cast<float>(std::sin(grados * pi / 180.0));
    HPDF_Page_Concat(pagina_, c, s, -s, c, 0, 0);
}

void PDFHaru::fijarAnchoLinea(float ancho) {
    anchoLinea_ = ancho;
    if (pagina_)
        HPDF_Page_SetLineWidth(pagina_, ancho);
}

void PDFHaru::moverA(float x, float y) {
    if (!pagina_)
        return;
    HPDF_Page_MoveTo(pagina_, x, y);
    rutaPendiente_ = true;
}

void PDFHaru::trazarLineaA(float x, float y) {
    if (pagina_ && rutaPendiente_)
        HPDF_Page_LineTo(pagina_, x, y);
}

void PDFHaru::dibujarRectangulo(float x, float y, float ancho, float alto) {
    if (!pagina_)
        return;
    HPDF_Page_Rectangle(pagina_, x, y, ancho, alto);
    rutaPendiente_ = true;
}

void PDFHaru::pintar(HPDF_STATUS (*operacion)(HPDF_Page)) {
    if (!pagina_ || !rutaPendiente_)
        return;
    operacion(pagina_);
    rutaPendiente_ = false;
}

void PDFHaru::trazar() { pintar(&HPDF_Page_Stroke); }
void PDFHaru::rellenar() { pintar(&HPDF_Page_Fill); }
void PDFHaru::rellenarYTrazar() { pintar(&HPDF_Page_FillStroke); }

void PDFHaru::fijarColorRelleno(float rojo, float verde, float azul) {
    rojo_ = rojo;
    verde_ = verde;
    azul_ = azul;
    if (pagina_)
        HPDF_Page_SetRGBFill(pagina_, rojo, verde, azul);
}

int PDFHaru::abrirJPEG(const std::string& ruta) {
    HPDF_Image img = HPDF_LoadJpegImageFromFile(doc_, ruta.c_str());
    if (!img)
        return -1;
    imagenes_.push_back(img);
    return static_cast<int>(imagenes_.size() - 1);
}

int PDFHaru::dameAnchoImagen(int i) {
    HPDF_Image img = imagen(i);
    return img ? static_cast<int>(HPDF_Image_GetWidth(img)) : 0;
}

int PDFHaru::dameAltoImagen(int i) {
    HPDF_Image img = imagen(i);
    return img ? static_cast<int>(HPDF_Image_GetHeight(img)) : 0;
}

void PDFHaru::colocarImagen(int i, float x, float y, float escala) {
    HPDF_Image img = imagen(i);
    if (!pagina_ || !img)
        return;
    HPDF_Page_DrawImage(pagina_, img, x, y, escala * HPDF_Image_GetWidth(img),
                        escala * HPDF_Image_GetHeight(img));
}

// The image stays in the document until it is written; its handle is not reused.
void PDFHaru::cerrarImagen(int) {}
