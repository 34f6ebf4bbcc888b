#pragma once

#include <functional>
#include <string>

// Show mode of a started program's window (the desktop decides on Linux; kept for callers).
constexpr int SW_SHOW = 5;

// Opens a document or starts a program as a desktop shell would, and answers as a shell
// does: more than 32 when it went, 2 when the file or program is missing, 3 when the
// folder is, 5 when it could not be opened or started.
// - `programa` a plain-text editor ("notepad.exe"): the document `parametros` opens with
//   the desktop's application for it;
// - `programa` a document (no program): it opens the same way, `parametros` unused;
// - any other program starts in `carpeta` with `parametros` split at blanks as its
//   arguments, without a shell and without waiting.
// A relative document is taken from `carpeta`. `modo` is the window's show mode.
int ejecutarFichero(const std::string& programa, const std::string& parametros, const std::string& carpeta,
                    int modo);

// How documents open (QDesktopServices unless replaced; tests): true when it opened.
using AbrirDocumento = std::function<bool(const std::string& ruta)>;
void ponAbrirDocumento(AbrirDocumento abrir);
