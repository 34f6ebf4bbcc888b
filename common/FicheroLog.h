#pragma once

#include <set>
#include <string>
#include <vector>

// The validation log of the building: for each kind of object whether it validated
// ("bien") or not ("mal"), and the list of faults found, kept for the whole process and
// mirrored in ZudiVur.log in the TMP folder after every report that changes it, or once
// at the end of an operation (see Operacion).
class FicheroLog {
public:
    // While one lives (they nest), reports only change the state in memory; the file is
    // written once when the outermost ends. Reading or writing a whole project reports
    // once per object: without it the file would be rewritten as many times.
    class Operacion {
    public:
        Operacion();
        ~Operacion();
        Operacion(const Operacion&) = delete;
        Operacion& operator=(const Operacion&) = delete;
    };

    // A fresh log (every status "bien", nothing reported); the file is not yet written.
    FicheroLog();

    // Starts a new validation: file name "ZudiVur.log", every status "bien", every kind
    // unreported, no messages; rewrites the file.
    void inicializar();

    // Records the status of a kind by type code ("mal" sticks until inicializar; other
    // texts change nothing) and rewrites the file when that changed what it shows (or an
    // earlier change is not in it yet). Kinds without a status line change nothing.
    void ponEstado(int tipo, const std::string& estado);

    // Adds "<prefix of the kind><mensaje>\n" to the sorted list (a message equal to one
    // listed, case aside, is not added again) and rewrites the file when it was added.
    void anadirErrorLog(int tipo, const std::string& mensaje);

    // Rewrites the file from the state in memory. A file that cannot be written is
    // reported (message 0) and the state is kept; answers whether it was written.
    bool escribirLog();

    // Reads the statuses back from the file (a missing file or key changes nothing).
    void leerLog();

    // True when no kind that was reported is "mal". The verdict comes from the state in
    // memory, so a stale or unwritable file cannot answer "correct".
    bool esCorrecto() const;

    // The status of a kind ("bien" or "mal"); empty for a type code without status line.
    std::string dameEstado(int tipo) const;
    const std::vector<std::string>& dameMensajes() const { return mensajes_; }
    const std::string& dameNombreFichero() const { return fichero_; }

private:
    static constexpr int numeroEstados = 10;

    std::string fichero_;
    std::string estados_[numeroEstados];
    bool reportados_[numeroEstados] = {};
    std::vector<std::string> mensajes_;
    std::set<std::string> claves_;   // the messages in lower case: repeats are found at once
    bool pendiente_ = false;         // a change not yet in the file
    int operaciones_ = 0;            // Operacion objects alive

    void cambiado();
};

// The validation log of the process context; the first call creates and initialises it.
FicheroLog* dameFicheroLog();

// The item at `indice` of a list of texts (empty outside the list).
std::string dameCadena(const std::vector<std::string>& lista, int indice);
