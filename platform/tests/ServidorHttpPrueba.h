#pragma once

// A small HTTP server of the tests on 127.0.0.1 and an ephemeral port: it answers the
// paths it was given (others get 404), and can keep silent, cut an answer short or send
// a large one. It starts in its constructor and stops, closing every connection, in its
// destructor. Nothing here reaches any other address.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <map>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace prueba {

class ServidorHttpPrueba {
public:
    // mudo: never answers; truncada: announces twice its length and closes; sinLongitud:
    // no Content-Length, the end of the connection ends the answer.
    enum class Modo { normal, mudo, truncada, sinLongitud };
    struct Respuesta {
        int estado = 200;
        std::string cuerpo;
        Modo modo = Modo::normal;
    };

    ServidorHttpPrueba() {
        // A proxy from the environment would take the tests' requests elsewhere.
        for (const char* v : {"http_proxy", "https_proxy", "all_proxy", "HTTPS_PROXY", "ALL_PROXY"}) ::unsetenv(v);
        escucha_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in dir = direccionLocal(0);
        if (escucha_ < 0 || ::bind(escucha_, reinterpret_cast<sockaddr*>(&dir), sizeof dir) != 0 ||
            ::listen(escucha_, 16) != 0 || ::pipe(parar_) != 0)
            throw std::runtime_error("servidor de pruebas: no arranca");
        socklen_t largo = sizeof dir;
        ::getsockname(escucha_, reinterpret_cast<sockaddr*>(&dir), &largo);
        puerto_ = ntohs(dir.sin_port);
        hilo_ = std::thread([this] { atender(); });
    }

    ~ServidorHttpPrueba() {
        (void)!::write(parar_[1], "x", 1);
        hilo_.join();
        for (int fd : abiertas_) ::close(fd);
        ::close(escucha_);
        ::close(parar_[0]);
        ::close(parar_[1]);
    }

    ServidorHttpPrueba(const ServidorHttpPrueba&) = delete;
    ServidorHttpPrueba& operator=(const ServidorHttpPrueba&) = delete;

    void poner(const std::string& ruta, Respuesta respuesta) {
        std::lock_guard<std::mutex> l(cerrojo_);
        respuestas_[ruta] = std::move(respuesta);
    }
    void poner(const std::string& ruta, const std::string& cuerpo) { poner(ruta, Respuesta{200, cuerpo, Modo::normal}); }

    // "http://127.0.0.1:<port>"
    std::string direccion() const { return "http://127.0.0.1:" + std::to_string(puerto_); }

    // Paths asked for, in order.
    std::vector<std::string> peticiones() const {
        std::lock_guard<std::mutex> l(cerrojo_);
        return peticiones_;
    }

    // An address of 127.0.0.1 where nothing listens: a port taken and given back.
    static std::string direccionSinServidor() {
        const int s = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in dir = direccionLocal(0);
        ::bind(s, reinterpret_cast<sockaddr*>(&dir), sizeof dir);
        socklen_t largo = sizeof dir;
        ::getsockname(s, reinterpret_cast<sockaddr*>(&dir), &largo);
        ::close(s);
        return "http://127.0.0.1:" + std::to_string(ntohs(dir.sin_port));
    }

private:
    static sockaddr_in direccionLocal(int puerto) {
        sockaddr_in dir{};
        dir.sin_family = AF_INET;
        dir.sin_port = htons(static_cast<uint16_t>(puerto));
        dir.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        return dir;
    }

    void atender() {
        for (;;) {
            pollfd fds[2] = {{escucha_, POLLIN, 0}, {parar_[0], POLLIN, 0}};
            if (::poll(fds, 2, -1) < 0) continue;
            if (fds[1].revents) return;
            const int fd = ::accept(escucha_, nullptr, nullptr);
            if (fd >= 0) responder(fd);
        }
    }

    // The path of the request's first line ("" when the request did not come whole).
    static std::string leerPeticion(int fd) {
        std::string texto;
        char trozo[1024];
        while (texto.find("\r\n\r\n") == std::string::npos) {
            pollfd p{fd, POLLIN, 0};
            if (::poll(&p, 1, 2000) <= 0) return "";
            const ssize_t n = ::read(fd, trozo, sizeof trozo);
            if (n <= 0) return "";
            texto.append(trozo, static_cast<std::size_t>(n));
        }
        const std::size_t a = texto.find(' ') + 1, b = texto.find(' ', a);
        return texto.substr(a, b - a);
    }

    static void enviar(int fd, const std::string& datos) {
        std::size_t hecho = 0;
        while (hecho < datos.size()) {
            const ssize_t n = ::send(fd, datos.data() + hecho, datos.size() - hecho, MSG_NOSIGNAL);
            if (n <= 0) return;   // the client gave up (a size limit)
            hecho += static_cast<std::size_t>(n);
        }
    }

    void responder(int fd) {
        const std::string ruta = leerPeticion(fd);
        Respuesta r{404, "no existe", Modo::normal};
        {
            std::lock_guard<std::mutex> l(cerrojo_);
            peticiones_.push_back(ruta);
            if (auto it = respuestas_.find(ruta); it != respuestas_.end()) r = it->second;
        }
        if (r.modo == Modo::mudo) {
            abiertas_.push_back(fd);   // never answered; closed when the server stops
            return;
        }
        const std::size_t anunciado = r.cuerpo.size() * (r.modo == Modo::truncada ? 2 : 1);
        const std::string longitud =
            r.modo == Modo::sinLongitud ? "" : "Content-Length: " + std::to_string(anunciado) + "\r\n";
        enviar(fd, "HTTP/1.1 " + std::to_string(r.estado) + " X\r\n" + longitud + "Connection: close\r\n\r\n" + r.cuerpo);
        ::shutdown(fd, SHUT_WR);
        ::close(fd);
    }

    int escucha_ = -1;
    int parar_[2] = {-1, -1};
    int puerto_ = 0;
    std::thread hilo_;
    std::vector<int> abiertas_;
    mutable std::mutex cerrojo_;
    std::map<std::string, Respuesta> respuestas_;
    std::vector<std::string> peticiones_;
};

}  // namespace prueba
