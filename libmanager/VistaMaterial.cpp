#include "VistaMaterial.h"

#include "library/Material.h"
#include "library/bdLibreria.h"

DatosMaterial VistaMaterial::mostrar(Material& m) {
    DatosMaterial d;
    m.dameTexto("Grupo", d.grupo);
    m.dameTexto("Nombre", d.nombre);
    m.dameEstado("Nombre", d.estadoNombre);
    m.dameTexto("Tipologia", d.tipologia);
    const bool propiedades = d.tipologia == "PROPIEDADES";
    if (propiedades) {
        m.dameTexto("Espesor", d.espesor);
        m.dameTexto("Conductividad", d.conductividad);
        m.dameTexto("Densidad", d.densidad);
        m.dameTexto("Calor especifico", d.calor);
        d.resistencia = "0.000";
    } else {
        d.espesor = d.conductividad = d.densidad = d.calor = "0.000";
        m.dameTexto("Resistencia", d.resistencia);
    }
    m.dameTexto("Vapor P", d.vaporP);
    m.dameTexto("Imagen", d.imagen);
    d.editable = !m.esLibreria();
    return d;
}

bool VistaMaterial::aceptar(Material& m, const DatosMaterial& d, const std::string& grupo,
                            std::string& motivo) {
    bool nombreBien = true;
    if (!d.nombre.empty() && !m.estaUtilizado()) {
        // Another material of the list under that name would make two records of one name.
        auto* lista = dynamic_cast<bdLibreria*>(m.damePadre());
        ObjetoBase* otro = lista ? lista->buscarEntrada(d.nombre) : nullptr;
        if (!otro || otro == &m) m.ponTexto("Nombre", d.nombre);
        nombreBien = m.dameNombre() == d.nombre;
        if (!nombreBien) motivo = "El nombre del material es incorrecto.";
    }
    m.ponTexto("Grupo", grupo);
    m.ponTexto("Tipologia", d.tipologia);
    if (d.tipologia == "PROPIEDADES") {
        m.ponTexto("Espesor", d.espesor);
        m.ponTexto("Conductividad", d.conductividad);
        m.ponTexto("Densidad", d.densidad);
        m.ponTexto("Calor especifico", d.calor);
    } else {
        m.ponTexto("Resistencia", d.resistencia);
    }
    m.ponTexto("Vapor P", d.vaporP);
    m.ponTexto("Imagen", nombreFichero(d.imagen));
    return nombreBien;
}

std::string VistaMaterial::nombreFichero(const std::string& ruta) {
    const auto barra = ruta.find_last_of("/\\");
    return barra == std::string::npos ? ruta : ruta.substr(barra + 1);
}
