#pragma once

#include <QDialog>

class QLabel;
class QTimer;

// The splash window of the start-up: the edition's picture, borderless and on top,
// closed by its timer on the sixteenth tick if nothing freed it before.
class TforVentanaInicio : public QDialog {
public:
    // `intervaloMs`: the timer's tick (5000 ms in the program).
    explicit TforVentanaInicio(QWidget* padre = nullptr, int intervaloMs = 5000);

    // One tick: the fifteenth counted tick closes the window.
    void Timer1Timer();
    int dameContador() const { return contador_; }
    // The picture file shown (empty: the built-in picture).
    const QString& dameImagen() const { return imagen_; }

private:
    QLabel* Image1_;
    QTimer* Timer1_;
    QString imagen_;
    int contador_ = 0;
};

// The bare logo window of the main window's creation: borderless, centred, the edition's
// bitmap drawn at its corner.
class TSplash_Form : public QWidget {
public:
    TSplash_Form(int ancho, int alto, const QPixmap& imagen);
};
