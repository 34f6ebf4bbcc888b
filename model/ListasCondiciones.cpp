#include "ListasCondiciones.h"

namespace {
ListasCondiciones* listasInstaladas = nullptr;
}

ListasCondiciones* dameListasCondiciones() { return listasInstaladas; }
void ponListasCondiciones(ListasCondiciones* listas) { listasInstaladas = listas; }
