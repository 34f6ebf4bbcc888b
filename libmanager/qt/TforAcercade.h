#pragma once

#include <QDialog>

// "Acerca de ...": the library manager's about box: a picture, "Gestor de Base de Datos ",
// the credits (read only) and "OK".
class TforAcercade : public QDialog {
    Q_OBJECT
public:
    explicit TforAcercade(QWidget* padre = nullptr);
};
