#pragma once

#include <memory>
#include <string>
#include <vector>

class LeerBDL;

namespace holva {

// What the engine needs of the keyword reader beyond the common one: the description
// joined with the catalogue in one text, keys written as the engine writes them
// (some end in " =", which whole-word matching makes unnecessary), and the schedule
// list reader whose fault is a fatal check of the run.
class LectorMotor {
public:
    static constexpr double kMaximoHorario = 1e6;

    // Reads a file as a text file of this system: CR LF becomes LF, a byte 0x1A ends
    // the text. False when it cannot be read.
    static bool leerFicheroTexto(const std::string& ruta, std::string& texto);

    // One reader over the first file's text followed directly by the second's. A file
    // that cannot be read, or that holds a value written as a number that is not a finite
    // one ("nan", "inf", "1e39"), throws FinCalculo naming it.
    static std::unique_ptr<LeerBDL> leerDosFicheros(const std::string& ruta1, const std::string& ruta2);

    // A key as the common reader matches it: a trailing "=" and blanks dropped.
    static std::string clave(const std::string& claveMotor);

    // Exactly n values of a schedule-like list; "&D" first is fatal: "El schedule <key>
    // esta mal definido" and exit 3, as is a value beyond kMaximoHorario either way.
    // Answers -1 when the key is missing.
    static int leerHorario(const LeerBDL& lector, const std::string& clave, int n, std::vector<float>& valores);

    // The parenthesised list after the key, counted by its commas, read word by word:
    // "&d" or "&D" stores -1 (take the default); when fewer items convert than were
    // counted the last one read fills the rest. Answers the count, -1 when the key is
    // missing.
    static int leerListaRealesConDefecto(const LeerBDL& lector, const std::string& clave,
                                         std::vector<float>& valores);
    static int contarListaReales(const LeerBDL& lector, const std::string& clave);
    // The number of quoted texts in the list after the key, -1 when the key is missing.
    static int contarListaTextos(const LeerBDL& lector, const std::string& clave);

    // The piece of text from the key up to, not including, the next "..", as a reader
    // of its own; `encontrado` tells whether the key occurs.
    static LeerBDL trozo(const LeerBDL& lector, const std::string& clave, bool& encontrado);

    // Extent of a record (name quoted or bare) that ends at the nearest following header
    // of its own type or of `tipo2` or `tipo3`: `inicio` at its name, `fin` at that
    // header's type word (npos when none follows). False when the record is missing.
    static bool delimitarRegistroEntre(const LeerBDL& lector, const std::string& tipo, const std::string& tipo2,
                                       const std::string& tipo3, const std::string& nombre, size_t& inicio,
                                       size_t& fin);

    // Two series of n values: after the first "(" following the key, and after the "("
    // that follows the first ")" (or, without one, after the first "(" following V1).
    // Answers 0, or -1 when the key is missing (the series are then untouched).
    static int leerSeries(const LeerBDL& lector, const std::string& clave, int n, std::vector<float>& a,
                          std::vector<float>& b);
};

}  // namespace holva
