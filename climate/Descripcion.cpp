#include "Descripcion.h"

#include <cstdio>

#include "Ciudad.h"
#include "common/ConfiguracionRegional.h"
#include "Defectos.h"
#include "common/LeerBDL.h"
#include "platform/PuertoUI.h"

namespace {

void rechazar(const std::string& valor) {
    damePuertoUI().mostrar("El texto \"" + valor
                               + "\" no es v\xE1lido: no puede llevar comillas, asteriscos, saltos de "
                                 "l\xEDnea ni caracteres de control.\n",
                           "Error", PuertoUI::Icono::error);
}

// Four blanks, the key padded to 15, "= " and the quoted value.
void lineaTexto(FILE* f, const char* clave, const std::string& valor) {
    std::fprintf(f, "    %-15s= \"%s\"\n", clave, valor.c_str());
}

}  // namespace

Descripcion::Descripcion(const std::string& nombreObjeto) : Contenedor(nombreObjeto) {
    if (nombreObjeto != "Defecto")
        NombreProyecto = nombreObjeto;
}

bool Descripcion::tieneLocalidad() const {
    return !Ciudad::esNingunaLocalidad(localidadElegida);
}

void Descripcion::dameTexto(const std::string& p, std::string& valor) {
    if (p == "NombreProyecto") valor = NombreProyecto;
    else if (p == "Comunidad") valor = Comunidad;
    else if (p == "Localidad") valor = Localidad;
    else if (p == "Direccion") valor = Direccion;
    else if (p == "Autor") valor = Autor;
    else if (p == "AutorCalificacion") valor = AutorCalificacion;
    else if (p == "Emilio") valor = Emilio;
    else if (p == "Telefono") valor = Telefono;
    else if (p == "TipoEdificio") valor = TipoEdificio;
    else if (p == "\xC1ngulo") {
        char t[64];
        std::snprintf(t, sizeof t, "%.2f", static_cast<double>(angulo));
        valor = t;
        const char separador = ConfiguracionRegional::dameSeparadorDecimal();
        for (char& c : valor)
            if (c == '.')
                c = separador;
    }
}

void Descripcion::ponTexto(const std::string& p, const std::string& valor) {
    if (p == "\xC1ngulo") {
        ponRealComprobado(angulo, eAngulo, valor, 0, 360, 0);
        return;
    }
    std::string* campo = nullptr;
    if (p == "NombreProyecto") campo = &NombreProyecto;
    else if (p == "Comunidad") campo = &Comunidad;
    else if (p == "Direccion") campo = &Direccion;
    else if (p == "Autor") campo = &Autor;
    else if (p == "AutorCalificacion") campo = &AutorCalificacion;
    else if (p == "Emilio") campo = &Emilio;
    else if (p == "Telefono") campo = &Telefono;
    else if (p == "TipoEdificio") campo = &TipoEdificio;
    else if (p == "Localidad") campo = &localidadElegida;
    if (!campo)
        return;
    if (!Defectos::esTextoDeRegistro(valor)) {
        rechazar(valor);
        return;
    }
    *campo = valor;
}

void Descripcion::dameEstado(const std::string& p, Estado& estado) {
    if (p == "NombreProyecto") estado = eNombreProyecto;
    else if (p == "Comunidad") estado = eComunidad;
    else if (p == "Localidad") estado = eLocalidad;
    else if (p == "Direccion") estado = eDireccion;
    else if (p == "Autor") estado = eAutor;
    else if (p == "AutorCalificacion") estado = eAutorCalificacion;
    else if (p == "Emilio") estado = eEmilio;
    else if (p == "Telefono") estado = eTelefono;
    else if (p == "\xC1ngulo") estado = eAngulo;
}

void Descripcion::leer(LeerBDL* lector) {
    // Texts that go between asterisks in the export may not hold one; a value that would
    // break a record is not taken.
    auto texto = [&](const char* clave, std::string& campo, Estado& estado) {
        std::string v = campo;
        Estado e = estado;
        leerTexto(lector, clave, v, e);
        if (Defectos::esTextoDeRegistro(v)) {
            campo = v;
            estado = e;
        }
    };
    texto("PROJECTNAME ", NombreProyecto, eNombreProyecto);
    texto("COMMUNITY ", Comunidad, eComunidad);
    texto("LOCALITY ", Localidad, eLocalidad);
    texto("ADDRESS ", Direccion, eDireccion);
    texto("AUTHOR ", Autor, eAutor);
    texto("AUTHOR-VALUE ", AutorCalificacion, eAutorCalificacion);
    texto("E-MAIL ", Emilio, eEmilio);
    texto("PHONE ", Telefono, eTelefono);
    texto("CLIENT-NAME ", clienteNombre, eCliente);
    texto("OBSERVATIONS ", observaciones, eObservaciones);
    texto("COUNTRY ", pais, ePais);
    Estado sinEstado = clGreen;
    texto("COMON-LOCALITY ", localidadElegida, sinEstado);
    leerReal(lector, "ANGLE ", angulo, eAngulo);
}

void Descripcion::escribir(FILE* f) {
    std::fprintf(f, "\"%s\" = DESCRIPTION\n", nombre.c_str());
    lineaTexto(f, "PROJECTNAME", NombreProyecto);
    lineaTexto(f, "COMMUNITY", Comunidad);
    lineaTexto(f, "LOCALITY", Localidad);
    lineaTexto(f, "ADDRESS", Direccion);
    lineaTexto(f, "AUTHOR", Autor);
    lineaTexto(f, "AUTHOR-VALUE", AutorCalificacion);
    lineaTexto(f, "E-MAIL", Emilio);
    lineaTexto(f, "PHONE", Telefono);
    lineaTexto(f, "COMON-LOCALITY", localidadElegida);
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
