// Importing elements of the standard systems library into the project lists.
#include "hvac/ficheros/bdEquipos.h"
#include "hvac/ficheros/bdTablas.h"
#include "hvac/ficheros/bdUnidadesTerminales.h"
#include "hvac/ficheros/vistaGeneral.h"
#include "platform/PuertoUI.h"

namespace {

void mensaje(const std::string& texto) { damePuertoUI().mostrar(texto, "Informaci\xF3n", PuertoUI::Icono::informacion); }

// The caption without the accelerator mark a menu may have inserted.
std::string sinAcelerador(std::string titulo) {
    // Only the first mark goes: "&Caldera" becomes "Caldera", while "A && B" keeps one.
    const std::size_t p = titulo.find('&');
    if (p != std::string::npos) titulo.erase(p, 1);
    return titulo;
}

// A standard factor or terminal unit whose name the project holds: a numbered copy, told.
template <class Lista>
std::string importarRenombrando(const std::string& titulo, const char* noEncontrado, const char* que,
                                const char* comillaFinal) {
    const std::string nombre = sinAcelerador(titulo);
    ObjetoBase* estandar = Lista::dameInstancia(0)->buscarPorNombre(nombre);
    if (!estandar) {
        mensaje(noEncontrado);
        // The empty name tells the caller that nothing was imported.
        return std::string();
    }
    // A name still free in the project is copied unchanged and without a message.
    if (!Lista::dameInstancia(3)->buscarPorNombre(nombre)) return vistaGeneral::importarElemento(*estandar, false);
    const std::string copia = vistaGeneral::importarElemento(*estandar, true);
    // The text in que brings the noun and the opening quote, closed here after the name;
    // comillaFinal goes on both sides of the new name and may be empty.
    mensaje(std::string(que) + nombre + "' que esta intentando importar ya se encuentra en el proyecto.\n" +
            " se renombrara a " + comillaFinal + copia + comillaFinal);
    return copia;
}

}  // namespace

std::string vistaGeneral::importarElemento(ObjetoBase& estandar, bool renombrar) {
    const std::string copia = estandar.copiarAProyecto(&estandar, renombrar ? 1 : 0);
    // Looks the factors up by the standard element's own name, not by the copy's, which may carry
    // a number.
    estandar.importarTablasAsociadas(estandar.dameNombre());
    return copia;
}

std::string vistaGeneral::importarEquipoMenu(const std::string& titulo) {
    ObjetoBase* estandar = bdEquipos::dameInstancia(0)->buscarPorNombre(sinAcelerador(titulo));
    if (!estandar) {
        mensaje("Equipo no encontrado");
        return std::string();
    }
    // Unlike factors and terminal units, equipment is not checked against the project first, so a
    // copy numbered because its name was taken is not announced; the caller learns the final name
    // from the result.
    return importarElemento(*estandar, false);
}

std::string vistaGeneral::importarFactorMenu(const std::string& titulo) {
    // The empty last argument shows the new name without quotes, whereas terminal units pass a
    // quote for it.
    return importarRenombrando<bdTablas>(titulo, "factor de correcci\xF3n no encontrado", "La tabla '", "");
}

std::string vistaGeneral::importarUnidadTerminalMenu(const std::string& titulo) {
    return importarRenombrando<bdUnidadesTerminales>(titulo, "unidad terminal no encontrada", "La unidad terminal '",
                                                     "'");
}
