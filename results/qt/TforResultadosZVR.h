#pragma once

#include "reports/EtiquetaEnergetica.h"

#include <QDialog>
#include <QImage>

#include <string>

class Directorios;
class QLabel;
class QPushButton;
class QTabWidget;
class QTableWidget;
class VistaResultadosZVR;

// The figures of the rating that the label shows, per m² of habitable area.
DatosEtiqueta datosEtiqueta(const VistaResultadosZVR& vista);

// The energy-rating results window "Resultados": the rating label on the page "Gráfico"
// and the grids of demands, primary and final energy and emissions on "Resultados".
class TforResultadosZVR : public QDialog {
    Q_OBJECT
public:
    explicit TforResultadosZVR(QWidget* padre = nullptr);

    // Draws the label and fills and places the grids.
    void actualizarFormulario(const VistaResultadosZVR& vista);
    // The label alone, drawn afresh.
    void mostrarEtiqueta(const DatosEtiqueta& datos);
    // actualizarFormulario, then the window shown modally.
    void mostrar(const VistaResultadosZVR& vista);
    // The label saved as JPEG under `nombre` in the temporary folder; false when it
    // cannot be written.
    bool guardarGrafico(const Directorios& directorios, const std::string& nombre) const;
    const QImage& dameEtiqueta() const { return etiqueta_; }

    QTabWidget* paginas;
    QLabel* imgDibujo;
    QTableWidget* sgEspaciosDem;
    QTableWidget* sgEspaciosEP;
    QTableWidget* sgEspaciosEF;
    QTableWidget* sgEspaciosEmi;
    QPushButton* Cerrar;

private slots:
    void CerrarClick();

private:
    QWidget* crearResultados();
    void rellenar(QTableWidget& tabla, const std::vector<std::array<std::string, 3>>& filas);

    QImage etiqueta_;
};
