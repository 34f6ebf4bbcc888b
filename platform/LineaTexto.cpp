#include "LineaTexto.h"

#include <cstring>

namespace {

// The line straight into the stream's buffer when it has room, as putc_unlocked does with
// one byte: a fully buffered stream's free room is [_IO_write_ptr, _IO_write_end), empty
// for line-buffered and unbuffered streams and before the first write.
bool enBufferDelFlujo(std::FILE* f, std::initializer_list<std::string_view> partes) {
#ifdef __GLIBC__
    std::size_t n = 1;
    for (std::string_view parte : partes) n += parte.size();
    char* destino = f->_IO_write_ptr;
    if (destino == nullptr || std::size_t(f->_IO_write_end - destino) < n) return false;
    for (std::string_view parte : partes) {
        if (parte.empty()) continue;
        std::memcpy(destino, parte.data(), parte.size());
        destino += parte.size();
    }
    *destino++ = '\n';
    f->_IO_write_ptr = destino;
    return true;
#else
    return false;
#endif
}

}  // namespace

void escribirLinea(std::FILE* f, std::initializer_list<std::string_view> partes) {
    if (enBufferDelFlujo(f, partes)) return;
    char linea[256];
    std::size_t n = 0;
    for (std::string_view parte : partes) {
        if (parte.empty()) continue;
        if (n + parte.size() >= sizeof linea) {
            std::fwrite(linea, 1, n, f);
            std::fwrite(parte.data(), 1, parte.size(), f);
            n = 0;
            continue;
        }
        std::memcpy(linea + n, parte.data(), parte.size());
        n += parte.size();
    }
    linea[n++] = '\n';
    std::fwrite(linea, 1, n, f);
}
