/*
 * Moves a material between its stored properties and the text boxes of its editor. mostrar fills a
 * DatosMaterial from the material, and aceptar writes one back, calling mostrar itself to tell
 * which boxes the user has changed. Both follow "Tipologia", which selects either thickness,
 * conductivity, density and specific heat or a single resistance.
 */
#include "VistaMaterial.h"

#include "library/Material.h"
#include "library/bdLibreria.h"

DatosMaterial VistaMaterial::mostrar(Material& m) {
    DatosMaterial d;
    m.dameTexto("Grupo", d.grupo);
    m.dameTexto("Nombre", d.nombre);
    m.dameEstado("Nombre", d.estadoNombre);
    m.dameTexto("Tipologia", d.tipologia);
    // The boxes of the other kind show "0.000" and keep their default state, so stored values that
    // do not apply are not displayed.
    const bool propiedades = d.tipologia == "PROPIEDADES";
    if (propiedades) {
        m.dameTexto("Espesor", d.espesor);
        m.dameTexto("Conductividad", d.conductividad);
        m.dameTexto("Densidad", d.densidad);
        m.dameTexto("Calor especifico", d.calor);
        m.dameEstado("Espesor", d.estadoEspesor);
        m.dameEstado("Conductividad", d.estadoConductividad);
        m.dameEstado("Densidad", d.estadoDensidad);
        m.dameEstado("Calor especifico", d.estadoCalor);
        d.resistencia = "0.000";
    } else {
        d.espesor = d.conductividad = d.densidad = d.calor = "0.000";
        m.dameTexto("Resistencia", d.resistencia);
        m.dameEstado("Resistencia", d.estadoResistencia);
    }
    m.dameTexto("Vapor P", d.vaporP);
    m.dameEstado("Vapor P", d.estadoVaporP);
    m.dameTexto("Imagen", d.imagen);
    d.editable = !m.esLibreria();
    return d;
}

bool VistaMaterial::aceptar(Material& m, const DatosMaterial& d, const std::string& grupo,
                            std::string& motivo) {
    bool nombreBien = true;
    // An empty name, or a material in use, skips the renaming without being reported as an error;
    // the remaining values are still stored.
    if (!d.nombre.empty() && !m.estaUtilizado()) {
        // Another material of the list under that name would make two records of one name.
        auto* lista = dynamic_cast<bdLibreria*>(m.damePadre());
        ObjetoBase* otro = lista ? lista->buscarEntrada(d.nombre) : nullptr;
        if (!otro || otro == &m) m.ponTexto("Nombre", d.nombre);
        nombreBien = m.dameNombre() == d.nombre;
        if (!nombreBien) motivo = "El nombre del material es incorrecto.";
    }
    // A box left as it was shown (rounded) stands for the stored value.
    const DatosMaterial mostrado = mostrar(m);
    // The snapshot above has to be taken before "Tipologia" changes, since mostrar reads different
    // properties for each kind.
    m.ponTexto("Grupo", grupo);
    m.ponTexto("Tipologia", d.tipologia);
    // If 0.12345 is shown as "0.123" and the box still says "0.123", nothing is written and the
    // stored digits survive. An empty box also keeps the old value.
    auto poner = [&m](const char* propiedad, const std::string& texto, const std::string& comoSeMostro) {
        if (!texto.empty() && texto != comoSeMostro) m.ponTexto(propiedad, texto);
    };
    if (d.tipologia == "PROPIEDADES") {
        poner("Espesor", d.espesor, mostrado.espesor);
        poner("Conductividad", d.conductividad, mostrado.conductividad);
        poner("Densidad", d.densidad, mostrado.densidad);
        poner("Calor especifico", d.calor, mostrado.calor);
    } else {
        poner("Resistencia", d.resistencia, mostrado.resistencia);
    }
    poner("Vapor P", d.vaporP, mostrado.vaporP);
    // Only a picture's file name is stored; the same picture keeps the stored text.
    if (nombreFichero(d.imagen) != nombreFichero(mostrado.imagen)) m.ponTexto("Imagen", nombreFichero(d.imagen));
    return nombreBien;
}

// "fotos/muro.bmp" gives "muro.bmp"; either slash separates, a text without one comes back whole,
// and one ending in a slash gives an empty name.
std::string VistaMaterial::nombreFichero(const std::string& ruta) {
    const auto barra = ruta.find_last_of("/\\");
    return barra == std::string::npos ? ruta : ruta.substr(barra + 1);
}
