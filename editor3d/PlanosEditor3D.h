#pragma once

#include "ActoresPlano.h"
#include "EstadoPlanos.h"
#include "TforVentanaPlanos.h"
#include "editor3d/nucleo/LeerDXF.h"
#include "editor3d/nucleo/OperacionesEditor.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

class Directorios;
class QStatusBar;
class QWidget;
class VistaEdificio3D;
struct EstadoEditor;

// The plan underlays of the 3D editor: the plan list, loading a drawing or a picture at the
// current floor's level, each plan's actors in the view, and the picks that calibrate and
// place them. The editor's state bytes of those picks follow the pending sequence, so the
// mouse dispatch hands them their clicks in its own order.
class PlanosEditor3D : public EditorPlanos {
public:
    // The dialogs this uses; each can be replaced (tests).
    struct Dialogos {
        std::function<std::string()> elegirFichero;   // "Cargar Plano": a path or ""
        std::function<float()> pedirUnidad;           // metres per drawing unit
        std::function<void(std::vector<std::string>&)> elegirCapas;
        PedirCalibracion calibrar;                    // "Distancia Real"
        std::function<void(Plano&)> situar;           // "Situar Plano"
        LeerDXF::BuscarFichero buscarDibujo;          // a drawing missing from the plans folder
    };

    PlanosEditor3D(QWidget* ventana, VistaEdificio3D& vista, EstadoEditor& estado, QStatusBar& barra,
                   const Directorios& carpetas);
    ~PlanosEditor3D() override;

    Dialogos& dameDialogos() { return dialogos_; }
    // How the window gives the mouse back to the picks (every camera mode off): a
    // calibration's two clicks are points, never a zoom or a pan.
    void ponSoltarCamara(std::function<void()> soltar) { soltarCamara_ = std::move(soltar); }

    // "Gestión de Planos": the plan list, not modal.
    void btnCargarPlanoClick();
    TforVentanaPlanos& dameLista() { return *lista_; }

    void cargarPlano() override;
    void actualizarPlano(Plano& plano) override;
    void marcarPuntosReferencia(Plano& plano) override;
    void olvidarPlano(Plano& plano) override;

    // A pick for a pending calibration or reference point; false when none is pending.
    bool picar(PuntoPlano p);
    // The plans of the project just read get their actors; a plan whose file cannot be
    // loaded leaves the project. Plans that left the model lose theirs.
    void sincronizar();
    // A new project: the previous one's plans leave the view and nothing pending is kept.
    void reiniciar();

    ActoresPlano* dameActores(const Plano& plano) const;
    const std::string& damePlanoActual() const { return planoActual_; }
    bool planoCargado() const { return planoCargado_; }

private:
    Plano* crearPlano();
    void descartarPlano(Plano& plano);
    bool cargarDibujo(Plano& plano, const std::string& ruta);
    bool cargarImagen(Plano& plano, const std::string& ruta);
    void seguirEstado();
    void redibujar();

    QWidget* ventana_;
    VistaEdificio3D& vista_;
    EstadoEditor& estado_;
    QStatusBar& barra_;
    const Directorios& carpetas_;
    Dialogos dialogos_;
    std::function<void()> soltarCamara_;
    EstadoPlanos estadoPlanos_;
    std::unique_ptr<TforVentanaPlanos> lista_;
    std::map<const Plano*, std::unique_ptr<ActoresPlano>> actores_;
    std::string planoActual_;   // the last plan loaded; "" after a failed load
    bool planoCargado_ = false;
};
