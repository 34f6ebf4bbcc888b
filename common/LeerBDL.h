#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

// Reader of the keyword text format: the project file, the libraries, the defaults files,
// result summaries, config.ini and ZudiVur.log. It holds one text (a whole file with its
// blanks collapsed, a whole file byte for byte, or one record cut out of another reader)
// and answers lookups by keyword, lists, record headers and vertex lists.
//
// Offsets count from the first character of the text; `npos` means "not found", so a
// keyword or record at offset 0 is found. Keywords and record types are matched as whole
// words outside quoted names; record names are matched whole. A record is found only at
// its header `"name" = TYPE`.
class LeerBDL {
public:
    static constexpr std::size_t npos = std::string::npos;

    // A header met by leerSiguienteCabecera: its name without quotes and the type word of
    // the header a search by that name finds (the first of the name; npos when no search
    // finds one: a name with a stray quote).
    struct Cabecera {
        std::string nombre;
        std::size_t tipo = npos;
    };

    // Whole file in text mode, blanks normalised: runs of blanks collapse to one and each
    // line end becomes blank, line end, blank. A file that cannot be read gives a reader
    // without text (tieneTexto() false); an empty file gives an empty text.
    explicit LeerBDL(const std::string& fichero);

    // Whole file in text mode, byte for byte (columns stay where they are). The second
    // argument is not used.
    LeerBDL(const std::string& fichero, bool sinCompactar);

    // One record of `origen` with the `SET-DEFAULT FOR <tipo>` block of its type appended.
    // `nombre` is quoted ("\"P1\"") or bare. A missing record gives a reader without text;
    // the second form also clears `encontrado` (and leaves it untouched when found).
    LeerBDL(const LeerBDL& origen, const std::string& tipo, const std::string& nombre);
    LeerBDL(const LeerBDL& origen, const std::string& tipo, const std::string& nombre,
            bool& encontrado);
    // The same from a header of `origen`, without a search by its name.
    LeerBDL(const LeerBDL& origen, const std::string& tipo, const Cabecera& cabecera, bool& encontrado);

    // One whole entry (header line and body, lines joined without separators) of the
    // library file `libreria` of the LIB folder: the first `$LIBRARY-ENTRY` header whose
    // name stands at column 48, group at column 64 (any group for "*") and identifier at
    // column 16. Throws ErrorLectura when the entry is longer than 4000 characters, and
    // ErrorConfiguracion when the folder table cannot be read.
    LeerBDL(const std::string& libreria, const std::string& nombre, const std::string& grupo,
            const std::string& tipo);

    // The same from a library file given by its path.
    static LeerBDL entradaLibreria(const std::string& ruta, const std::string& nombre,
                                   const std::string& grupo, const std::string& tipo);

    // A reader over a text already in memory, normalised as a file is, or taken as it is.
    static LeerBDL desdeTexto(const std::string& texto, bool normalizar = true);
    // A reader over a file's bytes already in memory, as the file constructor reads them.
    static LeerBDL desdeBytes(const std::string& bytes);

    // Blank normalisation of a whole text, as the file constructor applies it.
    static std::string normalizar(const std::string& crudo);

    bool tieneTexto() const { return tieneTexto_; }
    const std::string& dameTexto() const { return texto_; }

    // Values. 0 when the keyword was found, -1 when not (the output is then untouched).
    // A value that does not convert leaves the output untouched and still answers 0.
    int leerEntero(const std::string& clave, int& valor) const;     // "%d" after its '='
    int leerReal(const std::string& clave, float& valor) const;     // "%f" after its '='
    // Whether the keyword is there with a value leerEntero / leerReal take: a number within
    // int's or float's range, finite. `crudo` gets the value's word (line ends skipped).
    bool valorConvertible(const std::string& clave, bool entero, std::string& crudo) const;
    // A number keyword in one lookup: -1 when missing, 0 when its value converts as
    // leerReal / leerEntero take it (stored in `valor`), 1 when it is there without such a
    // value (`valor` untouched, `crudo` gets the value's word as valorConvertible gives it).
    int leerNumero(const std::string& clave, float& valor, std::string& crudo) const;
    int leerNumero(const std::string& clave, int& valor, std::string& crudo) const;
    // The word or the quoted text after the '=' (quotes kept; see Util::quitarComillas).
    int leerTexto(const std::string& clave, std::string& valor) const;
    // Whether the keyword is there: leerTexto would answer 0.
    bool hayClave(const std::string& clave) const;

    // Exactly n values of a list `( v, &D, v ... )` ("&D" repeats the previous one). A list
    // shorter than n is filled with its last item. Answers 0, or -1 when the keyword is
    // missing; throws ErrorLectura when the first item is "&D" or an item is no number.
    int leerValoresHorario(const std::string& clave, int n, std::vector<float>& valores) const;

    // The items of a list, counted by its commas; `valores` grows to the count and items
    // that do not convert keep their value. Answers the count or -1.
    int leerListaReales(const std::string& clave, std::vector<float>& valores) const;
    // As above; "&D" repeats the previous integer. When it is the first item the user is
    // told "El schedule esta mal definido" (caption "Error") and the answer is 0.
    int leerListaEnteros(const std::string& clave, std::vector<int>& valores) const;
    // The quoted texts of a list, each with its quotes; answers their number or -1.
    int leerListaTextos(const std::string& clave, std::vector<std::string>& textos) const;

    // Offset of the first occurrence of `patron` (plain bytes) at or after `desde`.
    std::size_t buscar(const std::string& patron, std::size_t desde = 0) const;
    // The same for a whole word outside quoted names (how keywords are found).
    std::size_t buscarPalabra(const std::string& palabra, std::size_t desde = 0) const;

    // Record headers `"name" = TYPE` of a type: in the whole text, and from `inicio` up to,
    // not including, `fin` (npos: to the end).
    int contarRegistros(const std::string& tipo) const;
    int contarRegistrosHasta(std::size_t inicio, std::size_t fin, const std::string& tipo) const;

    // Extent of a record whose children follow it (floors, spaces): `inicio` at its name,
    // `fin` at the type word of the next header of the same type (npos when it is the
    // last). False, with both npos, when the record is missing.
    bool delimitarRegistro(const std::string& tipo, const std::string& nombre,
                           std::size_t& inicio, std::size_t& fin) const;
    // The same for a wall record, ended by the next header of the wall kinds that close it.
    bool delimitarMuro(const std::string& tipo, const std::string& nombre, std::size_t& inicio,
                       std::size_t& fin) const;
    // The same for a header of this reader, as its bare name would be searched.
    bool delimitarRegistro(const std::string& tipo, const Cabecera& cabecera, std::size_t& inicio,
                           std::size_t& fin) const;
    bool delimitarMuro(const std::string& tipo, const Cabecera& cabecera, std::size_t& inicio,
                       std::size_t& fin) const;

    // Iteration over the headers of a type from the position (npos: nothing left).
    void rebobinar() { posicion_ = 0; }
    void ponPosicion(std::size_t posicion) { posicion_ = posicion; }
    std::size_t damePosicion() const { return posicion_; }
    // The next header's name without quotes; the position moves one past its type word.
    // Without a further header the position becomes npos: dameSiguienteNombre answers an
    // empty text, leerSiguienteNombre false with `nombre` untouched.
    std::string dameSiguienteNombre(const std::string& tipo);
    bool leerSiguienteNombre(const std::string& tipo, std::string& nombre);
    // The same with the header, so that its record is cut out and delimited without a
    // search by its name.
    bool leerSiguienteCabecera(const std::string& tipo, Cabecera& cabecera);
    // The same with a cursor of the caller's instead of the reader's position, so that a
    // shared reader is walked without a copy.
    bool leerSiguienteNombre(const std::string& tipo, std::string& nombre, std::size_t& posicion) const;
    // Where leerSiguienteNombre from `desde` would find its header, without moving the
    // position: that header's type word, npos when none follows.
    std::size_t siguienteCabecera(const std::string& tipo, std::size_t desde) const;

    // Vertex lists `V1 =( x, y )` ... taken in order from the first `V1`. The vectors grow
    // to n; coordinates that do not convert keep their value and are counted in the answer.
    int contarVertices() const;
    int leerVertices2D(int n, std::vector<std::array<float, 2>>& vertices) const;
    int leerVertices3D(int n, std::vector<std::array<float, 3>>& puntos) const;

    // Lines with an unbalanced double quote (their start offsets, in order). A quoted name
    // ends at its line's end; a record holding such a line cannot be cut out, and a header
    // on one is still a header, under a name that no lookup finds.
    const std::vector<std::size_t>& dameLineasRotas() const;
    bool hayLineaRota(std::size_t inicio, std::size_t fin) const;   // a broken line meets [inicio, fin)
    int numeroLinea(std::size_t posicion) const;   // 1 for the first line

    // Library catalogues in fixed columns (texts loaded byte for byte).
    int contarEntradasLibreria(const std::string& nombre) const;
    // From the position, the next header with that name: identifier (column 16), group
    // (column 64 on) and the line after the header. False, buffers untouched, when none.
    bool leerEntradaLibreria(const std::string& nombre, std::string& identificador,
                             std::string& grupo, std::string& siguienteLinea);
    // One fixed-column field from `inicio`: at most cuenta + 1 characters, ending before two
    // blanks in a row, a blank in the last position, or the line end.
    static std::string copiarCampo(const std::string& texto, std::size_t inicio, std::size_t cuenta);

private:
    LeerBDL() = default;

    struct Indice {
        std::vector<std::size_t> cabeceras;     // the type word where it passes the header test
        std::unordered_map<std::string, std::size_t> primera;   // bare name -> first header's type word
        std::vector<std::size_t> primeraDe;   // by header: the first header of its name
    };

    // A word of the text outside quotes: where it first stands, and where it first stands
    // with its own '=' after it (blanks between), kVacia when never.
    static constexpr std::uint32_t kVacia = 0xFFFFFFFF;
    struct Palabra {
        std::uint32_t primera = kVacia;
        std::uint32_t conIgual = kVacia;
        std::uint32_t resumen = 0;
        std::uint32_t largo = 0;
    };

    void cortar(const LeerBDL& origen, const std::string& tipo, const std::string& nombre,
                bool& encontrado);
    // The record of the header whose type word stands at `t` of `origen` (npos: none).
    void cortarEn(const LeerBDL& origen, const std::string& tipo, std::size_t t, bool& encontrado);
    // The type word of the header delimitarRegistro and delimitarMuro start from (npos:
    // none), `inicio` at its name as each form gives it.
    std::size_t cabeceraPorNombre(const std::string& tipo, const std::string& nombre, std::size_t& inicio) const;
    std::size_t cabeceraDada(const Cabecera& cabecera, std::size_t& inicio) const;
    // The extent of the record of the header at `t` (npos: none, both npos) whose children
    // start at `inicio`: up to the next header of its type, or of a wall that closes it.
    bool delimitarEn(const std::string& tipo, std::size_t t, bool muro, std::size_t& inicio, std::size_t& fin) const;
    std::size_t finMuro(const std::string& tipo, std::size_t inicio, std::size_t t) const;
    const Indice& indice(const std::string& tipo) const;
    void listarCabeceras() const;
    bool cabeceraValida(std::size_t t) const;   // a candidate that is a header's type word
    const std::vector<std::size_t>& candidatosCabecera() const;
    // The type word, whole and outside quotes, wherever it stands.
    const std::vector<std::size_t>& apariciones(const std::string& tipo) const;
    void prepararComillas() const;
    bool dentroDeComillas(std::size_t posicion) const;
    std::size_t inicioLinea(std::size_t posicion) const;
    bool esPalabraEntera(std::size_t p, const std::string& palabra) const;   // `palabra` at p, whole
    std::size_t buscarPalabraEntera(const std::string& palabra, std::size_t desde = 0) const;
    bool esCabecera(std::size_t t) const;
    std::size_t inicioNombre(std::size_t t) const;   // opening quote of a header's name
    bool buscarCabecera(const std::string& tipo, const std::string& nombre, std::size_t& inicio,
                        std::size_t& tipoPos) const;
    template <typename T>
    int leerNumeroDe(const std::string& clave, T& valor, std::string& crudo) const;
    // -1 when the key is missing; otherwise 0 with `e` one past the key's '=' (npos: none).
    int buscarValor(const std::string& clave, std::size_t& e) const;
    std::size_t buscarClave(const std::string& clave) const;   // the key's own keyword line
    std::size_t buscarFinRegistro(std::size_t desde) const;   // the next ".." outside quotes
    // -1 when the key is missing, 0 when no "(" follows it, else 1 with `abre` at the "(".
    int buscarLista(const std::string& clave, std::size_t& abre) const;
    // The ")" that closes the list opened at `abre` (the end of the text when missing).
    std::size_t cierreLista(std::size_t abre) const;
    // Items of the list opened at `abre`, counted by their commas up to its ")" (`cierre`,
    // the end of the text when missing).
    int contarItems(std::size_t abre, std::size_t& cierre) const;
    // Moves `p` past the comma after its item; false when the list ends at `cierre` first.
    bool siguienteItem(std::size_t& p, std::size_t cierre) const;
    // The items of a counted list: `valores` grows to the count, `leerItem(i, p)` reads
    // item i at p; false from it ends the reading with the answer 0.
    template <class T, class F>
    int leerLista(const std::string& clave, std::vector<T>& valores, F leerItem) const;
    template <std::size_t N>
    int leerVertices(int n, std::vector<std::array<float, N>>& puntos) const;
    const std::string& bloqueDefectos(const std::string& tipo) const;
    // Lookups of a whole word (word characters only) in a text of a record's size are
    // answered by a table of the text's words, listed on the first one.
    bool porTabla(const std::string& palabra) const;
    const Palabra* buscarEnTabla(const std::string& palabra) const;
    void prepararPalabras() const;
    void anotarPalabra(std::size_t p, std::size_t largo, bool conIgual) const;

    std::string texto_;
    bool tieneTexto_ = false;
    std::size_t posicion_ = 0;

    // Built on first use; the text never changes after construction.
    mutable std::vector<std::size_t> comillas_;
    mutable std::vector<std::size_t> lineasRotas_;   // starts of lines with an unbalanced quote
    mutable bool comillasListas_ = false;
    mutable std::size_t ultimaConsulta_ = 0;   // last position asked, and its quote count
    mutable std::size_t ultimoIndice_ = 0;
    mutable std::vector<std::size_t> finesRegistro_;   // ".." outside quotes, in order
    mutable bool finesListos_ = false;
    mutable std::vector<std::size_t> candidatos_;   // where a header's type word may start
    mutable bool candidatosListos_ = false;
    mutable std::map<std::string, Indice> indices_;
    // Header type words of every kind, listed in one pass over the candidates.
    mutable std::vector<std::pair<std::string, std::vector<std::size_t>>> cabecerasPorTipo_;
    mutable bool cabecerasListas_ = false;
    mutable std::vector<Palabra> palabras_;   // open addressing by resumen; empty until listed
    mutable std::size_t numeroPalabras_ = 0;
    mutable bool palabrasListas_ = false;
    mutable std::map<std::string, std::vector<std::size_t>> apariciones_;
    mutable std::vector<std::size_t> inicioDefectos_;   // every "SET-DEFAULT FOR "
    mutable bool defectosListos_ = false;
    mutable std::map<std::string, std::string> bloques_;   // SET-DEFAULT block per type
    mutable std::string ultimaClave_;   // the last key asked for and where its '=' stands
    mutable std::size_t ultimoValor_ = npos;
    mutable bool ultimaEncontrada_ = false;
    mutable bool valorListo_ = false;
};
