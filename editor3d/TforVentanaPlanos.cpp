#include "TforVentanaPlanos.h"

#include "DialogosPlano.h"

#include "app/Plano.h"
#include "common/Cambios.h"
#include "common/ConfiguracionRegional.h"
#include "model/bdPlanos.h"
#include "platform/PuertoUI.h"
#include "platform/qt/TextoQt.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

enum Columna { colNombre, colFichero, colVisible, colCota };

QPushButton* boton(QWidget* padre, const char* texto, const char* nombre) {
    auto* b = new QPushButton(texto, padre);
    b->setObjectName(nombre);
    return b;
}

void ponerCabecera(QTableWidget* t, const char* primera) {
    t->setHorizontalHeaderLabels({QString("      ") + primera, "      Fichero", "      Visible", "      Cota"});
}

void ponerCelda(QTableWidget* t, int fila, int columna, const std::string& texto) {
    t->setItem(fila, columna, new QTableWidgetItem(aUnicode(texto)));
}

std::string celda(const QTableWidget* t, int fila, int columna) {
    const QTableWidgetItem* i = t->item(fila, columna);
    return i ? desdeUnicode(i->text()) : std::string();
}

void avisarSinPlano() { damePuertoUI().mostrar("Debe seleccionar un plano antes", "Error", PuertoUI::Icono::error); }

}  // namespace

TforVentanaPlanos::TforVentanaPlanos(QWidget* padre, EditorPlanos& editor)
    : QDialog(padre), editor_(editor), planos_(*dameBdPlanos()) {
    setObjectName("forVentanaPlanos");
    setWindowTitle("Planos");
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    auto* caja = new QVBoxLayout(this);
    gdPlanos_ = new QTableWidget(1, 4, this);
    gdPlanos_->setObjectName("gdPlanos");
    gdPlanos_->verticalHeader()->hide();
    gdPlanos_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ponerCabecera(gdPlanos_, "Planta");
    for (const auto& [columna, ancho] : {std::pair{0, 97}, {1, 191}, {2, 90}, {3, 79}})
        gdPlanos_->setColumnWidth(columna, ancho);
    gdPlanos_->setRowCount(0);
    caja->addWidget(gdPlanos_);
    auto* botones = new QHBoxLayout;
    auto* cargar = boton(this, "Cargar", "btnCargar");
    auto* calibrar = boton(this, "Puntos de Referencia", "btnCalibrar");
    auto* eliminar = boton(this, "Eliminar", "btnEliminar");
    auto* aceptar = boton(this, "Aceptar", "btnAceptar");
    for (QPushButton* b : {cargar, calibrar, eliminar, aceptar}) botones->addWidget(b);
    caja->addLayout(botones);
    resize(500, 260);
    connect(gdPlanos_, &QTableWidget::cellClicked, this, &TforVentanaPlanos::gdPlanosClick);
    connect(cargar, &QPushButton::clicked, this, &TforVentanaPlanos::btnCargarClick);
    connect(calibrar, &QPushButton::clicked, this, &TforVentanaPlanos::btnCalibrarClick);
    connect(eliminar, &QPushButton::clicked, this, &TforVentanaPlanos::btnEliminarClick);
    connect(aceptar, &QPushButton::clicked, this, &TforVentanaPlanos::btnAceptarClick);
}

void TforVentanaPlanos::showEvent(QShowEvent* e) {
    setWindowState(Qt::WindowNoState);
    llenar();
    QDialog::showEvent(e);
}

void TforVentanaPlanos::llenar() {
    ponerCabecera(gdPlanos_, "Nombre");
    gdPlanos_->setRowCount(planos_.dameNumeroHijos());
    for (int i = 0; i < planos_.dameNumeroHijos(); ++i) {
        const auto* p = dynamic_cast<const Plano*>(planos_.dameHijo(i));
        if (!p) continue;
        ponerCelda(gdPlanos_, i, colNombre, p->dameNombre());
        ponerCelda(gdPlanos_, i, colFichero, p->dameFichero());
        ponerCelda(gdPlanos_, i, colVisible, p->esVisible() ? "Si" : "No");
        ponerCelda(gdPlanos_, i, colCota, ConfiguracionRegional::fijo(p->dameCota(), 3));
    }
}

Plano* TforVentanaPlanos::planoDeFila(int fila) const {
    if (fila < 0 || fila >= gdPlanos_->rowCount()) return nullptr;
    return dynamic_cast<Plano*>(planos_.buscarPorNombre(celda(gdPlanos_, fila, colNombre)));
}

void TforVentanaPlanos::gdPlanosClick(int fila, int columna) {
    Plano* p = planoDeFila(fila);
    if (!p) return;
    if (columna == colVisible) {
        const bool mostrar = !p->esVisible();
        if (mostrar) p->mostrar();
        else p->ocultar();
        ponerCelda(gdPlanos_, fila, colVisible, mostrar ? "Si" : "No");
        editor_.actualizarPlano(*p);
    } else if (columna == colCota) {
        float cota = p->dameCota();
        pedirCotaPlano(this, cota);
        ponerCelda(gdPlanos_, fila, colCota, ConfiguracionRegional::fijo(cota, 2));
        p->ponCota(cota);
        editor_.actualizarPlano(*p);
    }
}

// The file dialog opens over this one; minimising it would hide the program where no
// task bar shows it.
void TforVentanaPlanos::btnCargarClick() {
    editor_.cargarPlano();
    close();
}

void TforVentanaPlanos::btnCalibrarClick() {
    Plano* p = planoDeFila(gdPlanos_->currentRow());
    if (!p) return avisarSinPlano();
    editor_.marcarPuntosReferencia(*p);
    close();
}

void TforVentanaPlanos::btnEliminarClick() {
    Plano* p = planoDeFila(gdPlanos_->currentRow());
    if (!p) return avisarSinPlano();
    if (!damePuertoUI().preguntar("\xBF" "Est\xE1 seguro de que desea eliminar el elemento " + p->dameNombre() + "?",
                                  "Confirmaci\xF3n"))
        return;
    p->ocultar();
    editor_.olvidarPlano(*p);
    if (planos_.damePlanoReferencia() == p) planos_.ponPlanoReferencia(nullptr);
    planos_.eliminarHijo(p);
    dameCambios().ponBooleano("Cambios", 1);
    llenar();
}

void TforVentanaPlanos::btnAceptarClick() {
    dameCambios().ponBooleano("Cambios", 1);
    close();
}
