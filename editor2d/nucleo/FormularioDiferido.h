/*
 * Passes form calls on to a borrowed target that can be set, replaced or cleared at run time, so a
 * view can hold one Formulario throughout. Calls made without a target are lost, not queued: a
 * text set too early is not replayed when a form arrives.
 */
#pragma once

#include "Formulario.h"

// A form known only later: every call goes to the form given by ponerFormulario, and
// does nothing (or answers empty) until then. For views that outlive their form.
class FormularioDiferido : public Formulario {
public:
    // Null detaches the form. This must happen before the form is destroyed, since the calls below
    // test only for null.
    void ponerFormulario(Formulario* f) { destino = f; }
    Formulario* dameFormulario() const { return destino; }

    void ponTexto(const std::string& c, const std::string& t) override { if (destino) destino->ponTexto(c, t); }
    std::string dameTexto(const std::string& c) const override { return destino ? destino->dameTexto(c) : ""; }
    void ponColor(const std::string& c, Estado e) override { if (destino) destino->ponColor(c, e); }
    Estado dameColor(const std::string& c) const override { return destino ? destino->dameColor(c) : clBlack; }
    void ponElementos(const std::string& c, const ListaTextos& e) override { if (destino) destino->ponElementos(c, e); }
    void seleccionar(const std::string& c, int i) override { if (destino) destino->seleccionar(c, i); }
    // -1 is the interface's own value for no selection, so views need no special case.
    int dameSeleccion(const std::string& c) const override { return destino ? destino->dameSeleccion(c) : -1; }
    void marcar(const std::string& c, bool m) override { if (destino) destino->marcar(c, m); }
    bool estaMarcado(const std::string& c) const override { return destino && destino->estaMarcado(c); }
    void ponVisible(const std::string& c, bool v) override { if (destino) destino->ponVisible(c, v); }
    void ponHabilitado(const std::string& c, bool h) override { if (destino) destino->ponHabilitado(c, h); }
    void ponCelda(int f, int c, const std::string& t) override { if (destino) destino->ponCelda(f, c, t); }
    std::string dameCelda(int f, int c) const override { return destino ? destino->dameCelda(f, c) : ""; }
    // Row 0 is the heading, so the answer without a form names no data row.
    int dameFilaActual() const override { return destino ? destino->dameFilaActual() : 0; }
    void ponImagen(const std::string& c, const std::string& f) override { if (destino) destino->ponImagen(c, f); }
    // Without a form this returns at once, as if the dialog had already been closed.
    void mostrarModal() override { if (destino) destino->mostrarModal(); }
    void cerrar() override { if (destino) destino->cerrar(); }

private:
    Formulario* destino = nullptr;   // not owned
};
