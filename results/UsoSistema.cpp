#include "UsoSistema.h"

#include "common/LeerBDL.h"

#include <cstdio>

namespace {

const char* const claves[3] = {"CAL", "REF", "ACS"};
const char* const nombres[3] = {"calefacci\xF3n", "refrigeraci\xF3n", "agua caliente"};

std::string kWh(double v) {
    char t[64];
    std::snprintf(t, sizeof t, "%.1f kWh", v);
    return t;
}

// A text value without its quotes and surrounding blanks.
std::string texto(const LeerBDL& r, const char* clave) {
    std::string t;
    r.leerTexto(clave, t);
    const std::size_t a = t.find_first_not_of("\" \t\r\n"), b = t.find_last_not_of("\" \t\r\n");
    return a == std::string::npos ? std::string() : t.substr(a, b - a + 1);
}

}  // namespace

std::string UsoSistema::nombreDeUsuario(const std::string& sistema) {
    return sistema.rfind("S_", 0) == 0 ? sistema.substr(2) : sistema;
}

const char* UsoSistema::nombreServicio(Servicio s) { return nombres[s]; }

std::string UsoSistema::registro(int numero) const {
    std::string lista;
    for (const std::string& z : zonas) lista += (lista.empty() ? "\"" : ", \"") + z + "\"";
    char cifras[256];
    std::snprintf(cifras, sizeof cifras,
                  "   SERVIDA = %.3f\n   FINAL = %.3f\n   NO-CUBIERTA = %.3f\n   HORAS-NO-CUBIERTAS = %d\n", servida,
                  final, noServida, horasNoServidas);
    return "\"Uso " + std::to_string(numero) + "\" = USO-SISTEMA\n   SISTEMA = \"" + sistema + "\"\n   DEFECTO = " +
           (defecto ? "1" : "0") + "\n   SERVICIO = " + claves[servicio] + "\n   ZONAS = ( " + lista + " )\n" + cifras +
           "   ..\n";
}

std::vector<UsoSistema> UsoSistema::leer(LeerBDL& informe) {
    std::vector<UsoSistema> usos;
    informe.rebobinar();
    std::string nombre;
    while (informe.leerSiguienteNombre("USO-SISTEMA", nombre)) {
        const LeerBDL r(informe, "USO-SISTEMA", "\"" + nombre + "\"");
        UsoSistema u;
        u.sistema = texto(r, "SISTEMA");
        int defecto = 0;
        r.leerEntero("DEFECTO", defecto);
        u.defecto = defecto != 0;
        const std::string servicio = texto(r, "SERVICIO");
        for (int s = 0; s < 3; ++s)
            if (servicio == claves[s]) u.servicio = Servicio(s);
        r.leerListaTextos("ZONAS", u.zonas);
        for (std::string& z : u.zonas)
            if (z.size() >= 2 && z.front() == '"' && z.back() == '"') z = z.substr(1, z.size() - 2);
        float v = 0;
        if (r.leerReal("SERVIDA", v) == 0) u.servida = v;
        if (r.leerReal("FINAL", v) == 0) u.final = v;
        if (r.leerReal("NO-CUBIERTA", v) == 0) u.noServida = v;
        r.leerEntero("HORAS-NO-CUBIERTAS", u.horasNoServidas);
        usos.push_back(u);
    }
    return usos;
}

std::string UsoSistema::aviso() const {
    if (servida <= 0 && noServida <= 0) return {};
    std::string lista;
    for (const std::string& z : zonas) lista += (lista.empty() ? "'" : ", '") + z + "'";
    std::string texto = defecto ? std::string("Sistema por defecto de ") + nombres[servicio] + ": " + kWh(servida)
                                : "Sistema '" + nombreDeUsuario(sistema) + "', " + nombres[servicio] + ": " + kWh(servida);
    if (!lista.empty()) texto += (defecto ? ", sin sistema en " : " en ") + lista;
    if (!defecto && noServida > 0)
        texto += "; " + std::to_string(horasNoServidas) + " horas por encima de su capacidad, " + kWh(noServida) +
                 " al sistema por defecto";
    return texto;
}
