/*
 * Constructs a system with its name; its lists start empty.
 */
#include "SistemaBase.h"

SistemaBase::SistemaBase(const std::string& nombre) : Contenedor(nombre) {}
