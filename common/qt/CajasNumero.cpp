/*
 * Checks the boxes in the caller's order and stops at the first text its field rejects, so one
 * call shows at most one message.
 */
#include "CajasNumero.h"

#include "ControlesEstado.h"

#include "platform/PuertoUI.h"
#include "platform/qt/TextoQt.h"

#include <QLineEdit>

bool comprobarCajasNumero(const std::vector<std::pair<QLineEdit*, CampoNumero>>& cajas) {
    for (const auto& [caja, campo] : cajas) {
        // isHidden() looks at the box's own flag: a box on a page that is not showing is still
        // checked.
        if (!caja->isEnabled() || caja->isHidden()) continue;
        double valor = 0;
        std::string mensaje;
        if (campo.comprobar(desdeUnicode(caja->text()), valor, mensaje)) continue;
        colorearPorEstado(*caja, clRed);
        caja->setFocus();
        damePuertoUI().mostrar(mensaje, "Error", PuertoUI::Icono::error);
        return false;
    }
    return true;
}
