#include "engine/nucleo/ContextoCalculo.h"

namespace holva {

namespace {
ContextoCalculo* contextoActual = nullptr;
}

ContextoCalculo* ContextoCalculo::actual() { return contextoActual; }
void ContextoCalculo::ponActual(ContextoCalculo* contexto) { contextoActual = contexto; }

}  // namespace holva
