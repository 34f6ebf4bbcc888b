#pragma once

#include <cstdio>
#include <string>

class Directorios;
class Proyecto;

// The export for the sibling certification program: a project folder with <name>.PD2
// (the LIB folder's template "PD2.PD2" with its first line replaced) and <name>.INP (the
// building description in the sibling program's records, framed by fixed comment lines
// and closed by a fixed block of meters).
class ExportacionVastron {
public:
    ExportacionVastron(Proyecto& proyecto, const Directorios& carpetas);

    // Writes both files into the folder `carpeta` (created when missing), named after its
    // last component. False, with the user told, when a file cannot be written, the
    // template is missing or the name is too long.
    bool exportarVastron(const std::string& carpeta);

    // The demand edition's export: the project written as a regulation-check project file,
    // <project name>ZENDA.cte beside the project file.
    bool exportarProyectoZenda();

    // The .INP body as the model gives it (edition byte as given).
    void escribirEntrada(std::FILE* f, unsigned char edicion);
    // The fixed meters block.
    static void escribirContadores(std::FILE* f);

private:
    Proyecto& proyecto_;
    const Directorios& carpetas_;
};
