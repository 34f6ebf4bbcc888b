#pragma once

#include "EjecutorHijosVentana.h"

#include "app/CalculoCumplimiento.h"
#include "platform/CerrojoFichero.h"
#include "platform/PuertoUI.h"

#include <QObject>
#include <QThread>

#include <memory>

class Directorios;
class Proyecto;
class PuertoUICalculo;
class ResultadosCargas;

// "Calcular" off the window's thread: the regulation-check calculation (the energy rating
// in edition 4) of the headless orchestration runs on a thread of its own, its child
// programs through the window's EjecutorHijosVentana (progress as they print it, stopped
// by pid on a cancel) and its messages through the window's port. While it runs the window must not touch the model.
// Like the calculation tool, it holds the tree's work folders until the results are
// loaded, so two calculations on one tree follow each other instead of mixing.
class CalculoSegundoPlano : public QObject {
    Q_OBJECT
public:
    CalculoSegundoPlano(Proyecto& proyecto, const Directorios& carpetas, QObject* padre = nullptr);
    ~CalculoSegundoPlano() override;

    // Starts it; false when one is running already.
    bool empezar();
    // Stops the running child and every later step; `terminado` still comes.
    void cancelar();
    bool enCurso() const { return hilo_ != nullptr; }

    // The weather-file check; the code library's by default (it reads the folders of the
    // program's own config.ini).
    void ponVerificarMeteo(CalculoCumplimiento::VerificarMeteo verificar) { verificarMeteo_ = std::move(verificar); }

    // The demand edition's runs (demand and peak loads) hand their files here; null runs
    // the regulation check.
    void ponResultadosCargas(ResultadosCargas* resultados) { cargas_ = resultados; }

    EjecutorHijosVentana& dameEjecutor() { return ejecutor_; }
    const EjecutorHijosVentana& dameEjecutor() const { return ejecutor_; }

signals:
    // On the window's thread, after the thread ended and the ports were put back.
    void terminado(CalculoCumplimiento::Final final, bool cancelado);

private:
    // Takes the tree's work folders, waiting (cancellably) for another program's
    // calculation; false when the wait was cancelled or the lock could not be taken.
    bool tomarCerrojo();
    // The regulation check, or the energy rating in edition 4.
    CalculoCumplimiento::Final calcularCumplimiento();
    void alTerminar();
    // Joins the ended thread and puts the process's ports back.
    void liberar();

    Proyecto& proyecto_;
    const Directorios& carpetas_;
    EjecutorHijosVentana ejecutor_;
    std::unique_ptr<PuertoUICalculo> puerto_;
    PuertoUI* puertoAnterior_ = nullptr;
    CalculoCumplimiento::VerificarMeteo verificarMeteo_;
    ResultadosCargas* cargas_ = nullptr;
    QThread* hilo_ = nullptr;
    CalculoCumplimiento::Final final_ = CalculoCumplimiento::Final::fallo;
    // Held from the calculation until its results are loaded.
    std::unique_ptr<CerrojoFichero> cerrojo_;
};
