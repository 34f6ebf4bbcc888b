#include "FicheroTexto.h"

#include "ErrorFichero.h"
#include "MotivoFichero.h"

#include <cerrno>
#include <cstdlib>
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

// A folder that is there but takes no new file (/proc) answers ENOENT, as a missing one does.
std::string motivoGuardado(const std::string& ruta, int codigo) {
    if (codigo == ENOENT) {
        const std::size_t barra = ruta.find_last_of('/');
        const std::string carpeta = barra == std::string::npos ? "." : barra == 0 ? "/" : ruta.substr(0, barra);
        struct stat info {};
        if (::stat(carpeta.c_str(), &info) == 0 && S_ISDIR(info.st_mode))
            return "la carpeta existe pero no admite ficheros nuevos";
    }
    return motivoFichero(codigo);
}

[[noreturn]] void fallarGuardado(const std::string& ruta, int codigo) {
    const std::string motivo = motivoGuardado(ruta, codigo);
    throw ErrorFichero("No se puede guardar el fichero " + ruta + " (" + motivo + ")", ruta, codigo, motivo);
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

namespace {

constexpr std::size_t kBloque = 65536;

}  // namespace

LecturaPorBloques::LecturaPorBloques(const std::string& ruta) : ruta_(ruta) {
    // Without O_NONBLOCK a FIFO with no writer would block the open.
    fd_ = ::open(ruta.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd_ < 0) fallarLectura(ruta, errno);
    struct stat info {};
    if (::fstat(fd_, &info) != 0) {
        const int codigo = errno;
        ::close(fd_);
        fallarLectura(ruta, codigo);
    }
    if (!S_ISREG(info.st_mode)) {
        ::close(fd_);
        if (S_ISDIR(info.st_mode)) fallarLectura(ruta, EISDIR);
        // Devices, pipes and sockets may never end (/dev/zero) or wait for a writer.
        throw ErrorFichero("El fichero " + ruta + " no es un fichero normal", ruta, EINVAL);
    }
    if (static_cast<unsigned long long>(info.st_size) > kTamanoMaximoFichero) {
        ::close(fd_);
        fallarTamano(ruta);
    }
    tamano_ = static_cast<std::size_t>(info.st_size);
    bloque_.reset(new char[kBloque]);   // not zeroed: read() fills what is used
}

LecturaPorBloques::~LecturaPorBloques() { ::close(fd_); }

std::string_view LecturaPorBloques::siguiente() {
    for (;;) {
        const ssize_t n = ::read(fd_, bloque_.get(), kBloque);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) fallarLectura(ruta_, errno);
        leidos_ += static_cast<std::size_t>(n);
        if (leidos_ > kTamanoMaximoFichero) fallarTamano(ruta_);
        return {bloque_.get(), static_cast<std::size_t>(n)};
    }
}

std::string leerFicheroBytes(const std::string& ruta) {
    LecturaPorBloques lectura(ruta);
    std::string bytes;
    bytes.reserve(lectura.dameTamano());
    for (std::string_view b = lectura.siguiente(); !b.empty(); b = lectura.siguiente()) bytes.append(b);
    return bytes;
}

std::string leerFicheroTexto(const std::string& ruta) { return aModoTexto(leerFicheroBytes(ruta)); }

std::string textoEscrito(const std::function<void(std::FILE*)>& escribir) {
    char* datos = nullptr;
    std::size_t largo = 0;
    std::FILE* f = open_memstream(&datos, &largo);
    if (!f) return {};
    escribir(f);
    std::fclose(f);
    std::string texto(datos, largo);
    std::free(datos);
    return texto;
}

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
