#include "PuertoUIInstalado.h"

PuertoUIInstalado::PuertoUIInstalado(PuertoUI& puerto) : anterior_(damePuertoUIInstalado()) {
    ponPuertoUI(&puerto);
}

PuertoUIInstalado::~PuertoUIInstalado() { ponPuertoUI(anterior_); }
