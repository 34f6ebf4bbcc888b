#pragma once

#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

// config.ini missing, unreadable or broken: the program cannot know its folders. The
// user has been told (when the options say so); `main` turns it into the program's end.
class ErrorConfiguracion : public std::runtime_error {
public:
    ErrorConfiguracion(const std::string& mensaje, const std::string& fichero);
    const std::string& dameFichero() const { return fichero_; }

private:
    std::string fichero_;
};

// What tells the programs' folder tables apart. One table serves them all.
struct OpcionesDirectorios {
    // Where config.ini stands and what its relative folders hang from.
    enum class Origen { carpetaPrograma, carpetaActual };
    Origen origen = Origen::carpetaPrograma;
    // When not empty, this folder instead of the one `origen` names.
    std::string carpeta;
    // The process's current folder becomes that folder.
    bool cambiarCarpetaActual = true;
    // The keys read from config.ini (names as written, without blanks).
    std::vector<std::string> claves;
    // {key, other}: a key missing from config.ini takes the other key's folder.
    std::vector<std::pair<std::string, std::string>> respaldos;
    // The install folders of the maker's programs are taken from the registry reader.
    bool leerRegistro = true;
    // A missing or broken config.ini is told to the user through the message catalogue
    // before ErrorConfiguracion is thrown (programs without a user write it to Error.log).
    bool avisarUsuario = true;

    // The interactive program, the library manager and the code library: config.ini in
    // the program's folder, keys PER MET TMP RES LIB EXE DAT IMG FOT DOC BIN IMT PLA.
    static OpcionesDirectorios programa();
    // The engine: keys DAT LIB RES MET TMP PER EXE IMG FOT DOC BIN IMT, no registry,
    // nothing shown to a user.
    static OpcionesDirectorios motor();
    // The reference generator: config.ini and folders from the current folder, keys
    // DAT LIB RES MET TMP IMG EXE STV (STV falls back to RES), no registry, no user.
    static OpcionesDirectorios generador();
};

// The folder table of the process: one folder per config.ini key and full paths built
// from them. Folders in config.ini may use '\' or '/', are relative to the base folder
// (the program's) or absolute; a missing key means the base folder itself. Names are
// found inside folders whatever their case. Paths are returned as independent texts.
class Directorios {
public:
    // Longest folder value accepted from config.ini; a longer one makes the file broken.
    static constexpr std::size_t maxCarpeta = 1024;
    // Longest path a builder gives; a longer one throws ErrorFichero (ENAMETOOLONG).
    static constexpr std::size_t maxRuta = 4095;

    // Reads config.ini as the options say. Throws ErrorConfiguracion when it is missing,
    // cannot be read or holds a value that is no folder (a line end, a control byte, an
    // unclosed quote, an over-long text, a zero byte in the file).
    explicit Directorios(const OpcionesDirectorios& opciones = OpcionesDirectorios::programa());

    // A table that exists has read its config.ini.
    bool esValido() const { return true; }

    // Base folder + folder of the key + name (an empty name gives the folder itself).
    std::string dameRutaEXE(const std::string& nombre) const { return dameRuta("EXE", nombre); }
    std::string dameRutaLIB(const std::string& nombre) const { return dameRuta("LIB", nombre); }
    std::string dameRutaMET(const std::string& nombre) const { return dameRuta("MET", nombre); }
    std::string dameRutaRES(const std::string& nombre) const { return dameRuta("RES", nombre); }
    std::string dameRutaTMP(const std::string& nombre) const { return dameRuta("TMP", nombre); }
    std::string dameRutaDAT(const std::string& nombre) const { return dameRuta("DAT", nombre); }
    std::string dameRutaIMG(const std::string& nombre) const { return dameRuta("IMG", nombre); }
    std::string dameRutaPLA(const std::string& nombre) const { return dameRuta("PLA", nombre); }
    std::string dameRutaDOC(const std::string& nombre) const { return dameRuta("DOC", nombre); }
    // The engine's folder for the day-schedule files of its TUVORI mode: the base folder.
    std::string rutaAuxiliar(const std::string& nombre) const { return dameRuta("", nombre); }
    // The sibling program's install folder + name (the name alone when not installed).
    std::string dameRutaVastron(const std::string& nombre) const;

    // The same for any key; a key that config.ini or the options lack gives the base folder.
    std::string dameRuta(const std::string& clave, const std::string& nombre) const;

    // The folder text of a key as config.ini gives it (quotes removed, '/' separators).
    std::string dameCarpeta(const std::string& clave) const;
    // The folder config.ini was read from, with its trailing '/'.
    const std::string& dameCarpetaBase() const { return base_; }
    // The install folder of one of the maker's programs: "ZJ", "VELM", "VASTRON", "Movrel".
    std::string dameCarpetaInstalacion(const std::string& programa) const;
    const OpcionesDirectorios& dameOpciones() const { return opciones_; }

private:
    void leerConfiguracion(const std::string& ruta);
    [[noreturn]] void fallar(int codigoMensaje, const std::string& ruta, const std::string& motivo);
    std::string carpetaDe(const std::string& clave) const;

    OpcionesDirectorios opciones_;
    std::string base_;
    std::vector<std::pair<std::string, std::string>> carpetas_;     // key, folder text
    std::vector<std::pair<std::string, std::string>> instalacion_;  // program, install folder
};

// The folder table of the process, created on the first call with the options set by
// ponOpcionesDirectorios (the program's by default). Throws ErrorConfiguracion as the
// constructor does; the next call tries again.
Directorios* dameDirectorios();
void liberarDirectorios();

// Options for the table the next dameDirectorios creates; frees the current table.
void ponOpcionesDirectorios(const OpcionesDirectorios& opciones);
