#include "CodigoUnico.h"

namespace {
int contador = 0;
}

int dameCodigoUnico() { return ++contador; }
