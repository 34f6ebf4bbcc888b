#pragma once

#include <cstdio>
#include <functional>
#include <string>

#include "common/ObjetoBase.h"

class Directorios;
class Proyecto;

// The export for the sibling certification program: a project folder with <name>.PD2
// (the LIB folder's template "PD2.PD2" with its first line replaced) and <name>.INP (the
// building description in the sibling program's records, framed by fixed comment lines
// and closed by a fixed block of meters).
class ExportacionVastron {
public:
    // The compatibility check before the export and the validation log's error lines
    // after it, as the reports library gives them.
    struct Revision {
        // Fills the elements the sibling program cannot take and the notices of what is
        // left out.
        std::function<void(ListaTextos& elementos, ListaTextos& avisos)> comprobar;
        // The validation log's error lines, in file order.
        std::function<ListaTextos()> erroresLog;
    };

    ExportacionVastron(Proyecto& proyecto, const Directorios& carpetas);

    // Without it nothing is checked before the export nor shown after it.
    void ponRevision(Revision revision) { revision_ = std::move(revision); }

    // Writes both files into the folder `carpeta` (created when missing), named after its
    // last component. The check comes first (comprobarCompatibilidad). False, with the
    // user told, when the check stops it or escribirExportacion fails.
    bool exportarVastron(const std::string& carpeta);

    // The check before the folder is chosen: its findings are shown in the information
    // list; false when elements the sibling program cannot take stop the export.
    bool comprobarCompatibilidad() const;
    // The two files into `carpeta`; false, with the user told, when a file cannot be
    // written, the template is missing or the name is too long. After the export the
    // validation log's errors are shown, when there are any.
    bool escribirExportacion(const std::string& carpeta);

    // The demand edition's export: the project written as a regulation-check project file,
    // <project name>ZENDA.cte beside the project file.
    bool exportarProyectoZenda();

    // The .INP body as the model gives it (edition byte as given).
    void escribirEntrada(std::FILE* f, unsigned char edicion);
    // The fixed meters block.
    static void escribirContadores(std::FILE* f);

private:
    void mostrarErroresLog() const;

    Proyecto& proyecto_;
    const Directorios& carpetas_;
    Revision revision_;
};
