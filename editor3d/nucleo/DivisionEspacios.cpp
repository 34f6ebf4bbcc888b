#include "DivisionEspacios.h"

#include "AjustePuntos.h"
#include "CreacionElementos.h"
#include "common/Cambios.h"
#include "model/Edificio.h"
#include "model/Espacio.h"
#include "model/Planta.h"
#include "model/PoliLinea.h"
#include "model/bdPoliLineas.h"

namespace {

// The last polyline of the list while points are still added to it.
PoliLinea* ultimaAbierta() {
    bdPoliLineas* lista = dameBdPoliLineas();
    const int n = lista->dameNumeroHijos();
    auto* ultima = n > 0 ? dynamic_cast<PoliLinea*>(lista->dameHijo(n - 1)) : nullptr;
    return ultima && ultima->estaEnConstruccion() ? ultima : nullptr;
}

PoliLinea* lineaAbierta(const std::string& plantaActual) {
    if (PoliLinea* abierta = ultimaAbierta()) return abierta;
    bdPoliLineas* lista = dameBdPoliLineas();
    const std::string nombre = lista->crearHijoNombreUnico("PoliLinea", PoliLinea::codigo);
    auto* nueva = dynamic_cast<PoliLinea*>(lista->buscarPorNombre(nombre));
    if (nueva) nueva->plantaPropietaria = plantaActual;
    return nueva;
}

// The polyline closed; the space its first segment crosses split along it.
void aplicar(PulsacionDivision& r, const std::string& plantaActual) {
    r.linea->ponEnConstruccion(false);
    Edificio* edificio = Edificio::dameInstanciaExistente();
    auto* planta = edificio ? dynamic_cast<Planta*>(edificio->buscarPorNombre(plantaActual)) : nullptr;
    Espacio* espacio = r.linea->buscarEspacioPrimerTramo(planta);
    // The split makes the slabs of both pieces and of the floors around them again.
    if (espacio) r.nuevo = espacio->dividir(*r.linea);
    if (!r.nuevo) return;
    dameCambios().ponBooleano("Cambios", 1);
}

}  // namespace

PulsacionDivision anadirPuntoDivision(const std::string& plantaActual, float cota, PuntoPlano p) {
    PulsacionDivision r;
    r.linea = lineaAbierta(plantaActual);
    if (!r.linea) return r;
    const int tipo = ajustarPuntoDivision(plantaActual, p);
    r.completa = r.linea->anadirPunto(p.x, p.y, cota, tipo);
    if (r.completa) aplicar(r, plantaActual);
    return r;
}

PulsacionDivision cerrarDivision(const std::string& plantaActual) {
    PulsacionDivision r;
    r.linea = ultimaAbierta();
    if (!r.linea) return r;
    r.completa = true;
    aplicar(r, plantaActual);
    return r;
}
