#pragma once

#include "PuertoUI.h"

// Installs a UI port for the life of a scope and puts the previous one back after it
// (a test, a dialog that wants questions answered its own way).
class PuertoUIInstalado {
public:
    explicit PuertoUIInstalado(PuertoUI& puerto);
    ~PuertoUIInstalado();

    PuertoUIInstalado(const PuertoUIInstalado&) = delete;
    PuertoUIInstalado& operator=(const PuertoUIInstalado&) = delete;

private:
    PuertoUI* anterior_;
};
