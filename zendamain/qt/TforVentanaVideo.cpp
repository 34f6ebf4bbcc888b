/*
 * Shows a results tree beside a VTK view and loads the clicked floor into that view. The click
 * reaches cargarPlanta, which has cargarPlantaVideo gather the floor's data and then finds the
 * scene's polygon for each model object through propietario. Polygons and results go into two
 * vectors that match index by index. The results, the scene and the building model are held by
 * reference and must outlive the window, and the polygon pointers are valid only while the scene
 * keeps its nodes.
 */
#include "TforVentanaVideo.h"

#include "editor3d/GrupoEscena.h"
#include "editor3d/Vedificio.h"
#include "editor3d/poligono.h"
#include "platform/qt/TextoQt.h"
#include "results/Resultados.h"
#include "results/qt/GrupoRadio.h"
#include "results/qt/TforVentanaComparar.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QTabWidget>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <QVTKOpenGLNativeWidget.h>

#include <vtkGenericOpenGLRenderWindow.h>
#include <vtkProperty.h>
#include <vtkRenderer.h>
#include <vtkTextActor.h>

TforVentanaVideo::TforVentanaVideo(Resultados& resultados, Vedificio& escena, ObjetoBase& edificioModelo,
                                   QWidget* padre)
    : QDialog(padre), resultados_(resultados), escena_(escena), edificioModelo_(edificioModelo) {
    setWindowTitle(aUnicode("Resultados"));
    Arbol = new QTreeWidget(this);
    Arbol->setHeaderHidden(true);
    copiarArbol(resultados.dameArbol(), *Arbol);
    connect(Arbol, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* nodo) { cargarPlanta(nodo); });
    auto* barra = new QHBoxLayout;
    // The loop below runs over botones, so this table needs a text for each of its four buttons.
    const char* textos[] = {"\xBB", "||", "\xAB", "\xD7"};
    for (std::size_t i = 0; i < botones.size(); ++i) {
        botones[i] = new QToolButton(this);
        botones[i]->setText(aUnicode(textos[i]));
        barra->addWidget(botones[i]);
    }
    connect(botones[0], &QToolButton::clicked, this, [this] { reproducir(); });
    auto* izquierda = new QVBoxLayout;
    izquierda->addWidget(Arbol, 1);
    izquierda->addLayout(barra);

    // Has to exist before crearOpciones runs, which uses it as the parent of its page.
    paginas = new QTabWidget(this);
    Ventana = new QVTKOpenGLNativeWidget(paginas);
    Ventana->setRenderWindow(ventanaRender_);
    ventanaRender_->AddRenderer(renderer_);
    renderer_->SetBackground(0, 0, 0);
    hora_->SetInput("Hora");
    hora_->SetPosition(5, 5);
    renderer_->AddActor2D(hora_);
    paginas->addTab(Ventana, aUnicode("Video"));
    paginas->addTab(crearOpciones(), aUnicode("Opciones"));

    auto* disposicion = new QHBoxLayout(this);
    disposicion->addLayout(izquierda, 1);
    disposicion->addWidget(paginas, 3);
    resize(900, 600);
}

// Defined here and not in the header, where the VTK classes held by vtkNew are only forward
// declared and could not be released.
TforVentanaVideo::~TforVentanaVideo() = default;

QWidget* TforVentanaVideo::crearOpciones() {
    auto* pagina = new QWidget(paginas);
    rgVariables = new GrupoRadio("Variables",
                                 {"Rad. Ventanas Inv.", "Trans. Ventanas Inv.", "Tran. Cerr. Opacos Inv.",
                                  "Vent. Infiltraci\xF3n Inv.", "Otros Inv.", "Total Inv.", "Temperatura Inv.",
                                  "Rad. Ventanas Ver.", "Trans. Ventanas Ver.", "Tran. Cerr. Opacos Ver.",
                                  "Vent. Infiltraci\xF3n Ver.", "Otros Ver.", "Total Ver.", "Temperatura Ver."},
                                 2, pagina);
    cbGenerarFotos = new QCheckBox(aUnicode("Generar fotos"), pagina);
    auto* disposicion = new QVBoxLayout(pagina);
    disposicion->addWidget(rgVariables);
    disposicion->addWidget(cbGenerarFotos);
    disposicion->addStretch(1);
    return pagina;
}

namespace {

// The scene's drawing of a model object: its first node.
poligono* dibujoDe(const Vedificio& escena, const ObjetoBase* modelo) {
    // Compares addresses, so modelo has to be the very object the scene's node points to, not an
    // equal copy.
    for (const auto& nodo : escena.dameNodos())
        if (nodo->propietario == modelo)
            return nodo.get();
    // Null means the scene does not draw this object; cargarPlanta then leaves it out.
    return nullptr;
}

}  // namespace

void TforVentanaVideo::cargarPlanta(QTreeWidgetItem* nodo) {
    const NodoResultados* n = nodo ? nodoDe(nodo) : nullptr;
    PlantaVideo planta;
    // This check comes before the lists, the colours and the floor actor are touched, so a node
    // that loads no floor leaves the previous one on screen.
    if (!n || !cargarPlantaVideo(edificioModelo_, resultados_, *n, marco_, planta))
        return;
    poligonosEspacios_.clear();
    resultadosEspacios_.clear();
    escena_.restaurarColores();
    // The renderer holds its own reference to the actor, so dropping suelo_ alone would leave the
    // old floor drawn. The pointer is then cleared because the new floor may have no drawing.
    if (suelo_) renderer_->RemoveActor(suelo_);
    suelo_ = nullptr;
    if (poligono* suelo = dibujoDe(escena_, planta.modelo)) {
        suelo_ = crearActorCara(*suelo, {1, 1, 1});
        renderer_->AddActor(suelo_);
        renderer_->ResetCamera();
    }
    for (const PlantaVideo::Espacio& e : planta.espacios)
        if (poligono* p = dibujoDe(escena_, e.modelo)) {
            // Both vectors grow together, and only for spaces the scene draws: if the second of
            // three has no polygon, each vector holds the first and the third.
            poligonosEspacios_.push_back(p);
            resultadosEspacios_.push_back(e.resultado);
        }
    ventanaRender_->Render();
}

// However the window closes, the scene's polygons get their normal colours back.
void TforVentanaVideo::done(int resultado) {
    escena_.restaurarColores();
    QDialog::done(resultado);
}
