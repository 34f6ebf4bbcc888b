#pragma once

#include <memory>
#include <string>
#include <vector>

#include "ObjetoCiudad.h"

// The localities of the installed localities file and the name of the one the project
// has selected. Properties of the selected locality are asked for by Spanish name.
//
// The process-wide list (dameInstancia) reads the file of the current edition and
// country and shows what went wrong through the message catalogue. A list of one's own
// (the constructors) needs only the folder table, or nothing at all with leerFichero,
// and shows nothing: problems are kept in dameErrores.
class Ciudad {
public:
    // Field layouts of the localities files.
    enum class Formato {
        ninguno,
        localidades,      // "Localidades", 20 fields
        localChile,       // "LocalChile", 8 fields
        localidadesCC,    // "LocalidadesCC" of edition 1, 10 fields
        localidadesCC6,   // "LocalidadesCC" of edition 6, 11 fields
        localidadesKo     // "LocalidadesKo", 6 fields
    };

    // The selection that means "no locality".
    static const char* const kNinguna;   // "Ninguno"

    // True for every spelling of "no locality": "", "Ninguno", "Ninguna", "-- Seleccionar --".
    static bool esNingunaLocalidad(const std::string& nombre);

    // File name and layout for an edition byte and a country code (0 Spain, 2 Chile);
    // false when the edition and country have no localities file.
    static bool dameFichero(int edicion, int pais, std::string& nombre, Formato& formato);

    // The process-wide list, built and read on the first call.
    static Ciudad* dameInstancia();
    // Deletes it; the next dameInstancia reads the file again.
    static void liberarInstancia();

    // An empty list with no locality selected.
    Ciudad();
    // A list of its own read from the weather folder for that edition and country.
    Ciudad(int edicion, int pais);

    Ciudad(const Ciudad&) = delete;
    Ciudad& operator=(const Ciudad&) = delete;

    // Reads the file of the edition and country from the weather folder (folder table).
    bool leerLocalidades(int edicion, int pais);
    // Reads a localities file of a given layout, appending to the list. Lines that do
    // not read are left out and reported in dameErrores; the rest are kept. False when
    // the file does not open.
    bool leerFichero(const std::string& ruta, Formato formato);

    // What the last reading found wrong, one text per problem (empty when all went well).
    const std::vector<std::string>& dameErrores() const { return errores_; }
    // The file that the last reading used (empty before any).
    const std::string& dameNombreFichero() const { return nombreFichero_; }
    // The last reading opened its file.
    bool ficheroLeido() const { return leido_; }

    // "Ciudad" selects a locality by name (any text); every spelling of no locality
    // becomes "Ninguno". Other names do nothing.
    void ponTexto(const std::string& nombre, const std::string& valor);
    // "Ciudad" the selection; other names from the selected locality, `valor` untouched
    // when none is selected.
    void dameTexto(const std::string& nombre, std::string& valor) const;
    // A real of the selected locality; -1000 without one.
    void dameReal(const std::string& nombre, float& valor) const;
    // Month flags of the selected locality; untouched without one.
    void dameMeses(const std::string& nombre, float valor[12]) const;
    // An integer of the selected locality; untouched without one.
    void dameEntero(const std::string& nombre, int& valor) const;
    // The selected locality is on the mainland; false without one.
    bool esPeninsular() const;

    // True when the selection names a locality of the list. Solar computations that
    // take the locality's latitude ask this first.
    bool hayLocalidad() const { return seleccionada() != nullptr; }

    // Lists; each appends to `lista` and never clears it.
    void listarLocalidades(std::vector<std::string>& lista) const;
    void listarProvinciasOZonas(const std::string& tipo, std::vector<std::string>& lista) const;
    void listarLocalidadesFiltradas(const std::string& tipo, const std::string& filtro,
                                    std::vector<std::string>& lista) const;
    // For every locality in file order, one text property ("Ciudad", "Fichero", ...).
    void listarTexto(const std::string& nombre, std::vector<std::string>& lista) const;

    // First locality of that exact name, else the first whose name differs only in case
    // and accents ("C\xE1" "diz", "BURGOS"); nullptr when none (also for every "no locality").
    const ObjetoCiudad* buscarLocalidad(const std::string& nombre) const;

    int numeroLocalidades() const { return static_cast<int>(localidades_.size()); }

    // Splits a locality line at commas: blanks and tabs after a comma are skipped, the
    // next character starts the next field whatever it is.
    static std::vector<std::string> separarCampos(const std::string& linea);

private:
    const ObjetoCiudad* seleccionada() const { return buscarLocalidad(seleccion_); }
    void mostrarErrores() const;
    bool abrirFichero(const std::string& ruta, std::string& texto);
    void anotarLineaMala(std::size_t i, const std::string& que);

    std::string seleccion_;
    std::vector<std::unique_ptr<ObjetoCiudad>> localidades_;
    std::vector<std::string> errores_;
    std::vector<int> lineasMalas_;   // numbers of the lines left out by the last reading
    std::string nombreFichero_;
    bool leido_ = false;   // the last reading opened its file
};
