#pragma once

#include <cstddef>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

// The one owner of a program's process-wide objects: folder table, log, language, object
// factory, the project's lists, the installed ports and hooks. Each is made on first use
// through its accessor and belongs to the context in force. A program makes one context at
// start-up; a test makes a fresh one for its scope. When a context ends, its objects are
// deleted, newest first, and the context it replaced is back in force.
class ContextoProceso {
public:
    ContextoProceso();
    ~ContextoProceso();

    ContextoProceso(const ContextoProceso&) = delete;
    ContextoProceso& operator=(const ContextoProceso&) = delete;

    // The innermost live context, or the process's own outside every scope.
    static ContextoProceso& actual();

    // This context's T, made with T() on first use.
    template <class T>
    T& dame() {
        const std::size_t i = indice<T>();
        if (void* p = buscar(i)) return *static_cast<T*>(p);
        // Made outside the lock: T() may ask for other objects of the context.
        return *static_cast<T*>(guardar(i, std::make_unique<Objeto<T>>()));
    }

private:
    struct Base {
        virtual ~Base() = default;
        virtual void* valor() = 0;
    };
    template <class T>
    struct Objeto : Base {
        T v;
        void* valor() override { return &v; }
    };

    struct SinInstalar {};
    explicit ContextoProceso(SinInstalar);

    template <class T>
    static std::size_t indice() {
        static const std::size_t i = nuevoIndice();
        return i;
    }
    static std::size_t nuevoIndice();

    void* buscar(std::size_t i);
    void* guardar(std::size_t i, std::unique_ptr<Base> objeto);

    std::mutex cerrojo_;
    std::vector<Base*> porIndice_;                                    // by type, not owned
    std::vector<std::pair<std::size_t, std::unique_ptr<Base>>> objetos_;   // in order of making
    ContextoProceso* anterior_ = nullptr;
    bool instalado_ = false;
};
