#include "DibujoEtiqueta.h"

#include "platform/qt/TextoQt.h"

#include <QPainter>
#include <QPolygonF>

#include <cstdio>

namespace {

using E = EtiquetaEnergetica;

QColor color(E::Color c) { return QColor(c.rojo, c.verde, c.azul); }

std::string unDecimal(double valor) {
    char texto[48];
    std::snprintf(texto, sizeof texto, "%.1f", valor);
    return texto;
}

QPolygonF poligono(const E::Poligono& p) {
    QPolygonF q;
    for (const auto& v : p)
        q << QPointF(v.x, v.y);
    return q;
}

class Lienzo {
public:
    explicit Lienzo(QImage& imagen) : p_(&imagen) { p_.setRenderHint(QPainter::Antialiasing, false); }

    // Black text with its top-left corner at (x, y) on a background of `fondo` as wide
    // as the text and `alto` high; centred in `ancho` when asked.
    void caja(const std::string& texto, int x, int y, int alto, int ancho, QColor fondo,
              bool centrado = false, int tamano = 16) {
        QFont fuente = p_.font();
        fuente.setPointSize(tamano);
        p_.setFont(fuente);
        const QString t = aUnicode(texto);
        const int w = p_.fontMetrics().horizontalAdvance(t);
        if (centrado)
            x = x + ancho / 2 - w / 2;
        const QRect rect(x, y, w, alto);
        p_.fillRect(rect, fondo);
        p_.setPen(Qt::black);
        p_.setClipRect(rect);
        p_.drawText(QRect(x, y, w + 1, alto), Qt::AlignLeft | Qt::AlignTop, t);
        p_.setClipping(false);
    }

    // A text that must end within `ancho` of x: in size 16, or in the largest smaller
    // size that fits.
    void cajaAjustada(const std::string& texto, int x, int y, int alto, int ancho, QColor fondo) {
        const QString t = aUnicode(texto);
        QFont fuente = p_.font();
        int tamano = 16;
        for (; tamano > 6; --tamano) {
            fuente.setPointSize(tamano);
            if (QFontMetrics(fuente).horizontalAdvance(t) <= ancho) break;
        }
        caja(texto, x, y, alto, ancho, fondo, false, tamano);
    }

    void linea(int x0, int y0, int x1, int y1) { p_.drawLine(x0, y0, x1, y1); }

    void poligonoRelleno(const E::Poligono& p, QColor relleno, QColor borde) {
        p_.setPen(QPen(borde, 1));
        p_.setBrush(relleno);
        p_.drawPolygon(poligono(p));
        p_.setBrush(Qt::NoBrush);
    }

    QPainter& pintor() { return p_; }

private:
    QPainter p_;
};

void rejilla(Lienzo& l, bool vivienda, int W, int H, const E::Disposicion& g) {
    l.pintor().setPen(QPen(Qt::blue, 2));
    const int filas = vivienda ? 4 : 5;
    const int fin = vivienda ? W : W - g.d;
    l.linea(0, 80, fin, 80);
    for (int i = 0; i <= filas; ++i)
        l.linea(0, 350 + i * g.f, fin, 350 + i * g.f);
    if (!vivienda)
        l.linea(g.x2, 0, g.x2, H - g.d);
    l.linea(370, 0, 370, H);
    l.linea(g.x2, 0, g.x2, H);
}

void flechasLetras(Lienzo& l) {
    for (int k = 0; k < 7; ++k) {
        const std::string letra(1, static_cast<char>('A' + k));
        const QColor c = color(E::colorLetra(letra));
        l.poligonoRelleno(E::flechaLetra(k), c, c);
        l.caja(letra, E::largoFlecha(k), E::arribaFlecha(k) + 5, 25, 0, c);
    }
}

void leyenda(Lienzo& l, const std::array<double, 4>& L) {
    const std::string textos[] = {
        "<" + unDecimal(L[0]), unDecimal(L[0]) + "-" + unDecimal(L[1]),
        unDecimal(L[1]) + "-" + unDecimal(L[2]), unDecimal(L[2]) + "-" + unDecimal(L[3]),
        ">" + unDecimal(L[3])};
    for (int i = 0; i < 5; ++i) {
        const std::string letra(1, static_cast<char>('A' + i));
        l.caja(textos[i], 15, 95 + 35 * i, 20, i == 4 ? 80 : 60, color(E::colorLetra(letra)),
               false, 12);
    }
}

void indicador(Lienzo& l, E::Tipo tipo, const DatosEtiqueta::Edificio& e, int x, int finConector) {
    const auto pos = E::posicionIndicador(tipo, e.letra, e.indice);
    const int y = static_cast<int>(pos.y);
    l.poligonoRelleno(E::flechaIndicador(x, y), color(pos.color), Qt::black);
    // The figure and letter fill the arrow's body, 80 pixels from x.
    l.cajaAjustada(" " + unDecimal(e.emisionesTotales) + "  " + e.letra, x + 1, y - 10, 25, 78,
                   color(pos.color));
    l.pintor().setPen(QPen(Qt::black, 1));
    l.linea(static_cast<int>(pos.xLetra), y, finConector, y);
}

void columna(Lienzo& l, const DatosEtiqueta::Edificio& e, int x, const E::Disposicion& g) {
    auto valor = [](const std::string& letra, double cifra) {
        return " " + letra + " " + unDecimal(cifra) + "  ";
    };
    const std::string filas[] = {
        valor(e.letraDemandaCalefaccion, e.demandaCalefaccion),
        e.letraDemandaRefrigeracion == "-" ? " - "
                                           : valor(e.letraDemandaRefrigeracion,
                                                   e.demandaRefrigeracion),
        valor(e.letraEmisionesCalefaccion, e.emisionesCalefaccion),
        e.letraEmisionesRefrigeracion == "-" ? " - "
                                             : valor(e.letraEmisionesRefrigeracion,
                                                     e.emisionesRefrigeracion),
        valor(e.letraEmisionesACS, e.emisionesACS)};
    for (int i = 0; i < 5; ++i)
        l.caja(filas[i], x, 355 + i * g.f, g.f - 7, g.d - 7, Qt::white);
}

}  // namespace

void DibujoEtiqueta::dibujar(QImage& imagen, const DatosEtiqueta& datos) {
    const int W = imagen.width();
    const int H = imagen.height();
    const auto g = E::disponer(W, H);
    const bool vivienda = datos.tipo == E::Tipo::vivienda;
    Lienzo l(imagen);
    rejilla(l, vivienda, W, H, g);

    l.cajaAjustada("Certificaci\xF3n Energ\xE9tica de Edificios", 5, 5, 33, 363, Qt::white);
    l.cajaAjustada("Indicador kgCO2/m\xB2", 5, 40, 33, 363, Qt::white);
    l.caja("Edificio", 375, 5, 33, g.d - 7, Qt::white, true);
    l.caja("Objeto", 375, 40, 33, g.d - 7, Qt::white, true);
    if (vivienda) {
        l.caja("Edificio", g.x2 + 5, 5, 33, g.d - 7, Qt::white, true);
        l.caja("Referencia", g.x2 + 5, 40, 33, g.d - 7, Qt::white, true);
    }
    const char* filas[] = {"Demanda calefacci\xF3n kWh/m\xB2", "Demanda refrigeraci\xF3n kWh/m\xB2",
                           "Emisiones CO2 calefacci\xF3n kgCO2/m\xB2",
                           "Emisiones CO2 refrigeraci\xF3n kgCO2/m\xB2",
                           "Emisiones CO2 ACS kgCO2/m\xB2",
                           "Emisiones CO2 Iluminaci\xF3n kgCO2/m\xB2"};
    for (int i = 0; i < (vivienda ? 5 : 6); ++i)
        l.cajaAjustada(filas[i], 5, 355 + i * g.f, g.f - 7, 363, Qt::white);

    flechasLetras(l);
    if (vivienda)
        leyenda(l, datos.limites);
    indicador(l, datos.tipo, datos.objeto, 420, 395);
    if (vivienda)
        indicador(l, datos.tipo, datos.referencia, g.d + 420, g.d + 395);

    columna(l, datos.objeto, 375, g);
    if (vivienda)
        columna(l, datos.referencia, g.d + 375, g);
    else
        l.caja(" " + datos.letraIluminacion + " " + unDecimal(datos.emisionesIluminacion) + "  ",
               375, 355 + 5 * g.f, g.f - 7, g.d - 7, Qt::white);
}

QImage DibujoEtiqueta::crear(const DatosEtiqueta& datos) {
    QImage imagen(ancho, alto, QImage::Format_RGB32);
    imagen.fill(Qt::white);
    dibujar(imagen, datos);
    return imagen;
}

bool DibujoEtiqueta::guardarJPEG(const QImage& imagen, const std::string& ruta) {
    return imagen.save(QString::fromLocal8Bit(ruta.c_str()), "JPG", 95);
}
