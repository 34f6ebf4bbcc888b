/*
 * Gives every model object its shared behaviour: naming, checked input, record reading and neutral
 * defaults. Typed text goes through leerRealConRango or leerEnteroConRango, which raise `error` on
 * a refusal; ponRealComprobado and ponEnteroComprobado turn that flag into a stored value and a
 * colour, then clear it, while errorEntrada stays set until limpiarErrorEntrada. Values from a
 * record come through LeerBDL and turn their state clBlue when found. A name change has to pass
 * through cambiarNombre so that the Contenedor indexes follow it. The virtual operations mostly do
 * nothing here, but the ones that add, remove or fetch a child throw.
 */
#include "ObjetoBase.h"

#include <climits>
#include <cmath>
#include <stdexcept>

#include "CampoNumero.h"
#include "ConfiguracionRegional.h"
#include "Contenedor.h"
#include "FicheroLog.h"
#include "LeerBDL.h"
#include "Util.h"
#include "platform/PuertoUI.h"
#include "platform/Texto1252.h"

namespace {

// The range messages pass floats widened to double, so each %f takes at most 39 digits before the
// point and six after it, and three of them fit in 512 bytes with the text. A longer result would
// be cut by snprintf, not overflow.
std::string formatear(const char* formato, double a, double b, double c) {
    char buf[512];
    std::snprintf(buf, sizeof buf, formato, a, b, c);
    return buf;
}

std::string formatear(const char* formato, int a, int b, int c) {
    char buf[128];
    std::snprintf(buf, sizeof buf, formato, a, b, c);
    return buf;
}

// Being [[noreturn]], it lets eliminarHijo and dameHijo end with this call and no return
// statement.
[[noreturn]] void errorInterno(const char* operacion) {
    throw std::logic_error(std::string("Comunes a todas\\ObjetoBase: ") + operacion +
                           " en un objeto que no es contenedor");
}

}  // namespace

// The name is stored as given: the check that ponNombre makes is not applied here, and no index is
// told, since padre is still null.
ObjetoBase::ObjetoBase(const std::string& nombre) : nombre(nombre) {}

ObjetoBase::~ObjetoBase() = default;

// The check comes first, so a refused text reaches neither the indexes nor `nombre`.
bool ObjetoBase::ponNombre(const std::string& texto) {
    if (!comprobarNombreDeRegistro(texto)) return false;
    cambiarNombre(texto);
    return true;
}

// The indexes are moved while `nombre` still holds the old name, because the old key is needed to
// find the entry. Assigning first would pass the new name twice. An unchanged name returns early
// and leaves the indexes alone.
void ObjetoBase::cambiarNombre(const std::string& texto) {
    if (texto == nombre) return;
    Contenedor::renombrarEnIndices(this, nombre, texto);
    nombre = texto;
}

// Leaves `error` set on a refusal for the caller to read and clear; ponRealComprobado does both.
// The flag is not cleared on entry, so a direct caller has to reset it before the next value.
float ObjetoBase::leerRealConRango(const std::string& texto, float minimo, float maximo,
                                   float defecto) {
    double leido = 0;
    float valor;
    if (CampoNumero::leerNumero(texto, leido)) {
        // Narrowed to float before the range test, so that a typed limit compares equal to the
        // limit. With minimo 0.1f, the double 0.1 would be below it (0.1f is about 0.1000000015)
        // and be refused.
        valor = static_cast<float>(leido);
    } else {
        error = 1;
        valor = defecto;
    }
    // The default taken for unreadable text goes through this test too, so a default outside the
    // range also brings up the message. The lower test is written as !(valor >= minimo) so that a
    // NaN fails it and gives the default.
    if (valor > maximo) {
        damePuertoUI().mostrar(
            formatear("%f > %f (m\xE1ximo), valor por defecto: %f", valor, maximo, defecto),
            "Error", PuertoUI::Icono::error);
        error = 1;
        valor = defecto;
    } else if (!(valor >= minimo)) {
        damePuertoUI().mostrar(
            formatear("%f < %f (m\xEDnimo), valor por defecto: %f", valor, minimo, defecto),
            "Error", PuertoUI::Icono::error);
        error = 1;
        valor = defecto;
    }
    // Copies the refusal to the sticky flag, which survives the reset of `error` in the setters. A
    // form can therefore read several fields and ask once, through dameErrorEntrada, whether one
    // was refused.
    if (error) errorEntrada = 1;
    return valor;
}

int ObjetoBase::leerEnteroConRango(const std::string& texto, int minimo, int maximo,
                                   int defecto) {
    double leido = 0;
    double truncado;
    if (CampoNumero::leerNumero(texto, leido)) {
        // Decimals are dropped towards zero before the range test: with limits 0 to 10, \"10.9\"
        // is accepted as 10 and \"-0.5\" as 0.
        truncado = std::trunc(leido);
    } else {
        error = 1;
        truncado = defecto;
    }
    // Values beyond the integer range are out of any range; the message shows the limit.
    int valor = truncado > INT_MAX ? INT_MAX
                : truncado < INT_MIN ? INT_MIN
                                     : static_cast<int>(truncado);
    // Tests `truncado`, not the clamped `valor`. With maximo equal to INT_MAX, a typed 3000000000
    // clamps to 2147483647 and would pass if `valor` were compared.
    if (truncado > maximo) {
        damePuertoUI().mostrar(
            formatear("%d > %d (m\xE1ximo), valor por defecto: %d", valor, maximo, defecto),
            "Error", PuertoUI::Icono::error);
        error = 1;
        valor = defecto;
    } else if (truncado < minimo) {
        damePuertoUI().mostrar(
            formatear("%d < %d (m\xEDnimo), valor por defecto: %d", valor, minimo, defecto),
            "Error", PuertoUI::Icono::error);
        error = 1;
        valor = defecto;
    }
    if (error) errorEntrada = 1;
    return valor;
}

// An accepted text that equals the stored value leaves the state alone, so a green default of 5
// stays green when the form hands back \"5\". A refused text stores the default in clRed.
void ObjetoBase::ponRealComprobado(float& valor, Estado& estado, const std::string& texto,
                                   float minimo, float maximo, float defecto) {
    float v = leerRealConRango(texto, minimo, maximo, defecto);
    if (error) estado = clRed;
    // A red state forces the store even when the number is the same. After a refusal left the
    // default 5 in red, typing \"5\" gives v equal to valor, and only this test turns it black.
    if (estado == clRed || v != valor) {
        valor = v;
        estado = error ? clRed : clBlack;
    }
    // Has to be cleared here, after the state is settled; otherwise the next field would start
    // with a refusal that is not its own.
    error = 0;
}

// Follows the same steps as ponRealComprobado, with whole numbers.
void ObjetoBase::ponEnteroComprobado(int& valor, Estado& estado, const std::string& texto,
                                     int minimo, int maximo, int defecto) {
    int v = leerEnteroConRango(texto, minimo, maximo, defecto);
    if (error) estado = clRed;
    if (estado == clRed || v != valor) {
        valor = v;
        estado = error ? clRed : clBlack;
    }
    error = 0;
}

void ObjetoBase::ponTextoEstado(std::string& valor, Estado& estado, const std::string& texto,
                                const std::string& textoDefecto) {
    if (texto != valor) {
        valor = texto;
        estado = clBlack;
    }
    // Runs after the change test so that green wins over black. Returning to the default text
    // gives clGreen, and so does an unchanged text that equals the default, even if its state was
    // clBlue.
    if (texto == textoDefecto) estado = clGreen;
}

namespace {

// A number keyword in one lookup (LeerBDL::leerNumero); a value that is there but is no
// number the field holds is noted, and the field keeps what it had.
template <typename T>
bool leerNumeroAnotado(LeerBDL* lector, const std::string& clave, T& valor, unsigned char tipo,
                       const std::string& nombre) {
    if (!lector) return false;
    std::string crudo;
    // Three outcomes: 0 is a value read, a positive code is a keyword present with an unusable
    // value, which is logged with its raw text, and a negative code returns false without a note.
    // The callers turn the state blue only on true.
    const int leido = lector->leerNumero(clave, valor, crudo);
    if (leido > 0)
        dameFicheroLog()->anadirErrorLog(tipo, nombre + ": el valor de " + clave + " no es un n\xFAmero v\xE1lido (" +
                                                   crudo + ").");
    return leido == 0;
}

}  // namespace

void ObjetoBase::leerReal(LeerBDL* lector, const std::string& clave, float& valor,
                          Estado& estado) {
    if (leerNumeroAnotado(lector, clave, valor, dameTipo(), nombre)) estado = clBlue;
}

void ObjetoBase::leerEntero(LeerBDL* lector, const std::string& clave, int& valor,
                            Estado& estado) {
    if (leerNumeroAnotado(lector, clave, valor, dameTipo(), nombre)) estado = clBlue;
}

void ObjetoBase::leerTexto(LeerBDL* lector, const std::string& clave, std::string& valor,
                           Estado& estado) {
    // Read into a local first, so `valor` keeps its content when the keyword is not found.
    std::string leido;
    if (!lector || lector->leerTexto(clave, leido) != 0) return;
    valor = Util::quitarComillas(leido);
    estado = clBlue;
}

void ObjetoBase::leerListaTextos(LeerBDL* lector, const std::string& clave, ListaTextos& lista,
                                 Estado& estado) {
    std::vector<std::string> textos;
    // The answer is a count here, so 0 or less means nothing to add, while in leerTexto 0 means
    // success.
    if (!lector || lector->leerListaTextos(clave, textos) <= 0) return;
    // Appends without clearing, so reading twice into the same list repeats its entries. A caller
    // that wants a fresh list has to empty it first.
    for (std::string& t : textos) lista.push_back(Util::quitarComillas(t));
    if (!textos.empty()) estado = clBlue;
}

// Takes no state word, so the entries appended to `lista` are the only sign that the keyword was
// found.
void ObjetoBase::leerListaReales(LeerBDL* lector, const std::string& clave, ListaTextos& lista) {
    std::vector<float> valores;
    if (!lector) return;
    int n = lector->leerListaReales(clave, valores);
    // At most three values, as the films of a glazing.
    for (int i = 0; i < n && i < 3 && i < static_cast<int>(valores.size()); ++i) {
        lista.push_back(ConfiguracionRegional::fijo(valores[i], 2));
    }
}

int ObjetoBase::separarPorComas(const std::string& texto, std::vector<std::string>& items) {
    // Starts with one empty item, so there is always a back() to add to and the answer equals
    // items.size() - 1. The text \"a, b,,c\" gives \"a\", \"b\", an empty item and \"c\", and
    // answers 3; an empty text gives one empty item and answers 0.
    items.assign(1, std::string());
    int cuenta = 0;
    size_t i = 0;
    while (i < texto.size()) {
        char c = texto[i];
        // Reading stops at the line end, so the break of a line taken from a file stays out of the
        // last item.
        if (c == '\n') break;
        if (c == ',') {
            ++i;
            while (i < texto.size() && (texto[i] == ' ' || texto[i] == '\t')) ++i;
            ++cuenta;
            items.emplace_back();
            continue;
        }
        items.back() += c;
        ++i;
    }
    return cuenta;
}

bool ObjetoBase::esNombreDeRegistro(const std::string& texto) {
    // The bytes are taken as unsigned so that accented Windows-1252 letters pass. As a signed
    // char, \\xF1 would be -15, below 0x20, and be refused as a control. An empty text passes.
    for (unsigned char c : texto)
        if (c == '"' || c < 0x20 || c == 0x7F) return false;
    return true;
}

bool ObjetoBase::comprobarNombreDeRegistro(const std::string& texto) {
    if (esNombreDeRegistro(texto)) return true;
    damePuertoUI().mostrar(
        "Nombre no v\xE1lido: un nombre no puede contener comillas dobles, saltos de "
        "l\xEDnea ni caracteres de control.",
        "Error", PuertoUI::Icono::error);
    return false;
}

// Base versions: nothing answered, outputs untouched.
double ObjetoBase::dameValorReal(const std::string&) { return 0; }
// An output argument is left as it came, so a caller should give it a value before asking: an
// object that does not know the property will not set it.
void ObjetoBase::dameTexto(const std::string&, std::string&) {}
void ObjetoBase::dameReal(const std::string&, float&) {}
void ObjetoBase::dameVertices(const std::string&, std::vector<ParCoordenadas>&) {}
void ObjetoBase::dameEntero(const std::string&, int&) {}
void ObjetoBase::dameBooleano(const std::string&, unsigned char&) {}
void ObjetoBase::dameEstado(const std::string&, Estado&) {}
void ObjetoBase::dameLista(const std::string&, ListaTextos&) {}
void ObjetoBase::dameByte(const std::string&, unsigned char&) {}
double ObjetoBase::dameArea() { return 0; }
double ObjetoBase::dameAreaHabitable() { return 0; }
void ObjetoBase::dameEmisionesIluminacion(float&, float&) {}
void ObjetoBase::dameConsumoIluminacion(float&, float&) {}
void ObjetoBase::listarHijosConValor(ListaTextos&, const std::string&, const std::string&) {}
void ObjetoBase::ponTexto(const std::string&, const std::string&) {}
void ObjetoBase::ponReal(const std::string&, float) {}
void ObjetoBase::ponEntero(const std::string&, int) {}
void ObjetoBase::ponBooleano(const std::string&, unsigned char) {}
void ObjetoBase::ponVertice(const std::string&, int, float) {}
void ObjetoBase::ponLista(const std::string&, const ListaTextos&) {}
void ObjetoBase::listarEspacios(ListaTextos&) {}
ObjetoBase* ObjetoBase::crearSuperficie(const std::string&, int) { return nullptr; }
void ObjetoBase::recibirObjeto(ObjetoBase*) {}
int ObjetoBase::dameNumeroDemandasACS() { return 0; }
std::string ObjetoBase::dameNombreDemandaACS(int) { return std::string(); }
void ObjetoBase::mostrarEnFormulario() {}
void ObjetoBase::leerDeFormulario() {}
void ObjetoBase::actualizarControles() {}
void ObjetoBase::leer(LeerBDL*) {}
void ObjetoBase::leerConOpcion(LeerBDL*, unsigned char) {}
void ObjetoBase::leerFormatoCorto(LeerBDL*) {}
void ObjetoBase::leerFormatoCortoCapas(LeerBDL*) {}
void ObjetoBase::leerCondicionesEspacio(LeerBDL*) {}
void ObjetoBase::leerCondicionesSistema(LeerBDL*) {}
void ObjetoBase::leerFicheroTexto(FILE*) {}
void ObjetoBase::guardarLibreria() {}
void ObjetoBase::escribir(FILE*) {}
void ObjetoBase::escribirProyecto(FILE*, unsigned char) {}
void ObjetoBase::escribirCondicionCTE(FILE*, unsigned char) {}
void ObjetoBase::escribirVastron(FILE*) {}
void ObjetoBase::escribirCuerpoCondiciones(FILE*, unsigned char) {}
void ObjetoBase::escribirXML(DocumentoXML&, pugi::xml_node) {}
void ObjetoBase::escribirPDF(DocumentoPDF&) {}
void ObjetoBase::escribirPDFZenda(DocumentoPDFZenda&) {}
void ObjetoBase::escribirPDFZendaACS(DocumentoPDFZenda&) {}
void ObjetoBase::escribirPDFZendaResumen(DocumentoPDFZenda&) {}
void ObjetoBase::escribirXMLElemento(DocumentoXML&, pugi::xml_node) {}
void ObjetoBase::escribirXMLDatos(DocumentoXML&, pugi::xml_node, unsigned char) {}
void ObjetoBase::escribirXMLSistema(DocumentoXML&, pugi::xml_node) {}
void ObjetoBase::escribirVastronEdificio(FILE*) {}
void ObjetoBase::escribirReducido(FILE*) {}
void ObjetoBase::escribirFicheroTexto(FILE*) {}
void ObjetoBase::borrarActor3D() {}
std::string ObjetoBase::damePoligono() { return std::string(); }

// The child is passed by value, so it is destroyed when this throws; the caller does not get it
// back.
void ObjetoBase::anadirHijo(std::unique_ptr<ObjetoBase>) { errorInterno("anadirHijo"); }
std::unique_ptr<ObjetoBase> ObjetoBase::eliminarHijo(ObjetoBase*) { errorInterno("eliminarHijo"); }
// Answering 0 instead of throwing lets a loop over the children run on any object: it ends before
// it reaches dameHijo, which throws here.
int ObjetoBase::dameNumeroHijos() const { return 0; }
ObjetoBase* ObjetoBase::dameHijo(int) const { errorInterno("dameHijo"); }

// This and the next two searches compare only the object itself, each with its own identity field,
// and answer null when it differs.
ObjetoBase* ObjetoBase::buscarPorNombre(const std::string& texto) {
    return texto == nombre ? this : nullptr;
}
ObjetoBase* ObjetoBase::buscarPorNombreCompleto(const std::string& texto) {
    return texto == nombreCompleto ? this : nullptr;
}
ObjetoBase* ObjetoBase::buscarPorIdentificador(const std::string& texto) {
    return texto == identificador ? this : nullptr;
}

void ObjetoBase::copiar(ObjetoBase*) {}
std::string ObjetoBase::copiarAProyecto(ObjetoBase*, unsigned char) { return std::string(); }
std::string ObjetoBase::copiarAReferencia(ObjetoBase*, unsigned char) { return std::string(); }
void ObjetoBase::importarTablasAsociadas(const std::string&) {}
bool ObjetoBase::estaEnUso() { return false; }
void ObjetoBase::reiniciarUtilizados() {}
bool ObjetoBase::esDelEdificio() { return false; }
void ObjetoBase::ponBdMateriales(Contenedor*) {}
void ObjetoBase::ponBdHueco(Contenedor*, Contenedor*) {}
bool ObjetoBase::usaElemento(const std::string&) { return false; }
int ObjetoBase::dameNumeroCapas() { return 0; }
void ObjetoBase::marcarUtilizados() {}
void ObjetoBase::dameFilasInforme(ListaTextos&) {}
void ObjetoBase::dameFilasInformeMarco(ListaTextos&) {}
void ObjetoBase::dameFilasInformeAcristalamiento(ListaTextos&) {}
void ObjetoBase::dameFormatoTablaPDF(ListaTextos&, ListaTextos&) {}
void ObjetoBase::dameTitulosTablaPDF(ListaTextos&) {}
// Not neutral like its neighbours: a class that does not override it counts as having a fault.
int ObjetoBase::tieneErrores() { return 1; }

namespace {

// A letter of Windows-1252 beyond ASCII: one with a case pair (\xC1, \xF1, \x8A ...) or \xDF.
bool esLetra1252(char c) {
    // The cast is needed because char may be signed, and then no byte would reach 0x80. Symbols
    // that both case functions return unchanged are refused.
    return static_cast<unsigned char>(c) >= 0x80 && (aMinuscula1252(c) != c || aMayuscula1252(c) != c || c == '\xDF');
}

}  // namespace

// Accented letters are names users write ("Se\xF1or\xEDo", "C\xE1diz"); the record syntax
// only needs quotes, controls and dots kept out.
bool ObjetoBase::validarNombre(const std::string& texto) {
    // Stricter than esNombreDeRegistro, and ponNombre does not apply it: \"Muro.1\" can be a
    // record name but fails here because of the dot. An empty text passes.
    static const std::string validos =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz1234567890_- ,";
    for (const char c : texto)
        if (validos.find(c) == std::string::npos && !esLetra1252(c)) return false;
    return true;
}

int ObjetoBase::calcularArea(float&) { return 0; }
void ObjetoBase::ponCondicionHijos(const std::string&) {}
// Only the pointer is kept. The view belongs to someone else, so quitarVista forgets it without
// deleting it and has to be called before the view goes away.
void ObjetoBase::ponVista(Vista* v) { vista = v; }
void ObjetoBase::quitarVista() { vista = nullptr; }
// Stays 0 until a derived class gives codigoUnico a number, so objects without one share the same
// answer.
int ObjetoBase::dameActor() { return codigoUnico; }
