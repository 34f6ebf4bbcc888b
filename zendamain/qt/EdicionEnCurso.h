#pragma once

#include "common/Cambios.h"
#include "common/Version.h"

// What the main window's files share: the edition running, and whether the project has
// unsaved work.
namespace ventanaPrincipal {

inline unsigned char edicion() { return dameVersion().dameCodigoVersion(); }

// Unsaved work: the systems count only where they are edited.
inline bool hayCambios() {
    return dameCambios().dameCambio("Cambios") || (edicion() == 4 && dameCambios().dameCambio("Cambios Vastron"));
}

}  // namespace ventanaPrincipal
