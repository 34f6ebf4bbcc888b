#pragma once

#include "platform/PuertoLista.h"
#include "platform/PuertoUI.h"

#include <QObject>

#include <atomic>

// The UI port in force while a calculation runs on its own thread: every message and
// question is handed to the port that was in force before (the main window's), on the
// thread this object lives on, and waited for. After a cancel nothing more is shown:
// what the stopped programs leave behind is the cancel's doing, not news for the user
// (questions are answered "no").
class PuertoUICalculo : public QObject, public PuertoUI, public PuertoLista {
public:
    // `anterior` (not owned) is the port the messages go to.
    explicit PuertoUICalculo(PuertoUI& anterior, QObject* padre = nullptr) : QObject(padre), anterior_(anterior) {}

    void mostrar(const std::string& texto, const std::string& titulo, Icono icono) override;
    bool preguntar(const std::string& texto, const std::string& titulo) override;
    Respuesta preguntarConCancelar(const std::string& texto, const std::string& titulo) override;
    void mostrarLista(const std::string& cabecera, const std::vector<std::string>& lineas) override;

    void silenciar() { silencio_ = true; }

private:
    // Runs `f` on this object's thread and waits for it.
    template <class F>
    void enHiloPropio(F f);

    PuertoUI& anterior_;
    std::atomic<bool> silencio_{false};
};
