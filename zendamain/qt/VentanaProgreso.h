#pragma once

#include <QDialog>

class QLabel;
class QProgressBar;
class QPushButton;

// What the main window shows while "Calcular" runs: the child programs' own progress
// window ("Calculando ..." with its title line and a bar from 0 to 100), headed by which
// run is going, with a button that cancels the calculation.
class VentanaProgreso : public QDialog {
    Q_OBJECT
public:
    explicit VentanaProgreso(QWidget* padre = nullptr);

    QString dameEjecucion() const;
    QString dameTitulo() const;
    int damePosicion() const;
    QPushButton& dameBotonCancelar() { return *btnCancelar_; }

public slots:
    void ponEjecucion(const QString& nombre);
    void ponTitulo(const QString& titulo);
    void ponPosicion(int posicion);

signals:
    void cancelado();
    // What the window has just shown: a run can start and end between two repaints.
    void ejecucionMostrada(const QString& nombre);
    void tituloMostrado(const QString& titulo);
    void posicionMostrada(int posicion);

protected:
    // Closing the window is cancelling the calculation.
    void reject() override;

private:
    QLabel* lbEjecucion_;
    QLabel* Label1_;
    QProgressBar* pbBarra_;
    QPushButton* btnCancelar_;
};
