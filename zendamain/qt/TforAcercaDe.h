#pragma once

#include <QDialog>

#include <functional>
#include <string>

class QLabel;
class QPushButton;

// The about box of the edition: product icon, name, two subtitle lines, version, credits
// with the libraries the program uses, the web-access buttons and "Aceptar"; the demand
// edition shows its logo panel instead of the icon and the credits.
class TforAcercaDe : public QDialog {
public:
    // Opens a web address with the desktop's browser; false when nothing could open it.
    using AbrirDireccion = std::function<bool(const std::string& direccion)>;

    explicit TforAcercaDe(QWidget* padre = nullptr);

    QString dameProducto() const;
    // "Acceso al Centro de Atención al Usuario", offered when the update server allows it.
    void ponAccesoSoporte(bool visible);
    bool accesoSoporteVisible() const;
    void ponAbrirDireccion(AbrirDireccion abrir) { abrirDireccion_ = std::move(abrir); }

    // The page of the edition's programs on the web: the building code's programs
    // (edition 0), the recognised energy-certification programs (edition 4); "" otherwise.
    static std::string paginaProgramas(unsigned char edicion);
    // The developers' download page, behind the hidden button and link.
    static const char* const paginaDesarrolladores;

private:
    // The address through the desktop; with no browser the address is shown to be copied.
    void abrir(const std::string& direccion);
    void btnAccesoForoClick();

    QLabel* lbNombreProducto_;
    QPushButton* btnAccesoForo_;
    AbrirDireccion abrirDireccion_;
};
