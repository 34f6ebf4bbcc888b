#pragma once

#include <cstdint>

// The 15-bit pseudo-random generator of the classic C library rand: values 0 ... 32767,
// so formulas written for that range hold, and the same seed always gives the same run.
class Aleatorio {
public:
    static constexpr int maximo = 32767;

    explicit Aleatorio(std::uint32_t semilla = 1) : estado_(semilla) {}

    void sembrar(std::uint32_t semilla) { estado_ = semilla; }

    // The next value, 0 ... maximo.
    int siguiente();

private:
    std::uint32_t estado_;
};
