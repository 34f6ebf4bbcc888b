#pragma once

#include <array>
#include <string>

#include "common/ObjetoBase.h"

class Error;
class InformeLibreria;
class bdAcristalamientos;
class bdLibreria;
class bdCerramientos;
class bdHuecos;
class bdMarcos;
class bdMateriales;
class bdPuentesTermicos;

// The construction library of one list kind: materials, closures, glazings, frames,
// opening types and thermal-bridge types, moved in and out of text as one library
// section (project files, engine inputs and library files).
class GestorBD : public ObjetoBase {
public:
    GestorBD(const std::string& nombre, unsigned char tipoLista);
    ~GestorBD() override;

    void vaciar();
    void leer(LeerBDL* lector) override;
    void escribir(FILE* f) override;
    void escribirVastron(FILE* f) override;
    void reiniciarUtilizados() override;

    // A library file: `cabecera` (the edition's comment and PROGRAM lines), " CAMBIO = NO"
    // and the library section, saved through a temporary file renamed over the old one.
    // Throws ErrorFichero when it cannot be written; the old file is then intact.
    void guardarFicheroLibreria(const std::string& ruta, const std::string& cabecera);
    // Reads a library file back after emptying the lists; `cambio` tells whether its
    // CAMBIO word is "SI". False, lists untouched, when the file cannot be read.
    bool leerFicheroLibreria(const std::string& ruta, bool& cambio);

    // Library sections of the verification report.
    void escribirMaterialesPDF(InformeLibreria& informe);
    void escribirCerramientosPDF(InformeLibreria& informe);
    void escribirAcristalamientosPDF(InformeLibreria& informe);
    void escribirMarcosPDF(InformeLibreria& informe);
    void escribirHuecosPDF(InformeLibreria& informe);

    bool esEstandar() const { return estandar != 0; }
    bdMateriales* dameMateriales() const { return materiales; }
    bdCerramientos* dameCerramientos() const { return cerramientos; }
    bdAcristalamientos* dameAcristalamientos() const { return acristalamientos; }
    bdMarcos* dameMarcos() const { return marcos; }
    bdHuecos* dameHuecos() const { return huecos; }
    bdPuentesTermicos* damePuentesTermicos() const { return puentes; }
    // Records of the last `leer` that could not be loaded or that name an entry no list
    // holds (reported in the validation log): not 0 means the library was not read whole.
    int dameFallidos() const;

private:
    std::array<bdLibreria*, 6> listas() const;

    Error* error_;
    bdMateriales* materiales;
    bdCerramientos* cerramientos;
    bdAcristalamientos* acristalamientos;
    bdMarcos* marcos;
    bdHuecos* huecos;
    bdPuentesTermicos* puentes;
    unsigned char estandar = 0;
};
