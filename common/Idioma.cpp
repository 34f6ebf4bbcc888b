#include "Idioma.h"

#include "platform/ContextoProceso.h"

namespace {

// One row per key: the caption for code 0, 1 and 2; nullptr where that code's table
// lacks the key.
struct Traduccion {
    const char* clave;
    const char* espanol;
    const char* ingles;
    const char* chile;
};

const Traduccion tablaVentanaPoligono[] = {
    {"Archivo", "Archivo", "File", "Archivo"},
    {"Nuevo", "Nuevo", "New", "Nuevo"},
    {"Abrir", "Abrir...", "Open", "Abrir..."},
    {"Guardar", "Guardar", "Save", "Guardar"},
    {"Guardar como", "Guardar como...", "Save as...", "Guardar como..."},
    {"Salir", "Salir", "Exit", "Salir"},
    {"Mover", "Mover", "Move", "Mover"},
    {"Forzar", "Forzar", "Force", "Forzar"},
    {"V\xE9rtices", "V\xE9rtices", "Vertex", "V\xE9rtices"},
    {"Rect\xE1ngulo", "Rect\xE1ngulo", "Rectangle", "Rect\xE1ngulo"},
    {"Polil\xEDnea", "Polil\xEDnea", "Poliline", "Polil\xEDnea"},
    {"Desplazar", "Desplazar", "Scroll", "Desplazar"},
    {"Borrar", "Borrar", "Delete", "Borrar"},
    {"Tama\xF1o", "Tam cuadr\xED" "cula(m)", "Cell size(m)", "Tam cuadr\xED" "cula(m)"},
    {"AbrirDialogo", "Abrir fichero KOLF", "Open KOLF file", "Abrir fichero KOLF"},
    {"GuardarDialogo", "Guardar fichero KOLF", "Save KOLF file", "Guardar fichero KOLF"},
    {"Cota", "Cota", "Height", "Cota"},
    {"Planta anterior", "Aceptar planta anterior.", "Accept previous floor.", "Aceptar planta anterior."},
    {"Nuevo pol\xEDgono", "Nuevo pol\xEDgono", "New polygon", "Nuevo pol\xEDgono"},
    {"Eliminar pol\xEDgono", "Eliminar pol\xEDgono", "Delete polygon", "Eliminar pol\xEDgono"},
    {"Nueva planta", "Nueva planta", "New floor", "Nueva planta"},
    {"Eliminar planta", "Eliminar planta", "Delete floor", "Eliminar planta"},
    {"Planta", "Planta", "Floor", "Planta"},
    {"Pol\xEDgono", "Pol\xEDgono", "Polygon", "Pol\xEDgono"},
    {"Ayuda", "Ayuda", "Help", "Ayuda"},
    {"Pdec", "Pdec", nullptr, "Pdec"},
    {"Acerca de", "Acerca de...", "About...", "Acerca de..."},
    {"Contorno", "Contorno", "Contour", "Contorno"},
    {"Suelo", "Suelo", "Floor", "Suelo"},
    {"Techo", "Techo", "Roof", "Techo"},
    {"Zuzozov", "Zuzozov", "Zuzozov/PDEC", "Zuzozov"},
    {"Condiciones", "Condiciones operacionales", "Operational conditions", "Condiciones operacionales"},
    {"Contacto", "Contacto terreno", "Underground", "Contacto terreno"},
    {"Espacio", "Otra zona", "Other zone", "Otra zona"},
    {"Eliminar", "Eliminar", "Delete", "Eliminar"},
    {"Modificar", "Modificar", "Change", "Modificar"},
    {"Herramientas", "Herramientas", "Tools", "Herramientas"},
};

const Traduccion tablaBotones[] = {
    {"Cancelar", "Cancelar", "Cancel", "Cancelar"},
    {"Aceptar", "Aceptar", "OK", "Aceptar"},
};

const Traduccion tablaDatosGenerales[] = {
    {"Datos", "Datos generales", "General data", "Datos generales"},
    {"Nombre", "Nombre", "Name", "Nombre"},
    {"Localidad", "Localidad", "Town", "Localidad"},
    {"Altura", "Altura de los espacios", "Zone height", "Altura de los espacios"},
    {"D\xED" "a", "D\xED" "a", "Day", "D\xED" "a"},
    {"Mes", "Mes", "Month", "Mes"},
};

const Traduccion tablaCerramiento[] = {
    {"Cerramiento", "Comp. Cerramiento", "Layer", nullptr},
    {"Tipo", "Tipo", "Type", nullptr},
    {"Alto", "Alto", "Height", "Alto"},
    {"Ancho", "Ancho", "Width", "Ancho"},
};

const Traduccion tablaParedExterior[] = {
    {"Nombre", "Pared exterior", "Exterior wall", "Pared exterior"},
    {"Cubierta", "Cubierta", "Roof", "Cubierta"},
    {"Huecos", "Huecos", "Openings", "Vanos"},
    {"Hueco", "Hueco", "Opening", "Vano"},
    {"A\xF1" "adir", "A\xF1" "adir hueco", "Add Opening", "A\xF1" "adir vano"},
    {"Cambiar", "Cambiar hueco", "Change Opening", "Cambiar vano"},
    {"Eliminar", "Eliminar hueco", "Delete Opening", "Eliminar vano"},
};

const Traduccion tablaParedTerreno[] = {
    {"Nombre", "Pared en contacto terreno", "Underground floor", "Pared en contacto terreno"},
    {"Profundidad", "Profundidad", "Depth", "Profundidad"},
};

const Traduccion tablaParedInterior[] = {
    {"Nombre", "Pared interior", "Interior wall", "Pared interior"},
};

const Traduccion tablaParedTrombe[] = {
    {"Nombre", "Pared trombe ", "Trombe wall", "Pared trombe "},
};

bool codigoConocido(signed char codigo) { return codigo >= 0 && codigo <= 2; }

// The caption of `clave` in `tabla` for `codigo`; found tells whether that code's table
// holds the key.
template <size_t N>
std::string buscar(const Traduccion (&tabla)[N], signed char codigo, const std::string& clave,
                   bool& encontrado) {
    encontrado = false;
    if (!codigoConocido(codigo)) return {};
    for (const auto& fila : tabla) {
        const char* texto = codigo == 0 ? fila.espanol : codigo == 1 ? fila.ingles : fila.chile;
        if (texto != nullptr && clave == fila.clave) {
            encontrado = true;
            return texto;
        }
    }
    return {};
}

template <size_t N>
std::string traducir(const Traduccion (&tabla)[N], signed char codigo, const std::string& clave) {
    bool encontrado;
    return buscar(tabla, codigo, clave, encontrado);
}

}  // namespace

Idioma* dameIdioma() { return &ContextoProceso::actual().dame<Idioma>(); }

std::string Idioma::traducirVentanaPoligono(const std::string& clave) const {
    return traducir(tablaVentanaPoligono, codigo_, clave);
}

std::string Idioma::traducirBotones(const std::string& clave) const {
    return traducir(tablaBotones, codigo_, clave);
}

std::string Idioma::traducirDatosGenerales(const std::string& clave) const {
    return traducir(tablaDatosGenerales, codigo_, clave);
}

std::string Idioma::traducirCerramiento(const std::string& clave) const {
    return traducir(tablaCerramiento, codigo_, clave);
}

namespace {

// The wall dialogs: their own table first, then the captions they share.
template <size_t N>
std::string traducirMuro(const Idioma& idioma, const Traduccion (&tabla)[N], const std::string& clave) {
    bool encontrado;
    std::string texto = buscar(tabla, idioma.dameCodigoIdioma(), clave, encontrado);
    if (encontrado || !codigoConocido(idioma.dameCodigoIdioma())) return texto;
    return idioma.traducirCerramiento(clave);
}

}  // namespace

std::string Idioma::traducirParedTerreno(const std::string& clave) const {
    return traducirMuro(*this, tablaParedTerreno, clave);
}

std::string Idioma::traducirParedExterior(const std::string& clave) const {
    return traducirMuro(*this, tablaParedExterior, clave);
}

std::string Idioma::traducirParedInterior(const std::string& clave) const {
    return traducirMuro(*this, tablaParedInterior, clave);
}

std::string Idioma::traducirParedTrombe(const std::string& clave) const {
    return traducirMuro(*this, tablaParedTrombe, clave);
}
