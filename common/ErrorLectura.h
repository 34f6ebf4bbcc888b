#pragma once

#include <stdexcept>
#include <string>

// A record or file that cannot be read as written: a list that starts with a repetition,
// an entry longer than its format allows. The caller refuses that record and tells the
// user; it never ends the program.
class ErrorLectura : public std::runtime_error {
public:
    explicit ErrorLectura(const std::string& mensaje);
};
