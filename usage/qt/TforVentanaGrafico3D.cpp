/*
 * Draws a year of hourly values as a coloured VTK surface inside a Qt widget, with a frame, four
 * labels and a small colour key. The constructor sets up the render window, the renderer and the
 * key. After that, dibujarAlfombra stores the computed geometry in alfombra_, and crearSuperficie
 * takes its points, values and range from there, so the calculation has to come first. Frame and
 * labels use fixed coordinates in the same scene.
 */
#include "TforVentanaGrafico3D.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVTKOpenGLNativeWidget.h>

#include <vtkActor.h>
#include <vtkCamera.h>
#include <vtkCellArray.h>
#include <vtkFloatArray.h>
#include <vtkFollower.h>
#include <vtkGenericOpenGLRenderWindow.h>
#include <vtkLookupTable.h>
#include <vtkNew.h>
#include <vtkPointData.h>
#include <vtkPoints.h>
#include <vtkPolyData.h>
#include <vtkPolyDataMapper.h>
#include <vtkProperty.h>
#include <vtkRenderer.h>
#include <vtkVectorText.h>

TforVentanaGrafico3D::TforVentanaGrafico3D(QWidget* padre) : QWidget(padre) {
    setWindowTitle(QStringLiteral("Gr\u00E1fico"));
    BCB = new QVTKOpenGLNativeWidget(this);
    ventana_ = vtkSmartPointer<vtkGenericOpenGLRenderWindow>::New();
    BCB->setRenderWindow(ventana_);
    renderer_ = vtkSmartPointer<vtkRenderer>::New();
    renderer_->SetBackground(1, 1, 1);
    ventana_->AddRenderer(renderer_);
    edtMax = new QLineEdit(this);
    edtMin = new QLineEdit(this);
    // Both edits serve as colour patches for the key: disabled, 17 pixels wide and without text.
    for (QLineEdit* e : {edtMax, edtMin}) {
        e->setEnabled(false);
        e->setFixedWidth(17);
    }
    edtMax->setStyleSheet(QStringLiteral("background: red"));
    edtMin->setStyleSheet(QStringLiteral("background: silver"));
    auto* rejilla = new QGridLayout(this);
    // The plot spans three rows while the key takes rows 0 and 1 beside it. Only column 0
    // stretches, so extra width goes to the plot.
    rejilla->addWidget(BCB, 0, 0, 3, 1);
    rejilla->addWidget(new QLabel(QStringLiteral("<b>M\u00E1ximo</b>"), this), 0, 1);
    rejilla->addWidget(edtMax, 0, 2);
    rejilla->addWidget(new QLabel(QStringLiteral("<b>M\u00EDnimo</b>"), this), 1, 1);
    rejilla->addWidget(edtMin, 1, 2);
    rejilla->setColumnStretch(0, 1);
}

void TforVentanaGrafico3D::dibujarAlfombra(const std::vector<float>& valores) {
    alfombra_ = AlfombraHorario::calcular(valores);
    superficie_ = crearSuperficie();
    renderer_->AddActor(superficie_);
    renderer_->AddActor(crearMarco());
    anadirEtiqueta("Ene", -1, -2.5);
    anadirEtiqueta("Dic", 36, -2.5);
    anadirEtiqueta("1", 38.5, 0);
    anadirEtiqueta("24", 38.5, 23);
    // The camera is fitted once the actors are in, because the fit uses their bounds. Zoom narrows
    // the view angle, and ResetCamera derives its distance from that angle, so zooming first would
    // be cancelled out.
    renderer_->ResetCamera();
    renderer_->GetActiveCamera()->Zoom(1.1);
    ventana_->Render();
}

// The 365 x 24 grid joined cell by cell: each (day, hour) square of neighbours is a quad.
vtkSmartPointer<vtkActor> TforVentanaGrafico3D::crearSuperficie() {
    // Point ids follow insertion order, so point i carries scalar i, and hour h of day d has the
    // id d * 24 + h.
    vtkNew<vtkPoints> puntos;
    vtkNew<vtkFloatArray> escalares;
    for (size_t i = 0; i < alfombra_.puntos.size(); ++i) {
        const auto& p = alfombra_.puntos[i];
        puntos->InsertNextPoint(p[0], p[1], p[2]);
        escalares->InsertNextValue(alfombra_.valores[i]);
    }
    vtkNew<vtkCellArray> celdas;
    // 8760 points give 365 days. The loops stop one day and one hour short because each quad
    // reaches to the next of both, which makes 364 x 23 cells.
    const vtkIdType dias = vtkIdType(alfombra_.puntos.size() / 24);
    for (vtkIdType d = 0; d + 1 < dias; ++d)
        for (vtkIdType h = 0; h < 23; ++h) {
            // The corners go round the square: for d = 0 and h = 0 they are 0, 24, 25, 1. Swapping
            // the last two would make the quad cross itself.
            const vtkIdType q[4] = {d * 24 + h, (d + 1) * 24 + h, (d + 1) * 24 + h + 1, d * 24 + h + 1};
            celdas->InsertNextCell(4, q);
        }
    vtkNew<vtkPolyData> datos;
    datos->SetPoints(puntos);
    datos->SetPolys(celdas);
    datos->GetPointData()->SetScalars(escalares);
    tabla_ = vtkSmartPointer<vtkLookupTable>::New();
    tabla_->SetTableRange(alfombra_.minimo, alfombra_.maximo);
    // Saturation 0 makes the lowest value white whatever its hue. The highest ends at hue 0 with
    // full saturation, which is red.
    tabla_->SetHueRange(1.0, 0.0);
    tabla_->SetSaturationRange(0.0, 1.0);
    tabla_->SetNumberOfColors(AlfombraHorario::numeroColores);
    tabla_->Build();
    vtkNew<vtkPolyDataMapper> mapa;
    mapa->SetInputData(datos);
    mapa->SetLookupTable(tabla_);
    // The mapper applies its own scalar range, 0 to 1 by default, over that of the table, so the
    // same limits are given to both.
    mapa->SetScalarRange(alfombra_.minimo, alfombra_.maximo);
    auto actor = vtkSmartPointer<vtkActor>::New();
    actor->SetMapper(mapa);
    return actor;
}

vtkSmartPointer<vtkActor> TforVentanaGrafico3D::crearMarco() {
    vtkNew<vtkPoints> puntos;
    for (const auto& p : {std::array<double, 2>{0, 0}, {38.5, 0}, {0, -2}, {36.5, -2}, {38.5, 23}, {36.5, 23}})
        puntos->InsertNextPoint(p[0], p[1], 0);
    vtkNew<vtkCellArray> lineas;
    // The pairs index the points above: 0-1 runs along hour row 0 out to x = 38.5, 0-2 drops to y
    // = -2, 5-3 goes down x = 36.5 and 5-4 runs out at y = 23. The labels stand at the four free
    // ends.
    for (const auto& l : {std::array<vtkIdType, 2>{0, 1}, {0, 2}, {5, 3}, {5, 4}}) lineas->InsertNextCell(2, l.data());
    vtkNew<vtkPolyData> datos;
    datos->SetPoints(puntos);
    datos->SetLines(lineas);
    vtkNew<vtkPolyDataMapper> mapa;
    mapa->SetInputData(datos);
    mapa->ScalarVisibilityOff();
    auto actor = vtkSmartPointer<vtkActor>::New();
    actor->SetMapper(mapa);
    actor->GetProperty()->SetColor(0, 0, 0);
    return actor;
}

void TforVentanaGrafico3D::anadirEtiqueta(const char* texto, double x, double y) {
    vtkNew<vtkVectorText> letras;
    letras->SetText(texto);
    vtkNew<vtkPolyDataMapper> mapa;
    mapa->SetInputConnection(letras->GetOutputPort());
    mapa->ScalarVisibilityOff();
    vtkNew<vtkFollower> etiqueta;
    etiqueta->SetMapper(mapa);
    etiqueta->SetScale(1.5);
    etiqueta->SetPosition(x, y, 0);
    etiqueta->GetProperty()->SetColor(0, 0, 0);
    // A follower turns to face the camera it is given, so the text stays readable as the view
    // rotates. It keeps to this camera even if the renderer later gets another.
    etiqueta->SetCamera(renderer_->GetActiveCamera());
    renderer_->AddActor(etiqueta);
}
