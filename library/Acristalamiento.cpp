/*
 * Holds the glazing entries of the construction library and the lists that keep them. An entry
 * gets its figures from a full GLASS-TYPE record, from a short record that carries a glass code to
 * be looked up in an index and a data file, or from another object through copiar. It then goes
 * out as project text, calculation text, XML or report rows. The solar factor is kept in memory
 * already multiplied by factorCoeficiente, so a reader must multiply and the project and XML
 * writers divide. The lists are shared per process and reached by list type through
 * dameBdAcristalamientos.
 */
#include "Acristalamiento.h"

#include <cstdlib>

#include "FormatoLibreria.h"
#include "ListasPorTipo.h"
#include "common/Directorios.h"
#include "common/DocumentoXML.h"
#include "common/LeerBDL.h"
#include "common/TablaPropiedades.h"

namespace {

ListasPorTipo<bdAcristalamientos>& listas() { return ListasPorTipo<bdAcristalamientos>::delProceso(); }

// Turns a decimal comma into a point before strtod, which in the C numeric locale would stop at
// the comma: "5,6" gives 5.6 rather than 5. Text without a leading number gives 0. The parameter
// is a copy, so the caller's text keeps its comma.
double aNumero(std::string t) {
    for (char& c : t)
        if (c == ',') c = '.';
    return std::strtod(t.c_str(), nullptr);
}

}  // namespace

Acristalamiento::Acristalamiento(const std::string& nombre) : PropiedadesEnTabla(nombre) {
    tipo = codigo;
    nombreCompleto = nombre;
}

const TablaPropiedades<Acristalamiento>& Acristalamiento::propiedades() {
    using A = Acristalamiento;
    using T = TablaPropiedades<A>;
    using F = T::Fila;
    using Marca = T::Marca;
    // Built once, on the first call, and shared by all glazings; the rows hold member pointers, so
    // each call has to pass the object it works on.
    static const T tabla(
        {
            F("Nombre", &A::nombre).conEstado(&A::estadoNombre).soloLectura(),
            T::real("Factor solar", &A::factorSolar, &A::estadoFactorSolar, 0, 1, -1).conDecimales(3),
            T::real("Conductancia", &A::conductancia, &A::estadoConductancia, 0, 7.14f, 5.6f),
            F("Tipo", &A::tipoVidrio).conEstado(&A::estadoTipo).soloLectura(),
            F("Glass tipo", &A::codigoVidrio).conEstado(&A::estadoCodigoVidrio).soloPorPrograma(),
            F("Grupo", &A::grupo).conEstado(&A::estadoGrupo).marcando(Marca::ninguna),
            F("Nombre completo", &A::nombreCompleto).conEstado(&A::estadoNombreCompleto).marcando(Marca::ninguna),
            F("Vastron", &A::nombreVastron),
            F("puedeCambiar", &A::puedeCambiar),
        },
        {FormatoLibreria::fijo, nullptr, nullptr});
    return tabla;
}

// A refused name flags the input.
void Acristalamiento::ponTexto(const std::string& p, const std::string& v) {
    // The name does not go through the table, because ponNombreTecleado can turn it down.
    if (p != "Nombre") propiedades().ponTexto(*this, p, v);
    else if (!ponNombreTecleado(v)) errorEntrada = 1;
}

void Acristalamiento::ponReal(const std::string& p, float v) { propiedades().ponReal(*this, p, v); }

void Acristalamiento::ponBooleano(const std::string& p, unsigned char v) {
    // "Utilizado" has no row in the table, so it is handled before the table is asked.
    if (p == "Utilizado") utilizado = v;
    else propiedades().ponBooleano(*this, p, v);
}

void Acristalamiento::leer(LeerBDL* lector) {
    estadoNombre = clBlue;
    leerTexto(lector, "GROUP ", grupo, estadoGrupo);
    // A record without a group still ends up in one, "Otro".
    if (grupo.empty()) grupo = "Otro";
    leerReal(lector, "SHADING-COEF ", factorSolar, estadoFactorSolar);
    // Also without the keyword, as the records have always been read.
    factorSolar *= factorCoeficiente;
    leerReal(lector, "GLASS-CONDUCTANCE ", conductancia, estadoConductancia);
    // The table row for this name has no state field, so the state read here is dropped.
    Estado e = clGreen;
    leerTexto(lector, "NAME_VASTRON ", nombreVastron, e);
    // The library mark is only ever raised here, while UTIL below overwrites the old value either
    // way.
    if (bdLibreria::leerSi(lector, "LIBRARY ")) libreria = 1;
    utilizado = bdLibreria::leerSi(lector, "UTIL ");
    std::string palabra;
    if (lector && lector->leerTexto("CHANGE ", palabra) == 0 && palabra == "NO") puedeCambiar = 0;
}

void Acristalamiento::leerFormatoCorto(LeerBDL* lector) {
    estadoNombre = clBlue;
    leerTexto(lector, "TYPE", tipoVidrio, estadoTipo);
    // Any other TYPE stops here: there is no code to look up and the figures stay as they are.
    if (tipoVidrio != "GLASS-TYPE-CODE") return;
    leerReal(lector, "GLASS-TYPE-CODE", codigoVidrio, estadoCodigoVidrio);
    std::string rutaIndice;
    try {
        rutaIndice = dameDirectorios()->dameRutaLIB("VELMLib.dat");
    } catch (const std::exception&) {
        // Without a library path the entry keeps its type and code, but its figures are not filled
        // in.
        return;
    }
    LeerBDL indice(rutaIndice, true);
    if (!indice.tieneTexto()) return;
    const int n = indice.contarEntradasLibreria("GLASS-TYPE-CODE");
    // Counting and walking use the same reader, so it goes back to the start before the entries
    // are read one by one.
    indice.rebobinar();
    for (int i = 0; i < n; ++i) {
        std::string clase, grupoEntrada, siguiente;
        if (!indice.leerEntradaLibreria("GLASS-TYPE-CODE", clase, grupoEntrada, siguiente)) break;
        char* fin = nullptr;
        const float numero = std::strtof(clase.c_str(), &fin);
        // When strtof consumes nothing it returns 0, which would match a glass code of 0;
        // comparing the end pointer rules out such entries.
        if (fin == clase.c_str() || numero != codigoVidrio) continue;
        try {
            LeerBDL entrada("Vastron.Dat", "GLASS-TYPE-CODE", grupoEntrada, clase);
            leerReal(&entrada, "SHDCOF", factorSolar, estadoFactorSolar);
            factorSolar *= factorCoeficiente;
            ListaTextos peliculas;
            leerListaReales(&entrada, "FILMS-COND", peliculas);
            leerReal(&entrada, "U-CENTER", conductancia, estadoConductancia);
            ponValores(peliculas, conductancia);
        } catch (const std::exception&) {
            // An entry that cannot be read leaves the glazing as it was.
        }
        // The first entry whose number matches ends the search, whether or not its data could be
        // read.
        return;
    }
}

// Takes the film resistances out of the overall transmittance u, leaving the conductance of the
// glass alone. The first two films are added into one coefficient and the third acts by itself.
// With films 2, 3 and 10 and u = 2: 1/2 - 1/5 - 1/10 = 0.2, so the conductance is 5. Without
// exactly three films the conductance stays as it was read.
void Acristalamiento::ponValores(const ListaTextos& peliculas, float u) {
    if (peliculas.size() != 3) return;
    // Handled apart because 1/u below would divide by zero.
    if (u == 0) {
        conductancia = 0;
        return;
    }
    const double f1 = aNumero(peliculas[0]), f2 = aNumero(peliculas[1]), f3 = aNumero(peliculas[2]);
    conductancia = static_cast<float>(1.0 / (1.0 / u - 1.0 / (f1 + f2) - 1.0 / f3));
}

void Acristalamiento::escribir(FILE* f) { escribirProyecto(f, 0); }

void Acristalamiento::escribirProyecto(FILE* f, unsigned char) {
    // Library entries are left out of the project text, which is why LIBRARY can be a fixed NO
    // further down.
    if (libreria) return;
    std::fprintf(f, "\"%s\" = GLASS-TYPE\n", nombre.c_str());
    std::fprintf(f, "     GROUP             = \"%s\"\n", grupo.c_str());
    std::fprintf(f, "     TYPE              = SHADING-COEF\n");
    // Undoes the multiplication made on reading; without the division the factor would be scaled
    // again on every save and load.
    std::fprintf(f, "     SHADING-COEF      = %14.7g\n", factorSolar / factorCoeficiente);
    std::fprintf(f, "     GLASS-CONDUCTANCE = %14.7g\n", conductancia);
    std::fprintf(f, "     NAME_VASTRON      = \"%s\"\n", nombreVastron.c_str());
    std::fprintf(f, "     LIBRARY       =  NO\n");
    std::fprintf(f, utilizado ? "    UTIL          =  YES\n" : "    UTIL          =  NO\n");
    // Written only for a locked entry, matching leer, which reacts to NO alone.
    if (!puedeCambiar) std::fprintf(f, "    CHANGE          =  NO\n");
    std::fprintf(f, "    ..\n");
}

// Unlike the project text, this one skips unused entries, includes library ones and writes the
// solar factor as held, without dividing it.
void Acristalamiento::escribirVastron(FILE* f) {
    if (!utilizado) return;
    std::fprintf(f, "\"%s\" = GLASS-TYPE\n", nombre.c_str());
    std::fprintf(f, "     TYPE          = SHADING-COEF\n");
    std::fprintf(f, "     SHADING-COEF  = %14.7g\n", factorSolar);
    std::fprintf(f, "     GLASS-CONDUCT = %14.7g\n", conductancia);
    std::fprintf(f, "     ..\n");
}

void Acristalamiento::escribirXML(DocumentoXML& d, pugi::xml_node padreXML) {
    pugi::xml_node g = d.anadirNodo(padreXML, "GLASS-TYPE");
    d.ponerAtributo(g, "name", nombre);
    d.ponerTexto(d.anadirNodo(g, "type"), "SHADING-COEF");
    // Same scale as in the project text, so both carry the undivided coefficient's original value.
    d.ponerTexto(d.anadirNodo(g, "shadingCoef"),
                 FormatoLibreria::flotanteC(factorSolar / factorCoeficiente));
    d.ponerTexto(d.anadirNodo(g, "glassConductance"), FormatoLibreria::flotanteC(conductancia));
    d.ponerTexto(d.anadirNodo(g, "library"), libreria ? "YES" : "NO");
    d.ponerTexto(d.anadirNodo(g, "group"), grupo);
    d.ponerTexto(d.anadirNodo(g, "nameVastron"), nombreVastron);
    d.ponerAtributo(d.anadirNodo(g, "image"), "name", "picture.jpg");
}

// Copies by property name, so the source is only asked for what it answers to. The name, the used
// mark and the states are not copied, and the library mark can be set but not cleared.
void Acristalamiento::copiar(ObjetoBase* o) {
    if (!o) return;
    o->dameReal("Factor solar", factorSolar);
    o->dameReal("Conductancia", conductancia);
    o->dameReal("Glass tipo", codigoVidrio);
    o->dameBooleano("puedeCambiar", puedeCambiar);
    o->dameTexto("Tipo", tipoVidrio);
    o->dameTexto("Grupo", grupo);
    o->dameTexto("Vastron", nombreVastron);
    o->dameTexto("Nombre completo", nombreCompleto);
    if (o->esLibreria()) libreria = 1;
}

// Adds four texts per used glazing to one flat list, so their number and order form the row.
void Acristalamiento::dameFilasInforme(ListaTextos& filas) {
    if (!utilizado) return;
    filas.push_back(nombreCompleto);
    filas.push_back(FormatoLibreria::fijo(conductancia, 2));
    filas.push_back(FormatoLibreria::fijo(factorSolar, 2));
    filas.push_back("SI");
}

// ------------------------------------------------------------ bdAcristalamientos

bdAcristalamientos::bdAcristalamientos(const std::string& nombre, unsigned char tipoLista)
    : bdLibreria(nombre, tipoLista) {}

void bdAcristalamientos::leer(LeerBDL* lector) {
    cargarRegistros(lector, "GLASS-TYPE", Acristalamiento::codigo);
}

void bdAcristalamientos::escribir(FILE* f) { escribirProyecto(f, 0); }

void bdAcristalamientos::escribirProyecto(FILE* f, unsigned char) {
    std::fprintf(f, "$++++++++++++++++++++++++++++++\n");
    std::fprintf(f, "$  ACRISTALAMIENTOS - VIDRIOS\n");
    std::fprintf(f, "$++++++++++++++++++++++++++++++\n");
    bdLibreria::escribir(f);
}

void bdAcristalamientos::escribirVastron(FILE* f) {
    std::fprintf(f, "$++++++++++++++++++++++++++++++\n");
    std::fprintf(f, "$  ACRISTALAMIENTOS - VIDRIOS\n");
    std::fprintf(f, "$++++++++++++++++++++++++++++++\n");
    bdLibreria::escribirVastron(f);
}

// The removed entry is handed to the caller, who owns it from then on; a null entry gives null.
std::unique_ptr<ObjetoBase> bdAcristalamientos::eliminarHijo(ObjetoBase* entrada) {
    if (!entrada) return nullptr;
    return Contenedor::eliminarHijo(entrada);
}

void bdAcristalamientos::vaciar() {
    ListaTextos nombres;
    listarNombres(nombres);
    // Works from a list of names gathered beforehand, so removing entries does not disturb the
    // loop; reset destroys each one at once.
    for (const std::string& n : nombres) eliminarHijo(buscarEntrada(n)).reset();
}

void bdAcristalamientos::liberarSingleton() { listas().liberar(this); }

// Only list types 0, 2 and 3 exist for glazings; another value, such as 1, gives null, so callers
// must check.
bdAcristalamientos* dameBdAcristalamientos(const std::string& nombre, unsigned char tipoLista) {
    if (tipoLista != 0 && tipoLista != 2 && tipoLista != 3) return nullptr;
    return listas().dameOCrear(tipoLista, nombre, tipoLista);
}

// Supplies the fixed name that goes with each type, so type 2 asks for "ListaAcrUsuario".
bdAcristalamientos* dameBdAcristalamientos(unsigned char tipoLista) {
    switch (tipoLista) {
    case 0: return dameBdAcristalamientos("ListaAcrEstandar", 0);
    case 2: return dameBdAcristalamientos("ListaAcrUsuario", 2);
    case 3: return dameBdAcristalamientos("ListaPrograma", 3);
    default: return nullptr;
    }
}
