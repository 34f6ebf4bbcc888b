#include "PuertoUIGuion.h"

#include "Consola.h"

#include <cstdio>
#include <stdexcept>

void PuertoUIGuion::mostrar(const std::string& texto, const std::string& titulo, Icono icono) {
    std::lock_guard<std::mutex> c(cerrojo_);
    mensajes_.push_back({texto, titulo, icono, false, false, false, Respuesta::no});
}

bool PuertoUIGuion::preguntar(const std::string& texto, const std::string& titulo) {
    std::lock_guard<std::mutex> c(cerrojo_);
    if (respuestas_.empty()) {
        ++sinRespuesta_;
        mensajes_.push_back({texto, titulo, Icono::pregunta, true, false, true, Respuesta::no});
        escribirConsola(stderr, "PuertoUIGuion: pregunta sin respuesta en el guion: " + texto + "\n");
        return false;
    }
    const bool respuesta = respuestas_.front();
    respuestas_.pop_front();
    mensajes_.push_back({texto, titulo, Icono::pregunta, true, respuesta, false, respuesta ? Respuesta::si : Respuesta::no});
    return respuesta;
}

PuertoUI::Respuesta PuertoUIGuion::preguntarConCancelar(const std::string& texto, const std::string& titulo) {
    std::lock_guard<std::mutex> c(cerrojo_);
    if (respuestasTriples_.empty()) {
        ++sinRespuesta_;
        mensajes_.push_back({texto, titulo, Icono::pregunta, true, false, true, Respuesta::cancelar});
        escribirConsola(stderr, "PuertoUIGuion: pregunta sin respuesta en el guion: " + texto + "\n");
        return Respuesta::cancelar;
    }
    const Respuesta respuesta = respuestasTriples_.front();
    respuestasTriples_.pop_front();
    mensajes_.push_back({texto, titulo, Icono::pregunta, true, respuesta == Respuesta::si, false, respuesta});
    return respuesta;
}

void PuertoUIGuion::encolarRespuestaConCancelar(Respuesta respuesta) {
    std::lock_guard<std::mutex> c(cerrojo_);
    respuestasTriples_.push_back(respuesta);
}

void PuertoUIGuion::encolarRespuesta(bool respuesta) {
    std::lock_guard<std::mutex> c(cerrojo_);
    respuestas_.push_back(respuesta);
}

std::size_t PuertoUIGuion::respuestasPendientes() const {
    std::lock_guard<std::mutex> c(cerrojo_);
    return respuestas_.size() + respuestasTriples_.size();
}

std::vector<PuertoUIGuion::Mensaje> PuertoUIGuion::dameMensajes() const {
    std::lock_guard<std::mutex> c(cerrojo_);
    return mensajes_;
}

std::size_t PuertoUIGuion::numeroMensajes() const {
    std::lock_guard<std::mutex> c(cerrojo_);
    return mensajes_.size();
}

PuertoUIGuion::Mensaje PuertoUIGuion::ultimoMensaje() const {
    std::lock_guard<std::mutex> c(cerrojo_);
    if (mensajes_.empty()) throw std::logic_error("PuertoUIGuion: no hay mensajes");
    return mensajes_.back();
}

std::size_t PuertoUIGuion::preguntasSinRespuesta() const {
    std::lock_guard<std::mutex> c(cerrojo_);
    return sinRespuesta_;
}

void PuertoUIGuion::vaciar() {
    std::lock_guard<std::mutex> c(cerrojo_);
    mensajes_.clear();
    respuestas_.clear();
    respuestasTriples_.clear();
    sinRespuesta_ = 0;
}
