#pragma once

#include <QDialog>
#include <QMap>
#include <QString>

#include "ControlesQt.h"

class Vista;

// A dialog whose controls a view reaches by name (ControlesQt). Closing through the
// frame or Esc runs the view's "Cancelar".
class FormularioQt : public QDialog, public ControlesQt {
    Q_OBJECT
public:
    explicit FormularioQt(QWidget* padre = nullptr);

    // The view the buttons talk to; not owned.
    void ponVista(Vista* v) { vista = v; }
    QWidget* control(const std::string& nombre) const override;

    void mostrarModal() override;
    void cerrar() override;

    void reject() override;

protected:
    // Names a control; the widget's object name becomes the name too.
    template <class W>
    W* registrar(const char* nombre, W* widget) {
        widget->setObjectName(QString::fromLatin1(nombre));
        controles.insert(QString::fromLatin1(nombre), widget);
        return widget;
    }
    QWidget& raiz() override { return *this; }
    const QWidget& raiz() const override { return *this; }
    // Buttons wired to the view's two commands.
    void conectarBotones();

    Vista* vista = nullptr;   // not owned

private:
    QMap<QString, QWidget*> controles;
    bool cerrando = false;
};
