#include "TforResEdificioChileZenda.h"

#include "TablaResultados.h"
#include "VistaGrafico.h"
#include "platform/qt/TextoQt.h"
#include "results/ResEdificio.h"
#include "results/ResEdificioChileZenda.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

QLabel* etiqueta(const char* texto, QWidget* padre) { return new QLabel(aUnicode(texto), padre); }

}  // namespace

TforResEdificioChileZenda::TforResEdificioChileZenda(QWidget* padre) : QWidget(padre) {
    setWindowTitle(aUnicode("Resultados Edificio"));
    for (QLineEdit** caja : {&edCaleMaxima, &edCalefaccion, &edCaleMinima, &edRefriMaxima, &edRefrigeracion,
                             &edRefriMinima})
        *caja = crearCaja(this, false);
    lbDemandaCalM = etiqueta("(kWh/m\xB2 Edificio)", this);
    lbDemandaRefM = etiqueta("(kWh/m\xB2 Edificio)", this);
    auto* valores = new QGridLayout;
    valores->addWidget(etiqueta("Valores anuales ", this), 0, 0);
    valores->addWidget(etiqueta("Insuficiente", this), 0, 1, Qt::AlignCenter);
    valores->addWidget(etiqueta("Objeto", this), 0, 2, Qt::AlignCenter);
    valores->addWidget(etiqueta("Referencial", this), 0, 3, Qt::AlignCenter);
    valores->addWidget(etiqueta("Demanda de calefacci\xF3n", this), 1, 0);
    valores->addWidget(edCaleMaxima, 1, 1);
    valores->addWidget(edCalefaccion, 1, 2);
    valores->addWidget(edCaleMinima, 1, 3);
    valores->addWidget(lbDemandaCalM, 1, 4);
    valores->addWidget(etiqueta("Demanda de refrigeraci\xF3n", this), 2, 0);
    valores->addWidget(edRefriMaxima, 2, 1);
    valores->addWidget(edRefrigeracion, 2, 2);
    valores->addWidget(edRefriMinima, 2, 3);
    valores->addWidget(lbDemandaRefM, 2, 4);
    valores->setColumnStretch(5, 1);
    rbDemanda = new QRadioButton(aUnicode("Demanda"), this);
    rbConsumo = new QRadioButton(aUnicode("Consumo energ\xE9tico"), this);
    rbUnidad = new QRadioButton(aUnicode("Unidad de combustible"), this);
    rbDemanda->setChecked(true);
    rbUnidad->hide();
    auto* modos = new QHBoxLayout;
    for (QRadioButton* b : {rbDemanda, rbConsumo, rbUnidad}) {
        modos->addWidget(b);
        connect(b, &QRadioButton::clicked, this, &TforResEdificioChileZenda::rbDemandaClick);
    }
    modos->addStretch(1);
    chartGrafico = new VistaGrafico(this);
    auto* disposicion = new QVBoxLayout(this);
    disposicion->addLayout(valores);
    disposicion->addLayout(modos);
    disposicion->addWidget(chartGrafico, 1);
}

void TforResEdificioChileZenda::mostrarEnFormulario(ResEdificioChileZenda& edificio) {
    resultado_ = &edificio;
    setWindowTitle(aUnicode("Resultado Edificio " + edificio.dameNombre()));
    calcular();
}

void TforResEdificioChileZenda::rbDemandaClick() {
    if (resultado_ && seleccionado_ && seleccionado_())
        calcular();
}

void TforResEdificioChileZenda::calcular() {
    using Modo = ResEdificioChileZenda::Modo;
    const Modo modo = rbDemanda->isChecked() ? Modo::demanda : rbConsumo->isChecked() ? Modo::consumo : Modo::combustible;
    const ResEdificioChileZenda::Valores v = resultado_->calcular(modo);
    const std::pair<QLineEdit*, float> cajas[] = {{edCaleMaxima, v.peorCal},   {edCalefaccion, v.objetoCal},
                                                  {edCaleMinima, v.mejorCal},  {edRefriMaxima, v.peorRef},
                                                  {edRefrigeracion, v.objetoRef}, {edRefriMinima, v.mejorRef}};
    for (const auto& [caja, valor] : cajas)
        caja->setText(textoRegional(formatoFijo(valor, 2)));
    Grafico g("", Grafico::Tipo::barras);
    g.ponCategorias({"Insuficiente", "Objeto", "Referencial"});
    g.anadirSerie({"Calefacci\xF3n", {v.peorCal, v.objetoCal, v.mejorCal}, 255, 0, 0});
    g.anadirSerie({"Refrigeraci\xF3n", {v.peorRef, v.objetoRef, v.mejorRef}, 0, 0, 255});
    chartGrafico->mostrar(g);
    const QString unidad = modo == Modo::combustible ? QString() : aUnicode("(kWh/m\xB2 Edificio)");
    lbDemandaCalM->setText(unidad);
    lbDemandaRefM->setText(unidad);
}
