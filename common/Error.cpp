/*
 * Turns message codes into texts in the user's language and hands them to the user interface port.
 * A message is looked up in one of two static catalogues, its %s marks are filled in, and the
 * result goes through a single exit, which drops it when the engine's catalogue is in use.
 * Language codes 0 and 2 select Spanish and 1 selects English. The process keeps one Error object
 * in its context, built on first use from the current language object and the chosen catalogue;
 * changing the catalogue discards it. The engine's calculation failure is also read back here,
 * from its log in the temporary folder.
 */
#include "Error.h"
#include "ErrorCalculo.h"

#include "Directorios.h"
#include "Idioma.h"
#include "platform/ContextoProceso.h"
#include "platform/ErrorFichero.h"
#include "platform/FicheroTexto.h"

#include <memory>
#include <vector>

namespace {

using Icono = PuertoUI::Icono;

// One catalogue row: a code, its icon, and a text with a title per language. A null text means the
// message does not exist in that language. A row with a text also needs its title, because the
// formatters check only the text before using both.
struct Entrada {
    int codigo;
    Icono icono;
    // Texts are Windows-1252 bytes written as hex escapes. Where the next letter is also a hex
    // digit the literal is split, as in "librer\xED" "a"; joined together, the escape would
    // swallow the a.
    const char* espanol;
    const char* tituloEspanol;
    const char* ingles;
    const char* tituloIngles;
};

// The program's catalogue. Codes 20-22, 25, 27 and 31-44 have no text; 45-49 exist only
// in English and 50-63 only in Spanish.
const Entrada catalogoPrograma[] = {
    {0, Icono::informacion, "No se puede abrir el fichero: %s.\n", "Informaci\xF3n", "It was impossible to open the file: %s.\n", "Information"},
    {1, Icono::error, "El fichero %s est\xE1 corrupto.\n", "Error", "The file %s is corrupted.\n", "Error"},
    {2, Icono::error, "La librer\xED" "a est\xE1 corrupta.\nDebe ponerse en contacto con su administrador.\n", "Error", "The library is corrupted.\nYou must put in contact with your administrator.\n", "Error"},
    {3, Icono::informacion, "No se puede llevar a cabo el postproceso.\n", "Informaci\xF3n", "Postprocess could not be accomplished.\n", "Information"},
    {4, Icono::informacion, "No se pueden llevar a cabo los c\xE1lculos.\n", "Informaci\xF3n", "Calculations could not be accomplished.\n", "Information"},
    {5, Icono::informacion, "No se puede calcular sin \n elegir antes una localidad\n", "Informaci\xF3n", "It could not be calculate before selecting a town.\n", "Information"},
    {6, Icono::informacion, "Antes de mostrar los resultados hay q calcular.\n", "Error de omisi\xF3n", "Before showing results it is necessary to accomplish calculations.\n", "Omission error"},
    {7, Icono::informacion, "Los resultados no se pueden visualizar.\n", "Informaci\xF3n", "Results can not be showed.\n", "Information"},
    {8, Icono::informacion, "El Pol\xEDgono \"%s\" que est\xE1 utilizando aun no ha sido definido.\n", "Informaci\xF3n", "Actual polygon \"%s\" has not be defined yet.\n", "Information"},
    {9, Icono::informacion, "El Pol\xEDgono \"%s\" no est\xE1 bien definido.\n Debe modificarlo.\n", "Informaci\xF3n", "Actual polygon \"%s\" is not correctly defined.\n", "Information"},
    {10, Icono::informacion, "El Edificio %s no est\xE1 bien definido.\n ", "Informaci\xF3n", "The building \"%s\" is not correctly defined.\n ", "Information"},
    {11, Icono::informacion, "El Edificio %s no est\xE1 bien definido.\n", "Informaci\xF3n", "The building \"%s\" is not correctly defined.", "Information"},
    {12, Icono::informacion, "La altura o la anchura de la ventana es cero.\n", "Informaci\xF3n", "The window height or width is zero.\n", "Information"},
    {13, Icono::informacion, "El material %s no puede ser eliminado.\n Esta siendo utilizado por un cerramiento.\n", "Informaci\xF3n", "The material %s can not be deleted.\n It is being used by another layer.\n", "Information"},
    {14, Icono::informacion, "El origen %s no es v\xE1lido.\n C\xE1mbielo.\n", "Informaci\xF3n", "The origin %s is not valid.\n Change it.\n", "Information"},
    {15, Icono::informacion, "La ventana %s no tiene acristalamiento.\n", "Informaci\xF3n", "The window %s has not glass.\n", "Information"},
    {16, Icono::informacion, "La ventana %s no tiene marco.\n", "Informaci\xF3n", "The window %s has not frame.\n", "Information"},
    {17, Icono::informacion, "El valor que introdujo no es v\xE1lido para este campo.\n", "Error", "The value is not valid.\n", "Error"},
    {18, Icono::aviso, "El pol\xEDgono es incorrecto.\nAlg\xFAn lado del pol\xEDgono se cruza con otro.\n", "Informaci\xF3n", "The polygon is incorrect.\nAny side of polygon intersect with another one.\n", "Information"},
    {19, Icono::aviso, "El pol\xEDgono es incorrecto.\nSolapa a otro pol\xEDgono ya existente.", "Informaci\xF3n", "The polygon is incorrect.\nIt overlap another existing polygon.", "Information"},
    {23, Icono::aviso, "El nombre %s est\xE1 siendo utilizado.\n", "Informaci\xF3n", "The name %s is being used.\n", "Information"},
    {24, Icono::aviso, "No hay Pdec's que poder mostrar.\n", "Informaci\xF3n", "There aren't Pdec's to show.\n", "Information"},
    {26, Icono::aviso, "No hay Air Radiator que poder mostrar.\n", "Informaci\xF3n", "There aren't Air Radiator to show.\n", "Information"},
    {28, Icono::aviso, "No hay Water Radiator que poder mostrar.\n", "Informaci\xF3n", "There aren't Water Radiator to show.\n", "Information"},
    {29, Icono::aviso, "No hay Techo. No hay CoolPanel definido. \n", "Informaci\xF3n", "There aren\xB4t Roof. No CoolPanel has been defined. \n", "Information"},
    {30, Icono::error, "La librer\xED" "a est\xE1 corrupta. P\xF3ngase en contacto con su administrador.\n", "Error", "The library is corrupt. Do put in contact with your system administrator.\n", "Error"},
    {45, Icono::error, nullptr, nullptr, "It has been impossible to read savings result file.\n", "Error"},
    {46, Icono::error, nullptr, nullptr, "It has been impossible to generate intermediate file.\n", "Error"},
    {47, Icono::error, nullptr, nullptr, "It has been impossible to open library.\n", "Error"},
    {48, Icono::error, nullptr, nullptr, "It has been impossible to extend the correlation.\n", "Error"},
    {49, Icono::error, nullptr, nullptr, "It has been impossible to generate the correlation.\n", "Error"},
    {50, Icono::error, "El nombre %s est\xE1 duplicado.\n", "Error", nullptr, nullptr},
    {51, Icono::informacion, "El v\xE9rtice introducido es igual a otro ya existente.\n", "Error", nullptr, nullptr},
    {52, Icono::error, "Ha ocurrido un error inesperado.\n", "Error", nullptr, nullptr},
    {53, Icono::error, "El espacio no puede ser NO HABITABLE. Para ello debe eliminar previamente los cerramientos interiores.\n", "Error", nullptr, nullptr},
    {54, Icono::informacion, "No se pudo abrir el programa: %s.\n", "Informaci\xF3n", nullptr, nullptr},
    {55, Icono::error, "El fichero meteorol\xF3gico de %s esta corrupto.\n", "Error", nullptr, nullptr},
    {56, Icono::informacion, "Ha efectuado un cambio en el edificio. Debe volver a calcular.\n", "Informaci\xF3n", nullptr, nullptr},
    {57, Icono::informacion, "El elemento %s no puede ser eliminado.\n Puede que este siendo utilizado por otro elemento.\n", "Informaci\xF3n", nullptr, nullptr},
    {58, Icono::informacion, "No se puede cambiar el nombre. \nEst\xE1 siendo utilizado en el edificio.  \n", "Informaci\xF3n", nullptr, nullptr},
    {59, Icono::informacion, "Elija una zona para poder ense\xF1" "ar los puentes t\xE9rmicos.\n", "Informaci\xF3n", nullptr, nullptr},
    {60, Icono::error, "El fichero de configuraci\xF3n no existe, el programa no se puede ejecutar.\n", "Error", nullptr, nullptr},
    {61, Icono::error, "El fichero de la librer\xED" "a est\xE1ndar de puentes t\xE9rmicos no se puede abrir.\n", "Error", nullptr, nullptr},
    {62, Icono::informacion, "La librer\xED" "a %s es est\xE1ndar.\n", "Informaci\xF3n", nullptr, nullptr},
    {63, Icono::informacion, "Rellene los datos siguientes:\n %s.\n", "Informaci\xF3n", nullptr, nullptr},
};

// The engine's catalogue: its own numbering from 18 on, Spanish only. Message 11 has a
// second %s that is always empty.
const Entrada catalogoMotor[] = {
    {0, Icono::informacion, "No se puede abrir el fichero: %s.\n", "Informaci\xF3n", nullptr, nullptr},
    {1, Icono::error, "El fichero %s est\xE1 corrupto.\n", "Error", nullptr, nullptr},
    {2, Icono::error, "La librer\xED" "a est\xE1 corrupta.\nDebe ponerse en contacto con su administrador.\n", "Error", nullptr, nullptr},
    {3, Icono::informacion, "No se puede llevar a cabo el postproceso.\n", "Informaci\xF3n", nullptr, nullptr},
    {4, Icono::informacion, "No se pueden llevar a cabo los c\xE1lculos.\n", "Informaci\xF3n", nullptr, nullptr},
    {5, Icono::informacion, "No se puede calcular sin \n elegir antes una localidad\n", "Informaci\xF3n", nullptr, nullptr},
    {6, Icono::informacion, "Antes de mostrar los resultados hay q calcular.\n", "Error de omisi\xF3n", nullptr, nullptr},
    {7, Icono::informacion, "Los resultados no se pueden visualizar.\n", "Informaci\xF3n", nullptr, nullptr},
    {8, Icono::informacion, "El Pol\xEDgono \"%s\" que est\xE1 utilizando aun no ha sido definido.\n", "Informaci\xF3n", nullptr, nullptr},
    {9, Icono::informacion, "El Pol\xEDgono \"%s\" no est\xE1 bien definido.\n Debe modificarlo.\n", "Informaci\xF3n", nullptr, nullptr},
    {10, Icono::informacion, "El Edificio %s no est\xE1 bien definido.\n ", "Informaci\xF3n", nullptr, nullptr},
    {11, Icono::informacion, "El Edificio %s no est\xE1 bien definido.\nNo se puede realizar %s NBE.\n", "Informaci\xF3n", nullptr, nullptr},
    {12, Icono::informacion, "La altura o la anchura de la ventana es cero.\n", "Informaci\xF3n", nullptr, nullptr},
    {13, Icono::informacion, "El material %s no puede ser eliminado.\n Esta siendo utilizado por un cerramiento.\n", "Informaci\xF3n", nullptr, nullptr},
    {14, Icono::informacion, "El origen %s no es v\xE1lido.\n C\xE1mbielo.\n", "Informaci\xF3n", nullptr, nullptr},
    {15, Icono::informacion, "La ventana %s no tiene acristalamiento.\n", "Informaci\xF3n", nullptr, nullptr},
    {16, Icono::informacion, "La ventana %s no tiene marco.\n", "Informaci\xF3n", nullptr, nullptr},
    {17, Icono::error, "El valor que introdujo no es v\xE1lido para este campo.\n", "Error", nullptr, nullptr},
    {18, Icono::error, "El v\xE9rtice introducido es igual a otro ya existente.\n", "Error", nullptr, nullptr},
    {30, Icono::error, "La librer\xED" "a est\xE1 corrupta. P\xF3ngase en contacto con su administrador.\n", "Error", nullptr, nullptr},
    {31, Icono::error, "Ha ocurrido un error inesperado.\n", "Error", nullptr, nullptr},
    {32, Icono::error, "El espacio no puede ser NO HABITABLE. Para ello debe eliminar previamente los cerramientos interiores.\n", "Error", nullptr, nullptr},
    {33, Icono::informacion, "No se pudo abrir el programa: %s.\n", "Informaci\xF3n", nullptr, nullptr},
    {34, Icono::informacion, "El fichero %s no se encuentra.\n", "Informaci\xF3n", nullptr, nullptr},
    {35, Icono::informacion, "Error en c\xE1lculo: %s.\n", "Informaci\xF3n", nullptr, nullptr},
};

// The catalogue must be chosen before the code is looked up, because the same number can mean
// different things: 18 is a polygon whose sides cross in the program's table and a repeated vertex
// in the engine's. Gives null for a code without a row; otherwise the pointer is into a static
// table and stays valid.
const Entrada* buscarEntrada(Error::Catalogo catalogo, int codigo) {
    if (catalogo == Error::Catalogo::motor) {
        for (const auto& e : catalogoMotor)
            if (e.codigo == codigo) return &e;
    } else {
        // Codes are not contiguous, so the code cannot serve as an index and the rows are searched
        // in order.
        for (const auto& e : catalogoPrograma)
            if (e.codigo == codigo) return &e;
    }
    return nullptr;
}

// The template with each %s replaced by the next argument (the empty text when the
// arguments run out). The text grows to fit: a long file name is never cut.
std::string rellenar(const char* plantilla, const std::vector<std::string>& argumentos) {
    std::string resultado;
    std::size_t siguiente = 0;
    for (const char* p = plantilla; *p != '\0'; ++p) {
        // Only %s is a mark; any other % is copied as it is. Looking at p[1] is within bounds
        // because the text's final zero follows a last %.
        if (p[0] == '%' && p[1] == 's') {
            // The argument goes straight to the result and is not scanned again, so a file name
            // that itself contains %s stays intact.
            if (siguiente < argumentos.size()) resultado += argumentos[siguiente];
            ++siguiente;
            // Skips the s; the loop's own step then moves past the mark.
            ++p;
        } else {
            resultado += *p;
        }
    }
    return resultado;
}

// Object type numbers with their names in both languages. The numbers have gaps (7 and 8 have no
// row), so they are searched for, not used as indexes.
struct NombreTipo {
    int tipo;
    const char* espanol;
    const char* ingles;
};

// The names end in a blank that belongs to the text: type 4 in "En el %s - %s" with the name V1
// gives "En el Ventana  - V1", with two blanks before the dash.
const NombreTipo nombresTipo[] = {
    {0, "Edificio ", "Building "},
    {1, "Planta ", "Floor "},
    {2, "Espacio ", "Zone "},
    {3, "Cerramiento Exterior ", "Exterior wall "},
    {4, "Ventana ", "Window "},
    {5, "Cerramiento Interior ", "Interior wall "},
    {6, "Cerramiento en Contacto con el Terreno ", "Underground wall "},
    {9, "Pol\xEDgono ", "Polygon "},
    {10, "Acristalamiento ", "Glass "},
    {11, "Marco ", "Frame "},
    {12, "Cerramiento ", "Wall "},
    {13, "Material ", "Material "},
    {14, "Condiciones Operacionales ", "Operational conditions "},
};

const char* const tituloInformacion = "Informaci\xF3n";
const char* const tituloInformation = "Information";

// The catalogue is kept beside the object, not only inside it, so that the choice outlives the
// object and applies to the next one created.
struct ErrorDelProceso {
    std::unique_ptr<Error> error;
    Error::Catalogo catalogo = Error::Catalogo::programa;
};

// The state belongs to the current process context and not to a plain global variable, so what
// dameError gives depends on which context is current.
ErrorDelProceso& errorGlobal() { return ContextoProceso::actual().dame<ErrorDelProceso>(); }

}  // namespace

Error::Error(Idioma* idioma, Catalogo catalogo) : idioma_(idioma), catalogo_(catalogo) {}

// Without a language object the code is 0, which the switches below treat as Spanish. The object
// is asked on each call, so a change in the code it gives takes effect with the next message.
int Error::dameCodigoIdioma() const { return idioma_ != nullptr ? idioma_->dameCodigoIdioma() : 0; }

// Looks up the code and fills in its Spanish text. existe is set to true only once a text has been
// found, so callers can tell a missing message from a real one.
Error::Mensaje Error::formatearEspanol(int codigo, const std::string& texto) const {
    Mensaje m;
    const Entrada* e = buscarEntrada(catalogo_, codigo);
    if (e == nullptr) return m;
    // The icon is copied before the text is checked, so a code that exists only in English (45 to
    // 49) still gives its icon here, with existe not set.
    m.icono = e->icono;
    if (e->espanol == nullptr) return m;
    m.existe = true;
    // One argument is passed, so it fills the first %s and any further mark becomes empty.
    m.texto = rellenar(e->espanol, {texto});
    m.titulo = e->tituloEspanol;
    return m;
}

Error::Mensaje Error::formatearIngles(int codigo, const std::string& texto) const {
    // The engine's rows have no English texts, so the Spanish one is given instead of a missing
    // message.
    if (catalogo_ == Catalogo::motor) return formatearEspanol(codigo, texto);
    Mensaje m;
    const Entrada* e = buscarEntrada(catalogo_, codigo);
    if (e == nullptr) return m;
    m.icono = e->icono;
    if (e->ingles == nullptr) return m;
    m.existe = true;
    m.texto = rellenar(e->ingles, {texto});
    m.titulo = e->tituloIngles;
    return m;
}

// Formats without showing anything and without touching errorCalculo_; mostrar is the counterpart
// that does both. The engine skips the language choice because its catalogue is Spanish only.
Error::Mensaje Error::formatear(int codigo, const std::string& texto) const {
    if (catalogo_ == Catalogo::motor) return formatearEspanol(codigo, texto);
    switch (dameCodigoIdioma()) {
    case 0:
    case 2:
        return formatearEspanol(codigo, texto);
    case 1:
        return formatearIngles(codigo, texto);
    default:
        // A language code other than 0, 1 or 2 gives a default message.
        return {};
    }
}

// The exit shared by all the messages shown here. It does not look at existe, so a message that
// was not found reaches the port with whatever its fields hold.
void Error::presentar(const Mensaje& m) {
    // The engine has no user: its messages are formatted and dropped.
    if (catalogo_ == Catalogo::motor) return;
    damePuertoUI().mostrar(m.texto, m.titulo, m.icono);
}

// Picks the language and leaves the work to mostrarEspanol or mostrarIngles rather than to
// formatear, because those two also record a calculation error.
void Error::mostrar(int codigo, const std::string& texto) {
    if (catalogo_ == Catalogo::motor) {
        mostrarEspanol(codigo, texto);
        return;
    }
    switch (dameCodigoIdioma()) {
    case 0:
    case 2:
        mostrarEspanol(codigo, texto);
        break;
    case 1:
        mostrarIngles(codigo, texto);
        break;
    default:
        // An unknown language code shows nothing at all here, whereas the object messages further
        // down still call presentar with an unfilled message.
        break;
    }
}

void Error::mostrarEspanol(int codigo, const std::string& texto) {
    // Code 35 is the engine's calculation error. The flag is the only trace the call leaves in
    // this object, since presentar drops engine messages. The catalogue is checked too because the
    // flag concerns the engine's numbering only.
    if (catalogo_ == Catalogo::motor && codigo == 35) errorCalculo_ = true;
    presentar(formatearEspanol(codigo, texto));
}

void Error::mostrarIngles(int codigo, const std::string& texto) {
    if (catalogo_ == Catalogo::motor && codigo == 35) errorCalculo_ = true;
    presentar(formatearIngles(codigo, texto));
}

// Shows a text the caller has already composed: no catalogue, no marks to fill and no language
// choice. In the engine it is dropped like the rest.
void Error::mostrarMensaje(const std::string& texto, const std::string& titulo) {
    // The port has no icon-less box; a plain message is shown as information.
    presentar({true, texto, titulo, Icono::informacion});
}

bool Error::preguntar(const std::string& texto, const std::string& titulo) {
    // With no user to ask, the engine takes the answer as no, so a caller must make false the
    // choice that can go ahead unattended.
    if (catalogo_ == Catalogo::motor) return false;
    return damePuertoUI().preguntar(texto, titulo);
}

// Tells that one object refers to another that is missing from the database: tipo1 and nombre1 are
// the object holding the reference, tipo2 and nombre2 the one not found. The text is built here
// because the catalogue formatters pass a single argument.
void Error::mostrarReferenciaInexistente(int tipo1, int tipo2, const std::string& nombre1,
                                         const std::string& nombre2) {
    Mensaje m;
    // The order must follow the marks in both templates: type, name, type, name. The type names
    // come from dameNombreTipo, which uses the same language code as the switch, so sentence and
    // names agree.
    const std::vector<std::string> argumentos = {dameNombreTipo(tipo1), nombre1,
                                                 dameNombreTipo(tipo2), nombre2};
    switch (dameCodigoIdioma()) {
    case 0:
    case 2:
        m = {true, rellenar("En el %s - %s se hace referencia a un %s - %s\n que NO EXISTE en la base de datos.\n ", argumentos),
             tituloInformacion, Icono::informacion};
        break;
    case 1:
        m = {true, rellenar("In the %s - %s it is referenced a %s - %s\n that DOES NOT EXIST in the database.\n ", argumentos),
             tituloInformation, Icono::informacion};
        break;
    default:
        break;   // an empty box
    }
    presentar(m);
}

void Error::mostrarNombreEnUso(int tipo, const std::string& nombre) {
    Mensaje m;
    // Here the name comes first and the type second, the reverse of the other object messages,
    // because both templates mention the name first.
    const std::vector<std::string> argumentos = {nombre, dameNombreTipo(tipo)};
    switch (dameCodigoIdioma()) {
    case 0:
    case 2:
        m = {true, rellenar("El nombre %s est\xE1 siendo utilizado por otro/a %s.\n", argumentos),
             tituloInformacion, Icono::informacion};
        break;
    case 1:
        m = {true, rellenar("The name %s is being used by another %s.\n", argumentos), tituloInformation,
             Icono::informacion};
        break;
    default:
        break;
    }
    presentar(m);
}

// Reports a problem with one object, placing its type and name before the caller's own
// explanation. With type 2, name P01 and text "sin suelo", the Spanish result is "En el Espacio  -
// P01 : sin suelo", then a line end and a blank.
void Error::mostrarErrorObjeto(int tipo, const std::string& nombre, const std::string& texto) {
    Mensaje m;
    const std::vector<std::string> argumentos = {dameNombreTipo(tipo), nombre, texto};
    switch (dameCodigoIdioma()) {
    case 0:
    case 2:
        m = {true, rellenar("En el %s - %s : %s\n ", argumentos), tituloInformacion, Icono::informacion};
        break;
    case 1:
        m = {true, rellenar("En el %s - %s : %s\n ", argumentos), tituloInformation, Icono::informacion};
        break;
    default:
        break;
    }
    presentar(m);
}

// A type without a row gives an empty text, so the sentence built around it simply lacks the type
// name.
std::string Error::dameNombreTipoEspanol(int tipo) {
    for (const auto& n : nombresTipo)
        if (n.tipo == tipo) return n.espanol;
    return {};
}

std::string Error::dameNombreTipoIngles(int tipo) {
    for (const auto& n : nombresTipo)
        if (n.tipo == tipo) return n.ingles;
    return {};
}

// The type's name in the language of the messages; an unknown language code gives an empty text.
std::string Error::dameNombreTipo(int tipo) const {
    switch (dameCodigoIdioma()) {
    case 0:
    case 2:
        return dameNombreTipoEspanol(tipo);
    case 1:
        return dameNombreTipoIngles(tipo);
    default:
        return {};
    }
}

// Fetches the text the engine left in Error.log in the temporary folder, or an empty text when
// there is no error to tell. It does not delete or change the file.
std::string leerErrorCalculo() {
    std::string texto;
    try {
        // Only a file failure is taken as "no error text". ErrorConfiguracion, which
        // dameDirectorios can throw, is not an ErrorFichero and passes on to the caller.
        texto = leerFicheroTexto(dameDirectorios()->dameRutaTMP("Error.log"));
    } catch (const ErrorFichero&) {
        return {};
    }
    // The engine ends its text with a byte 255 when it wrote one.
    const std::size_t fin = texto.find('\xFF');
    // Whatever follows the mark is discarded: "Fallo\xFF" and further bytes give "Fallo". A file
    // without the mark is used whole.
    if (fin != std::string::npos) texto.resize(fin);
    // A leading blank means there is no error text, whatever follows it. The test comes after the
    // cut, so a file that starts with the mark is already empty by then.
    if (!texto.empty() && texto[0] == ' ') texto.clear();
    return texto;
}

// Shows the engine's own explanation when it left one and otherwise falls back on code 52, the
// program's unexpected error. The log text is passed on directly, so a %s inside it is not taken
// as a mark.
void Error::mostrarErrorCalculo() {
    const std::string texto = leerErrorCalculo();
    if (texto.empty()) {
        mostrar(52, "");
        return;
    }
    presentar({true, texto, "Error de c\xE1lculo", Icono::error});
}

// Gives the process's Error, creating it on the first call or after a release. The language object
// and catalogue are taken at that moment. The caller gets a plain pointer and must not delete it:
// the context keeps the ownership.
Error* dameError() {
    ErrorDelProceso& e = errorGlobal();
    if (!e.error) e.error = std::make_unique<Error>(dameIdioma(), e.catalogo);
    return e.error.get();
}

// Frees the object but keeps the chosen catalogue, so the next dameError builds an equal one.
// Pointers obtained earlier are no longer valid.
void liberarError() { errorGlobal().error.reset(); }

// Chooses the catalogue for the objects dameError creates from now on. Call it before keeping any
// pointer from dameError, because the current object is destroyed.
void ponCatalogoError(Error::Catalogo catalogo) {
    ErrorDelProceso& e = errorGlobal();
    e.catalogo = catalogo;
    // An existing object holds the catalogue it was built with, so without this release the new
    // choice would have no effect. Its errorCalculo_ flag is lost with it.
    e.error.reset();
}
