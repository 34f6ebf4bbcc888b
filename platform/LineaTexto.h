#pragma once

#include <cstdio>
#include <cstring>
#include <initializer_list>
#include <string_view>

// The parts one after another and a line end, in one write: the records of a large
// building's files are hundreds of thousands of lines, each a fraction of fprintf's cost.
// Inline, so that the parts known when compiling (the keys) are copied without a call.
inline void escribirLinea(std::FILE* f, std::initializer_list<std::string_view> partes);

// escribirLinea where the line does not fit in the stream's buffer.
void escribirLineaFueraDelBuffer(std::FILE* f, std::initializer_list<std::string_view> partes);

inline void escribirLinea(std::FILE* f, std::initializer_list<std::string_view> partes) {
#ifdef __GLIBC__
    // Straight into the stream's buffer when it has room, as putc_unlocked does with one
    // byte: a fully buffered stream's free room is [_IO_write_ptr, _IO_write_end), empty
    // for line-buffered and unbuffered streams and before the first write.
    std::size_t n = 1;
    for (std::string_view parte : partes) n += parte.size();
    char* destino = f->_IO_write_ptr;
    if (destino != nullptr && std::size_t(f->_IO_write_end - destino) >= n) {
        for (std::string_view parte : partes) {
            if (parte.empty()) continue;
            std::memcpy(destino, parte.data(), parte.size());
            destino += parte.size();
        }
        *destino++ = '\n';
        f->_IO_write_ptr = destino;
        return;
    }
#endif
    escribirLineaFueraDelBuffer(f, partes);
}
