#pragma once

#include <QWidget>

#include <string>
#include <vector>

class QFrame;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QTabWidget;
class QTableWidget;
class ListaImagenes;
class ResEdificioZenda;
class VistaGrafico;

// The compliance building form: the verdict ("CUMPLE" / "NO CUMPLE"), the annual
// percentages against the reference and the heating/cooling shares, the bar chart the
// report prints, the messages of other limitations, and the table by spaces.
class TforResEdificioZenda : public QWidget {
    Q_OBJECT
public:
    explicit TforResEdificioZenda(QWidget* padre = nullptr);

    // Fills the form from the building result, which the form then holds; recomputes the
    // verdict.
    void mostrarEnFormulario(ResEdificioZenda& edificio);
    // A floor of it: the same figures, the table by spaces with that floor's `espacios`
    // alone (their area in the total row), shown first.
    void mostrarPlanta(ResEdificioZenda& edificio, const std::string& planta, const std::vector<std::string>& espacios);
    ResEdificioZenda* dameResultado() const { return resultado_; }
    void olvidarResultados() { resultado_ = nullptr; }
    void ponListaImagenes(ListaImagenes* lista);

    QTabWidget* pcEdificio;
    QLabel* lbCumple;
    QLineEdit* edCalObj;
    QLineEdit* edRefObj;
    QLineEdit* edCalRef;
    QLineEdit* edRefRef;
    VistaGrafico* charGrafico2;
    QLabel* lbCondensaciones;
    QFrame* bvCondensaciones;
    QPlainTextEdit* mmCondensaciones;
    QTableWidget* sgEspacios;

    static constexpr int filasCabecera = 2;
    // Name, m², equal spaces; heating kWh/m², % de max, % de ref; the same of cooling.
    static constexpr int columnas = 9;

private:
    // `espacios` empty: every space.
    void mostrarResultados(ResEdificioZenda& edificio, const std::vector<std::string>& espacios);
    QWidget* crearGlobal();
    QWidget* crearZonas();
    void mostrarAvisos(const ResEdificioZenda& edificio);
    void mostrarTabla(const ResEdificioZenda& edificio, const std::vector<std::string>& espacios);

    ResEdificioZenda* resultado_ = nullptr;
};
