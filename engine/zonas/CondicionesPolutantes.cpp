#include "engine/zonas/CondicionesPolutantes.h"

#include "common/LeerBDL.h"
#include "engine/nucleo/Global2.h"

namespace holva {

namespace {

// One value per pollutant; a missing list gives 0 and extra values are left out.
std::vector<float> leerPorPolutante(const LeerBDL& registro, const std::string& clave, size_t n) {
    std::vector<float> valores;
    registro.leerListaReales(clave, valores);
    valores.resize(n, 0.0f);
    return valores;
}

}  // namespace

CondicionesPolutantes::CondicionesPolutantes(const LeerBDL& registro, const std::string& nombreRegistro)
    : nombre(nombreRegistro) {
    Global2::trazarLectura(nombre);
    registro.leerListaTextos("POLLUTANT-LIST", polutantes);
    for (const std::string& p : polutantes) Global2::trazarLectura(p);
    size_t n = polutantes.size();
    concentracionExterior = leerPorPolutante(registro, "OUTDOOR-AIR-CONCENTRATIONS", n);
    concentracionChorro = leerPorPolutante(registro, "JET-CONCENTRATIONS", n);
    masaMolecular = leerPorPolutante(registro, "MOLECULAR-MASS", n);
    difusividad = leerPorPolutante(registro, "DIFFUSIVITY-ON-AIR", n);
}

std::unique_ptr<CondicionesPolutantes> CondicionesPolutantes::leerPrimera(LeerBDL& descripcion, Global2& global) {
    if (descripcion.contarRegistros("POLLUTANT-CONDITIONS") == 0) return nullptr;
    descripcion.rebobinar();
    std::string nombre = descripcion.dameSiguienteNombre("POLLUTANT-CONDITIONS");
    Global2::entrecomillar(nombre);
    bool encontrado = true;
    const LeerBDL registro(descripcion, "POLLUTANT-CONDITIONS", nombre, encontrado);
    global.comprobar(encontrado && registro.tieneTexto(), "No se encuentra: " + nombre);
    return std::make_unique<CondicionesPolutantes>(registro, nombre);
}

}  // namespace holva
