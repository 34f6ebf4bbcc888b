/*
 * Sets up an empty widget that shows nothing but its background.
 */
#include "TforVentanaBlanca.h"

TforVentanaBlanca::TforVentanaBlanca(QWidget* padre) : QWidget(padre) {
    setObjectName("forVentanaBlanca");
    setWindowTitle(" ");
}
