#pragma once

#include "Inspector.h"

#include <cstdio>
#include <memory>

// An engine input's text on its way to its file, its data section digested as it passes,
// so that the code line is written at once after it instead of reading the file back.
// `flujo` is the stream to write the text to (ftell answers the bytes written); `cerrar`
// sends all of it on and adds the code line.
class SalidaConCodigo {
public:
    explicit SalidaConCodigo(std::FILE* destino);
    ~SalidaConCodigo();
    SalidaConCodigo(const SalidaConCodigo&) = delete;
    SalidaConCodigo& operator=(const SalidaConCodigo&) = delete;

    std::FILE* flujo() const { return flujo_; }
    // A failed write leaves its error on the file's stream.
    void cerrar();

private:
    static ssize_t escribir(void* salida, const char* datos, std::size_t n);
    static int posicion(void* salida, off64_t* desplazamiento, int desde);

    std::FILE* destino_;
    std::FILE* flujo_ = nullptr;
    std::unique_ptr<char[]> buffer_;
    DigestoSeccionDatos digesto_;
    off64_t escritos_ = 0;
};
