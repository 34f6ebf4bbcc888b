#pragma once

#include <array>
#include <string>

#include "common/ObjetoBase.h"

class DocumentoXML;
class Error;
class InformeLibreria;
class bdLibreria;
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

    // Loads a library file, adding its entries to those already held (a name already
    // taken gets a number). A missing file loads nothing and says nothing; a folder, an
    // empty file or one that is no library file (no TEMPLARY line nor library record, or
    // null bytes) is refused with a message naming it, and false answered.
    bool cargar(const std::string& fichero);
    // False when a record of the last files read was skipped or held a value it could
    // not use: saving over them would lose it.
    bool leidoEntero() const;
    // The library as XML: DATABASE with BD (templary) and one element per family holding
    // its entries. False, with the old file intact, when it cannot be written.
    bool exportarXML(const std::string& fichero, DocumentoXML& documento);
    // The list of a family code (10 glazings, 11 frames, 12 closures, 13 materials,
    // 16 opening types, 60 thermal bridges); null for any other code.
    bdLibreria* dameLista(int codigo) const;
    // The entry of that family and exact name, or null.
    ObjetoBase* buscar(int codigo, const std::string& nombre) const;
    // Removes the entry unless it is marked used or another entry needs it (a material
    // that is a layer, a glazing or frame of an opening type); true when removed.
    bool eliminar(int codigo, const std::string& nombre);
    // False when some glazing has its solar factor undefined (-1).
    bool comprobarFactorSolar() const;
    // True when a record of the last files read was skipped as broken or repeated.
    bool tieneOmitidos() const;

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
