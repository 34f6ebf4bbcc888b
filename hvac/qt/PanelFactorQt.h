#pragma once

#include <string>

#include "common/ObjetoBase.h"

#include <QWidget>

class Curva;
class ObjetoBase;
class QComboBox;
class QFormLayout;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTableWidget;
class RejillaTextos;
class TablaComportamiento;
struct DatosFactor;

// The panel a correction factor is shown in: its name, the equipment kind and property it
// corrects, its variables, and its values in a grid (a behaviour table of one or two
// variables) or its terms, variables and formula (a curve). A standard factor's button
// imports it.
class PanelFactorQt : public QWidget {
    Q_OBJECT
public:
    explicit PanelFactorQt(QWidget* padre);

    // False for a factor of a kind the panel does not show. A project factor can be
    // edited in place and accepted; a standard one only imported.
    bool mostrarFactor(ObjetoBase& factor, bool deBiblioteca);
    // A new factor of type code 62 (curve), 64 or 65 (tables) in its empty grids.
    void editarNuevo(const DatosFactor& datos, int tipo);
    // What the editor holds, laid out for the accept.
    DatosFactor dameDatos();
    int dameTipoFactor() const { return tipo_; }
    QTableWidget* dameValores() const { return valores_; }
    QTableWidget* dameVariables() const { return variables_; }
    QLineEdit* dameNombre() const { return nombre_; }
    QLineEdit* dameTipoEquipo() const { return tipoEquipo_; }
    // A curve's equipment kind and role, both chosen from lists.
    QComboBox* dameTipoCurvaEquipo() const { return tipoCurvaEquipo_; }
    QComboBox* dameTipoCurva() const { return tipoCurva_; }
    QPlainTextEdit* dameFormula() const { return formula_; }
    QPushButton* dameBoton() const { return boton_; }
    QTableWidget* damePaginas() const { return paginas_; }
    // "<" and ">" of a three-variable table: the previous or next value of variable 1;
    // nothing past the first or the last.
    void paginaAnterior();
    void paginaSiguiente();
    int damePaginaActual() const { return paginaActual_; }

signals:
    void importar();
    void aceptar();
    // The user changed what the factor corrects.
    void modificado();

private:
    void mostrarTabla(TablaComportamiento& tabla, bool deBiblioteca);
    void mostrarCurva(Curva& curva);
    void mostrarTabla3(TablaComportamiento& tabla);
    void mostrarPagina(int pagina);
    void guardarPagina();
    void prepararPaginas(const ListaTextos& valoresVI1, ListaTextos valoresTabla);
    void llenar(QTableWidget* rejilla, const RejillaTextos& r, int filasFijas, int columnasFijas);
    void formaTabla1();
    void unirCabeceras();
    static RejillaTextos leer(const QTableWidget* rejilla);
    void ponEditable(bool editable);
    bool esCabecera(const QTableWidget* t, int fila, int columna) const;
    void actualizarFormula();
    // The kind and role of a curve shown in its lists, or the read-only boxes of a table.
    void mostrarTipos(bool curva, const std::string& tipoEquipo, const std::string& propiedad);
    void llenarRolesCurva();

    QLineEdit* nombre_;
    QLineEdit* tipoEquipo_;
    QLineEdit* propiedad_;
    QComboBox* tipoCurvaEquipo_;
    QComboBox* tipoCurva_;
    QFormLayout* cabecera_;   // name, kind and role
    QLabel* tituloValores_;
    QTableWidget* valores_;
    QTableWidget* variables_;
    QPlainTextEdit* formula_;
    QPushButton* boton_;
    QTableWidget* paginas_;
    QWidget* paginado_;
    bool tresVariables_ = false;
    ListaTextos valoresTabla_;
    int paginaActual_ = 0;
    int tipo_ = 0;
    bool deBiblioteca_ = false;
};
