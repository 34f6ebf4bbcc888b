#include "Descripcion.h"

#include <cstdio>

#include "Ciudad.h"
#include "Defectos.h"
#include "common/ConfiguracionRegional.h"
#include "common/LeerBDL.h"
#include "common/TablaPropiedades.h"
#include "platform/PuertoUI.h"

namespace {

// A typed text that would break the records is refused with a message.
bool aceptarTecleado(const std::string& valor) {
    if (Defectos::esTextoDeRegistro(valor)) return true;
    damePuertoUI().mostrar("El texto \"" + valor
                               + "\" no es v\xE1lido: no puede llevar comillas, asteriscos, saltos de "
                                 "l\xEDnea ni caracteres de control.\n",
                           "Error", PuertoUI::Icono::error);
    return false;
}

// Four blanks, the key padded to 15, "= " and the quoted value.
constexpr const char* kLineaTexto = "    %-15s= \"%s\"\n";

void lineaTexto(FILE* f, const char* clave, const std::string& valor) {
    std::fprintf(f, kLineaTexto, clave, valor.c_str());
}

}  // namespace

Descripcion::Descripcion(const std::string& nombreObjeto) : PropiedadesEnTabla(nombreObjeto) {
    if (nombreObjeto != "Defecto")
        NombreProyecto = nombreObjeto;
}

bool Descripcion::tieneLocalidad() const {
    return !Ciudad::esNingunaLocalidad(localidadElegida);
}

// Rows in the order of the record; the texts that go between asterisks in the export
// may not hold one, so a value that would break a record is not taken, typed or read.
// Typing a text leaves its state as the file left it.
const TablaPropiedades<Descripcion>& Descripcion::propiedades() {
    using D = Descripcion;
    using T = TablaPropiedades<D>;
    using F = T::Fila;
    const auto texto = [](const char* nombre, std::string D::*valor, Estado D::*estado, const std::string& clave) {
        return F(nombre, valor).conEstado(estado).marcando(T::Marca::ninguna).conClave(clave, clave + " ")
            .conLinea(kLineaTexto);
    };
    static const T tabla(
        {
            texto("NombreProyecto", &D::NombreProyecto, &D::eNombreProyecto, "PROJECTNAME"),
            texto("Comunidad", &D::Comunidad, &D::eComunidad, "COMMUNITY"),
            texto("Localidad", &D::Localidad, &D::eLocalidad, "LOCALITY"),
            texto("Direccion", &D::Direccion, &D::eDireccion, "ADDRESS"),
            texto("Autor", &D::Autor, &D::eAutor, "AUTHOR"),
            texto("AutorCalificacion", &D::AutorCalificacion, &D::eAutorCalificacion, "AUTHOR-VALUE"),
            texto("Emilio", &D::Emilio, &D::eEmilio, "E-MAIL"),
            texto("Telefono", &D::Telefono, &D::eTelefono, "PHONE"),
            F("", &D::localidadElegida).conClave("COMON-LOCALITY", "COMON-LOCALITY ").conLinea(kLineaTexto),
            F("", &D::clienteNombre).conEstado(&D::eCliente).conClave("CLIENT-NAME "),
            F("", &D::observaciones).conEstado(&D::eObservaciones).conClave("OBSERVATIONS "),
            F("", &D::pais).conEstado(&D::ePais).conClave("COUNTRY "),
            T::real("\xC1ngulo", &D::angulo, &D::eAngulo, 0, 360, 0).conClave("ANGLE "),
            F("TipoEdificio", &D::TipoEdificio),
        },
        {ConfiguracionRegional::fijo, aceptarTecleado, Defectos::esTextoDeRegistro});
    return tabla;
}

// "Localidad" answers the postal locality but types the one chosen from the list.
void Descripcion::ponTexto(const std::string& p, const std::string& valor) {
    if (p != "Localidad") propiedades().ponTexto(*this, p, valor);
    else if (aceptarTecleado(valor)) localidadElegida = valor;
}

void Descripcion::ponLocalidadPostal(const std::string& valor) { propiedades().ponTexto(*this, "Localidad", valor); }

// The record keeps the name the file gave it, so that saving writes it back.
void Descripcion::leer(LeerBDL* lector) {
    propiedades().leer(*this, lector);
    std::string registro;
    std::size_t posicion = 0;
    if (lector->leerSiguienteNombre("DESCRIPTION", registro, posicion) && !registro.empty()) nombre = registro;
}

void Descripcion::escribir(FILE* f) {
    std::fprintf(f, "\"%s\" = DESCRIPTION\n", nombre.c_str());
    propiedades().escribir(f, *this);
    // Kept from the file they were read from, so that saving loses nothing.
    if (eCliente != clGreen || !clienteNombre.empty())
        lineaTexto(f, "CLIENT-NAME", clienteNombre);
    if (eObservaciones != clGreen || !observaciones.empty())
        lineaTexto(f, "OBSERVATIONS", observaciones);
    if (ePais != clGreen || !pais.empty())
        lineaTexto(f, "COUNTRY", pais);
    std::fprintf(f, "    ANGLE          =  %f\n", static_cast<double>(angulo));
    std::fprintf(f, "    ..\n");
}

void Descripcion::escribirVastron(FILE* f) {
    std::fprintf(f, "    \"Datos generales\" = COMPLIANCE\n");
    auto linea = [f](const char* clave, const std::string& valor) {
        std::fprintf(f, "          %-17s= *%s*\n", clave, valor.c_str());
    };
    linea("C-PROJ-NAME", NombreProyecto);
    linea("C-PROJ-ADDRESS", Direccion);
    linea("C-DOCU-AUTHOR", Autor);
    linea("C-C-AUTOR-PROY", AutorCalificacion);
    linea("C-C-AUTOR-E-MAIL", Emilio);
    linea("C-DOCU-AUTHOR-PH", Telefono);
    std::fprintf(f, "          ..\n\n");
}

void Descripcion::dameFilasInforme(ListaTextos& filas) {
    for (const std::string* t : {&NombreProyecto, &Localidad, &Direccion, &Autor, &AutorCalificacion,
                                 &Emilio, &Comunidad, &Telefono})
        filas.push_back(*t);
}

void Descripcion::listarDatosInforme(ListaTextos& lista, const std::string& tipoEdificioDelEdificio) const {
    for (const std::string* t : {&NombreProyecto, &Localidad, &Direccion, &Autor, &AutorCalificacion,
                                 &Emilio, &TipoEdificio, &Comunidad, &Telefono})
        lista.push_back(*t);
    lista.push_back(tipoEdificioDelEdificio);
}
