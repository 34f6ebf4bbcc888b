#pragma once

#include <vector>

#include "hvac/formulario/DescripcionFormulario.h"
#include "hvac/formulario/ReglasFormulario.h"

class QWidget;

// A system's form built as widgets from its description: each control placed in its
// container at its position; the form rules reach the widgets by description index.
class FormularioSistemaQt : public FormularioSistema {
public:
    // Builds the controls into `ventana`; controls marked for tertiary buildings are
    // hidden when `residencial`. The widgets belong to `ventana`.
    FormularioSistemaQt(const std::vector<DescripcionControl>& controles, QWidget* ventana, bool residencial);

    std::string dameTexto(int indice) const override;
    void ponTexto(int indice, const std::string& texto) override;
    bool estaMarcado(int indice) const override;
    void habilitar(int indice, bool habilitado) override;
    void marcarRango(int indice, bool correcto) override;

    QWidget* dameControl(int indice) const { return widgets_.at(indice); }
    int dameNumeroControles() const { return static_cast<int>(widgets_.size()); }

private:
    QWidget* crear(const DescripcionControl& c, QWidget* padre);
    void situar(QWidget* w, const DescripcionControl& c);

    const std::vector<DescripcionControl>& controles_;
    std::vector<QWidget*> widgets_;
};
