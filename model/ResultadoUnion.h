#pragma once

// What a join of spaces answers. A refused join changes nothing; the user then either
// asked for the virtual join or declined it.
enum class ResultadoUnion : int {
    unirVirtualmente = 0,   // refused; the user asked for the virtual join
    unidos = 1,             // joined
    rechazada = 2,          // refused; the user declined the virtual join
};
