#pragma once

#include "reports/EtiquetaEnergetica.h"

#include <QDialog>
#include <QImage>

#include <string>
#include <vector>

class Directorios;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class QTableWidget;
class VistaResultadosZVR;

// The figures of the rating that the label shows, per m² of habitable area.
DatosEtiqueta datosEtiqueta(const VistaResultadosZVR& vista);

// The energy-rating results window "Resultados": the rating label on the page "Gráfico"
// and the grids of demands, primary and final energy and emissions on "Resultados"; for a
// building that fails a minimum requirement, a notice over the pages and their list on the
// page "Requisitos mínimos".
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
    QLabel* lbRequisitos;           // the notice, shown only when a requirement fails
    QPlainTextEdit* mmRequisitos;   // the failed requirements, on their own page

private slots:
    void CerrarClick();

private:
    QWidget* crearResultados();
    void mostrarRequisitos(const std::vector<std::string>& lineas);
    void rellenar(QTableWidget& tabla, const std::vector<std::array<std::string, 3>>& filas);

    QImage etiqueta_;
};
