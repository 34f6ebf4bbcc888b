#include "EstadoEditor.h"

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
    seleccionandoArista = true;
    reglaSinPunto = true;
    primerVertice = true;
    numeroPuntos = 0;
}
