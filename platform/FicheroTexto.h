#pragma once

#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

// Reading files as the original text mode did, and saving without risking the old file.

// Applies text-mode reading to raw bytes: CR LF becomes LF (a lone CR stays) and a
// byte 0x1A ends the text.
std::string aModoTexto(const std::string& bytes);

// Largest file the readers take (bytes).
constexpr unsigned long long kTamanoMaximoFichero = 256ull << 20;

// The whole file in text mode. Throws ErrorFichero when it is missing or unreadable, is
// no regular file (a folder, a device, a pipe) or is larger than kTamanoMaximoFichero.
std::string leerFicheroTexto(const std::string& ruta);

// The whole file, byte for byte. Throws ErrorFichero when it is missing or unreadable.
std::string leerFicheroBytes(const std::string& ruta);

// A file read block by block through one buffer of its own, so that a large file never
// stands whole in memory when its reader needs it only once. The same checks as
// leerFicheroBytes: construction throws ErrorFichero for a file that is missing, unreadable,
// no regular file or too large, and siguiente() for a read that fails or goes past the limit.
class LecturaPorBloques {
public:
    explicit LecturaPorBloques(const std::string& ruta);
    ~LecturaPorBloques();
    LecturaPorBloques(const LecturaPorBloques&) = delete;
    LecturaPorBloques& operator=(const LecturaPorBloques&) = delete;

    // The size the file had when it was opened (to reserve room; the blocks may differ).
    std::size_t dameTamano() const { return tamano_; }
    // The next bytes, valid until the next call; empty at the end of the file.
    std::string_view siguiente();

private:
    std::string ruta_;
    int fd_ = -1;
    std::size_t tamano_ = 0;
    std::size_t leidos_ = 0;
    std::unique_ptr<char[]> bloque_;
};

// Saves a file through a temporary file in the same folder that is renamed over the old
// one once `escribir` has returned and every byte reached the disk. On any failure (an
// exception from `escribir`, a write error, a full disk) the temporary file is removed,
// the old file is left as it was and ErrorFichero is thrown (exceptions of `escribir`
// pass through). A new file gets the usual permissions; a replaced one keeps its own.
void guardarFicheroSeguro(const std::string& ruta, const std::function<void(std::FILE*)>& escribir);
void guardarFicheroSeguro(const std::string& ruta, const std::string& contenido);

// The bytes `escribir` prints, kept in memory (a record as the project file would hold it).
std::string textoEscrito(const std::function<void(std::FILE*)>& escribir);
