#pragma once

#include <utility>
#include <vector>

#include "common/CampoNumero.h"

class QLineEdit;

// A dialog's number boxes checked in order before anything is stored: true when each
// enabled, not hidden box holds a number of its field's range; else the first that does
// not is told to the user (its field named), turned red and focused, and false.
bool comprobarCajasNumero(const std::vector<std::pair<QLineEdit*, CampoNumero>>& cajas);
