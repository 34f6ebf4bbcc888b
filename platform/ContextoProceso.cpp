#include "ContextoProceso.h"

#include <atomic>

namespace {

std::atomic<ContextoProceso*> enVigor{nullptr};
std::atomic<std::size_t> indices{0};

}  // namespace

ContextoProceso::ContextoProceso() : anterior_(enVigor.load()), instalado_(true) { enVigor.store(this); }

ContextoProceso::ContextoProceso(SinInstalar) {}

ContextoProceso::~ContextoProceso() {
    // Still in force while its objects go: a destructor that asks for another object of the
    // context gets this context's, made again if it went already, and deleted in turn.
    for (;;) {
        std::unique_ptr<Base> ultimo;
        {
            std::lock_guard<std::mutex> cerrojo(cerrojo_);
            if (objetos_.empty()) break;
            porIndice_[objetos_.back().first] = nullptr;
            ultimo = std::move(objetos_.back().second);
            objetos_.pop_back();
        }
    }
    if (instalado_) enVigor.store(anterior_);
}

ContextoProceso& ContextoProceso::actual() {
    if (ContextoProceso* c = enVigor.load()) return *c;
    // Never deleted: code that runs before main or after it may still ask for it.
    static ContextoProceso* const propio = new ContextoProceso(SinInstalar{});
    return *propio;
}

std::size_t ContextoProceso::nuevoIndice() { return indices++; }

void* ContextoProceso::buscar(std::size_t i) {
    std::lock_guard<std::mutex> cerrojo(cerrojo_);
    return i < porIndice_.size() && porIndice_[i] ? porIndice_[i]->valor() : nullptr;
}

void* ContextoProceso::guardar(std::size_t i, std::unique_ptr<Base> objeto) {
    std::unique_lock<std::mutex> cerrojo(cerrojo_);
    if (i >= porIndice_.size()) porIndice_.resize(i + 1, nullptr);
    // Another thread may have stored its own meanwhile: the first one stays.
    if (!porIndice_[i]) {
        porIndice_[i] = objeto.get();
        objetos_.emplace_back(i, std::move(objeto));
    }
    void* valor = porIndice_[i]->valor();
    cerrojo.unlock();   // a discarded object goes after this
    return valor;
}
