#pragma once

#include <QDialog>

class Plano;
class QTableWidget;
class bdPlanos;

// What the plan list asks of the 3D editing window.
class EditorPlanos {
public:
    virtual ~EditorPlanos() = default;
    // The loading command: the open dialog, the unit dialog and layer chooser for a
    // drawing, the scale calibration for the first picture.
    virtual void cargarPlano() = 0;
    // The plan's actors follow its values (visibility, level), and the view is redrawn.
    virtual void actualizarPlano(Plano& plano) = 0;
    // The next pick marks the plan's first reference point (then its second, for a picture).
    virtual void marcarPuntosReferencia(Plano& plano) = 0;
    // The plan is about to be destroyed: its actors go, and any pending pick that names it
    // (reference points, scale calibration) is forgotten.
    virtual void olvidarPlano(Plano& plano) = 0;
};

// "Planos": the project's plan underlays with their file, visibility and level; a click on
// "Visible" shows or hides a plan, one on "Cota" asks its level. The buttons load a plan,
// start marking a plan's reference points, delete a plan, and close the list.
class TforVentanaPlanos : public QDialog {
public:
    TforVentanaPlanos(QWidget* padre, EditorPlanos& editor);

    // Fills the list from the plan container.
    void llenar();
    void gdPlanosClick(int fila, int columna);
    void btnCargarClick();
    void btnCalibrarClick();
    void btnEliminarClick();
    void btnAceptarClick();

    QTableWidget* dameRejilla() const { return gdPlanos_; }

protected:
    void showEvent(QShowEvent* e) override;

private:
    Plano* planoDeFila(int fila) const;

    EditorPlanos& editor_;
    bdPlanos& planos_;
    QTableWidget* gdPlanos_;
};
