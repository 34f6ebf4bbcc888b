// What the scene reads and writes: thermal-bridge types, the engine's partitions and the
// node listing.
#include "Vedificio.h"

#include "editor3d/nucleo/AparienciaEscena.h"

#include "platform/ErrorFichero.h"
#include "platform/FicheroTexto.h"

#include <vtkCamera.h>
#include <vtkRenderer.h>

void Vedificio::leerTiposPuentes(const std::string& ruta) { tiposPuentes_ = leerFicheroTiposPuentes(ruta); }

int Vedificio::leerParticiones(const std::string& ruta) {
    const std::vector<ParticionLeida> registros = leerFicheroParticiones(ruta);
    if (registros.empty()) return 0;
    for (const ParticionLeida& r : registros) {
        ampliarExtension(r.puntos);
        poligono& nodo = crearNodo(r.puntos, r.numeroObjeto, codigoEscena::paredInterior, r.planta, r.espacio,
                                   r.elemento, nullptr);
        // Set before colouring: the flag enters the offset calculation and is part of the key of
        // the group that gets marked as changed.
        nodo.importado = true;
        nodo.opacidad = 1.0;
        colorearNodoNuevo(nodo);
        // A record without points still becomes a node and counts in the result, but is not shown.
        if (!r.puntos.empty()) mostrarNodo(nodo);
    }
    renderer_->ResetCamera();
    vtkCamera* camara = renderer_->GetActiveCamera();
    // The angle is set after ResetCamera, which leaves its own. In perspective, Zoom then divides
    // it: 45 / 1.3 is about 34.6 degrees.
    camara->SetViewAngle(kAnguloVista);
    camara->Zoom(1.3);
    render();
    return static_cast<int>(registros.size());
}

bool Vedificio::listarPoligonos(const std::string& ruta) const {
    std::vector<LineaListado> lineas;
    for (const auto& n : nodos_) lineas.push_back({n->nombreElemento, n->dameNumeroPuntos()});
    try {
        // Only ErrorFichero turns into false; an exception of another type passes through to the
        // caller.
        guardarFicheroSeguro(ruta, [&](std::FILE* f) { escribirListado(f, lineas); });
    } catch (const ErrorFichero&) {
        return false;
    }
    return true;
}
