#pragma once

#include <cstddef>
#include <cstdio>
#include <memory>
#include <string>
#include <string_view>

// The digest of an engine input's data section (see inspector::codigoSeccionDatos) fed
// with the file's bytes in order, in blocks cut anywhere: a file read back, or a text
// on its way to its file.
class DigestoSeccionDatos {
public:
    DigestoSeccionDatos();
    ~DigestoSeccionDatos();
    DigestoSeccionDatos(const DigestoSeccionDatos&) = delete;
    DigestoSeccionDatos& operator=(const DigestoSeccionDatos&) = delete;

    void anadir(const char* datos, std::size_t n);
    // Empty when either line is missing or out of order.
    std::string terminar();

private:
    class Estado;
    std::unique_ptr<Estado> estado_;
};

// Verification codes of engine inputs and of the result files that come back: MD5
// digests over a character table of our own, so that a file changed afterwards no
// longer matches its code. Codes are 32 upper-case hexadecimal digits.
class inspector {
public:
    inspector();

    // MD5 of a whole file; empty when the file cannot be read.
    static std::string md5Fichero(const std::string& ruta);
    static std::string md5Texto(std::string_view texto);
    // Each byte as "%04d", the digits read in pairs through the character table, digested.
    std::string derivarCodigo(const std::string& texto) const;
    // MD5 of the text from "$          Datos Generales" up to "$      Fin del Fichero de
    // Datos" (CR LF as LF, bytes 255 dropped); empty when either line is missing or out of
    // order, or when the file cannot be read.
    static std::string codigoSeccionDatos(const std::string& ruta);

protected:
    char tabla_[111];
};

// The code line of an engine input: "\n$CODE = <code>" appended after its data section.
class inspectorCTE : public inspector {
public:
    void calcularCodigo(const std::string& ruta);
    // The code of a data section whose digest is `seccion`, as codigoSeccionDatos gives it.
    void calcularCodigoSeccion(const std::string& seccion);
    bool escribirCodigo();
    // The code line at the stream's position.
    void escribirCodigo(std::FILE* f) const;
    bool leerCodigo();
    bool comprobarCodigo();
    const std::string& dameCodigo() const { return codigo_; }

private:
    std::string ruta_, seccion_, codigo_;
};

// The code of a kept result <name>.res of the RES folder with the data section of the
// engine input it came from, kept in <name>.cl beside it (code, then the section digest).
class inspectorResultados : public inspector {
public:
    // `carpetaRES` is the RES folder; `desdeEntrada` false takes the section digest from
    // the code file instead of the input.
    void calcularCodigo(const std::string& carpetaRES, const std::string& nombre,
                        const std::string& entrada, bool desdeEntrada);
    bool escribirFicheroCodigo();
    bool leerFicheroCodigo();
    // True when a code was read and it equals the computed one; a result file that
    // cannot be read never matches.
    bool comprobarCodigo() const;

private:
    std::string fichero(const std::string& extension) const;

    std::string carpeta_, nombre_, md5_, codigo_, codigoLeido_, seccionLeida_, seccionCalculada_;
};
