#pragma once

// What an object answers for one property name through each of its getters. Every output
// starts from a value no getter gives, so a getter that does not know the name shows as
// untouched.

#include <gtest/gtest.h>

#include <cstddef>
#include <ostream>
#include <string>

#include "common/ObjetoBase.h"
#include "platform/PuertoUIGuion.h"

namespace prueba {

struct Respuestas {
    static constexpr const char* sinTexto = "?";
    static constexpr float sinReal = -9;
    static constexpr int sinEntero = -9;
    static constexpr unsigned char sinBooleano = 0xF7;
    static constexpr Estado sinEstado = clRed;

    std::string texto = sinTexto;
    float real = sinReal;
    int entero = sinEntero;
    unsigned char booleano = sinBooleano;
    Estado estado = sinEstado;

    bool operator==(const Respuestas&) const = default;
};

inline void PrintTo(const Respuestas& r, std::ostream* os) {
    *os << "{texto \"" << r.texto << "\", real " << r.real << ", entero " << r.entero << ", booleano "
        << static_cast<int>(r.booleano) << ", estado " << r.estado << "}";
}

inline Respuestas preguntar(ObjetoBase& objeto, const std::string& nombre) {
    Respuestas r;
    objeto.dameTexto(nombre, r.texto);
    objeto.dameReal(nombre, r.real);
    objeto.dameEntero(nombre, r.entero);
    objeto.dameBooleano(nombre, r.booleano);
    objeto.dameEstado(nombre, r.estado);
    return r;
}

// A property name and what the object should answer for it.
struct Pregunta {
    const char* nombre;
    Respuestas esperadas;
};

// Each name asked of `objeto`, against what it should answer.
template <std::size_t N>
void comprobarRespuestas(ObjetoBase& objeto, const Pregunta (&preguntas)[N]) {
    for (const Pregunta& p : preguntas) {
        SCOPED_TRACE(p.nombre);
        EXPECT_EQ(preguntar(objeto, p.nombre), p.esperadas);
    }
}

// A value typed under a property name, what the object should then answer for that name
// and how many messages the user should have been shown.
struct Tecleo {
    const char* nombre;
    const char* tecleado;
    Respuestas esperadas;
    std::size_t mensajes;
};

// Each value typed into a fresh object made by `nuevo`, with the port's messages counted.
template <class Nuevo, std::size_t N>
void comprobarTecleos(PuertoUIGuion& guion, Nuevo nuevo, const Tecleo (&tecleos)[N]) {
    for (const Tecleo& t : tecleos) {
        SCOPED_TRACE(std::string(t.nombre) + " = " + t.tecleado);
        guion.vaciar();
        auto objeto = nuevo();
        objeto->ponTexto(t.nombre, t.tecleado);
        EXPECT_EQ(preguntar(*objeto, t.nombre), t.esperadas);
        EXPECT_EQ(guion.numeroMensajes(), t.mensajes);
    }
}

}  // namespace prueba
