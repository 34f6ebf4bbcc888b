/*
 * Adds up the bytes of files, scales the sum into a code text, and writes that text to code files
 * or compares it with one read back. The running sum in suma_ and the text in codigo_ link the
 * steps: the sums come first, then either a write, or a read followed by codigoCoincide. Weather
 * codes take another path, with a local sum per file that never enters suma_. Codes are compared
 * as text, so separator, scale and order of arithmetic must be the same when a code is written and
 * when it is checked.
 */
#include "Codigo.h"

#include "ConstantesCodigo.h"
#include "TextoCodigo.h"

#include "platform/FicheroTexto.h"
#include "platform/Rutas.h"

#include <cstdio>
#include <filesystem>

namespace {

// Messages go to standard output, each after a line feed of its own.
void avisar(const std::string& texto)
{
    std::fputs("\n", stdout);
    std::fputs(texto.c_str(), stdout);
    std::fflush(stdout);
}

const char* const mensajeFicheroCodigo = "El fichero de Codigo NO SE PUDO ABRIR.\n";

}  // namespace

// With the folders given, valido_ and liberarTabla_ keep their defaults from the class: valid, and
// no folder table to release.
Codigo::Codigo(const std::string& nombre, CarpetasCodigo carpetas, char separador)
    : ObjetoBase(nombre), carpetas_(std::move(carpetas)), separador_(separador)
{
}

void Codigo::dameTexto(const std::string& propiedad, std::string& valor)
{
    if (propiedad == "Codigo")
        valor = codigo_;
}

// ---- names and paths

bool Codigo::nombreAdmisible(const std::string& nombre)
{
    if (nombre.empty() || nombre == "." || nombre == "..")
        return false;
    // Read as unsigned, bytes from 0x80 up, such as Latin-1 accents, do not turn negative and fall
    // under the control-character test.
    for (unsigned char c : nombre)
        if (c < 0x20 || c == 0x7F || c == '/' || c == '\\' || c == ':')
            return false;
    return true;
}

// Each piece between separators must pass nombreAdmisible. A leading, trailing or doubled
// separator leaves an empty piece and fails, so "a/b" passes while "/a", "a//b" and "a/../b" do
// not.
bool Codigo::rutaRelativaAdmisible(const std::string& ruta)
{
    std::size_t inicio = 0;
    for (;;) {
        const auto fin = ruta.find_first_of("/\\", inicio);
        // On the last piece fin is npos; the length is then huge and substr stops at the end of
        // the text.
        if (!nombreAdmisible(ruta.substr(inicio, fin - inicio)))
            return false;
        if (fin == std::string::npos)
            return true;
        inicio = fin + 1;
    }
}

std::string Codigo::ruta(const std::string& carpeta, const std::string& nombre)
{
    return resolverRuta(carpeta, nombre);
}

// Gives nullptr for a kind without a code file, so callers test the result before building a path.
const char* Codigo::ficheroCodigoInstalacion(std::uint8_t tipo)
{
    switch (tipo) {
    case tipoPrincipal: return "codZen.clc";
    case tipoChile: return "codKel.clc";
    case tipoVastron: return "codVas.clc";
    default: return nullptr;
    }
}

const char* Codigo::ficheroCodigosMeteo(std::uint8_t tipo)
{
    switch (tipo) {
    case tipoPrincipal: return "METEOCOD";
    case tipoChile: return "METEOCODCHILE";
    default: return nullptr;
    }
}

// ---- sums

// Every CR goes, not only those before a LF: the codes were made that way.
bool Codigo::leerModoTexto(const std::string& ruta, std::string& datos)
{
    std::string bytes;
    // A failed read becomes false and leaves datos as it was, since it is cleared only afterwards.
    try {
        bytes = leerFicheroBytes(ruta);
    } catch (const std::exception&) {
        return false;
    }
    datos.clear();
    datos.reserve(bytes.size());
    for (char c : bytes) {
        if (c == '\x1A')
            break;
        if (c != '\r')
            datos += c;
    }
    return true;
}

double Codigo::sumaFichero(const std::string& ruta)
{
    double suma = -1.0;
    sumarFichero(ruta, suma);
    return suma;
}

bool Codigo::sumarFichero(const std::string& ruta, double& suma)
{
    std::string datos;
    if (!leerModoTexto(ruta, datos)) {
        avisar("El fichero " + ruta + " NO SE PUDO ABRIR.\n");
        suma = -1.0;
        return false;
    }
    // An integer total keeps the sum exact. The cast to signed char fixes the result whatever the
    // sign of plain char: byte 0xE9 adds -23, not 233.
    long long total = 0;
    for (char c : datos) {
        const auto v = static_cast<signed char>(c);
        if (v != -1)  // 0xFF reads as the end-of-file value and adds nothing
            total += v;
    }
    suma = static_cast<double>(total);
    return true;
}

bool Codigo::sumarConjunto(const char* const* nombres, std::size_t n)
{
    // sumarFichero stands to the left of && so that it runs even after an earlier failure;
    // swapped, the remaining files would be skipped and the sum would change.
    bool completo = true;
    for (std::size_t i = 0; i < n; ++i) {
        double s = 0.0;
        // A file of the set that cannot be read still adds its -1, so the code differs.
        completo = sumarFichero(ruta(carpetas_.lib, nombres[i]), s) && completo;
        suma_ += s;
    }
    return completo;
}

// Adds to what suma_ already holds, whereas the Chile version starts again from zero. The extra
// set is also summed when the main one had a failure.
bool Codigo::sumaFicherosInstalacion(std::uint8_t tipo)
{
    bool completo = sumarConjunto(ficherosInstalacion.data(), ficherosInstalacion.size());
    if (tipo == tipoVastron)
        completo = sumarConjunto(ficherosInstalacionVastron.data(),
                                 ficherosInstalacionVastron.size()) && completo;
    return completo;
}

bool Codigo::sumaFicherosInstalacionChile()
{
    suma_ = 0.0;
    return sumarConjunto(ficherosInstalacionChile.data(), ficherosInstalacionChile.size());
}

bool Codigo::sumaInforme(const std::string& base)
{
    std::string datos;
    if (!rutaRelativaAdmisible(base) || !leerModoTexto(ruta(carpetas_.doc, base + ".PDF"), datos)) {
        avisar("El informe NO SE PUDO ABRIR.\n");
        return false;
    }
    // Bytes count as unsigned here, unlike in sumarFichero: 0xE9 adds 233 and 0xFF adds 255. On
    // failure suma_ stays unchanged.
    long long suma = 0;
    for (char c : datos)
        suma += static_cast<unsigned char>(c);
    suma_ += static_cast<double>(suma);
    return true;
}

bool Codigo::sumaFicheroHastaMarca(const std::string& fichero)
{
    std::string datos;
    if (fichero.empty() || !leerModoTexto(fichero, datos)) {
        avisar("El fichero NO SE PUDO ABRIR.\n");
        return false;
    }
    if (datos.empty())
        return true;  // an empty file sums to 0
    // Reads as the formatted "%c" loop did: the read that meets the end repeats the
    // last character, so a file without a marker counts its last character twice.
    std::string ventana;
    // Without a marker, "AB" adds 65 + 66 and then 66 again, 197 in all: the pass that finds no
    // more data sets fin but still adds the old actual_.
    std::size_t i = 0;
    bool fin = false;
    while (!fin) {
        if (i < datos.size())
            actual_ = datos[i++];
        else
            fin = true;
        // The window slides over the last longitudMarcaFin characters, so the marker is found at
        // any position.
        if (ventana.size() == longitudMarcaFin)
            ventana.erase(0, 1);
        ventana += actual_;
        // Leaving before the addition means the marker's last character is not summed, though its
        // earlier ones already were.
        if (ventana == marcaFinCodigo)
            break;
        suma_ += static_cast<signed char>(actual_);
    }
    return true;
}

// ---- code texts

std::string Codigo::codigoDeSuma(double suma) const
{
    return TextoCodigo::flotante(static_cast<long double>(suma) * escalaInstalacion, separador_);
}

std::string Codigo::codigoMeteo(double suma) const
{
    // This step is done in double and only the final scaling in long double. Changing either type
    // can alter the rounding, and with it codes already stored.
    const double valor = suma * factorMeteo - desplazamientoMeteo;
    return TextoCodigo::unDecimal(static_cast<long double>(valor) * escalaMeteo, separador_);
}

bool Codigo::codigoCoincide() const
{
    return codigo_ == codigoDeSuma(suma_);
}

bool Codigo::compararInstalacion(std::uint8_t tipo)
{
    // The results of the sums are not checked: an unreadable file has put -1 into suma_ and shows
    // up as a different code. codigo_ must be read before codigoCoincide looks at it.
    if (tipo == tipoChile)
        sumaFicherosInstalacionChile();
    else
        sumaFicherosInstalacion(tipo);
    leerCodigoInstalacion(tipo);
    return codigoCoincide();
}

bool Codigo::hayCodigoInstalacion(std::uint8_t tipo) const
{
    const char* nombre = ficheroCodigoInstalacion(tipo);
    std::error_code e;
    // The error_code overload reports a failed query as false instead of throwing, and a null name
    // stops before the path is built.
    return nombre && std::filesystem::is_regular_file(ruta(carpetas_.lib, nombre), e);
}

// ---- writing codes

bool Codigo::escribirCodigoInstalacion(std::uint8_t tipo)
{
    const char* nombre = ficheroCodigoInstalacion(tipo);
    // "w+" empties an existing code file, so a rewrite leaves a single code line.
    std::FILE* f = nombre ? std::fopen(ruta(carpetas_.lib, nombre).c_str(), "w+") : nullptr;
    if (!f) {
        avisar(mensajeFicheroCodigo);
        return false;
    }
    std::fprintf(f, "\nCODLIBCTE = %s\n", codigoDeSuma(suma_).c_str());
    // Buffered text may reach the disk only at fclose, so its result decides whether the write
    // succeeded.
    return std::fclose(f) == 0;
}

bool Codigo::escribirCodigoInforme(const std::string& base)
{
    if (!rutaRelativaAdmisible(base))
        return false;
    std::FILE* f = std::fopen(ruta(carpetas_.doc, base + ".clc").c_str(), "w+");
    if (!f)
        return false;
    std::fprintf(f, "\nCODIGO = %s\n", codigoDeSuma(suma_).c_str());
    return std::fclose(f) == 0;
}

void Codigo::anadirLineaCodigo(const std::string& fichero, const std::string& palabra)
{
    std::string valor;
    long double escala = 0.0L;
    if (palabra == "CTE" || palabra == "ZJ")
        escala = escalaLineaCTE;
    else if (palabra == "QUERANTA")
        escala = escalaLineaQUERANTA;
    else if (palabra == "MVR")
        escala = escalaLineaMVR;
    // An unknown word leaves the scale at 0, and the line is still appended, with an empty value.
    if (escala != 0.0L)
        valor = TextoCodigo::flotante(static_cast<long double>(suma_) * escala, separador_);
    std::FILE* f = std::fopen(fichero.c_str(), "a+");
    if (!f)
        return;
    std::fprintf(f, "\n$CODE = %s\n", valor.c_str());
    std::fclose(f);
}

// ---- reading codes back

void Codigo::leerCodigoInstalacion(std::uint8_t tipo)
{
    const char* nombre = ficheroCodigoInstalacion(tipo);
    // Clearing codigo_ keeps a code from an earlier read out of the next comparison.
    if (!nombre) {
        avisar(mensajeFicheroCodigo);
        codigo_.clear();
        return;
    }
    codigo_ = leerClave(ruta(carpetas_.lib, nombre), "CODLIBCTE ");
    // The text read must use separador_, as codigoDeSuma does, or equal numbers would differ as
    // text.
    TextoCodigo::ajustarSeparador(codigo_, separador_);
}

void Codigo::leerCodigoInforme(const std::string& base)
{
    codigo_.clear();
    // The code is written as ".clc" and read as ".CLC"; ruta matches existing files without regard
    // to case, so both reach the same file.
    if (rutaRelativaAdmisible(base))
        codigo_ = leerClave(ruta(carpetas_.doc, base + ".CLC"), "CODIGO ");
}

void Codigo::leerCodigoFichero(const std::string& fichero)
{
    codigo_ = fichero.empty() ? std::string() : leerClave(fichero, "CODE ");
    TextoCodigo::ajustarSeparador(codigo_, separador_);
}

// ---- weather codes

bool Codigo::escribirCodigosMeteo(std::uint8_t tipo,
                                  const std::vector<std::pair<std::string, std::string>>& localidades)
{
    const char* nombre = ficheroCodigosMeteo(tipo);
    if (!nombre)
        return false;
    std::FILE* f = std::fopen(ruta(carpetas_.lib, nombre).c_str(), "w");
    if (!f)
        return false;
    for (const auto& [ciudad, fichero] : localidades) {
        // A locality whose file has a bad name or cannot be read still gets a line, with the code
        // of -1, and does not make the function return false.
        double suma = -1.0;
        if (nombreAdmisible(fichero))
            suma = sumaFichero(ruta(carpetas_.met, fichero));
        else
            avisar("El fichero " + fichero + " NO SE PUDO ABRIR.\n");
        std::fprintf(f, "\n%s = %s", ciudad.c_str(), codigoMeteo(suma).c_str());
    }
    // Each entry begins with its line feed, so the last one needs this to end its line.
    std::fprintf(f, "\n");
    return std::fclose(f) == 0;
}

bool Codigo::comprobarCodigoMeteo(const std::string& localidad, const std::string& fichero,
                                  std::uint8_t tipo)
{
    const char* nombre = ficheroCodigosMeteo(tipo);
    if (!nombre) {
        avisar(mensajeFicheroCodigo);
        return false;
    }
    // Replaces any code held in codigo_, while suma_ is left alone.
    codigo_ = leerCodigoLocalidad(ruta(carpetas_.lib, nombre), localidad);
    TextoCodigo::ajustarSeparador(codigo_, separador_);
    // A locality without a stored number fails the check like a wrong code.
    if (!TextoCodigo::esNumero(codigo_, separador_)) {
        // The literal is split because the d of "digo" is a hex digit and would join the \xF3
        // escape.
        avisar("La localidad " + localidad + " no tiene c\xF3" "digo meteorol\xF3gico.\n");
        return false;
    }
    if (!nombreAdmisible(fichero)) {
        avisar("El fichero " + fichero + " NO SE PUDO ABRIR.\n");
        return false;
    }
    return codigo_ == codigoMeteo(sumaFichero(ruta(carpetas_.met, fichero)));
}
