#include "FicheroTexto.h"

#include "ErrorFichero.h"
#include "MotivoFichero.h"

#include <cerrno>
#include <cstring>
#include <memory>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

[[noreturn]] void fallarLectura(const std::string& ruta, int codigo) {
    const std::string texto = (codigo == ENOENT || codigo == ENOTDIR)
        ? "No existe el fichero " + ruta
        : "No se puede leer el fichero " + ruta + " (" + motivoFichero(codigo) + ")";
    throw ErrorFichero(texto, ruta, codigo);
}

[[noreturn]] void fallarTamano(const std::string& ruta) {
    throw ErrorFichero("El fichero " + ruta + " pasa de " + std::to_string(kTamanoMaximoFichero >> 20) + " MB",
                       ruta, EFBIG);
}

[[noreturn]] void fallarGuardado(const std::string& ruta, int codigo) {
    throw ErrorFichero("No se puede guardar el fichero " + ruta + " (" + motivoFichero(codigo) + ")",
                       ruta, codigo);
}

mode_t permisosNuevos() {
    const mode_t mascara = ::umask(0);
    ::umask(mascara);
    return 0666 & ~mascara;
}

}  // namespace

std::string aModoTexto(const std::string& bytes) {
    std::string texto;
    texto.reserve(bytes.size());
    const std::size_t n = bytes.size();
    for (std::size_t i = 0; i < n; ++i) {
        const char c = bytes[i];
        if (c == '\x1A') break;
        if (c == '\r' && i + 1 < n && bytes[i + 1] == '\n') continue;
        texto += c;
    }
    return texto;
}

std::string leerFicheroBytes(const std::string& ruta) {
    // Without O_NONBLOCK a FIFO with no writer would block the open.
    const int fd = ::open(ruta.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) fallarLectura(ruta, errno);
    struct stat info {};
    if (::fstat(fd, &info) != 0) {
        const int codigo = errno;
        ::close(fd);
        fallarLectura(ruta, codigo);
    }
    if (!S_ISREG(info.st_mode)) {
        ::close(fd);
        if (S_ISDIR(info.st_mode)) fallarLectura(ruta, EISDIR);
        // Devices, pipes and sockets may never end (/dev/zero) or wait for a writer.
        throw ErrorFichero("El fichero " + ruta + " no es un fichero normal", ruta, EINVAL);
    }
    if (static_cast<unsigned long long>(info.st_size) > kTamanoMaximoFichero) {
        ::close(fd);
        fallarTamano(ruta);
    }
    std::string bytes;
    bytes.reserve(static_cast<std::size_t>(info.st_size));
    char bloque[65536];
    for (;;) {
        const ssize_t leidos = ::read(fd, bloque, sizeof bloque);
        if (leidos == 0) break;
        if (leidos < 0) {
            if (errno == EINTR) continue;
            const int codigo = errno;
            ::close(fd);
            fallarLectura(ruta, codigo);
        }
        bytes.append(bloque, static_cast<std::size_t>(leidos));
        if (bytes.size() > kTamanoMaximoFichero) {
            ::close(fd);
            fallarTamano(ruta);
        }
    }
    ::close(fd);
    return bytes;
}

std::string leerFicheroTexto(const std::string& ruta) { return aModoTexto(leerFicheroBytes(ruta)); }

void guardarFicheroSeguro(const std::string& ruta, const std::function<void(std::FILE*)>& escribir) {
    std::string plantilla = ruta + ".XXXXXX";
    const int fd = ::mkstemp(plantilla.data());
    if (fd < 0) fallarGuardado(ruta, errno);
    const std::string temporal = plantilla;

    struct stat anterior {};
    const mode_t permisos = ::stat(ruta.c_str(), &anterior) == 0 ? (anterior.st_mode & 07777)
                                                                 : permisosNuevos();
    ::fchmod(fd, permisos);

    std::FILE* f = ::fdopen(fd, "wb");
    if (!f) {
        const int codigo = errno;
        ::close(fd);
        ::unlink(temporal.c_str());
        fallarGuardado(ruta, codigo);
    }
    // Engine inputs run to tens of megabytes: a write call per 4 KB page cost more system
    // time than the text took to make. The buffer outlives the stream, closed below.
    constexpr std::size_t kBuffer = 1 << 16;
    const std::unique_ptr<char[]> buffer(new char[kBuffer]);
    std::setvbuf(f, buffer.get(), _IOFBF, kBuffer);
    errno = 0;
    try {
        escribir(f);
    } catch (...) {
        std::fclose(f);
        ::unlink(temporal.c_str());
        throw;
    }
    int codigo = 0;
    if (std::ferror(f)) codigo = errno ? errno : EIO;
    if (!codigo && std::fflush(f) != 0) codigo = errno;
    if (!codigo && ::fsync(::fileno(f)) != 0) codigo = errno;
    if (std::fclose(f) != 0 && !codigo) codigo = errno;
    if (!codigo && ::rename(temporal.c_str(), ruta.c_str()) != 0) codigo = errno;
    if (codigo) {
        ::unlink(temporal.c_str());
        fallarGuardado(ruta, codigo);
    }
}

void guardarFicheroSeguro(const std::string& ruta, const std::string& contenido) {
    guardarFicheroSeguro(ruta, [&contenido](std::FILE* f) {
        std::fwrite(contenido.data(), 1, contenido.size(), f);
    });
}
