#pragma once

#include "GrupoEscena.h"
#include "FuenteEscena.h"
#include "poligono.h"

#include "editor3d/nucleo/CamaraEscena.h"
#include "editor3d/nucleo/ExtensionEscena.h"
#include "editor3d/nucleo/FicherosEscena.h"

#include "common/PuertoEscena.h"
#include "common/Rayo.h"

#include <vtkActor.h>
#include <vtkConeSource.h>
#include <vtkFollower.h>
#include <vtkPolyData.h>
#include <vtkPolyDataMapper.h>
#include <vtkSmartPointer.h>
#include <vtkTransform.h>
#include <vtkTubeFilter.h>
#include <vtkVectorText.h>

#include <array>
#include <functional>
#include <list>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

class vtkRenderer;

// The 3D picture of the building: one node per polygon a model object draws, keyed by the
// object's unique number, drawn in one renderer by merged actors, one group per scene
// code (GrupoEscena) and one for every vertex marker. It is the scene the model talks to
// through the scene port. It also draws the ground reference and keeps the camera presets
// (VedificioCamara.cpp), paints, selects and marks nodes (VedificioApariencia.cpp) and draws
// the building's shadows (VedificioSombras.cpp).
class Vedificio : public PuertoEscena {
public:
    using Nodos = std::list<std::unique_ptr<poligono>>;

    explicit Vedificio(vtkRenderer* renderer);
    ~Vedificio() override;
    Vedificio(const Vedificio&) = delete;
    Vedificio& operator=(const Vedificio&) = delete;

    // The scene port.
    void anadirPoligono(const std::vector<PuntoEscena>& contorno, int numeroObjeto, unsigned char tipo,
                        const std::string& planta, const std::string& espacio, const std::string& elemento,
                        const std::string& textoPropietario, ObjetoBase* propietario) override;
    void actualizarPoligono(const std::vector<PuntoEscena>& contorno, int numeroObjeto, unsigned char tipo,
                            const std::string& planta, const std::string& espacio,
                            const std::string& elemento) override;
    void eliminarPoligono(int numeroObjeto) override;
    void resaltarPoligono(int numeroObjeto) override;
    std::vector<PoligonoEscena> damePoligonos() const override;

    // A node of no model object (a window's overhang and fins); the camera then takes a
    // 45 degrees view angle zoomed by 1.3.
    void anadirPoligonoAuxiliar(const std::vector<PuntoEscena>& contorno, int numeroObjeto, int tipo,
                                const std::string& planta, const std::string& espacio,
                                const std::string& elemento);
    // By number when it is not 0; else by the three names (none without an element name).
    poligono* buscarPoligono(int numeroObjeto, const std::string* elemento = nullptr,
                             const std::string& planta = "", const std::string& espacio = "") const;
    const Nodos& dameNodos() const { return nodos_; }
    int dameNumeroPoligonos() const { return static_cast<int>(nodos_.size()); }
    // The total length of the thermal bridges of scene kind `tipo` drawn in the scene.
    double dameLongitudPuentes(int tipo) const;
    int dameNumeroSombreadores() const { return numeroSombreadores_; }
    int dameSeleccionado() const { return seleccionado_; }

    // Visibility by floor, space, code or node.
    void mostrarPlanta(const std::string& planta);
    void mostrarSoloPlanta(const std::string& planta, bool ocultarOtras);
    void ocultarPlanta(const std::string& planta);
    void mostrarEspacio(const std::string& planta, const std::string& espacio);
    void ocultarEspacio(const std::string& planta, const std::string& espacio);
    void mostrarTipo(int tipo);
    void ocultarTipo(int tipo);
    void mostrarTodo();
    void ocultarPoligono(poligono& nodo);
    void mostrarContornos();
    void ocultarContornos();
    void mostrarEsferas(poligono& nodo, bool visibles);
    // Faces as points while the camera is dragged, surfaces again afterwards.
    void mostrarEscenaEnPuntos();
    void mostrarEscenaEnSuperficie();

    // Appearance.
    void ponerTransparente();
    void ponerOpaco();
    void seleccionarPoligono(int numeroObjeto);   // -1: none
    void restaurarColores();
    void pintarCara(poligono& nodo, const ColorRGB& color);
    // The face alone moved to `z` above its polygon (its outline stays).
    void elevarCara(poligono& nodo, double z);
    void dibujarNormal(const poligono& nodo);
    void borrarNormal();
    bool normalVisible() const { return normalVisible_; }
    vtkActor* dameActorEjeNormal() const { return flecha_.actorEje; }
    vtkActor* dameActorCabezaNormal() const { return flecha_.actorCabeza; }
    // Level class of a closure against the first floor node of its floor; -1 without one.
    int situacionRespectoPlanta(const poligono& cerramiento) const;

    // Ground reference and camera.
    void crearEscena();
    void dibujarEjes();
    void vistaPlanta();
    void vistaAlzadoY();
    void vistaAlzadoMenosY();
    void vistaAlzadoX();
    void vistaAlzadoMenosX();
    const ExtensionEscena& dameExtension() const { return extension_; }
    // The work plane's extent, then the reference rebuilt for it.
    void ponerExtension(float xMin, float xMax, float yMin, float yMax);
    vtkActor* dameActorEjes() const { return actorEjes_; }
    vtkFollower* dameEtiqueta(int i) const { return etiquetas_[i].actor; }

    // Shadows for a sun ray (direction the light travels); `quitarSombras` clears them.
    void dibujarSombras(const Rayo& rayo);
    void quitarSombras();
    vtkActor* dameActorSombra() const { return actorSombra_; }

    // The thermal-bridge types ("TPUENTES.DAT" of the library folder); empty when missing.
    void leerTiposPuentes(const std::string& ruta);
    const TiposPuentes& dameTiposPuentes() const { return tiposPuentes_; }
    // The engine's partitions ("Particio.dat" of the scratch folder) as interior-closure
    // nodes; nothing when the file is missing. Answers the records read.
    int leerParticiones(const std::string& ruta);
    // One line per node, "position name points", into the file at `ruta` (the scratch
    // folder's "Nombrec.txt"); false when it cannot be written.
    bool listarPoligonos(const std::string& ruta) const;

    // What the editor window decides: transparent mode for new nodes, the current space
    // (green vertex markers), the marker radius ("Radio" of the defaults, m).
    void ponModoTransparente(bool si) { modoTransparente_ = si; }
    void ponEspacioActual(const std::string& espacio) { espacioActual_ = espacio; }
    void ponRadioEsferas(double radio) { radioEsferas_ = radio; }

    // The nodes whose face's box the ray under the display point (x, y) meets, as a
    // bounding-box picker of `tolerancia` (a fraction of the window's diagonal) finds them.
    std::vector<poligono*> nodosBajo(double x, double y, double tolerancia = 0.025) const;

    // The merged actors: one group per scene code (and one for imported partitions),
    // and the vertex markers. `dameCarasGrupo` builds a group's faces if out of date.
    int dameNumeroGrupos() const { return static_cast<int>(grupos_.size()); }
    vtkPolyData* dameCarasGrupo(const poligono& nodo);
    vtkActor* dameActorCaras(const poligono& nodo);
    vtkActor* dameActorContornos(const poligono& nodo);
    vtkActor* dameActorEsferas() const { return actorEsferas_; }
    int dameNumeroEsferasDibujadas();

    vtkRenderer* dameRenderer() const { return renderer_; }
    void render();
    // Builds every out-of-date mesh now (faces triangulated), telling `avance` after each
    // group, so the next frame only draws: a caller can serve its window between groups.
    void prepararDibujo(const std::function<void(int hechos, int total)>& avance);

private:
    poligono& crearNodo(const std::vector<PuntoEscena>& contorno, int numeroObjeto, int tipo,
                        const std::string& planta, const std::string& espacio, const std::string& elemento,
                        ObjetoBase* propietario);
    bool ampliarExtension(const std::vector<PuntoEscena>& contorno);
    // The first floor node of a floor, through an index rebuilt after floor nodes change.
    const poligono* primerNodoPlanta(const std::string& planta) const;
    void mostrarNodo(poligono& nodo, bool anadirActores = true);
    void ocultarNodo(poligono& nodo);
    void quitarActoresCara(poligono& nodo);
    void renombrar(poligono& nodo, int tipo, const std::string& nombre);

    GrupoEscena& grupoDe(const poligono& nodo);
    void cambiado(const poligono& nodo) { grupoDe(nodo).cambiado(); }
    void cambiadosTodos();
    void crearEsferas(poligono& nodo);
    void construirEsferas(vtkPolyData* salida) const;

    void colorearNodoNuevo(poligono& nodo);
    void colocarVentana(poligono& nodo);
    void restaurarColoresNodo(poligono& nodo);
    void ponerOpacidad(double opacidad);
    void marcar(int numeroObjeto, bool resaltar);
    void crearFlecha();

    void construirReferencia();
    void quitarReferencia();
    void aplicarVista(VistaCamara vista);
    void luzSigueCamara();

    vtkRenderer* renderer_;   // not owned
    Nodos nodos_;
    std::map<std::pair<int, bool>, std::unique_ptr<GrupoEscena>> grupos_;   // by code, imported
    bool enPuntos_ = false;
    vtkSmartPointer<FuenteEscena> fuenteEsferas_;
    vtkSmartPointer<vtkActor> actorEsferas_;
    std::unordered_map<int, std::vector<Nodos::iterator>> porNumero_;   // nodes by number, in list order
    mutable std::unordered_map<std::string, const poligono*> plantas_;
    mutable bool plantasAlDia_ = false;
    int indiceSiguiente_ = 0;
    int numeroSombreadores_ = 0;
    int seleccionado_ = -1;
    ExtensionEscena extension_;
    bool modoTransparente_ = false;
    std::string espacioActual_;
    double radioEsferas_ = 0.2;   // m

    vtkSmartPointer<vtkActor> actorEjes_;
    struct Etiqueta {
        vtkSmartPointer<vtkVectorText> texto;
        vtkSmartPointer<vtkPolyDataMapper> mapeador;
        vtkSmartPointer<vtkFollower> actor;
    };
    std::array<Etiqueta, 4> etiquetas_;

    struct Flecha {
        vtkSmartPointer<vtkTubeFilter> tubo;
        vtkSmartPointer<vtkActor> actorEje;
        vtkSmartPointer<vtkConeSource> cono;
        vtkSmartPointer<vtkActor> actorCabeza;
        vtkSmartPointer<vtkTransform> transformacion;
    } flecha_;
    bool normalVisible_ = false;

    TiposPuentes tiposPuentes_;

    vtkSmartPointer<vtkActor> actorSombra_;
    bool sombraPendiente_ = true;
};
