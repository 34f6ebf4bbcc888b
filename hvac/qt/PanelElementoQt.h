#pragma once

#include <functional>
#include <map>
#include <string>

#include <QWidget>

#include "common/TextosMostrados.h"
#include "hvac/formulario/PanelesElemento.h"

class QLineEdit;
class QPushButton;
class QTabWidget;

// The fixed panel of one kind of equipment, terminal unit or hot-water demand: its title,
// its name box, its values on "Propiedades básicas" and its correction factors on
// "Propiedades avanzadas", and its button, which reads "Aceptar" for a project element or a
// new one and "Importar" for a standard one.
class PanelElementoQt : public QWidget {
    Q_OBJECT
public:
    PanelElementoQt(const PanelElemento& descripcion, QWidget* padre);

    const PanelElemento& dameDescripcion() const { return descripcion_; }
    // Shows an element's texts; the factor lists offer the project's factors that fit.
    void mostrarElemento(ObjetoBase& elemento, bool deBiblioteca);
    // An empty panel for a new element: the defaults written, the name box emptied.
    void mostrarNuevo();
    // The boxes' texts; a box left as it was shown gives the element's stored value.
    std::map<std::string, std::string> dameTextos() const;
    QWidget* dameControl(const std::string& control) const;
    // A name box takes only letters, digits, underscore, hyphen, blank and comma.
    static void limitarNombre(QLineEdit& caja);
    QPushButton* dameBoton() const { return boton_; }
    QTabWidget* damePaginas() const { return paginas_; }
    bool esImportar() const { return importar_; }

signals:
    void pulsado();

private:
    QWidget* crearCampo(const CampoPanel& campo, QWidget* pagina, int fila);
    void llenarListas();
    void habilitarPorEleccion();
    void ponTexto(const std::string& control, const std::string& texto);
    void ponBoton(bool importar);
    // The indoor unit's advanced tab only in a tertiary building.
    void mostrarAvanzadas();

    const PanelElemento& descripcion_;
    std::map<std::string, QWidget*> controles_;
    QTabWidget* paginas_ = nullptr;
    QPushButton* boton_ = nullptr;
    bool importar_ = false;
    TextosMostrados mostrados_;   // the edit boxes of the element shown
};
