#pragma once

class Directorios;

// Loads the standard library of schedules and operating conditions (list 0) from the
// LIB folder: "CONDCL.LIB" in the Chile variant, "COF.LIB" otherwise. A missing or
// unreadable file is told to the user and leaves the standard lists empty.
void cargarCondicionesEstandar(const Directorios& carpetas);
