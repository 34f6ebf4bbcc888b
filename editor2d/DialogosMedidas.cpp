/*
 * Asks for a few typed values in small modal dialogs that share one class. The caller's values
 * become the initial texts of the boxes; on "Aceptar" the texts go to a function that checks and
 * stores them, and its answer decides whether the dialog closes. Each function sets that handler
 * before running the dialog, and the results leave through references the handler has captured.
 */
#include "editor2d/DialogosMedidas.h"

#include <QDialog>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <functional>
#include <string>
#include <vector>

#include "common/Cambios.h"
#include "editor2d/nucleo/DialogosMedidas.h"
#include "model/Planta.h"
#include "model/TextoNumero.h"
#include "platform/qt/TextoQt.h"

namespace {

// A captioned dialog of labelled edit boxes and "Aceptar"; `aceptar` reads the boxes and
// answers whether the dialog closes.
class DialogoCajas : public QDialog {
public:
    DialogoCajas(QWidget* padre, const char* titulo, const std::vector<std::pair<const char*, std::string>>& cajas)
        : QDialog(padre) {
        setWindowTitle(aUnicode(titulo));
        auto* principal = new QVBoxLayout(this);
        auto* campos = new QFormLayout;
        for (const auto& [etiqueta, texto] : cajas) {
            // Created without a parent: the dialog adopts the boxes when their layout is added to
            // the main one. `cajas_` only points to them, in the order of the pairs, which is also
            // the order of the texts the handler receives.
            auto* e = new QLineEdit(aUnicode(texto));
            cajas_.push_back(e);
            campos->addRow(aUnicode(etiqueta), e);
        }
        principal->addLayout(campos);
        auto* boton = new QPushButton(QStringLiteral("Aceptar"));
        boton->setObjectName("btnAceptar");
        // Enter in a box presses this button.
        boton->setDefault(true);
        principal->addWidget(boton);
        connect(boton, &QPushButton::clicked, this, [this] {
            std::vector<std::string> textos;
            for (QLineEdit* e : cajas_) textos.push_back(desdeUnicode(e->text()));
            const bool cerrar = aceptar(textos);
            // The handler may change the texts, so they are put back in the boxes even if the
            // dialog stays open. It must leave one text for each box, because this loop reads them
            // by position.
            for (std::size_t i = 0; i < cajas_.size(); ++i) cajas_[i]->setText(aUnicode(textos[i]));
            if (cerrar) accept();
        });
    }

    // Must be set before exec: calling an empty std::function throws.
    std::function<bool(std::vector<std::string>&)> aceptar;

private:
    std::vector<QLineEdit*> cajas_;
};

}  // namespace

std::optional<double> pedirCalibracion(double medida, QWidget* padre) {
    DialogoCajas d(padre, "Distancia Real", {{"Distancia: (m)", ""}});
    double tamano = 0;
    d.aceptar = [&](std::vector<std::string>& t) { return aceptarCalibracion(t[0], medida, tamano); };
    // Only an accepted dialog has a size to return; closing it in another way gives no value
    // instead of 0.
    if (d.exec() != QDialog::Accepted) return std::nullopt;
    return tamano;
}

void pedirNombre(std::string& nombre, QWidget* padre) {
    // Raised before the dialog opens, so it stands however the dialog is left. Raising it also
    // clears "Calculado".
    dameCambios().ponBooleano("Cambios", 1);
    DialogoCajas d(padre, "Nombre", {{"Nombre:", ""}});
    d.setToolTip(QStringLiteral("Introduzca el nombre del elemento"));
    d.aceptar = [&](std::vector<std::string>& t) { return aceptarNombre(t[0], nombre); };
    d.exec();
}

void pedirCotas(float& cota1, float& cota2, QWidget* padre) {
    DialogoCajas d(padre, "Cota",
                   {{"Cota Primer Punto: (m)", textoFijo(cota1, 2)}, {"Cota Segundo Punto: (m)", textoFijo(cota2, 2)}});
    // The handler works directly on the caller's two values; if the dialog is closed without
    // "Aceptar" it never runs and they keep what they had.
    d.aceptar = [&](std::vector<std::string>& t) { return aceptarCotas(t[0], t[1], cota1, cota2); };
    d.exec();
}

void pedirAlturasPlanta(Planta& planta, QWidget* padre) {
    // Start at 0 so that the boxes have a defined text even if a name gives no value.
    float alturaPlanta = 0, alturaEspacios = 0;
    planta.dameReal("AlturaPlanta", alturaPlanta);
    planta.dameReal("AlturaEspacios", alturaEspacios);
    DialogoCajas d(padre, "Altura de la Planta",
                   {{"Altura de la Planta: (m)", textoFijo(alturaPlanta, 2)},
                    {"Altura de los Espacios: (m)", textoFijo(alturaEspacios, 2)}});
    d.aceptar = [&](std::vector<std::string>& t) {
        aceptarAlturaPlanta(planta, t[0], t[1]);
        // Closes after a single attempt, whatever was typed; the other dialogs let their handler
        // decide.
        return true;
    };
    d.exec();
}
