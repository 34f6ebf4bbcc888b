#pragma once

#include <cstdio>
#include <ostream>
#include <streambuf>
#include <string>

// The terminal's side of the text: messages (Windows-1252, as the system holds them) are
// written in the character set of the user's locale (LC_CTYPE), and command-line
// arguments, typed in that set, are read into Windows-1252. UTF-8 terminals get UTF-8,
// single-byte sets (ISO-8859-1, ISO-8859-15, Windows-1252 ...) their own bytes, and a set
// that cannot hold a character gets its letter without the accent, or '?'.

// The character set of the user's terminal: nl_langinfo(CODESET) of the locale the
// environment names ("ANSI_X3.4-1968" for the C locale).
std::string dameCodificacionConsola();

// `texto` (Windows-1252) in the character set `codificacion`.
std::string textoConsola(const std::string& texto, const std::string& codificacion);
// A text typed in the character set `codificacion` (an argument) in Windows-1252.
std::string textoDesdeConsola(const std::string& texto, const std::string& codificacion);

// The same in the terminal's character set, as the environment named it when first asked.
std::string textoConsola(const std::string& texto);
std::string textoDesdeConsola(const std::string& texto);

// Writes `texto` (Windows-1252) to `f` in the terminal's character set and flushes it:
// every message a program writes to standard error goes through here.
void escribirConsola(std::FILE* f, const std::string& texto);

// An output stream over a FILE that writes what it is given (Windows-1252) line by line
// through escribirConsola: the error stream handed to the engine and the generator.
class FlujoConsola : public std::ostream {
public:
    explicit FlujoConsola(std::FILE* f);
    ~FlujoConsola() override;

private:
    class Buffer : public std::streambuf {
    public:
        explicit Buffer(std::FILE* f) : f_(f) {}
        int overflow(int c) override;
        int sync() override;

    private:
        std::FILE* f_;
        std::string linea_;
    };
    Buffer buffer_;
};
