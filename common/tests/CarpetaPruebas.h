#pragma once

#include "common/prueba/CarpetaPruebas.h"
