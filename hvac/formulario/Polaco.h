#pragma once

#include <string>
#include <vector>

// Evaluates a postfix formula (operands first, the operator after them) on a fixed stack
// of 100 reals. Field references arrive already replaced by numbers. Errors never reach
// the caller: underflow, overflow and a zero divisor write their text to the standard
// output and evaluation goes on with the values that are left.
class Polaco {
public:
    Polaco() = default;

    // Pushes x and answers it; a full stack is emptied instead and 0 answered.
    double apilar(double x);
    // The top value, removed; 0 on an empty stack.
    double desapilar();
    void vaciar() { top_ = 0; }
    // The formula's value: the token's first character decides (*, +, - or / an
    // operator, anything else an operand read as a number, 0 when it is none).
    double evaluarPolaco(const std::vector<std::string>& tokens);

private:
    static constexpr int capacidad = 100;
    void operar(char operador);

    int top_ = 0;
    double valores_[capacidad + 1] = {};  // 1 is the bottom, top_ the top
};
