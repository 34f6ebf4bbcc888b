#pragma once

#include <QString>
#include <string>

// Windows-1252 bytes <-> Unicode at the Qt boundary: every text the model hands to a
// widget goes through aUnicode, every text typed by the user through desdeUnicode.
// Characters Windows-1252 cannot hold become '?'.
QString aUnicode(const std::string& texto);
std::string desdeUnicode(const QString& texto);
