#pragma once

#include <cstdio>
#include <functional>
#include <string>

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

// Saves a file through a temporary file in the same folder that is renamed over the old
// one once `escribir` has returned and every byte reached the disk. On any failure (an
// exception from `escribir`, a write error, a full disk) the temporary file is removed,
// the old file is left as it was and ErrorFichero is thrown (exceptions of `escribir`
// pass through). A new file gets the usual permissions; a replaced one keeps its own.
void guardarFicheroSeguro(const std::string& ruta, const std::function<void(std::FILE*)>& escribir);
void guardarFicheroSeguro(const std::string& ruta, const std::string& contenido);
