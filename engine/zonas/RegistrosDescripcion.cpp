#include "engine/zonas/RegistrosDescripcion.h"

#include "engine/nucleo/Global2.h"

namespace holva {

std::string conComillas(const std::string& nombre) {
    if (nombre.size() >= 2 && nombre.front() == '"' && nombre.back() == '"') return nombre;
    return "\"" + nombre + "\"";
}

std::vector<std::string> leerNombresRegistros(const LeerBDL& lector, const std::string& tipo) {
    std::vector<std::string> nombres;
    std::size_t posicion = 0;
    std::string nombre;
    while (lector.leerSiguienteNombre(tipo, nombre, posicion)) nombres.push_back(conComillas(nombre));
    return nombres;
}

LeerBDL seccionDesde(const LeerBDL& lector, std::size_t inicio, std::size_t fin) {
    const std::string& t = lector.dameTexto();
    if (inicio == LeerBDL::npos) return LeerBDL::desdeTexto("", false);
    // The header's name starts after its opening quote; keep the quote so the quotes pair.
    if (inicio > 0 && t[inicio - 1] == '"') --inicio;
    return LeerBDL::desdeTexto(t.substr(inicio, fin == LeerBDL::npos ? std::string::npos : fin - inicio), false);
}

LeerBDL seccionRegistro(const LeerBDL& lector, const std::string& tipo, const std::string& nombre) {
    std::size_t inicio, fin;
    lector.delimitarRegistro(tipo, nombre, inicio, fin);
    return seccionDesde(lector, inicio, fin);
}

LeerBDL tomarRegistro(const LeerBDL& lector, const std::string& tipo, const std::string& nombre, Global2& global) {
    bool encontrado = true;
    LeerBDL registro(lector, tipo, nombre, encontrado);
    global.comprobar(encontrado, "No se encuentra: " + nombre);
    return registro;
}

}  // namespace holva
