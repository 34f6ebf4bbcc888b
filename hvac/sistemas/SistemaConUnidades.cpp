/*
 * Lets the terminal units a system names write their simulation data, in list order, skipping
 * missing ones.
 */
#include "SistemaConUnidades.h"

#include "hvac/equipos/UnidadesTerminales.h"

void SistemaConUnidades::escribirUnidadesVELTA(DocumentoXML& documento, pugi::xml_node sistema) {
    for (const std::string& u : unidadesTerminales)
        if (UnidadesTerminales* unidad = buscarUnidad(u)) unidad->escribirXMLDatos(documento, sistema, 1);
}
