#pragma once

#include "reports/graficos/Grafico.h"

#include <QChartView>
#include <QImage>

#include <optional>
#include <string>

class ListaImagenes;
class QMenu;

// A chart of a result form: the chart layer's description shown live, so that the
// picture it saves or puts aside is the one the report prints. Its popup menu saves the
// picture ("Guardar Imagen"), adds it to the picture list ("Añadir a Lista de Imágenes")
// and shows it in a window of its own ("Visualizar en Ventana"), titled by the form.
class VistaGrafico : public QtCharts::QChartView {
    Q_OBJECT
public:
    explicit VistaGrafico(QWidget* padre = nullptr);

    void mostrar(const Grafico& grafico);
    // Nothing on show: an empty chart.
    void vaciar();
    bool tieneGrafico() const { return grafico_.has_value(); }
    const Grafico& dameGrafico() const { return *grafico_; }

    // The value axis on show; nullptr when the chart has none.
    QtCharts::QValueAxis* dameEjeY() const;

    // The picture of the chart drawn on white at the view's size.
    QImage dameImagen() const;

    // The title of the pictures taken from this chart, and where "Añadir a Lista de
    // Imágenes" puts them (no list: the entry is disabled).
    void ponTituloImagen(const std::string& titulo) { tituloImagen_ = titulo; }
    const std::string& dameTituloImagen() const { return tituloImagen_; }
    void ponListaImagenes(ListaImagenes* lista) { listaImagenes_ = lista; }
    QMenu* dameMenu() const { return menu_; }

    // The value hint: a clicked bar's value, or on a line chart the value axis at the
    // pointer's height, "0.00"; a click beside the bars empties it.
    QString damePista() const { return toolTip(); }
    void ponPista(double valor);

public slots:
    void GuardarImagen1Click();
    void AadiraListadeImgenes1Click();
    void VisualizarenVentana1Click();

signals:
    void dobleClic();

protected:
    void contextMenuEvent(QContextMenuEvent* evento) override;
    void mousePressEvent(QMouseEvent* evento) override;
    void mouseDoubleClickEvent(QMouseEvent* evento) override;
    // The pointer gone from the chart: its hint is empty again.
    void leaveEvent(QEvent* evento) override;

private:
    void conectarBarras();

    std::optional<Grafico> grafico_;
    std::string tituloImagen_;
    ListaImagenes* listaImagenes_ = nullptr;
    QMenu* menu_;
};
