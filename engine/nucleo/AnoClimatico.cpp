/*
 * Loads a year of hourly weather from a packed file and spreads it into one array per quantity,
 * all indexed by hour of the year. The last decoded year is kept in the process context and reused
 * while the file's bytes stay the same. Format errors become FinCalculo with code 3.
 */
#include "engine/nucleo/AnoClimatico.h"

#include "engine/nucleo/FicheroClimaEmpaquetado.h"
#include "engine/nucleo/FinCalculo.h"

#include "platform/ContextoProceso.h"

#include <cmath>
#include <memory>
#include <mutex>

namespace holva {

namespace {

// The year last decoded in the process context, with the file bytes it came from.
struct UltimoAnoLeido {
    // Guards bytes and ano, which must always change together.
    std::mutex cerrojo;
    std::string bytes;
    std::unique_ptr<const AnoClimatico> ano;
};

}  // namespace

AnoClimatico AnoClimatico::leer(const std::string& ruta) {
    using F = FicheroClimaEmpaquetado;
    std::string bytes;
    try {
        bytes = F::leerBytes(ruta);
    } catch (const ErrorFicheroClima& e) {
        throw FinCalculo(3, e.what());
    }
    UltimoAnoLeido& ultimo = ContextoProceso::actual().dame<UltimoAnoLeido>();
    std::lock_guard<std::mutex> cierre(ultimo.cerrojo);
    // Compares contents, not paths, so a rewritten file is decoded again. The caller gets a copy,
    // made while the lock is held.
    if (ultimo.ano && ultimo.bytes == bytes) return *ultimo.ano;
    F clima;
    try {
        clima = F::desdeBytes(bytes, ruta);
    } catch (const ErrorFicheroClima& e) {
        throw FinCalculo(3, e.what());
    }
    ultimo.ano = std::make_unique<const AnoClimatico>(desdeFichero(clima));
    // Stored after decoding has succeeded; a failure before this leaves the previous pair intact.
    ultimo.bytes = std::move(bytes);
    return *ultimo.ano;
}

AnoClimatico AnoClimatico::desdeFichero(const FicheroClimaEmpaquetado& clima) {
    using F = FicheroClimaEmpaquetado;
    AnoClimatico a;
    for (auto* v : {&a.dia, &a.hora, &a.seco, &a.humedo, &a.directa, &a.total, &a.humedad, &a.nubes, &a.presion,
                    &a.viento, &a.direccion})
        v->assign(F::horasAno, 0.0f);
    a.mes.assign(F::horasAno, 0);
    for (int i = 0; i < F::horasAno; ++i) {
        size_t k = size_t(i);
        int m, d, h;
        F::calendario(i, m, d, h);
        const F::Hora& v = clima.horas[k];
        a.mes[k] = m;
        a.dia[k] = float(d);
        a.hora[k] = float(h);
        a.seco[k] = v[F::seco];
        a.humedo[k] = v[F::humedo];
        a.directa[k] = v[F::directa];
        a.total[k] = v[F::total];
        a.humedad[k] = v[F::humedad];
        a.nubes[k] = v[F::nubes];
        a.presion[k] = v[F::presion];
        a.viento[k] = v[F::viento];
        // The 0.01 absorbs values just under a whole number: 44.995 gives 45, 44.98 gives 44.
        a.direccion[k] = std::floor(v[F::direccion] + 0.01f);
    }
    a.latitud = clima.estacion.latitud;
    a.longitud = clima.estacion.longitud;
    a.husoHorario = float(clima.estacion.husoHorario);
    a.mensual = clima.mensual;
    return a;
}

}  // namespace holva
