#pragma once

#include <QWidget>

#include <array>
#include <functional>
#include <string>

class Directorios;
class QLabel;
class QPushButton;
class QTabWidget;
class QTableWidget;
class ResEspacioZenda;

// The compliance space form: the space's balance by concepts (with the total row under
// the grid) and by components, and "Exportar a archivo", which writes them as a
// tab-separated text in the documents folder and opens it in the user's text editor.
class TforResEspacioZenda : public QWidget {
    Q_OBJECT
public:
    explicit TforResEspacioZenda(const Directorios& directorios, QWidget* padre = nullptr);

    // Fills the form from the space result, which the form then holds.
    void mostrarEnFormulario(ResEspacioZenda& espacio);
    ResEspacioZenda* dameResultado() const { return resultado_; }
    void olvidarResultados() { resultado_ = nullptr; }
    // Whether the node selected in the main window's tree carries this form: the export
    // runs only then.
    void ponSeleccionado(std::function<bool()> seleccionado) { seleccionado_ = std::move(seleccionado); }
    // How a written text is opened; the desktop's editor by default.
    void ponAbrirDocumento(std::function<void(const std::string&)> abrir) { abrir_ = std::move(abrir); }

    QTabWidget* paginas;
    QTableWidget* sgConceptos;
    std::array<QLabel*, 6> totales{};   // stCalGan, stCalPer, stCalNet, stRefGan, stRefPer, stRefNet
    QTableWidget* sgComponentes;
    QPushButton* btnExportar;

private slots:
    void btnExportarClick();

protected:
    // `chile`: the export button inside the concepts page and plain grid rows.
    TforResEspacioZenda(const Directorios& directorios, bool chile, QWidget* padre);

private:
    const Directorios& directorios_;
    bool bandas_ = true;
    ResEspacioZenda* resultado_ = nullptr;
    std::function<bool()> seleccionado_;
    std::function<void(const std::string&)> abrir_;
};

// The Chile variant's space form: the same pages, grids and export, the button inside
// the concepts page and the rows without bands. No result of the variant fills it.
class TforResEspacioChileZenda : public TforResEspacioZenda {
    Q_OBJECT
public:
    explicit TforResEspacioChileZenda(const Directorios& directorios, QWidget* padre = nullptr)
        : TforResEspacioZenda(directorios, true, padre) {}
};
