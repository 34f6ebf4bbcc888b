#include "platform/PaginasGrandes.h"

#include <cstdlib>
#include <cstring>
#include <unistd.h>

namespace {

constexpr const char* ajustePaginasGrandes = "glibc.malloc.hugetlb";

}  // namespace

std::optional<std::string> tunablesConPaginasGrandes(const char* actual) {
    const std::string ajuste = std::string(ajustePaginasGrandes) + "=1";
    if (actual == nullptr || *actual == '\0') return ajuste;
    if (std::strstr(actual, ajustePaginasGrandes) != nullptr) return std::nullopt;
    return std::string(actual) + ":" + ajuste;
}

void reiniciarConPaginasGrandes(char** argv) {
    const char* anterior = std::getenv("GLIBC_TUNABLES");
    const std::optional<std::string> tunables = tunablesConPaginasGrandes(anterior);
    if (!tunables) return;
    // By its own path, not /proc/self/exe: the process keeps its name.
    char programa[4096];
    const ssize_t n = readlink("/proc/self/exe", programa, sizeof programa - 1);
    if (n <= 0) return;
    programa[n] = '\0';
    const std::string guardado = anterior ? anterior : "";
    setenv("GLIBC_TUNABLES", tunables->c_str(), 1);
    execv(programa, argv);
    if (anterior) setenv("GLIBC_TUNABLES", guardado.c_str(), 1);
    else unsetenv("GLIBC_TUNABLES");
}
