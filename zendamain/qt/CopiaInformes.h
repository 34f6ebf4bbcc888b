#pragma once

#include <string>

class Directorios;

// "GD" without its window: the project's report and its verification-code file copied
// from the DOC folder to a folder of the user's choice. The code file is written anew
// from the report first; it is copied only when the report was. The user is told when
// no folder was chosen or the report has not been written yet.
enum class ResultadoCopia { sinCarpeta, sinInforme, fallo, copiado };
ResultadoCopia copiarInformesAdministrativos(const Directorios& carpetas, const std::string& nombreProyecto,
                                             const std::string& destino);
