#pragma once

#include <string>

// Paths and names on disk. Configured paths may use '\' or '/'; names inside a folder
// are found whatever their case (the same file is spelled NewBDL.inp, newBDL.inp and
// newbdl.inp by different writers).

// `ruta` with every '\' turned into '/'.
std::string aSeparadorLocal(const std::string& ruta);

// Joins a folder and a name with one '/', accepting '\' and '/' in both. An absolute
// `nombre` stands alone; an empty `carpeta` gives `nombre`.
std::string unirRuta(const std::string& carpeta, const std::string& nombre);

// The name of the entry of `carpeta` that matches `nombre` ignoring case (Windows-1252
// letters; entries stored in UTF-8 match their Windows-1252 spelling too). An exact match
// wins, then the first match in byte order. With no match, `nombre` as given.
std::string dameNombreReal(const std::string& carpeta, const std::string& nombre);

// `carpeta` joined with `nombre`, each part of `nombre` (which may hold sub-folders)
// resolved with dameNombreReal. Parts that do not exist keep the spelling given.
std::string resolverRuta(const std::string& carpeta, const std::string& nombre);

// True for a name that stays inside its folder: not empty, no '/' or '\', no "..".
bool esNombreDesnudo(const std::string& nombre);

// Whether the last part of `ruta` has an extension: a '.' that neither starts nor ends it.
bool tieneExtension(const std::string& ruta);

// `ruta` as it is when it has an extension; else with `extension` (".CTE") added, a
// trailing '.' taken as its start.
std::string conExtension(const std::string& ruta, const std::string& extension);

// `ruta` with its extension, if any, replaced by `extension` (".BAK").
std::string cambiarExtension(const std::string& ruta, const std::string& extension);

// The folder of the running program, with a trailing '/'.
std::string dameCarpetaPrograma();

// Makes dameCarpetaPrograma answer `carpeta` (tests that need a program folder of their
// own); an empty text goes back to the real one.
void ponCarpetaPrograma(const std::string& carpeta);
