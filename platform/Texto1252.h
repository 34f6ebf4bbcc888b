#pragma once

#include <string>
#include <string_view>

// Windows-1252 text, the encoding of every file and record of the system. These helpers
// convert it to and from UTF-8 (XML files declaring UTF-8, printing to a terminal) and
// compare names ignoring case. Characters Windows-1252 cannot hold become '?'.

// Unicode code point of a Windows-1252 byte. The five bytes the code page leaves
// undefined (0x81, 0x8D, 0x8F, 0x90, 0x9D) map to the C1 controls of the same value,
// so every byte survives a round trip.
char32_t unicodeDeByte1252(unsigned char byte);

// Windows-1252 byte of a code point, or -1 when the code page has none.
int byte1252DeUnicode(char32_t codigo);

std::string utf8DesdeWin1252(const std::string& texto);

// Invalid UTF-8 sequences and characters outside Windows-1252 become '?' each.
std::string win1252DesdeUtf8(const std::string& utf8);

bool esUtf8Valido(const std::string& texto);

// True for a text that was written in UTF-8 rather than Windows-1252: it holds at least one
// multi-byte sequence and is valid UTF-8 throughout (Windows-1252 text with accents almost
// never is, since its accented letters stand alone).
bool esTextoUtf8(const std::string& texto);

// Case mapping of the letters of Windows-1252 (ASCII, accented Latin-1 letters, Š Œ Ž Ÿ);
// other bytes are returned unchanged. ß and ÿ have no single-byte capital but ÿ pairs with Ÿ.
char aMinuscula1252(char c);
char aMayuscula1252(char c);
std::string minusculas1252(const std::string& texto);
std::string mayusculas1252(const std::string& texto);

// True when both texts are equal once case is ignored (Windows-1252 letters).
bool igualesSinMayusculas(std::string_view a, std::string_view b);

// True when both texts are equal once case and accents are ignored ("C\xE1" "diz", "CADIZ"
// and "cadiz"; "\xF1" counts as "n", "\xE7" as "c").
bool igualesSinAcentos(const std::string& a, const std::string& b);
