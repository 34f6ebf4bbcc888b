#pragma once

#include "app/ServidorActualizaciones.h"

// Downloads in a thread of their own while the window's thread keeps handling its
// events, so the windows repaint while the server is slow; the limits still end the wait.
ResultadoDescarga descargarSinBloquear(const std::string& direccion, const std::string& ruta,
                                       const LimitesDescarga& limites);
