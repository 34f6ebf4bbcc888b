#pragma once

#include <cstdio>
#include <string>
#include <vector>

#include "common/Contenedor.h"
#include "common/PropiedadesEnTabla.h"

template <class T>
class TablaPropiedades;

// The general data of a project: its name, the author's data, the postal locality and
// address, the locality chosen from the localities list (which fixes the climate), the
// building's angle to north and the design levels of the peak-load runs. Written into
// every project file as the DESCRIPTION record and into the sibling program's export as
// the COMPLIANCE record.
class Descripcion : public PropiedadesEnTabla<Descripcion, Contenedor> {
public:
    // "Defecto" gives an empty project name; any other name is the project name.
    explicit Descripcion(const std::string& nombre);

    // Answered by name: "NombreProyecto", "Comunidad", "Localidad" (the typed postal
    // locality), "Direccion", "Autor", "AutorCalificacion", "Emilio", "Telefono",
    // "TipoEdificio"; "\xC1ngulo" with two decimals.
    // Typed, the same texts; "Localidad" sets the chosen locality; "\xC1ngulo" through the
    // ranged setter (0 to 360, default 0). A text that would break the records (a double
    // quote, an asterisk, a line end, a control byte) is refused with a message. The
    // telephone is kept as text, as typed.
    void ponTexto(const std::string& propiedad, const std::string& valor) override;

    // Reads a DESCRIPTION record; every field it finds is kept, client name,
    // observations and country included, and the record's own name, which is written back.
    void leer(LeerBDL* lector) override;
    // Writes the DESCRIPTION record.
    void escribir(FILE* f) override;
    // Writes the COMPLIANCE record of the sibling program's export.
    void escribirVastron(FILE* f) override;
    // Report rows: project name, typed locality, address, author, company, e-mail,
    // community, telephone.
    void dameFilasInforme(ListaTextos& filas) override;
    // Project name, typed locality, address, author, company, e-mail, building type,
    // community, telephone, and the building's own "Tipo edificio" text.
    void listarDatosInforme(ListaTextos& lista, const std::string& tipoEdificioDelEdificio) const;

    // The typed postal locality (LOCALITY), refused as the other texts are.
    void ponLocalidadPostal(const std::string& valor);
    // The locality chosen from the localities list, and whether there is one.
    const std::string& dameLocalidadElegida() const { return localidadElegida; }
    bool tieneLocalidad() const;
    const std::string& dameClienteNombre() const { return clienteNombre; }
    const std::string& dameObservaciones() const { return observaciones; }
    const std::string& damePais() const { return pais; }
    float dameAngulo() const { return angulo; }

    // Climatic zone of the chosen locality, refreshed by the description dialog.
    std::string zona;
    // Peak-load design levels 2 and 3 switched on; winter and summer percentages of
    // levels 1, 2 and 3.
    unsigned char nivel2 = 0, nivel3 = 0;
    float niveles[6] = {99, 1, 0, 0, 0, 0};

private:
    friend class PropiedadesEnTabla<Descripcion, Contenedor>;
    // The texts and the angle by name, with their states and record keywords.
    static const TablaPropiedades<Descripcion>& propiedades();

    std::string Comunidad, Localidad, Direccion, Autor, AutorCalificacion, Emilio, Telefono;
    Estado eComunidad = clGreen, eLocalidad = clGreen, eDireccion = clGreen, eAutor = clGreen;
    Estado eAutorCalificacion = clGreen, eEmilio = clGreen, eTelefono = clGreen;
    std::string TipoEdificio;
    std::string clienteNombre, observaciones, pais;
    Estado eCliente = clGreen, eObservaciones = clGreen, ePais = clGreen;
    Estado estadoLocalidadElegida = clGreen;
    float angulo = 0;
    Estado eAngulo = clGreen;
    std::string localidadElegida;
    std::string NombreProyecto;
    Estado eNombreProyecto = clBlack;
};
