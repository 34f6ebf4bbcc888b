// A stand-in for VorkMain in the hand-over tests of the main window: it does, without a
// window, what a user of the library manager does on the file it is given. Exactly one
// argument, the library file. It waits until "<file>.seguir" exists (so the test can look
// at the waiting window first), then by that file's text:
//   "cerrar"          goes back without saving (the file stays as it was written);
//   anything else     opens the file in hand-over mode, adds the closure named by the text
//                     (group "Muros BD", one layer of 0.2 m of the library's first material)
//                     and saves, as the library window's "Guardar" does.
// The argument received is written to "<file>.argumentos". Exit 2: not one argument;
// 4: nothing came to go on within 30 s; 5: the closure could not be made or saved.
#include "common/Contenedor.h"
#include "libmanager/ArbolLibreria.h"
#include "libmanager/VistaCerramiento.h"
#include "libmanager/VistaGestorBD.h"
#include "library/GestorBD.h"
#include "library/RegistroLibreria.h"
#include "library/Material.h"
#include "platform/ContextoProceso.h"
#include "platform/FicheroTexto.h"
#include "platform/LocaleC.h"

#include <chrono>
#include <filesystem>
#include <thread>

namespace {

bool esperarSenal(const std::string& senal) {
    const auto limite = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!std::filesystem::exists(senal)) {
        if (std::chrono::steady_clock::now() > limite) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return true;
}

bool anadirCerramiento(const std::string& fichero, const std::string& nombre) {
    VistaGestorBD vista(std::make_unique<GestorBD>("nombre", 3), nullptr);
    vista.abrir(fichero);
    vista.ocultarPuentes();
    bdLibreria* materiales = vista.dameGestor().dameMateriales();
    if (materiales->dameNumeroHijos() == 0) return false;
    const std::string material = materiales->dameHijo(0)->dameNombre();
    vista.seleccionarNodo(vista.dameArbol().buscarRuta({"Opacos", "Cerramientos y particiones interiores"}));
    if (!vista.crearGrupo("Muros BD")) return false;
    vista.crearElementoFamilia(12);
    std::string espesor = "0.2";
    if (!vista.dameVistaCerramiento().anadirCapa(material, espesor)) return false;
    vista.aceptarCerramiento(nombre);
    return vista.guardar(fichero);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) return 2;
    const std::string fichero = argv[1];
    ContextoProceso contexto;
    forzarLocaleNumericoC();
    guardarFicheroSeguro(fichero + ".argumentos", fichero);
    if (!esperarSenal(fichero + ".seguir")) return 4;
    const std::string orden = leerFicheroBytes(fichero + ".seguir");
    if (orden == "cerrar") return 0;
    registrarLibreriaConstruccion();
    Contenedor::ponEstiloNombres(EstiloNombres::prefijoYContador);
    return anadirCerramiento(fichero, orden) ? 0 : 5;
}
