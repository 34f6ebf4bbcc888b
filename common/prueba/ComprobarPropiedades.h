#pragma once

// Tables of property names asked of an object, and of values typed under them, checked
// against what each getter should then answer (prueba::preguntar).

#include <gtest/gtest.h>

#include <cstddef>
#include <string>

#include "common/ObjetoBase.h"
#include "common/prueba/LecturaPorNombre.h"
#include "platform/PuertoUIGuion.h"

namespace prueba {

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
