/*
 * Switches the editor's navigation and tool flags in whole groups, so nothing from an earlier
 * choice lingers, and picks the floor to keep working on.
 */
#include "EstadoEditor.h"

#include <algorithm>

// modoCamara is left alone, so navegando() can stay true after Navegacion::puntos until the caller
// clears it too.
void EstadoEditor::ponerNavegacion(Navegacion modo) {
    modoZoom = modo == Navegacion::zoom;
    modoDesplazar = modo == Navegacion::desplazar;
    modoTrackball = modo == Navegacion::trackball;
    modoRotar = modoGirar = false;
}

void EstadoEditor::quitarHerramientas() {
    modoCrearPlanta = modoCrearEspacio = modoDibujarVertices = modoBorrarVertices = false;
    modoInsertarVertice = modoLinea2D = modoLinea3D = lineaEnCurso = false;
    modoCerramientoSingular = modoForjado = modoVentana = modoSombra = false;
    modoDividirEspacios = modoRegla = false;
    btnCrearPlanta = btnCrearEspacio = btnLinea = btnCrearCubiertas = btnForjados = false;
    btnCrearVentana = btnHacha = btnSombra = btnPoliLinea = false;
    // These rest at true: the next tool starts by picking an edge, with no ruler point and no
    // first vertex yet.
    seleccionandoArista = true;
    reglaSinPunto = true;
    primerVertice = true;
    numeroPuntos = 0;
}

std::string plantaASeguir(const std::vector<std::string>& plantas, const std::string& actual,
                          const std::string& mostrada) {
    // An empty name never counts as existing, even if the list holds one.
    const auto existe = [&](const std::string& n) {
        return !n.empty() && std::find(plantas.begin(), plantas.end(), n) != plantas.end();
    };
    if (existe(actual)) return actual;
    if (existe(mostrada)) return mostrada;
    return plantas.empty() ? std::string() : plantas.front();
}
