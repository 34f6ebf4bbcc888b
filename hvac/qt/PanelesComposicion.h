#pragma once

#include <string>

#include <QObject>

#include "hvac/ficheros/vistaGeneral.h"

class QComboBox;
class QListWidget;
class QTreeWidget;
class QWidget;

// The three lists under a system's form: terminal units with the zone each serves
// (PanelSISMultizona), hot-water demands (PanelDemandas) and generators (PanelCalderas),
// each with the combo of what may still be added and its buttons.
class PanelesComposicion : public QObject {
    Q_OBJECT
public:
    explicit PanelesComposicion(QWidget* padre);

    QWidget* dameContenedor() const { return contenedor_; }
    void ocultar();
    // Shows a list with the project's free elements on offer, emptied.
    void cargarTerminalesYZonas(const std::string& grupo);
    void cargarDemandasLibres();
    void cargarCalderasLibres();
    // Adds a system's own members to the lists and to their offers.
    void anadirMiembros(const ComposicionSistema& composicion);
    ComposicionSistema dameComposicion() const;
    // Shows or hides each list as the form's active tab asks.
    void aplicarPagina(const PanelesPagina& pagina);
    QWidget* damePanelTerminales() const { return panelTerminales_; }
    QWidget* damePanelDemandas() const { return panelDemandas_; }
    QWidget* damePanelCalderas() const { return panelCalderas_; }

    // The window's buttons: "Agregar", "Borrar" and "Actualizar" of the terminal units,
    // "Agregar" and "Borrar" of the demands and the generators.
    void agregarTerminal();
    void borrarTerminal();
    void actualizarTerminal();
    void agregarDemanda();
    void agregarCaldera();

    QTreeWidget* dameListaTerminales() const { return listaTerminales_; }
    QComboBox* dameTerminales() const { return terminales_; }
    QComboBox* dameZonas() const { return zonas_; }
    QComboBox* dameDemandas() const { return demandas_; }
    QComboBox* dameCalderas() const { return calderas_; }
    QListWidget* dameListaDemandas() const { return listaDemandas_; }
    QListWidget* dameListaCalderas() const { return listaCalderas_; }

private:
    QWidget* crearPanelTerminales();
    QWidget* crearPanelLista(const char* nombre, const char* titulo, QComboBox*& combo, QListWidget*& lista,
                             void (PanelesComposicion::*agregar)());

    QWidget* contenedor_;
    QWidget* panelTerminales_;
    QWidget* panelDemandas_;
    QWidget* panelCalderas_;
    QTreeWidget* listaTerminales_ = nullptr;
    QComboBox* terminales_ = nullptr;
    QComboBox* zonas_ = nullptr;
    QComboBox* demandas_ = nullptr;
    QComboBox* calderas_ = nullptr;
    QListWidget* listaDemandas_ = nullptr;
    QListWidget* listaCalderas_ = nullptr;
};
