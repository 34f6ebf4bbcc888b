#pragma once

#include <string>
#include <vector>

// The validation log of the building: for each kind of object whether it validated
// ("bien") or not ("mal"), and the list of faults found, kept for the whole process and
// mirrored after every report in ZudiVur.log in the TMP folder.
class FicheroLog {
public:
    // A fresh log (every status "bien", nothing reported); the file is not yet written.
    FicheroLog();

    // Starts a new validation: file name "ZudiVur.log", every status "bien", every kind
    // unreported, no messages; rewrites the file.
    void inicializar();

    // Records the status of a kind by type code ("mal" sticks until inicializar; other
    // texts change nothing) and rewrites the file. Kinds without a status line only
    // rewrite the file.
    void ponEstado(int tipo, const std::string& estado);

    // Adds "<prefix of the kind><mensaje>\n" to the sorted list (a message equal to one
    // listed, case aside, is not added again) and rewrites the file.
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
};

// The validation log of the process; the first call creates and initialises it.
FicheroLog* dameFicheroLog();
void liberarFicheroLog();

// The item at `indice` of a list of texts (empty outside the list).
std::string dameCadena(const std::vector<std::string>& lista, int indice);
