/*
 * Evaluates a postfix formula left to right on an array stack: operands are pushed, an operator
 * replaces the top two values with its result, and the value left on top is the answer.
 */
#include "Polaco.h"

#include <cstdio>
#include <cstdlib>

double Polaco::apilar(double x) {
    if (top_ == capacidad) {
        std::fputs(" error : stack full \n ", stdout);
        top_ = 0;
        return 0;
    }
    // Slot 0 is never written, so top_ == 0 can mean empty.
    valores_[++top_] = x;
    return x;
}

double Polaco::desapilar() {
    if (top_ == 0) {
        std::fputs("error : stack empty \n", stdout);
        return 0;
    }
    return valores_[top_--];
}

void Polaco::operar(char operador) {
    const double a = desapilar();
    if (operador == '/') {
        // A zero divisor leaves the dividend as the top value.
        if (a == 0) {
            std::fputs("zero divisor popped \n", stdout);
            return;
        }
        apilar(desapilar() / a);
        return;
    }
    // The right operand comes off first: "7 2 -" gives a = 2, b = 7 and pushes 5.
    const double b = desapilar();
    if (operador == '+') apilar(b + a);
    else if (operador == '-') apilar(b - a);
    else apilar(b * a);
}

double Polaco::evaluarPolaco(const std::vector<std::string>& tokens) {
    for (const auto& token : tokens) {
        const char primero = token.empty() ? '\0' : token[0];
        if (primero == '*' || primero == '+' || primero == '-' || primero == '/') operar(primero);
        else apilar(std::strtod(token.c_str(), nullptr));
    }
    return apilar(desapilar());
}
