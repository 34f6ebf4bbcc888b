#pragma once

#include "PuertoUI.h"

#include <deque>
#include <mutex>
#include <string>
#include <vector>

// The UI port of tests: records every message and question (text, caption, icon) and
// answers questions from a queue the test fills beforehand. A question that finds the
// queue empty is answered "no" and counted, so the test can fail on it.
class PuertoUIGuion : public PuertoUI {
public:
    struct Mensaje {
        std::string texto;
        std::string titulo;
        Icono icono;
        bool pregunta;      // asked with preguntar
        bool respuesta;     // the answer given to a question
        bool sinRespuesta;  // a question that found the queue empty
        Respuesta respuestaTriple;   // the answer as yes, no or cancel
    };

    void mostrar(const std::string& texto, const std::string& titulo, Icono icono) override;
    bool preguntar(const std::string& texto, const std::string& titulo) override;
    // Answered from its own queue; a question that finds it empty is counted as
    // unanswered and cancelled, so nothing is lost.
    Respuesta preguntarConCancelar(const std::string& texto, const std::string& titulo) override;

    void encolarRespuesta(bool respuesta);
    void encolarRespuestaConCancelar(Respuesta respuesta);
    std::size_t respuestasPendientes() const;

    std::vector<Mensaje> dameMensajes() const;
    std::size_t numeroMensajes() const;
    Mensaje ultimoMensaje() const;   // throws std::logic_error when there is none
    std::size_t preguntasSinRespuesta() const;

    void vaciar();   // forgets messages, answers and the count of unanswered questions

private:
    mutable std::mutex cerrojo_;
    std::vector<Mensaje> mensajes_;
    std::deque<bool> respuestas_;
    std::deque<Respuesta> respuestasTriples_;
    std::size_t sinRespuesta_ = 0;
};
