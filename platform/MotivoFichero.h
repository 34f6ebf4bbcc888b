#pragma once

#include <string>

class ErrorFichero;

// Why a file operation failed, in Spanish (Windows-1252): no permission, a full disk, a
// folder on the way that is not one...; the system's own text for the rest.
std::string motivoFichero(int codigo);

// "<path> (<reason>)" of a failed file operation, for the messages that name the file.
std::string rutaConMotivo(const ErrorFichero& error);
