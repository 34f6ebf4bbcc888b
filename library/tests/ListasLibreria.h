#pragma once

// Test support: releases every list of the construction library, so the next getter
// call makes a fresh empty one.
#include "library/Acristalamiento.h"
#include "library/Hueco.h"
#include "library/Layers.h"
#include "library/Marco.h"
#include "library/Material.h"
#include "library/PuenteTermico.h"

inline void liberarListasConstruccion() {
    for (unsigned char k : {0, 2, 3}) {
        dameBdCerramientos(k)->liberar();
        dameBdMateriales(k)->liberar();
        dameBdHuecos(k)->liberar();
        dameBdAcristalamientos(k)->liberar();
        dameBdMarcos(k)->liberar();
        dameBdPuentesTermicos(k)->liberar();
    }
}
