/*
 * Passes text through a custom stdio stream to a destination file, digesting the same bytes on the
 * way, and ends with a code computed from that digest. Text gathers in a 64 KiB buffer and reaches
 * escribir in blocks. The destination itself is not closed here.
 */
#include "SalidaConCodigo.h"

#include <new>

namespace {

constexpr std::size_t kBuffer = 1 << 16;

}  // namespace

SalidaConCodigo::SalidaConCodigo(std::FILE* destino) : destino_(destino), buffer_(new char[kBuffer]) {
    cookie_io_functions_t funciones{};
    funciones.write = &SalidaConCodigo::escribir;
    funciones.seek = &SalidaConCodigo::posicion;
    flujo_ = ::fopencookie(this, "w", funciones);
    if (!flujo_) throw std::bad_alloc();
    std::setvbuf(flujo_, buffer_.get(), _IOFBF, kBuffer);
}

SalidaConCodigo::~SalidaConCodigo() {
    if (flujo_) std::fclose(flujo_);
}

ssize_t SalidaConCodigo::escribir(void* salida, const char* datos, std::size_t n) {
    auto* s = static_cast<SalidaConCodigo*>(salida);
    // Bytes are digested and counted only after the destination has taken the whole block.
    if (std::fwrite(datos, 1, n, s->destino_) != n) return -1;
    s->digesto_.anadir(datos, n);
    s->escritos_ += static_cast<off64_t>(n);
    return static_cast<ssize_t>(n);
}

// Only where the text stands: ftell's question.
int SalidaConCodigo::posicion(void* salida, off64_t* desplazamiento, int desde) {
    if (desde != SEEK_CUR || *desplazamiento != 0) return -1;
    *desplazamiento = static_cast<SalidaConCodigo*>(salida)->escritos_;
    return 0;
}

void SalidaConCodigo::cerrar() {
    // Closing flushes the last block through escribir, so the digest is complete only afterwards;
    // if it fails, no code line is written.
    const bool escrito = std::fclose(flujo_) == 0;
    // Null keeps the destructor from closing the stream again.
    flujo_ = nullptr;
    if (!escrito) return;
    inspectorCTE codigo;
    codigo.calcularCodigoSeccion(digesto_.terminar());
    codigo.escribirCodigo(destino_);
}
