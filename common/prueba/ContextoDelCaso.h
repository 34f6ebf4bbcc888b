#pragma once

// A fresh process context for one case of a table of cases: prepared as the fixture
// prepares its own and with the same UI port; the test's context is back after it.
#include <functional>

#include "platform/ContextoProceso.h"
#include "platform/PuertoUI.h"
#include "platform/PuertoUIInstalado.h"

namespace prueba {

class ContextoDelCaso {
public:
    ContextoDelCaso(PuertoUI& ui, const std::function<void()>& preparar) : instalado_(ui) { preparar(); }

    ContextoDelCaso(const ContextoDelCaso&) = delete;
    ContextoDelCaso& operator=(const ContextoDelCaso&) = delete;

private:
    ContextoProceso contexto_;
    PuertoUIInstalado instalado_;
};

}  // namespace prueba
